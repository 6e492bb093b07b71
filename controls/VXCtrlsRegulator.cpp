// TvxRegulator: a capsule slider whose value follows the dragged knob on a timer.
#include "controls/VXCtrls.h"

#include "host/ClassInfo.h"
#include "host/controls/Messages.h"
#include "host/controls/Timer.h"

#include <algorithm>
#include <cmath>

const TClassInfo& TvxRegulator::StaticClass() {
    static const TClassInfo info = ClassOf<TvxRegulator>("TvxRegulator").Props({
        Prop("TimeInt", &TvxRegulator::TimeInt, &TvxRegulator::SetTimeInt).Default(100),
        Prop("OnChange", &TvxRegulator::OnChange, &TvxRegulator::SetOnChange),
        Prop("Value", &TvxRegulator::Value, &TvxRegulator::SetValue).Default(0),
        Prop("MinValue", &TvxRegulator::MinValue, &TvxRegulator::SetMinValue).Default(0),
        Prop("MaxValue", &TvxRegulator::MaxValue, &TvxRegulator::SetMaxValue).Default(100),
        ColorProp("BtnColor", &TvxRegulator::BtnColor, &TvxRegulator::SetBtnColor).Default(clBtnFace),
        Prop("FrameWidth", &TvxRegulator::FrameWidth, &TvxRegulator::SetFrameWidth).Default(1),
    });
    return info;
}
VX_REGISTER_CLASS(TvxRegulator);

TvxRegulator::TvxRegulator(TComponent* AOwner) : TvxCapsuleControl(AOwner) {
    SetBounds(0, 0, 30, 150);
    FKnob = KnobForValue();
}

TvxRegulator::~TvxRegulator() = default;

// Maps the value to the knob's centre line: MinValue sits at h - r (bottom of the track) and
// MaxValue at r (top), with linear rounding in between. For example, with h = 150, r = 15 and
// value 25 of 0..100, the track is 120 long, so the knob is at 150 - 15 - 30 = 105.
int TvxRegulator::KnobForValue() const {
    const int h = Height(), r = Radius();
    // An empty range (MinValue = MaxValue) keeps the knob at the bottom.
    if (FMaxValue == FMinValue) return h - r;
    return h - r - int(std::lrint(double(h - 2 * r) * (FValue - FMinValue) / (FMaxValue - FMinValue)));
}

// Inverse of KnobForValue: the knob's distance below the top of the track becomes a fraction,
// which is flipped so that up means more. With h = 150, r = 15 and knob 105, 1 - 90/120 = 0.25,
// which gives 25 of 0..100.
int TvxRegulator::ValueForKnob(int Knob) const {
    const int h = Height(), r = Radius();
    if (h - 2 * r <= 0) return FMinValue;  // no track to run on
    return int(std::lrint(double(FMaxValue - FMinValue) * (1 - double(Knob - r) / (h - 2 * r)))) + FMinValue;
}

void TvxRegulator::SetTimeInt(std::uint32_t Value) {
    // An interval of zero becomes 1.
    Value = std::max<std::uint32_t>(Value, 1);
    if (FTimeInt == Value) return;
    FTimeInt = Value;
    // A running timer takes the new interval at once; otherwise MouseDown applies it when the next
    // drag starts.
    if (FTimer) FTimer->SetInterval(Value);
}

void TvxRegulator::SetValue(int Value) {
    // While a description is read the bounds may still come; Loaded clamps.
    if (!ComponentState().Contains(csLoading)) Value = std::max(std::min(Value, FMaxValue), FMinValue);
    if (FValue == Value) return;
    FValue = Value;
    // Either end goes straight to its track end, and values in between are scaled by KnobForValue.
    // While loading, the value may lie outside the range, and Loaded then places the knob again.
    FKnob = Value == FMinValue ? Height() - Radius() : Value == FMaxValue ? Radius() : KnobForValue();
    Invalidate();
    // OnChange fires for changes made in code as well as drags, but only when the stored value
    // actually differs.
    if (FOnChange) FOnChange(this);
}

void TvxRegulator::SetMinValue(int Value) {
    if (FMinValue == Value) return;
    FMinValue = Value;
    ValueRangeChanged();
}

