/*
 * Computes the expected result of each TEffectBmp pixel effect one byte at a time, through At,
 * which indexes a ScanLine row at three bytes per pixel. The effects that read pixels other than
 * the one being written take a CreateCopy of the picture or source first and read only from that
 * copy: mirror, flip, wave, gradient from a bitmap, rectangle blend and rectangle copy. QuadBlur
 * instead reads its neighbours from the picture while writing it. Rectangle effects go through
 * ForArea, which clips an inclusive area to the target and skips pixels whose source falls outside
 * the source picture. Both gradients share Gradient, which weights each pixel by Weight along x or
 * along y.
 */
#include "EffectReference.h"

#include "host/Random.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace reference {
namespace {

// Byte c of pixel (x, y); the channel index counts from the first byte of the pixel, so callers
// pass colours in the order blue, green, red.
BYTE& At(TEffectBmp& b, int x, int y, int c) { return b.ScanLine(y)[3 * x + c]; }
BYTE At(const TEffectBmp& b, int x, int y, int c) { return b.ScanLine(y)[3 * x + c]; }

BYTE Channel(double v) { return BYTE(std::clamp(std::nearbyint(v), 0.0, 255.0)); }

// Takes long long so that ForArea's offset sums are checked before they are narrowed back to int.
bool Inside(const TEffectBmp& b, long long x, long long y) {
    return x >= 0 && y >= 0 && x < b.Width() && y < b.Height();
}

// Calls `each(x, y, sx, sy)` for every pixel of the inclusive `area` inside `b` whose source
// pixel lies inside `source`.
void ForArea(const TEffectBmp& b, const TEffectBmp& source, const RECT& area, int sourceLeft, int sourceTop,
             const std::function<void(int, int, int, int)>& each) {
    // The area is inclusive on all sides and clipped to b. For example, area {2, 3, 4, 5} with
    // sourceLeft 0 and sourceTop 0 maps pixel (2, 3) to source (0, 0) and pixel (4, 5) to source
    // (2, 2).
    for (long long y = std::max<long long>(area.top, 0); y <= std::min<long long>(area.bottom, b.Height() - 1); ++y)
        for (long long x = std::max<long long>(area.left, 0); x <= std::min<long long>(area.right, b.Width() - 1);
             ++x) {
            const long long sx = sourceLeft + x - area.left, sy = sourceTop + y - area.top;
            if (Inside(source, sx, sy)) each(int(x), int(y), int(sx), int(sy));
        }
}

// The weight of position i on a line of `length`: the step added once per position away from
// the line where the new value is full.
double Weight(int i, int length, TGradKind kind) {
    const bool centred = kind == gdVCenter || kind == gdHCenter;
    // A centred line is split in two halves, so the weight reaches 1 after half as many steps.
    const int span = centred ? (length - 1) / 2 : length - 1;
    // A line of one pixel, or of two pixels when centred, has span 0, so every weight there is 0
    // and the new value is taken in full.
    const double step = span > 0 ? 1.0 / span : 0.0;
    const int centre = length / 2;
    int steps = 0;
    switch (kind) {
    case gdLeft:
    case gdTop: steps = i; break;
    case gdRight:
    case gdBottom: steps = length - 1 - i; break;
    // Length 5, gdVCenter: centre 2, span 2, step 0.5; i = 0 gives 2 steps (w 1), i = 2 and i = 3
    // give 0 steps, and i = 4 gives 1 step (w 0.5).
    case gdVCenter: steps = i <= centre ? centre - i : i - centre - 1; break;
    // Length 4, gdHCenter: centre 2, span 1; i = 1 and i = 2 give weight 0, and i = 0 and i = 3
    // give weight 1.
    case gdHCenter: steps = i >= centre ? i - centre : centre - 1 - i; break;
    }
    double w = 0.0;
    // The weight is built by repeated addition, and its rounding can differ from steps * step; for
    // length 5 and gdLeft, i = 3 gives 0.25 + 0.25 + 0.25 = 0.75.
    for (int k = 0; k < steps; ++k) w += step;
    return w;
}

// Blends each channel as old * w + full * (1 - w), so weight 0 replaces the pixel with the `full`
// value and weight 1 keeps it.
void Gradient(TEffectBmp& b, TGradKind kind, const std::function<BYTE(int x, int y, int c)>& full) {
    // Kinds outside gdRight..gdHCenter, in the enum's order, leave the picture unchanged.
    if (kind < gdRight || kind > gdHCenter) return;
    // The left, right and vertical-centre kinds vary along x; the others vary along y.
    const bool across = kind == gdRight || kind == gdLeft || kind == gdVCenter;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            const double w = across ? Weight(x, b.Width(), kind) : Weight(y, b.Height(), kind);
            for (int c = 0; c < 3; ++c) At(b, x, y, c) = Channel(At(b, x, y, c) * w + full(x, y, c) * (1.0 - w));
        }
}

} // namespace

