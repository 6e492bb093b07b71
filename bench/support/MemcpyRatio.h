// Every benchmark of pixels is judged against memcpy of the same bytes: vs_memcpy is the time
// of one iteration over the time of that copy, both in processor time so that other processes
// on the machine do not skew it.
#pragma once
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstring>
#include <ctime>
#include <map>
#include <vector>

namespace vxbench {

inline double CpuSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

// One memcpy of `bytes`, in seconds, measured once per size.
inline double MemcpySeconds(std::size_t bytes) {
    static std::map<std::size_t, double> measured;
    auto it = measured.find(bytes);
    if (it != measured.end()) return it->second;
    std::vector<unsigned char> a(bytes, 1), b(bytes);
    int copies = 0;
    const double start = CpuSeconds();
    do {
        std::memcpy(b.data(), a.data(), bytes);
        benchmark::DoNotOptimize(b.data());
        ++copies;
    } while (CpuSeconds() - start < 0.2);
    return measured[bytes] = (CpuSeconds() - start) / copies;
}

// Call before the timed loop; Report after it.
class VsMemcpy {
public:
    explicit VsMemcpy(std::size_t bytes) : bytes_(bytes) { MemcpySeconds(bytes); start_ = CpuSeconds(); }
    void Report(benchmark::State& state) const {
        const double seconds = CpuSeconds() - start_;
        state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes_));
        state.counters["vs_memcpy"] = seconds / double(state.iterations()) / MemcpySeconds(bytes_);
    }

private:
    std::size_t bytes_;
    double start_;
};

} // namespace vxbench
