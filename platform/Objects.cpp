// Stock objects, selection, deletion and queries common to all drawing objects; pens and brushes.
#include "GdiObjects.h"
#include "GdiDC.h"
#include "SysColors.h"

#include <cstring>
#include <memory>

namespace {

// Marks the object as stock and returns the same pointer, so it can wrap a `new`. DeleteObject
// reports success for stock objects but never frees them.
template <class T>
T* MakeStock(T* o) {
    o->MarkStock();
    return o;
}

// Sets only the face, height and weight, copying at most LF_FACESIZE - 1 characters of the face. A
// height of -13 asks for a 13-pixel em, while 16 asks for a 16-pixel cell.
FontObject* StockFont(const char* face, int height, int weight) {
    auto* f = MakeStock(new FontObject);
    std::strncpy(f->lf.lfFaceName, face, LF_FACESIZE - 1);
    f->lf.lfHeight = height;
    f->lf.lfWeight = weight;
    return f;
}

BrushObject* StockBrush(UINT style, COLORREF c) {
    auto* b = MakeStock(new BrushObject);
    b->style = style, b->color = c;
    return b;
}

PenObject* StockPen(UINT style, COLORREF c) {
    auto* p = MakeStock(new PenObject);
    p->style = style, p->color = c;
    return p;
}

// Stock objects live for the whole program and are not counted as live objects.
struct StockSet {
    // Indexed by the stock object number. Indices the constructor does not fill stay null, and
    // GetStockObject then returns nullptr for them.
    GdiObject* objects[DC_PEN + 1] = {};
    StockSet() {
        objects[WHITE_BRUSH] = StockBrush(BS_SOLID, RGB(255, 255, 255));
        objects[LTGRAY_BRUSH] = StockBrush(BS_SOLID, RGB(192, 192, 192));
        objects[GRAY_BRUSH] = StockBrush(BS_SOLID, RGB(128, 128, 128));
        objects[DKGRAY_BRUSH] = StockBrush(BS_SOLID, RGB(64, 64, 64));
        objects[BLACK_BRUSH] = StockBrush(BS_SOLID, RGB(0, 0, 0));
        objects[NULL_BRUSH] = StockBrush(BS_NULL, 0);
        objects[WHITE_PEN] = StockPen(PS_SOLID, RGB(255, 255, 255));
        objects[BLACK_PEN] = StockPen(PS_SOLID, RGB(0, 0, 0));
        objects[NULL_PEN] = StockPen(PS_NULL, 0);
        objects[OEM_FIXED_FONT] = StockFont("Courier New", -13, 400);
        objects[ANSI_FIXED_FONT] = StockFont("Courier New", -13, 400);
        objects[ANSI_VAR_FONT] = StockFont("MS Sans Serif", -11, 400);
        objects[SYSTEM_FONT] = StockFont("System", 16, 700);
        objects[DEVICE_DEFAULT_FONT] = StockFont("System", 16, 700);
        objects[SYSTEM_FIXED_FONT] = StockFont("Courier New", -13, 400);
        objects[DEFAULT_GUI_FONT] = StockFont("MS Sans Serif", -11, 400);
    }
    // Runs at program exit. Deleting the null entries does nothing.
    ~StockSet() {
        for (GdiObject* o : objects)
            delete o;
    }
};

// Built on the first call to GetStockObject, so no stock object exists before something asks for
// one.
StockSet& Stock() {
    static StockSet set;
    return set;
}

// Puts `next` in a DC's slot, moving the selection count, and returns what was there.
template <class T>
GdiObject* Swap(T*& slot, GdiObject* next) {
    // The selection counts are what make DeleteObject refuse an object still in a DC. The returned
    // object is null when the slot was empty. Selecting the object already in the slot lowers and
    // then raises its count, leaving it unchanged.
    T* old = slot;
    if (old) --old->selections;
    slot = static_cast<T*>(next);
    ++next->selections;
    return old;
}

} // namespace

HGDIOBJ GetStockObject(int which) {
    // Anything outside 0..DC_PEN would index past the table.
    if (which < 0 || which > DC_PEN) return nullptr;
    return Stock().objects[which];
}

HBITMAP GetDefaultBitmap() {
    // Built once, on the first call, and marked stock so DeleteObject leaves it. The Cleanup
    // static below frees it at exit.
    static BitmapObject* bitmap = [] {
        auto* b = MakeStock(new BitmapObject);
        b->surface.Allocate(1, 1, 1, true);
        return b;
    }();
    static struct Cleanup {
        ~Cleanup() { delete bitmap; }
    } cleanup;
    return bitmap;
}

