// Polygon and PolyPolygon.
#include "../GdiShapes.h"
#include "Painter.h"
#include "PolygonFill.h"

namespace {

// Outlines every polygon into the on and gaps span sets, fills the whole group once with the DC's
// fill mode limited to the clip rows, and then removes the outline pixels from the fill, so no
// pixel is painted twice.
BOOL DrawPolygons(HDC dc, const POINT* points, const INT* counts, int polygons) {
    if (!dc || !points || !counts || polygons < 1) return FALSE;
    std::size_t total = 0;
    for (int i = 0; i < polygons; ++i) {
        // A single polygon with fewer than two vertices fails the whole call before anything is
        // drawn.
        if (counts[i] < 2) return FALSE;
        total += std::size_t(counts[i]);
    }
    Painter p(*dc);
    std::vector<POINT> pts;
    if (!p.ToDevice(points, total, pts)) return FALSE;
    SpanSet on, gaps, fill;
    const POINT* at = pts.data();
    for (int i = 0; i < polygons; at += counts[i], ++i)
        p.PenPath(at, std::size_t(counts[i]), true, on, gaps);
    if (p.brush) {
        FillPolygons(pts.data(), counts, polygons, dc->s.polyFillMode, p.clip.top, p.clip.bottom, fill);
        fill.Subtract(on);
        fill.Subtract(gaps);
        p.PaintBrush(fill);
    }
    p.PaintOutline(on, gaps);
    return TRUE;
}

} // namespace

BOOL Polygon(HDC dc, const POINT* points, int count) {
    return DrawPolygons(dc, points, &count, 1);
}

BOOL PolyPolygon(HDC dc, const POINT* points, const INT* counts, int polygons) {
    return DrawPolygons(dc, points, counts, polygons);
}
