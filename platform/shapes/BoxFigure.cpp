/*
 * Turns a BoxFigure and the painter's pen into the pixels the pen paints and the brush fills,
 * limited to the clip's rows. A one-pixel pen's outline comes from SplitOutline, and a wide pen's
 * from the ring between an outer and an inner figure. The outline is then cut to the arc's wedge
 * and, for dashed cosmetic pens, split into dashes and gaps.
 */
#include "BoxFigure.h"

#include "OutlinePath.h"
#include <algorithm>

std::unique_ptr<RowFigure> MakeRowFigure(BoxShape shape, const RECT& box, int cornerW, int cornerH) {
    if (shape == BoxShape::Ellipse) return std::make_unique<EllipseFigure>(box);
    // A rectangle is built as a rounded rectangle with no corners.
    if (shape == BoxShape::Rectangle) cornerW = cornerH = 0;
    return std::make_unique<RoundRectFigure>(box, cornerW, cornerH);
}

namespace {

RECT Grow(const RECT& r, int before, int after) {
    return {r.left - before, r.top - before, r.right + after, r.bottom + after};
}

// The pen's band for a wide pen: the figure of the outer box less that of the inner one, which
// is what the band encloses.
void WideOutline(const Painter& painter, const BoxFigure& f, SpanSet& ring, SpanSet* inside) {
    const int w = painter.pen.width;
    // The band's outer edge: w / 2 outside the one-pixel outline before it, (w - 1) / 2 after.
    const RECT outerBox = painter.pen.insideFrame ? f.box : Grow(f.box, w / 2, (w - 1) / 2);
    const RECT innerBox = Grow(outerBox, -w, -w);
    int outerW = f.cornerW, outerH = f.cornerH;
    // Example: corners 10 wide with w = 3 become 12 on the outside and max(0, 12 - 6) = 6 on the
    // inside.
    if (f.shape == BoxShape::RoundRect && !painter.pen.insideFrame) outerW += w - 1, outerH += w - 1;
    int innerW = std::max(0, outerW - 2 * w), innerH = std::max(0, outerH - 2 * w);
    BoxShape outerShape = f.shape;
    if (f.shape == BoxShape::Rectangle && painter.pen.join == PS_JOIN_ROUND) {
        // A round join is a disc of the pen's width round the corner.
        outerShape = BoxShape::RoundRect, outerW = outerH = w;
        innerW = innerH = 0;
    }
    const auto outer = MakeRowFigure(outerShape, outerBox, outerW, outerH);
    const auto inner = MakeRowFigure(f.shape == BoxShape::Ellipse ? BoxShape::Ellipse : BoxShape::RoundRect,
                                     innerBox, innerW, innerH);
    AddRing(*outer, *inner, painter.clip.top, painter.clip.bottom, ring);
    // The fill ends at the band's inner edge.
    if (inside) AddFigure(*inner, painter.clip.top, painter.clip.bottom, *inside);
}

} // namespace

void RasterizeBoxFigure(const Painter& painter, const BoxFigure& f, const Wedge* arc, POINT arcStart,
                        bool fill, FigurePixels& out) {
    const int top = painter.clip.top, bottom = painter.clip.bottom;
    const PenInfo& pen = painter.pen;
    SpanSet* inside = fill ? &out.inside : nullptr;
    if (pen.type == PenInfo::None) {
        const RECT smaller{f.box.left, f.box.top, f.box.right - 1, f.box.bottom - 1};
        if (inside) AddFigure(*MakeRowFigure(f.shape, smaller, f.cornerW, f.cornerH), top, bottom, *inside);
        return;
    }
    SpanSet outline;
    if (pen.type == PenInfo::Wide)
        WideOutline(painter, f, outline, inside);
    else
        SplitOutline(*MakeRowFigure(f.shape, f.box, f.cornerW, f.cornerH), top, bottom, &outline, inside);
    if (arc) {
        SpanSet part;
        ClipToWedge(outline, *arc, part);
        outline = std::move(part);
    }
    if (pen.type == PenInfo::Cosmetic && pen.dashes) {
        const bool square = f.shape == BoxShape::Rectangle, round = f.shape == BoxShape::Ellipse;
        // Ellipses lay out their dash path with corners as big as the box, and rectangles with
        // none.
        const OutlinePath path(f.box,
                               square  ? 0
                               : round ? f.box.right - f.box.left
                                       : f.cornerW,
                               square  ? 0
                               : round ? f.box.bottom - f.box.top
                                       : f.cornerH);
        // Dashes are measured along the path from the arc's start, or from 0 for a whole figure.
        const double start = arc ? path.Position(arcStart.x, arcStart.y) : 0;
        LayDashes(outline, path, start, *pen.dashes, painter.clip.left, painter.clip.right, out.on, out.gaps);
    } else {
        out.on = std::move(outline);
    }
    // Removing the pen and gap pixels keeps the brush from painting over them.
    out.inside.Subtract(out.on);
    out.inside.Subtract(out.gaps);
}
