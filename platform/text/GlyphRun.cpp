/*
 * Draws one laid-out line of characters into a device context. StyleOf captures the colours,
 * background mode and underline and strikeout settings from the DC and font. DrawRun paints the
 * background cell, then blends each glyph's coverage in the text colour, then draws the lines, all
 * cut to the run's clip within the DC's clip box.
 */
#include "GlyphRun.h"
#include "../GdiDC.h"
#include <algorithm>

namespace {

RECT Intersect(const RECT& a, const RECT& b) {
    // The result is empty (left >= right or top >= bottom) when the two rectangles do not overlap;
    // callers test for that.
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// The part of a rectangle any drawing could reach: the DC's clip box within the run's clip.
RECT Reachable(DeviceContext& dc, const RECT& r) {
    return Intersect(r, dc.Clip().Bounds());
}

void FillClipped(DeviceContext& dc, const RECT& r, const RECT& limit, COLORREF c) {
    const RECT v = Intersect(r, limit);
    for (int y = v.top; y < v.bottom; ++y)
        if (v.left < v.right) FillSpan(dc, y, v.left, v.right, c, R2_COPYPEN);
}

} // namespace

RunStyle StyleOf(const DeviceContext& dc, const FontObject& font) {
    RunStyle style;
    style.text = dc.s.textColor;
    style.background = dc.s.bkColor;
    style.opaque = dc.s.bkMode == OPAQUE;
    style.underline = font.lf.lfUnderline;
    style.strikeOut = font.lf.lfStrikeOut;
    return style;
}

void FillDeviceRect(DeviceContext& dc, const RECT& r, COLORREF c) {
    FillClipped(dc, r, dc.Clip().Bounds(), c);
}

void DrawRun(DeviceContext& dc, FontFace& face, int x, int top, const PlacedChar* chars, std::size_t count,
             int width, const RunStyle& style) {
    const RECT limit = Reachable(dc, style.clip);
    // Nothing is drawn when the run's clip misses the DC's clip box entirely.
    if (limit.left >= limit.right || limit.top >= limit.bottom) return;
    const FontMetrics& m = face.Metrics();
    const int baseline = top + m.ascent;
    if (style.opaque) FillClipped(dc, {x, top, x + width, top + m.height}, limit, style.background);

    for (std::size_t i = 0; i < count; ++i) {
        const PlacedChar& pc = chars[i];
        const int pen = x + pc.x;
        // Per-character underlines are drawn before the glyph, so the glyph draws over them.
        if (pc.underlined)
            FillClipped(dc,
                        {pen, baseline + m.underlineTop, pen + pc.advance,
                         baseline + m.underlineTop + m.underlineThickness},
                        limit, style.text);
        const Glyph& g = face.GlyphFor(pc.ch);
        const int gx = pen + g.left, gy = baseline - g.top;
        // Only the visible part of the glyph is blended: with gx 5 and a clip starting at column
        // 8, the first 3 coverage columns of each row are skipped.
        const int c0 = std::max(gx, limit.left), c1 = std::min(gx + g.width, limit.right);
        const int r0 = std::max(gy, limit.top), r1 = std::min(gy + g.rows, limit.bottom);
        if (c0 >= c1 || r0 >= r1) continue;
        const BYTE* cov = face.Coverage(g);
        for (int y = r0; y < r1; ++y)
            BlendSpan(dc, y, c0, cov + std::size_t(y - gy) * g.width + (c0 - gx), c1 - c0, style.text);
    }

    // The whole-run underline and strikeout span the full run width and are drawn over the glyphs.
    if (style.underline)
        FillClipped(
            dc, {x, baseline + m.underlineTop, x + width, baseline + m.underlineTop + m.underlineThickness},
            limit, style.text);
    if (style.strikeOut)
        FillClipped(
            dc, {x, baseline - m.strikeoutTop, x + width, baseline - m.strikeoutTop + m.strikeoutThickness},
            limit, style.text);
}
