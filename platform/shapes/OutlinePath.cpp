#include "OutlinePath.h"

#include <algorithm>
#include <cmath>

OutlinePath::OutlinePath(const RECT& box, int cornerW, int cornerH) {
    const double w = double(box.right) - box.left, h = double(box.bottom) - box.top;
    const double cw = std::clamp(double(cornerW), 0.0, w), ch = std::clamp(double(cornerH), 0.0, h);
    cx_ = box.left + (w - 1) / 2, cy_ = box.top + (h - 1) / 2;
    straightX_ = (w - std::max(cw, 1.0)) / 2, straightY_ = (h - std::max(ch, 1.0)) / 2;
    a_ = std::max(0.0, (cw - 1) / 2), b_ = std::max(0.0, (ch - 1) / 2);
    // Where the corner's slope is 45 degrees: (a^2, b^2) / sqrt(a^2 + b^2).
    const double r = std::hypot(a_, b_);
    cornerX_ = r > 0 ? a_ * a_ / r : 0, cornerY_ = r > 0 ? b_ * b_ / r : 0;
    quarter_ = straightY_ + cornerY_ + cornerX_ + straightX_;
}

double OutlinePath::Position(int x, int y) const {
    const double dx = x - cx_, dy = y - cy_;
    const double u = std::fabs(dx), v = std::fabs(dy);
    // From the east point of the upper right quarter towards its north point: up the straight
    // right side, round the corner (steep part, then flat part), then left along the top side.
    const double cu = u - straightX_, cv = v - straightY_; // from the corner's centre
    double along;
    if (cu <= 0 && cv >= 0)
        along = quarter_ - u;
    else if (cv <= 0)
        along = v;
    else if (cu > cornerX_)
        along = straightY_ + std::min(cv, cornerY_);
    else
        along = straightY_ + cornerY_ + (cornerX_ - std::min(cu, cornerX_));
    along = std::clamp(along, 0.0, quarter_);
    // Quarters in counter-clockwise order: upper right, upper left, lower left, lower right.
    if (dy <= 0) return dx >= 0 ? along : 2 * quarter_ - along;
    return dx < 0 ? 2 * quarter_ + along : 4 * quarter_ - along;
}

void LayDashes(const SpanSet& outline, const OutlinePath& path, double start, const DashPattern& pattern,
               int clipLeft, int clipRight, SpanSet& on, SpanSet& gaps) {
    const DashCursor dashes(&pattern);
    const double length = path.Length();
    for (const PixelSpan& s : outline.Spans()) {
        for (int x = std::max(s.x0, clipLeft); x < std::min(s.x1, clipRight); ++x) {
            double p = path.Position(x, s.y) - start;
            if (p < 0) p += length;
            (dashes.On(std::int64_t(p + 0.5)) ? on : gaps).AddPixel(x, s.y);
        }
    }
}
