/*
 * Registers the panel's properties with their defaults and lower bounds, and draws a panel.
 * Setters clamp or reject a value, store it and call Changed, which realigns the children and then
 * repaints. AdjustClientRect and Paint take the inner area from the same border style, bevels and
 * border width, so aligned children land inside the face that Paint leaves.
 */
#include "host/controls/Panel.h"
#include "host/ClassInfo.h"
#include "host/graphics/Canvas.h"
#include "platform/Gdi.h"

#include <algorithm>

namespace {

// Copies the property description and sets its lower bound, so the registered minimums (1 for
// BevelWidth, 0 for BorderWidth) match the clamps in the setters.
TPropInfo WithMinimum(TPropInfo p, std::int64_t minimum) {
    p.minValue = minimum;
    return p;
}

// The colours of a bevel: lowered is dark at the top left, raised light; a space bevel is a
// ring of the panel's own colour.
void BevelColors(TBevelCut cut, TColor face, TColor& top, TColor& bottom) {
    // bvSpace falls to the default and gives a ring in the face colour; callers skip bvNone before
    // calling.
    switch (cut) {
    case bvLowered: top = clBtnShadow, bottom = clBtnHighlight; break;
    case bvRaised: top = clBtnHighlight, bottom = clBtnShadow; break;
    default: top = bottom = face; break;
    }
}

} // namespace

// Built once on first call. The inherited Color and ParentColor defaults are then rewritten so the
// stored defaults match the constructor's SetColor(clBtnFace).
const TClassInfo& TCustomPanel::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c = ClassOf<TCustomPanel>("TCustomPanel").Props({
            Prop("Alignment", &TCustomPanel::Alignment, &TCustomPanel::SetAlignment).Default(taCenter),
            Prop("BevelInner", &TCustomPanel::BevelInner, &TCustomPanel::SetBevelInner).Default(bvNone),
            Prop("BevelOuter", &TCustomPanel::BevelOuter, &TCustomPanel::SetBevelOuter).Default(bvRaised),
            WithMinimum(Prop("BevelWidth", &TCustomPanel::BevelWidth, &TCustomPanel::SetBevelWidth).Default(1), 1),
            WithMinimum(Prop("BorderWidth", &TCustomPanel::BorderWidth, &TCustomPanel::SetBorderWidth).Default(0), 0),
            Prop("BorderStyle", &TCustomPanel::BorderStyle, &TCustomPanel::SetBorderStyle).Default(bsNone),
            Prop("FullRepaint", &TCustomPanel::FullRepaint, &TCustomPanel::SetFullRepaint).Default(true),
            Prop("Locked", &TCustomPanel::Locked, &TCustomPanel::SetLocked).Default(false),
        });
        // A panel has its own colour, the button face, unless told to take its parent's.
        for (TPropInfo& p : c.props) {
            if (p.name == "Color") p.hasDefault = true, p.defaultValue = std::int64_t(clBtnFace);
            if (p.name == "ParentColor") p.defaultValue = false;
        }
        return c;
    }();
    return info;
}
VX_REGISTER_CLASS(TCustomPanel);

VX_REGISTER_PLAIN_CLASS(TPanel);

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csDoubleClicks,
                     csReplicatable};
    // A new panel is 185 by 41 at the parent's origin.
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
}

// Realigns first because bevel and border changes move the client area that aligned children fill,
// then repaints.
void TCustomPanel::Changed() {
    Realign();
    Invalidate();
}

// Alignment only moves the caption, so it repaints without realigning.
void TCustomPanel::SetAlignment(TAlignment Value) {
    if (FAlignment == Value) return;
    FAlignment = Value;
    Invalidate();
}

void TCustomPanel::SetBevelInner(TBevelCut Value) {
    if (FBevelInner == Value) return;
    FBevelInner = Value;
    Changed();
}

void TCustomPanel::SetBevelOuter(TBevelCut Value) {
    if (FBevelOuter == Value) return;
    FBevelOuter = Value;
    Changed();
}

void TCustomPanel::SetBevelWidth(int Value) {
    // Clamped before the equality test: SetBevelWidth(0) stores 1, and it returns early if the
    // width is already 1.
    Value = std::max(1, Value);
    if (FBevelWidth == Value) return;
    FBevelWidth = Value;
    Changed();
}

