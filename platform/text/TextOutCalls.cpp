// One-line text output, placed by the DC's text alignment.
#include "../GdiText.h"
#include "FontCache.h"
#include "GlyphRun.h"

namespace {

constexpr std::size_t kKeptPlacements = 1 << 16;

// Pen positions from the font's advances, or from the caller's (every `stride`-th entry);
// returns the run's width.
int Place(FontFace& face, const char* text, std::size_t count, const INT* dx, std::size_t stride,
          std::vector<PlacedChar>& placed) {
    placed.resize(count);
    int pen = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const BYTE c = BYTE(text[i]);
        const int advance = dx ? PinFar(dx[i * stride]) : face.Advance(c);
        placed[i] = {pen, advance, c, false};
        pen = PinFar((long long)pen + advance);
    }
    return pen;
}

// Left edge of a run `width` wide whose reference point is x.
long long AlignedLeft(UINT align, long long x, int width) {
    const UINT h = align & TA_CENTER;
    return h == TA_RIGHT ? x - width : h == TA_CENTER ? x - width / 2 : x;
}

// Top of the cell whose reference point is y.
long long AlignedTop(UINT align, long long y, const FontMetrics& m) {
    const UINT v = align & TA_BASELINE;
    return v == TA_BOTTOM ? y - m.height : v == TA_BASELINE ? y - m.ascent : y;
}

} // namespace

UINT SetTextAlign(HDC dc, UINT align) {
    if (!dc) return GDI_ERROR;
    const UINT old = dc->s.textAlign;
    dc->s.textAlign = align & TA_MASK;
    return old;
}

UINT GetTextAlign(HDC dc) {
    return dc ? dc->s.textAlign : GDI_ERROR;
}

BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, const char* text, UINT count,
                 const INT* dx) {
    if (!dc || (options & ETO_GLYPH_INDEX) || (!text && count > 0) || count > 0x7FFFFFFF) return FALSE;
    FontObject* font = SelectedFont(*dc);
    FontFace* face = font ? FaceOf(*font) : nullptr;
    if (!face && count > 0) return FALSE;

    RunStyle style = font ? StyleOf(*dc, *font) : RunStyle{};
    if (rect) {
        const RECT r = DeviceRect(*dc, *rect);
        if (options & ETO_OPAQUE) FillDeviceRect(*dc, r, dc->s.bkColor);
        if (options & ETO_CLIPPED) style.clip = r;
    }
    if (count == 0) return TRUE;

    thread_local std::vector<PlacedChar> placed;
    const int width = Place(*face, text, count, dx, options & ETO_PDY ? 2 : 1, placed);
    const UINT align = dc->s.textAlign;
    const bool fromCurrentPosition = align & TA_UPDATECP;
    const POINT ref = fromCurrentPosition ? dc->s.curPos : POINT{x, y};
    DrawRun(*dc, *face, DeviceX(*dc, AlignedLeft(align, ref.x, width)),
            DeviceY(*dc, AlignedTop(align, ref.y, face->Metrics())), placed.data(), count, width, style);
    if (placed.capacity() > kKeptPlacements) placed = {}; // give back what one huge string took

    // The current position moves past the text in the direction it was laid out from.
    if (fromCurrentPosition && (align & TA_CENTER) != TA_CENTER)
        dc->s.curPos.x =
            PinFar((align & TA_CENTER) == TA_RIGHT ? (long long)ref.x - width : (long long)ref.x + width);
    return TRUE;
}

BOOL TextOutA(HDC dc, int x, int y, const char* text, int count) {
    if (count < 0) return FALSE;
    return ExtTextOutA(dc, x, y, 0, nullptr, text, UINT(count), nullptr);
}
