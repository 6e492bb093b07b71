// Input from the back end turned into messages; hit testing, activation, focus and capture.
#include "../Backend.h"
#include "State.h"

#include <cstdlib>

namespace {

// The deepest visible child of w (own coordinates p) containing p, or w itself.
HWND Deepest(HWND w, POINT p) {
    // Children are scanned from the back of the list, so where siblings overlap the later one
    // wins. Each point is tested against the child's shape in the child's own coordinates before
    // recursing. For example, p=(50,20) and a child at left 40, top 10 give q=(10,10).
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
        HWND c = *it;
        if (!c->Visible()) continue;
        const POINT q{p.x - c->rect.left, p.y - c->rect.top};
        if (WindowShape(c).Contains(q.x, q.y)) return Deepest(c, q);
    }
    return w;
}

// Builds the MK_* bits of a mouse message's wParam from the high bit (0x80) of the key table,
// which the Inject functions set and clear.
WPARAM KeyFlags() {
    const BYTE* k = User().keys;
    WPARAM f = 0;
    if (k[VK_LBUTTON] & 0x80) f |= MK_LBUTTON;
    if (k[VK_RBUTTON] & 0x80) f |= MK_RBUTTON;
    if (k[VK_MBUTTON] & 0x80) f |= MK_MBUTTON;
    if (k[VK_SHIFT] & 0x80) f |= MK_SHIFT;
    if (k[VK_CONTROL] & 0x80) f |= MK_CONTROL;
    return f;
}

// Mouse messages carry client coordinates, so the screen point is converted for the receiving
// window before packing.
LPARAM ClientPoint(HWND hwnd, POINT screen) {
    ScreenToClient(hwnd, &screen);
    return MAKELPARAM(screen.x, screen.y);
}

// A window takes input when it and its top-level window are enabled.
bool TakesInput(HWND w) {
    // The walk climbs through parents only while the window is a child, so it stops at the
    // top-level window.
    for (HWND p = w; p; p = p->IsChild() ? p->parent : nullptr)
        if (p->style & WS_DISABLED) return false;
    return true;
}

// A second press of the same button on the same window counts as a double click if it comes within
// 500 ms of the first and within 4 pixels of it on each axis.
constexpr DWORD kDoubleClickMs = 500;
constexpr int kDoubleClickSlop = 4;

} // namespace

HWND WindowFromPoint(POINT p) {
    const auto& tops = User().topLevels;
    // Top-level windows are searched from the back of the list, treated as topmost. Hidden and
    // minimized ones are skipped, and the point must fall inside the window's shape, not only its
    // rect.
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        HWND t = *it;
        if (!t->Visible() || t->minimized) continue;
        const POINT q{p.x - t->rect.left, p.y - t->rect.top};
        if (!WindowShape(t).Contains(q.x, q.y)) continue;
        // A window answering HTTRANSPARENT lets the one beneath take the point.
        for (HWND w = Deepest(t, q); w; w = w->IsChild() ? w->parent : nullptr)
            if (SendMessageA(w, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)) != HTTRANSPARENT) return w;
    }
    return nullptr;
}

