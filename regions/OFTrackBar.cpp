// Track-bar objects: a thumb from ActivePicture dragged or set along a track between two points.
#include "regions/ObjectsForm.h"
#include "regions/OFRects.h"

#include <algorithm>
#include <cmath>

using ofrect::Empty;

VX_PLAIN_CLASS_INFO(TOFTrackBarObject)

TOFTrackBarObject::TOFTrackBarObject(TvxObjectsForm* Form, int IDCode, const RECT& ObjectRect, const std::string& Hint,
                                     int Orientation, bool ClickJumps, int Value, int Maximum, int Minimum,
                                     POINT TrackStart, POINT TrackEnd, const RECT& ThumbRect,
                                     const RECT& PressedThumbRect)
    : TOFObject(Form, IDCode, ObjectRect, Hint, false, RECT{}, okTrackBar), FMinimum(Minimum), FMaximum(Maximum),
      FValue(std::clamp(Value, std::min(Minimum, Maximum), std::max(Minimum, Maximum))), FStart(TrackStart),
      FEnd(TrackEnd), FThumbRect(ThumbRect), FPressedRect(PressedThumbRect), FOrientation(Orientation),
      FClickJumps(ClickJumps) {
    FCentre = FPrevCentre = CentreOf(FValue);
}

POINT TOFTrackBarObject::CentreOf(int Value) const {
    // A track without a range keeps its thumb at the start rather than dividing by zero.
    const double f = FMaximum == FMinimum ? 0.0 : double(Value - FMinimum) / double(FMaximum - FMinimum);
    if (FOrientation == 0) return {LONG(std::nearbyint(f * (FEnd.x - FStart.x))) + FStart.x, FStart.y};
    return {FStart.x, LONG(std::nearbyint((1 - f) * (FEnd.y - FStart.y))) + FStart.y};
}

int TOFTrackBarObject::ValueOf(POINT Centre) const {
    double f = 0;
    if (FOrientation == 0) f = FEnd.x == FStart.x ? 0.0 : double(Centre.x - FStart.x) / double(FEnd.x - FStart.x);
    else f = FEnd.y == FStart.y ? 0.0 : 1 - double(Centre.y - FStart.y) / double(FEnd.y - FStart.y);
    return int(std::nearbyint(double(FMaximum - FMinimum) * f)) + FMinimum;
}

RECT TOFTrackBarObject::ThumbPlace(POINT c) const {
    const int hw = ofrect::Width(FThumbRect) / 2, hh = ofrect::Height(FThumbRect) / 2;
    return {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
}

void TOFTrackBarObject::Changed() {
    PaintImmediate();
    FPrevCentre = FCentre;  // the old thumb is gone from the screen now
    if (FForm->OnTrackBarChangeValueEvent()) FForm->OnTrackBarChangeValueEvent()(FForm, FIDCode, FValue);
}

void TOFTrackBarObject::SetValue(int Value) {
    if (Value == FValue) return;
    FValue = std::clamp(Value, std::min(FMinimum, FMaximum), std::max(FMinimum, FMaximum));
    FPrevCentre = FCentre;
    FCentre = CentreOf(FValue);
    Changed();
}

void TOFTrackBarObject::MoveThumb(POINT Centre) {
    if (Centre.x == FCentre.x && Centre.y == FCentre.y) return;
    FPrevCentre = FCentre;
    FCentre = Centre;
    FValue = ValueOf(Centre);
    Changed();
}

void TOFTrackBarObject::MouseDown(int X, int Y, TMouseButton Button) {
    const RECT thumb = ThumbPlace(FCentre);
    if (Button == mbLeft && ofrect::Contains(thumb, X, Y)) {
        FPressed = true;
        FLastX = X, FLastY = Y;
        FGrab = FOrientation == 0 ? FCentre.x - X : FCentre.y - Y;
        if (!Empty(FPressedRect)) PaintImmediate();
    } else if (Button == mbLeft && FClickJumps) {
        if (FOrientation == 0)
            MoveThumb({std::clamp<LONG>(X, std::min(FStart.x, FEnd.x), std::max(FStart.x, FEnd.x)), FStart.y});
        else
            MoveThumb({FStart.x, std::clamp<LONG>(Y, std::min(FStart.y, FEnd.y), std::max(FStart.y, FEnd.y))});
    }
    TOFObject::MouseDown(X, Y, Button);
}

void TOFTrackBarObject::MouseMove(int X, int Y) {
    if (FPressed) {
        // The thumb keeps the place where it was taken under the mouse, and stays on the track.
        POINT c = FCentre;
        if (FOrientation == 0) c.x = std::clamp<LONG>(X + FGrab, std::min(FStart.x, FEnd.x), std::max(FStart.x, FEnd.x));
        else c.y = std::clamp<LONG>(Y + FGrab, std::min(FStart.y, FEnd.y), std::max(FStart.y, FEnd.y));
        MoveThumb(c);
    }
    FLastX = X, FLastY = Y;
    TOFObject::MouseMove(X, Y);
}

void TOFTrackBarObject::MouseUp(int X, int Y, TMouseButton Button) {
    if (Button == mbLeft && FPressed) {
        FPressed = false;
        if (!Empty(FPressedRect)) PaintImmediate();
    }
    TOFObject::MouseUp(X, Y, Button);
}

RECT TOFTrackBarObject::PaintArea() const {
    // Both places, each as wide and high as the thumb's picture.
    const RECT a = ThumbPlace(FPrevCentre), b = ThumbPlace(FCentre);
    const int w = std::max(ofrect::Width(FThumbRect), ofrect::Width(FPressedRect));
    const int h = std::max(ofrect::Height(FThumbRect), ofrect::Height(FPressedRect));
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.left, b.left) + w, std::max(a.top, b.top) + h};
}

void TOFTrackBarObject::Paint(const TOFTarget& Target, bool) {
    // An immediate paint stands on Picture under both the old and the new place, so the old
    // thumb goes and the new one comes in one copy.
    const RECT& look = FPressed && !Empty(FPressedRect) ? FPressedRect : FThumbRect;
    const RECT at = ThumbPlace(FCentre);
    Target.Copy(FForm->ActiveBits(), look, at.left, at.top);
}
