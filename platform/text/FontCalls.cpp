// Logical fonts and the calls that measure with them.
#include "../GdiText.h"
#include "FontCache.h"
#include <cstring>

namespace {

bool WithinSizeLimit(long long v) {
    return v >= -kMaxFontPixels && v <= kMaxFontPixels;
}

FontFace* SelectedFace(HDC dc, FontObject** font = nullptr) {
    FontObject* f = dc ? SelectedFont(*dc) : nullptr;
    if (font) *font = f;
    return f ? FaceOf(*f) : nullptr;
}

} // namespace

HFONT CreateFontIndirectA(const LOGFONTA* lf) {
    // Rejects out-of-range sizes or weights and face names that fill all LF_FACESIZE bytes with no
    // terminator; the LOGFONT is copied, so the caller's struct need not outlive the call.
    if (!lf || !WithinSizeLimit(lf->lfHeight) || !WithinSizeLimit(lf->lfWidth) || lf->lfWeight < 0 ||
        lf->lfWeight > 1000 || strnlen(lf->lfFaceName, LF_FACESIZE) == LF_FACESIZE)
        return nullptr;
    auto* font = new FontObject;
    font->lf = *lf;
    return font;
}

// Packs its arguments into a LOGFONTA and leaves the range checks to CreateFontIndirectA: the
// style flags become 0 or 1, the byte-sized fields keep only their low byte, and an overlong face
// name is rejected before anything is copied.
HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, const char* faceName) {
    LOGFONTA lf;
    const std::size_t nameLength = faceName ? strnlen(faceName, LF_FACESIZE) : 0;
    if (nameLength == LF_FACESIZE) return nullptr;
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic ? 1 : 0;
    lf.lfUnderline = underline ? 1 : 0;
    lf.lfStrikeOut = strikeOut ? 1 : 0;
    lf.lfCharSet = BYTE(charSet);
    lf.lfOutPrecision = BYTE(outPrecision);
    lf.lfClipPrecision = BYTE(clipPrecision);
    lf.lfQuality = BYTE(quality);
    lf.lfPitchAndFamily = BYTE(pitchAndFamily);
    if (nameLength) std::memcpy(lf.lfFaceName, faceName, nameLength);
    return CreateFontIndirectA(&lf);
}

BOOL GetTextExtentPoint32A(HDC dc, const char* text, int count, SIZE* size) {
    FontFace* face = SelectedFace(dc);
    if (!face || !size || count < 0 || (!text && count > 0)) return FALSE;
    long long width = 0;
    for (int i = 0; i < count; ++i)
        width += face->Advance(BYTE(text[i]));
    size->cx = LONG(std::min<long long>(width, 0x7FFFFFFF));
    // The height is the cell height whatever the text, so an empty string measures 0 wide and one
    // cell tall.
    size->cy = face->Metrics().height;
    return TRUE;
}

BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* tm) {
    FontObject* font = nullptr;
    FontFace* face = SelectedFace(dc, &font);
    if (!face || !tm) return FALSE;
    const FontMetrics& m = face->Metrics();
    const LOGFONTA& lf = font->lf;
    TEXTMETRICA t;
    t.tmHeight = m.height;
    t.tmAscent = m.ascent;
    t.tmDescent = m.descent;
    t.tmInternalLeading = m.internalLeading;
    t.tmExternalLeading = m.externalLeading;
    t.tmAveCharWidth = m.aveCharWidth;
    t.tmMaxCharWidth = m.maxCharWidth;
    // FW_DONTCARE (0) reads back as FW_NORMAL; any other weight is echoed as requested.
    t.tmWeight = lf.lfWeight == FW_DONTCARE ? FW_NORMAL : lf.lfWeight;
    t.tmItalic = lf.lfItalic ? 255 : 0;
    t.tmUnderlined = lf.lfUnderline ? 255 : 0;
    t.tmStruckOut = lf.lfStrikeOut ? 255 : 0;
    // Keeps the family nibble of the request; the TMPF_FIXED_PITCH bit is set for variable-pitch
    // faces, as Windows defines that bit.
    t.tmPitchAndFamily = BYTE((lf.lfPitchAndFamily & 0xF0) | TMPF_VECTOR | TMPF_TRUETYPE |
                              (face->FixedPitch() ? 0 : TMPF_FIXED_PITCH));
    t.tmCharSet = ANSI_CHARSET;
    *tm = t;
    return TRUE;
}

int GetTextFaceA(HDC dc, int count, char* name) {
    FontObject* font = nullptr;
    FontFace* face = SelectedFace(dc, &font);
    if (!font) return 0;
    std::string faceName(font->lf.lfFaceName, strnlen(font->lf.lfFaceName, LF_FACESIZE));
    // An empty logical name reports the family of the matched file instead.
    if (faceName.empty() && face) faceName = face->Family();
    const int length = int(faceName.size());
    // With no buffer, returns the size needed including the terminator; otherwise copies at most
    // count - 1 characters and returns that plus 1, so a 5-character name with count 3 copies 2
    // and returns 3.
    if (!name) return length + 1;
    if (count <= 0) return 0;
    const int copied = std::min(length, count - 1);
    std::memcpy(name, faceName.data(), std::size_t(copied));
    name[copied] = '\0';
    return copied + 1;
}
