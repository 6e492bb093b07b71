// A windowed parent painted in vertical stripes, to show what transparent controls let through,
// and the live drawing-object count for the resource checks.
#pragma once
#include "host/controls/GraphicControl.h"
#include "host/graphics/Canvas.h"
#include "platform/gdi/GdiObject.h"

// Vertical stripes four pixels wide, red and blue.
class TStripes : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    static constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);
    static COLORREF StripeAt(int x) { return x / 4 % 2 ? kBlue : kRed; }

protected:
    void Paint() override {
        for (int x = 0; x < Width(); x += 4) {
            Canvas()->Brush()->SetColor(x / 4 % 2 ? clBlue : clRed);
            Canvas()->FillRect({x, 0, x + 4, Height()});
        }
    }
};

inline int LiveDrawingObjects() {
    int n = 0;
    for (int k = 0; k < int(GdiKind::Count); ++k) n += GdiLiveObjects(GdiKind(k));
    return n;
}
