// The framework's point, size and rectangle: the platform's records under their framework
// names. Rectangles are right and bottom exclusive.
#pragma once
#include "platform/WinTypes.h"

using TPoint = POINT;
using TSize = SIZE;
using TRect = RECT;

constexpr TPoint Point(int x, int y) { return {x, y}; }
constexpr TRect Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }
constexpr TRect Bounds(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}
