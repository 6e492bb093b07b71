// Real desktop windows through SDL2: each top-level window is a native window showing its
// composed picture; X11 shapes windows that have a region and answers caption and border
// zones of frameless windows to the window manager.
#pragma once
#include "../Backend.h"

#include <memory>

// The desktop back end, or nullptr when no display can be opened.
std::unique_ptr<Backend> CreateDesktopBackend();

// Installs the desktop back end when a display is present, else the headless one.
// `choice` "headless" or "desktop" overrides the automatic choice; returns the name used.
const char* SelectBackend(const char* choice = nullptr);
