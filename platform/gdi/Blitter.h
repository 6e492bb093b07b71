// The pixel pipeline behind every block transfer: maps destination pixels to source pixels,
// converts between formats and combines pattern, source and destination by a ternary operation.
#pragma once
#include "DeviceContext.h"

struct SourceMap {
    // 1:1 copies: source pixel = destination device pixel + (x0, y0), in source surface coordinates.
    int x0 = 0, y0 = 0;
    // Stretching: destination rectangle (dx, dy, w, h) in device coordinates onto source rectangle
    // (sx, sy, sw, sh) in source surface coordinates, nearest neighbour.
    bool stretch = false;
    int dx = 0, dy = 0, w = 0, h = 0, sx = 0, sy = 0, sw = 0, sh = 0;
    bool flipX = false, flipY = false;
};

struct BlitSource {
    const Surface* surface = nullptr;
    // Monochrome device-dependent bitmaps take the destination's text (0) and background (1) colours;
    // monochrome DIBs use their colour table.
    bool monoTakesDcColors = false;
    COLORREF bkColor = 0xFFFFFF; // colour sources going to monochrome: this colour becomes white
};

inline bool RopUsesSource(DWORD rop) {
    const DWORD t = (rop >> 16) & 0xFF;
    return ((t >> 2) ^ t) & 0x33;
}
inline bool RopUsesPattern(DWORD rop) {
    const DWORD t = (rop >> 16) & 0xFF;
    return ((t >> 4) ^ t) & 0x0F;
}
inline bool RopUsesDest(DWORD rop) {
    const DWORD t = (rop >> 16) & 0xFF;
    return ((t >> 1) ^ t) & 0x55;
}

BlitSource SourceOf(const DeviceContext& src);
// Draws into device rectangle r of dst (clipped). src may be nullptr for pattern-only operations.
BOOL BlitPixels(DeviceContext& dst, const RECT& r, const BlitSource& src, const SourceMap& map, DWORD rop);
BOOL BlitPixels(DeviceContext& dst, const RECT& r, const DeviceContext* src, const SourceMap& map, DWORD rop);
