/*
 * Draws a bitmap, or part of one, onto a canvas or DC, either plainly with StretchBlt or with a
 * key colour left transparent through vxkey::KeyColorCopy. The public routines first check
 * pointers and sizes and throw on bad ones, then return quietly on empty bitmaps. Plain copies
 * read the bitmap through ReadDC. Keyed copies settle the source area and destination size in
 * Place before CopyWithKey draws.
 */
#include "graphics/GrUtils.h"

#include "graphics/KeyColorCopy.h"
#include "host/Exceptions.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "platform/GdiGuards.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace {

// Cleared from a key colour before ColorToRGB in DrawTransparentBmp.
constexpr TColor kPaletteFlag = 0x02000000;

// Sizes of rectangles from the caller, which may reach beyond the int range.
long long Width64(const TRect& r) { return (long long)r.right - r.left; }
// Differences are taken in 64 bits, so right - left cannot overflow before CheckSize sees it.
long long Height64(const TRect& r) { return (long long)r.bottom - r.top; }

template <class T>
T* Need(T* object, const char* what, const char* routine) {
    // For example "DrawGlyphFrame needs a canvas"; otherwise the same pointer comes back.
    if (!object) throw EInvalidGraphicOperation(std::string(routine) + " needs " + what);
    return object;
}

// Sizes turned round would mirror the picture; sizes beyond the int range cannot be drawn.
void CheckSize(long long width, long long height, const char* what) {
    const char* fault = nullptr;
    if (width < 0 || height < 0) fault = " is turned round";
    else if (width > INT32_MAX || height > INT32_MAX) fault = " is too large";
    // For example "A source rectangle of -5 x 10 is turned round".
    if (fault)
        throw EInvalidGraphicOperation(std::string(what) + " of " + std::to_string(width) + " x " +
                                       std::to_string(height) + fault);
}

// The source area and destination size of a key-colour copy, as the transparent stretch copy
// works them out; false when the area lies wholly outside the picture.
bool Place(const TRect& S, int bw, int bh, int w, int h, vxkey::Area& area, int& dw, int& dh) {
    // For a 40 x 40 bitmap and S from (10, 10) to (50, 30): sw = min(40, 30) = 30 and sh = min(20,
    // 30) = 20, so the area is 30 x 20 at (10, 10). A rectangle of zero width or height means the
    // whole bitmap. A negative clipped size, as when S.left lies beyond bw, gives false.
    const long long sw = std::min(Width64(S), (long long)bw - S.left), sh = std::min(Height64(S), (long long)bh - S.top);
    if (sw == 0 || sh == 0) area = {0, 0, bw, bh};
    else if (sw < 0 || sh < 0) return false;
    else area = {S.left, S.top, int(sw), int(sh)};
    if (area.width <= 0 || area.height <= 0) return false;
    // The destination takes w x h only when both are nonzero; otherwise it takes the area's own
    // size.
    dw = w && h ? w : area.width;
    dh = w && h ? h : area.height;
    return true;
}

void CopyWithKey(HDC dest, int x, int y, HBITMAP source, int bw, int bh, COLORREF key, const TRect& S, int w, int h) {
    vxkey::Area area;
    int dw = 0, dh = 0;
    if (Place(S, bw, bh, w, h, area, dw, dh)) vxkey::KeyColorCopy(dest, {x, y, dw, dh}, source, area, key);
}

// A memory DC holding a bitmap for reading, for as long as it lives. Pictures are read through
// their handles rather than their canvases, so that drawing one leaves no DC of its own
// holding it. A handle that another DC holds cannot be selected; its pixels are then read
// through a copy.
class ReadDC {
public:
    explicit ReadDC(HBITMAP bitmap) : dc_(CreateCompatibleDC(nullptr)) {
        if (!dc_) throw EOutOfResources("Cannot create a device context");
        // emplace returns the SelectedObject, whose truth value tells whether selecting worked.
        // When it failed, the pixels are copied and the second emplace replaces it.
        if (selected_.emplace(dc_.get(), bitmap)) return;
        BITMAP bm{};
        GetObject(bitmap, sizeof(bm), &bm);
        BITMAPINFO info{};
        // The negative height makes the copy top-down, at 32 bits a pixel.
        info.bmiHeader.biWidth = bm.bmWidth, info.bmiHeader.biHeight = -bm.bmHeight;
        info.bmiHeader.biPlanes = 1, info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        copy_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        if (!copy_ || !bits) throw EOutOfResources("Cannot read the pixels of the bitmap");
        // Reading fewer rows than the bitmap has counts as failure.
        if (GetDIBits(dc_.get(), bitmap, 0, UINT(bm.bmHeight), bits, &info, DIB_RGB_COLORS) != bm.bmHeight)
            throw EInvalidGraphic("Cannot read the pixels of the bitmap");
        selected_.emplace(dc_.get(), copy_.get());
    }
    HDC DC() const { return dc_.get(); }

private:
    UniqueGdi<HBITMAP> copy_;  // first in, last out: selected out and its DC gone before it goes
    UniqueDC dc_;
    std::optional<SelectedObject> selected_;
};

} // namespace

