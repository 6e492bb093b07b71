// The two kinds of control that draw themselves through a canvas: TGraphicControl, which has no
// window and paints on its parent's device context, and TCustomControl, which has one.
#pragma once
#include <memory>
#include "host/controls/WinControl.h"

class TGraphicControl : public TControl {
    VX_CLASS(TGraphicControl, TControl)

    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;
    TCanvas* Canvas() const { return FCanvas.get(); }
    void WndProc(TMessage& Message) override;

protected:
    // Draws the control on Canvas, whose origin is the control's top-left corner.
    virtual void Paint() {}

private:
    std::unique_ptr<TCanvas> FCanvas;
};

class TCustomControl : public TWinControl {
    VX_CLASS(TCustomControl, TWinControl)

    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;
    TCanvas* Canvas() const { return FCanvas.get(); }
    void PaintWindow(HDC DC) override;

protected:
    virtual void Paint() {}

private:
    std::unique_ptr<TCanvas> FCanvas;
};
