#include "Wedge.h"

#include <algorithm>

namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { // b > 0
    std::int64_t q = a / b;
    if (a % b < 0) --q;
    return q;
}

// Columns x with k * x + c >= 0, as [x0, x1).
void Solve(std::int64_t k, std::int64_t c, std::int64_t& x0, std::int64_t& x1) {
    constexpr std::int64_t kAll = std::int64_t(1) << 40;
    x0 = -kAll, x1 = kAll;
    if (k > 0)
        x0 = -FloorDiv(c, k); // x >= ceil(-c / k)
    else if (k < 0)
        x1 = FloorDiv(c, -k) + 1; // x <= floor(c / -k)
    else if (c < 0)
        x1 = x0;
}

void AddClamped(SpanSet& out, int y, int x0, int x1, std::int64_t a, std::int64_t b) {
    const std::int64_t lo = std::max<std::int64_t>(x0, a), hi = std::min<std::int64_t>(x1, b);
    if (lo < hi) out.Add(y, int(lo), int(hi));
}

} // namespace

void HalfPlane::RowRange(int y, std::int64_t& x0, std::int64_t& x1) const {
    // cross(dir, p - apex) with the screen's y flipped to point up:
    // dirY * (px - apexX) - dirX * (py - apexY) >= 0, with px = 2x and py = 2y.
    const std::int64_t k = 2 * dirY;
    const std::int64_t c = -dirY * apexX - dirX * (2 * std::int64_t(y) - apexY);
    Solve(k, c, x0, x1);
}

Wedge::Wedge(std::int64_t apexX, std::int64_t apexY, std::int64_t startX, std::int64_t startY,
             std::int64_t endX, std::int64_t endY) {
    if (!startX && !startY) startX = 1;
    if (!endX && !endY) endX = 1;
    fromStart_ = {apexX, apexY, startX, startY};
    // Left of the end ray's reverse: the side the sweep reaches it from.
    toEnd_ = {apexX, apexY, -endX, -endY};
    const std::int64_t cross = startY * endX - startX * endY; // counter-clockwise on the screen
    const std::int64_t dot = startX * endX + startY * endY;
    whole_ = cross == 0 && dot > 0;
    wide_ = cross < 0 || (cross == 0 && dot < 0);
}

void Wedge::Clip(int y, int x0, int x1, SpanSet& out) const {
    if (whole_) return out.Add(y, x0, x1);
    std::int64_t s0, s1, e0, e1;
    fromStart_.RowRange(y, s0, s1);
    toEnd_.RowRange(y, e0, e1);
    if (!wide_) return AddClamped(out, y, x0, x1, std::max(s0, e0), std::min(s1, e1));
    // More than half a turn: inside either half-plane, so one or two runs.
    if (std::max(s0, e0) < std::min(s1, e1)) {
        AddClamped(out, y, x0, x1, std::min(s0, e0), std::max(s1, e1));
    } else {
        AddClamped(out, y, x0, x1, s0, s1);
        AddClamped(out, y, x0, x1, e0, e1);
    }
}

void ClipToWedge(const SpanSet& in, const Wedge& w, SpanSet& out) {
    for (const PixelSpan& s : in.Spans())
        w.Clip(s.y, s.x0, s.x1, out);
}

void ClipToHalfPlane(const SpanSet& in, const HalfPlane& h, SpanSet& out) {
    for (const PixelSpan& s : in.Spans()) {
        std::int64_t a, b;
        h.RowRange(s.y, a, b);
        AddClamped(out, s.y, s.x0, s.x1, a, b);
    }
}
