// Creating and destroying windows, their tree, geometry and state.
#include "../Backend.h"
#include "State.h"

#include <algorithm>

// The state is a function-local static built on first call, and every window-system file reaches
// it through this function.
UserState& User() {
    static UserState state;
    return state;
}

namespace {

// Returns the z-order list the window sits in, bottom to top. That is its parent's children for a
// child, so the parent must be live, or the global top-level list otherwise.
std::vector<HWND>& Siblings(HWND w) { return w->IsChild() ? w->parent->children : User().topLevels; }

// Only top-level windows own a picture. It is kept at least 1×1, so a window sized 0 by the max(0,
// w) clamps still has a surface. It is called at creation and after every size change in
// SetWindowPos.
void AllocatePicture(HWND w) {
    if (w->IsChild()) return;
    if (!w->picture) w->picture = std::make_unique<Surface>();
    w->picture->Allocate(std::max(1, w->Width()), std::max(1, w->Height()), 32, true);
}

// Inserts a top-level window at the top of its layer: topmost windows stay above the others.
void InsertTopLevel(HWND w) {
    auto& list = User().topLevels;
    // The window is erased first so that repeated calls never leave it in the list twice.
    std::erase(list, w);
    const bool topmost = w->exStyle & WS_EX_TOPMOST;
    auto at = list.end();
    if (!topmost)
        at = std::find_if(list.begin(), list.end(), [](HWND o) { return o->exStyle & WS_EX_TOPMOST; });
    list.insert(at, w);
}

// Repaints what a change of a child's place or visibility uncovered or covered.
void InvalidateAround(HWND w, const RECT& oldRect) {
    // A child's rect is in parent client coordinates, so the old and new areas are repainted in
    // the parent. A top-level window only repaints itself.
    if (w->IsChild()) {
        InvalidateRect(w->parent, &oldRect, TRUE);
        InvalidateRect(w->parent, &w->rect, TRUE);
    }
    InvalidateRect(w, nullptr, TRUE);
}

} // namespace

// A WS_CHILD window needs a live parent, or nothing is created. For a top-level window a live
// parent becomes its owner. The window joins the live set before WM_CREATE, so IsWindow holds
// inside the handler. WS_VISIBLE is held back and applied afterwards through
// ShowWindow(SW_SHOWNA), so WM_CREATE reaches a hidden window, WM_SHOWWINDOW follows, and creation
// does not activate.
HWND CreateWindowExA(DWORD exStyle, const char* title, DWORD style, int x, int y, int w, int h, HWND parent,
                     WNDPROC proc) {
    if ((style & WS_CHILD) && !IsWindow(parent)) return nullptr;
    auto* win = new WindowObject;
    win->proc = std::move(proc);
    win->style = style & ~WS_VISIBLE;
    win->exStyle = exStyle;
    win->title = title ? title : "";
    win->rect = {x, y, x + std::max(0, w), y + std::max(0, h)};
    User().live.insert(win);
    if (style & WS_CHILD) {
        win->parent = parent;
        parent->children.push_back(win);
    } else {
        win->owner = IsWindow(parent) ? parent : nullptr;
        AllocatePicture(win);
        InsertTopLevel(win);
        CurrentBackend().WindowCreated(win);
    }
    SendMessageA(win, WM_CREATE, 0, 0);
    if (style & WS_VISIBLE) ShowWindow(win, SW_SHOWNA);
    return win;
}

// Membership in the live set decides whether a handle may be dereferenced, and null is never live.
BOOL IsWindow(HWND hwnd) { return hwnd && User().live.count(hwnd); }

namespace {
// WM_DESTROY goes to a parent before its children. The children are copied and rechecked with
// IsWindow because a handler may destroy windows and change the vector.
void SendDestroy(HWND w) {
    SendMessageA(w, WM_DESTROY, 0, 0);
    const std::vector<HWND> kids = w->children;
    for (HWND c : kids)
        if (IsWindow(c)) SendDestroy(c);
}
// Freeing runs bottom up: the children first, then WM_NCDESTROY and the forgetting of timers,
// queue entries, capture and focus. Then come the unlinking and deletion. Owned top-level windows
// survive and only lose their owner.
void Free(HWND w) {
    const std::vector<HWND> kids = w->children;
    for (HWND c : kids)
        if (IsWindow(c)) Free(c);
    SendMessageA(w, WM_NCDESTROY, 0, 0);
    ForgetWindow(w);
    if (w->IsChild()) {
        if (IsWindow(w->parent)) std::erase(w->parent->children, w);
    } else {
        std::erase(User().topLevels, w);
        CurrentBackend().WindowDestroyed(w);
        for (HWND o : User().topLevels)
            if (o->owner == w) o->owner = nullptr;
    }
    User().live.erase(w);
    delete w;
}
} // namespace

