/*
 * Implements the push button, check box and radio button on a shared base that turns mouse and
 * keyboard input into a pushed look and an Activate call. TButtonControl tracks the left mouse
 * button and the Space key separately, shows Pushed while the press lasts, and calls Activate on
 * release. Each subclass decides what Activate means: a check box toggles and a radio button
 * checks itself. CheckLayoutOf places the box and caption for check boxes and radio buttons, and
 * both draw their caption through PaintCheckCaption. TButton also answers Enter and Escape through
 * dialog keys and can set its form's modal result.
 */
#include "host/stdctrls2/Buttons.h"

#include "host/ClassInfo.h"
#include "host/forms/Form.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls2/Accel.h"
#include "host/stdctrls2/TextMeasure.h"
#include "platform/Gdi.h"

namespace {

// Box side in pixels passed to CheckLayoutOf for both check boxes and radio buttons; the radio
// pattern itself is always drawn 12 by 12.
constexpr int kCheckSize = 13;
// Gap in pixels between the box and the caption.
constexpr int kCaptionGap = 4;

// The classic radio button, 12 x 12: S shadow, K dark shadow, W window, L light, H highlight.
constexpr const char* kRadio[12] = {
    "    SSSS    ", "  SSKKKKSS  ", " SKKWWWWKKH ", " SKWWWWWWLH ", "SKWWWWWWWWLH", "SKWWWWWWWWLH",
    "SKWWWWWWWWLH", "SKWWWWWWWWLH", " SKWWWWWWLH ", " SLLWWWWLLH ", "  HHLLLLHH  ", "    HHHH    ",
};
constexpr const char* kRadioDot[4] = {" KK ", "KKKK", "KKKK", " KK "};

// Maps a cell letter of the pattern to a system colour; any letter not listed, H included, gets
// the highlight colour. A grey button fills its inside with the button face instead of the window
// colour.
COLORREF RadioColor(char c, bool grey) {
    switch (c) {
    case 'S': return GetSysColor(COLOR_BTNSHADOW);
    case 'K': return GetSysColor(COLOR_3DDKSHADOW);
    case 'W': return GetSysColor(grey ? COLOR_BTNFACE : COLOR_WINDOW);
    case 'L': return GetSysColor(COLOR_3DLIGHT);
    default: return GetSysColor(COLOR_BTNHIGHLIGHT);
    }
}

void DrawRadio(HDC dc, int x, int y, bool checked, bool grey, bool enabled) {
    for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 12; ++col)
            if (kRadio[row][col] != ' ') SetPixelV(dc, x + col, y + row, RadioColor(kRadio[row][col], grey));
    // The dot fills the middle 4 by 4 of the 12 by 12 pattern, 4 pixels in from each side.
    if (!checked) return;
    const COLORREF dot = GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (kRadioDot[row][col] == 'K') SetPixelV(dc, x + 4 + col, y + 4 + row, dot);
}

// The caption of a check box or radio button, with the focus rectangle round its text.
void PaintCheckCaption(TCustomControl* c, TCanvas* canvas, TRect r, bool focused) {
    const unsigned format = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
    canvas->Brush()->SetStyle(bsClear);
    if (c->Enabled()) CanvasDrawText(canvas, c->Caption(), r, format);
    else CanvasDrawDisabledText(canvas, c->Caption(), r, format);
    // An empty caption gets no focus rectangle, since there is no text to surround.
    if (!focused || c->Caption().empty()) return;
    const TSize size = MeasureText(c->Font(), c->Caption(), format);
    const int top = r.top + (r.bottom - r.top - size.cy) / 2;
    // The rectangle hugs the measured text with one pixel to spare, is centred vertically like the
    // text, and is cut off at the caption's right edge.
    TRect focus{r.left - 1, top - 1, std::min<LONG>(r.left + size.cx + 1, r.right), top + size.cy + 1};
    canvas->Brush()->SetColor(c->Color());
    canvas->DrawFocusRect(focus);
}

void FillBackground(TCustomControl* c, TCanvas* canvas) {
    canvas->Brush()->SetColor(c->Color());
    canvas->FillRect(c->ClientRect());
}

}  // namespace

