#include "graphics/PtInForm.h"

#include <cstdlib>

namespace {

bool InCircle(long long x, long long y, long long cx, long long cy, long long r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

} // namespace

bool PtInRoundRect(int X, int Y, int Radius, const TRect& Rect) {
    // A negative radius would widen the rectangle; it rounds nothing.
    const long long l = Rect.left, t = Rect.top, r = Rect.right, b = Rect.bottom, rad = Radius > 0 ? Radius : 0;
    // The rectangle less the corners, as a horizontal band and a vertical one.
    if (l + rad <= X && X < r - rad && t <= Y && Y < b) return true;
    if (t + rad < b - rad && l <= X && X < r && t + rad <= Y && Y < b - rad) return true;
    // Without a radius there are no corner circles: their centres would be the rectangle's
    // corners, three of which lie outside it.
    if (rad == 0) return false;
    return InCircle(X, Y, l + rad, t + rad, rad) || InCircle(X, Y, l + rad, b - rad, rad) ||
           InCircle(X, Y, r - rad, b - rad, rad) || InCircle(X, Y, r - rad, t + rad, rad);
}

bool PtInEllipse(int X, int Y, const TRect& Rect) {
    const int a = (Rect.right - Rect.left) / 2, b = (Rect.bottom - Rect.top) / 2;
    const double u = std::abs(double(X) - (Rect.left + a)) / (a ? a : 1);
    const double v = std::abs(double(Y) - (Rect.top + b)) / (b ? b : 1);
    return u * u + v * v <= 1;
}
