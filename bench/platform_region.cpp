// Building a region from a 1000 x 1000 24-bit mask one run at a time, top to bottom and left to
// right, as shaped windows do: through Region::AddRect and through handles (CombineRgn RGN_OR of
// each run). bytes_per_second counts the mask's bytes, so it compares directly with memcpy of
// the same 3,000,000 bytes; the vs_memcpy counter is the time of one build over the time of that memcpy.
#include "platform/Gdi.h"
#include "support/MemcpyRatio.h"

#include <benchmark/benchmark.h>
#include <ctime>
#include <cstring>
#include <vector>

namespace {

constexpr int kSize = 1000;
constexpr std::size_t kMaskBytes = std::size_t(kSize) * kSize * 3;

// Checker: every other pixel, 500 runs a row and no two rows alike (500,000 runs, the worst
// case). Rings: concentric rings, so bands repeat over several rows.
enum Mask { Checker, Rings };

std::vector<BYTE> MakeMask(Mask kind) {
    std::vector<BYTE> mask(kMaskBytes);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const int dx = x - kSize / 2, dy = y - kSize / 2;
            const bool in = kind == Checker ? (x + y) % 2 == 0 : (dx * dx + dy * dy) / 900 % 2 == 0;
            std::memset(&mask[(std::size_t(y) * kSize + x) * 3], in ? 0xFF : 0, 3);
        }
    return mask;
}

// Calls add(RECT) for every run of non-black pixels.
template <class Add>
void ScanRuns(const std::vector<BYTE>& mask, Add&& add) {
    for (int y = 0; y < kSize; ++y) {
        const BYTE* row = &mask[std::size_t(y) * kSize * 3];
        int x = 0;
        while (x < kSize) {
            while (x < kSize && (row[3 * x] | row[3 * x + 1] | row[3 * x + 2]) == 0) ++x;
            const int start = x;
            while (x < kSize && (row[3 * x] | row[3 * x + 1] | row[3 * x + 2]) != 0) ++x;
            if (x > start) add(RECT{start, y, x, y + 1});
        }
    }
}

void Report(benchmark::State& state, const vxbench::VsMemcpy& ratio, std::size_t rects) {
    ratio.Report(state);
    state.counters["runs"] = double(rects);
}

void RegionFromMaskAddRect(benchmark::State& state) {
    const std::vector<BYTE> mask = MakeMask(Mask(state.range(0)));
    std::size_t rects = 0;
    const vxbench::VsMemcpy ratio(kMaskBytes);
    for (auto _ : state) {
        Region region;
        ScanRuns(mask, [&](const RECT& r) { region.AddRect(r); });
        rects = region.RectCount();
        benchmark::DoNotOptimize(region);
    }
    Report(state, ratio, rects);
}
BENCHMARK(RegionFromMaskAddRect)->Arg(Checker)->Arg(Rings)->Unit(benchmark::kMillisecond);

void RegionFromMaskCombineRgn(benchmark::State& state) {
    const std::vector<BYTE> mask = MakeMask(Mask(state.range(0)));
    std::size_t rects = 0;
    const vxbench::VsMemcpy ratio(kMaskBytes);
    for (auto _ : state) {
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        ScanRuns(mask, [&](const RECT& r) {
            HRGN run = CreateRectRgn(r.left, r.top, r.right, r.bottom);
            CombineRgn(region, region, run, RGN_OR);
            DeleteObject(run);
        });
        rects = region->region.RectCount();
        DeleteObject(region);
    }
    Report(state, ratio, rects);
}
BENCHMARK(RegionFromMaskCombineRgn)->Arg(Checker)->Arg(Rings)->Unit(benchmark::kMillisecond);

} // namespace
