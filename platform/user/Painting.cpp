// Invalidation, paint messages and device contexts on windows.
#include "../Backend.h"
#include "../GdiDC.h"
#include "State.h"

POINT OriginInRoot(HWND w) {
    // Adds up child offsets until the top-level window is reached, giving w's origin in the root
    // picture. For example, a child at (10,5) inside a child at (20,30) of the root yields
    // (30,35).
    POINT p{0, 0};
    for (; w && w->IsChild(); w = w->parent) p.x += w->rect.left, p.y += w->rect.top;
    return p;
}

Region WindowShape(HWND w) {
    // The shape is in the window's own coordinates: its full rect, intersected with the window
    // region when one is set.
    Region shape(RECT{0, 0, w->Width(), w->Height()});
    if (w->region) shape = Region::Combine(shape, *w->region, RGN_AND);
    return shape;
}

namespace {
// A sibling's shape in its parent's coordinates, moved by (-dx, -dy).
Region ShapeIn(HWND w, int dx, int dy) {
    Region r = WindowShape(w);
    r.Offset(w->rect.left - dx, w->rect.top - dy);
    return r;
}
} // namespace

Region VisibleRegion(HWND w) {
    // Visible children are removed first. Then, at each level up, the area is cut to the parent's
    // shape and to siblings later in the parent's list, which are treated as above. The result is
    // in w's own coordinates.
    if (!IsWindowVisible(w) || w->minimized) return Region();
    Region vis = WindowShape(w);
    for (HWND c : w->children)
        if (c->Visible()) vis = Region::Combine(vis, ShapeIn(c, 0, 0), RGN_DIFF);
    // Up the tree: the parent cuts, and siblings above each level cover.
    POINT off{0, 0};
    for (HWND cur = w; cur->IsChild(); cur = cur->parent) {
        HWND p = cur->parent;
        // off is cur's origin relative to w, accumulated upward. It moves each parent and sibling
        // shape into w's coordinates.
        off.x += cur->rect.left, off.y += cur->rect.top;
        Region parentShape = WindowShape(p);
        parentShape.Offset(-off.x, -off.y);
        vis = Region::Combine(vis, parentShape, RGN_AND);
        bool above = false;
        for (HWND s : p->children) {
            if (s == cur) {
                above = true;
                continue;
            }
            if (above && s->Visible()) vis = Region::Combine(vis, ShapeIn(s, off.x, off.y), RGN_DIFF);
        }
    }
    return vis;
}

void MarkDirty(HWND w, const Region& own) {
    // Dirty areas live on the root in root coordinates, while own is in w's coordinates.
    HWND root = GetAncestorRoot(w);
    if (!root) return;
    Region r = own;
    const POINT o = OriginInRoot(w);
    r.Offset(o.x, o.y);
    root->dirty = Region::Combine(root->dirty, r, RGN_OR);
}

void FlushPresents() {
    // Each top-level window's dirty region is handed to the back end at most once and then
    // cleared. Hidden or minimized windows drop theirs without presenting.
    for (HWND w : User().topLevels)
        if (!w->dirty.Empty()) {
            if (w->Visible() && !w->minimized) CurrentBackend().Present(w, w->dirty);
            w->dirty = Region();
        }
}

namespace {
void AddUpdate(HWND w, const Region& r, bool erase) {
    // The update region is limited to the window's shape. The erase flag is set only if something
    // remains to update.
    w->update = Region::Combine(w->update, Region::Combine(r, WindowShape(w), RGN_AND), RGN_OR);
    if (erase && !w->update.Empty()) w->eraseNeeded = true;
}
} // namespace

BOOL InvalidateRect(HWND hwnd, const RECT* r, BOOL erase) {
    if (!IsWindow(hwnd)) return FALSE;
    AddUpdate(hwnd, Region(r ? *r : RECT{0, 0, hwnd->Width(), hwnd->Height()}), erase);
    return TRUE;
}

