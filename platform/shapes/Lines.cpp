// LineTo, Polyline, PolylineTo and PolyPolyline.
#include "../GdiShapes.h"
#include "Painter.h"

namespace {

// One polyline through device points. One-pixel lines are painted segment by segment, as
// separate lines are: a pixel two segments cross is written twice. A wide line is one area.
void DrawPolyline(Painter& p, const POINT* pts, std::size_t count) {
    // These sets are reused: once for a wide pen, or once per segment for a one-pixel pen.
    SpanSet on, gaps;
    if (p.pen.type == PenInfo::Wide) {
        // A wide polyline is collected whole, so PaintOutline writes pixels that segments share
        // only once.
        p.PenPath(pts, count, false, on, gaps);
        return p.PaintOutline(on, gaps);
    }
    // One cursor serves all segments, so the dashes run on past each corner instead of restarting.
    DashCursor dash(p.pen.dashes);
    for (std::size_t i = 0; i + 1 < count; ++i) {
        // Cleared for each segment, so every segment is painted on its own: its gaps first, then
        // its pen pixels over them.
        on.Clear(), gaps.Clear();
        p.PenPath(pts + i, 2, false, on, gaps, &dash);
        p.PaintGaps(gaps);
        p.PaintPen(on);
    }
}

// Device points for `count` logical ones, optionally preceded by the current position.
bool Prepare(Painter& p, const POINT* points, std::size_t count, bool fromCurrent, std::vector<POINT>& out) {
    const std::size_t first = fromCurrent ? 1 : 0;
    out.resize(first + count);
    // The current position is logical, so it goes through the same viewport offset as the points.
    if (fromCurrent && !p.ToDevice(p.dc.s.curPos.x, p.dc.s.curPos.y, out[0])) return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!p.ToDevice(points[i].x, points[i].y, out[first + i])) return false;
    return true;
}

} // namespace

BOOL LineTo(HDC dc, int x, int y) {
    if (!dc) return FALSE;
    Painter p(*dc);
    const POINT end{x, y};
    std::vector<POINT> pts;
    if (!Prepare(p, &end, 1, true, pts)) return FALSE;
    DrawPolyline(p, pts.data(), pts.size());
    // The current position stays logical and changes only when the call succeeds.
    dc->s.curPos = end;
    return TRUE;
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
    if (!dc || !points || count < 2) return FALSE;
    Painter p(*dc);
    std::vector<POINT> pts;
    if (!Prepare(p, points, std::size_t(count), false, pts)) return FALSE;
    DrawPolyline(p, pts.data(), pts.size());
    return TRUE;
}

BOOL PolylineTo(HDC dc, const POINT* points, DWORD count) {
    if (!dc || !points || count < 1) return FALSE;
    Painter p(*dc);
    std::vector<POINT> pts;
    if (!Prepare(p, points, count, true, pts)) return FALSE;
    DrawPolyline(p, pts.data(), pts.size());
    // The last given point, in logical coordinates, becomes the current position.
    dc->s.curPos = points[count - 1];
    return TRUE;
}

BOOL PolyPolyline(HDC dc, const POINT* points, const DWORD* counts, DWORD polylines) {
    if (!dc || !points || !counts || polylines < 1) return FALSE;
    std::size_t total = 0;
    for (DWORD i = 0; i < polylines; ++i) {
        // A sub-polyline of fewer than two points fails the whole call before anything is drawn.
        if (counts[i] < 2) return FALSE;
        total += counts[i];
    }
    Painter p(*dc);
    std::vector<POINT> pts;
    if (!Prepare(p, points, total, false, pts)) return FALSE;
    const POINT* at = pts.data();
    // The pointer moves on by each count, so with counts {2, 3} it draws points 0 to 1, then 2 to
    // 4.
    for (DWORD i = 0; i < polylines; at += counts[i], ++i)
        DrawPolyline(p, at, counts[i]);
    return TRUE;
}
