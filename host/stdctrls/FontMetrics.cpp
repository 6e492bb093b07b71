/*
 * Measures a font in a screen-compatible memory device context: its height and average width come
 * from the text metrics, and each of the 256 single-byte characters' advance from its own extent.
 */
#include "host/stdctrls/FontMetrics.h"
#include "host/graphics/Font.h"
#include "platform/Gdi.h"
#include "platform/GdiGuards.h"

TFontMetrics MeasureFont(TFont* Font) {
    TFontMetrics m;
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    const SelectedObject font(dc.get(), Font->Handle());
    TEXTMETRICA tm;
    if (GetTextMetricsA(dc.get(), &tm)) m.Height = tm.tmHeight, m.AveCharWidth = tm.tmAveCharWidth;
    // A character whose extent call fails keeps the zeroed size, so its width is 0.
    for (int c = 0; c < 256; ++c) {
        const char ch = char(c);
        SIZE s{};
        GetTextExtentPoint32A(dc.get(), &ch, 1, &s);
        m.Widths[std::size_t(c)] = s.cx;
    }
    return m;
}
