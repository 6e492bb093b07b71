// TvxColorButton: a windowless button with a colour mark beside its glyph and caption; a press
// opens the host's colour dialog on the mark's colour.
#include "controls/VXButtons.h"
#include "controls/VXButtonsParts.h"

#include "framework/wavctrl.h"

#include "graphics/GrUtils.h"
#include "graphics/vxutils.h"
#include "host/ClassInfo.h"
#include "host/controls/WinControl.h"
#include "host/dialogs/ColorDialog.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"

#include <algorithm>

const TClassInfo& TvxColorButton::StaticClass() {
    using T = TvxColorButton;
    // Built once, on the first call, as a function-local static and returned by reference; each
    // entry binds a published name to the getter and setter below.
    static const TClassInfo info =
        ClassOf<T>("TvxColorButton")
            .Props({
                Prop("MarkOffset", &T::MarkOffset, &T::SetMarkOffset).Default(2),
                Prop("MarkAlign", &T::MarkAlign, &T::SetMarkAlign).Default(mkLeft),
                Prop("ClickSound", &T::ClickSound, &T::SetClickSound),
                Prop("ActiveSound", &T::ActiveSound, &T::SetActiveSound),
                Prop("UseFrame", &T::UseFrame, &T::SetUseFrame).Default(true),
                Prop("Layout", &T::Layout, &T::SetLayout).Default(blGlyphLeft),
                Prop("NumGlyphs", &T::NumGlyphs, &T::SetNumGlyphs).Default(1),
                Prop("Margin", &T::Margin, &T::SetMargin).Default(-1),
                // The declared default is the initial value, so every other value is written.
                Prop("Spacing", &T::Spacing, &T::SetSpacing).Default(0),
                Prop("MarkWidth", &T::MarkWidth, &T::SetMarkWidth).Default(10),
                Prop("MarkHeight", &T::MarkHeight, &T::SetMarkHeight).Default(10),
                ColorProp("InnerColor", &T::InnerColor, &T::SetInnerColor).Default(clBtnHighlight),
                ColorProp("OuterColor", &T::OuterColor, &T::SetOuterColor).Default(clBtnShadow),
                ColorProp("ColorValue", &T::ColorValue, &T::SetColorValue).Default(clBlack),
                Prop("ColorDialog", &T::ColorDialog, &T::SetColorDialog),
                Prop("EfCaption", &T::EfCaption, &T::SetEfCaption).Default(false),
                Prop("Glyph", &T::Glyph, &T::SetGlyph),
                ColorProp("ActiveTextColor", &T::ActiveTextColor, &T::SetActiveTextColor).Default(clBlack),
                Prop("OnChange", &T::OnChange, &T::SetOnChange),
            });
    return info;
}
VX_REGISTER_CLASS(TvxColorButton);

// FParts is handed this control and carries the glyph, the sounds and the shared glyph and caption
// place that LayOut and DrawContent use; the starting size is 86 by 30.
TvxColorButton::TvxColorButton(TComponent* AOwner) : TEffectGControl(AOwner), FParts(this) {
    SetBounds(0, 0, 86, 30);
}

TvxColorButton::~TvxColorButton() = default;

void TvxColorButton::SetMarkAlign(TMarkAlign Value) {
    // Each setter here repaints only when StoreChanged reports a change, so assigning the current
    // value draws nothing.
    if (StoreChanged(FMarkAlign, Value)) RepaintFlickerFree();
}
void TvxColorButton::SetLayout(TLayout Value) {
    if (StoreChanged(FLayout, Value)) RepaintFlickerFree();
}
void TvxColorButton::SetSpacing(int Value) {
    if (StoreChanged(FSpacing, Value)) RepaintFlickerFree();
}
void TvxColorButton::SetMargin(int Value) {
    // Values below -1 are dropped, not clamped, so the old margin stays; -1 is the declared
    // default.
    if (Value >= -1 && StoreChanged(FMargin, Value)) RepaintFlickerFree();
}
void TvxColorButton::SetMarkWidth(int Value) {
    // Negative sizes are stored as 0, e.g. -5 becomes 0; a zero-sized mark still shifts the glyph
    // and caption by MarkOffset / 2 in LayOut.
    if (StoreChanged(FMarkWidth, std::max(Value, 0))) RepaintFlickerFree();
}
void TvxColorButton::SetMarkHeight(int Value) {
    if (StoreChanged(FMarkHeight, std::max(Value, 0))) RepaintFlickerFree();
}
void TvxColorButton::SetInnerColor(TColor Value) {
    if (StoreChanged(FInnerColor, Value)) RepaintFlickerFree();
}
void TvxColorButton::SetOuterColor(TColor Value) {
    if (StoreChanged(FOuterColor, Value)) RepaintFlickerFree();
}
void TvxColorButton::SetColorValue(TColor Value) {
    if (StoreChanged(FColorValue, Value)) RepaintFlickerFree();
}
void TvxColorButton::SetMarkOffset(std::uint8_t Value) {
    if (StoreChanged(FMarkOffset, Value)) RepaintFlickerFree();
}
void TvxColorButton::SetNumGlyphs(TNumGlyphs Value) {
    // Clamped to 1..4 as an int before the cast back, so 0 stores 1 and 6 stores 4.
    if (StoreChanged(FNumGlyphs, TNumGlyphs(std::clamp<int>(Value, 1, 4)))) RepaintFlickerFree();
}

