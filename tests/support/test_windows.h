// Windows the tests put on the headless screen.
#pragma once
#include "host/controls/GraphicControl.h"
#include "host/graphics/Canvas.h"

// A frameless top-level window placed in screen coordinates; a test derives from it to paint it.
class TTestPopup : public TCustomControl {
public:
    using TCustomControl::TCustomControl;

protected:
    void CreateParams(TCreateParams& P) override {
        TCustomControl::CreateParams(P);
        P.Style = WS_POPUP | WS_CLIPCHILDREN | (Visible() ? WS_VISIBLE : 0);
        P.WndParent = nullptr;
    }
};

// A control of any host class that fills itself with its Color.
template <class Base>
class TColorBlock : public Base {
public:
    using Base::Base;

protected:
    void Paint() override {
        this->Canvas()->Brush()->SetColor(this->Color());
        this->Canvas()->FillRect(this->ClientRect());
    }
};
