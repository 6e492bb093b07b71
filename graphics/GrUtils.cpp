#include "graphics/GrUtils.h"

#include "graphics/KeyColorCopy.h"
#include "host/Exceptions.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"

#include <string>

namespace {

constexpr TColor kPaletteFlag = 0x02000000;

template <class T>
T* Need(T* object, const char* what, const char* routine) {
    if (!object) throw EInvalidGraphicOperation(std::string(routine) + " needs " + what);
    return object;
}

void RefuseTurnedRound(int width, int height, const char* what) {
    if (width < 0 || height < 0)
        throw EInvalidGraphicOperation(std::string(what) + " of " + std::to_string(width) + " x " +
                                       std::to_string(height) + " is turned round");
}

// The source area and destination size of a key-colour copy, as the transparent stretch copy
// works them out; false when the area lies wholly outside the picture.
bool Place(const TRect& S, int bw, int bh, int w, int h, vxkey::Area& area, int& dw, int& dh) {
    const int sw = Smaller(RectWidth(S), bw - S.left), sh = Smaller(RectHeight(S), bh - S.top);
    if (sw == 0 || sh == 0) area = {0, 0, bw, bh};
    else area = {S.left, S.top, sw, sh};
    if (area.width <= 0 || area.height <= 0) return false;
    dw = w && h ? w : area.width;
    dh = w && h ? h : area.height;
    return true;
}

void CopyWithKey(HDC dest, int x, int y, HDC source, int bw, int bh, COLORREF key, const TRect& S, int w, int h) {
    vxkey::Area area;
    int dw = 0, dh = 0;
    if (Place(S, bw, bh, w, h, area, dw, dh)) vxkey::KeyColorCopy(dest, {x, y, dw, dh}, source, bw, bh, area, key);
}

// A memory DC holding a bitmap handle for reading, for as long as it lives. A handle that
// another DC holds cannot be selected; its pixels are then read through a copy.
class ReadDC {
public:
    explicit ReadDC(HBITMAP bitmap) : dc_(CreateCompatibleDC(nullptr)) {
        if (!dc_) throw EOutOfResources("Cannot create a device context");
        old_ = SelectObject(dc_, bitmap);
        if (old_) return;
        BITMAP bm{};
        GetObject(bitmap, sizeof(bm), &bm);
        BITMAPINFO info{};
        info.bmiHeader.biWidth = bm.bmWidth, info.bmiHeader.biHeight = -bm.bmHeight;
        info.bmiHeader.biPlanes = 1, info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        copy_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (!copy_ || !bits) {
            if (copy_) DeleteObject(copy_);
            DeleteDC(dc_);
            throw EOutOfResources("Cannot read the pixels of the bitmap");
        }
        GetDIBits(dc_, bitmap, 0, UINT(bm.bmHeight), bits, &info, DIB_RGB_COLORS);
        old_ = SelectObject(dc_, copy_);
    }
    ~ReadDC() {
        if (old_) SelectObject(dc_, old_);
        DeleteDC(dc_);
        if (copy_) DeleteObject(copy_);
    }
    ReadDC(const ReadDC&) = delete;
    ReadDC& operator=(const ReadDC&) = delete;
    HDC DC() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ old_ = nullptr;
    HBITMAP copy_ = nullptr;
};

} // namespace

void DrawTransparentBmp(TCanvas* Canvas, int X, int Y, TColor KeyColor, TBitmap* Bitmap, const TRect& Source,
                        int Width, int Height) {
    Need(Canvas, "a canvas", "DrawTransparentBmp");
    Need(Bitmap, "a bitmap", "DrawTransparentBmp");
    RefuseTurnedRound(RectWidth(Source), RectHeight(Source), "A source rectangle");
    RefuseTurnedRound(Width, Height, "A destination size");
    if (Bitmap->Empty()) return;
    HDC source = Bitmap->Canvas()->Handle();
    const int bw = Bitmap->Width(), bh = Bitmap->Height();
    if (KeyColor == clNone) {
        const TRect part = RectWidth(Source) && RectHeight(Source) ? Source : Rect(0, 0, bw, bh);
        const TRect dest = Width && Height ? Bounds(X, Y, Width, Height)
                                           : Bounds(X, Y, RectWidth(part), RectHeight(part));
        Canvas->CopyRect(dest, Bitmap->Canvas(), part);
        return;
    }
    COLORREF key;
    if (KeyColor == clDefault) key = GetPixel(source, 0, bh - 1);
    else key = ColorToRGB(KeyColor & ~kPaletteFlag);
    CopyWithKey(Canvas->Handle(), X, Y, source, bw, bh, key, Source, Width, Height);
}

void DrawTransparentBmp(TCanvas* Canvas, int X, int Y, TColor KeyColor, TBitmap* Bitmap) {
    DrawTransparentBmp(Canvas, X, Y, KeyColor, Bitmap, TRect{}, 0, 0);
}

void TransparentStretchBlt(HDC Dest, HBITMAP Source, int X, int Y, COLORREF KeyColor, const TRect& SourceRect,
                           int Width, int Height) {
    BITMAP bm{};
    if (!Source || GetObjectType(Source) != OBJ_BITMAP || !GetObject(Source, sizeof(bm), &bm))
        throw EInvalidGraphic("Invalid bitmap handle");
    RefuseTurnedRound(RectWidth(SourceRect), RectHeight(SourceRect), "A source rectangle");
    RefuseTurnedRound(Width, Height, "A destination size");
    if (bm.bmWidth <= 0 || bm.bmHeight <= 0) return;
    ReadDC source(Source);
    CopyWithKey(Dest, X, Y, source.DC(), bm.bmWidth, bm.bmHeight, KeyColor & 0xFFFFFF, SourceRect, Width, Height);
}

void DrawGlyphFrame(TCanvas* Canvas, int X, int Y, int NumGlyphs, int GlyphNum, TBitmap* Glyph) {
    Need(Canvas, "a canvas", "DrawGlyphFrame");
    if (!Glyph || Glyph->Empty() || NumGlyphs < 1 || GlyphNum < 1 || GlyphNum > NumGlyphs) return;
    const int frame = Glyph->Width() / NumGlyphs, h = Glyph->Height();
    if (frame == 0) return;
    HDC source = Glyph->Canvas()->Handle();
    const int left = (GlyphNum - 1) * frame;
    const COLORREF key = GetPixel(source, left, h - 1);
    vxkey::KeyColorCopy(Canvas->Handle(), {X, Y, frame, h}, source, Glyph->Width(), h, {left, 0, frame, h}, key);
}

TColor BottomLeftColor(TBitmap* Bitmap) {
    Need(Bitmap, "a bitmap", "BottomLeftColor");
    return Bitmap->Canvas()->Pixels(0, Bitmap->Height() - 1);
}

void CopyBitmapRect(TCanvas* Canvas, int X, int Y, const TRect& Source, TBitmap* Bitmap) {
    Need(Canvas, "a canvas", "CopyBitmapRect");
    Need(Bitmap, "a bitmap", "CopyBitmapRect");
    Canvas->CopyRect(Bounds(X, Y, RectWidth(Source), RectHeight(Source)), Bitmap->Canvas(), Source);
}
