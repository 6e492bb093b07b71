// TvxLabelButton (a caption and a glyph without a frame) and TvxEfButton (a bevel in a sunken
// well whose caption glows while hot): both on the windowless button base.
#include "controls/VXButtons.h"
#include "controls/VXButtonsParts.h"

#include "graphics/vxutils.h"
#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"

#include <algorithm>

// ---- TvxLabelButton ----------------------------------------------------------------------

const TClassInfo& TvxLabelButton::StaticClass() {
    using T = TvxLabelButton;
    // Publishes only Layout and EfCaption; the constructor starts the control at 100 by 30.
    static const TClassInfo info = ClassOf<T>("TvxLabelButton")
                                       .Props({
                                           Prop("Layout", &T::Layout, &T::SetLayout).Default(blGlyphLeft),
                                           Prop("EfCaption", &T::EfCaption, &T::SetEfCaption).Default(false),
                                       });
    return info;
}
VX_REGISTER_CLASS(TvxLabelButton);

TvxLabelButton::TvxLabelButton(TComponent* AOwner) : TButtonGControl(AOwner) {
    SetBounds(0, 0, 100, 30);
}

void TvxLabelButton::DrawContent() {
    TCanvas* canvas = OffScreen()->Canvas();
    const TSize t = CaptionSize(canvas, Caption());
    const int gw = GlyphFrameWidth(Glyph(), NumGlyphs()), gh = GlyphFrameHeight(Glyph());
    const int W = Width(), H = Height();
    // Positions are fixed 2-pixel insets, not the Margin and Spacing layout: for blGlyphLeft the
    // glyph starts 2 pixels from the left and the caption ends 2 pixels from the right, so W 100
    // and a caption 40 wide give CaptionX 58; the other axis is centred.
    switch (Layout()) {
    case blGlyphLeft:
        FPlace = {2, H / 2 - gh / 2, W - t.cx - 2, H / 2 - t.cy / 2};
        break;
    case blGlyphRight:
        FPlace = {W - gw - 2, H / 2 - gh / 2, 2, H / 2 - t.cy / 2};
        break;
    case blGlyphTop:
        FPlace = {W / 2 - gw / 2, 2, W / 2 - t.cx / 2, H - t.cy - 2};
        break;
    case blGlyphBottom:
        FPlace = {W / 2 - gw / 2, H - gh - 2, W / 2 - t.cx / 2, 2};
        break;
    }
    // Only the caption moves one pixel when pressed and hot; the glyph position is left as set.
    if (FPressed && FHot) ++FPlace.CaptionX, ++FPlace.CaptionY;
    DrawLabelCaption(canvas, FPlace.CaptionX, FPlace.CaptionY, Caption(), FHot, FEfCaption, ActiveTextColor(),
                     Font()->Color());
    DrawGlyph();
}

// ---- TvxEfButton -------------------------------------------------------------------------

const TClassInfo& TvxEfButton::StaticClass() {
    using T = TvxEfButton;
    static const TClassInfo info =
        ClassOf<T>("TvxEfButton")
            .Props({
                Prop("Layout", &T::Layout, &T::SetLayout).Default(blGlyphLeft),
                Prop("Margin", &T::Margin, &T::SetMargin).Default(-1),
                Prop("Spacing", &T::Spacing, &T::SetSpacing).Default(0),
                Prop("EfCaption", &T::EfCaption, &T::SetEfCaption).Default(false),
                Prop("BtnFrameWidth", &T::BtnFrameWidth, &T::SetBtnFrameWidth).Default(3),
                ColorProp("BtnColor", &T::BtnColor, &T::SetBtnColor).Default(clBtnFace),
                Prop("FrameWidth", &T::FrameWidth, &T::SetFrameWidth).Default(2),
            });
    return info;
}
VX_REGISTER_CLASS(TvxEfButton);

TvxEfButton::TvxEfButton(TComponent* AOwner) : TButtonGControl(AOwner) {
    SetBounds(0, 0, 65, 25);
    SetActiveTextColor(clBlue);
}

void TvxEfButton::SetFrameWidth(TSmType Value) {
    // Widths above 50 are capped before the comparison, so 80 stores 50 and a later 60 repaints
    // nothing.
    Value = std::min<TSmType>(Value, 50);
    if (FFrameWidth == Value) return;
    FFrameWidth = Value;
    RepaintFlickerFree();
}

