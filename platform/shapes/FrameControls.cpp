// DrawFrameControl: push buttons and check boxes.
#include "Edges.h"

#include "../GdiShapes.h"
#include "../SysColors.h"
#include "Painter.h"
#include <algorithm>

namespace {

// The classic tick, 7 x 7, one row per string.
constexpr const char* kTick[7] = {"......#", ".....##", "#...###", "##.###.",
                                  "#####..", ".###...", "..#...."};

// Shrinks all four sides; when d is more than half the size the result is reversed, which callers
// test as empty.
RECT Inset(const RECT& r, int d) {
    return {r.left + d, r.top + d, r.right - d, r.bottom - d};
}

void PushButton(DeviceContext& dc, RECT r, UINT state) {
    // DFCS_FLAT and DFCS_MONO become the BF_FLAT and BF_MONO looks that DrawEdgeLines understands.
    UINT look = ((state & DFCS_FLAT) ? BF_FLAT : 0) | ((state & DFCS_MONO) ? BF_MONO : 0);
    if (state & (DFCS_PUSHED | DFCS_CHECKED)) {
        if (!look) {
            // Held down: a dark frame with a shadow frame inside it, over a flat face.
            const COLORREF dark = GetSysColor(COLOR_3DDKSHADOW), shadow = GetSysColor(COLOR_BTNSHADOW);
            for (COLORREF c : {dark, shadow}) {
                // A button only one or two pixels thin stops once its frames have filled it.
                if (r.right <= r.left || r.bottom <= r.top) break;
                // Top and bottom take the full width; left and right skip the corner rows those
                // already painted.
                PaintDeviceRect(dc, {r.left, r.top, r.right, r.top + 1}, c);
                PaintDeviceRect(dc, {r.left, r.bottom - 1, r.right, r.bottom}, c);
                PaintDeviceRect(dc, {r.left, r.top + 1, r.left + 1, r.bottom - 1}, c);
                PaintDeviceRect(dc, {r.right - 1, r.top + 1, r.right, r.bottom - 1}, c);
                r = Inset(r, 1);
            }
        } else {
            // Flat or mono pressed buttons get a plain sunken edge instead of the two frames.
            DrawEdgeLines(dc, r, EDGE_SUNKEN, BF_RECT | look);
        }
    } else {
        // An unpressed button has a soft raised edge.
        DrawEdgeLines(dc, r, EDGE_RAISED, BF_RECT | BF_SOFT | look);
    }
    // The face fills whatever the frames or edge lines left after moving r inwards.
    if (r.right > r.left && r.bottom > r.top)
        PaintDeviceRect(dc, r, GetSysColor((state & DFCS_MONO) ? COLOR_WINDOW : COLOR_BTNFACE));
}

// A square box, centred vertically at the rectangle's left, with a tick when checked.
void CheckBox(DeviceContext& dc, const RECT& r, UINT state) {
    const int side = std::min(r.right - r.left, r.bottom - r.top);
    if (side <= 0) return;
    // With r 12 wide and 16 tall, side is 12 and the box starts 2 rows down; any odd leftover row
    // goes below it.
    RECT box{r.left, r.top + (r.bottom - r.top - side) / 2, 0, 0};
    box.right = box.left + side, box.bottom = box.top + side;
    const UINT look = ((state & DFCS_FLAT) ? BF_FLAT : 0) | ((state & DFCS_MONO) ? BF_MONO : 0);
    DrawEdgeLines(dc, box, EDGE_SUNKEN, BF_RECT | look);
    if (box.right <= box.left || box.bottom <= box.top) return;
    const bool grey = state & (DFCS_PUSHED | DFCS_INACTIVE);
    PaintDeviceRect(dc, box, GetSysColor(grey ? COLOR_BTNFACE : COLOR_WINDOW));
    // The tick needs at least 7 x 7 pixels left after the two sunken lines, so the square must be
    // at least 9 pixels on a side.
    if (!(state & DFCS_CHECKED) || box.right - box.left < 7 || box.bottom - box.top < 7) return;
    const COLORREF ink = GetSysColor((state & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
    // Centred in the face; an odd leftover pixel falls to the right or bottom.
    const int x0 = box.left + (box.right - box.left - 7) / 2, y0 = box.top + (box.bottom - box.top - 7) / 2;
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x)
            if (kTick[y][x] == '#') PaintDeviceRect(dc, {x0 + x, y0 + y, x0 + x + 1, y0 + y + 1}, ink);
}

} // namespace

BOOL DrawFrameControl(HDC dc, RECT* rect, UINT type, UINT state) {
    if (!dc || !rect || type != DFC_BUTTON) return FALSE;
    // The low byte picks the kind of control; the higher bits are state flags.
    const UINT kind = state & 0xFF;
    const bool push = kind == DFCS_BUTTONPUSH, check = kind == DFCS_BUTTONCHECK || kind == DFCS_BUTTON3STATE;
    if (!push && !check) return FALSE;
    const Painter p(*dc);
    POINT a, b;
    if (!p.ToDevice(rect->left, rect->top, a) || !p.ToDevice(rect->right, rect->bottom, b)) return FALSE;
    const RECT r{a.x, a.y, b.x, b.y};
    if (push)
        PushButton(*dc, r, state);
    else
        CheckBox(*dc, r, state);
    // The inside: past the button's two lines.
    if (state & DFCS_ADJUSTRECT) *rect = Inset(*rect, 2);
    return TRUE;
}
