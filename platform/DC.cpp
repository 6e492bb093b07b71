// Device contexts: creation, saved states, origins, clipping, colours, modes and single pixels.
#include "GdiDC.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace {

// Adds one to the selection count of each non-null object in the state. SaveDC calls it so that a
// pushed copy keeps its objects counted as selected. ReleaseState takes the counts back when that
// copy is dropped or replaced.
void Retain(const DcState& st) {
    for (GdiObject* o : {static_cast<GdiObject*>(st.bitmap), static_cast<GdiObject*>(st.pen),
                         static_cast<GdiObject*>(st.brush), static_cast<GdiObject*>(st.font)})
        if (o) ++o->selections;
}

void ReleaseState(HDC dc, const DcState& st) {
    for (GdiObject* o : {static_cast<GdiObject*>(st.bitmap), static_cast<GdiObject*>(st.pen),
                         static_cast<GdiObject*>(st.brush), static_cast<GdiObject*>(st.font)})
        if (o) --o->selections;
    // Once no state holds the bitmap any more, and it still names this DC as its holder, the link
    // is cleared.
    if (st.bitmap && st.bitmap->selections == 0 && st.bitmap->selectedIn == dc) st.bitmap->selectedIn = nullptr;
}

// The whole target in device coordinates.
RECT TargetRect(HDC dc) {
    if (!dc->target) return {};
    // Gives surface bounds minus the origin, so that adding the origin yields surface pixels, as
    // GetPixel does. Example: origin (10, 20) on a 100 x 50 target gives {-10, -20, 90, 30}.
    return {-dc->origin.x, -dc->origin.y, dc->target->width - dc->origin.x, dc->target->height - dc->origin.y};
}

// Drops the cached clip so that Clip() rebuilds it from the changed state. Every clipping call
// ends here to report the new region type.
int ClipResult(HDC dc) {
    dc->InvalidateClip();
    return dc->Clip().Complexity();
}

// Every DC starts with the stock black pen, white brush and system font selected. A memory DC also
// takes the default bitmap, which is what it draws on until another is selected.
HDC NewDC(bool memory, Surface* target) {
    auto* dc = new DeviceContext;
    dc->isMemory = memory;
    dc->target = target;
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    if (memory) SelectObject(dc, GetDefaultBitmap());
    return dc;
}

} // namespace

Surface& DisplaySurface() {
    // Built once, on the first call, as a 1024 x 768 picture at 32 bits per pixel.
    static Surface screen = [] {
        Surface s;
        s.Allocate(1024, 768, 32, true);
        return s;
    }();
    return screen;
}

namespace {
void (*gRefreshDisplay)(Surface&) = nullptr;
}

void SetDisplayRefresher(void (*refresh)(Surface& display)) { gRefreshDisplay = refresh; }

HDC CreateCompatibleDC(HDC) { return NewDC(true, nullptr); }

HDC CreateDCA(const char* driver, const char*, const char*, const void*) {
    if (!driver) return nullptr;
    const std::string_view d(driver);
    // Only these two exact spellings are accepted; a null driver or any other name gives nullptr.
    if (d != "DISPLAY" && d != "display") return nullptr;
    // The refresher runs before each display DC is made, so the DC sees the current screen.
    if (gRefreshDisplay) gRefreshDisplay(DisplaySurface());
    return NewDC(false, &DisplaySurface());
}

BOOL DeleteDC(HDC dc) {
    if (!dc) return FALSE;
    delete dc;
    return TRUE;
}

int GetDeviceCaps(HDC, int index) {
    switch (index) {
    // The sizes follow the display surface as it is now; the DC argument is ignored.
    case HORZRES: return DisplaySurface().width;
    case VERTRES: return DisplaySurface().height;
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    default: return 0;
    }
}

int SaveDC(HDC dc) {
    if (!dc) return 0;
    // The live state and the pushed copy refer to the same objects, so each copy needs its own
    // counts. The returned level is the new depth, 1 for the first save.
    Retain(dc->s);
    dc->saved.push_back(dc->s);
    return int(dc->saved.size());
}

BOOL RestoreDC(HDC dc, int level) {
    if (!dc) return FALSE;
    const int depth = int(dc->saved.size());
    // A negative level counts back from the top: at depth 3, -1 means 3 and -2 means 2. Zero, or
    // anything beyond the depth, fails.
    if (level < 0) level = depth + level + 1;
    if (level < 1 || level > depth) return FALSE;
    // States above the one restored are dropped.
    while (int(dc->saved.size()) > level) {
        ReleaseState(dc, dc->saved.back());
        dc->saved.pop_back();
    }
    // The current state's counts go before it is overwritten. The restored copy brings the counts
    // it took at SaveDC.
    ReleaseState(dc, dc->s);
    dc->s = std::move(dc->saved.back());
    dc->saved.pop_back();
    // A memory DC draws on its selected bitmap; a window DC keeps its window's picture.
    if (dc->isMemory && dc->s.bitmap) {
        // Stock bitmaps never record a holder DC.
        if (!dc->s.bitmap->stock) dc->s.bitmap->selectedIn = dc;
        dc->target = &dc->s.bitmap->surface;
    }
    dc->InvalidateClip();
    return TRUE;
}