TCheckLayout CheckLayoutOf(const TRect& Client, TAlignment Alignment, int BoxSize) {
    // The box is centred vertically: a 17-pixel-high client with a 13-pixel box puts its top at 2.
    const int top = Client.top + (Client.bottom - Client.top - BoxSize) / 2;
    TCheckLayout l;
    // taLeftJustify puts the caption on the left and the box at the right edge; any other
    // alignment puts the box first. The caption is inset one pixel from its outer edge and kept
    // kCaptionGap away from the box.
    if (Alignment == taLeftJustify) {
        l.Box = {Client.right - BoxSize, top, Client.right, top + BoxSize};
        l.Caption = {Client.left + 1, Client.top, l.Box.left - kCaptionGap, Client.bottom};
    } else {
        l.Box = {Client.left, top, Client.left + BoxSize, top + BoxSize};
        l.Caption = {l.Box.right + kCaptionGap, Client.top, Client.right - 1, Client.bottom};
    }
    return l;
}

// ---- TButtonControl ------------------------------------------------------------------------

const TClassInfo& TButtonControl::StaticClass() {
    static const TClassInfo info = ClassOf<TButtonControl>("TButtonControl").Props({
        Prop("TabStop", &TButtonControl::TabStop, &TButtonControl::SetTabStop).Default(true),
    });
    return info;
}

TButtonControl::TButtonControl(TComponent* AOwner) : TCustomControl(AOwner) {
    // Assigning replaces the inherited style set rather than adding to it.
    FControlStyle = {csSetCaption, csCaptureMouse, csOpaque};
    SetTabStop(true);
}

void TButtonControl::SetPushed(bool Value) {
    if (FPushed == Value) return;
    FPushed = Value;
    Invalidate();
}

void TButtonControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft && Enabled()) {
        if (CanFocus() && !Focused()) SetFocus();
        FMouseDown = true;
        SetPushed(true);
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TButtonControl::MouseMove(TShiftState Shift, int X, int Y) {
    // While the button is held, the pushed look follows whether the pointer is inside the control,
    // so dragging off and back restores it.
    if (FMouseDown) SetPushed(X >= 0 && Y >= 0 && X < Width() && Y < Height());
    TCustomControl::MouseMove(Shift, X, Y);
}

void TButtonControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // Tested before FMouseDown is reset: a release counts only if the press began here and ends
    // inside the control.
    const bool clicked = Button == mbLeft && FMouseDown && X >= 0 && Y >= 0 && X < Width() && Y < Height();
    if (Button == mbLeft) {
        FMouseDown = false;
        SetPushed(false);
    }
    // Activate runs after the pushed look is cleared and before the base handler.
    if (clicked) Activate();
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TButtonControl::KeyDown(WORD& Key, TShiftState Shift) {
    TCustomControl::KeyDown(Key, Shift);
    // Only an unmodified Space presses the button; zeroing Key keeps later handlers from seeing
    // it.
    if (Key == VK_SPACE && Shift.Empty()) {
        FSpaceDown = true;
        SetPushed(true);
        Key = 0;
    }
}

void TButtonControl::KeyUp(WORD& Key, TShiftState Shift) {
    TCustomControl::KeyUp(Key, Shift);
    // FSpaceDown makes the release count only when the press was seen here, so Space pressed
    // elsewhere and released here does nothing.
    if (Key == VK_SPACE && FSpaceDown) {
        FSpaceDown = false;
        SetPushed(false);
        Activate();
    }
}

void TButtonControl::DoEnter() {
    Invalidate();
    TCustomControl::DoEnter();
}

void TButtonControl::DoExit() {
    FSpaceDown = false;
    // Losing focus cancels a Space press but keeps the pushed look while the mouse is still held.
    SetPushed(FMouseDown);
    Invalidate();
    TCustomControl::DoExit();
}

void TButtonControl::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    // Answering DLGC_BUTTON tells dialog navigation to treat the control as a button.
    case WM_GETDLGCODE: Message.Result = DLGC_BUTTON; return;
    case WM_CAPTURECHANGED:
        // If another window takes the capture while the mouse is held, the press ends without a
        // click.
        if (FMouseDown && reinterpret_cast<HWND>(Message.LParam) != (HandleAllocated() ? Handle() : nullptr)) {
            FMouseDown = false;
            SetPushed(false);
        }
        break;
    case CM_DIALOGCHAR:
        // The message is never passed to the base class; Result is set to 1 only when the key
        // matched.
        if (Enabled() && Visible() && IsAccel(char(Message.WParam), Caption())) {
            if (CanFocus()) SetFocus();
            Activate();
            Message.Result = 1;
        }
        return;
    default: break;
    }
    TCustomControl::WndProc(Message);
}