// Returns the previous object of the kind. It returns nullptr for a null DC or object, for a
// bitmap on a non-memory DC, and for a bitmap held by another DC. For a region it returns the clip
// region type from SelectClipRgn, cast to a handle, rather than an object.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ obj) {
    if (!dc || !obj) return nullptr;
    DcState& s = dc->s;
    switch (obj->kind) {
    case GdiKind::Pen: return Swap(s.pen, obj);
    case GdiKind::Brush: return Swap(s.brush, obj);
    case GdiKind::Font: return Swap(s.font, obj);
    case GdiKind::Bitmap: {
        auto* bmp = static_cast<BitmapObject*>(obj);
        if (!dc->isMemory) return nullptr;
        // Reselecting the current bitmap returns it without touching counts or ownership.
        if (bmp == s.bitmap) return bmp;
        // A bitmap lives in one DC at a time; the stock one in all of them.
        if (!bmp->stock && bmp->selectedIn && bmp->selectedIn != dc) return nullptr;
        // The old bitmap is saved before Swap lowers its count. Once no DC holds it, its owner is
        // cleared so another DC may select it.
        BitmapObject* old = s.bitmap;
        Swap(s.bitmap, obj);
        if (!bmp->stock) bmp->selectedIn = dc;
        if (old && old->selections == 0) old->selectedIn = nullptr;
        // From now on the DC draws into the bitmap's surface. The clip depends on that surface, so
        // it is recomputed.
        dc->target = &bmp->surface;
        dc->InvalidateClip();
        return old;
    }
    case GdiKind::Region: {
        const int type = SelectClipRgn(dc, static_cast<HRGN>(obj));
        return reinterpret_cast<HGDIOBJ>(std::intptr_t(type));
    }
    default: return nullptr;
    }
}

// Fails for DCs and for objects still selected somewhere, so a DC never holds a freed object.
// Stock objects report success but stay alive.
BOOL DeleteObject(HGDIOBJ obj) {
    if (!obj || obj->kind == GdiKind::DC) return FALSE;
    if (obj->stock) return TRUE;
    if (obj->selections > 0) return FALSE;
    delete obj;
    return TRUE;
}

DWORD GetObjectType(HGDIOBJ obj) {
    if (!obj) return 0;
    switch (obj->kind) {
    case GdiKind::Pen: return OBJ_PEN;
    case GdiKind::Brush: return OBJ_BRUSH;
    case GdiKind::Font: return OBJ_FONT;
    case GdiKind::Bitmap: return OBJ_BITMAP;
    case GdiKind::Region: return OBJ_REGION;
    // Memory DCs are told apart from window DCs by the DC's own flag.
    case GdiKind::DC: return static_cast<HDC>(obj)->isMemory ? OBJ_MEMDC : OBJ_DC;
    default: return 0;
    }
}

// Returns the slot as it stands, which may be null if nothing of that kind was ever selected.
HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
    if (!dc) return nullptr;
    switch (type) {
    case OBJ_PEN: return dc->s.pen;
    case OBJ_BRUSH: return dc->s.brush;
    case OBJ_FONT: return dc->s.font;
    case OBJ_BITMAP: return dc->s.bitmap;
    default: return nullptr;
    }
}

namespace {

// Follows GetObject's size protocol: a null buffer asks for the size needed, a buffer smaller than
// T gets 0, and otherwise T is copied and its size is returned.
template <class T>
int Fill(const T& value, int size, void* buffer) {
    if (!buffer) return int(sizeof(T));
    if (size < int(sizeof(T))) return 0;
    std::memcpy(buffer, &value, sizeof(T));
    return int(sizeof(T));
}

BITMAP BitmapInfoOf(const BitmapObject& b) {
    const Surface& s = b.surface;
    BITMAP bm;
    bm.bmWidth = s.width;
    bm.bmHeight = s.height;
    // Device-dependent rows are reported 2-byte aligned, DIB section rows as they are.
    bm.bmWidthBytes = b.isDib ? s.stride : ((s.width * s.bpp + 15) / 16) * 2;
    bm.bmPlanes = 1;
    bm.bmBitsPixel = WORD(s.bpp);
    bm.bmBits = b.isDib ? s.bits : nullptr;
    return bm;
}

} // namespace

