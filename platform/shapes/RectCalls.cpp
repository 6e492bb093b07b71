// FillRect, FrameRect, InvertRect and DrawFocusRect: rectangles painted without the pen.
#include "../GdiShapes.h"
#include "../SysColors.h"
#include "Painter.h"

#include <algorithm>
#include <cstdint>

namespace {

// A brush given as a system colour index + 1 stands for that colour's brush.
const BrushObject* ResolveBrush(HBRUSH brush) {
    const auto value = reinterpret_cast<std::uintptr_t>(brush);
    if (value >= 1 && value <= std::uintptr_t(COLOR_ENDCOLORS) + 1) return GetSysColorBrush(int(value - 1));
    // Handles are checked before use: anything but a brush is refused.
    const auto* object = reinterpret_cast<const GdiObject*>(brush);
    return object && object->kind == GdiKind::Brush ? brush : nullptr;
}

// The device rectangle of a logical one, unchanged (not normalised); false when out of range.
bool DeviceRect(const Painter& p, const RECT& r, RECT& out) {
    POINT a, b;
    if (!p.ToDevice(r.left, r.top, a) || !p.ToDevice(r.right, r.bottom, b)) return false;
    out = {a.x, a.y, b.x, b.y};
    return true;
}

bool Empty(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

} // namespace

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    const BrushObject* b = ResolveBrush(brush);
    if (!dc || !rect || !b) return FALSE;
    Painter p(*dc);
    RECT r;
    if (!DeviceRect(p, *rect, r)) return FALSE;
    FillRectBrush(*dc, r, *b, R2_COPYPEN);
    return TRUE;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
    const BrushObject* b = ResolveBrush(brush);
    if (!dc || !rect || !b) return FALSE;
    Painter p(*dc);
    RECT r;
    if (!DeviceRect(p, *rect, r)) return FALSE;
    if (Empty(r)) return TRUE;
    FillRectBrush(*dc, {r.left, r.top, r.right, r.top + 1}, *b, R2_COPYPEN);
    if (r.bottom - r.top > 1) FillRectBrush(*dc, {r.left, r.bottom - 1, r.right, r.bottom}, *b, R2_COPYPEN);
    FillRectBrush(*dc, {r.left, r.top + 1, r.left + 1, r.bottom - 1}, *b, R2_COPYPEN);
    if (r.right - r.left > 1)
        FillRectBrush(*dc, {r.right - 1, r.top + 1, r.right, r.bottom - 1}, *b, R2_COPYPEN);
    return TRUE;
}

BOOL InvertRect(HDC dc, const RECT* rect) {
    if (!dc || !rect) return FALSE;
    Painter p(*dc);
    RECT r;
    if (!DeviceRect(p, *rect, r)) return FALSE;
    const int top = std::max(r.top, p.clip.top), bottom = std::min(r.bottom, p.clip.bottom);
    for (int y = top; y < bottom; ++y)
        FillSpan(*dc, y, r.left, r.right, 0, R2_NOT);
    return TRUE;
}

BOOL DrawFocusRect(HDC dc, const RECT* rect) {
    if (!dc || !rect) return FALSE;
    Painter p(*dc);
    RECT r;
    if (!DeviceRect(p, *rect, r)) return FALSE;
    if (Empty(r)) return TRUE;
    // Inverts the pixels of a run that fall on the checkerboard's even squares.
    auto dots = [&](int y, int x0, int x1) {
        if (y < p.clip.top || y >= p.clip.bottom) return;
        x0 = std::max(x0, p.clip.left), x1 = std::min(x1, p.clip.right);
        for (int x = x0 + ((x0 + y) & 1); x < x1; x += 2)
            PlotPixel(*dc, x, y, 0, R2_NOT);
    };
    dots(r.top, r.left, r.right);
    if (r.bottom - r.top > 1) dots(r.bottom - 1, r.left, r.right);
    const int top = std::max(r.top + 1, p.clip.top), bottom = std::min(r.bottom - 1, p.clip.bottom);
    for (int y = top; y < bottom; ++y) {
        dots(y, r.left, r.left + 1);
        if (r.right - r.left > 1) dots(y, r.right - 1, r.right);
    }
    return TRUE;
}
