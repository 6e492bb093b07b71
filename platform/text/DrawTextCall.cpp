// Formatted text in a rectangle.
#include "../GdiText.h"
#include "FontCache.h"
#include "TextLayout.h"
#include <cstring>

// Lays the text out with the DC's selected face, then either reports its size (DT_CALCRECT) or
// draws it line by line; returns 0 on bad arguments or when no face opens, else the height from
// the rectangle's top to the text's bottom.
int DrawTextA(HDC dc, const char* text, int count, RECT* rect, UINT format) {
    if (!dc || !rect || count < -1 || (!text && count != 0)) return 0;
    FontObject* font = SelectedFont(*dc);
    FontFace* face = font ? FaceOf(*font) : nullptr;
    if (!face) return 0;
    // A count of -1 means a NUL-terminated string; a null text is allowed only with a count of 0.
    const std::size_t n = count == -1 ? std::strlen(text) : std::size_t(count);

    int tabChars = 8;
    if (format & DT_TABSTOP) { // the second byte holds the tab size instead of flags
        tabChars = int((format >> 8) & 0xFF);
        // Clearing those bits keeps them from being read as other flags below; DT_TABSTOP | (4 <<
        // 8) gives 4-character tabs.
        format &= ~UINT(0xFF00);
    }
    const int left = rect->left, top = rect->top;
    const int width = PinFar((long long)rect->right - left);
    const TextLayout layout = LayOutText(*face, text, n, format, width, tabChars);
    const int height = PinFar(layout.Height());

    if (format & DT_CALCRECT) {
        rect->right = PinFar((long long)left + layout.width);
        rect->bottom = PinFar((long long)top + height);
        return height;
    }

    long long y = top;
    const bool singleLine = format & DT_SINGLELINE;
    // Vertical placement applies to single lines only; a top of 0, a bottom of 30 and a height of
    // 14 centre the text at y = 8, and the call then returns 22.
    if (singleLine && (format & DT_VCENTER))
        y += ((long long)rect->bottom - top - height) / 2;
    else if (singleLine && (format & DT_BOTTOM))
        y = (long long)rect->bottom - height;

    RunStyle style = StyleOf(*dc, *font);
    if (!(format & DT_NOCLIP)) style.clip = DeviceRect(*dc, *rect);

    long long lineTop = y;
    for (const LaidLine& line : layout.lines) {
        long long x = left;
        if (format & DT_CENTER)
            x += ((long long)width - line.width) / 2;
        else if (format & DT_RIGHT)
            x += (long long)width - line.width;
        DrawRun(*dc, *face, DeviceX(*dc, x), DeviceY(*dc, lineTop), layout.chars.data() + line.first,
                line.count, line.width, style);
        lineTop += layout.lineHeight;
    }
    return PinFar(y - top + height);
}