BOOL DestroyWindow(HWND hwnd) {
    if (!IsWindow(hwnd)) return FALSE;
    // The window is hidden first so that focus, activation and the parent's repaint move away
    // while it is still whole.
    if (hwnd->Visible()) ShowWindow(hwnd, SW_HIDE);
    SendDestroy(hwnd);
    // A WM_DESTROY handler may already have destroyed the window through a nested call.
    if (!IsWindow(hwnd)) return TRUE;
    Free(hwnd);
    return TRUE;
}

WNDPROC SetWindowProc(HWND hwnd, WNDPROC proc) {
    // The previous procedure is returned so that a caller can chain to it through CallWindowProcA.
    // A dead handle gives an empty one.
    if (!IsWindow(hwnd)) return {};
    WNDPROC old = std::move(hwnd->proc);
    hwnd->proc = std::move(proc);
    return old;
}

WNDPROC GetWindowProc(HWND hwnd) { return IsWindow(hwnd) ? hwnd->proc : WNDPROC{}; }

LRESULT CallWindowProcA(const WNDPROC& proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // An empty procedure falls back to default handling.
    if (!proc) return DefWindowProcA(hwnd, msg, wParam, lParam);
    return proc(hwnd, msg, wParam, lParam);
}

LONG_PTR SetWindowLongA(HWND hwnd, int index, LONG_PTR value) {
    if (!IsWindow(hwnd)) return 0;
    LONG_PTR old = 0;
    switch (index) {
    case GWL_STYLE: {
        old = LONG_PTR(hwnd->style);
        const bool wasVisible = hwnd->Visible();
        hwnd->style = DWORD(value);
        // A change of visibility is not stored raw. The bit is put back and ShowWindow makes the
        // change, so WM_SHOWWINDOW, the focus and the repaint follow. Example: with the window
        // visible and a new value lacking WS_VISIBLE, the bit is restored and then SW_HIDE clears
        // it.
        if (wasVisible != hwnd->Visible()) hwnd->style ^= WS_VISIBLE, ShowWindow(hwnd, wasVisible ? SW_HIDE : SW_SHOWNA);
        if (!hwnd->IsChild()) CurrentBackend().WindowChanged(hwnd);
        break;
    }
    case GWL_EXSTYLE:
        old = LONG_PTR(hwnd->exStyle);
        hwnd->exStyle = DWORD(value);
        // WS_EX_TOPMOST may have changed, so the window is placed again in its layer.
        if (!hwnd->IsChild()) InsertTopLevel(hwnd), CurrentBackend().WindowChanged(hwnd);
        break;
    case GWLP_USERDATA: old = hwnd->userData, hwnd->userData = value; break;
    case GWL_ID: old = hwnd->id, hwnd->id = value; break;
    // Unknown indices change nothing and return 0.
    default: break;
    }
    return old;
}

LONG_PTR GetWindowLongA(HWND hwnd, int index) {
    if (!IsWindow(hwnd)) return 0;
    switch (index) {
    case GWL_STYLE: return LONG_PTR(hwnd->style);
    case GWL_EXSTYLE: return LONG_PTR(hwnd->exStyle);
    case GWLP_USERDATA: return hwnd->userData;
    case GWL_ID: return hwnd->id;
    default: return 0;
    }
}

