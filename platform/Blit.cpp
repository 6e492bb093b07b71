// Block transfers: BitBlt, StretchBlt, PatBlt, and the shared pixel pipeline they run through.
#include "GdiBlit.h"
#include "GdiDC.h"
#include "gdi/Blitter.h"

#include <algorithm>
#include <cstdlib>

BOOL PatBlt(HDC dc, int x, int y, int w, int h, DWORD rop) {
    if (!dc || !dc->target) return FALSE;
    // A negative extent moves the origin back. Example: x 10 and w -4 become x 6 and w 4.
    if (w < 0) x += w, w = -w;
    if (h < 0) y += h, h = -h;
    const POINT p = dc->ToDevice(x, y);
    return BlitPixels(*dc, RECT{p.x, p.y, p.x + w, p.y + h}, nullptr, {}, rop);
}

BOOL BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int xSrc, int ySrc, DWORD rop) {
    // Raster operations that ignore the source go through PatBlt, where src is not needed.
    if (!RopUsesSource(rop)) return PatBlt(dst, x, y, w, h, rop);
    // An empty or negative size counts as success with nothing drawn; a missing DC or target
    // fails.
    if (!dst || !src || !dst->target || !src->target || w <= 0 || h <= 0) return w <= 0 || h <= 0 ? TRUE : FALSE;
    const POINT d = dst->ToDevice(x, y);
    const POINT s = src->ToDevice(xSrc, ySrc);
    SourceMap map;
    // x0 and y0 are the offset from a destination device pixel to its source pixel, including the
    // source DC's origin.
    map.x0 = s.x + src->origin.x - d.x;
    map.y0 = s.y + src->origin.y - d.y;
    return BlitPixels(*dst, RECT{d.x, d.y, d.x + w, d.y + h}, src, map, rop);
}

BOOL StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int xSrc, int ySrc, int wSrc, int hSrc, DWORD rop) {
    if (!RopUsesSource(rop)) return PatBlt(dst, x, y, w, h, rop);
    if (!dst || !src || !dst->target || !src->target) return FALSE;
    if (!w || !h || !wSrc || !hSrc) return TRUE;
    // Opposite signs on one axis mirror that axis; normalise both rectangles to positive extents.
    const bool flipX = (w < 0) != (wSrc < 0), flipY = (h < 0) != (hSrc < 0);
    // Example: x 20 and w -5 become x 16 and w 5, so the rectangle still ends at column 20.
    if (w < 0) x += w + 1, w = -w;
    if (h < 0) y += h + 1, h = -h;
    if (wSrc < 0) xSrc += wSrc + 1, wSrc = -wSrc;
    if (hSrc < 0) ySrc += hSrc + 1, hSrc = -hSrc;
    const POINT d = dst->ToDevice(x, y);
    const POINT s = src->ToDevice(xSrc, ySrc);
    SourceMap map;
    if (w == wSrc && h == hSrc && !flipX && !flipY) {
        // Same size: a plain copy, without the per-pixel mapping of a stretch.
        map.x0 = s.x + src->origin.x - d.x;
        map.y0 = s.y + src->origin.y - d.y;
        return BlitPixels(*dst, RECT{d.x, d.y, d.x + w, d.y + h}, src, map, rop);
    }
    map.stretch = true;
    map.dx = d.x, map.dy = d.y, map.w = w, map.h = h;
    // The stretch map holds both rectangles, and BlitPixels scales each destination pixel back
    // into the source.
    map.sx = s.x + src->origin.x, map.sy = s.y + src->origin.y, map.sw = wSrc, map.sh = hSrc;
    map.flipX = flipX, map.flipY = flipY;
    return BlitPixels(*dst, RECT{d.x, d.y, d.x + w, d.y + h}, src, map, rop);
}
