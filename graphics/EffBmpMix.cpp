// Effects that combine each pixel with a colour, a second picture or noise: MixColor,
// MixColorRect, MixBitmap, Blend, BlendRect, CopyRect and AddNoise. Every new pixel depends only
// on the old pixel at the same place (and on the other picture), so rows are worked as flat runs
// of bytes that the compiler can vectorise.
#include "graphics/EffBmp.h"
#include "graphics/EffBmpKernels.h"
#include "graphics/EffBmpMath.h"
#include "host/Random.h"

#include <algorithm>
#include <cstring>
#include <vector>


using namespace effbmp;

namespace {

void Average(BYTE* __restrict row, const BYTE* __restrict with, int bytes) {
    for (int i = 0; i < bytes; ++i) row[i] = BYTE((row[i] + with[i]) >> 1);
}

// (1 - f) * row + f * with, channel by channel.
void Weigh(BYTE* row, const BYTE* with, int bytes, double f) { BlendRow(row, with, bytes, 1.0 - f, f); }

// Below 0 or not a number: 0; above 1: 1.
double LimitFactor(double f) { return f >= 0 ? std::min(f, 1.0) : 0.0; }

void MixColorArea(TEffectBmp& bmp, TColor color, const ClippedArea& a) {
    if (a.Empty()) return;
    std::vector<BYTE> pattern(std::size_t(a.width) * 3);
    FillPattern(pattern.data(), a.width, ResolveColor(color));
    for (int y = a.y; y < a.y + a.height; ++y) Average(bmp.ScanLine(y) + 3 * a.x, pattern.data(), 3 * a.width);
}

} // namespace

void TEffectBmp::MixColor(TColor color) { MixColorArea(*this, color, {0, 0, 0, 0, FWidth, FHeight}); }

void TEffectBmp::MixColorRect(TColor color, const RECT& area) {
    MixColorArea(*this, color, ClipArea(area, FWidth, FHeight));
}

void TEffectBmp::MixBitmap(const TEffectBmp& other) {
    if (other.FWidth != FWidth || other.FHeight != FHeight) return;
    for (int y = 0; y < FHeight; ++y) Average(ScanLine(y), other.ScanLine(y), 3 * FWidth);
}

void TEffectBmp::Blend(const TEffectBmp& other, double factor) {
    if (other.FWidth != FWidth || other.FHeight != FHeight) return;
    const double f = LimitFactor(factor);
    for (int y = 0; y < FHeight; ++y) Weigh(ScanLine(y), other.ScanLine(y), 3 * FWidth, f);
}

void TEffectBmp::BlendRect(const TEffectBmp& source, const RECT& area, double factor, int sourceLeft,
                           int sourceTop) {
    if (&source == this) {
        // Every pixel blends with the source as it was before the call.
        const auto before = CreateCopy(*this);
        return BlendRect(*before, area, factor, sourceLeft, sourceTop);
    }
    const ClippedArea a = ClipArea(area, FWidth, FHeight, sourceLeft, sourceTop, source.FWidth, source.FHeight);
    if (a.Empty()) return;
    const double f = LimitFactor(factor);
    for (int i = 0; i < a.height; ++i)
        Weigh(ScanLine(a.y + i) + 3 * a.x, source.ScanLine(a.sy + i) + 3 * a.sx, 3 * a.width, f);
}

void TEffectBmp::CopyRect(const TEffectBmp& source, const RECT& area, int sourceLeft, int sourceTop) {
    const ClippedArea a = ClipArea(area, FWidth, FHeight, sourceLeft, sourceTop, source.FWidth, source.FHeight);
    if (a.Empty()) return;
    // Within one picture, rows are copied in the order that reads each before it is overwritten.
    const bool upwards = &source == this && a.sy < a.y;
    for (int i = 0; i < a.height; ++i) {
        const int k = upwards ? a.height - 1 - i : i;
        std::memmove(ScanLine(a.y + k) + 3 * a.x, source.ScanLine(a.sy + k) + 3 * a.sx, std::size_t(a.width) * 3);
    }
}

void TEffectBmp::AddNoise(int amount) {
    const std::uint64_t draws = 3ULL * std::uint64_t(FWidth) * std::uint64_t(FHeight);
    // Amounts below 2 add nothing, but the shared sequence moves on as if the draws were made.
    if (amount < 2) return SetRandSeed(SkipRandSeed(RandSeed(), draws));
    std::uint32_t seed = RandSeed();
    for (int y = 0; y < FHeight; ++y) seed = NoiseRow(ScanLine(y), FWidth, seed, std::uint32_t(amount), amount / 2);
    SetRandSeed(seed);
}