BOOL InvalidateRgn(HWND hwnd, HRGN rgn, BOOL erase) {
    if (!IsWindow(hwnd)) return FALSE;
    if (!rgn) return InvalidateRect(hwnd, nullptr, erase);
    AddUpdate(hwnd, rgn->region, erase);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* r) {
    if (!IsWindow(hwnd)) return FALSE;
    // A null rect validates everything. The erase flag drops once nothing remains.
    hwnd->update = r ? Region::Combine(hwnd->update, Region(*r), RGN_DIFF) : Region();
    if (hwnd->update.Empty()) hwnd->eraseNeeded = false;
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* r, BOOL) {
    if (!IsWindow(hwnd)) return FALSE;
    if (r) *r = hwnd->update.Empty() ? RECT{} : hwnd->update.Bounds();
    return !hwnd->update.Empty();
}

// Paints now, through a direct WM_PAINT rather than the queue, and only if the window is visible
// with something to update.
BOOL UpdateWindow(HWND hwnd) {
    if (!IsWindow(hwnd)) return FALSE;
    if (!hwnd->update.Empty() && IsWindowVisible(hwnd)) {
        SendMessageA(hwnd, WM_PAINT, 0, 0);
        // A procedure that ignores WM_PAINT must not leave it pending for ever.
        if (IsWindow(hwnd)) ValidateRect(hwnd, nullptr);
    }
    return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* r, HRGN rgn, UINT flags) {
    if (!IsWindow(hwnd)) return FALSE;
    if (flags & RDW_INVALIDATE) {
        if (rgn) InvalidateRgn(hwnd, rgn, flags & RDW_ERASE);
        else InvalidateRect(hwnd, r, flags & RDW_ERASE);
    }
    if (flags & RDW_ALLCHILDREN) {
        // The child list is copied because handlers may create or destroy children. On this first
        // pass RDW_UPDATENOW is masked, so the whole subtree is invalidated before anything
        // paints.
        for (HWND c : std::vector<HWND>(hwnd->children))
            if (IsWindow(c)) RedrawWindow(c, nullptr, nullptr, flags & ~RDW_UPDATENOW);
    }
    if (flags & RDW_UPDATENOW) {
        UpdateWindow(hwnd);
        if (flags & RDW_ALLCHILDREN)
            for (HWND c : std::vector<HWND>(hwnd->children))
                if (IsWindow(c)) RedrawWindow(c, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    return TRUE;
}

namespace {
HDC WindowDC(HWND hwnd, const Region& clip) {
    // The DC draws into the root's picture, offset to the window's origin and limited to clip. The
    // clip is then rebuilt.
    HWND root = GetAncestorRoot(hwnd);
    HDC dc = CreateCompatibleDC(nullptr);
    dc->isMemory = false;
    dc->target = root->picture.get();
    dc->origin = OriginInRoot(hwnd);
    dc->systemClip = clip;
    dc->InvalidateClip();
    return dc;
}
} // namespace

HDC GetDC(HWND hwnd) {
    if (!IsWindow(hwnd)) return nullptr;
    // The clip is the visible region at the moment of the call; later changes to windows do not
    // update it.
    return WindowDC(hwnd, VisibleRegion(hwnd));
}

HDC GetWindowDC(HWND hwnd) { return GetDC(hwnd); }

int ReleaseDC(HWND hwnd, HDC dc) {
    if (!dc) return 0;
    // The DC's whole system clip is marked dirty before the DC is deleted, so FlushPresents shows
    // whatever was drawn there.
    if (IsWindow(hwnd) && dc->systemClip) MarkDirty(hwnd, *dc->systemClip);
    DeleteDC(dc);
    return 1;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    if (!IsWindow(hwnd) || !ps) return nullptr;
    // The update region and erase flag are taken and cleared before WM_ERASEBKGND. Invalidation
    // made during painting therefore starts a new update. fErase is TRUE when the erase handler
    // returns 0.
    const Region update = hwnd->update;
    const bool erase = hwnd->eraseNeeded;
    hwnd->update = Region();
    hwnd->eraseNeeded = false;
    HDC dc = WindowDC(hwnd, Region::Combine(VisibleRegion(hwnd), update, RGN_AND));
    ps->hdc = dc;
    ps->rcPaint = update.Empty() ? RECT{} : update.Bounds();
    ps->fErase = FALSE;
    if (erase) ps->fErase = SendMessageA(hwnd, WM_ERASEBKGND, WPARAM(dc), 0) ? FALSE : TRUE;
    return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
    if (!ps) return FALSE;
    // Releasing the DC marks the painted area dirty, so EndPaint needs the same hwnd given to
    // BeginPaint.
    ReleaseDC(hwnd, ps->hdc);
    return TRUE;
}