namespace {
// A pointer to member lets one helper serve the viewport origin, the brush origin and the current
// position. The previous value is written to `old` before the overwrite.
BOOL SetPoint(HDC dc, POINT DcState::*field, int x, int y, POINT* old) {
    if (!dc) return FALSE;
    if (old) *old = dc->s.*field;
    dc->s.*field = {x, y};
    return TRUE;
}
BOOL GetPoint(HDC dc, POINT DcState::*field, POINT* p) {
    if (!dc || !p) return FALSE;
    *p = dc->s.*field;
    return TRUE;
}
} // namespace

BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* old) { return SetPoint(dc, &DcState::viewportOrg, x, y, old); }
BOOL GetViewportOrgEx(HDC dc, POINT* p) { return GetPoint(dc, &DcState::viewportOrg, p); }
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* old) {
    if (!dc) return FALSE;
    return SetViewportOrgEx(dc, dc->s.viewportOrg.x + dx, dc->s.viewportOrg.y + dy, old);
}
BOOL SetBrushOrgEx(HDC dc, int x, int y, POINT* old) { return SetPoint(dc, &DcState::brushOrg, x, y, old); }
BOOL GetBrushOrgEx(HDC dc, POINT* p) { return GetPoint(dc, &DcState::brushOrg, p); }
BOOL MoveToEx(HDC dc, int x, int y, POINT* old) { return SetPoint(dc, &DcState::curPos, x, y, old); }
BOOL GetCurrentPositionEx(HDC dc, POINT* p) { return GetPoint(dc, &DcState::curPos, p); }

int SelectClipRgn(HDC dc, HRGN rgn) {
    if (!dc) return ERROR;
    // Assigns the region's value into the state, so later changes to `rgn` leave the clip alone.
    if (rgn)
        dc->s.clip = rgn->region;
    else
        dc->s.clip.reset();
    return ClipResult(dc);
}

int ExtSelectClipRgn(HDC dc, HRGN rgn, int mode) {
    if (!dc) return ERROR;
    if (mode == RGN_COPY) return SelectClipRgn(dc, rgn);
    if (!rgn || mode < RGN_AND || mode > RGN_DIFF) return ERROR;
    // Without an application clip, the whole target is what the region is combined with.
    const Region current = dc->s.clip ? *dc->s.clip : Region(TargetRect(dc));
    try {
        dc->s.clip = Region::Combine(current, rgn->region, mode);
    } catch (const std::length_error&) {
        // Returning here skips ClipResult, so the cached clip stays valid.
        return ERROR; // more rectangles than a region may hold; the clip stays as it was
    }
    return ClipResult(dc);
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
    if (!dc) return ERROR;
    // The clip is stored in device coordinates, so the logical corners are converted first.
    const POINT a = dc->ToDevice(left, top), b = dc->ToDevice(right, bottom);
    const Region r(RECT{a.x, a.y, b.x, b.y});
    // With no clip yet, the rectangle alone becomes the clip.
    dc->s.clip = dc->s.clip ? Region::Combine(*dc->s.clip, r, RGN_AND) : r;
    return ClipResult(dc);
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) {
    if (!dc) return ERROR;
    const POINT a = dc->ToDevice(left, top), b = dc->ToDevice(right, bottom);
    const Region current = dc->s.clip ? *dc->s.clip : Region(TargetRect(dc));
    dc->s.clip = Region::Combine(current, Region(RECT{a.x, a.y, b.x, b.y}), RGN_DIFF);
    return ClipResult(dc);
}

int OffsetClipRgn(HDC dc, int dx, int dy) {
    if (!dc) return ERROR;
    if (dc->s.clip) {
        // Coordinates stay well inside the range where region arithmetic cannot overflow.
        const RECT b = dc->s.clip->Bounds();
        // 2^27, the same limit regions keep. The sums are formed in 64 bits so they cannot wrap.
        // Example: left 134217700 with dx 100 gives 134217800, which is over the limit, so the
        // call returns ERROR with the clip unmoved.
        const long long lim = 1LL << 27;
        if (std::llabs((long long)b.left + dx) > lim || std::llabs((long long)b.right + dx) > lim ||
            std::llabs((long long)b.top + dy) > lim || std::llabs((long long)b.bottom + dy) > lim)
            return ERROR;
        dc->s.clip->Offset(dx, dy);
    }
    // With no application clip nothing moves, but the type of the effective clip is still
    // returned.
    return ClipResult(dc);
}