void TvxColorButton::SetGlyph(TBitmap* Value) {
    // Unlike the other setters there is no comparison, so assigning the same bitmap still
    // repaints.
    FParts.Glyph()->Assign(Value);
    RepaintFlickerFree();
}

void TvxColorButton::SetColorDialog(TColorDialog* Value) {
    // The early return keeps the dialog from being registered twice; the old dialog is
    // unregistered before the new one asks to be told when it is freed, which Notification relies
    // on.
    if (FColorDialog == Value) return;
    if (FColorDialog) FColorDialog->RemoveFreeNotification(this);
    FColorDialog = Value;
    if (Value) Value->FreeNotification(this);
}

void TvxColorButton::Notification(TComponent* AComponent, TOperation Operation) {
    TEffectGControl::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    // Every removal is passed to FParts.Forget, and the dialog pointer is cleared so MouseDown's
    // check skips a freed dialog.
    FParts.Forget(AComponent);
    if (AComponent == FColorDialog) FColorDialog = nullptr;
}

// ---- painting ----------------------------------------------------------------------------

void TvxColorButton::LayOut(int CaptionWidth, int CaptionHeight) {
    const int W = Width(), H = Height(), MW = FMarkWidth, MH = FMarkHeight, MO = FMarkOffset;
    const int gw = FParts.FrameWidth(FNumGlyphs), gh = FParts.FrameHeight();
    // at aliases FParts.Place, so the shifts below persist; DrawContent reads Place only after
    // calling this.
    TGlyphCaptionPlace& at = FParts.Place;
    PlaceGlyphAndCaption(at, FLayout, TRect{0, 0, W, H}, gw, gh, CaptionWidth, CaptionHeight, FMargin,
                         FSpacing);
    // Glyph and caption move half the mark plus half the gap away from the mark's side, in integer
    // halves: MarkWidth 10 and MarkOffset 2 give dx = 5 + 1 = 6, while width 9 and offset 3 give 4
    // + 1 = 5.
    const int dx = MW / 2 + MO / 2, dy = MH / 2 + MO / 2;
    switch (FMarkAlign) {
    case mkLeft:
        at.GlyphX += dx, at.CaptionX += dx;
        break;
    case mkTop:
        at.GlyphY += dy, at.CaptionY += dy;
        break;
    case mkRight:
        at.GlyphX -= dx, at.CaptionX -= dx;
        break;
    case mkBottom:
        at.GlyphY -= dy, at.CaptionY -= dy;
        break;
    }
    // The mark sits MarkOffset pixels beyond the nearer item's edge, centred on the other axis:
    // with mkLeft, H 30, glyph at 20 and caption at 40 shifted to 26 and 46, the mark lands at X =
    // 26 - 10 - 2 = 14, Y = 15 - 5 = 10.
    switch (FMarkAlign) {
    case mkLeft:
        FMarkX = std::min(at.CaptionX, at.GlyphX) - MW - MO, FMarkY = H / 2 - MH / 2;
        break;
    case mkTop:
        FMarkY = std::min(at.GlyphY, at.CaptionY) - MH - MO, FMarkX = W / 2 - MW / 2;
        break;
    case mkRight:
        FMarkX = std::max(at.CaptionX + CaptionWidth, at.GlyphX + gw) + MO, FMarkY = H / 2 - MH / 2;
        break;
    case mkBottom:
        FMarkY = std::max(at.GlyphY + gh, at.CaptionY + CaptionHeight) + MO, FMarkX = W / 2 - MW / 2;
        break;
    }
    if (FHot && FPressed) ++at.GlyphX, ++at.GlyphY, ++at.CaptionX, ++at.CaptionY, ++FMarkX, ++FMarkY;
}

