// Animation objects: frames side by side in a strip of ActivePicture.
#include "regions/ObjectsForm.h"

VX_PLAIN_CLASS_INFO(TOFAnimateObject)

TOFAnimateObject::TOFAnimateObject(TvxObjectsForm* Form, int IDCode, const RECT& ObjectRect, const std::string& Hint,
                                   int FrameCount, int FrameHeight, int FrameWidth, POINT StripOrigin)
    : TOFObject(Form, IDCode, ObjectRect, Hint, false, RECT{}, okAnimate), FFrameCount(FrameCount),
      FFrameWidth(FrameWidth + 1), FFrameHeight(FrameHeight + 1), FStripOrigin(StripOrigin) {}

// Any frame below 0 or at or above the count shows frame 0. Example: with 4 frames, 4 and -1 both
// give 0.
void TOFAnimateObject::ShowFrame(int Frame) {
    FFrame = Frame > FFrameCount - 1 || Frame < 0 ? 0 : Frame;
    PaintImmediate();
}

// The up event is reported only when the button is released inside the object.
void TOFAnimateObject::MouseUp(int X, int Y, TMouseButton Button) {
    if (Contains(X, Y)) FireMouseUp(X, Y, Button);
}

// The active flag means playing here: the mouse leaves it alone.
void TOFAnimateObject::MouseEnter() { FForm->ObjectEnter(FIDCode); }
void TOFAnimateObject::MouseLeave() { FForm->ObjectLeave(FIDCode); }

void TOFAnimateObject::Paint(const TOFTarget& Target, bool) {
    // The constructor stored the frame width plus one as the stride between frames. With
    // FrameWidth 15, frame 2 starts 32 pixels right of the strip origin and is copied to the
    // object's top-left.
    const int x = FStripOrigin.x + FFrame * FFrameWidth;
    Target.Copy(FForm->ActiveBits(), {x, FStripOrigin.y, x + FFrameWidth, FStripOrigin.y + FFrameHeight},
                FObjectRect.left, FObjectRect.top);
}
