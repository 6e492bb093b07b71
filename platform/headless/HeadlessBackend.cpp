/*
 * Runs an in-memory screen whose clock moves only through Wait with a deadline or through Advance.
 * CaptureScreen paints the desktop colour, then copies each visible top-level window's picture
 * through its shape. Advance walks the clock from timer to timer and pumps messages at each stop.
 */
#include "HeadlessBackend.h"
#include "../SysColors.h"
#include "../user/State.h"

#include <algorithm>
#include <cstring>

bool HeadlessBackend::Wait(DWORD deadline, bool forever) {
    // No input ever arrives by itself here: only a timer can end the wait.
    if (forever) return false;
    // Safe across wraparound: the clock jumps only to a deadline less than half the range ahead,
    // for example from 0xFFFFFFF0 to 0x10, and a past deadline leaves it alone.
    if (DWORD(deadline - now_) < 0x80000000u) now_ = deadline;
    return true;
}

Surface HeadlessBackend::CaptureScreen(const RECT& area) {
    Surface out;
    // An empty area still yields a 1 x 1 capture.
    const int w = std::max(1, int(area.right - area.left)), h = std::max(1, int(area.bottom - area.top));
    out.Allocate(w, h, 32, true);
    const COLORREF desk = GetSysColor(COLOR_BACKGROUND);
    const DWORD deskRaw = DWORD(GetBValue(desk)) | (DWORD(GetGValue(desk)) << 8) | (DWORD(GetRValue(desk)) << 16);
    for (int y = 0; y < h; ++y) std::fill_n(reinterpret_cast<DWORD*>(out.Row(y)), w, deskRaw);
    // Later windows in topLevels overwrite earlier ones where they overlap.
    for (HWND win : User().topLevels) {
        if (!win->Visible() || win->minimized || !win->picture) continue;
        const Region shape = WindowShape(win);
        for (const RECT& r : shape.Rects()) {
            // Window rectangle r, on screen at the window's place, cut to the captured area.
            const int x0 = std::max<int>(r.left + win->rect.left, area.left), x1 = std::min<int>(r.right + win->rect.left, area.right);
            const int y0 = std::max<int>(r.top + win->rect.top, area.top), y1 = std::min<int>(r.bottom + win->rect.top, area.bottom);
            for (int y = y0; y < y1; ++y)
                std::memcpy(out.Row(y - area.top) + 4 * (x0 - area.left),
                            win->picture->Row(y - win->rect.top) + 4 * (x0 - win->rect.left), size_t(std::max(0, x1 - x0)) * 4);
        }
    }
    return out;
}

void PumpMessages() {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        if (m.message == WM_QUIT) {
            PostQuitMessage(int(m.wParam)); // leave it for the loop that owns it
            break;
        }
        DispatchMessageA(&m);
    }
}

void HeadlessBackend::Advance(DWORD ms) {
    const DWORD end = now_ + ms;
    PumpMessages();
    for (;;) {
        DWORD next = end;
        // A timer counts when it falls due before the next stop, measured from now_ with
        // wraparound. From now = 100 and ms = 50, a timer due at 120 gives stops at 120 and then
        // at 150.
        for (const Timer& t : User().timers)
            if (DWORD(t.due - now_) <= DWORD(next - now_)) next = t.due;
        now_ = next;
        PumpMessages();
        if (now_ == end) break;
    }
}

HeadlessBackend& Headless() {
    if (auto* h = dynamic_cast<HeadlessBackend*>(&CurrentBackend())) return *h;
    InstallBackend(std::make_unique<HeadlessBackend>());
    return static_cast<HeadlessBackend&>(CurrentBackend());
}
