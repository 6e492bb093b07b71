// Basic types, records and constants of the drawing interface. The record layouts follow the
// documented ones, because stored pictures and region data are read and written through them.
#pragma once
#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using UINT = unsigned int;
using INT = int;
using BOOL = int;
using COLORREF = DWORD;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

struct POINT {
    LONG x = 0, y = 0;
    friend bool operator==(const POINT&, const POINT&) = default;
};
struct SIZE {
    LONG cx = 0, cy = 0;
    friend bool operator==(const SIZE&, const SIZE&) = default;
};
// Right and bottom are exclusive.
struct RECT {
    // Width is right - left: {0, 0, 10, 5} covers 10 by 5 pixels. Equality compares all four
    // fields, so two empty rectangles with different corners are unequal.
    LONG left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const RECT&, const RECT&) = default;
};

// COLORREF is 0x00BBGGRR.
constexpr COLORREF RGB(int r, int g, int b) {
    // Each argument is cut to its low byte: RGB(1, 2, 3) is 0x00030201, and RGB(256, 0, 0) gives
    // 0.
    return COLORREF(BYTE(r)) | (COLORREF(BYTE(g)) << 8) | (COLORREF(BYTE(b)) << 16);
}
constexpr BYTE GetRValue(COLORREF c) { return BYTE(c); }
constexpr BYTE GetGValue(COLORREF c) { return BYTE(c >> 8); }
constexpr BYTE GetBValue(COLORREF c) { return BYTE(c >> 16); }
// Its high byte is 0xFF, which no RGB result can have.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

#pragma pack(push, 1)
// Blue comes first, matching the byte order of stored colour tables.
struct RGBQUAD {
    BYTE rgbBlue = 0, rgbGreen = 0, rgbRed = 0, rgbReserved = 0;
};
struct RGBTRIPLE {
    BYTE rgbtBlue = 0, rgbtGreen = 0, rgbtRed = 0;
};
// Packing makes this 14 bytes (2 + 4 + 2 + 2 + 4); without it the DWORD after bfType would be
// padded to offset 4.
struct BITMAPFILEHEADER {
    WORD bfType = 0;
    DWORD bfSize = 0;
    WORD bfReserved1 = 0, bfReserved2 = 0;
    DWORD bfOffBits = 0;
};
#pragma pack(pop)

struct BITMAPINFOHEADER {
    // Defaults to 40, the value that marks a plain info header.
    DWORD biSize = sizeof(BITMAPINFOHEADER);
    LONG biWidth = 0;
    LONG biHeight = 0; // negative: top-down
    WORD biPlanes = 1;
    WORD biBitCount = 0;
    DWORD biCompression = 0;
    DWORD biSizeImage = 0;
    LONG biXPelsPerMeter = 0, biYPelsPerMeter = 0;
    DWORD biClrUsed = 0, biClrImportant = 0;
};
// Reading and writing stored pictures through this struct depends on exactly 40 bytes.
static_assert(sizeof(BITMAPINFOHEADER) == 40);

// A header followed by the colour table (or the three bit-field masks); callers allocate
// room for as many entries as the depth needs.
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    // Only one entry is declared, so entries past the first exist only when the caller allocated
    // the larger block.
    RGBQUAD bmiColors[1];
};

constexpr DWORD BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3;
constexpr UINT DIB_RGB_COLORS = 0, DIB_PAL_COLORS = 1;

struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0, bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 1, bmBitsPixel = 0;
    void* bmBits = nullptr;
};
struct DIBSECTION {
    BITMAP dsBm;
    BITMAPINFOHEADER dsBmih;
    DWORD dsBitfields[3] = {0, 0, 0};
    void* dshSection = nullptr;
    DWORD dsOffset = 0;
};

// Region data: a 32-byte header followed by nCount rectangles.
struct RGNDATAHEADER {
    DWORD dwSize = sizeof(RGNDATAHEADER);
    DWORD iType = 1; // RDH_RECTANGLES
    DWORD nCount = 0;
    DWORD nRgnSize = 0;
    RECT rcBound;
};
// 32 bytes is four DWORDs (16 bytes) plus a RECT of four LONGs (16 bytes).
static_assert(sizeof(RGNDATAHEADER) == 32);
struct RGNDATA {
    RGNDATAHEADER rdh;
    // The rectangles begin here, nCount of them at 16 bytes each; for example, 3 rectangles need
    // 48 bytes after the header.
    char Buffer[1];
};
constexpr DWORD RDH_RECTANGLES = 1;

struct LOGPEN {
    UINT lopnStyle = 0;
    POINT lopnWidth;
    COLORREF lopnColor = 0;
};
struct LOGBRUSH {
    UINT lbStyle = 0;
    COLORREF lbColor = 0;
    std::uintptr_t lbHatch = 0;
};

constexpr int LF_FACESIZE = 32;
// The layout follows the stored record, with a 32-byte face name at the end.
struct LOGFONTA {
    LONG lfHeight = 0, lfWidth = 0, lfEscapement = 0, lfOrientation = 0, lfWeight = 0;
    BYTE lfItalic = 0, lfUnderline = 0, lfStrikeOut = 0, lfCharSet = 0;
    BYTE lfOutPrecision = 0, lfClipPrecision = 0, lfQuality = 0, lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};
};
using LOGFONT = LOGFONTA;

struct TEXTMETRICA {
    LONG tmHeight = 0, tmAscent = 0, tmDescent = 0, tmInternalLeading = 0, tmExternalLeading = 0;
    LONG tmAveCharWidth = 0, tmMaxCharWidth = 0, tmWeight = 0, tmOverhang = 0;
    // 96 is set in both directions, so the default aspect is square.
    LONG tmDigitizedAspectX = 96, tmDigitizedAspectY = 96;
    BYTE tmFirstChar = 32, tmLastChar = 255, tmDefaultChar = '?', tmBreakChar = ' ';
    BYTE tmItalic = 0, tmUnderlined = 0, tmStruckOut = 0, tmPitchAndFamily = 0, tmCharSet = 0;
};
using TEXTMETRIC = TEXTMETRICA;
