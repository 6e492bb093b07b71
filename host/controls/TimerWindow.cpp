#include "host/controls/TimerWindow.h"

#include <unordered_map>

namespace {

struct TimerEntry {
    UINT interval;
    std::function<void()> onTick;
};

struct TimerTable {
    HWND window = nullptr;
    std::uintptr_t lastId = 0;
    std::unordered_map<std::uintptr_t, TimerEntry> handlers;
};

TimerTable& Table() {
    static TimerTable table;
    return table;
}

LRESULT TimerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg != WM_TIMER) return DefWindowProcA(hwnd, msg, wParam, lParam);
    auto& handlers = Table().handlers;
    auto it = handlers.find(std::uintptr_t(wParam));
    if (it == handlers.end()) return 0;
    // A copy: the handler may stop this timer and so free the stored one while it runs.
    const std::function<void()> tick = it->second.onTick;
    tick();
    return 0;
}

} // namespace

HWND TimerWindowHandle() {
    TimerTable& t = Table();
    if (!IsWindow(t.window)) {
        t.window = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, "timers", WS_POPUP, 0, 0, 0, 0, nullptr,
                                   &TimerProc);
        // Timers of a window that went away are gone with it; start the survivors again.
        for (const auto& [id, entry] : t.handlers) SetTimer(t.window, id, entry.interval);
    }
    return t.window;
}

std::uintptr_t StartWindowTimer(UINT intervalMs, std::function<void()> onTick) {
    TimerTable& t = Table();
    HWND w = TimerWindowHandle();
    std::uintptr_t id = ++t.lastId;
    if (id == 0) id = ++t.lastId;
    const UINT interval = intervalMs ? intervalMs : 1;
    t.handlers[id] = {interval, std::move(onTick)};
    SetTimer(w, id, interval);
    return id;
}

void StopWindowTimer(std::uintptr_t id) {
    TimerTable& t = Table();
    if (!t.handlers.erase(id)) return;
    if (IsWindow(t.window)) KillTimer(t.window, id);
}
