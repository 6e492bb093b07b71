// THintWindow: the small top-level window that shows a control's hint. It floats above every
// other window and never takes activation. The application makes one of its HintWindowClass
// whenever it shows a hint, so a program can put a class of its own in its place.
#pragma once
#include "host/controls/GraphicControl.h"

// Whether a message of the message loop ends a hint: a click, a key, the wheel.
bool EndsHint(const MSG& Msg);

class THintWindow : public TCustomControl {
    VX_CLASS(THintWindow, TCustomControl)

    explicit THintWindow(TComponent* AOwner);

    // Shows Hint in Rect (screen coordinates), kept on the screen.
    virtual void ActivateHint(RECT Rect, const std::string& Hint);
    // The same with the data a hint handler attached; this class has no use for the data.
    virtual void ActivateHintData(RECT Rect, const std::string& Hint, void* Data);
    // The rectangle at (0, 0) that Hint needs, its lines broken at MaxWidth.
    virtual RECT CalcHintRect(int MaxWidth, const std::string& Hint, void* Data);
    // Hides the hint and lets its window go.
    virtual void ReleaseHandle();
    // Whether a message of the message loop ends the hint; EndsHint unless a class knows better.
    virtual bool IsHintMsg(const MSG& Msg) const;

    // Paint, and the frame when the window has WS_BORDER (our windows draw no frame of their own).
    void PaintWindow(HDC DC) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void Paint() override;
};
