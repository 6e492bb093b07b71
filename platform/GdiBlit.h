// Block transfers with ternary raster operations.
#pragma once
#include "GdiObjects.h"

constexpr DWORD SRCCOPY = 0x00CC0020, SRCPAINT = 0x00EE0086, SRCAND = 0x008800C6,
                SRCINVERT = 0x00660046, SRCERASE = 0x00440328, NOTSRCCOPY = 0x00330008,
                NOTSRCERASE = 0x001100A6, MERGECOPY = 0x00C000CA, MERGEPAINT = 0x00BB0226,
                PATCOPY = 0x00F00021, PATPAINT = 0x00FB0A09, PATINVERT = 0x005A0049,
                DSTINVERT = 0x00550009, BLACKNESS = 0x00000042, WHITENESS = 0x00FF0062;

// Copies src's rectangle to dst with the raster operation (its high byte of the low word names
// the boolean function of pattern, source and destination). Colour to monochrome: pixels of the
// source's background colour become white, all others black; monochrome to colour: white bits
// take the destination's background colour and black bits its text colour.
BOOL BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int xSrc, int ySrc, DWORD rop);
// Nearest-neighbour stretch; negative widths or heights mirror.
BOOL StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int xSrc, int ySrc, int wSrc, int hSrc, DWORD rop);
// Pattern-only operations with the selected brush.
BOOL PatBlt(HDC dc, int x, int y, int w, int h, DWORD rop);
// Combines pattern P, source S and destination D by the operation's truth table (bits 16..23).
inline DWORD ApplyRop3(DWORD rop, DWORD p, DWORD s, DWORD d) {
    const DWORD table = (rop >> 16) & 0xFF;
    DWORD out = 0;
    // Minterm i (bits P S D of i) contributes where the three inputs match it.
    for (int i = 0; i < 8; ++i)
        if (table & (1u << i))
            out |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    return out & 0xFFFFFF;
}