void InjectMouseMove(POINT screen) {
    UserState& u = User();
    // The cursor is recorded first, so GetCursorPos and the pt of posted messages see the new
    // point even during a drag.
    u.cursor = screen;
    // During a caption drag no hover or mouse messages are posted. The window's top-left is placed
    // so that the offset grabbed at the press stays under the pointer.
    if (u.moving) {
        // Dragging a frameless window by its caption: the window follows the pointer.
        HWND w = u.moving;
        SetWindowPos(w, nullptr, screen.x - u.moveGrab.x, screen.y - u.moveGrab.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    HWND under = WindowFromPoint(screen);
    // When the window under the pointer changes, the previous one gets WM_MOUSELEAVE. IsWindow
    // guards the case where it was destroyed meanwhile.
    if (under != u.hover) {
        if (IsWindow(u.hover)) PostInput(u.hover, WM_MOUSELEAVE, 0, 0);
        u.hover = under;
    }
    // Capture sends the move to the capturing window wherever the pointer is and skips the enabled
    // check. Without capture, a disabled window under the pointer gets nothing.
    HWND target = u.capture ? u.capture : under;
    if (target && (u.capture || TakesInput(target))) PostInput(target, WM_MOUSEMOVE, KeyFlags(), ClientPoint(target, screen));
}

// Clearing hover means the next move onto any window counts as a change.
void InjectMouseLeftScreen() {
    UserState& u = User();
    if (IsWindow(u.hover)) PostInput(u.hover, WM_MOUSELEAVE, 0, 0);
    u.hover = nullptr;
}

void InjectMouseButton(POINT screen, int button, bool down) {
    UserState& u = User();
    u.cursor = screen;
    // The tables are indexed by button: 0 left, 1 right, 2 middle. Other values are rejected
    // before the key table is touched.
    static const int vks[3] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
    static const UINT downs[3] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
    static const UINT ups[3] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
    static const UINT dbls[3] = {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK};
    if (button < 0 || button > 2) return;
    // The key state changes before any message is posted, so KeyFlags includes the button in its
    // own down message and not in its up message.
    u.keys[vks[button]] = down ? 0x80 : 0;
    // Releasing any button ends a caption drag, and that release posts nothing.
    if (!down && u.moving) {
        u.moving = nullptr;
        return;
    }
    HWND target = u.capture ? u.capture : WindowFromPoint(screen);
    if (!target) return;
    if (!u.capture && !TakesInput(target)) return;
    if (down) {
        // A press activates the target's top-level window unless it has WS_EX_NOACTIVATE. The
        // WM_ACTIVATE handlers run inside that call and may destroy the target, hence the IsWindow
        // check.
        HWND root = GetAncestorRoot(target);
        if (root != u.active && !(root->exStyle & WS_EX_NOACTIVATE)) SetActiveWindow(root);
        if (!IsWindow(target)) return;
        // Caption and border answers belong to the window manager; without one we move the window.
        const LRESULT hit = SendMessageA(target, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
        // Only a left press without capture starts a drag. The grab is the pointer's offset from
        // the root's top-left corner, which InjectMouseMove keeps constant.
        if (hit == HTCAPTION && button == 0 && !u.capture) {
            u.moving = root;
            u.moveGrab = {screen.x - root->rect.left, screen.y - root->rect.top};
            return;
        }
        const DWORD now = GetTickCount();
        // now - lastDownTime is unsigned, so it survives tick wraparound. For example, last
        // 0xFFFFFF00 and now 0x100 give 512, which exceeds 500, so no double click.
        const bool dbl = u.lastDownButton == button && u.lastDownHwnd == target && now - u.lastDownTime <= kDoubleClickMs &&
                         std::abs(screen.x - u.lastDownPos.x) <= kDoubleClickSlop &&
                         std::abs(screen.y - u.lastDownPos.y) <= kDoubleClickSlop;
        PostInput(target, dbl ? dbls[button] : downs[button], KeyFlags(), ClientPoint(target, screen));
        // A double click ends the pair; the next press starts a new one.
        u.lastDownButton = dbl ? -1 : button;
        u.lastDownHwnd = target, u.lastDownTime = now, u.lastDownPos = screen;
    } else {
        // An up message has no double-click bookkeeping. Under capture it reaches the capturing
        // window even outside it.
        PostInput(target, ups[button], KeyFlags(), ClientPoint(target, screen));
    }
}

// The wheel goes to the focus window if any, else to the window under the pointer. The delta is
// cut to 16 bits in wParam's high word, and lParam stays in screen coordinates.
void InjectMouseWheel(POINT screen, int delta) {
    HWND target = User().focus ? User().focus : WindowFromPoint(screen);
    if (target) PostInput(target, WM_MOUSEWHEEL, (WPARAM(WORD(short(delta))) << 16) | KeyFlags(), MAKELPARAM(screen.x, screen.y));
}

void InjectKey(int vk, bool down) {
    UserState& u = User();
    // Keys outside 1..255 are dropped. The key table is updated even when no window receives the
    // key.
    if (vk <= 0 || vk > 255) return;
    u.keys[vk] = down ? 0x80 : 0;
    HWND target = u.focus ? u.focus : u.active;
    if (!target || !TakesInput(target)) return;
    const bool alt = u.keys[VK_MENU] & 0x80;
    // While Alt is held, other keys become WM_SYSKEYDOWN/UP, but Alt itself stays WM_KEYDOWN/UP. A
    // key-up's lParam sets the previous-state and transition bits with a repeat count of 1.
    const UINT msg = alt && vk != VK_MENU ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
    PostInput(target, msg, WPARAM(vk), down ? 1 : LPARAM(0xC0000001));
}

void InjectChar(unsigned char c) {
    UserState& u = User();
    HWND target = u.focus ? u.focus : u.active;
    // The character goes to the focus window, else the active one, as WM_SYSCHAR while Alt is
    // down.
    if (target && TakesInput(target)) PostInput(target, (u.keys[VK_MENU] & 0x80) ? WM_SYSCHAR : WM_CHAR, WPARAM(c), 1);
}

void InjectClose(HWND hwnd) {
    if (IsWindow(hwnd)) PostMessageA(hwnd, WM_CLOSE, 0, 0);
}

void InjectMoved(HWND hwnd, POINT p) {
    // A report of an unchanged position sends nothing. Otherwise the rect moves with its size
    // kept, and WM_MOVE is sent synchronously.
    if (!IsWindow(hwnd) || (hwnd->rect.left == p.x && hwnd->rect.top == p.y)) return;
    const int w = hwnd->Width(), h = hwnd->Height();
    hwnd->rect = {p.x, p.y, p.x + w, p.y + h};
    SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(p.x, p.y));
}

void InjectResized(HWND hwnd, SIZE s) {
    if (!IsWindow(hwnd) || (hwnd->Width() == s.cx && hwnd->Height() == s.cy)) return;
    // Resizes go through SetWindowPos, so its size handling applies, with position and z-order
    // kept.
    SetWindowPos(hwnd, nullptr, 0, 0, s.cx, s.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void InjectActivated(HWND hwnd, bool active) {
    if (!IsWindow(hwnd)) return;
    if (active) SetActiveWindow(hwnd);
    else if (User().active == hwnd) {
        User().active = nullptr;
        SendMessageA(hwnd, WM_ACTIVATE, WA_INACTIVE, 0);
    }
}

void InjectExposed(HWND hwnd) {
    // The whole window shape is added to its root's dirty region, so the next FlushPresents
    // presents it again.
    if (IsWindow(hwnd)) MarkDirty(hwnd, WindowShape(hwnd));
}

HWND SetActiveWindow(HWND hwnd) {
    UserState& u = User();
    // Activation always goes to the top-level ancestor. u.active changes before WA_INACTIVE is
    // sent. If that handler activates another window or destroys root, root is neither raised nor
    // told.
    HWND root = GetAncestorRoot(hwnd);
    HWND old = u.active;
    if (!root || root == old) return old;
    u.active = root;
    if (IsWindow(old)) SendMessageA(old, WM_ACTIVATE, WA_INACTIVE, LPARAM(root));
    if (!IsWindow(root) || u.active != root) return old;
    BringWindowToTop(root);
    SendMessageA(root, WM_ACTIVATE, WA_ACTIVE, LPARAM(old));
    return old;
}

HWND GetActiveWindow() { return User().active; }
BOOL SetForegroundWindow(HWND hwnd) { return IsWindow(hwnd) ? (SetActiveWindow(hwnd), TRUE) : FALSE; }
HWND GetForegroundWindow() { return User().active; }

HWND SetFocus(HWND hwnd) {
    UserState& u = User();
    HWND old = u.focus;
    // A null hwnd clears focus, while a dead handle changes nothing and returns null. If the
    // WM_KILLFOCUS handler moves focus elsewhere, WM_SETFOCUS is not sent.
    if (hwnd && !IsWindow(hwnd)) return nullptr;
    if (hwnd == old) return old;
    u.focus = hwnd;
    if (IsWindow(old)) SendMessageA(old, WM_KILLFOCUS, WPARAM(hwnd), 0);
    if (IsWindow(hwnd) && u.focus == hwnd) SendMessageA(hwnd, WM_SETFOCUS, WPARAM(old), 0);
    return old;
}

HWND GetFocus() { return User().focus; }

HWND SetCapture(HWND hwnd) {
    UserState& u = User();
    HWND old = u.capture;
    // A dead or null hwnd releases capture. The old holder is told, with the new holder in lParam,
    // only when capture actually changes hands.
    u.capture = IsWindow(hwnd) ? hwnd : nullptr;
    if (IsWindow(old) && old != u.capture) SendMessageA(old, WM_CAPTURECHANGED, 0, LPARAM(u.capture));
    return old;
}

BOOL ReleaseCapture() {
    UserState& u = User();
    HWND old = u.capture;
    u.capture = nullptr;
    if (IsWindow(old)) SendMessageA(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture() { return User().capture; }

BOOL GetCursorPos(POINT* p) {
    if (!p) return FALSE;
    *p = User().cursor;
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    // After warping, the same path as real pointer movement runs, so hover and WM_MOUSEMOVE
    // follow.
    CurrentBackend().WarpCursor({x, y});
    InjectMouseMove({x, y});
    return TRUE;
}

void SetCursorShape(PointerShape shape) { CurrentBackend().SetCursor(shape); }

// Only the down bit (0x8000) is reported; keys outside 1..255 read as up.
short GetKeyState(int vk) { return vk > 0 && vk < 256 && (User().keys[vk] & 0x80) ? short(0x8000) : short(0); }