void TCustomPanel::SetBorderWidth(int Value) {
    Value = std::max(0, Value);
    if (FBorderWidth == Value) return;
    FBorderWidth = Value;
    Changed();
}

void TCustomPanel::SetBorderStyle(TBorderStyle Value) {
    // Throws before anything is stored, so a refused value leaves the panel unchanged.
    if (Value != bsNone && Value != bsSingle)
        throw EInvalidOperation("A panel's BorderStyle is bsNone or bsSingle");
    if (FBorderStyle == Value) return;
    FBorderStyle = Value;
    Changed();
}

void TCustomPanel::AdjustClientRect(RECT& Rect) {
    TCustomControl::AdjustClientRect(Rect);
    // BorderWidth 2, bsSingle, a raised outer and a lowered inner bevel with BevelWidth 3 give an
    // inset of 2 + 2 + 3 + 3 = 10, so a 185 by 41 client becomes (10, 10, 175, 31).
    int inset = FBorderWidth + (FBorderStyle == bsSingle ? 2 : 0);
    if (FBevelOuter != bvNone) inset += FBevelWidth;
    if (FBevelInner != bvNone) inset += FBevelWidth;
    InflateRect(&Rect, -inset, -inset);
}

void Frame3D(TCanvas* Canvas, RECT& Rect, TColor TopColor, TColor BottomColor, int Width) {
    TBrush* brush = Canvas->Brush();
    const TColor oldColor = brush->Color();
    const TBrushStyle oldStyle = brush->Style();
    // Each pass draws a one-pixel ring and shrinks Rect by 1, stopping early once Rect is empty;
    // Width 0 draws nothing.
    for (int i = 0; i < Width && Rect.right > Rect.left && Rect.bottom > Rect.top; ++i) {
        const RECT& r = Rect;
        brush->SetColor(TopColor);
        // The top row stops one pixel short of the right and the left column one short of the
        // bottom, so BottomColor owns the top-right and bottom-left corners.
        Canvas->FillRect({r.left, r.top, r.right - 1, r.top + 1});
        Canvas->FillRect({r.left, r.top, r.left + 1, r.bottom - 1});
        brush->SetColor(BottomColor);
        Canvas->FillRect({r.right - 1, r.top, r.right, r.bottom});
        Canvas->FillRect({r.left, r.bottom - 1, r.right, r.bottom});
        InflateRect(&Rect, -1, -1);
    }
    // Restores the caller's brush colour and style.
    brush->SetColor(oldColor);
    brush->SetStyle(oldStyle);
}

void TCustomPanel::Paint() {
    TCanvas* canvas = Canvas();
    RECT r = ClientRect();
    // BF_ADJUST shrinks r past the sunken edge, which matches the two pixels AdjustClientRect
    // allows for bsSingle.
    if (FBorderStyle == bsSingle) DrawEdge(canvas->Handle(), &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    TColor top, bottom;
    if (FBevelOuter != bvNone) {
        BevelColors(FBevelOuter, Color(), top, bottom);
        Frame3D(canvas, r, top, bottom, FBevelWidth);
    }
    // The border ring is drawn as a flat frame in the face colour, between the outer and inner
    // bevels.
    Frame3D(canvas, r, Color(), Color(), FBorderWidth);
    if (FBevelInner != bvNone) {
        BevelColors(FBevelInner, Color(), top, bottom);
        Frame3D(canvas, r, top, bottom, FBevelWidth);
    }
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(r);
    if (Caption().empty()) return;
    // Indexed by FAlignment in the enum's order: taLeftJustify, taRightJustify, taCenter.
    static constexpr UINT kAlign[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
    // A clear brush and TRANSPARENT mode keep the text from painting a background over the face
    // filled above.
    canvas->Brush()->SetStyle(bsClear);
    canvas->Font()->Assign(Font());
    HDC dc = canvas->Handle();
    canvas->TextExtent("");  // selects the font and its colour into the context
    SetBkMode(dc, TRANSPARENT);
    DrawTextA(dc, Caption().c_str(), -1, &r, DT_EXPANDTABS | DT_SINGLELINE | DT_VCENTER | kAlign[FAlignment]);
}
