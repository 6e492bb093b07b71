// Rounded rectangles and ellipses as regions: a pixel is in when its centre lies inside the shape.
// Distances are kept doubled, so pixel centres sit on integers and mirrored rows and columns
// get exactly the same arithmetic, which makes the shapes symmetric.
#include "Region.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Wide = __int128;

// For an ellipse of w x h pixels (w, h >= 2), and a row whose centre lies d half-pixels from the
// ellipse's centre (|d| < h), the first column whose centre lies inside or on the ellipse;
// w / 2 when none does. A floating-point guess, then exact integer steps.
std::int64_t FirstInside(std::int64_t w, std::int64_t h, std::int64_t d) {
    const Wide ww = Wide(w) * w, hh = Wide(h) * h, dd = Wide(d) * d;
    auto inside = [&](std::int64_t i) {
        const Wide dx = 2 * i + 1 - w;
        return dx * dx * hh + dd * ww <= ww * hh;
    };
    const double ratio = double(d) / double(h);
    const double halfWidth = 0.5 * double(w) * std::sqrt(std::max(0.0, 1.0 - ratio * ratio));
    std::int64_t i = std::clamp<std::int64_t>(std::int64_t(0.5 * double(w) - halfWidth), 0, w / 2);
    while (i > 0 && inside(i - 1)) --i;
    while (i < w / 2 && !inside(i)) ++i;
    return i;
}

} // namespace

Region Region::RoundRect(int left, int top, int right, int bottom, int ellipseW, int ellipseH) {
    const std::int64_t w = std::int64_t(right) - left, h = std::int64_t(bottom) - top;
    if (w <= 0 || h <= 0) return Region();
    const std::int64_t ew = std::clamp<std::int64_t>(ellipseW, 0, w);
    const std::int64_t eh = std::clamp<std::int64_t>(ellipseH, 0, h);
    if (ew <= 1 || eh <= 1) return Region(RECT{left, top, right, bottom});
    if (eh > kMaxShapeRows)
        throw std::length_error("rounded corners " + std::to_string(eh) + " rows tall; at most " +
                                std::to_string(kMaxShapeRows));

    // Row k from the top or bottom edge lies in the corners while its centre is short of the
    // corner ellipse's centre: 2k + 1 < eh.
    const std::int64_t cornerRows = eh / 2;
    std::vector<std::int64_t> inset(static_cast<std::size_t>(cornerRows));
    for (std::int64_t k = 0; k < cornerRows; ++k) inset[std::size_t(k)] = FirstInside(ew, eh, eh - (2 * k + 1));

    Region out;
    auto row = [&](std::int64_t y0, std::int64_t y1, std::int64_t in) {
        out.AddRect(RECT{int(left + in), int(y0), int(right - in), int(y1)});
    };
    for (std::int64_t k = 0; k < cornerRows; ++k) row(top + k, top + k + 1, inset[std::size_t(k)]);
    row(top + cornerRows, bottom - cornerRows, 0);
    for (std::int64_t k = cornerRows - 1; k >= 0; --k) row(bottom - 1 - k, bottom - k, inset[std::size_t(k)]);
    return out;
}

Region Region::Ellipse(int left, int top, int right, int bottom) {
    constexpr int kWhole = std::numeric_limits<int>::max(); // clamped to the rectangle
    return RoundRect(left, top, right, bottom, kWhole, kWhole);
}
