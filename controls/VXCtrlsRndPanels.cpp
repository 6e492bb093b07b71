// The round panels: an elliptic or rounded window with matching bevels, over a wallpaper face
// (TvxRndPanel) or over what lies beneath it (TvxEffectRndPanel).
#include "controls/VXCtrls.h"

#include "framework/Quillon.h"
#include "graphics/EffBmp.h"
#include "graphics/vxutils.h"
#include "host/ClassInfo.h"
#include "host/controls/Messages.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "platform/GdiRegions.h"
#include "platform/User.h"

#include <algorithm>

// ---- the shape -----------------------------------------------------------------------------

VX_REGISTER_PLAIN_CLASS(TvxCustomRoundPanel);

TvxCustomRoundPanel::TvxCustomRoundPanel(TComponent* AOwner) : TvxCustomDecoPanel(AOwner) {}

void TvxCustomRoundPanel::SetRadius(int Value) {
    // A negative radius is treated as 0.
    Value = std::max(Value, 0);
    if (FRadius == Value) return;
    FRadius = Value;
    RebuildRegion();
    Invalidate();
}

void TvxCustomRoundPanel::SetPanelKind(TPanelKind Value) {
    // Kinds outside the enumeration are ignored.
    if (Value < pkEllipse || Value > pkRndRect || FPanelKind == Value) return;
    FPanelKind = Value;
    RebuildRegion();
    Invalidate();
}

void TvxCustomRoundPanel::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Measured before the base call, because afterwards Width() and Height() already report the
    // new size.
    const bool resized = AWidth != Width() || AHeight != Height();
    TvxCustomDecoPanel::SetBounds(ALeft, ATop, AWidth, AHeight);
    // A pure move keeps the current shape; only a change of size rebuilds the region.
    if (resized) RebuildRegion();
}

void TvxCustomRoundPanel::CreateWnd() {
    TvxCustomDecoPanel::CreateWnd();
    // RebuildRegion does nothing without a handle, so the shape is applied here, once the window
    // exists.
    RebuildRegion();
}

void TvxCustomRoundPanel::RebuildRegion() {
    if (!HandleAllocated()) return;
    const int w = Width(), h = Height();
    // The window takes the region over and frees the one it replaces.
    SetWindowRgn(Handle(),
                 FPanelKind == pkEllipse ? CreateEllipticRgn(0, 0, w + 1, h + 1)
                                         : CreateRoundRectRgn(1, 1, w - 1, h - 1, 2 * FRadius, 2 * FRadius),
                 TRUE);
}

void TvxCustomRoundPanel::PaintBevelsAndCaption() {
    TCanvas* canvas = Canvas();
    const int w = Width(), h = Height();
    // Draws one bevel ring in the panel's shape. When BevelColors yields no colours for the cut,
    // nothing is drawn.
    auto bevel = [&](TBevelCut cut, const TRect& r, int diameter) {
        TColor topLeft, bottomRight;
        if (!BevelColors(cut, topLeft, bottomRight)) return;
        if (FPanelKind == pkEllipse) DrawEllipseFrame3D(canvas, topLeft, bottomRight, r, BevelWidth());
        else DrawRoundFrame3D(canvas, r, topLeft, bottomRight, diameter, BevelWidth());
    };
    // The rounded frame is pulled in by a pixel to lie inside the inset region built in
    // RebuildRegion.
    TRect r = FPanelKind == pkEllipse ? TRect{0, 0, w, h} : TRect{1, 1, w - 2, h - 2};
    // The outer ring's corner diameter is reduced by twice BorderWidth, while the inner one uses
    // the full 2 * Radius.
    bevel(BevelOuter(), r, 2 * (FRadius - BorderWidth()));
    r = InsideOuterBevel(r);
    bevel(BevelInner(), r, 2 * FRadius);
    DrawCaption(canvas, r);
}

// ---- TvxRndPanel ---------------------------------------------------------------------------

const TClassInfo& TvxRndPanel::StaticClass() {
    static const TClassInfo info = ClassOf<TvxRndPanel>("TvxRndPanel").Props({
        Prop("Radius", &TvxRndPanel::Radius, &TvxRndPanel::SetRadius).Default(20),
        Prop("PanelKind", &TvxRndPanel::PanelKind, &TvxRndPanel::SetPanelKind).Default(pkEllipse),
        ColorProp("BevelInnerColor", &TvxRndPanel::BevelInnerColor, &TvxRndPanel::SetBevelInnerColor)
            .Default(clBtnHighlight),
        ColorProp("BevelOuterColor", &TvxRndPanel::BevelOuterColor, &TvxRndPanel::SetBevelOuterColor)
            .Default(clBtnShadow),
        Prop("Wallpaper", &TvxRndPanel::Wallpaper, &TvxRndPanel::SetWallpaper),
    });
    return info;
}
VX_REGISTER_CLASS(TvxRndPanel);

