// The message queue, sending and dispatching, default handling and timers.
#include "../Backend.h"
#include "../LiveTimers.h"
#include "State.h"

#include <algorithm>
#include <stdexcept>

LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The call is synchronous and bypasses the queue; a dead handle yields 0 without calling
    // anything.
    if (!IsWindow(hwnd)) return 0;
    // A copy, so that a procedure may replace itself while it runs.
    const WNDPROC proc = hwnd->proc;
    return CallWindowProcA(proc, hwnd, msg, wParam, lParam);
}

BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // A null hwnd is accepted and queues a message for no window.
    if (hwnd && !IsWindow(hwnd)) return FALSE;
    MSG m;
    m.hwnd = hwnd, m.message = msg, m.wParam = wParam, m.lParam = lParam;
    m.time = GetTickCount(), m.pt = User().cursor;
    User().queue.push_back(m);
    return TRUE;
}

// Injected input shares the posted-message queue, so it interleaves in order with PostMessageA
// calls.
void PostInput(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) { PostMessageA(hwnd, msg, wParam, lParam); }

void PostQuitMessage(int exitCode) {
    // Only a flag is set. PeekMessageA makes WM_QUIT from it once no queued message matches, and
    // only for a null window filter.
    User().quit = true;
    User().quitCode = exitCode;
}

void ForgetWindow(HWND hwnd) {
    // Drops the window's timers and queued messages and clears every global pointer to it, so no
    // later input or message is routed to the handle.
    UserState& u = User();
    std::erase_if(u.timers, [hwnd](const Timer& t) { return t.hwnd == hwnd; });
    std::erase_if(u.queue, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
    if (u.capture == hwnd) u.capture = nullptr;
    if (u.focus == hwnd) u.focus = nullptr;
    if (u.active == hwnd) u.active = nullptr;
    if (u.hover == hwnd) u.hover = nullptr;
    if (u.moving == hwnd) u.moving = nullptr;
    if (u.lastDownHwnd == hwnd) u.lastDownHwnd = nullptr;
}

namespace {

bool Matches(const MSG& m, HWND hwnd, UINT first, UINT last) {
    // A null hwnd matches any window. A range of 0,0 matches any message; otherwise the range is
    // inclusive.
    if (hwnd && m.hwnd != hwnd) return false;
    return (first == 0 && last == 0) || (m.message >= first && m.message <= last);
}

// The first window, parents before children and top-level windows from the top, that needs painting.
HWND FindPaint(HWND w) {
    // A hidden or minimized window hides its whole subtree from painting.
    if (!w->Visible() || w->minimized) return nullptr;
    if (!w->update.Empty()) return w;
    for (HWND c : w->children)
        if (HWND found = FindPaint(c)) return found;
    return nullptr;
}

HWND PendingPaint() {
    const auto& tops = User().topLevels;
    for (auto it = tops.rbegin(); it != tops.rend(); ++it)
        if (HWND w = FindPaint(*it)) return w;
    return nullptr;
}

// Times are compared by wrapped subtraction: a timer is due when now - due is below 2^31, and the
// earliest such timer wins. For example, due 0xFFFFFFF0 and now 0x10 give a difference of 0x20, so
// the timer is due.
Timer* DueTimer(DWORD now) {
    Timer* best = nullptr;
    for (Timer& t : User().timers)
        if (DWORD(now - t.due) < 0x80000000u && (!best || DWORD(t.due - best->due) >= 0x80000000u)) best = &t;
    return best;
}

// Builds the messages that never sit in the queue (WM_PAINT, WM_TIMER, WM_QUIT), stamped with the
// current time and cursor.
MSG Make(HWND hwnd, UINT message, WPARAM wParam) {
    MSG m;
    m.hwnd = hwnd, m.message = message, m.wParam = wParam;
    m.time = GetTickCount(), m.pt = User().cursor;
    return m;
}

} // namespace

BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove) {
    UserState& u = User();
    // The order is: the queue's first match, then WM_QUIT, then WM_PAINT, then a due timer.
    // WM_PAINT is never removed here; it repeats until the window's update region is validated.
    for (auto it = u.queue.begin(); it != u.queue.end(); ++it)
        if (Matches(*it, hwnd, first, last)) {
            *msg = *it;
            if (remove & PM_REMOVE) u.queue.erase(it);
            return TRUE;
        }
    if (u.quit && !hwnd) {
        *msg = Make(nullptr, WM_QUIT, WPARAM(u.quitCode));
        if (remove & PM_REMOVE) u.quit = false;
        return TRUE;
    }
    if (HWND p = PendingPaint(); p && Matches(Make(p, WM_PAINT, 0), hwnd, first, last)) {
        *msg = Make(p, WM_PAINT, 0);
        return TRUE;
    }
    const DWORD now = GetTickCount();
    if (Timer* t = DueTimer(now); t && Matches(Make(t->hwnd, WM_TIMER, t->id), hwnd, first, last)) {
        *msg = Make(t->hwnd, WM_TIMER, t->id);
        // A taken timer is rescheduled from now, not from its old due time, so missed intervals
        // collapse into one WM_TIMER.
        if (remove & PM_REMOVE) t->due = now + t->interval;
        return TRUE;
    }
    // Before reporting an empty queue, pending dirty regions go to the back end, so drawing
    // appears whenever the loop goes idle.
    FlushPresents();
    return FALSE;
}

