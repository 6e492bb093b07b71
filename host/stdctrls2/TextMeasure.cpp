/*
 * Measures and draws text through DrawTextA. MeasureText lays the text out with DT_CALCRECT in a
 * temporary memory DC that holds the font, so no canvas is needed. Disabled text is drawn twice:
 * once in highlight, one pixel down and right, then in shadow at the real place, so the highlight
 * shows only as an edge.
 */
#include "host/stdctrls2/TextMeasure.h"

#include "host/graphics/Canvas.h"
#include "platform/Gdi.h"
#include "platform/GdiGuards.h"

TSize MeasureText(TFont* Font, const std::string& Text, unsigned Format, int Width) {
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    const SelectedObject font(dc.get(), Font->Handle());
    RECT r{0, 0, Width, 0};
    DrawTextA(dc.get(), Text.c_str(), int(Text.size()), &r, Format | DT_CALCRECT);
    return {r.right - r.left, r.bottom - r.top};
}

int TextHeightOf(TFont* Font) { return MeasureText(Font, "0", DT_SINGLELINE | DT_NOPREFIX).cy; }

int CanvasDrawText(TCanvas* Canvas, const std::string& Text, TRect& Rect, unsigned Format) {
    Canvas->TextExtent("");  // selects the font and its colour into the context
    HDC dc = Canvas->Handle();
    // The old mode is put back afterwards, so the canvas stays as the caller had it.
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const int h = DrawTextA(dc, Text.c_str(), int(Text.size()), &Rect, Format);
    SetBkMode(dc, oldMode);
    return h;
}

void CanvasDrawDisabledText(TCanvas* Canvas, const std::string& Text, TRect Rect, unsigned Format) {
    TFont* font = Canvas->Font();
    const TColor old = font->Color();
    OffsetRect(&Rect, 1, 1);
    font->SetColor(clBtnHighlight);
    CanvasDrawText(Canvas, Text, Rect, Format);
    OffsetRect(&Rect, -1, -1);
    font->SetColor(clBtnShadow);
    CanvasDrawText(Canvas, Text, Rect, Format);
    // Restores the caller's font colour, which both passes changed.
    font->SetColor(old);
}
