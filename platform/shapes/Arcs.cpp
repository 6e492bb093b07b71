// Arc, Pie and Chord: parts of a box's ellipse between two rays from its centre.
#include "../GdiShapes.h"
#include "BoxFigure.h"

#include <algorithm>
#include <cmath>

namespace {

enum class ArcKind { Arc, Pie, Chord };

// Where the ray from the ellipse's centre in direction (dx, dy) crosses the curve through the
// centres of the box's side pixels, rounded to a pixel.
POINT ArcEnd(const RECT& box, std::int64_t dx, std::int64_t dy) {
    const double cx = (box.left + box.right - 1) / 2.0, cy = (box.top + box.bottom - 1) / 2.0;
    const double a = (box.right - box.left - 1) / 2.0, b = (box.bottom - box.top - 1) / 2.0;
    if (!dx && !dy) dx = 1;
    double x = 0, y = 0;
    if (a <= 0 || b <= 0) {
        // A line-thin ellipse: the end of it on the ray's side.
        x = a <= 0 ? 0 : (dx > 0 ? a : dx < 0 ? -a : 0);
        y = b <= 0 ? 0 : (dy > 0 ? b : dy < 0 ? -b : 0);
    } else {
        const double k = 1 / std::sqrt(double(dx) * dx / (a * a) + double(dy) * dy / (b * b));
        x = dx * k, y = dy * k;
    }
    return {LONG(std::floor(cx + x + 0.5)), LONG(std::floor(cy + y + 0.5))};
}

BOOL DrawArc(HDC dc, ArcKind kind, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
    if (!dc) return FALSE;
    Painter p(*dc);
    POINT a, b, s, e;
    if (!p.ToDevice(left, top, a) || !p.ToDevice(right, bottom, b) || !p.ToDevice(xs, ys, s) ||
        !p.ToDevice(xe, ye, e))
        return FALSE;
    BoxFigure f{BoxShape::Ellipse,
                {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}};
    if (f.box.right == f.box.left || f.box.bottom == f.box.top) return TRUE;

    // Doubled coordinates keep a centre between two pixels exact.
    const std::int64_t cx2 = std::int64_t(f.box.left) + f.box.right - 1,
                       cy2 = std::int64_t(f.box.top) + f.box.bottom - 1;
    const std::int64_t sx = 2 * std::int64_t(s.x) - cx2, sy = 2 * std::int64_t(s.y) - cy2;
    const std::int64_t ex = 2 * std::int64_t(e.x) - cx2, ey = 2 * std::int64_t(e.y) - cy2;
    const Wedge sweep(cx2, cy2, sx, sy, ex, ey);
    const POINT start = ArcEnd(f.box, sx, sy), end = ArcEnd(f.box, ex, ey);

    FigurePixels px;
    const bool fill = kind != ArcKind::Arc && p.brush;
    RasterizeBoxFigure(p, f, &sweep, start, fill, px);
    const POINT centre{LONG((cx2 + 1) >> 1), LONG((cy2 + 1) >> 1)};
    if (kind == ArcKind::Pie) {
        const POINT radii[] = {end, centre, start};
        p.PenPath(radii, 3, false, px.on, px.gaps);
        if (p.pen.type == PenInfo::Cosmetic) px.on.AddPixel(start.x, start.y);
    } else if (kind == ArcKind::Chord) {
        const POINT chord[] = {start, end};
        p.PenPath(chord, 2, false, px.on, px.gaps);
        if (p.pen.type == PenInfo::Cosmetic) px.on.AddPixel(end.x, end.y);
    }
    if (fill) {
        // The inside, cut along the same straight lines the pen draws.
        SpanSet part;
        if (kind == ArcKind::Chord && start != end) {
            const HalfPlane arcSide{2LL * end.x, 2LL * end.y, 2LL * (start.x - end.x),
                                    2LL * (start.y - end.y)};
            ClipToHalfPlane(px.inside, arcSide, part);
        } else if (kind == ArcKind::Chord) {
            // Ends on one pixel: all of the ellipse or (nearly) none of it.
            if (sweep.Wide() || sweep.Whole()) part = std::move(px.inside);
        } else {
            const std::int64_t ax = 2LL * centre.x, ay = 2LL * centre.y;
            const Wedge slice(ax, ay, 2LL * start.x - ax, 2LL * start.y - ay, 2LL * end.x - ax,
                              2LL * end.y - ay);
            // Ends rounded onto one ray only sweep the whole ellipse when the rays did.
            ClipToWedge(px.inside, slice.Whole() && !sweep.Whole() ? sweep : slice, part);
        }
        part.Subtract(px.on);
        part.Subtract(px.gaps);
        p.PaintBrush(part);
    }
    p.PaintOutline(px.on, px.gaps);
    return TRUE;
}

} // namespace

BOOL Arc(HDC dc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
    return DrawArc(dc, ArcKind::Arc, left, top, right, bottom, xs, ys, xe, ye);
}

BOOL Pie(HDC dc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
    return DrawArc(dc, ArcKind::Pie, left, top, right, bottom, xs, ys, xe, ye);
}

BOOL Chord(HDC dc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
    return DrawArc(dc, ArcKind::Chord, left, top, right, bottom, xs, ys, xe, ye);
}
