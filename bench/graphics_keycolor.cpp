// The key-colour drawing of a 256 x 256 glyph onto a device bitmap, at its own size and
// stretched to twice its size, with the ratio to memcpy of the destination's bytes (4 a pixel).
#include "graphics/GrUtils.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "support/MemcpyRatio.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kGlyph = 256;

// A glyph on a white ground (the bottom-left pixel), a third of its pixels white.
std::unique_ptr<TBitmap> Glyph() {
    auto glyph = std::make_unique<TBitmap>();
    glyph->SetSize(kGlyph, kGlyph);
    HDC dc = glyph->Canvas()->Handle();
    for (int y = 0; y < kGlyph; ++y)
        for (int x = 0; x < kGlyph; ++x)
            SetPixel(dc, x, y, (x * 7 + y * 3) % 3 == 0 || y == kGlyph - 1 ? RGB(255, 255, 255) : RGB(x, y, 90));
    glyph->Dormant();  // as a glyph read from a window description
    return glyph;
}

void Draw(benchmark::State& state, int scale) {
    const auto glyph = Glyph();
    TBitmap dest;
    dest.SetSize(kGlyph * scale, kGlyph * scale);
    TCanvas* canvas = dest.Canvas();
    vxbench::VsMemcpy ratio(std::size_t(kGlyph * scale) * std::size_t(kGlyph * scale) * 4);
    for (auto _ : state) {
        DrawTransparentBmp(canvas, 0, 0, clDefault, glyph.get(), {}, kGlyph * scale, kGlyph * scale);
        benchmark::ClobberMemory();
    }
    ratio.Report(state);
}

void KeyColorGlyph(benchmark::State& state) { Draw(state, 1); }
void KeyColorGlyphStretched(benchmark::State& state) { Draw(state, 2); }

} // namespace

BENCHMARK(KeyColorGlyph);
BENCHMARK(KeyColorGlyphStretched);
