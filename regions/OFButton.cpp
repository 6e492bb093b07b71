// Button objects: pressed looks, latching groups.
#include "regions/ObjectsForm.h"
#include "regions/OFRects.h"

using ofrect::Empty;

VX_PLAIN_CLASS_INFO(TOFButtonObject)

TOFButtonObject::TOFButtonObject(TvxObjectsForm* Form, int IDCode, const RECT& ObjectRect, const std::string& Hint,
                                 bool Morph, int GroupIndex, const RECT& DownRect, const RECT& ActiveRect)
    : TOFObject(Form, IDCode, ObjectRect, Hint, Morph, ActiveRect, okButton), FDownRect(DownRect),
      FGroupIndex(GroupIndex) {}

bool TOFButtonObject::HasDownLook() const { return !Empty(FDownRect); }

// Releasing repaints only a button that has a down look, and a morphing one fades back through
// StartMorph. Pressing fixes the factor at 1 and then repaints. In a group, pressing releases
// every other down button with the same group index, and those SetDown(false) calls return before
// the group loop, so nothing recurses.
void TOFButtonObject::SetDown(bool Value) {
    FDown = Value;
    if (!Value) {
        if (!HasDownLook()) return;
        PaintImmediate();
        if (FMorph) FForm->StartMorph();
        return;
    }
    if (HasDownLook()) {
        if (FMorph) SetMorphFactor(1);
        PaintImmediate();
    }
    if (!Grouped()) return;
    for (int i = 0; i < FForm->ObjectCount(); ++i) {
        auto* other = dynamic_cast<TOFButtonObject*>(FForm->Objects(i));
        if (other && other != this && other->FGroupIndex == FGroupIndex && other->IDCode() != FIDCode && other->FDown)
            other->SetDown(false);
    }
}

void TOFButtonObject::MouseDown(int X, int Y, TMouseButton Button) {
    // Only the left button presses. A grouped button is not released on the up event (see
    // MouseUp), so it stays down until another button of its group is pressed.
    if (Button == mbLeft && !FDown) SetDown(true);
    TOFObject::MouseDown(X, Y, Button);
}

void TOFButtonObject::MouseUp(int X, int Y, TMouseButton Button) {
    if (Button == mbLeft && !Grouped() && FDown) SetDown(false);
    TOFObject::MouseUp(X, Y, Button);
}

void TOFButtonObject::MouseEnter() {
    FActive = true;
    if (!(FDown && Grouped())) {
        if (FDown && HasDownLook()) PaintImmediate();
        if (!Empty(FActiveRect) && (!FDown || (!HasDownLook() && !Grouped()))) ShowLook();
    }
    FForm->ObjectEnter(FIDCode);
}

void TOFButtonObject::MouseLeave() {
    FActive = false;
    if (!(FDown && Grouped())) {
        if (FDown && FMorph) SetMorphFactor(1);
        if ((!Empty(FActiveRect) && !FDown) || (FDown && HasDownLook()) ||
            (!Empty(FActiveRect) && !HasDownLook() && !Grouped())) {
            if (FMorph) FForm->StartMorph();
            else PaintImmediate();
        }
    }
    FForm->ObjectLeave(FIDCode);
}

// A grouped button shows its down look whenever it is down. An ungrouped one shows it only while
// it is down, under the pointer and has a down look.
void TOFButtonObject::Paint(const TOFTarget& Target, bool Immediate) {
    if ((FDown && FActive && HasDownLook() && !Grouped()) || (FDown && Grouped()))
        Target.Copy(FForm->ActiveBits(), FDownRect, FObjectRect.left, FObjectRect.top);
    else
        PaintBase(Target, Immediate);
}

bool TOFButtonObject::NeedsMorphStep() const {
    const bool b = TOFObject::NeedsMorphStep();
    if (Grouped() && HasDownLook() && b) return !FDown;  // a latched button does not fade
    return b;
}
