// TvxSwitch: a capsule toggle, knob up for on and down for off.
#include "controls/VXCtrls.h"

#include "graphics/PtInForm.h"
#include "host/ClassInfo.h"

#include <cmath>

const TClassInfo& TvxSwitch::StaticClass() {
    static const TClassInfo info = ClassOf<TvxSwitch>("TvxSwitch").Props({
        ColorProp("OnBtnColor", &TvxSwitch::OnBtnColor, &TvxSwitch::SetOnBtnColor).Default(clLime),
        Prop("OnOn", &TvxSwitch::OnOn, &TvxSwitch::SetOnOn),
        Prop("OnOff", &TvxSwitch::OnOff, &TvxSwitch::SetOnOff),
        ColorProp("OffBtnColor", &TvxSwitch::OffBtnColor, &TvxSwitch::SetOffBtnColor).Default(clBtnFace),
        Prop("State", &TvxSwitch::State, &TvxSwitch::SetState).Default(sOff),
        Prop("FrameWidth", &TvxSwitch::FrameWidth, &TvxSwitch::SetFrameWidth).Default(1),
    });
    return info;
}
VX_REGISTER_CLASS(TvxSwitch);

TvxSwitch::TvxSwitch(TComponent* AOwner) : TvxCapsuleControl(AOwner) { SetBounds(0, 0, 35, 70); }

void TvxSwitch::FitSize(int& AWidth, int& AHeight) const {
    TvxCapsuleControl::FitSize(AWidth, AHeight);
    // The height follows as 1.5 times the width, rounded to nearest with ties to even. For
    // example, width 35 gives 52.5, which becomes 52, and width 37 gives 55.5, which becomes 56.
    AHeight = int(std::lrint(1.5 * AWidth));  // halves to even
}

void TvxSwitch::SetOnBtnColor(TColor Value) {
    if (FOnBtnColor == Value) return;
    FOnBtnColor = Value;
    Invalidate();
}

void TvxSwitch::SetOffBtnColor(TColor Value) {
    if (FOffBtnColor == Value) return;
    FOffBtnColor = Value;
    Invalidate();
}

void TvxSwitch::SetState(TState Value) {
    // Values other than sOff and sOn are ignored. There is no equality check, so setting the
    // current state again repaints and fires its event again.
    if (Value != sOff && Value != sOn) return;
    FState = Value;
    Invalidate();
    const TNotifyEvent& event = Value == sOn ? FOnOn : FOnOff;
    if (event) event(this);
}

void TvxSwitch::Paint() {
    const int w = Width(), h = Height(), r = Radius();
    const bool on = FState == sOn;
    // The knob sits at r + 2 from the top when on and at h - r - 1 when off, coloured for the
    // state.
    DrawCapsule(TRect{w / 2 - 3, r, w / 2 + 4, h - r + 2}, on ? r + 2 : h - r - 1, on ? FOnBtnColor : FOffBtnColor);
}

void TvxSwitch::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button != mbLeft) return;
    // Only a left press inside the capsule's rounded outline toggles, and non-left presses do not
    // reach the base handler.
    if (PtInRoundRect(X, Y, Width() / 2, TRect{0, 0, Width(), Height()})) SetState(FState == sOn ? sOff : sOn);
    TvxCapsuleControl::MouseDown(Button, Shift, X, Y);
}