// The whole bounding rectangle is filled. The window region set in RebuildRegion limits what shows
// on screen.
void TvxRndPanel::Paint() {
    TCanvas* canvas = Canvas();
    // A wallpaper of no width or height counts as none: the face would show stale pixels.
    if (!TileWallpaper(canvas, Width(), Height())) {
        canvas->Brush()->SetColor(Color());
        canvas->FillRect(TRect{0, 0, Width(), Height()});
    }
    PaintBevelsAndCaption();
}

// ---- TvxEffectRndPanel ---------------------------------------------------------------------

const TClassInfo& TvxEffectRndPanel::StaticClass() {
    static const TClassInfo info = ClassOf<TvxEffectRndPanel>("TvxEffectRndPanel").Props({
        Prop("MiddleTransparent", &TvxEffectRndPanel::MiddleTransparent, &TvxEffectRndPanel::SetMiddleTransparent)
            .Default(false),
        Prop("Noise", &TvxEffectRndPanel::Noise, &TvxEffectRndPanel::SetNoise).Default(false),
        Prop("Radius", &TvxEffectRndPanel::Radius, &TvxEffectRndPanel::SetRadius).Default(20),
        Prop("PanelKind", &TvxEffectRndPanel::PanelKind, &TvxEffectRndPanel::SetPanelKind).Default(pkEllipse),
        ColorProp("BevelInnerColor", &TvxEffectRndPanel::BevelInnerColor, &TvxEffectRndPanel::SetBevelInnerColor)
            .Default(clBtnHighlight),
        ColorProp("BevelOuterColor", &TvxEffectRndPanel::BevelOuterColor, &TvxEffectRndPanel::SetBevelOuterColor)
            .Default(clBtnShadow),
    });
    return info;
}
VX_REGISTER_CLASS(TvxEffectRndPanel);

// The capture bitmap starts empty, so the first Paint sees a size mismatch and captures.
TvxEffectRndPanel::TvxEffectRndPanel(TComponent* AOwner)
    : TvxCustomRoundPanel(AOwner), FBackground(std::make_unique<TBitmap>()) {}

TvxEffectRndPanel::~TvxEffectRndPanel() = default;

void TvxEffectRndPanel::SetMiddleTransparent(bool Value) {
    if (FMiddleTransparent == Value) return;
    FMiddleTransparent = Value;
    Invalidate();
}

void TvxEffectRndPanel::SetNoise(bool Value) {
    if (FNoise == Value) return;
    FNoise = Value;
    Invalidate();
}

void TvxEffectRndPanel::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case WM_ERASEBKGND:
        CaptureBackground();
        // The background is captured instead of being erased. A result of 1 tells Windows that the
        // erase was handled, and the base handler is skipped.
        Message.Result = 1;
        return;
    // Emptying the capture forces the next Paint to capture again, through its size check.
    case CM_VISIBLECHANGED: FBackground->SetSize(0, 0); break;
    }
    TvxCustomRoundPanel::WndProc(Message);
}

void TvxEffectRndPanel::CaptureBackground() {
    const int w = Width(), h = Height();
    FBackground->SetPixelFormat(pf24bit);
    // The bitmap is sized even when the panel has no area, so Paint's size check matches and does
    // not recapture on every paint.
    FBackground->SetSize(w, h);
    if (w <= 0 || h <= 0) return;
    TCanvas* canvas = FBackground->Canvas();
    canvas->Brush()->SetColor(Parent() ? Parent()->Color() : Color());
    canvas->FillRect(TRect{0, 0, w, h});
    PaintPanelBackground(this, canvas);
    // Without effects, the capture is just the parent colour plus whatever PaintPanelBackground
    // draws for this panel.
    if (!FMiddleTransparent && !FNoise) return;
    auto fx = TEffectBmp::CreateFromHandle(FBackground->Handle());
    // Tints the capture with the panel colour, then adds noise of strength 30.
    if (FMiddleTransparent) fx->MixColor(Color());
    if (FNoise) fx->AddNoise(30);
    // The processed picture is drawn back onto the capture's own canvas, so FBackground keeps the
    // result for later paints.
    fx->Draw(canvas->Handle(), 0, 0);
}

void TvxEffectRndPanel::Paint() {
    // A paint without an erase before it (the first, or after a visibility change) captures too.
    if (FBackground->Width() != Width() || FBackground->Height() != Height()) CaptureBackground();
    Canvas()->Draw(0, 0, FBackground.get());
    PaintBevelsAndCaption();
}
