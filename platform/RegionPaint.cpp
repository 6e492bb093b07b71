// Painting regions: fill, paint, frame and invert, in the DC's logical coordinates.
#include "GdiRegions.h"
#include "gdi/Raster.h"

#include <algorithm>
#include <cstdint>
#include <exception>

namespace {

// Logical to device, kept inside int whatever the viewport origin.
int Device(int v, int origin) {
    return int(std::clamp<std::int64_t>(std::int64_t(v) + origin, -(std::int64_t(1) << 30), std::int64_t(1) << 30));
}

void PaintRects(DeviceContext& dc, const Region& region, const BrushObject& brush, int rop2) {
    const POINT o = dc.s.viewportOrg;
    for (const Region::Band& band : region.Bands())
        for (std::uint32_t i = 0; i < band.count; ++i) {
            const Region::Span& s = region.Spans()[band.first + i];
            FillRectBrush(dc, RECT{Device(s.x0, o.x), Device(band.top, o.y), Device(s.x1, o.x), Device(band.bottom, o.y)},
                          brush, rop2);
        }
}

// The pixels of r whose columns stay inside r for h rows above and below: the intersection of
// r moved down by every distance in [-h, h], built by doubling in O(log h) combinations.
Region ErodeVertically(const Region& r, int h) {
    const std::int64_t height = std::int64_t(r.Bounds().bottom) - r.Bounds().top;
    if (2 * std::int64_t(h) + 1 > height) return Region();
    Region result, power = r; // power: r moved by every distance in [0, powerLen)
    bool haveResult = false;
    int covered = 0, powerLen = 1;
    for (int m = 2 * h + 1; m; m >>= 1) {
        if (m & 1) {
            Region moved = power;
            moved.Offset(0, covered);
            result = haveResult ? Region::Combine(result, moved, RGN_AND) : moved;
            haveResult = true;
            covered += powerLen;
        }
        if (m > 1) {
            Region moved = power;
            moved.Offset(0, powerLen);
            power = Region::Combine(power, moved, RGN_AND);
            powerLen *= 2;
        }
    }
    result.Offset(0, -h);
    return result;
}

// Each span of r shrunk by w at both ends.
Region ErodeHorizontally(const Region& r, int w) {
    Region out;
    for (const Region::Band& band : r.Bands())
        for (std::uint32_t i = 0; i < band.count; ++i) {
            const Region::Span& s = r.Spans()[band.first + i];
            if (std::int64_t(s.x1) - s.x0 > 2 * std::int64_t(w))
                out.AddRect(RECT{s.x0 + w, band.top, s.x1 - w, band.bottom});
        }
    return out;
}

// Vertical strokes w wide inside the left and right edges of r, horizontal strokes h tall
// inside its top and bottom edges.
Region FrameOf(const Region& r, int w, int h) {
    if (r.Empty()) return r;
    const RECT b = r.Bounds();
    // Strokes wider than the region cover all of it; clamping keeps the arithmetic in range.
    w = int(std::min<std::int64_t>(w, std::int64_t(b.right) - b.left));
    h = int(std::min<std::int64_t>(h, std::int64_t(b.bottom) - b.top));
    const Region across = w > 0 ? ErodeHorizontally(r, w) : r;
    const Region down = h > 0 ? ErodeVertically(r, h) : r;
    return Region::Combine(r, Region::Combine(across, down, RGN_AND), RGN_DIFF);
}

} // namespace

BOOL FillRgn(HDC dc, HRGN rgn, HBRUSH brush) {
    if (!dc || !rgn || !brush) return FALSE;
    PaintRects(*dc, rgn->region, *brush, R2_COPYPEN);
    return TRUE;
}

BOOL PaintRgn(HDC dc, HRGN rgn) {
    if (!dc || !rgn || !dc->s.brush) return FALSE;
    PaintRects(*dc, rgn->region, *dc->s.brush, dc->s.rop2);
    return TRUE;
}

BOOL FrameRgn(HDC dc, HRGN rgn, HBRUSH brush, int w, int h) {
    if (!dc || !rgn || !brush) return FALSE;
    try {
        PaintRects(*dc, FrameOf(rgn->region, w, h), *brush, R2_COPYPEN);
    } catch (const std::exception&) {
        return FALSE;
    }
    return TRUE;
}

BOOL InvertRgn(HDC dc, HRGN rgn) {
    if (!dc || !rgn) return FALSE;
    const POINT o = dc->s.viewportOrg;
    const Region& region = rgn->region;
    const RECT clip = dc->Clip().Bounds(); // only rows that can change are visited
    for (const Region::Band& band : region.Bands()) {
        const int y0 = std::max(Device(band.top, o.y), clip.top);
        const int y1 = std::min(Device(band.bottom, o.y), clip.bottom);
        for (int y = y0; y < y1; ++y)
            for (std::uint32_t i = 0; i < band.count; ++i) {
                const Region::Span& s = region.Spans()[band.first + i];
                FillSpan(*dc, y, Device(s.x0, o.x), Device(s.x1, o.x), 0, R2_NOT);
            }
    }
    return TRUE;
}
