// The behaviour the media buttons share: press state, active mark, keys, click, sounds.
#include "controls/mediabtn.h"

#include "framework/wavctrl.h"
#include "host/ClassInfo.h"
#include "host/forms/Form.h"
#include "host/graphics/Font.h"

VX_PLAIN_CLASS_INFO(TvxMediaButtonBase)

TvxMediaButtonBase::TvxMediaButtonBase(TComponent* AOwner) : TCustomControl(AOwner) {
    SetBounds(0, 0, 90, 30);
    SetTabStop(true);
    // Lets mouse clicks reach Click, which plays the sound and writes ModalResult.
    FControlStyle.Include(csClickEvents);
    Font()->SetName("Arial");
    Font()->SetSize(11);
    Font()->SetStyle(TFontStyles{fsBold, fsItalic});
}

TvxMediaButtonBase::~TvxMediaButtonBase() = default;

void TvxMediaButtonBase::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    // Removed components are dropped from the sounds, so a freed player is never played.
    FSounds.Forget(AComponent);
}

void TvxMediaButtonBase::SetPressed(bool Flag) {
    // Releasing gives psReleasedAway, not psIdle. The press is remembered, so pointer entry with
    // the button still held shows the press again.
    const TPressState state = Flag ? psPressed : psReleasedAway;
    if (FPressState == state) return;
    FPressState = state;
    Invalidate();
}

void TvxMediaButtonBase::SetActive(bool Flag) {
    if (FActive == Flag) return;
    FActive = Flag;
    Invalidate();
    // Plays only on a change to active, because an equal value has already returned.
    if (Flag) FSounds.PlayActive();
}

void TvxMediaButtonBase::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case CM_MOUSEENTER:
        if (FPressState == psReleasedAway) SetPressed(true);
        SetActive(true);
        break;
    case CM_MOUSELEAVE:
        if (FPressState == psPressed) SetPressed(false);
        SetActive(false);
        break;
    case WM_ERASEBKGND:
        if (!Designing()) {  // the paint covers the whole window
            Message.Result = 1;
            return;
        }
        break;
    case CM_ENTER:
    case CM_EXIT:
    case CM_TEXTCHANGED: Invalidate(); break;
    default: break;
    }
    TCustomControl::WndProc(Message);
}

void TvxMediaButtonBase::MouseDown(TMouseButton, TShiftState, int, int) { SetPressed(true); }

void TvxMediaButtonBase::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // Shown as released only when let go inside; an X equal to Width still counts as inside. The
    // state then always returns to idle.
    if (FPressState == psPressed && 0 <= X && X <= Width() && 0 <= Y && Y <= Height()) SetPressed(false);
    FPressState = psIdle;
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

#pragma push_macro("KeyPress")
#undef KeyPress
void TvxMediaButtonBase::KeyPress(char& Key) {
    TCustomControl::KeyPress(Key);
    if (Key != '\r') return;
    // Pressed around Click, so the press is visible while the click is handled.
    SetPressed(true);
    Click();
    SetPressed(false);
    // SetPressed(false) leaves psReleasedAway. Without this reset, the next pointer entry would
    // show a press.
    if (FIdleAfterEnter) FPressState = psIdle;
}
#pragma pop_macro("KeyPress")

void TvxMediaButtonBase::Click() {
    if (FActive) FSounds.PlayClick();
    // The form's ModalResult is set before the base Click reports the click.
    if (auto* form = dynamic_cast<TForm*>(GetParentForm(this))) form->SetModalResult(FModalResult);
    TCustomControl::Click();
}
