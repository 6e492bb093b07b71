// TvxBMPSlider: keys, the mouse held beside the thumb (repeating), dragging the thumb, focus.
#include "controls/BMSlider.h"

#include "host/controls/Messages.h"
#include "host/controls/Timer.h"

#include <algorithm>
#include <climits>

namespace {
// The held-mouse repeat interval. The first step comes at once on the press, and further steps
// come on each tick for as long as the button stays down.
constexpr std::uint32_t kRepeatMs = 400;
}

namespace {
// A step beyond the int range stops at its end; SetValue clamps into the slider's range.
int Saturated(long long V) { return int(std::clamp<long long>(V, INT_MIN, INT_MAX)); }
}  // namespace

// Snaps up to the next multiple of Increment. With Increment 10, a Value of 25 gives 10 * (2 + 1)
// = 30, and 30 gives 40. The product is formed in long long, so it cannot overflow before
// Saturated; SetValue then clamps it into the slider's range.
void TvxBMPSlider::StepUp() { SetValue(Saturated((long long)FIncrement * (FValue / FIncrement + 1))); }
// Snaps down by the same rule: with Increment 10, a Value of 30 gives 10 * (3 - 1) = 20.
void TvxBMPSlider::StepDown() { SetValue(Saturated((long long)FIncrement * (FValue / FIncrement - 1))); }

void TvxBMPSlider::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    // Asks the dialog manager to hand the arrow keys to this control so that KeyDown receives
    // them. This message is answered here without reaching the base handler.
    case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS; return;
    case CM_ENABLEDCHANGED:
    // Disabling or hiding the slider ends a held press, so the repeat timer stops. The message
    // still goes on to the base handler.
    case CM_VISIBLECHANGED: StopHolding(); break;
    default: break;
    }
    TEffectCControl::WndProc(Message);
}

// Every change of size, with or without a window yet, comes through here.
void TvxBMPSlider::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Compared before the base call, because that call updates Width and Height.
    const bool sized = AWidth != Width() || AHeight != Height();
    TEffectCControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    // While Reading() is true the layout is left out; a move that keeps the size is left out too.
    if (sized && !Reading()) Layout();
}

void TvxBMPSlider::KeyDown(WORD& Key, TShiftState Shift) {
    // Any modifier key passes the key on unhandled.
    if (Shift.Contains(ssShift) || Shift.Contains(ssCtrl) || Shift.Contains(ssAlt)) {
        TEffectCControl::KeyDown(Key, Shift);
        return;
    }
    switch (Key) {
    case VK_HOME: SetValue(FMinValue); break;
    case VK_END: SetValue(FMaxValue); break;
    // An arrow key across the orientation goes to the base handler with Key left as it is.
    case VK_LEFT: if (Horizontal()) StepDown(); else return TEffectCControl::KeyDown(Key, Shift); break;
    case VK_RIGHT: if (Horizontal()) StepUp(); else return TEffectCControl::KeyDown(Key, Shift); break;
    case VK_UP: if (!Horizontal()) StepUp(); else return TEffectCControl::KeyDown(Key, Shift); break;
    case VK_DOWN: if (!Horizontal()) StepDown(); else return TEffectCControl::KeyDown(Key, Shift); break;
    default: TEffectCControl::KeyDown(Key, Shift); return;
    }
    // Key is cleared only for keys handled here, so they are not processed again further up.
    Key = 0;
}

// ---- the mouse on the ruler -------------------------------------------------------------------

TvxBMPSlider::THeldSide TvxBMPSlider::SideAt(TPoint P) const {
    if (Horizontal()) {
        // Points exactly on the thumb's edges count as the thumb. Horizontally, the left side
        // decreases the value.
        if (P.x < FThumb->Left()) return hsDecrease;
        if (P.x > FThumb->Left() + FThumb->Width()) return hsIncrease;
    } else {
        // Vertically the top is the high end, so a point above the thumb increases the value.
        if (P.y < FThumb->Top()) return hsIncrease;
        if (P.y > FThumb->Top() + FThumb->Height()) return hsDecrease;
    }
    return hsThumb;
}

