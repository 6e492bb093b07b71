// Building the region of a 2048 x 2048 1-bit mask (scan to region data, then the platform's
// region from it), with the ratio to memcpy of the mask's bytes: a disc with holes, as a
// shaped window's mask, and the worst case of a checkerboard, a run per black pixel.
#include "graphics/RegionBuild.h"
#include "host/graphics/Bitmap.h"
#include "support/MemcpyRatio.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>

namespace {

constexpr int kSide = 2048;

template <class Black>
std::unique_ptr<TBitmap> Mask(Black black) {
    auto mask = std::make_unique<TBitmap>();
    mask->SetPixelFormat(pf1bit);
    mask->SetSize(kSide, kSide);
    // Row bits straight into the 1-bit picture (1 = white with the default colour table).
    BITMAP bm{};
    GetObject(mask->Handle(), sizeof bm, &bm);
    auto* bits = static_cast<BYTE*>(bm.bmBits);
    for (int y = 0; y < kSide; ++y) {
        BYTE* row = bits + std::size_t(y) * std::size_t(bm.bmWidthBytes);
        std::memset(row, 0xFF, std::size_t(bm.bmWidthBytes));
        for (int x = 0; x < kSide; ++x)
            if (black(x, y)) row[x / 8] &= BYTE(~(0x80 >> (x % 8)));
    }
    return mask;
}

bool Disc(int x, int y) {
    auto inside = [&](int cx, int cy, int r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r; };
    return inside(1024, 1024, 1000) && !inside(700, 800, 150) && !inside(1300, 1200, 220);
}

void Build(benchmark::State& state, const TBitmap& mask) {
    vxbench::VsMemcpy ratio(std::size_t(kSide) * kSide / 8);
    for (auto _ : state) {
        const TRegionData data = MaskToRegionData(const_cast<TBitmap*>(&mask));
        const UniqueGdi<HRGN> region = RegionFromData(data);
        benchmark::DoNotOptimize(region.get());
    }
    ratio.Report(state);
}

void MaskRegionDisc(benchmark::State& state) { Build(state, *Mask(Disc)); }
void MaskRegionCheckerboard(benchmark::State& state) { Build(state, *Mask([](int x, int y) { return (x + y) % 2 == 0; })); }

} // namespace

BENCHMARK(MaskRegionDisc)->Unit(benchmark::kMillisecond);
BENCHMARK(MaskRegionCheckerboard)->Unit(benchmark::kMillisecond);