BOOL GetMessageA(MSG* msg, HWND hwnd, UINT first, UINT last) {
    for (;;) {
        // GetMessageA returns FALSE only for WM_QUIT.
        if (PeekMessageA(msg, hwnd, first, last, PM_REMOVE)) return msg->message != WM_QUIT;
        // Sleep until the next timer, or until input arrives.
        DWORD deadline = 0;
        bool haveTimer = false;
        for (const Timer& t : User().timers)
            if (!haveTimer || DWORD(t.due - deadline) >= 0x80000000u) deadline = t.due, haveTimer = true;
        if (!CurrentBackend().Wait(deadline, !haveTimer))
            throw std::runtime_error("the message loop waits for input that can never arrive");
    }
}

BOOL TranslateMessage(const MSG*) { return FALSE; } // characters arrive as WM_CHAR already

LRESULT DispatchMessageA(const MSG* msg) {
    if (!msg || !IsWindow(msg->hwnd)) return 0;
    const LRESULT r = SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    // A window that ignores WM_PAINT is validated, so the loop does not spin on it.
    if (msg->message == WM_PAINT && IsWindow(msg->hwnd)) ValidateRect(msg->hwnd, nullptr);
    return r;
}

LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Default hit testing answers only HTCLIENT or HTNOWHERE, so it never starts a caption drag.
    // WM_PAINT validates through BeginPaint, and WM_CLOSE destroys the window.
    switch (msg) {
    case WM_NCHITTEST: {
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (!ScreenToClient(hwnd, &p)) return HTNOWHERE;
        return WindowShape(hwnd).Contains(p.x, p.y) ? HTCLIENT : HTNOWHERE;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_ERASEBKGND: return 0;
    case WM_GETMINMAXINFO: return 0;
    case WM_MOUSEACTIVATE: return 1; // MA_ACTIVATE
    default: (void)wParam; return 0;
    }
}

std::uintptr_t SetTimer(HWND hwnd, std::uintptr_t id, UINT elapseMs, void*) {
    if (hwnd && !IsWindow(hwnd)) return 0;
    UserState& u = User();
    // A window-less timer ignores the given id and gets a new one, starting at 0x7F01.
    if (!hwnd) {
        // Window-less timers get fresh ids.
        static std::uintptr_t next = 0x7F00;
        id = ++next;
    }
    // A zero interval becomes 1 ms. Setting an existing hwnd/id pair restarts it rather than
    // adding a second timer.
    const UINT interval = elapseMs ? elapseMs : 1;
    const DWORD due = GetTickCount() + interval;
    for (Timer& t : u.timers)
        if (t.hwnd == hwnd && t.id == id) {
            t.interval = interval, t.due = due;
            return id;
        }
    u.timers.push_back({hwnd, id, interval, due});
    return id;
}

BOOL KillTimer(HWND hwnd, std::uintptr_t id) {
    const auto before = User().timers.size();
    std::erase_if(User().timers, [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    // Returns TRUE only if a matching timer was removed.
    return User().timers.size() != before;
}

int LiveTimers() { return int(User().timers.size()); }

DWORD GetTickCount() { return CurrentBackend().Now(); }