int GetClipBox(HDC dc, RECT* r) {
    if (!dc || !r) return ERROR;
    const Region& clip = dc->Clip();
    *r = clip.Bounds();
    // An empty clip gives an all-zero box. The step is repeated after the shift: with origin (5,
    // 5), an empty clip would otherwise come out as {-5, -5, -5, -5}.
    if (clip.Empty()) *r = {};
    r->left -= dc->s.viewportOrg.x, r->right -= dc->s.viewportOrg.x;
    r->top -= dc->s.viewportOrg.y, r->bottom -= dc->s.viewportOrg.y;
    if (clip.Empty()) *r = {};
    return clip.Complexity();
}

int GetClipRgn(HDC dc, HRGN rgn) {
    if (!dc || !rgn) return -1;
    // No application clip: `rgn` is left untouched.
    if (!dc->s.clip) return 0;
    rgn->region = *dc->s.clip;
    return 1;
}

BOOL PtVisible(HDC dc, int x, int y) {
    if (!dc) return FALSE;
    const POINT p = dc->ToDevice(x, y);
    return dc->Clip().Contains(p.x, p.y);
}

namespace {
template <class T>
T Exchange(HDC dc, T DcState::*field, T value, T failure) {
    if (!dc) return failure;
    // A null DC returns `failure`, which the callers make CLR_INVALID or 0.
    T old = dc->s.*field;
    dc->s.*field = value;
    return old;
}
} // namespace

// Only the low 24 bits are kept, so 0x01FF0000 is stored as 0x00FF0000.
COLORREF SetBkColor(HDC dc, COLORREF c) { return Exchange(dc, &DcState::bkColor, c & 0xFFFFFF, CLR_INVALID); }
COLORREF GetBkColor(HDC dc) { return dc ? dc->s.bkColor : CLR_INVALID; }
int SetBkMode(HDC dc, int mode) {
    // An unknown mode returns 0 before the DC is looked at, and the state is unchanged.
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return Exchange(dc, &DcState::bkMode, mode, 0);
}
int GetBkMode(HDC dc) { return dc ? dc->s.bkMode : 0; }
COLORREF SetTextColor(HDC dc, COLORREF c) { return Exchange(dc, &DcState::textColor, c & 0xFFFFFF, CLR_INVALID); }
COLORREF GetTextColor(HDC dc) { return dc ? dc->s.textColor : CLR_INVALID; }
int SetROP2(HDC dc, int rop2) {
    if (rop2 < R2_BLACK || rop2 > R2_WHITE) return 0;
    return Exchange(dc, &DcState::rop2, rop2, 0);
}
int GetROP2(HDC dc) { return dc ? dc->s.rop2 : 0; }
int SetPolyFillMode(HDC dc, int mode) {
    if (mode != ALTERNATE && mode != WINDING) return 0;
    return Exchange(dc, &DcState::polyFillMode, mode, 0);
}
int GetPolyFillMode(HDC dc) { return dc ? dc->s.polyFillMode : 0; }
int SetStretchBltMode(HDC dc, int mode) {
    if (mode < BLACKONWHITE || mode > HALFTONE) return 0;
    return Exchange(dc, &DcState::stretchMode, mode, 0);
}
int GetStretchBltMode(HDC dc) { return dc ? dc->s.stretchMode : 0; }

COLORREF GetPixel(HDC dc, int x, int y) {
    if (!dc || !dc->target) return CLR_INVALID;
    const POINT p = dc->ToDevice(x, y);
    if (!dc->Clip().Contains(p.x, p.y)) return CLR_INVALID;
    // The clip test is made in device coordinates; the origin is added only to address the
    // surface.
    return dc->target->Get(p.x + dc->origin.x, p.y + dc->origin.y);
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF c) {
    if (!dc || !dc->target) return CLR_INVALID;
    const POINT p = dc->ToDevice(x, y);
    if (!dc->Clip().Contains(p.x, p.y)) return CLR_INVALID;
    Surface& s = *dc->target;
    // The colour is encoded into the surface's pixel format, then decoded back. On a lower depth
    // the returned colour can differ from `c`.
    const DWORD v = s.Encode(c & 0xFFFFFF);
    s.RawSet(p.x + dc->origin.x, p.y + dc->origin.y, v);
    return s.Decode(v); // the colour actually set
}

BOOL SetPixelV(HDC dc, int x, int y, COLORREF c) { return SetPixel(dc, x, y, c) != CLR_INVALID; }