void DrawTransparentBmp(TCanvas* Canvas, int X, int Y, TColor KeyColor, TBitmap* Bitmap, const TRect& Source,
                        int Width, int Height) {
    Need(Canvas, "a canvas", "DrawTransparentBmp");
    Need(Bitmap, "a bitmap", "DrawTransparentBmp");
    CheckSize(Width64(Source), Height64(Source), "A source rectangle");
    CheckSize(Width, Height, "A destination size");
    if (Bitmap->Empty()) return;
    HBITMAP handle = Bitmap->Handle();
    const int bw = Bitmap->Width(), bh = Bitmap->Height();
    if (KeyColor == clNone) {
        const ReadDC source(handle);
        // A rectangle of zero width or height means the whole bitmap. Unlike the keyed path,
        // Source is not clipped to the bitmap here.
        const TRect part = RectWidth(Source) && RectHeight(Source) ? Source : Rect(0, 0, bw, bh);
        const int w = Width && Height ? Width : RectWidth(part), h = Width && Height ? Height : RectHeight(part);
        StretchBlt(Canvas->Handle(), X, Y, w, h, source.DC(), part.left, part.top, RectWidth(part), RectHeight(part),
                   Canvas->CopyMode());
        return;
    }
    COLORREF key;
    // clDefault keys on the bitmap's bottom-left pixel.
    if (KeyColor == clDefault) key = vxkey::BitmapPixel(handle, 0, bh - 1);
    else key = ColorToRGB(KeyColor & ~kPaletteFlag);
    CopyWithKey(Canvas->Handle(), X, Y, handle, bw, bh, key, Source, Width, Height);
}

void DrawTransparentBmp(TCanvas* Canvas, int X, int Y, TColor KeyColor, TBitmap* Bitmap) {
    DrawTransparentBmp(Canvas, X, Y, KeyColor, Bitmap, TRect{}, 0, 0);
}

void TransparentStretchBlt(HDC Dest, HBITMAP Source, int X, int Y, COLORREF KeyColor, const TRect& SourceRect,
                           int Width, int Height) {
    BITMAP bm{};
    if (!Source || GetObjectType(Source) != OBJ_BITMAP || !GetObject(Source, sizeof(bm), &bm))
        throw EInvalidGraphic("Invalid bitmap handle");
    CheckSize(Width64(SourceRect), Height64(SourceRect), "A source rectangle");
    CheckSize(Width, Height, "A destination size");
    if (bm.bmWidth <= 0 || bm.bmHeight <= 0) return;
    // Only the low three bytes of the COLORREF are kept.
    CopyWithKey(Dest, X, Y, Source, bm.bmWidth, bm.bmHeight, KeyColor & 0xFFFFFF, SourceRect, Width, Height);
}

void DrawGlyphFrame(TCanvas* Canvas, int X, int Y, int NumGlyphs, int GlyphNum, TBitmap* Glyph) {
    Need(Canvas, "a canvas", "DrawGlyphFrame");
    // A missing canvas throws, but a missing or empty glyph, or numbers out of range, draw
    // nothing.
    if (!Glyph || Glyph->Empty() || NumGlyphs < 1 || GlyphNum < 1 || GlyphNum > NumGlyphs) return;
    // Frames lie side by side and GlyphNum counts from 1. A 64-wide strip of 4 glyphs has frames
    // 16 wide, glyph 3 starts at 32, and columns past NumGlyphs * frame are never drawn. The key
    // is the bottom-left pixel of the chosen frame.
    const int frame = Glyph->Width() / NumGlyphs, h = Glyph->Height();
    if (frame == 0) return;
    HBITMAP handle = Glyph->Handle();
    const int left = (GlyphNum - 1) * frame;
    const COLORREF key = vxkey::BitmapPixel(handle, left, h - 1);
    vxkey::KeyColorCopy(Canvas->Handle(), {X, Y, frame, h}, handle, {left, 0, frame, h}, key);
}

TColor BottomLeftColor(TBitmap* Bitmap) {
    Need(Bitmap, "a bitmap", "BottomLeftColor");
    // An empty bitmap has no pixel to read, so CLR_INVALID comes back as a TColor.
    if (Bitmap->Empty()) return TColor(CLR_INVALID);
    return TColor(vxkey::BitmapPixel(Bitmap->Handle(), 0, Bitmap->Height() - 1));
}

void CopyBitmapRect(TCanvas* Canvas, int X, int Y, const TRect& Source, TBitmap* Bitmap) {
    Need(Canvas, "a canvas", "CopyBitmapRect");
    Need(Bitmap, "a bitmap", "CopyBitmapRect");
    CheckSize(Width64(Source), Height64(Source), "A source rectangle");
    if (Bitmap->Empty()) return;
    const ReadDC source(Bitmap->Handle());
    // Source and destination sizes match, so the copy is not scaled.
    StretchBlt(Canvas->Handle(), X, Y, RectWidth(Source), RectHeight(Source), source.DC(), Source.left, Source.top,
               RectWidth(Source), RectHeight(Source), Canvas->CopyMode());
}
