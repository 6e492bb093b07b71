// Progress-bar objects: filled from the active look, left to right or bottom to top.
#include "regions/ObjectsForm.h"
#include "regions/OFRects.h"

#include <algorithm>
#include <cmath>

VX_PLAIN_CLASS_INFO(TOFProgressBarObject)

TOFProgressBarObject::TOFProgressBarObject(TvxObjectsForm* Form, int IDCode, const RECT& ObjectRect,
                                           const std::string& Hint, int Orientation, int Position, int Maximum,
                                           int Minimum, const RECT& ActiveRect)
    : TOFObject(Form, IDCode, ObjectRect, Hint, false, ActiveRect, okProgressBar), FMinimum(Minimum),
      FMaximum(Maximum), FPosition(std::clamp(Position, std::min(Minimum, Maximum), std::max(Minimum, Maximum))),
      FOrientation(Orientation) {
    FExtent = FPrevExtent = ExtentOf(FPosition);
}

int TOFProgressBarObject::ExtentOf(int Position) const {
    // A bar without a range is empty rather than a division by zero.
    const double f = FMaximum == FMinimum ? 0.0 : double(Position - FMinimum) / double(FMaximum - FMinimum);
    if (FOrientation == 0) return int(std::nearbyint(f * ofrect::Width(FActiveRect)));
    return int(std::nearbyint((1 - f) * ofrect::Height(FActiveRect)));
}

void TOFProgressBarObject::SetPosition(int Value) {
    if (Value == FPosition) return;
    FPosition = std::clamp(Value, std::min(FMinimum, FMaximum), std::max(FMinimum, FMaximum));
    FPrevExtent = FExtent;
    FExtent = ExtentOf(FPosition);
    PaintImmediate();
}

// The bar only shows its value: the mouse changes no look.
void TOFProgressBarObject::MouseEnter() {
    FActive = true;
    FForm->ObjectEnter(FIDCode);
}

void TOFProgressBarObject::MouseLeave() {
    FActive = false;
    FForm->ObjectLeave(FIDCode);
}

void TOFProgressBarObject::Paint(const TOFTarget& Target, bool Immediate) {
    if (!Immediate && FPosition == FMinimum) return;
    const RECT& a = FActiveRect;
    const RECT filled = FOrientation == 0 ? RECT{a.left, a.top, a.left + FExtent, a.bottom}
                                          : RECT{a.left, a.top + FExtent, a.right, a.bottom};
    // An immediate paint stands on the object's area of Picture (the target's background).
    Target.Copy(FForm->ActiveBits(), filled, FObjectRect.left + (filled.left - a.left),
                FObjectRect.top + (filled.top - a.top));
}
