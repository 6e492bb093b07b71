/*
 * Paints a label's caption and keeps its bounds fitted to the text. Paint fills the client
 * rectangle with Color unless Transparent, builds the DrawText flags with TextFormat, shifts the
 * text down for centre or bottom layout, then draws it plain or disabled. AdjustBounds measures
 * the caption with the same flags and resizes the label; SetAutoSize, SetWordWrap,
 * SetShowAccelChar, Loaded and text or font change messages call it. FocusControl is watched
 * through free notification, so Notification drops it when that control goes away.
 */
#include "host/stdctrls2/Label.h"

#include "host/ClassInfo.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls2/Accel.h"
#include "host/stdctrls2/TextMeasure.h"
#include "platform/Gdi.h"

const TClassInfo& TCustomLabel::StaticClass() {
    // The defaults listed here match the field initialisers in the class.
    static const TClassInfo info = ClassOf<TCustomLabel>("TCustomLabel").Props({
        Prop("Alignment", &TCustomLabel::Alignment, &TCustomLabel::SetAlignment).Default(taLeftJustify),
        Prop("AutoSize", &TCustomLabel::AutoSize, &TCustomLabel::SetAutoSize).Default(true),
        Prop("FocusControl", &TCustomLabel::FocusControl, &TCustomLabel::SetFocusControl),
        Prop("Layout", &TCustomLabel::Layout, &TCustomLabel::SetLayout).Default(tlTop),
        Prop("ShowAccelChar", &TCustomLabel::ShowAccelChar, &TCustomLabel::SetShowAccelChar).Default(true),
        Prop("Transparent", &TCustomLabel::Transparent, &TCustomLabel::SetTransparent).Default(false),
        Prop("WordWrap", &TCustomLabel::WordWrap, &TCustomLabel::SetWordWrap).Default(false),
    });
    return info;
}

VX_REGISTER_PLAIN_CLASS(TLabel);

TCustomLabel::TCustomLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
    // csOpaque holds while the label fills its own rectangle; SetTransparent removes it and puts
    // it back.
    FControlStyle = FControlStyle + TControlStyle{csOpaque, csReplicatable};
    SetBounds(0, 0, 65, 17);
}

unsigned TCustomLabel::TextFormat() const {
    // Indexed by FAlignment, so the order of this table must follow the values of TAlignment.
    static constexpr unsigned kAlign[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
    unsigned f = DT_EXPANDTABS | kAlign[FAlignment];
    if (FWordWrap) f |= DT_WORDBREAK;
    // Without the prefix handling, "&" is drawn as itself rather than underlining the next
    // character.
    if (!FShowAccelChar) f |= DT_NOPREFIX;
    return f;
}

void TCustomLabel::Paint() {
    TCanvas* canvas = Canvas();
    TRect r = ClientRect();
    // A transparent label skips the fill and leaves the parent's pixels under the text.
    if (!FTransparent) {
        canvas->Brush()->SetColor(Color());
        canvas->FillRect(r);
    }
    canvas->Brush()->SetStyle(bsClear);
    canvas->Font()->Assign(Font());
    const unsigned format = TextFormat();
    if (FLayout != tlTop) {
        // Measured with the label's width, then placed in its height.
        const TSize size = MeasureText(Font(), Caption(), format, r.right - r.left);
        const int spare = (r.bottom - r.top) - size.cy;
        // Example: a label 40 high with text 15 high has 25 to spare; bottom layout moves the top
        // down 25 and centre layout moves it down 12. Text taller than the label gives a negative
        // shift.
        r.top += FLayout == tlBottom ? spare : spare / 2;
    }
    if (Enabled()) CanvasDrawText(canvas, Caption(), r, format);
    else CanvasDrawDisabledText(canvas, Caption(), r, format);
}

void TCustomLabel::AdjustBounds() {
    // Skipped while loading; Loaded calls it again once the properties are in place.
    if (!FAutoSize || ComponentState().Contains(csLoading)) return;
    // An empty caption keeps the height of a line.
    std::string text = Caption();
    // A lone "&" with accelerators on draws nothing, so a space is measured in its place.
    if (text.empty() || (FShowAccelChar && text == "&")) text += ' ';
    // The current width is passed, so wrapped text breaks where the label would draw it.
    const TSize size = MeasureText(Font(), text, TextFormat(), Width());
    int left = Left();
    const int width = FWordWrap ? Width() : size.cx;
    // Keeps the right edge in place. Example: left 10, width 65, text 40 wide gives left 35, so
    // the right edge stays at 75.
    if (!FWordWrap && FAlignment == taRightJustify) left += Width() - width;
    if (!FWordWrap && FAlignment == taCenter) left += (Width() - width) / 2;
    SetBounds(left, Top(), width, size.cy);
}

void TCustomLabel::SetAlignment(TAlignment Value) {
    if (FAlignment == Value) return;
    FAlignment = Value;
    Invalidate();
}

void TCustomLabel::SetLayout(TTextLayout Value) {
    if (FLayout == Value) return;
    FLayout = Value;
    Invalidate();
}

void TCustomLabel::SetAutoSize(bool Value) {
    if (FAutoSize == Value) return;
    FAutoSize = Value;
    // Only the bounds change here; turning AutoSize off keeps the current size.
    AdjustBounds();
}

void TCustomLabel::SetWordWrap(bool Value) {
    if (FWordWrap == Value) return;
    FWordWrap = Value;
    AdjustBounds();
    Invalidate();
}

void TCustomLabel::SetTransparent(bool Value) {
    if (FTransparent == Value) return;
    FTransparent = Value;
    if (Value) FControlStyle.Exclude(csOpaque);
    else FControlStyle.Include(csOpaque);
    Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool Value) {
    if (FShowAccelChar == Value) return;
    FShowAccelChar = Value;
    AdjustBounds();
    Invalidate();
}

void TCustomLabel::SetFocusControl(TWinControl* Value) {
    if (FFocusControl == Value) return;
    // The old control must stop notifying this label before the pointer moves on.
    if (FFocusControl) FFocusControl->RemoveFreeNotification(this);
    FFocusControl = Value;
    if (Value) Value->FreeNotification(this);
}

void TCustomLabel::Notification(TComponent* AComponent, TOperation Operation) {
    TGraphicControl::Notification(AComponent, Operation);
    // Clears the pointer when the focus control is destroyed, so later accelerators do not reach
    // it.
    if (Operation == opRemove && AComponent == FFocusControl) FFocusControl = nullptr;
}

void TCustomLabel::Loaded() {
    TGraphicControl::Loaded();
    AdjustBounds();
}

void TCustomLabel::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
        AdjustBounds();
        Invalidate();
        return;
    case CM_DIALOGCHAR:
        // The accelerator hands the focus on.
        if (FFocusControl && Enabled() && FShowAccelChar && IsAccel(char(Message.WParam), Caption()) &&
            FFocusControl->CanFocus()) {
            FFocusControl->SetFocus();
            // A result of 1 marks the character as handled by this label.
            Message.Result = 1;
        }
        return;
    default: TGraphicControl::WndProc(Message);
    }
}
