// What the tests of the gauge, indicator and status controls share: a form on the headless
// screen with a striped panel to put transparent controls on, pixels relative to a control,
// and the live drawing-object count.
#pragma once
#include "host/controls/Panel.h"
#include "support/forms_testing.h"
#include "support/stripes.h"
#include "support/test_windows.h"

class IndicatorTest : public FormsTest {
protected:
    static constexpr int kFormX = 20, kFormY = 20;
    void SetUp() override {
        FormsTest::SetUp();
        form = MakeForm({kFormX, kFormY, kFormX + 320, kFormY + 240}, clWhite);
        stripes = new TStripes(form);
        stripes->SetBounds(0, 160, 320, 80);
        stripes->SetParent(form);
        form->Show();
        Settle();
    }
    // Puts a control on the form (or the stripes) at (x, y) with its size.
    template <class T>
    T* Place(T* control, int x, int y, int w, int h, TWinControl* parent = nullptr) {
        control->SetBounds(x, y, w, h);
        control->SetParent(parent ? parent : form);
        Settle();
        return control;
    }
    // The screen pixel at (x, y) of a control.
    static COLORREF At(TControl* c, int x, int y) {
        const POINT o = c->ClientOrigin();
        return ScreenPixel(o.x + x, o.y + y);
    }
    // Whether two colours differ by at most `slack` on every channel (text is smoothed, blurs round).
    static bool Near(COLORREF a, COLORREF b, int slack) {
        auto d = [](int x, int y) { return x > y ? x - y : y - x; };
        return d(GetRValue(a), GetRValue(b)) <= slack && d(GetGValue(a), GetGValue(b)) <= slack &&
               d(GetBValue(a), GetBValue(b)) <= slack;
    }
    // How many pixels of a control's rectangle show the colour (within the slack).
    static int Count(TControl* c, const RECT& r, COLORREF color, int slack = 0) {
        const POINT o = c->ClientOrigin();
        auto shot = Headless().CaptureScreen(RECT{o.x + r.left, o.y + r.top, o.x + r.right, o.y + r.bottom});
        int n = 0;
        for (int y = 0; y < r.bottom - r.top; ++y)
            for (int x = 0; x < r.right - r.left; ++x) n += Near(shot.Get(x, y), color, slack);
        return n;
    }
    static void MoveTo(TControl* c, int x, int y) {
        const POINT o = c->ClientOrigin();
        InjectMouseMove({o.x + x, o.y + y});
        Settle();
    }
    static void Press(TControl* c, int x, int y, int button, bool down) {
        const POINT o = c->ClientOrigin();
        InjectMouseButton({o.x + x, o.y + y}, button, down);
        Settle();
    }

    TForm* form = nullptr;
    TStripes* stripes = nullptr;
};
