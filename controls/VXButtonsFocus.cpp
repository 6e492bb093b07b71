// TvxFocusButton: a windowed, focusable button in a 3D frame with a gradient or
// half-transparent face and a focus mark inside the frame.
#include "controls/VXButtons.h"
#include "controls/VXButtonsParts.h"

#include "graphics/vxutils.h"
#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"

#include <algorithm>

const TClassInfo& TvxFocusButton::StaticClass() {
    using T = TvxFocusButton;
    static const TClassInfo info =
        ClassOf<T>("TvxFocusButton")
            .Props({
                Prop("ShowFocus", &T::ShowFocus, &T::SetShowFocus).Default(true),
                ColorProp("ActiveGradColor", &T::ActiveGradColor, &T::SetActiveGradColor).Default(clBlack),
                ColorProp("GradColor", &T::GradColor, &T::SetGradColor).Default(clBlack),
                Prop("GradEffect", &T::GradEffect, &T::SetGradEffect).Default(false),
                Prop("GradKind", &T::GradKind, &T::SetGradKind).Default(gdRight),
                Prop("FrameWidth", &T::FrameWidth, &T::SetFrameWidth).Default(1),
                Prop("MiddleTransparent", &T::MiddleTransparent, &T::SetMiddleTransparent).Default(false),
                Prop("Margin", &T::Margin, &T::SetMargin).Default(-1),
                Prop("Spacing", &T::Spacing, &T::SetSpacing).Default(0),
                ColorProp("OuterColor", &T::OuterColor, &T::SetOuterColor).Default(clBtnShadow),
                ColorProp("InnerColor", &T::InnerColor, &T::SetInnerColor).Default(clBtnHighlight),
                Prop("Layout", &T::Layout, &T::SetLayout).Default(blGlyphLeft),
            });
    return info;
}
VX_REGISTER_CLASS(TvxFocusButton);

TvxFocusButton::TvxFocusButton(TComponent* AOwner) : TvxKeyButton(AOwner) {}

void TvxFocusButton::SetFrameWidth(TSmType Value) {
    // Widths are capped at 50; these setters call Repaint rather than RepaintFlickerFree, and only
    // when StoreChanged reports a change.
    if (StoreChanged(FFrameWidth, std::min<TSmType>(Value, 50))) Repaint();
}
void TvxFocusButton::SetMiddleTransparent(bool Value) {
    if (StoreChanged(FMiddleTransparent, Value)) Repaint();
}
void TvxFocusButton::SetOuterColor(TColor Value) {
    if (StoreChanged(FOuterColor, Value)) Repaint();
}
void TvxFocusButton::SetInnerColor(TColor Value) {
    if (StoreChanged(FInnerColor, Value)) Repaint();
}
void TvxFocusButton::SetGradEffect(bool Value) {
    if (StoreChanged(FGradEffect, Value)) Repaint();
}
void TvxFocusButton::SetGradKind(TGradKind Value) {
    if (StoreChanged(FGradKind, Value)) Repaint();
}
void TvxFocusButton::SetGradColor(TColor Value) {
    if (StoreChanged(FGradColor, Value)) Repaint();
}
void TvxFocusButton::SetActiveGradColor(TColor Value) {
    if (StoreChanged(FActiveGradColor, Value)) Repaint();
}

void TvxFocusButton::DrawContent() {
    // DoEffects builds the same TFaceLook again, so both must stay in step; the hot state picks
    // ActiveGradColor, otherwise GradColor.
    const TFaceLook look{
        Transparent(), FMiddleTransparent, FGradEffect, Color(), FHot ? FActiveGradColor : FGradColor,
        FGradKind};
    // A blended look is painted directly; otherwise a gradient or a see-through middle goes
    // through the effect pass, and a plain face takes neither.
    if (look.Blended())
        BlendGradientFace(OffScreen(), Width(), Height(), look);
    else if (FGradEffect || (Transparent() && FMiddleTransparent))
        ApplyEffects();

    TCanvas* canvas = OffScreen()->Canvas();
    const bool pushed = FPressed && FHot;
    const TRect client{0, 0, Width(), Height()};
    // Swapping inner and outer colours when pressed and hot turns the raised frame sunken.
    if (pushed)
        DrawFrame3D(canvas, client, FOuterColor, FInnerColor, FFrameWidth);
    else
        DrawFrame3D(canvas, client, FInnerColor, FOuterColor, FFrameWidth);

    if (FFocused && ShowFocus()) {
        TRect r = client;
        // The focus mark sits two pixels inside the frame: FrameWidth 1 insets it by 3 on each
        // side.
        InflateRect(&r, -(FFrameWidth + 2), -(FFrameWidth + 2));
        // Over a transparent or gradient face the mark inverts pixels with pmNot, and the pen
        // returns to pmCopy so later drawing is not inverted; a solid face uses DrawFocusRect.
        if (Transparent() || FGradEffect) {
            canvas->Brush()->SetStyle(bsClear);
            canvas->Pen()->SetMode(pmNot);
            canvas->Rectangle(r);
            canvas->Pen()->SetMode(pmCopy);
        } else {
            canvas->Brush()->SetStyle(bsSolid);
            canvas->DrawFocusRect(r);
        }
    }

    LayOutCaption();
    // With FrameWidth 0 the content does not move on press.
    if (pushed && FFrameWidth != 0) ++FPlace.GlyphX, ++FPlace.GlyphY, ++FPlace.CaptionX, ++FPlace.CaptionY;
    DrawCaption();
    // The focus path may leave a clear brush, so the glyph is drawn with a solid one.
    canvas->Brush()->SetStyle(bsSolid);
    DrawGlyph();
}

void TvxFocusButton::DoEffects() {
    FaceEffect(*EffectBmp(), TFaceLook{Transparent(), FMiddleTransparent, FGradEffect, Color(),
                                       FHot ? FActiveGradColor : FGradColor, FGradKind});
}

void TvxFocusButton::FocusChanged(bool WasFocused) {
    // Repaints only when the visible focus mark changes, comparing the old state with FFocused
    // together with ShowFocus; a focus change while ShowFocus is off draws nothing.
    if (WasFocused != (FFocused && ShowFocus())) Repaint();
}