void MirrorHorizontal(TEffectBmp& b) {
    // Reading from the copy keeps the right half from being read after it has already been
    // overwritten.
    const auto before = TEffectBmp::CreateCopy(b);
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            for (int c = 0; c < 3; ++c) At(b, x, y, c) = At(*before, b.Width() - 1 - x, y, c);
}

void FlipVertical(TEffectBmp& b) {
    const auto before = TEffectBmp::CreateCopy(b);
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            for (int c = 0; c < 3; ++c) At(b, x, y, c) = At(*before, x, b.Height() - 1 - y, c);
}

void AddNoise(TEffectBmp& b, int amount) {
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            for (int c = 2; c >= 0; --c) {  // red, green, blue
                // Random is called for each of the three channels even when amount is below 2, so
                // every pixel always makes exactly three draws, in red, green, blue order.
                const int offset = Random(amount) - amount / 2;
                // With amount 10 the offset lies in Random's range minus 5; the sum is clamped to
                // 0..255 rather than wrapped.
                if (amount >= 2) At(b, x, y, c) = BYTE(std::clamp(At(b, x, y, c) + offset, 0, 255));
            }
}

void MixColorRect(TEffectBmp& b, TColor color, const RECT& area) {
    const COLORREF rgb = ColorToRGB(color);
    // Reordered to blue, green, red so that bgr[c] matches At's channel c.
    const BYTE bgr[3] = {GetBValue(rgb), GetGValue(rgb), GetRValue(rgb)};
    // Passing b as its own source, with the area's own corner as source origin, makes sx equal x,
    // so ForArea only clips to b.
    ForArea(b, b, area, area.left, area.top, [&](int x, int y, int, int) {
        // Integer average that truncates: 255 mixed with 0 gives 127.
        for (int c = 0; c < 3; ++c) At(b, x, y, c) = BYTE((At(b, x, y, c) + bgr[c]) / 2);
    });
}

void QuadBlur(TEffectBmp& b, int a, const TEffectBmp* mask) {
    const int w = b.Width(), h = b.Height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Pixels where the mask is nonzero keep their value.
            if (mask && mask->GetPixel(x, y) != 0) continue;
            // When y - a would be above the picture, row y itself is sampled as the upper row, and
            // column x likewise for the left.
            const int up = y - a >= 0 ? y - a : y, down = y + a < h ? y + a : h - y;
            const int left = x - a >= 0 ? x - a : x, right = x + a < w ? x + a : w - x;
            // Samples are read from b while it is being written, top row first, so pixels above
            // and to the left may already be blurred.
            for (int c = 0; c < 3; ++c)
                At(b, x, y, c) = BYTE((At(b, left, up, c) + At(b, left, down, c) + At(b, right, up, c) +
                                       At(b, right, down, c)) / 4);
        }
}

