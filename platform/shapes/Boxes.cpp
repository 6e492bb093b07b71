// Rectangle, Ellipse and RoundRect.
#include "../GdiShapes.h"
#include "BoxFigure.h"

#include <algorithm>

namespace {

// The device box of a figure call, normalised; false when a corner is out of range.
bool DeviceBox(const Painter& p, int left, int top, int right, int bottom, RECT& box) {
    // Both corners go through the viewport offset, then are ordered, so a call with left 10 and
    // right 2 gives a device box from 2 to 10.
    POINT a, b;
    if (!p.ToDevice(left, top, a) || !p.ToDevice(right, bottom, b)) return false;
    box = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    return true;
}

BOOL DrawBox(HDC dc, BoxShape shape, int left, int top, int right, int bottom, int cornerW = 0,
             int cornerH = 0) {
    if (!dc) return FALSE;
    Painter p(*dc);
    BoxFigure f{shape, {}, cornerW, cornerH};
    if (!DeviceBox(p, left, top, right, bottom, f.box)) return FALSE;
    // A box of zero width or height draws nothing but still succeeds, while an out-of-range corner
    // fails.
    if (f.box.right == f.box.left || f.box.bottom == f.box.top) return TRUE;
    FigurePixels px;
    RasterizeBoxFigure(p, f, nullptr, {}, p.brush != nullptr, px);
    // The brush goes first, so the outline paints over any pixels the two share.
    p.PaintBrush(px.inside);
    p.PaintOutline(px.on, px.gaps);
    return TRUE;
}

} // namespace

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    return DrawBox(dc, BoxShape::Rectangle, left, top, right, bottom);
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
    return DrawBox(dc, BoxShape::Ellipse, left, top, right, bottom);
}

BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int cornerW, int cornerH) {
    // Negative corner sizes are raised to 0 before they reach the figure.
    return DrawBox(dc, BoxShape::RoundRect, left, top, right, bottom, std::max(0, cornerW),
                   std::max(0, cornerH));
}
