// TvxBMPCheckBox and TvxBMPRadioButton: a two-frame check glyph beside a caption.
#include "controls/BmpCtrls.h"

#include "framework/wavctrl.h"
#include "graphics/GrUtils.h"
#include "host/ClassInfo.h"
#include "host/controls/Messages.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls/Published.h"

const TClassInfo& TvxBMPCheckBox::StaticClass() {
    // The table is built once, on the first call. Its Default values match the field initializers
    // in the header.
    static const TClassInfo info = ClassOf<TvxBMPCheckBox>("TvxBMPCheckBox").Props({
        Prop("ClickSound", &TvxBMPCheckBox::ClickSound, &TvxBMPCheckBox::SetClickSound),
        Prop("ActiveSound", &TvxBMPCheckBox::ActiveSound, &TvxBMPCheckBox::SetActiveSound),
        Prop("EfCaption", &TvxBMPCheckBox::EfCaption, &TvxBMPCheckBox::SetEfCaption).Default(false),
        Prop("CheckGlyph", &TvxBMPCheckBox::CheckGlyph, &TvxBMPCheckBox::SetCheckGlyph),
        Prop("TextAlignment", &TvxBMPCheckBox::TextAlignment, &TvxBMPCheckBox::SetTextAlignment).Default(taLeftJustify),
        Prop("Checked", &TvxBMPCheckBox::Checked, &TvxBMPCheckBox::SetChecked).Default(false),
        ColorProp("ActiveTextColor", &TvxBMPCheckBox::ActiveTextColor, &TvxBMPCheckBox::SetActiveTextColor)
            .Default(clBlack),
    });
    return info;
}
VX_REGISTER_CLASS(TvxBMPCheckBox);

TvxBMPCheckBox::TvxBMPCheckBox(TComponent* AOwner) : TEffectGControl(AOwner), FCheckGlyph(std::make_unique<TBitmap>()) {
    FControlStyle.Exclude(csClickEvents);  // OnClick follows the toggle, not the framework's click
    // A new check box starts at 100 by 30 pixels.
    SetBounds(0, 0, 100, 30);
}

TvxBMPCheckBox::~TvxBMPCheckBox() {
    // Both sound links are cleared before the members are destroyed.
    SetClickSound(nullptr);
    SetActiveSound(nullptr);
}


void TvxBMPCheckBox::Notification(TComponent* AComponent, TOperation Operation) {
    TEffectGControl::Notification(AComponent, Operation);
    // Ensures FSounds keeps no pointer to a component that is being removed.
    if (Operation == opRemove) FSounds.Forget(AComponent);
}

void TvxBMPCheckBox::SetCheckGlyph(TBitmap* Value) {
    FCheckGlyph->Assign(Value);
    RepaintFlickerFree();
}

void TvxBMPCheckBox::SetTextAlignment(TLeftRight Value) {
    // taCenter is not a side and is refused.
    if (Value != taLeftJustify && Value != taRightJustify) return;
    if (FTextAlignment == Value) return;
    FTextAlignment = Value;
    RepaintFlickerFree();
}

void TvxBMPCheckBox::SetChecked(bool Value) {
    if (FChecked == Value) return;
    FChecked = Value;
    RepaintFlickerFree();
}

void TvxBMPCheckBox::WndProc(TMessage& Message) {
    // The base handler runs first. A disabled control does not change its hot state.
    TEffectGControl::WndProc(Message);
    switch (Message.Msg) {
    case CM_MOUSEENTER:
        // A repeated enter is ignored, so the active sound plays once for each entry.
        if (FHot || !Enabled()) return;
        FHot = true;
        RepaintFlickerFree();
        FSounds.PlayActive();
        return;
    case CM_MOUSELEAVE:
        if (!FHot || !Enabled()) return;
        FHot = false;
        RepaintFlickerFree();
        return;
    case CM_TEXTCHANGED: RepaintFlickerFree(); return;
    }
}