void TvxRegulator::SetMaxValue(int Value) {
    if (FMaxValue == Value) return;
    FMaxValue = Value;
    ValueRangeChanged();
}

// Clamps the current value into the new range. The max/min order means a turned-round range (Min
// 50, Max 10) yields Min. OnChange fires even when the value itself did not move.
void TvxRegulator::ValueRangeChanged() {
    if (ComponentState().Contains(csLoading)) return;
    FValue = std::max(std::min(FValue, FMaxValue), FMinValue);
    FKnob = KnobForValue();
    Invalidate();
    if (FOnChange) FOnChange(this);
}

// Runs once every property has been read, and does the clamping that SetValue and
// ValueRangeChanged skipped while loading. It neither repaints nor raises OnChange.
void TvxRegulator::Loaded() {
    TvxCapsuleControl::Loaded();
    FValue = std::max(std::min(FValue, FMaxValue), FMinValue);
    FKnob = KnobForValue();
}

void TvxRegulator::SetBtnColor(TColor Value) {
    if (FBtnColor == Value) return;
    FBtnColor = Value;
    Invalidate();
}

// The knob position depends on the height, so every resize recomputes it from the value.
void TvxRegulator::Resized() { FKnob = KnobForValue(); }

void TvxRegulator::Paint() {
    const int w = Width(), h = Height(), r = Radius();
    DrawCapsule(TRect{w / 2 - 2, r, w / 2 + 3, h - r}, FKnob, FBtnColor);
    // Tick compares against the knob that was last painted.
    FDrawnKnob = FKnob;
}

void TvxRegulator::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    const TRect knob = KnobRect(FKnob);
    // f is half the knob's width, and (left + f, top + f) is its centre. Only a left press inside
    // that circle starts a drag; other presses do not even reach the base handler.
    const int f = (knob.right - knob.left) / 2;
    const double dx = X - (knob.left + f), dy = Y - (knob.top + f);
    if (Button != mbLeft || std::sqrt(dx * dx + dy * dy) > f) return;
    FDragging = true;
    // Both Y values start equal, so the first tick finds no movement.
    FLastY = FCurY = Y;
    // The timer is created on the first drag and kept for later ones.
    if (!FTimer) {
        FTimer = std::make_unique<TTimer>(nullptr);
        FTimer->SetOnTimer([this](TObject*) { Tick(); });
    }
    FTimer->SetInterval(FTimeInt);
    FTimer->SetEnabled(true);
    TvxCapsuleControl::MouseDown(Button, Shift, X, Y);
}

void TvxRegulator::MouseMove(TShiftState Shift, int X, int Y) {
    if (FDragging) FCurY = Y;
    TvxCapsuleControl::MouseMove(Shift, X, Y);
}

void TvxRegulator::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    StopDrag();
    TvxCapsuleControl::MouseUp(Button, Shift, X, Y);
}

void TvxRegulator::WndProc(TMessage& Message) {
    // Hiding or disabling the control mid-drag ends the drag and stops the timer.
    if (Message.Msg == CM_VISIBLECHANGED || Message.Msg == CM_ENABLEDCHANGED) StopDrag();
    TvxCapsuleControl::WndProc(Message);
}

void TvxRegulator::StopDrag() {
    FDragging = false;
    if (FTimer) FTimer->SetEnabled(false);
}

void TvxRegulator::Tick() {
    const int r = Radius();
    // The knob moves by the pointer travel since the last accepted step and is clamped to the
    // track. The std::max keeps the upper bound at or above r, as std::clamp requires, when the
    // control is shorter than 2 * r.
    const int knob = std::clamp(FKnob + (FCurY - FLastY), r, std::max(r, Height() - r));
    // A pointer pushed beyond an end must come back before the knob moves again.
    if (knob == FDrawnKnob) return;
    FKnob = knob;
    Repaint();
    const int old = FValue;
    FValue = ValueForKnob(knob);
    // FLastY advances only when the knob really moves, so travel past an end keeps piling up until
    // the pointer returns.
    FLastY = FCurY;
    FDrawnKnob = knob;
    // OnChange fires only when the rounded value changed, not on every knob pixel.
    if (FValue != old && FOnChange) FOnChange(this);
}
