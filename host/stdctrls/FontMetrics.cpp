#include "host/stdctrls/FontMetrics.h"
#include "host/graphics/Font.h"
#include "platform/Gdi.h"

TFontMetrics MeasureFont(TFont* Font) {
    TFontMetrics m;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, Font->Handle());
    TEXTMETRICA tm;
    if (GetTextMetricsA(dc, &tm)) m.Height = tm.tmHeight, m.AveCharWidth = tm.tmAveCharWidth;
    for (int c = 0; c < 256; ++c) {
        const char ch = char(c);
        SIZE s{};
        GetTextExtentPoint32A(dc, &ch, 1, &s);
        m.Widths[std::size_t(c)] = s.cx;
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    return m;
}