void TvxBMPSlider::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TEffectCControl::MouseDown(Button, Shift, X, Y);
    // Non-left buttons and double clicks get only the base handling.
    if (Button != mbLeft || Shift.Contains(ssDouble)) return;
    if (CanFocus()) SetFocus();
    FHolding = true;
    FLastPoint = TPoint{X, Y};
    // The side is fixed at the press; RepeatStep steps only while the pointer is still on that
    // side.
    FHeldSide = SideAt(FLastPoint);
    RepeatStep();
}

void TvxBMPSlider::RepeatStep() {
    // Each step moves the thumb toward the pointer. Once the thumb reaches the pointer, SideAt
    // stops matching and stepping pauses, while the timer keeps running until release.
    if (SideAt(FLastPoint) == FHeldSide) {
        if (FHeldSide == hsIncrease) StepUp();
        else if (FHeldSide == hsDecrease) StepDown();
    }
    // Timer ticks come back through here, and FRepeating keeps them from re-arming the timer.
    if (FRepeating) return;
    if (!FTimer) {
        // The timer is created on the first press, with no owner, and is kept for later presses.
        FTimer = std::make_unique<TTimer>(nullptr);
        FTimer->SetInterval(kRepeatMs);
        FTimer->SetOnTimer([this](TObject*) { RepeatStep(); });
    }
    FTimer->SetEnabled(true);
    FRepeating = true;
}

void TvxBMPSlider::MouseMove(TShiftState Shift, int X, int Y) {
    // Only the position during a hold is recorded; RepeatStep compares it against the thumb.
    if (FHolding) FLastPoint = TPoint{X, Y};
    TEffectCControl::MouseMove(Shift, X, Y);
}

void TvxBMPSlider::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    StopHolding();
    TEffectCControl::MouseUp(Button, Shift, X, Y);
}

void TvxBMPSlider::StopHolding() {
    // The timer is disabled but kept.
    if (FTimer) FTimer->SetEnabled(false);
    FRepeating = false;
    FHolding = false;
}

// ---- the mouse on the thumb -------------------------------------------------------------------

void TvxBMPSlider::ThumbMouseDown(TMouseButton Button, TShiftState, int X, int Y) {
    // A press with any button takes focus, but only the left button drags.
    if (CanFocus()) SetFocus();
    if (Button != mbLeft) return;
    // Where inside the thumb the press landed. Subtracting it in ThumbMouseMove keeps the thumb
    // from jumping under the pointer.
    FGrabOffset = Horizontal() ? X : Y;
    FDragging = true;
    FThumb->SetDown(true);
}

void TvxBMPSlider::ThumbMouseMove(TShiftState Shift, int X, int Y) {
    if (!FDragging || !Shift.Contains(ssLeft)) return;
    const TPoint p{X + FThumb->Left(), Y + FThumb->Top()};
    // Example: grabbed at X=5 with the thumb's left at 40, a move to thumb-local X=12 gives p.x =
    // 52, so MoveThumb(47).
    MoveThumb((Horizontal() ? p.x : p.y) - FGrabOffset);
}

void TvxBMPSlider::ThumbMouseUp(TMouseButton, TShiftState, int, int) {
    // Any button's release ends the drag.
    FDragging = false;
    FThumb->SetDown(false);
}

// ---- focus ----------------------------------------------------------------------------------

void TvxBMPSlider::DoEnter() {
    SetFocusMark(true);
    TEffectCControl::DoEnter();
}

void TvxBMPSlider::DoExit() {
    SetFocusMark(false);
    TEffectCControl::DoExit();
}

void TvxBMPSlider::SetFocusMark(bool Value) {
    if (Value == FFocused) return;
    FFocused = Value;
    // FFocused is kept even when soShowFocus is off; only the repaint is left out.
    if (!FOptions.Contains(soShowFocus)) return;
    RepaintFlickerFree();
    // The thumb is a window of its own, so it is invalidated separately from the slider's repaint.
    FThumb->Invalidate();
}
