// Text: logical fonts, text output, measuring and formatted text. Strings are 8-bit Windows-1252.
// Fonts are outline fonts found through fontconfig and rasterised with grey-level anti-aliasing.
#pragma once
#include "GdiObjects.h"

// Font weights.
constexpr int FW_DONTCARE = 0, FW_THIN = 100, FW_EXTRALIGHT = 200, FW_ULTRALIGHT = 200, FW_LIGHT = 300,
              FW_NORMAL = 400, FW_REGULAR = 400, FW_MEDIUM = 500, FW_SEMIBOLD = 600, FW_DEMIBOLD = 600,
              FW_BOLD = 700, FW_EXTRABOLD = 800, FW_ULTRABOLD = 800, FW_HEAVY = 900, FW_BLACK = 900;
// Character sets (every font here draws Windows-1252).
constexpr BYTE ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SYMBOL_CHARSET = 2, OEM_CHARSET = 255;
// Precision and quality; NONANTIALIASED_QUALITY renders two-level glyphs, every other quality grey levels.
constexpr BYTE OUT_DEFAULT_PRECIS = 0, OUT_STRING_PRECIS = 1, OUT_CHARACTER_PRECIS = 2, OUT_STROKE_PRECIS = 3,
               OUT_TT_PRECIS = 4, OUT_DEVICE_PRECIS = 5, OUT_RASTER_PRECIS = 6, OUT_TT_ONLY_PRECIS = 7,
               OUT_OUTLINE_PRECIS = 8;
constexpr BYTE CLIP_DEFAULT_PRECIS = 0, CLIP_CHARACTER_PRECIS = 1, CLIP_STROKE_PRECIS = 2;
constexpr BYTE DEFAULT_QUALITY = 0, DRAFT_QUALITY = 1, PROOF_QUALITY = 2, NONANTIALIASED_QUALITY = 3,
               ANTIALIASED_QUALITY = 4, CLEARTYPE_QUALITY = 5;
// Pitch and family; an empty face name picks a face by these.
constexpr BYTE DEFAULT_PITCH = 0, FIXED_PITCH = 1, VARIABLE_PITCH = 2;
constexpr BYTE FF_DONTCARE = 0x00, FF_ROMAN = 0x10, FF_SWISS = 0x20, FF_MODERN = 0x30, FF_SCRIPT = 0x40,
               FF_DECORATIVE = 0x50;
// tmPitchAndFamily bits. Note the documented oddity: TMPF_FIXED_PITCH set means variable pitch.
constexpr BYTE TMPF_FIXED_PITCH = 0x01, TMPF_VECTOR = 0x02, TMPF_TRUETYPE = 0x04, TMPF_DEVICE = 0x08;

// Text alignment (SetTextAlign): one horizontal, one vertical value, and the current-position flag.
constexpr UINT TA_NOUPDATECP = 0, TA_UPDATECP = 1, TA_LEFT = 0, TA_RIGHT = 2, TA_CENTER = 6, TA_TOP = 0,
               TA_BOTTOM = 8, TA_BASELINE = 24, TA_RTLREADING = 256,
               TA_MASK = TA_BASELINE | TA_CENTER | TA_UPDATECP | TA_RTLREADING;
constexpr UINT GDI_ERROR = 0xFFFFFFFF;

// ExtTextOut options.
constexpr UINT ETO_OPAQUE = 0x0002, ETO_CLIPPED = 0x0004, ETO_GLYPH_INDEX = 0x0010, ETO_RTLREADING = 0x0080,
               ETO_IGNORELANGUAGE = 0x1000, ETO_PDY = 0x2000;

// DrawText formats.
constexpr UINT DT_TOP = 0x0, DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4,
               DT_BOTTOM = 0x8, DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_EXPANDTABS = 0x40,
               DT_TABSTOP = 0x80, DT_NOCLIP = 0x100, DT_EXTERNALLEADING = 0x200, DT_CALCRECT = 0x400,
               DT_NOPREFIX = 0x800, DT_INTERNAL = 0x1000, DT_EDITCONTROL = 0x2000, DT_PATH_ELLIPSIS = 0x4000,
               DT_END_ELLIPSIS = 0x8000, DT_MODIFYSTRING = 0x10000, DT_RTLREADING = 0x20000,
               DT_WORD_ELLIPSIS = 0x40000, DT_HIDEPREFIX = 0x100000, DT_PREFIXONLY = 0x200000;

