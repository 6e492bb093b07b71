// Region handles: creation, combination and queries.
#include "GdiRegions.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <new>
#include <utility>

namespace {

// Clamps v into [-kRegionCoordLimit, kRegionCoordLimit], so a value past either end becomes that
// end.
int ClampCoord(int v) { return std::clamp(v, -kRegionCoordLimit, kRegionCoordLimit); }

// Clamped to the coordinate range, with left <= right and top <= bottom.
RECT Normalised(int left, int top, int right, int bottom) {
    // Clamping comes before ordering, so swapped corners such as (10, 20, 5, 0) give {5, 0, 10,
    // 20} rather than an empty rectangle.
    left = ClampCoord(left), top = ClampCoord(top), right = ClampCoord(right), bottom = ClampCoord(bottom);
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

// On allocation failure this returns nullptr without touching region, and every Create function
// passes that nullptr on to its caller.
HRGN NewRegion(Region region) {
    auto* h = new (std::nothrow) RegionObject;
    if (h) h->region = std::move(region);
    return h;
}

// The rectangle a one-rectangle region is.
bool IsRect(HRGN h) { return h->region.Complexity() == SIMPLEREGION; }

} // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    return NewRegion(Region(Normalised(left, top, right, bottom)));
}

HRGN CreateRectRgnIndirect(const RECT* r) {
    return r ? CreateRectRgn(r->left, r->top, r->right, r->bottom) : nullptr;
}

// Only the corners are clamped; w and h go to RoundRect unchanged.
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int w, int h) {
    const RECT r = Normalised(left, top, right, bottom);
    try {
        return NewRegion(Region::RoundRect(r.left, r.top, r.right, r.bottom, w, h));
    } catch (const std::exception&) {
        return nullptr; // corners too large to build
    }
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
    const RECT r = Normalised(left, top, right, bottom);
    try {
        return NewRegion(Region::Ellipse(r.left, r.top, r.right, r.bottom));
    } catch (const std::exception&) {
        return nullptr;
    }
}

HRGN CreateEllipticRgnIndirect(const RECT* r) {
    return r ? CreateEllipticRgn(r->left, r->top, r->right, r->bottom) : nullptr;
}

int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode) {
    // src2 may be null only with RGN_COPY, and mode must lie in the RGN_AND..RGN_COPY range;
    // otherwise nothing is changed.
    if (!dest || !src1 || mode < RGN_AND || mode > RGN_COPY || (mode != RGN_COPY && !src2)) return ERROR;
    try {
        // Adding one rectangle to the destination itself is how callers build a region run by
        // run; AddRect does that in amortised constant time.
        if (mode == RGN_COPY)
            dest->region = src1->region;
        else if (mode == RGN_OR && dest == src1 && IsRect(src2))
            dest->region.AddRect(src2->region.Bounds());
        else if (mode == RGN_OR && dest == src2 && IsRect(src1))
            dest->region.AddRect(src1->region.Bounds());
        else
            dest->region = Region::Combine(src1->region, src2->region, mode);
    } catch (const std::exception&) {
        return ERROR;
    }
    // The result is the complexity of the new region, for example SIMPLEREGION when it is a single
    // rectangle.
    return dest->region.Complexity();
}

int OffsetRgn(HRGN rgn, int dx, int dy) {
    if (!rgn) return ERROR;
    Region& region = rgn->region;
    // An empty region has no bounds to test, so any offset succeeds on it and it stays empty.
    if (!region.Empty()) {
        const RECT b = region.Bounds();
        auto fits = [](std::int64_t v) { return v >= -kRegionCoordLimit && v <= kRegionCoordLimit; };
        // The sums are formed in 64 bits so an int cannot overflow; when right already equals the
        // limit, dx = 1 returns ERROR and leaves the region unmoved.
        if (!fits(std::int64_t(b.left) + dx) || !fits(std::int64_t(b.right) + dx) ||
            !fits(std::int64_t(b.top) + dy) || !fits(std::int64_t(b.bottom) + dy))
            return ERROR;
        region.Offset(dx, dy);
    }
    return region.Complexity();
}

// A null handle answers FALSE.
BOOL PtInRegion(HRGN rgn, int x, int y) { return rgn && rgn->region.Contains(x, y) ? TRUE : FALSE; }

BOOL RectInRegion(HRGN rgn, const RECT* r) {
    if (!rgn || !r) return FALSE;
    // The rectangle is normalised first, so a reversed rectangle tests the same area as its
    // ordered form.
    return rgn->region.Intersects(Normalised(r->left, r->top, r->right, r->bottom)) ? TRUE : FALSE;
}

int GetRgnBox(HRGN rgn, RECT* r) {
    if (!rgn || !r) return ERROR;
    *r = rgn->region.Bounds();
    return rgn->region.Complexity();
}

BOOL EqualRgn(HRGN a, HRGN b) { return a && b && a->region == b->region ? TRUE : FALSE; }

// Replaces the whole region, whatever shape it had, with one normalised rectangle.
BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom) {
    if (!rgn) return FALSE;
    rgn->region = Region(Normalised(left, top, right, bottom));
    return TRUE;
}
