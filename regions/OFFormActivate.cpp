// Form-activation objects: a title whose look follows the window's activation and which can
// move the window.
#include "regions/ObjectsForm.h"

VX_PLAIN_CLASS_INFO(TOFShowFormActivateObject)

TOFShowFormActivateObject::TOFShowFormActivateObject(TvxObjectsForm* Form, int IDCode, const RECT& ObjectRect,
                                                     const std::string& Hint, bool MovesForm, bool Morph,
                                                     const RECT& ActiveRect)
    : TOFObject(Form, IDCode, ObjectRect, Hint, Morph, ActiveRect, okFormActivate), FMovesForm(MovesForm) {}

void TOFShowFormActivateObject::MouseDown(int X, int Y, TMouseButton Button) {
    if (FMovesForm) {
        FMoving = true;
        FStartX = X, FStartY = Y;
    }
    FireMouseDown(X, Y, Button);
}

void TOFShowFormActivateObject::MouseMove(int X, int Y) {
    if (FMoving) FForm->MoveOwner(X - FStartX, Y - FStartY);
    FireMouseMove(X, Y);
}

void TOFShowFormActivateObject::MouseUp(int X, int Y, TMouseButton Button) {
    if (Contains(X, Y)) FireMouseUp(X, Y, Button);
    FMoving = false;
}

// The look follows the window's activation, not the mouse.
void TOFShowFormActivateObject::MouseEnter() { FForm->ObjectEnter(FIDCode); }
void TOFShowFormActivateObject::MouseLeave() { FForm->ObjectLeave(FIDCode); }
