/*
 * Rectangle arithmetic on RECTs with exclusive right and bottom edges. Every call checks its
 * pointers first. Offsetting and inflating go through MoveSides, which forms all four sides in 64
 * bits and writes them only if each fits in LONG. Intersection, union and subtraction treat empty
 * inputs specially and clear `dst` whenever they return FALSE.
 */
#include "GdiRect.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

bool Fits(std::int64_t v) {
    return v >= std::numeric_limits<LONG>::min() && v <= std::numeric_limits<LONG>::max();
}

bool Empty(const RECT& r) {
    // {0, 0, 0, 5} and {3, 0, 1, 5} are both empty.
    return r.right <= r.left || r.bottom <= r.top;
}

// Moves the sides by the given amounts, or leaves r alone when a side would overflow.
BOOL MoveSides(RECT* r, std::int64_t dl, std::int64_t dt, std::int64_t dr, std::int64_t db) {
    if (!r) return FALSE;
    const std::int64_t l = r->left + dl, t = r->top + dt, rt = r->right + dr, b = r->bottom + db;
    // Example: left = LONG max with dl = 1 overflows, so the call returns FALSE and *r is
    // untouched.
    if (!Fits(l) || !Fits(t) || !Fits(rt) || !Fits(b)) return FALSE;
    *r = {LONG(l), LONG(t), LONG(rt), LONG(b)};
    return TRUE;
}

} // namespace

BOOL SetRect(RECT* r, int left, int top, int right, int bottom) {
    if (!r) return FALSE;
    *r = {left, top, right, bottom};
    return TRUE;
}

BOOL SetRectEmpty(RECT* r) {
    return SetRect(r, 0, 0, 0, 0);
}

BOOL CopyRect(RECT* dst, const RECT* src) {
    if (!dst || !src) return FALSE;
    *dst = *src;
    return TRUE;
}

BOOL OffsetRect(RECT* r, int dx, int dy) {
    return MoveSides(r, dx, dy, dx, dy);
}

BOOL InflateRect(RECT* r, int dx, int dy) {
    // The negation is done in 64 bits, so dx = INT_MIN does not overflow.
    return MoveSides(r, -std::int64_t(dx), -std::int64_t(dy), dx, dy);
}

BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b) {
    if (!dst || !a || !b) return FALSE;
    const RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                 std::min(a->bottom, b->bottom)};
    // Empty inputs are tested as well as the result. Example: {0,0,10,10} and {5,5,20,20} give
    // {5,5,10,10}.
    if (Empty(r) || Empty(*a) || Empty(*b)) {
        *dst = {};
        return FALSE;
    }
    *dst = r;
    return TRUE;
}

BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b) {
    if (!dst || !a || !b) return FALSE;
    const bool ea = Empty(*a), eb = Empty(*b);
    if (ea && eb) {
        *dst = {};
        return FALSE;
    }
    // An empty input is ignored rather than stretching the union: {0,0,0,0} with {1,1,3,3} gives
    // {1,1,3,3}.
    if (ea || eb) {
        *dst = ea ? *b : *a;
        return TRUE;
    }
    *dst = {std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
            std::max(a->bottom, b->bottom)};
    return TRUE;
}

BOOL SubtractRect(RECT* dst, const RECT* a, const RECT* b) {
    if (!dst || !a || !b) return FALSE;
    RECT r = *a;
    if (!Empty(r) && !Empty(*b)) {
        const bool spansWidth = b->left <= r.left && b->right >= r.right;
        const bool spansHeight = b->top <= r.top && b->bottom >= r.bottom;
        // Example: a {0,0,10,10} and b {-5,-5,15,4}. b spans the width and covers the top, so the
        // result is {0,4,10,10}. When b sits in the middle, no branch applies and the result is a
        // itself.
        if (spansWidth && b->top <= r.top && b->bottom > r.top)
            r.top = std::min(b->bottom, r.bottom);
        else if (spansWidth && b->bottom >= r.bottom && b->top < r.bottom)
            r.bottom = std::max(b->top, r.top);
        else if (spansHeight && b->left <= r.left && b->right > r.left)
            r.left = std::min(b->right, r.right);
        else if (spansHeight && b->right >= r.right && b->left < r.right)
            r.right = std::max(b->left, r.left);
    }
    if (Empty(r)) {
        *dst = {};
        return FALSE;
    }
    *dst = r;
    return TRUE;
}

BOOL EqualRect(const RECT* a, const RECT* b) {
    return a && b && *a == *b;
}

BOOL IsRectEmpty(const RECT* r) {
    return !r || Empty(*r);
}

BOOL PtInRect(const RECT* r, POINT p) {
    // For {0,0,10,10}, (0,0) is inside and (10,5) is outside.
    return r && p.x >= r->left && p.x < r->right && p.y >= r->top && p.y < r->bottom;
}
