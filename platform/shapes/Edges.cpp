// DrawEdge.
#include "Edges.h"

#include "../GdiShapes.h"
#include "../SysColors.h"
#include "Painter.h"
#include <algorithm>

namespace {

// Colours of one line: topLeft paints its left and top sides, bottomRight its right and bottom
// sides.
struct LineColors {
    int topLeft, bottomRight; // system colour indices
};

// The colours of one line of an edge: `raised` says which way it faces.
LineColors EdgeLineColors(bool outer, bool raised, UINT flags) {
    // Mono and flat lines ignore raised and soft: each of them uses a single colour on all four
    // sides.
    if (flags & BF_MONO)
        return outer ? LineColors{COLOR_WINDOWFRAME, COLOR_WINDOWFRAME}
                     : LineColors{COLOR_WINDOW, COLOR_WINDOW};
    if (flags & BF_FLAT)
        return outer ? LineColors{COLOR_BTNSHADOW, COLOR_BTNSHADOW}
                     : LineColors{COLOR_BTNFACE, COLOR_BTNFACE};
    // Outer and inner top-left colours trade places for soft edges.
    const bool soft = flags & BF_SOFT;
    // Raised lines put the light colour top-left and the dark one bottom-right; sunken lines swap
    // them.
    if (raised)
        return outer ? LineColors{soft ? COLOR_BTNHIGHLIGHT : COLOR_3DLIGHT, COLOR_3DDKSHADOW}
                     : LineColors{soft ? COLOR_3DLIGHT : COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW};
    return outer ? LineColors{soft ? COLOR_3DDKSHADOW : COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT}
                 : LineColors{soft ? COLOR_BTNSHADOW : COLOR_3DDKSHADOW, COLOR_3DLIGHT};
}

bool Empty(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

void DrawLine(DeviceContext& dc, RECT& r, LineColors colors, UINT flags) {
    if (Empty(r)) return;
    const COLORREF tl = GetSysColor(colors.topLeft), br = GetSysColor(colors.bottomRight);
    // Top and left stop short of the bottom and right lines, which own the corners they share.
    const LONG leftEnd = (flags & BF_BOTTOM) ? r.bottom - 1 : r.bottom;
    const LONG topEnd = (flags & BF_RIGHT) ? r.right - 1 : r.right;
    if (flags & BF_LEFT) PaintDeviceRect(dc, {r.left, r.top, r.left + 1, leftEnd}, tl);
    if (flags & BF_TOP) PaintDeviceRect(dc, {r.left, r.top, topEnd, r.top + 1}, tl);
    if (flags & BF_RIGHT) PaintDeviceRect(dc, {r.right - 1, r.top, r.right, r.bottom}, br);
    if (flags & BF_BOTTOM) PaintDeviceRect(dc, {r.left, r.bottom - 1, r.right, r.bottom}, br);
    // Moving r in after painting lets the next line, the inner one, land one pixel further in;
    // only flagged sides move.
    if (flags & BF_LEFT) ++r.left;
    if (flags & BF_TOP) ++r.top;
    if (flags & BF_RIGHT) --r.right;
    if (flags & BF_BOTTOM) --r.bottom;
}

} // namespace

void PaintDeviceRect(DeviceContext& dc, const RECT& r, COLORREF c) {
    // Rows are limited to the clip bounds; columns are passed whole to FillSpan.
    const RECT box = dc.Clip().Bounds();
    const int top = std::max(r.top, box.top), bottom = std::min(r.bottom, box.bottom);
    for (int y = top; y < bottom; ++y)
        FillSpan(dc, y, r.left, r.right, c, R2_COPYPEN);
}

void DrawEdgeLines(DeviceContext& dc, RECT& r, UINT edge, UINT flags) {
    // The outer line goes first because it moves r inwards, which puts the inner line inside it.
    if (edge & BDR_OUTER) DrawLine(dc, r, EdgeLineColors(true, edge & BDR_RAISEDOUTER, flags), flags);
    if (edge & BDR_INNER) DrawLine(dc, r, EdgeLineColors(false, edge & BDR_RAISEDINNER, flags), flags);
}

BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags) {
    // Diagonal edges are refused.
    if (!dc || !rect || (flags & BF_DIAGONAL)) return FALSE;
    const Painter p(*dc);
    POINT a, b;
    if (!p.ToDevice(rect->left, rect->top, a) || !p.ToDevice(rect->right, rect->bottom, b)) return FALSE;
    // Corners are not reordered: a rectangle given right to left counts as Empty, so DrawLine
    // paints none of it.
    RECT r{a.x, a.y, b.x, b.y};
    DrawEdgeLines(*dc, r, edge, flags);
    // The middle fills what is left of r after the lines moved it in.
    if ((flags & BF_MIDDLE) && !Empty(r))
        PaintDeviceRect(*dc, r, GetSysColor(flags & (BF_MONO | BF_FLAT) ? COLOR_WINDOW : COLOR_BTNFACE));
    if (flags & BF_ADJUST) {
        // Past the lines of the edge, whether or not they fitted.
        const int width = ((edge & BDR_OUTER) ? 1 : 0) + ((edge & BDR_INNER) ? 1 : 0);
        if (flags & BF_LEFT) rect->left += width;
        if (flags & BF_TOP) rect->top += width;
        if (flags & BF_RIGHT) rect->right -= width;
        if (flags & BF_BOTTOM) rect->bottom -= width;
    }
    return TRUE;
}
