/*
 * Base behaviour for the objects drawn on a form. TOFTarget maps form coordinates into a bitmap
 * whose top-left stands at Origin, and copies or blends rectangles of a source bitmap into it.
 * TOFObject keeps the object's rectangle, its active-look rectangle, an active flag set while the
 * pointer is over it, and a morph factor between 0 and 1. Entering or leaving sets the flag and
 * then either repaints at once or asks the form to start a morph. MorphStep moves the factor one
 * tenth toward the flag, and every repaint goes through the form's PaintObject.
 */
#include "regions/ObjectsForm.h"
#include "regions/OFRects.h"

#include <cmath>

using namespace ofrect;

void TOFTarget::Copy(const TEffectBmp& source, const RECT& from, int x, int y) const {
    if (Empty(from)) return;
    const int l = x - Origin.x, t = y - Origin.y;
    // The destination rectangle passed to CopyRect ends one pixel short of left plus width.
    // Example: from {10,10,20,15}, x = 30, y = 10, Origin (25,0) gives {5,10,14,14}.
    Bits.CopyRect(source, {l, t, l + Width(from) - 1, t + Height(from) - 1}, from.left, from.top);
}

void TOFTarget::Blend(const TEffectBmp& source, const RECT& from, int x, int y, double factor) const {
    if (Empty(from)) return;
    const int l = x - Origin.x, t = y - Origin.y;
    Bits.BlendRect(source, {l, t, l + Width(from) - 1, t + Height(from) - 1}, factor, from.left, from.top);
}

VX_PLAIN_CLASS_INFO(TOFObject)

TOFObject::TOFObject(TvxObjectsForm* Form, int IDCode, const RECT& ObjectRect, const std::string& Hint, bool Morph,
                     const RECT& ActiveRect, BYTE Kind)
    : FForm(Form), FObjectRect(ObjectRect), FActiveRect(ActiveRect), FIDCode(IDCode), FKind(Kind),
      FMorph(Morph && !Empty(ActiveRect)), FHint(Hint) {}

void TOFObject::SetMorphFactor(double Value) {
    // Example: 1.3 becomes 1 and -0.2 becomes 0.
    if (!(Value > 0)) Value = 0;  // also what is not a number
    FMorphFactor = Value > 1 ? 1 : Value;
}

bool TOFObject::Contains(int X, int Y) const { return ofrect::Contains(FObjectRect, X, Y); }

void TOFObject::FireMouseDown(int X, int Y, TMouseButton Button) {
    if (!FForm->OnMouseDownEvent()) return;
    TRect r = FObjectRect;
    FForm->OnMouseDownEvent()(FForm, FIDCode, X, Y, r, Button);
}

void TOFObject::FireMouseUp(int X, int Y, TMouseButton Button) {
    if (!FForm->OnMouseUpEvent()) return;
    TRect r = FObjectRect;
    FForm->OnMouseUpEvent()(FForm, FIDCode, X, Y, r, Button);
}

void TOFObject::FireMouseMove(int X, int Y) {
    if (!FForm->OnMOuseMoveEvent()) return;
    TRect r = FObjectRect;
    FForm->OnMOuseMoveEvent()(FForm, FIDCode, X, Y, r);
}

void TOFObject::MouseDown(int X, int Y, TMouseButton Button) { FireMouseDown(X, Y, Button); }

void TOFObject::MouseUp(int X, int Y, TMouseButton Button) {
    // An up event is reported only while the pointer is still over the object.
    if (FActive) FireMouseUp(X, Y, Button);
}

void TOFObject::MouseMove(int X, int Y) { FireMouseMove(X, Y); }

void TOFObject::ShowLook() {
    if (Empty(FActiveRect)) return;
    if (FMorph) FForm->StartMorph();
    else PaintImmediate();
}

void TOFObject::MouseEnter() {
    FActive = true;
    ShowLook();
    FForm->ObjectEnter(FIDCode);
}

void TOFObject::MouseLeave() {
    FActive = false;
    ShowLook();
    FForm->ObjectLeave(FIDCode);
}

// A step is due while the factor has not yet reached the end that matches FActive: 1 when active,
// 0 when not.
bool TOFObject::NeedsMorphStep() const { return (FActive && FMorphFactor < 1) || (!FActive && FMorphFactor > 0); }

void TOFObject::MorphStep() {
    // In whole tenths, so that ten steps make a whole fade despite rounding.
    SetMorphFactor(std::round(FMorphFactor * 10 + (FActive ? 1 : -1)) / 10);
    PaintImmediate();
}

bool TOFObject::Between() const { return FMorph && (FActive ? FMorphFactor != 1 : FMorphFactor != 0); }

void TOFObject::PaintImmediate() { FForm->PaintObject(this); }

void TOFObject::Paint(const TOFTarget& Target, bool Immediate) { PaintBase(Target, Immediate); }

// There are three cases. In mid-fade, Picture is drawn and the active look is blended over it by
// FMorphFactor. When inactive or without an active look, Picture is copied only for an immediate
// paint, and otherwise nothing is drawn. When fully active, the active look is copied.
void TOFObject::PaintBase(const TOFTarget& Target, bool Immediate) {
    const POINT at{FObjectRect.left, FObjectRect.top};
    if (Between()) {
        Target.Copy(FForm->PictureBits(), FObjectRect, at.x, at.y);
        Target.Blend(FForm->ActiveBits(), FActiveRect, at.x, at.y, FMorphFactor);
    } else if (!FActive || Empty(FActiveRect)) {
        if (Immediate) Target.Copy(FForm->PictureBits(), FObjectRect, at.x, at.y);
    } else {
        Target.Copy(FForm->ActiveBits(), FActiveRect, at.x, at.y);
    }
}