void TvxEfButton::SetBtnFrameWidth(TSmType Value) {
    Value = std::min<TSmType>(Value, 50);
    if (FBtnFrameWidth == Value) return;
    FBtnFrameWidth = Value;
    RepaintFlickerFree();
}

void TvxEfButton::SetBtnColor(TColor Value) {
    if (FBtnColor == Value) return;
    FBtnColor = Value;
    RepaintFlickerFree();
}

void TvxEfButton::DrawContent() {
    TCanvas* canvas = OffScreen()->Canvas();
    const int W = Width(), H = Height(), FW = FFrameWidth, BW = FBtnFrameWidth;
    const TColor color = ColorToRGB(Color()), btn = ColorToRGB(FBtnColor);
    // The well's shades come from Color() and the bevel's from BtnColor, each passed through
    // ShiftColor with -65 or +65 for all three amounts.
    const TColor dark = ShiftColor(color, -65, -65, -65), light = ShiftColor(color, 65, 65, 65);
    const TColor btnDark = ShiftColor(btn, -65, -65, -65), btnLight = ShiftColor(btn, 65, 65, 65);
    const bool pushed = FHot && FPressed;

    const TSize t = CaptionSize(canvas, Caption());
    LayoutGlyphAndCaption(Layout(), TRect{0, 0, W, H}, GlyphFrameWidth(Glyph(), NumGlyphs()),
                          GlyphFrameHeight(Glyph()), t.cx, t.cy, Margin(), Spacing());
    // FPlace, as set by LayoutGlyphAndCaption from Margin and Spacing, moves one pixel right and
    // down while pressed and hot.
    if (pushed) ++FPlace.GlyphX, ++FPlace.GlyphY, ++FPlace.CaptionX, ++FPlace.CaptionY;

    if (!Transparent()) {
        canvas->Brush()->SetStyle(bsSolid);
        canvas->Brush()->SetColor(btn);
        canvas->FillRect(TRect{0, 0, W, H});
    }
    // Layers from outside in: a sunken well FrameWidth wide in Color() shades, the raised bevel,
    // then a black ring.
    DrawFrame3D(canvas, TRect{0, 0, W, H}, dark, light, FW);
    // Pressed, the bevel starts one pixel further in and is one pixel thinner, and the black ring
    // grows from 2 to 3 pixels with a one-pixel outline inside it.
    if (pushed)
        DrawFrame3D(canvas, TRect{FW + 3, FW + 3, W - FW, H - FW - 1}, btnLight, btnDark, BW - 1);
    else
        DrawFrame3D(canvas, TRect{FW + 2, FW + 2, W - FW - 1, H - FW - 1}, btnLight, btnDark, BW);
    DrawFrame3D(canvas, TRect{FW, FW, W - FW, H - FW}, clBlack, clBlack, pushed ? 3 : 2);
    if (pushed) {
        canvas->Brush()->SetStyle(bsClear);
        canvas->Pen()->SetColor(clBlack);
        canvas->Rectangle(FW + 1, FW + 1, W - FW - 1, H - FW - 1);
    }
    // With EfCaption the hot caption is drawn in ActiveTextColor before the effect pass, so only
    // that copy is blurred.
    if (FEfCaption && FHot)
        DrawTextIn(canvas, FPlace.CaptionX, FPlace.CaptionY, Caption(), ActiveTextColor());
    ApplyEffects(); // the caption drawn so far becomes a glow...
    // The sharp caption takes ActiveTextColor only when hot without EfCaption; with EfCaption the
    // colour shows through the glow and the sharp text keeps the font colour.
    const TColor sharp = !FEfCaption && FHot ? ActiveTextColor() : Font()->Color();
    DrawTextIn(canvas, FPlace.CaptionX, FPlace.CaptionY, Caption(), sharp); // ...under the sharp one
    // With a frame, its one-pixel outer edge and the black ring are drawn again after the effect
    // pass.
    if (FW != 0) {
        DrawFrame3D(canvas, TRect{0, 0, W, H}, dark, light, 1);
        DrawFrame3D(canvas, TRect{FW, FW, W - FW, H - FW}, clBlack, clBlack, 1);
    }
    DrawGlyph();
}

void TvxEfButton::DoEffects() {
    // The effect pass for this button: QuadBlur at level 1 on the effect bitmap.
    EffectBmp()->QuadBlur(1);
}
