/*
 * Links the two canvas-drawing control kinds to painting. Each builds its canvas in its
 * constructor, binds it to the device context for one paint, copies the control's font into it,
 * calls the virtual Paint and then unbinds it, so the canvas never holds a context after the
 * paint.
 */
#include "host/controls/GraphicControl.h"
#include "host/graphics/Canvas.h"

VX_PLAIN_CLASS_INFO(TGraphicControl)

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner), FCanvas(std::make_unique<TCanvas>()) {}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::WndProc(TMessage& Message) {
    // A windowless control paints into the device context its parent passes with the message.
    if (Message.Msg == WM_PAINT && Message.WParam) {
        FCanvas->SetHandle(reinterpret_cast<HDC>(Message.WParam));
        FCanvas->Font()->Assign(Font());
        Paint();
        FCanvas->SetHandle(nullptr);
        return;
    }
    // A WM_PAINT whose WParam is zero, and every other message, takes TControl's path.
    TControl::WndProc(Message);
}

VX_PLAIN_CLASS_INFO(TCustomControl)

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner), FCanvas(std::make_unique<TCanvas>()) {}

TCustomControl::~TCustomControl() = default;

void TCustomControl::PaintWindow(HDC DC) {
    FCanvas->SetHandle(DC);
    FCanvas->Font()->Assign(Font());
    Paint();
    FCanvas->SetHandle(nullptr);
}
