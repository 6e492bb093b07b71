// The screen's pixels at a control, for the demo windows' tests.
#pragma once
#include "support/demo_testing.h"

#include <vector>

inline COLORREF PixelOf(TControl* c, int x, int y) {
    const POINT p = c->ClientToScreen({x, y});
    return ScreenPixel(p.x, p.y);
}

// Every pixel of the control, row by row.
inline std::vector<COLORREF> PixelsOf(TControl* c) {
    const POINT o = c->ClientToScreen({0, 0});
    const Surface s = Headless().CaptureScreen(RECT{o.x, o.y, o.x + c->Width(), o.y + c->Height()});
    std::vector<COLORREF> pixels;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) pixels.push_back(s.Get(x, y));
    return pixels;
}
