// What the window system remembers between calls: the windows, the queue, timers, focus,
// capture, activation, the pointer and the keys.
#pragma once
#include "Window.h"

#include <deque>
#include <unordered_set>

struct Timer {
    HWND hwnd;
    std::uintptr_t id;
    UINT interval;
    DWORD due;
};

struct UserState {
    std::vector<HWND> topLevels;     // bottom to top
    std::unordered_set<HWND> live;
    std::deque<MSG> queue;
    std::vector<Timer> timers;
    HWND capture = nullptr, focus = nullptr, active = nullptr, hover = nullptr;
    POINT cursor{};
    bool quit = false;
    int quitCode = 0;
    BYTE keys[256] = {};
    // Double clicks: the last press.
    DWORD lastDownTime = 0;
    POINT lastDownPos{};
    int lastDownButton = -1;
    HWND lastDownHwnd = nullptr;
    // A top-level window being dragged by its caption on a screen without a window manager.
    HWND moving = nullptr;
    POINT moveGrab{};
};

UserState& User();

// Helpers shared by the window-system files.
POINT OriginInRoot(HWND hwnd);          // the window's (0, 0) in its top-level picture
Region VisibleRegion(HWND hwnd);        // own coordinates
Region WindowShape(HWND hwnd);          // own rectangle cut by its region
void MarkDirty(HWND hwnd, const Region& own);
void FlushPresents();
void ForgetWindow(HWND hwnd);           // drops timers, queued messages, capture, focus of a window
void PostInput(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
