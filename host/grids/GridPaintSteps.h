// Small drawing steps that every grid painter shares.
#pragma once
#include "host/grids/GridGeometry.h"
#include "platform/Gdi.h"
#include "platform/GdiGuards.h"

namespace grid_paint {

inline void FillSolid(HDC dc, const TRect& r, TColor color) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    const UniqueGdi<HBRUSH> b(CreateSolidBrush(ColorToRGB(color)));
    FillRect(dc, &r, b.get());
}

inline bool Meets(const TRect& a, const TRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The shown cells of an axis in drawing order: fixed ones first, then the scrolling ones.
template <class F>
void ForEachShown(const TGridAxis& axis, F&& f) {
    TCellSpan s;
    for (int i = 0; i < axis.Fixed && i < axis.Count(); ++i)
        if (axis.Span(i, s)) f(i, s);
    const int last = axis.LastVisible();
    for (int i = axis.First; i <= last; ++i)
        if (axis.Span(i, s)) f(i, s);
}

}  // namespace grid_paint
