// Real desktop windows through SDL2: each top-level window is a native window showing its
// composed picture; X11 shapes windows that have a region and answers caption and border
// zones of frameless windows to the window manager.
#pragma once
#include "../Backend.h"

#include <memory>
#include <string>

// The desktop back end, or nullptr when no display can be opened. While it lives, SIGINT and SIGTERM end the message loop: GetMessageA returns FALSE
// with 128 + the signal's number as the WM_QUIT code.
std::unique_ptr<Backend> CreateDesktopBackend();

struct BackendChoice {
    bool desktop = false;
    // Why a display that was named could not be used, for one line to the user; else empty.
    std::string problem;
};

// Installs the desktop back end when DISPLAY or WAYLAND_DISPLAY names a display that opens,
// else the headless one, saying so in one line on standard error when a display was named but
// unusable. `choice` "headless" or "desktop" overrides the automatic choice; with "desktop" the
// caller reports the problem (a program that needs windows ends with code 2).
BackendChoice SelectBackend(const char* choice = nullptr);
