// Drawing one line of placed characters onto a DC: the background cell, the glyphs blended in the
// text colour, and the underline and strike-out strokes, all in device coordinates.
#pragma once
#include "../gdi/DeviceContext.h"
#include "FontFace.h"
#include <algorithm>
#include <climits>
#include <vector>

// A character placed on a line: pen position relative to the line's start.
struct PlacedChar {
    int x = 0;
    int advance = 0;
    BYTE ch = 0;
    bool underlined = false; // a prefixed character of formatted text
};

struct RunStyle {
    COLORREF text = 0, background = 0xFFFFFF;
    bool opaque = false; // fill the text cell with the background first
    bool underline = false, strikeOut = false;
    RECT clip{INT_MIN, INT_MIN, INT_MAX, INT_MAX}; // device rectangle the run is limited to
};

// Coordinates far outside any surface are pinned here, so sums of offsets cannot overflow.
constexpr int kFarAway = 1 << 29;
inline int PinFar(long long v) {
    return int(std::clamp<long long>(v, -kFarAway, kFarAway));
}
// Device coordinates of logical ones (viewport origin added), pinned.
inline int DeviceX(const DeviceContext& dc, long long x) {
    return PinFar(x + dc.s.viewportOrg.x);
}
inline int DeviceY(const DeviceContext& dc, long long y) {
    return PinFar(y + dc.s.viewportOrg.y);
}
inline RECT DeviceRect(const DeviceContext& dc, const RECT& r) {
    return {DeviceX(dc, r.left), DeviceY(dc, r.top), DeviceX(dc, r.right), DeviceY(dc, r.bottom)};
}

// The DC's text colour, background colour and mode, and the font's lines.
RunStyle StyleOf(const DeviceContext& dc, const FontObject& font);

// The run whose pen starts at device (x, top + ascent); `width` is the cell width to fill and
// to underline.
void DrawRun(DeviceContext& dc, FontFace& face, int x, int top, const PlacedChar* chars, std::size_t count,
             int width, const RunStyle& style);
// Fills a device rectangle in one colour, limited to the DC's clip box.
void FillDeviceRect(DeviceContext& dc, const RECT& r, COLORREF c);
