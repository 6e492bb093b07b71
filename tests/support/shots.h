// Comparing two shots of the screen or of a picture.
#pragma once
#include "platform/gdi/Surface.h"

#include <algorithm>

// Pixels that differ between two shots; shots of different sizes differ everywhere.
inline int Changed(const Surface& a, const Surface& b) {
    if (a.width != b.width || a.height != b.height) return std::max(a.width * a.height, b.width * b.height);
    int n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) n += a.Get(x, y) != b.Get(x, y);
    return n;
}
