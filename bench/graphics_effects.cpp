// Throughput of every TEffectBmp effect on a 1000 x 1000 picture, each with its ratio to memcpy
// of the picture's 3 000 000 bytes.
#include "graphics/EffBmp.h"
#include "support/MemcpyRatio.h"

#include <benchmark/benchmark.h>
#include <functional>

namespace {

constexpr int kSide = 1000;
constexpr std::int64_t kPixels = std::int64_t(kSide) * kSide;

std::unique_ptr<TEffectBmp> Picture(std::uint32_t salt) {
    auto b = std::make_unique<TEffectBmp>(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        BYTE* row = b->ScanLine(y);
        for (int i = 0; i < 3 * kSide; ++i) row[i] = BYTE((i * 31 + y * 17) ^ salt);
    }
    return b;
}

constexpr std::size_t kBytes = std::size_t(kPixels) * 3;

// Runs `effect` on one picture again and again (a second picture serves where one is needed).
void Run(benchmark::State& state, const std::function<void(TEffectBmp&, const TEffectBmp&)>& effect) {
    auto picture = Picture(0x5A), other = Picture(0xC3);
    vxbench::VsMemcpy ratio(kBytes);
    for (auto _ : state) {
        effect(*picture, *other);
        benchmark::DoNotOptimize(picture->Bits());
        benchmark::ClobberMemory();
    }
    ratio.Report(state);
}

const RECT kWhole{0, 0, kSide - 1, kSide - 1};

#define EFFECT(name, body)                                                                  \
    void name(benchmark::State& state) {                                                    \
        Run(state, [](TEffectBmp& b, [[maybe_unused]] const TEffectBmp& other) { body; }); \
    }                                                                                       \
    BENCHMARK(name)

EFFECT(MirrorHorizontal, b.MirrorHorizontal());
EFFECT(FlipVertical, b.FlipVertical());
EFFECT(AddNoise, b.AddNoise(40));
EFFECT(MixColor, b.MixColor(clTeal));
EFFECT(MixColorRect, b.MixColorRect(clTeal, kWhole));
EFFECT(QuadBlur, b.QuadBlur(3));
EFFECT(QuadBlurMasked, b.QuadBlurMasked(other, 3));
EFFECT(WaveDistort, b.WaveDistort(20, 30, 6));
EFFECT(MixBitmap, b.MixBitmap(other));
EFFECT(GradientColorLeft, b.GradientColor(clNavy, gdLeft));
EFFECT(GradientColorVCenter, b.GradientColor(clNavy, gdVCenter));
EFFECT(GradientColorTop, b.GradientColor(clNavy, gdTop));
EFFECT(GradientBitmapLeft, b.GradientBitmap(other, gdLeft));
EFFECT(GradientBitmapTop, b.GradientBitmap(other, gdTop));
EFFECT(Blend, b.Blend(other, 0.3));
EFFECT(BlendRect, b.BlendRect(other, kWhole, 0.3, 0, 0));
// A factor of 1/2 puts every pair of odd sum on a tie: half the bytes go through doubles.
EFFECT(BlendOnHalves, b.Blend(other, 0.5));
EFFECT(CopyRect, b.CopyRect(other, kWhole, 0, 0));

// A span of 1024 pixels gives weights of short binary fractions, which put many sums on exact
// ties that only the double arithmetic decides.
void GradientOnTies(benchmark::State& state, TGradKind kind, bool colour) {
    constexpr int kWide = 1025;
    auto picture = std::make_unique<TEffectBmp>(kWide, kSide), other = std::make_unique<TEffectBmp>(kWide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int i = 0; i < 3 * kWide; ++i)
            picture->ScanLine(y)[i] = BYTE((i * 31 + y * 17) ^ 0x5A), other->ScanLine(y)[i] = BYTE((i * 7 + y) ^ 0xC3);
    vxbench::VsMemcpy ratio(std::size_t(kWide) * kSide * 3);
    for (auto _ : state) {
        if (colour) picture->GradientColor(clNavy, kind);
        else picture->GradientBitmap(*other, kind);
        benchmark::DoNotOptimize(picture->Bits());
        benchmark::ClobberMemory();
    }
    ratio.Report(state);
}
BENCHMARK_CAPTURE(GradientOnTies, ColorLeft, gdLeft, true);
BENCHMARK_CAPTURE(GradientOnTies, BitmapLeft, gdLeft, false);

// Getting pixels in and out: a copy, reading a bitmap handle, drawing to a DC.
void CreateCopy(benchmark::State& state) {
    auto picture = Picture(1);
    vxbench::VsMemcpy ratio(kBytes);
    for (auto _ : state) benchmark::DoNotOptimize(TEffectBmp::CreateCopy(*picture));
    ratio.Report(state);
}
BENCHMARK(CreateCopy);

void CreateFromHandle(benchmark::State& state) {
    auto picture = Picture(2);
    vxbench::VsMemcpy ratio(kBytes);
    for (auto _ : state) benchmark::DoNotOptimize(TEffectBmp::CreateFromHandle(picture->Handle()));
    ratio.Report(state);
}
BENCHMARK(CreateFromHandle);

void Draw(benchmark::State& state) {
    auto picture = Picture(3), target = Picture(4);
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, target->Handle());
    vxbench::VsMemcpy ratio(kBytes);
    for (auto _ : state) picture->Draw(dc, 0, 0);
    ratio.Report(state);
    DeleteDC(dc);
}
BENCHMARK(Draw);

} // namespace
