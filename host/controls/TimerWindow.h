// Timers for components that have no window: one hidden window of the program receives every
// such timer's WM_TIMER and calls its handler, so the timers fire from the message loop (and
// in virtual time on the headless screen).
#pragma once
#include "platform/User.h"

#include <cstdint>
#include <functional>

// Starts a timer that calls `onTick` every `intervalMs` milliseconds (at least 1); returns its
// id, never 0.
std::uintptr_t StartWindowTimer(UINT intervalMs, std::function<void()> onTick);
// Stops it; stopping an unknown or stopped id does nothing. A handler may stop any timer,
// its own included.
void StopWindowTimer(std::uintptr_t id);
// The hidden window that runs the timers (made on first use).
HWND TimerWindowHandle();