BOOL SetWindowPos(HWND hwnd, HWND after, int x, int y, int w, int h, UINT flags) {
    if (!IsWindow(hwnd)) return FALSE;
    const RECT old = hwnd->rect;
    RECT r = old;
    // Moving keeps the old size, and the new size is measured from the new left and top. Example:
    // old {10,10,110,60}, x 20, y 30, w 50, h -5 gives {20,30,70,30}, both moved and sized.
    if (!(flags & SWP_NOMOVE)) r = {x, y, x + (r.right - r.left), y + (r.bottom - r.top)};
    if (!(flags & SWP_NOSIZE)) r.right = r.left + std::max(0, w), r.bottom = r.top + std::max(0, h);
    const bool moved = r.left != old.left || r.top != old.top;
    const bool sized = (r.right - r.left) != (old.right - old.left) || (r.bottom - r.top) != (old.bottom - old.top);
    hwnd->rect = r;
    if (!(flags & SWP_NOZORDER)) {
        // For a child these two values leave its order alone.
        if (after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
            if (!hwnd->IsChild()) {
                hwnd->exStyle = after == HWND_TOPMOST ? hwnd->exStyle | WS_EX_TOPMOST : hwnd->exStyle & ~WS_EX_TOPMOST;
                InsertTopLevel(hwnd);
            }
        } else {
            auto& list = Siblings(hwnd);
            std::erase(list, hwnd);
            if (after == HWND_TOP) {
                list.push_back(hwnd);
            } else if (after == HWND_BOTTOM) {
                list.insert(list.begin(), hwnd);
            } else {
                // Just below `after`, which is above in our bottom-to-top list.
                auto it = std::find(list.begin(), list.end(), after);
                // An `after` not in the list puts the window on top.
                list.insert(it == list.end() ? list.end() : it, hwnd);
            }
            // For a top-level window this then moves it to the top of its layer, keeping topmost
            // windows above the rest.
            if (!hwnd->IsChild()) InsertTopLevel(hwnd);
        }
    }
    // The picture is resized before WM_SIZE and the back-end notice, so both see the new surface.
    if (sized) AllocatePicture(hwnd);
    if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, SW_SHOWNA);
    if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
    if (moved) SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(r.left, r.top));
    if (sized) SendMessageA(hwnd, WM_SIZE, 0, MAKELPARAM(r.right - r.left, r.bottom - r.top));
    if (!hwnd->IsChild()) CurrentBackend().WindowChanged(hwnd);
    // Without SWP_NOZORDER, a repaint happens even when the order did not change. Nothing is
    // painted for a hidden window.
    if ((moved || sized || !(flags & SWP_NOZORDER)) && !(flags & SWP_NOREDRAW) && hwnd->Visible())
        InvalidateAround(hwnd, old);
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int w, int h, BOOL repaint) {
    return SetWindowPos(hwnd, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL GetWindowRect(HWND hwnd, RECT* r) {
    if (!IsWindow(hwnd) || !r) return FALSE;
    POINT p{0, 0};
    ClientToScreen(hwnd, &p);
    *r = {p.x, p.y, p.x + hwnd->Width(), p.y + hwnd->Height()};
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* r) {
    if (!IsWindow(hwnd) || !r) return FALSE;
    *r = {0, 0, hwnd->Width(), hwnd->Height()};
    return TRUE;
}

// Returns whether the window was visible before the call.
BOOL ShowWindow(HWND hwnd, int cmd) {
    if (!IsWindow(hwnd)) return FALSE;
    const bool was = hwnd->Visible();
    switch (cmd) {
    case SW_HIDE:
        // Hiding a hidden window does nothing.
        if (!was) return FALSE;
        hwnd->style &= ~WS_VISIBLE;
        SendMessageA(hwnd, WM_SHOWWINDOW, FALSE, 0);
        // A hidden window cannot keep the keyboard: the focus goes to its parent, or nowhere.
        for (HWND f = User().focus; f; f = f->IsChild() ? f->parent : nullptr)
            if (f == hwnd) {
                // The loop finds out whether hwnd holds the focus or is an ancestor of the window
                // that does. If so, the focus goes to hwnd's parent when that is shown on screen,
                // and otherwise to nobody.
                SetFocus(hwnd->IsChild() && IsWindowVisible(hwnd->parent) ? hwnd->parent : nullptr);
                break;
            }
        if (hwnd->IsChild()) InvalidateRect(hwnd->parent, &hwnd->rect, TRUE);
        if (User().active == hwnd) {
            // Activation passes to the topmost other visible top-level window.
            User().active = nullptr;
            SendMessageA(hwnd, WM_ACTIVATE, WA_INACTIVE, 0);
            // Walking in reverse finds the highest window first, and WS_EX_NOACTIVATE windows are
            // skipped.
            for (auto it = User().topLevels.rbegin(); it != User().topLevels.rend(); ++it)
                if (*it != hwnd && (*it)->Visible() && !((*it)->exStyle & WS_EX_NOACTIVATE)) {
                    SetActiveWindow(*it);
                    break;
                }
        }
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
        // Minimizing only sets the flag and shows the window, and its geometry stays.
        hwnd->minimized = true;
        hwnd->style |= WS_VISIBLE;
        break;
    case SW_MAXIMIZE: {
        // Only the first maximize saves the rect, so repeated maximizes still restore the
        // original.
        if (!hwnd->maximized) hwnd->restoreRect = hwnd->rect;
        hwnd->maximized = true, hwnd->minimized = false;
        hwnd->style |= WS_VISIBLE;
        const SIZE s = CurrentBackend().ScreenSize();
        SetWindowPos(hwnd, nullptr, 0, 0, s.cx, s.cy, SWP_NOZORDER);
        break;
    }
    case SW_RESTORE:
        hwnd->minimized = false;
        // Geometry is restored only from a maximized state.
        if (hwnd->maximized) {
            hwnd->maximized = false;
            const RECT r = hwnd->restoreRect;
            SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER);
        }
        hwnd->style |= WS_VISIBLE;
        break;
    // Every other command, SW_SHOWNA among them, just shows the window.
    default: hwnd->style |= WS_VISIBLE; break;
    }
    if (!was && hwnd->Visible()) {
        SendMessageA(hwnd, WM_SHOWWINDOW, TRUE, 0);
        // Becoming visible repaints the whole window with erasing.
        InvalidateRect(hwnd, nullptr, TRUE);
    }
    if (!hwnd->IsChild()) {
        CurrentBackend().WindowChanged(hwnd);
        // Only these four commands activate. SW_SHOWNA and the minimize commands leave activation
        // where it is.
        const bool activate = cmd == SW_SHOW || cmd == SW_SHOWNORMAL || cmd == SW_RESTORE || cmd == SW_MAXIMIZE;
        if (activate && hwnd->Visible() && !(hwnd->exStyle & WS_EX_NOACTIVATE)) SetActiveWindow(hwnd);
    }
    return was;
}

BOOL IsWindowVisible(HWND hwnd) {
    // This is true only if every window up to and including the top-level one has WS_VISIBLE. A
    // dead handle or a broken chain gives FALSE, and a minimized window counts as visible.
    for (HWND w = hwnd; IsWindow(w); w = w->parent) {
        if (!w->Visible()) return FALSE;
        if (!w->IsChild()) return TRUE;
    }
    return FALSE;
}

BOOL IsIconic(HWND hwnd) { return IsWindow(hwnd) && hwnd->minimized; }
BOOL IsZoomed(HWND hwnd) { return IsWindow(hwnd) && hwnd->maximized; }

// Returns nonzero if the window was disabled before the call.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
    if (!IsWindow(hwnd)) return FALSE;
    const bool wasDisabled = hwnd->style & WS_DISABLED;
    if (enable) hwnd->style &= ~WS_DISABLED;
    else hwnd->style |= WS_DISABLED;
    // An unchanged state sends no WM_ENABLE.
    if (wasDisabled == !enable) return wasDisabled;
    if (!enable) {
        // Only capture and focus held by this window itself are dropped, not those held by its
        // children.
        if (User().capture == hwnd) ReleaseCapture();
        if (User().focus == hwnd) SetFocus(nullptr);
    }
    SendMessageA(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    if (!hwnd->IsChild()) CurrentBackend().WindowChanged(hwnd);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) { return IsWindow(hwnd) && !(hwnd->style & WS_DISABLED); }

BOOL SetWindowTextA(HWND hwnd, const char* text) {
    if (!IsWindow(hwnd)) return FALSE;
    // A null text is stored as empty.
    hwnd->title = text ? text : "";
    if (!hwnd->IsChild()) CurrentBackend().WindowChanged(hwnd);
    return TRUE;
}

std::string GetWindowTextA(HWND hwnd) { return IsWindow(hwnd) ? hwnd->title : std::string(); }

HWND GetParent(HWND hwnd) {
    if (!IsWindow(hwnd)) return nullptr;
    // A top-level window reports its owner, which may be null.
    return hwnd->IsChild() ? hwnd->parent : hwnd->owner;
}

// Only child windows can move, and nullptr means refused. The rect is kept as is, so it now counts
// in the new parent's client coordinates, and the window goes on top of its new siblings.
HWND SetParent(HWND hwnd, HWND parent) {
    if (!IsWindow(hwnd) || !hwnd->IsChild() || !IsWindow(parent) || parent == hwnd) return nullptr;
    // The walk from the new parent upward refuses a parent that lies inside hwnd.
    for (HWND p = parent; p; p = p->IsChild() ? p->parent : nullptr)
        if (p == hwnd) return nullptr; // no cycles
    HWND old = hwnd->parent;
    std::erase(old->children, hwnd);
    InvalidateRect(old, &hwnd->rect, TRUE);
    hwnd->parent = parent;
    parent->children.push_back(hwnd);
    InvalidateRect(hwnd, nullptr, TRUE);
    return old;
}

HWND GetAncestorRoot(HWND hwnd) {
    if (!IsWindow(hwnd)) return nullptr;
    while (hwnd->IsChild()) hwnd = hwnd->parent;
    return hwnd;
}

HWND GetWindow(HWND hwnd, UINT cmd) {
    if (!IsWindow(hwnd)) return nullptr;
    // Our lists run bottom to top; GetWindow walks top to bottom.
    if (cmd == GW_CHILD) return hwnd->children.empty() ? nullptr : hwnd->children.back();
    if (cmd == GW_OWNER) return hwnd->owner;
    const auto& list = Siblings(hwnd);
    auto it = std::find(list.begin(), list.end(), hwnd);
    switch (cmd) {
    case GW_HWNDFIRST: return list.back();
    case GW_HWNDLAST: return list.front();
    case GW_HWNDNEXT: return it == list.begin() ? nullptr : *(it - 1);
    case GW_HWNDPREV: return it + 1 == list.end() ? nullptr : *(it + 1);
    default: return nullptr;
    }
}

// For a top-level window, topmost windows stay above it.
BOOL BringWindowToTop(HWND hwnd) { return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

BOOL ClientToScreen(HWND hwnd, POINT* p) {
    if (!IsWindow(hwnd) || !p) return FALSE;
    // The rects of the window and its ancestors are added up; the root's rect is in screen
    // coordinates. Example: a root at (100,50) and a child at (10,20) map the point (5,5) to
    // (115,75).
    for (HWND w = hwnd; w; w = w->IsChild() ? w->parent : nullptr) p->x += w->rect.left, p->y += w->rect.top;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* p) {
    if (!IsWindow(hwnd) || !p) return FALSE;
    POINT o{0, 0};
    // The inverse of ClientToScreen: the window's screen origin is subtracted.
    ClientToScreen(hwnd, &o);
    p->x -= o.x, p->y -= o.y;
    return TRUE;
}

int SetWindowRgn(HWND hwnd, HRGN rgn, BOOL redraw) {
    if (!IsWindow(hwnd)) return 0;
    const RECT old = hwnd->rect;
    if (rgn) {
        // The window keeps its own copy, and the region object is deleted, so the caller must not
        // use rgn after this call.
        hwnd->region = rgn->region;
        DeleteObject(rgn); // the window owns the region from now on
    } else {
        hwnd->region.reset();
    }
    if (!hwnd->IsChild()) CurrentBackend().WindowChanged(hwnd);
    if (redraw && hwnd->Visible()) InvalidateAround(hwnd, old);
    // A live window always gets 1.
    return 1;
}

int GetWindowRgn(HWND hwnd, HRGN into) {
    // A window without a region set gives ERROR.
    if (!IsWindow(hwnd) || !into || !hwnd->region) return ERROR;
    into->region = *hwnd->region;
    return into->region.Complexity();
}