void WaveDistort(TEffectBmp& b, int XDiv, int YDiv, int RatioVal) {
    // A zero divisor would divide by zero in the sine arguments, so the picture is left unchanged.
    if (XDiv == 0 || YDiv == 0) return;
    std::vector<double> rowShift, columnShift;
    // One shift per row and one per column, sized to match Wave's indexing. For example, RatioVal
    // 10, YDiv 2 and y = 3 give 10 * sin(1.5), about 9.97.
    for (int y = 0; y < b.Height(); ++y) rowShift.push_back(RatioVal * std::sin(double(y) / YDiv));
    for (int x = 0; x < b.Width(); ++x) columnShift.push_back(RatioVal * std::sin(double(x) / XDiv));
    Wave(b, rowShift.data(), columnShift.data());
}

// Requires rowShift to have Height() entries and columnShift to have Width() entries.
void Wave(TEffectBmp& b, const double* rowShift, const double* columnShift) {
    const auto before = TEffectBmp::CreateCopy(b);
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            const double sx = std::nearbyint(rowShift[y] + x);
            const double sy = std::nearbyint(columnShift[x] + y);
            // Sources shifted past an edge take the edge pixel.
            const int fx = int(std::clamp(sx, 0.0, b.Width() - 1.0)), fy = int(std::clamp(sy, 0.0, b.Height() - 1.0));
            for (int c = 0; c < 3; ++c) At(b, x, y, c) = At(*before, fx, fy, c);
        }
}

void MixBitmap(TEffectBmp& b, const TEffectBmp& other) {
    // Pictures of a different size leave b unchanged; otherwise each channel is the truncated
    // average.
    if (other.Width() != b.Width() || other.Height() != b.Height()) return;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            for (int c = 0; c < 3; ++c) At(b, x, y, c) = BYTE((At(b, x, y, c) + At(other, x, y, c)) / 2);
}

void GradientColor(TEffectBmp& b, TColor color, TGradKind kind) {
    const COLORREF rgb = ColorToRGB(color);
    const BYTE bgr[3] = {GetBValue(rgb), GetGValue(rgb), GetRValue(rgb)};
    Gradient(b, kind, [&](int, int, int c) { return bgr[c]; });
}

void GradientBitmap(TEffectBmp& b, const TEffectBmp& other, TGradKind kind) {
    if (other.Width() != b.Width() || other.Height() != b.Height()) return;
    // The copy lets `other` be b itself, because Gradient writes b while the lambda reads the full
    // values.
    const auto full = TEffectBmp::CreateCopy(other);
    Gradient(b, kind, [&](int x, int y, int c) { return At(*full, x, y, c); });
}

void BlendRect(TEffectBmp& b, const TEffectBmp& source, const RECT& area, double factor, int sourceLeft,
               int sourceTop) {
    // Factors above 1 are treated as 1, and negative factors and NaN as 0. With f = 0.25, a target
    // of 100 and a source of 200 give 0.75 * 100 + 0.25 * 200 = 125.
    const double f = factor >= 0 ? std::min(factor, 1.0) : 0.0;
    // The copy lets the source be b itself with an overlapping area, so pixels are read before any
    // of them is overwritten.
    const auto from = TEffectBmp::CreateCopy(source);
    ForArea(b, *from, area, sourceLeft, sourceTop, [&](int x, int y, int sx, int sy) {
        for (int c = 0; c < 3; ++c) At(b, x, y, c) = Channel((1.0 - f) * At(b, x, y, c) + f * At(*from, sx, sy, c));
    });
}

void CopyRect(TEffectBmp& b, const TEffectBmp& source, const RECT& area, int sourceLeft, int sourceTop) {
    const auto from = TEffectBmp::CreateCopy(source);
    ForArea(b, *from, area, sourceLeft, sourceTop, [&](int x, int y, int sx, int sy) {
        for (int c = 0; c < 3; ++c) At(b, x, y, c) = At(*from, sx, sy, c);
    });
}

} // namespace reference
