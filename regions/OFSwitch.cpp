// Switch objects: on shows the active look; switching one of a group on turns the others off.
#include "regions/ObjectsForm.h"

VX_PLAIN_CLASS_INFO(TOFSwitchObject)

TOFSwitchObject::TOFSwitchObject(TvxObjectsForm* Form, int IDCode, const RECT& ObjectRect, const std::string& Hint,
                                 int GroupIndex, TSwitchState State, const RECT& ActiveRect)
    : TOFObject(Form, IDCode, ObjectRect, Hint, false, ActiveRect, okSwitch), FState(State),
      FGroupIndex(GroupIndex) {}

void TOFSwitchObject::SetState(TSwitchState Value) {
    // This switch stores its state, paints and fires its event before any sibling changes. Each
    // sibling is turned off through SetState, so it repaints and fires its own event as well.
    FState = Value;
    PaintImmediate();
    if (FForm->OnSwitchChangeStateEvent()) FForm->OnSwitchChangeStateEvent()(FForm, FIDCode, FState);
    // Only switching on affects the group, and group -1 means no group. Siblings that share this
    // IDCode are skipped.
    if (Value != swOn || FGroupIndex == -1) return;
    for (int i = 0; i < FForm->ObjectCount(); ++i) {
        auto* other = dynamic_cast<TOFSwitchObject*>(FForm->Objects(i));
        if (other && other != this && other->FGroupIndex == FGroupIndex && other->IDCode() != FIDCode)
            other->SetState(swOff);
    }
}

void TOFSwitchObject::MouseDown(int X, int Y, TMouseButton Button) {
    if (Button == mbLeft) SetState(FState == swOn ? swOff : swOn);
    TOFObject::MouseDown(X, Y, Button);
}

void TOFSwitchObject::MouseEnter() { FForm->ObjectEnter(FIDCode); }
void TOFSwitchObject::MouseLeave() { FForm->ObjectLeave(FIDCode); }

void TOFSwitchObject::Paint(const TOFTarget& Target, bool Immediate) {
    // An off switch paints only during an immediate paint, where it restores Picture over its
    // rectangle. In the form's full paint, Picture already lies under it.
    if (FState == swOn) Target.Copy(FForm->ActiveBits(), FActiveRect, FObjectRect.left, FObjectRect.top);
    else if (Immediate) Target.Copy(FForm->PictureBits(), FObjectRect, FObjectRect.left, FObjectRect.top);
}