// Largest font size accepted, in pixels (cell or character height, and average width).
constexpr int kMaxFontPixels = 1024;

// Logical fonts. A height below 0 asks for that character (em) height in pixels, above 0 for that
// cell height (ascent + descent), 0 for the default of 12 pixels per em. The face name picks an
// installed face: "Arial"/"Helvetica", "Times New Roman" and "Courier New" the metric-compatible
// Liberation faces; "MS Sans Serif", "Tahoma", "Verdana", "System" and names not installed DejaVu
// Sans. Fails (nullptr) for a face name of LF_FACESIZE characters or more and for sizes beyond
// kMaxFontPixels. Escapement and orientation are not supported (text is always horizontal).
HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, const char* faceName);
HFONT CreateFontIndirectA(const LOGFONTA* lf);
inline HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                        DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                        DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, const char* faceName) {
    return CreateFontA(height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                       outPrecision, clipPrecision, quality, pitchAndFamily, faceName);
}
inline HFONT CreateFontIndirect(const LOGFONTA* lf) {
    return CreateFontIndirectA(lf);
}

// Alignment of TextOut and ExtTextOut; SetTextAlign returns the previous value, GDI_ERROR for no DC.
UINT SetTextAlign(HDC dc, UINT align);
UINT GetTextAlign(HDC dc);

// One line of text at (x, y) (or at the current position with TA_UPDATECP), placed by the text
// alignment, in the text colour; with the OPAQUE background mode the text cell (text width by cell
// height) is filled with the background colour first. Control characters are drawn as the font's
// glyphs; nothing breaks the line.
BOOL TextOutA(HDC dc, int x, int y, const char* text, int count);
// As TextOutA; ETO_OPAQUE fills `rect` with the background colour, ETO_CLIPPED clips the text to
// it; `dx` gives each character's advance (pairs of x and y advances with ETO_PDY, of which the
// y advances are ignored). A null text with count 0 only fills the rectangle.
BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, const char* text, UINT count,
                 const INT* dx);
// Width (sum of the integer advances, exactly what drawing uses) and cell height of the text.
BOOL GetTextExtentPoint32A(HDC dc, const char* text, int count, SIZE* size);
BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* tm);
// Copies the selected font's face name (the logical name asked for, or the installed family when
// none was given) and returns the characters copied including the terminator; with a null buffer
// returns the size needed.
int GetTextFaceA(HDC dc, int count, char* name);

// Formatted text in a rectangle (see the DT_* flags); `count` -1 means NUL-terminated. Returns the
// text height, or with DT_VCENTER or DT_BOTTOM the offset from rect->top to the bottom of the text;
// 0 on failure. DT_CALCRECT only measures, setting rect's right and bottom. Unless DT_NOPREFIX, "&"
// underlines the next character and "&&" draws "&". DT_VCENTER and DT_BOTTOM act on single-line
// text only. DT_PATH_ELLIPSIS and DT_WORD_ELLIPSIS act as DT_END_ELLIPSIS; DT_MODIFYSTRING is
// ignored (the text is never written).
int DrawTextA(HDC dc, const char* text, int count, RECT* rect, UINT format);

inline BOOL TextOut(HDC dc, int x, int y, const char* text, int count) {
    return TextOutA(dc, x, y, text, count);
}
inline BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, const char* text, UINT count,
                       const INT* dx) {
    return ExtTextOutA(dc, x, y, options, rect, text, count, dx);
}
inline BOOL GetTextExtentPoint32(HDC dc, const char* text, int count, SIZE* size) {
    return GetTextExtentPoint32A(dc, text, count, size);
}
inline BOOL GetTextMetrics(HDC dc, TEXTMETRICA* tm) {
    return GetTextMetricsA(dc, tm);
}
inline int GetTextFace(HDC dc, int count, char* name) {
    return GetTextFaceA(dc, count, name);
}
inline int DrawText(HDC dc, const char* text, int count, RECT* rect, UINT format) {
    return DrawTextA(dc, text, count, rect, format);
}