void TvxColorButton::DrawContent() {
    TCanvas* canvas = OffScreen()->Canvas();
    const bool pushed = FHot && FPressed;
    // The frame shows only while hot; swapping inner and outer colours when pressed makes it look
    // sunken.
    if (FUseFrame && FHot) {
        const TRect client{0, 0, Width(), Height()};
        if (pushed)
            DrawFrame3D(canvas, client, FOuterColor, FInnerColor, 1);
        else
            DrawFrame3D(canvas, client, FInnerColor, FOuterColor, 1);
    }

    // The outline disappears into a mark of the face's own colour; black and white keep it seen.
    const TColor mark = ColorToRGB(FColorValue), face = ColorToRGB(Color());
    TColor outline = Color();
    if (mark == face && Color() != 0)
        outline = clBlack;
    else if (mark == face && !Transparent())
        outline = clWhite;

    // The caption is measured before LayOut because its placement depends on that size.
    const TSize t = CaptionSize(canvas, Caption());
    LayOut(t.cx, t.cy);
    TRect r{FMarkX, FMarkY, FMarkX + FMarkWidth, FMarkY + FMarkHeight};
    if (pushed) OffsetRect(&r, 1, 1);
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(FColorValue);
    // A transparent button fills the mark without an outline; otherwise Rectangle fills with the
    // brush and outlines with the pen colour chosen above.
    if (Transparent()) {
        canvas->FillRect(r);
    } else {
        canvas->Pen()->SetColor(outline);
        canvas->Rectangle(r);
    }

    const TGlyphCaptionPlace& at = FParts.Place;
    DrawLabelCaption(canvas, at.CaptionX, at.CaptionY, Caption(), FHot, FEfCaption, FActiveTextColor,
                     Font()->Color());
    // An empty glyph is skipped; StateGlyphFrame picks which of the NumGlyphs frames matches
    // pressed, hot and enabled.
    if (!Glyph()->Empty())
        DrawGlyphFrame(canvas, at.GlyphX, at.GlyphY, FNumGlyphs,
                       StateGlyphFrame(pushed, FHot, Enabled(), FNumGlyphs), Glyph());
}

// ---- mouse ---------------------------------------------------------------------------------

void TvxColorButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TEffectGControl::MouseDown(Button, Shift, X, Y);
    // Base handling runs first; the dialog opens only for the left button, with a dialog set, and
    // for a point inside the bounds, both edges included.
    if (Button == mbLeft && FColorDialog && 0 <= X && X <= Width() && 0 <= Y && Y <= Height()) ChooseColor();
}

void TvxColorButton::ChooseColor() {
    // The pushed look and the click come before the modal dialog blocks; the dialog is seeded with
    // the RGB form, so a system colour opens as its current value.
    FPressed = FHot = true;
    RepaintFlickerFree();
    FParts.PlayClick();
    const TColor shown = TColor(ColorToRGB(FColorValue));
    FColorDialog->SetColor(shown);
    // The dialog is modal: it takes the pointer, which the press gave to this button.
    SetCaptureControl(nullptr);
    // OnChange fires only when the dialog is accepted and its RGB differs from what was shown, so
    // confirming the same colour changes nothing; FColorValue is written directly and the repaint
    // below shows it.
    if (FColorDialog->Execute() && TColor(ColorToRGB(FColorDialog->Color())) != shown) {
        FColorValue = FColorDialog->Color();
        if (FOnChange) FOnChange(this);
    }
    FPressed = false;
    RepaintFlickerFree();
}

void TvxColorButton::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case CM_MOUSEENTER:
        TEffectGControl::WndProc(Message);
        // Base handling comes first; entering an already hot or disabled button does nothing,
        // otherwise it lights up and plays the active sound once.
        if (FHot || !Enabled()) return;
        FHot = true;
        RepaintFlickerFree();
        FParts.PlayActive();
        return;
    case CM_MOUSELEAVE:
        TEffectGControl::WndProc(Message);
        // Leaving clears the hot look the same way, without a sound.
        if (!FHot || !Enabled()) return;
        FHot = false;
        RepaintFlickerFree();
        return;
    case CM_TEXTCHANGED:
        TEffectGControl::WndProc(Message);
        // A new caption changes its measured size and so the layout, hence the repaint.
        RepaintFlickerFree();
        return;
    default:
        TEffectGControl::WndProc(Message);
    }
}
