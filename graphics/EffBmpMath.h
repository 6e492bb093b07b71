// Arithmetic shared by the effects of TEffectBmp: rounding, clamping and colour resolution.
#pragma once
#include "host/Colors.h"
#include "platform/WinTypes.h"

#include <algorithm>
#include <cstdint>

namespace effbmp {

// clamp(Round(v)) into a channel, for |v| < 2^31: nearest integer, exact halves to the even
// neighbour. Adding and taking away 1.5 * 2^52 leaves a double rounded to a whole number in the
// default rounding mode (nearest, ties to even) of strict IEEE doubles; unlike std::nearbyint it
// is no library call, and with the clamp done on integers the loops around it vectorise.
inline BYTE RoundToChannel(double v) {
    constexpr double kShift = 6755399441055744.0;  // 1.5 * 2^52
    const int n = int((v + kShift) - kShift);
    return BYTE(n < 0 ? 0 : n > 255 ? 255 : n);
}

// Round(v) for |v| < 2^51, as RoundToChannel but unclamped.
inline double RoundHalfEven(double v) {
    constexpr double kShift = 6755399441055744.0;
    return (v + kShift) - kShift;
}

// Weights and addends in fixed point with 24 fractional bits, as the gradients' integer row loops
// take them: round(w * 2^24) of a weight in [0, 1] (a few ulps beyond it as running sums give
// them count as 0 or 1), and round((add + 0.5) * 2^24) of an addend in [0, 255], the half folded
// in so that the whole part of a fixed-point sum is its rounded value.
inline std::uint32_t FixedWeight(double w) { return std::uint32_t(std::max(RoundHalfEven(w * 0x1p24), 0.0)); }
inline std::uint32_t FixedAddend(double add) {
    return std::uint32_t(std::max(RoundHalfEven((add + 0.5) * 0x1p24), 0.0));
}

// A TColor resolved to the three bytes of a pixel in memory order (blue, green, red).
struct PixelBytes {
    BYTE b, g, r;
};
inline PixelBytes ResolveColor(TColor color) {
    const COLORREF c = ColorToRGB(color);
    return {GetBValue(c), GetGValue(c), GetRValue(c)};
}

// A row of `width` pixels of one colour, in memory order.
inline void FillPattern(BYTE* row, int width, PixelBytes c) {
    for (int x = 0; x < width; ++x) row[3 * x] = c.b, row[3 * x + 1] = c.g, row[3 * x + 2] = c.r;
}

// The part of an inclusive destination area that lies inside a dw x dh picture and whose source
// pixels (sourceLeft + x - Left, sourceTop + y - Top) lie inside a sw x sh one: `width` x
// `height` pixels from (x, y), read from (sx, sy). Empty (width or height 0) when nothing is left.
struct ClippedArea {
    int x = 0, y = 0, sx = 0, sy = 0, width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
};
inline ClippedArea ClipArea(const RECT& area, int dw, int dh, int sourceLeft, int sourceTop, int sw, int sh) {
    using I = long long;  // wide enough for any sum of two coordinates
    const I x0 = std::max({I(area.left), I(0), I(area.left) - sourceLeft});
    const I x1 = std::min({I(area.right), I(dw) - 1, I(area.left) - sourceLeft + sw - 1});
    const I y0 = std::max({I(area.top), I(0), I(area.top) - sourceTop});
    const I y1 = std::min({I(area.bottom), I(dh) - 1, I(area.top) - sourceTop + sh - 1});
    if (x1 < x0 || y1 < y0) return {};
    return {int(x0), int(y0), int(sourceLeft + (x0 - area.left)), int(sourceTop + (y0 - area.top)), int(x1 - x0 + 1),
            int(y1 - y0 + 1)};
}
// The same without a second picture.
inline ClippedArea ClipArea(const RECT& area, int w, int h) { return ClipArea(area, w, h, area.left, area.top, w, h); }

} // namespace effbmp
