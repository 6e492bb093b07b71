/*
 * Computes, for ellipses and rounded rectangles, one run of pixels per row, and turns such figures
 * into span sets. RowFigure::Row checks the row against the box and applies the subclass's Inset,
 * so a subclass only decides how far each row is pulled in from both sides. RoundRectFigure keeps
 * an EllipseFigure of the corner's size and reads that ellipse's top rows as the insets of its own
 * corner rows. AddFigure, SplitOutline and AddRing each walk the rows of the figure's box that
 * fall inside the requested band, and add the runs they find to a SpanSet.
 */
#include "Figures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

using u128 = unsigned __int128;

// Starts from the double square root, then corrects it in both directions with 128-bit products,
// so the result is the exact floor root even where the double is off by one near 2^64.
std::uint64_t ISqrt(std::uint64_t v) {
    auto r = std::uint64_t(std::sqrt(double(v)));
    while (r > 0 && u128(r) * r > v)
        --r;
    while (u128(r + 1) * (r + 1) <= v)
        ++r;
    return r;
}

} // namespace

bool RowFigure::Row(int y, int& x0, int& x1) const {
    if (Empty() || y < box_.top || y >= box_.bottom) return false;
    const int inset = Inset(y);
    x0 = box_.left + inset, x1 = box_.right - inset;
    // A row whose insets meet or cross in the middle is reported as outside the figure.
    return x0 < x1;
}

EllipseFigure::EllipseFigure(const RECT& box)
    : RowFigure(box), a_(std::max(0LL, (long long)box.right - box.left - 1)),
      b_(std::max(0LL, (long long)box.bottom - box.top - 1)) {}

int EllipseFigure::Inset(int y) const {
    // Doubled coordinates from the centre: X has the parity of a, Y that of b; the curve is
    // X^2 / a^2 + Y^2 / b^2 = 1.
    const RECT& box = Box();
    // Y is the doubled distance of the row's centre from the box centre: with top 0 and bottom 5
    // the sum is 4, so row 0 gives Y = 4 and row 2 gives 0.
    const long long Y = std::llabs(2LL * y - (box.top + box.bottom - 1));
    long long reach = a_;
    // When b_ is 0 the box is one row tall, and that row is kept at full width.
    if (b_ > 0) {
        const u128 a2 = u128(a_) * a_, b2 = u128(b_) * b_;
        // Pixel (X, Y) is inside when (X, |Y| - 1) or (|X| - 1, Y) is on or inside the curve.
        const long long yIn = std::max(0LL, Y - 1);
        const auto byRow = (long long)ISqrt(std::uint64_t(a2 * (b2 - u128(yIn) * yIn) / b2));
        const auto byColumn = 1 + (long long)ISqrt(std::uint64_t(a2 * (b2 - u128(Y) * Y) / b2));
        reach = std::min(a_, std::max(byRow, byColumn));
    }
    // X must share a's parity, so an odd difference drops reach by one: with a = 4 and reach 3,
    // reach becomes 2 and the inset is 1.
    if ((reach - a_) & 1) --reach;
    return int((a_ - reach) / 2);
}

namespace {

int ClampCorner(int corner, long long side) {
    // Negative corners become 0, corners larger than the side are cut to it, and an empty or
    // reversed side gives 0.
    return int(std::clamp<long long>(corner, 0, std::max(0LL, side)));
}

} // namespace

RoundRectFigure::RoundRectFigure(const RECT& box, int cornerW, int cornerH)
    : RowFigure(box), corner_(RECT{0, 0, ClampCorner(cornerW, (long long)box.right - box.left),
                                   ClampCorner(cornerH, (long long)box.bottom - box.top)}),
      cornerH_(corner_.Box().bottom) {}

int RoundRectFigure::Inset(int y) const {
    const RECT& box = Box();
    const int fromEdge = std::min(y - box.top, box.bottom - 1 - y);
    // Rows at least half the corner height from the nearest edge lie on the straight sides. With
    // cornerH 6, rows 0 to 2 from either edge use corner ellipse rows 0 to 2.
    if (fromEdge >= cornerH_ / 2) return 0;
    int x0, x1;
    // The corner ellipse's box starts at x = 0, so the left end of its row is the inset itself.
    return corner_.Row(fromEdge, x0, x1) ? x0 : 0;
}

void AddFigure(const RowFigure& f, int rowMin, int rowMax, SpanSet& out) {
    const int y0 = std::max(rowMin, int(f.Box().top)), y1 = std::min(rowMax, int(f.Box().bottom));
    int x0, x1;
    for (int y = y0; y < y1; ++y)
        if (f.Row(y, x0, x1)) out.Add(y, x0, x1);
}

void SplitOutline(const RowFigure& f, int rowMin, int rowMax, SpanSet* outline, SpanSet* inside) {
    const int y0 = std::max(rowMin, int(f.Box().top)), y1 = std::min(rowMax, int(f.Box().bottom));
    for (int y = y0; y < y1; ++y) {
        int x0, x1, a0, a1, b0, b1;
        if (!f.Row(y, x0, x1)) continue;
        // Inside: every side neighbour is in the figure. Runs are nested about the centre, so the
        // rows above and below bound the inside by their own ends.
        int in0 = x0 + 1, in1 = x1 - 1;
        // The first and last rows lack a neighbour on one side, so their whole run goes to the
        // outline (in1 = in0).
        if (f.Row(y - 1, a0, a1) && f.Row(y + 1, b0, b1))
            in0 = std::max({in0, a0, b0}), in1 = std::min({in1, a1, b1});
        else
            in1 = in0;
        if (in0 >= in1) {
            if (outline) outline->Add(y, x0, x1);
            continue;
        }
        if (outline) outline->Add(y, x0, in0), outline->Add(y, in1, x1);
        if (inside) inside->Add(y, in0, in1);
    }
}

void AddRing(const RowFigure& outer, const RowFigure& inner, int rowMin, int rowMax, SpanSet& out) {
    const int y0 = std::max(rowMin, int(outer.Box().top)), y1 = std::min(rowMax, int(outer.Box().bottom));
    for (int y = y0; y < y1; ++y) {
        int x0, x1, i0, i1;
        if (!outer.Row(y, x0, x1)) continue;
        // The inner run is cut out only when it lies within the outer run; otherwise the whole
        // outer row is kept.
        if (inner.Row(y, i0, i1) && i0 < i1 && i0 >= x0 && i1 <= x1) {
            out.Add(y, x0, i0), out.Add(y, i1, x1);
        } else {
            out.Add(y, x0, x1);
        }
    }
}
