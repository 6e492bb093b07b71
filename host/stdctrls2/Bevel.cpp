/*
 * Registers TBevel with its Shape and Style properties and without Caption, and paints the chosen
 * shape from one-pixel strips in button shadow and highlight colours. Changing Shape or Style only
 * invalidates the control; all drawing happens in Paint from the current values.
 */
#include "host/stdctrls2/Bevel.h"

#include "host/ClassInfo.h"
#include "host/stdctrls/Published.h"
#include "host/controls/Panel.h"
#include "host/graphics/Canvas.h"

const TClassInfo& TBevel::StaticClass() {
    static const TClassInfo info = Unpublish(ClassOf<TBevel>("TBevel"), {"Caption"}).Props({
        Prop("Shape", &TBevel::Shape, &TBevel::SetShape).Default(bsBox),
        Prop("Style", &TBevel::Style, &TBevel::SetStyle).Default(bsLowered),
    });
    return info;
}
VX_REGISTER_CLASS(TBevel);

TBevel::TBevel(TComponent* AOwner) : TGraphicControl(AOwner) {
    FControlStyle.Include(csReplicatable);
    SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape Value) {
    if (FShape == Value) return;
    FShape = Value;
    Invalidate();
}

void TBevel::SetStyle(TBevelStyle Value) {
    if (FStyle == Value) return;
    FStyle = Value;
    Invalidate();
}

void TBevel::Paint() {
    TCanvas* canvas = Canvas();
    // Lowered: dark above and to the left, light below and to the right; raised the other way.
    const TColor dark = FStyle == bsLowered ? clBtnShadow : clBtnHighlight;
    const TColor light = FStyle == bsLowered ? clBtnHighlight : clBtnShadow;
    const int w = Width(), h = Height();
    auto line = [&](TColor c, TRect r) {
        canvas->Brush()->SetColor(c);
        canvas->FillRect(r);
    };
    switch (FShape) {
    case bsBox: {
        RECT r = ClientRect();
        Frame3D(canvas, r, dark, light, 1);
        break;
    }
    case bsFrame: {
        // Two outlines a pixel apart make an etched (or bumped) groove.
        RECT outer{0, 0, w - 1, h - 1}, inner{1, 1, w, h};
        // The outline a pixel down and right is drawn first in the light colour. The dark outline
        // is drawn last, so it wins wherever the two cross.
        Frame3D(canvas, inner, light, light, 1);
        Frame3D(canvas, outer, dark, dark, 1);
        break;
    }
    // Each edge line is two pixels thick. For the top and left lines the dark strip lies on the
    // outer edge; for the bottom and right lines the light strip does.
    case bsTopLine: line(dark, {0, 0, w, 1}), line(light, {0, 1, w, 2}); break;
    case bsBottomLine: line(dark, {0, h - 2, w, h - 1}), line(light, {0, h - 1, w, h}); break;
    case bsLeftLine: line(dark, {0, 0, 1, h}), line(light, {1, 0, 2, h}); break;
    case bsRightLine: line(dark, {w - 2, 0, w - 1, h}), line(light, {w - 1, 0, w, h}); break;
    // bsSpacer draws nothing.
    case bsSpacer: break;
    }
}
