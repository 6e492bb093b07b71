// TvxBevel: two-colour bevel boxes, frames and lines.
#include "controls/VXCtrls.h"

#include "host/ClassInfo.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls/Published.h"

// Publishes the bevel's four properties with Caption hidden, and implements its setters and
// painting. Each setter drops an unchanged value and invalidates on a change; the style and shape
// setters also refuse values that Paint does not draw. Paint draws each edge as a one-pixel
// polyline, and Style decides whether InnerColor or OuterColor takes the top-left edges.
const TClassInfo& TvxBevel::StaticClass() {
    static const TClassInfo info = Unpublish(ClassOf<TvxBevel>("TvxBevel"), {"Caption"}).Props({
        Prop("Style", &TvxBevel::Style, &TvxBevel::SetStyle).Default(bsLowered),
        Prop("Shape", &TvxBevel::Shape, &TvxBevel::SetShape).Default(bsBox),
        ColorProp("InnerColor", &TvxBevel::InnerColor, &TvxBevel::SetInnerColor).Default(clBtnHighlight),
        ColorProp("OuterColor", &TvxBevel::OuterColor, &TvxBevel::SetOuterColor).Default(clBtnShadow),
    });
    return info;
}
VX_REGISTER_CLASS(TvxBevel);

TvxBevel::TvxBevel(TComponent* AOwner) : TGraphicControl(AOwner) {
    FControlStyle.Include(csReplicatable);
    SetBounds(0, 0, 50, 50);
}

void TvxBevel::SetStyle(TvxBevelStyle Value) {
    // Only the two styles Paint tells apart are accepted; any other value leaves the style as it
    // was, with no repaint.
    if (Value != bsLowered && Value != bsRaised) return;
    if (FStyle == Value) return;
    FStyle = Value;
    Invalidate();
}

void TvxBevel::SetShape(TvxBevelShape Value) {
    // The range test treats bsBox through bsRightLine as one run of the enum; anything outside it,
    // bsSpacer among them, leaves the shape unchanged.
    if (Value < bsBox || Value > bsRightLine) return;
    if (FShape == Value) return;
    FShape = Value;
    Invalidate();
}

void TvxBevel::SetInnerColor(TColor Value) {
    if (FInnerColor == Value) return;
    FInnerColor = Value;
    Invalidate();
}

void TvxBevel::SetOuterColor(TColor Value) {
    if (FOuterColor == Value) return;
    FOuterColor = Value;
    Invalidate();
}

void TvxBevel::Paint() {
    TCanvas* canvas = Canvas();
    TPen* pen = canvas->Pen();
    pen->SetWidth(1);
    // Lowered: the outer colour above and to the left; raised the other way round.
    const TColor c1 = FStyle == bsLowered ? FOuterColor : FInnerColor;
    const TColor c2 = FStyle == bsLowered ? FInnerColor : FOuterColor;
    const int w = Width(), h = Height();
    auto polyline = [&](TColor c, std::initializer_list<TPoint> points) {
        pen->SetColor(c);
        canvas->Polyline(points.begin(), int(points.size()));
    };
    // Draws the top-left edges, from the bottom-left corner up and across, then the bottom-right
    // edges, from the top-right corner down and back, so the two colours meet at those corners.
    auto bevelRect = [&](int l, int t, int r, int b, TColor topLeft, TColor bottomRight) {
        polyline(topLeft, {{l, b}, {l, t}, {r, t}});
        polyline(bottomRight, {{r, t}, {r, b}, {l, b}});
    };
    switch (FShape) {
    // On a 50 x 50 bevel this traces (0,49) to (0,0) to (49,0) in c1, then (49,0) to (49,49) to
    // (0,49) in c2.
    case bsBox: bevelRect(0, 0, w - 1, h - 1, c1, c2); break;
    case bsFrame:
        // Two rectangles one pixel apart: the c2 one, shifted right and down, goes first and the
        // c1 one is drawn over it at the origin, so every edge shows a c1 line beside a c2 line.
        bevelRect(1, 1, w - 1, h - 1, c2, c2);
        bevelRect(0, 0, w - 2, h - 2, c1, c1);
        break;
    // Each line is two pixels thick: c1 on the first row or column and c2 on the next, e.g. rows h
    // - 2 and h - 1 for a bottom line.
    case bsTopLine: polyline(c1, {{0, 0}, {w, 0}}), polyline(c2, {{0, 1}, {w, 1}}); break;
    case bsBottomLine: polyline(c1, {{0, h - 2}, {w, h - 2}}), polyline(c2, {{0, h - 1}, {w, h - 1}}); break;
    case bsLeftLine: polyline(c1, {{0, 0}, {0, h}}), polyline(c2, {{1, 0}, {1, h}}); break;
    case bsRightLine: polyline(c1, {{w - 2, 0}, {w - 2, h}}), polyline(c2, {{w - 1, 0}, {w - 1, h}}); break;
    default: break;
    }
}
