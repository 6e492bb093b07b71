// What one drawing call needs from its device context: the pen as rasterising parameters, the
// brush, the visible rows, logical-to-device conversion, and painting of collected spans with the
// DC's binary raster operation. Everything it produces is in device coordinates.
#pragma once
#include "../GdiObjects.h"
#include "../gdi/Raster.h"
#include "LineRaster.h"
#include "SpanSet.h"
#include "Stroke.h"
#include <vector>

// The coordinate range drawing calls accept, as the documented 27-bit limit.
constexpr int kMaxCoordinate = (1 << 27) - 1;

struct PenInfo {
    enum Type { None, Cosmetic, Wide } type = None;
    int width = 1;
    COLORREF color = 0;
    const DashPattern* dashes = nullptr; // cosmetic pixel runs, or geometric runs in widths
    UINT endCap = 0, join = 0;
    bool insideFrame = false;
};

// Cosmetic pens draw one-pixel lines; pens wider than one pixel, and geometric pens, are wide:
// round caps and joins unless the pen says otherwise. Dash styles of a pen made by CreatePen
// wider than one pixel draw solid, as documented for it.
PenInfo DescribePen(const PenObject* pen);

class Painter {
  public:
    explicit Painter(DeviceContext& dc);

    DeviceContext& dc;
    PenInfo pen;
    const BrushObject* brush; // nullptr for none or a null brush
    RECT clip;                // the clip box, device coordinates

    // Logical to device; false when a coordinate lies outside the accepted range.
    bool ToDevice(std::int64_t x, std::int64_t y, POINT& out) const;
    bool ToDevice(const POINT* in, std::size_t count, std::vector<POINT>& out) const;

    // Paints with the pen colour, the background colour (the gaps of styled pens in opaque
    // mode) or the brush, each combined by the DC's raster operation.
    void PaintPen(const SpanSet& spans) { PaintColor(spans, pen.color); }
    void PaintGaps(const SpanSet& gaps);
    void PaintColor(const SpanSet& spans, COLORREF c);
    void PaintBrush(const SpanSet& spans);

    // The pixels the pen draws along a path through device points, closed when `closed`:
    // `on` for the pen colour, `gaps` for the gaps of a styled cosmetic pen. A cosmetic path
    // draws each segment without its end point, the dashes running on from one segment to the
    // next; `phase` carries the dash position in and out.
    void PenPath(const POINT* pts, std::size_t count, bool closed, SpanSet& on, SpanSet& gaps,
                 DashCursor* phase = nullptr) const;
    // The same for a wide pen along a path of real points (a figure's centre line).
    void WidePath(const PointD* pts, std::size_t count, bool closed, SpanSet& on) const;

    // Paints a pen's pixels collected for a whole figure: merged, so each is written once.
    void PaintOutline(SpanSet& on, SpanSet& gaps);

  private:
    int rop2_;
};
