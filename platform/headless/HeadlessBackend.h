// A screen in memory: top-level windows are composed in z-order when someone looks, input is
// synthetic, and time moves only when a test moves it.
#pragma once
#include "../Backend.h"

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(SIZE screen = {1024, 768}) : screen_(screen) {}

    void WindowCreated(HWND) override {}
    void WindowDestroyed(HWND) override {}
    void WindowChanged(HWND) override {}
    void Present(HWND, const Region&) override { ++presents_; }
    DWORD Now() override { return now_; }
    bool Wait(DWORD deadline, bool forever) override;
    SIZE ScreenSize() override { return screen_; }
    void SetCursor(PointerShape shape) override { cursor_ = shape; }
    Surface CaptureScreen(const RECT& area) override;

    PointerShape Cursor() const { return cursor_; }
    int Presents() const { return presents_; }
    // Moves the clock forward to `ms` later, stopping at every timer due on the way and
    // dispatching what is waiting there, so each timer fires as often as it would in real time.
    void Advance(DWORD ms);

private:
    SIZE screen_;
    DWORD now_ = 0;
    PointerShape cursor_ = PointerShape::Arrow;
    int presents_ = 0;
};

// The headless back end in use, installing one if another is active; for tests and renderers.
HeadlessBackend& Headless();
// Dispatches every message that is ready now, without waiting.
void PumpMessages();
