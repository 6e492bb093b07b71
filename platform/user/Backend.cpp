// The back end in use, and the display surface kept in step with it.
#include "../Backend.h"
#include "../GdiDC.h"
#include "../headless/HeadlessBackend.h"

namespace {
std::unique_ptr<Backend>& Slot() {
    static std::unique_ptr<Backend> backend;
    return backend;
}

// "DISPLAY" DCs see the composed screen.
void RefreshDisplay(Surface& display) {
    const SIZE s = CurrentBackend().ScreenSize();
    display = CurrentBackend().CaptureScreen(RECT{0, 0, s.cx, s.cy});
}
} // namespace

Backend& CurrentBackend() {
    auto& b = Slot();
    if (!b) {
        b = std::make_unique<HeadlessBackend>();
        SetDisplayRefresher(&RefreshDisplay);
    }
    return *b;
}

void InstallBackend(std::unique_ptr<Backend> backend) {
    Slot() = std::move(backend);
    SetDisplayRefresher(&RefreshDisplay);
}
