// TvxMoveForm: the area by which a frameless window is dragged.
#include "controls/VXCtrls.h"

#include "host/ClassInfo.h"
#include "host/controls/Messages.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls/Published.h"

const TClassInfo& TvxMoveForm::StaticClass() {
    static const TClassInfo info = Unpublish(ClassOf<TvxMoveForm>("TvxMoveForm"), {"Caption"});
    return info;
}
VX_REGISTER_CLASS(TvxMoveForm);

TvxMoveForm::TvxMoveForm(TComponent* AOwner) : TGraphicControl(AOwner) { SetBounds(0, 0, 100, 100); }

bool TvxMoveForm::OwnerIsItsWindow() const {
    auto* owner = dynamic_cast<TWinControl*>(Owner());
    if (!owner || owner->Parent() || !owner->HandleAllocated()) return false;
    for (TWinControl* p = Parent(); p; p = p->Parent())
        if (p == owner) return true;
    return false;
}

void TvxMoveForm::WndProc(TMessage& Message) {
    // Over its own top-level window the area is a caption: the window manager (or the headless
    // back end in its place) moves the window, exactly as it follows the pointer.
    if (Message.Msg == CM_NCHITTEST) {
        Message.Result = OwnerIsItsWindow() && Enabled() && !ComponentState().Contains(csDesigning) ? HTCAPTION : 0;
        return;
    }
    TGraphicControl::WndProc(Message);
}

void TvxMoveForm::Paint() {
    if (!ComponentState().Contains(csDesigning)) return;
    TCanvas* canvas = Canvas();
    canvas->Pen()->SetStyle(psDash);
    canvas->Brush()->SetStyle(bsClear);
    canvas->Rectangle(0, 0, Width(), Height());
}

void TvxMoveForm::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft) FDragging = true;
    FGrabX = X, FGrabY = Y;
    TGraphicControl::MouseDown(Button, Shift, X, Y);
}

void TvxMoveForm::MouseMove(TShiftState Shift, int X, int Y) {
    // Only a control can be moved; an owner of another kind leaves the area inert.
    if (auto* owner = dynamic_cast<TControl*>(Owner()); FDragging && owner)
        owner->SetBounds(X + owner->Left() - FGrabX, Y + owner->Top() - FGrabY, owner->Width(), owner->Height());
    TGraphicControl::MouseMove(Shift, X, Y);
}

void TvxMoveForm::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    FDragging = false;
    TGraphicControl::MouseUp(Button, Shift, X, Y);
}
