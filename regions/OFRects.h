// Small rectangle helpers of the objects form and its objects (stored rectangles: right and
// bottom exclusive).
#pragma once
#include "platform/WinTypes.h"

namespace ofrect {

inline bool Empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
inline int Width(const RECT& r) { return r.right - r.left; }
inline int Height(const RECT& r) { return r.bottom - r.top; }
inline bool Contains(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }
// An inclusive rectangle as the objects keep it; narrower or lower than 2 pixels is empty.
inline RECT Stored(const RECT& r) {
    if (r.right - r.left < 1 || r.bottom - r.top < 1) return {0, 0, 0, 0};
    return {r.left, r.top, r.right + 1, r.bottom + 1};
}

} // namespace ofrect