int GetObject(HGDIOBJ obj, int size, void* buffer) {
    if (!obj) return 0;
    switch (obj->kind) {
    case GdiKind::Bitmap: {
        const auto& b = *static_cast<BitmapObject*>(obj);
        // A DIB section fills a DIBSECTION when the buffer can hold one, or when a null buffer
        // comes with exactly that size as a query. Every other case gets a plain BITMAP, so a
        // null-buffer query with size 0 returns the BITMAP size.
        if (b.isDib && (size >= int(sizeof(DIBSECTION)) || (!buffer && size == int(sizeof(DIBSECTION))))) {
            DIBSECTION ds;
            ds.dsBm = BitmapInfoOf(b);
            const Surface& s = b.surface;
            ds.dsBmih.biWidth = s.width;
            // A negative height marks top-down rows.
            ds.dsBmih.biHeight = s.topDown ? -s.height : s.height;
            ds.dsBmih.biBitCount = WORD(s.bpp);
            // BI_BITFIELDS is reported only when the red mask differs from the default layout:
            // 0x7C00 (5-5-5) at 16 bpp, 0xFF0000 at 32 bpp. Every other depth reports BI_RGB.
            ds.dsBmih.biCompression = (s.bpp == 16 && s.masks[0] != 0x7C00) || (s.bpp == 32 && s.masks[0] != 0xFF0000)
                                          ? BI_BITFIELDS
                                          : BI_RGB;
            ds.dsBmih.biSizeImage = DWORD(s.ByteSize());
            ds.dsBmih.biClrUsed = DWORD(s.colors.size());
            for (int i = 0; i < 3; ++i) ds.dsBitfields[i] = s.masks[i];
            return Fill(ds, size, buffer);
        }
        return Fill(BitmapInfoOf(b), size, buffer);
    }
    case GdiKind::Pen: {
        const auto& p = *static_cast<PenObject*>(obj);
        // The pen width travels in the x of lopnWidth, with y left at 0.
        LOGPEN lp{p.style, POINT{p.width, 0}, p.color};
        return Fill(lp, size, buffer);
    }
    case GdiKind::Brush: {
        const auto& b = *static_cast<BrushObject*>(obj);
        LOGBRUSH lb{b.style, b.color, std::uintptr_t(b.hatch)};
        return Fill(lb, size, buffer);
    }
    case GdiKind::Font: return Fill(static_cast<FontObject*>(obj)->lf, size, buffer);
    default: return 0;
    }
}

// Styles outside 0..PS_INSIDEFRAME fail. Widths below 1 become 1, and the colour's top byte is
// dropped.
HPEN CreatePen(int style, int width, COLORREF color) {
    if (style < 0 || style > int(PS_INSIDEFRAME)) return nullptr;
    auto* p = new PenObject;
    p->style = UINT(style);
    p->width = width < 1 ? 1 : width;
    p->color = color & 0xFFFFFF;
    return p;
}

HPEN CreatePenIndirect(const LOGPEN* lp) {
    return lp ? CreatePen(int(lp->lopnStyle), lp->lopnWidth.x, lp->lopnColor) : nullptr;
}

HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD, const DWORD*) {
    // Only the style bits are range-checked. The style count and style array arguments are
    // ignored.
    if (!brush || (style & PS_STYLE_MASK) > PS_INSIDEFRAME) return nullptr;
    // Cosmetic pens are always one pixel wide.
    if ((style & PS_TYPE_MASK) == PS_COSMETIC && width != 1) return nullptr;
    auto* p = new PenObject;
    p->style = style;
    p->width = int(width < 1 ? 1 : width);
    // A null brush turns the pen into PS_NULL with colour 0, while the type and other flag bits
    // are kept.
    p->color = brush->lbStyle == BS_NULL ? 0 : (brush->lbColor & 0xFFFFFF);
    if (brush->lbStyle == BS_NULL) p->style = (style & ~PS_STYLE_MASK) | PS_NULL;
    return p;
}

HBRUSH CreateSolidBrush(COLORREF color) {
    auto* b = new BrushObject;
    b->style = BS_SOLID, b->color = color & 0xFFFFFF;
    return b;
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
    // Hatch indices outside HS_HORIZONTAL..HS_DIAGCROSS fail.
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return nullptr;
    auto* b = new BrushObject;
    b->style = BS_HATCHED, b->color = color & 0xFFFFFF, b->hatch = hatch;
    return b;
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
    if (!bitmap) return nullptr;
    auto* b = new BrushObject;
    b->style = BS_PATTERN;
    // The brush keeps its own copy, so the bitmap may be deleted afterwards.
    b->pattern = bitmap->surface;
    return b;
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* lb) {
    if (!lb) return nullptr;
    switch (lb->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(lb->lbColor);
    case BS_NULL: {
        auto* b = new BrushObject;
        b->style = BS_NULL;
        return b;
    }
    case BS_HATCHED: return CreateHatchBrush(int(lb->lbHatch), lb->lbColor);
    // For a pattern brush, lbHatch carries the bitmap handle. Styles other than these four fail.
    case BS_PATTERN: return CreatePatternBrush(reinterpret_cast<HBITMAP>(lb->lbHatch));
    default: return nullptr;
    }
}

// Keeps one brush per system colour, made on first request and marked stock so DeleteObject leaves
// it. Every call rewrites the colour, so all holders of a brush see a changed colour only once it
// is requested again.
HBRUSH GetSysColorBrush(int index) {
    static BrushObject* brushes[COLOR_ENDCOLORS + 1] = {};
    static struct Cleanup {
        ~Cleanup() {
            for (BrushObject*& b : brushes)
                delete b, b = nullptr;
        }
    } cleanup;
    if (index < 0 || index > COLOR_ENDCOLORS) return nullptr;
    if (!brushes[index]) brushes[index] = StockBrush(BS_SOLID, 0);
    brushes[index]->color = GetSysColor(index); // follows colour changes
    return brushes[index];
}