// ---- TButton ------------------------------------------------------------------------------------

const TClassInfo& TButton::StaticClass() {
    static const TClassInfo info = ClassOf<TButton>("TButton").Props({
        Prop("Cancel", &TButton::Cancel, &TButton::SetCancel).Default(false),
        Prop("Default", &TButton::Default, &TButton::SetDefault).Default(false),
        Prop("ModalResult", &TButton::ModalResult, &TButton::SetModalResult).Default(0),
    });
    return info;
}
VX_REGISTER_CLASS(TButton);

TButton::TButton(TComponent* AOwner) : TButtonControl(AOwner) {
    SetBounds(0, 0, 75, 25);
    SetColor(clBtnFace);
}

void TButton::SetDefault(bool Value) {
    if (FDefault == Value) return;
    FDefault = Value;
    Invalidate();
}

bool TButton::IsActiveDefault() const {
    // A focused button is the one Enter presses; otherwise the default button answers only while
    // the focus is on a control that is not a TButton.
    if (Focused()) return true;
    if (!FDefault) return false;
    return !dynamic_cast<TButton*>(TWinControl::FindControl(GetFocus()));
}

void TButton::Click() {
    // The modal result is set before TButtonControl::Click runs.
    if (auto* form = dynamic_cast<TCustomForm*>(GetParentForm(this)); form && FModalResult != mrNone)
        form->SetModalResult(FModalResult);
    TButtonControl::Click();
}

void TButton::WndProc(TMessage& Message) {
    if (Message.Msg == CM_DIALOGKEY) {
        const WORD key = WORD(Message.WParam);
        // Enter belongs to the active default button and Escape to a Cancel button. Other dialog
        // keys are neither handled nor passed on.
        const bool mine = (key == VK_RETURN && IsActiveDefault()) || (key == VK_ESCAPE && FCancel);
        // Any held modifier stops the button from answering.
        if (mine && KeyboardShiftState().Empty() && Enabled() && CanFocus()) {
            Click();
            Message.Result = 1;
        }
        return;
    }
    TButtonControl::WndProc(Message);
}

void TButton::Paint() {
    TCanvas* canvas = Canvas();
    HDC dc = canvas->Handle();
    TRect r = ClientRect();
    // The default button wears a black frame round its edges.
    if (FDefault || Focused()) {
        // Focused buttons get the frame too, since a focused button is the one Enter presses.
        canvas->Brush()->SetColor(clWindowFrame);
        canvas->FrameRect(r);
        InflateRect(&r, -1, -1);
    }
    DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (Pushed() ? DFCS_PUSHED : 0));
    TRect text = r;
    // A pushed caption shifts one pixel right and down.
    if (Pushed()) OffsetRect(&text, 1, 1);
    canvas->Font()->Assign(Font());
    const unsigned format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    if (Enabled()) CanvasDrawText(canvas, Caption(), text, format);
    else CanvasDrawDisabledText(canvas, Caption(), text, format);
    if (Focused()) {
        TRect focus = ClientRect();
        // The focus rectangle is inset 4 pixels from the full client rectangle, not from the
        // rectangle shrunk for the frame.
        InflateRect(&focus, -4, -4);
        canvas->Brush()->SetColor(clBtnFace);
        canvas->DrawFocusRect(focus);
    }
}

// ---- TCustomCheckBox ------------------------------------------------------------------------

const TClassInfo& TCustomCheckBox::StaticClass() {
    static const TClassInfo info = ClassOf<TCustomCheckBox>("TCustomCheckBox").Props({
        Prop("Alignment", &TCustomCheckBox::Alignment, &TCustomCheckBox::SetAlignment).Default(taRightJustify),
        Prop("AllowGrayed", &TCustomCheckBox::AllowGrayed, &TCustomCheckBox::SetAllowGrayed).Default(false),
        Prop("Checked", &TCustomCheckBox::Checked, &TCustomCheckBox::SetChecked).Default(false),
        Prop("State", &TCustomCheckBox::State, &TCustomCheckBox::SetState).Default(cbUnchecked),
    });
    return info;
}

VX_REGISTER_PLAIN_CLASS(TCheckBox);