void TvxBMPCheckBox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // A release counts as a click only for the left button while the pointer is still over the
    // control; releasing elsewhere cancels it.
    if (Button != mbLeft || !FHot) {
        TEffectGControl::MouseUp(Button, Shift, X, Y);
        return;
    }
    RepaintFlickerFree();
    FSounds.PlayClick();
    TEffectGControl::MouseUp(Button, Shift, X, Y);
    // Since csClickEvents is excluded, OnClick comes only from the Click inside Toggle, after the
    // base MouseUp.
    Toggle();
}

void TvxBMPCheckBox::Toggle() {
    FChecked = !FChecked;
    RepaintFlickerFree();
    Click();
}

void TvxBMPCheckBox::DrawContent() {
    TCanvas* canvas = OffScreen()->Canvas();
    canvas->Font()->Assign(Font());
    const int w = Width(), h = Height();
    // Halved because the glyph holds two frames: a 32 by 16 glyph gives a 16-pixel frame.
    const int gw = FCheckGlyph->Width() / 2, gh = FCheckGlyph->Height();
    const TSize text = canvas->TextExtent(Caption());
    const int glyphY = h / 2 - gh / 2, textY = h / 2 - text.cy / 2;
    const bool left = FTextAlignment == taLeftJustify;
    // With left alignment the glyph sits at x=1 and the text ends 3 pixels from the right. For
    // example, w=100 and a 40-pixel caption give textX = 57.
    const int glyphX = left ? 1 : w - gw - 3, textX = left ? w - text.cx - 3 : 1;
    canvas->Brush()->SetStyle(bsClear);
    if (!Caption().empty()) {
        // Glow: two copies offset by a pixel in the active colour, with the caption in the font
        // colour drawn over them.
        if (FEfCaption && FHot) {
            canvas->Font()->SetColor(FActiveTextColor);
            canvas->TextOut(textX - 1, textY - 1, Caption());
            canvas->TextOut(textX + 1, textY + 1, Caption());
            canvas->Font()->SetColor(Font()->Color());
        } else {
            // Without the glow, a hot caption is drawn wholly in the active colour.
            canvas->Font()->SetColor(FHot && !FEfCaption ? FActiveTextColor : Font()->Color());
        }
        canvas->TextOut(textX, textY, Caption());
    }
    // Frame 1 (the left one) is checked and frame 2 is unchecked.
    DrawGlyphFrame(canvas, glyphX, glyphY, 2, FChecked ? 1 : 2, FCheckGlyph.get());
}

// ---- TvxBMPRadioButton ---------------------------------------------------------------------

const TClassInfo& TvxBMPRadioButton::StaticClass() {
    // Removes four inherited properties from the radio button's table and adds GroupIndex.
    static const TClassInfo info =
        Unpublish(ClassOf<TvxBMPRadioButton>("TvxBMPRadioButton"),
                  {"ClickSound", "ActiveSound", "EfCaption", "ActiveTextColor"})
            .Props({Prop("GroupIndex", &TvxBMPRadioButton::GroupIndex, &TvxBMPRadioButton::SetGroupIndex).Default(-1)});
    return info;
}
VX_REGISTER_CLASS(TvxBMPRadioButton);

void TvxBMPRadioButton::Toggle() {
    // A click on an already checked button keeps it checked and still fires OnClick.
    FChecked = true;
    RepaintFlickerFree();
    Click();
    // Without a parent there are no siblings to uncheck.
    if (!Parent()) return;
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
        auto* other = dynamic_cast<TvxBMPRadioButton*>(Parent()->Controls(i));
        // dynamic_cast skips plain check boxes and other controls, so only radio buttons with the
        // same GroupIndex are affected.
        if (!other || other == this || other->FGroupIndex != FGroupIndex || !other->FChecked) continue;
        // The field is cleared directly rather than through Toggle, so the other button fires no
        // OnClick.
        other->FChecked = false;
        other->RepaintFlickerFree();
    }
}
