/*
 * Builds a Painter from the device context's selected pen, brush, clip box and raster operation,
 * then serves the drawing calls. Logical points are offset by the viewport origin into device
 * points, pen paths are rasterised into span sets, and span sets are painted with the pen colour,
 * the background colour or the brush. One-pixel pens go through RasterizeLine with a DashCursor;
 * wide pens go to StrokePath, after SplitIntoDashes when the pen is dashed. A call converts points
 * with ToDevice, collects pen pixels with PenPath, then paints them with PaintOutline, or with
 * PaintGaps followed by PaintPen.
 */
#include "Painter.h"

#include <algorithm>

PenInfo DescribePen(const PenObject* pen) {
    PenInfo p;
    // A missing or PS_NULL pen leaves the type as None, so PenPath draws nothing with it.
    if (!pen || pen->Kind() == PS_NULL) return p;
    p.color = pen->color & 0xFFFFFF;
    // A zero or negative width counts as 1, which makes a non-geometric pen cosmetic.
    p.width = std::clamp(pen->width, 1, 1 << 20);
    p.insideFrame = pen->Kind() == PS_INSIDEFRAME;
    const bool geometric = (pen->style & PS_TYPE_MASK) == PS_GEOMETRIC;
    // A non-geometric pen wider than one pixel keeps endCap and join at 0 and has no dashes, so it
    // draws solid.
    if (!geometric && p.width == 1) {
        p.type = PenInfo::Cosmetic;
        p.dashes = CosmeticDashes(pen->Kind());
        return p;
    }
    p.type = PenInfo::Wide;
    if (geometric) {
        p.endCap = pen->style & PS_ENDCAP_MASK;
        p.join = pen->style & PS_JOIN_MASK;
        p.dashes = GeometricDashes(pen->Kind());
    }
    return p;
}

Painter::Painter(DeviceContext& d) : dc(d), pen(DescribePen(d.s.pen)), rop2_(d.s.rop2) {
    // A BS_NULL brush counts as no brush, so PaintBrush skips it.
    brush = d.s.brush && d.s.brush->style != BS_NULL ? d.s.brush : nullptr;
    clip = dc.Clip().Bounds();
}

bool Painter::ToDevice(std::int64_t x, std::int64_t y, POINT& out) const {
    x += dc.s.viewportOrg.x, y += dc.s.viewportOrg.y;
    // The range is checked after the origin is added, in 64 bits so the sum cannot overflow.
    if (x < -kMaxCoordinate || x > kMaxCoordinate || y < -kMaxCoordinate || y > kMaxCoordinate) return false;
    out = {LONG(x), LONG(y)};
    return true;
}

bool Painter::ToDevice(const POINT* in, std::size_t count, std::vector<POINT>& out) const {
    // On failure, out holds the points converted so far.
    out.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        if (!ToDevice(in[i].x, in[i].y, out[i])) return false;
    return true;
}

void Painter::PaintColor(const SpanSet& spans, COLORREF c) {
    for (const PixelSpan& s : spans.Spans())
        FillSpan(dc, s.y, s.x0, s.x1, c, rop2_);
}

void Painter::PaintGaps(const SpanSet& gaps) {
    // Only when bkMode is 2 are gaps painted; otherwise they are left as they are.
    if (dc.s.bkMode == 2) PaintColor(gaps, dc.s.bkColor); // OPAQUE
}

void Painter::PaintBrush(const SpanSet& spans) {
    if (!brush) return;
    for (const PixelSpan& s : spans.Spans())
        FillSpanBrush(dc, s.y, s.x0, s.x1, *brush, rop2_);
}

void Painter::PenPath(const POINT* pts, std::size_t count, bool closed, SpanSet& on, SpanSet& gaps,
                      DashCursor* phase) const {
    if (pen.type == PenInfo::None || count < 2) return;
    if (pen.type == PenInfo::Wide) {
        std::vector<PointD> real(count);
        for (std::size_t i = 0; i < count; ++i)
            real[i] = {double(pts[i].x), double(pts[i].y)};
        return WidePath(real.data(), count, closed, on);
    }
    DashCursor own(pen.dashes);
    // A caller's cursor carries the dashes across calls; otherwise the pattern starts from phase
    // 0.
    DashCursor& dash = phase ? *phase : own;
    // A closed path adds the segment from the last point back to the first, through the modulus.
    const std::size_t segments = closed ? count : count - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const POINT a = pts[i], b = pts[(i + 1) % count];
        if (dash.Solid()) {
            RasterizeLine(a, b, clip, [&](int x, int y, std::int64_t) { on.AddPixel(x, y); });
        } else {
            RasterizeLine(a, b, clip,
                          [&](int x, int y, std::int64_t k) { (dash.On(k) ? on : gaps).AddPixel(x, y); });
        }
        // The cursor moves by the full major-axis length, the pixels an unclipped segment has, so
        // the phase stays right when clipping skips pixels.
        dash.Advance(std::max(std::llabs(std::int64_t(b.x) - a.x), std::llabs(std::int64_t(b.y) - a.y)));
    }
}

void Painter::WidePath(const PointD* pts, std::size_t count, bool closed, SpanSet& on) const {
    StrokeStyle style;
    style.width = pen.width;
    style.endCap = pen.endCap;
    style.join = pen.join;
    if (!pen.dashes) return StrokePath(pts, count, closed, style, clip.top, clip.bottom, on);
    RECT visible = clip;
    // The clip box is widened by the pen width, so dashes just outside it still reach in.
    visible.left -= pen.width, visible.top -= pen.width, visible.right += pen.width,
        visible.bottom += pen.width;
    for (const auto& dash : SplitIntoDashes(pts, count, closed, *pen.dashes, pen.width, visible))
        StrokePath(dash.data(), dash.size(), false, style, clip.top, clip.bottom, on);
}

void Painter::PaintOutline(SpanSet& on, SpanSet& gaps) {
    on.Merge();
    // Gap pixels that are also pen pixels are dropped, so no pixel gets both colours, and the pen
    // colour is painted last.
    gaps.Subtract(on);
    PaintGaps(gaps);
    PaintPen(on);
}