TCustomCheckBox::TCustomCheckBox(TComponent* AOwner) : TButtonControl(AOwner) { SetBounds(0, 0, 97, 17); }

void TCustomCheckBox::SetAlignment(TAlignment Value) {
    if (FAlignment == Value) return;
    FAlignment = Value;
    Invalidate();
}

void TCustomCheckBox::SetState(TCheckBoxState Value) {
    if (FState == Value) return;
    FState = Value;
    Invalidate();
    // While loading, State is stored silently; otherwise each change calls Click, so setting State
    // from code also clicks.
    if (!ComponentState().Contains(csLoading)) Click();
}

void TCustomCheckBox::Toggle() {
    switch (FState) {
    case cbUnchecked: SetState(cbChecked); break;
    // The cycle runs unchecked, checked, grayed (only with AllowGrayed), then unchecked again.
    case cbChecked: SetState(FAllowGrayed ? cbGrayed : cbUnchecked); break;
    default: SetState(cbUnchecked); break;
    }
}

void TCustomCheckBox::Activate() { Toggle(); }

void TCustomCheckBox::Paint() {
    TCanvas* canvas = Canvas();
    FillBackground(this, canvas);
    const TCheckLayout l = CheckLayoutOf(ClientRect(), FAlignment, kCheckSize);
    UINT state = DFCS_BUTTONCHECK;
    if (FState != cbUnchecked) state |= DFCS_CHECKED;
    // Grayed shares the inactive flag with disabled, so a grayed box looks like a disabled checked
    // one.
    if (FState == cbGrayed || !Enabled()) state |= DFCS_INACTIVE;
    if (Pushed()) state |= DFCS_PUSHED;
    RECT box = l.Box;
    DrawFrameControl(canvas->Handle(), &box, DFC_BUTTON, state);
    canvas->Font()->Assign(Font());
    PaintCheckCaption(this, canvas, l.Caption, Focused());
}

// ---- TRadioButton ---------------------------------------------------------------------------

const TClassInfo& TRadioButton::StaticClass() {
    static const TClassInfo info = ClassOf<TRadioButton>("TRadioButton").Props({
        Prop("Alignment", &TRadioButton::Alignment, &TRadioButton::SetAlignment).Default(taRightJustify),
        Prop("Checked", &TRadioButton::Checked, &TRadioButton::SetChecked).Default(false),
    });
    return info;
}
VX_REGISTER_CLASS(TRadioButton);

TRadioButton::TRadioButton(TComponent* AOwner) : TButtonControl(AOwner) { SetBounds(0, 0, 113, 17); }

void TRadioButton::SetAlignment(TAlignment Value) {
    if (FAlignment == Value) return;
    FAlignment = Value;
    Invalidate();
}

void TRadioButton::SetChecked(bool Value) {
    if (FChecked == Value) return;
    FChecked = Value;
    Invalidate();
    // Unchecking never clears siblings or calls Click. Each sibling's SetChecked(false) returns
    // before reaching the loop below, so clearing cannot recurse.
    if (!Value) return;
    // One checked radio button per parent.
    if (TWinControl* parent = Parent())
        for (int i = 0; i < parent->ControlCount(); ++i)
            if (auto* other = dynamic_cast<TRadioButton*>(parent->Controls(i)); other && other != this)
                other->SetChecked(false);
    // Click comes after the siblings are cleared.
    if (!ComponentState().Contains(csLoading)) Click();
}

void TRadioButton::Activate() { SetChecked(true); }

void TRadioButton::DoEnter() {
    // Arrows that bring the focus here choose this button.
    for (int vk : {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN})
        if (GetKeyState(vk) < 0) {
            // GetKeyState below zero means the arrow is down now, so focus arriving by Tab leaves
            // Checked alone.
            SetChecked(true);
            break;
        }
    TButtonControl::DoEnter();
}

void TRadioButton::Paint() {
    TCanvas* canvas = Canvas();
    FillBackground(this, canvas);
    const TCheckLayout l = CheckLayoutOf(ClientRect(), FAlignment, kCheckSize);
    // A pushed or disabled radio button gets a grey inside; the dot turns grey only when the
    // button is disabled.
    DrawRadio(canvas->Handle(), l.Box.left, l.Box.top, FChecked, Pushed() || !Enabled(), Enabled());
    canvas->Font()->Assign(Font());
    PaintCheckCaption(this, canvas, l.Caption, Focused());
}
