// The screen's pixel at a point of a control, for the demo windows' tests.
#pragma once
#include "support/demo_testing.h"

inline COLORREF PixelOf(TControl* c, int x, int y) {
    const POINT p = c->ClientToScreen({x, y});
    return ScreenPixel(p.x, p.y);
}
