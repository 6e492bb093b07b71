// One-pixel lines: which pixels a line from a to b covers, and the dash patterns of styled
// cosmetic pens.
#pragma once
#include "../WinTypes.h"
#include <cstdint>
#include <cstdlib>

// Calls plot(x, y, i) for the pixels of the line from a to b, the end point excluded, where i
// counts the pixels from a (0 at a). One pixel per step along the major axis; the minor
// coordinate is the exact one rounded half up, so a line and its reverse cover the same pixels
// between their ends. Only steps whose major coordinate lies in [majorMin, majorMax) of the
// clip box are visited, so a long line costs what its visible part does.
template <class Plot> void RasterizeLine(POINT a, POINT b, const RECT& clip, Plot&& plot) {
    const std::int64_t dx = std::int64_t(b.x) - a.x, dy = std::int64_t(b.y) - a.y;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t n = xMajor ? std::llabs(dx) : std::llabs(dy);
    if (n == 0) return;
    const std::int64_t major0 = xMajor ? a.x : a.y, minor0 = xMajor ? a.y : a.x;
    const std::int64_t dMinor = xMajor ? dy : dx;
    const int step = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const std::int64_t lo = xMajor ? clip.left : clip.top, hi = xMajor ? clip.right : clip.bottom;
    // Steps i with lo <= major0 + step * i < hi, within [0, n).
    std::int64_t first = step > 0 ? lo - major0 : major0 - hi + 1;
    std::int64_t last = step > 0 ? hi - major0 : major0 - lo + 1; // exclusive
    if (first < 0) first = 0;
    if (last > n) last = n;
    if (first >= last) return;
    // minor(i) = minor0 + floor((2 * dMinor * i + n) / (2 * n)), kept as quotient and remainder.
    const std::int64_t den = 2 * n, inc = 2 * dMinor;
    std::int64_t num = inc * first + n;
    std::int64_t q = num / den, r = num % den;
    if (r < 0) r += den, --q;
    for (std::int64_t i = first; i < last; ++i) {
        const int major = int(major0 + step * i), minor = int(minor0 + q);
        if (xMajor)
            plot(major, minor, i);
        else
            plot(minor, major, i);
        r += inc;
        if (r >= den)
            r -= den, ++q;
        else if (r < 0)
            r += den, --q;
    }
}

// The dashes of a styled pen as alternating run lengths, starting with a drawn run.
struct DashPattern {
    int runs[6];
    int count;
    int Period() const {
        int p = 0;
        for (int i = 0; i < count; ++i)
            p += runs[i];
        return p;
    }
};

// Pixel runs of the cosmetic styles PS_DASH, PS_DOT, PS_DASHDOT and PS_DASHDOTDOT; nullptr for
// the styles that draw every pixel or none.
const DashPattern* CosmeticDashes(UINT penKind);
// The same styles for geometric pens, in units of the pen's width.
const DashPattern* GeometricDashes(UINT penKind);

// Where a cosmetic pen is in its dash pattern, pixel by pixel.
class DashCursor {
  public:
    explicit DashCursor(const DashPattern* pattern);
    bool Solid() const { return period_ == 0; }
    // Whether the pixel `offset` steps past the current position is drawn.
    bool On(std::int64_t offset) const {
        return period_ == 0 || ((mask_ >> ((phase_ + offset % period_) % period_)) & 1);
    }
    void Advance(std::int64_t pixels) {
        if (period_) phase_ = int((phase_ + pixels % period_) % period_);
    }

  private:
    std::uint64_t mask_ = 0; // bit k: the k-th pixel of a period is drawn
    int period_ = 0;
    int phase_ = 0;
};
