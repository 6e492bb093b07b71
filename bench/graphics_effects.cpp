// Throughput of every TEffectBmp effect on a 1024 x 1024 picture: items are pixels (read as
// Mpixel/s), bytes the 3 per pixel; EffectMemcpy copies the same 3 MiB so the ratio is plain.
#include "graphics/EffBmp.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr int kSide = 1024;
constexpr std::int64_t kPixels = std::int64_t(kSide) * kSide;

std::unique_ptr<TEffectBmp> Picture(std::uint32_t salt) {
    auto b = std::make_unique<TEffectBmp>(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        BYTE* row = b->ScanLine(y);
        for (int i = 0; i < 3 * kSide; ++i) row[i] = BYTE((i * 31 + y * 17) ^ salt);
    }
    return b;
}

void Count(benchmark::State& state) {
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kPixels);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * kPixels * 3);
}

// Runs `effect` on one picture again and again (a second picture serves where one is needed).
void Run(benchmark::State& state, const std::function<void(TEffectBmp&, const TEffectBmp&)>& effect) {
    auto picture = Picture(0x5A), other = Picture(0xC3);
    for (auto _ : state) {
        effect(*picture, *other);
        benchmark::DoNotOptimize(picture->Bits());
        benchmark::ClobberMemory();
    }
    Count(state);
}

void EffectMemcpy(benchmark::State& state) {
    std::vector<BYTE> from(std::size_t(kPixels) * 3, 1), to(std::size_t(kPixels) * 3);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), to.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    Count(state);
}
BENCHMARK(EffectMemcpy);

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
EFFECT(CopyRect, b.CopyRect(other, kWhole, 0, 0));

// Getting pixels in and out: a copy, reading a bitmap handle, drawing to a DC.
void CreateCopy(benchmark::State& state) {
    auto picture = Picture(1);
    for (auto _ : state) benchmark::DoNotOptimize(TEffectBmp::CreateCopy(*picture));
    Count(state);
}
BENCHMARK(CreateCopy);

void CreateFromHandle(benchmark::State& state) {
    auto picture = Picture(2);
    for (auto _ : state) benchmark::DoNotOptimize(TEffectBmp::CreateFromHandle(picture->Handle()));
    Count(state);
}
BENCHMARK(CreateFromHandle);

void Draw(benchmark::State& state) {
    auto picture = Picture(3), target = Picture(4);
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, target->Handle());
    for (auto _ : state) picture->Draw(dc, 0, 0);
    DeleteDC(dc);
    Count(state);
}
BENCHMARK(Draw);

} // namespace
