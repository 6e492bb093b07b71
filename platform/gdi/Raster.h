// The pixel writers every drawing call ends in: spans and pixels in device coordinates, clipped
// to the DC's effective clip, combined with the destination by a binary raster operation.
#pragma once
#include "DeviceContext.h"

// Binary raster operations (SetROP2).
constexpr int R2_BLACK = 1, R2_NOTMERGEPEN = 2, R2_MASKNOTPEN = 3, R2_NOTCOPYPEN = 4,
              R2_MASKPENNOT = 5, R2_NOT = 6, R2_XORPEN = 7, R2_NOTMASKPEN = 8, R2_MASKPEN = 9,
              R2_NOTXORPEN = 10, R2_NOP = 11, R2_MERGENOTPEN = 12, R2_COPYPEN = 13,
              R2_MERGEPENNOT = 14, R2_MERGEPEN = 15, R2_WHITE = 16;

// Combines pen colour p with destination colour d, bitwise on 0x00BBGGRR.
inline COLORREF ApplyRop2(int rop2, COLORREF p, COLORREF d) {
    COLORREF r;
    switch (rop2) {
    case R2_BLACK: r = 0; break;
    case R2_NOTMERGEPEN: r = ~(p | d); break;
    case R2_MASKNOTPEN: r = ~p & d; break;
    case R2_NOTCOPYPEN: r = ~p; break;
    case R2_MASKPENNOT: r = p & ~d; break;
    case R2_NOT: r = ~d; break;
    case R2_XORPEN: r = p ^ d; break;
    case R2_NOTMASKPEN: r = ~(p & d); break;
    case R2_MASKPEN: r = p & d; break;
    case R2_NOTXORPEN: r = ~(p ^ d); break;
    case R2_NOP: r = d; break;
    case R2_MERGENOTPEN: r = ~p | d; break;
    case R2_MERGEPEN: r = p | d; break;
    case R2_MERGEPENNOT: r = p | ~d; break;
    case R2_WHITE: r = 0xFFFFFF; break;
    default: r = p; break; // R2_COPYPEN
    }
    return r & 0xFFFFFF;
}

// Row y, columns [x0, x1), in colour c.
void FillSpan(DeviceContext& dc, int y, int x0, int x1, COLORREF c, int rop2);
// Row y, columns [x0, x1), with a brush aligned to the brush origin. Hatched brushes leave their
// background alone in transparent background mode and paint it in the background colour otherwise.
// A null brush draws nothing.
void FillSpanBrush(DeviceContext& dc, int y, int x0, int x1, const BrushObject& brush, int rop2);
// A device rectangle with a brush.
void FillRectBrush(DeviceContext& dc, const RECT& r, const BrushObject& brush, int rop2);
void PlotPixel(DeviceContext& dc, int x, int y, COLORREF c, int rop2);
// Blends c over row y from x0 with one coverage byte per pixel (0 keeps, 255 replaces).
void BlendSpan(DeviceContext& dc, int y, int x0, const BYTE* coverage, int n, COLORREF c);
// The brush's colour at device pixel (x, y): what FillSpanBrush would write with R2_COPYPEN,
// or CLR_INVALID where a transparent hatch leaves the destination.
COLORREF BrushColorAt(const DeviceContext& dc, const BrushObject& brush, int x, int y);

// Calls f(x0, x1) for each part of device row y, columns [x0, x1), inside the DC's clip.
template <class F>
inline void ForEachClippedRun(DeviceContext& dc, int y, int x0, int x1, F&& f) {
    if (x0 >= x1) return;
    const Region& clip = dc.Clip();
    const Region::Band* band = clip.BandAt(y);
    if (!band) return;
    const Region::Span* spans = clip.Spans().data() + band->first;
    for (std::uint32_t i = 0; i < band->count; ++i) {
        if (spans[i].x0 >= x1) break;
        const int a = spans[i].x0 > x0 ? spans[i].x0 : x0;
        const int b = spans[i].x1 < x1 ? spans[i].x1 : x1;
        if (a < b) f(a, b);
    }
}
