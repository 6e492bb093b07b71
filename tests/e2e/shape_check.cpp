// On a real X server: a top-level window with an elliptic region is really shaped (its corner
// shows the desktop beneath, read back from the X screen) and its picture reaches the screen.
#include "platform/Gdi.h"
#include "platform/User.h"
#include "platform/desktop/SdlBackend.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr COLORREF kFill = RGB(10, 200, 30);

LRESULT Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        HBRUSH b = CreateSolidBrush(kFill);
        RECT r{0, 0, 200, 200};
        FillRect(dc, &r, b);
        DeleteObject(b);
        EndPaint(h, &ps);
        return 0;
    }
    return DefWindowProcA(h, m, w, l);
}

// Runs the message loop for a while; the window's own timer keeps it waking up.
void Pump(HWND w, int ms) {
    SetTimer(w, 1, 10, nullptr);
    const DWORD end = GetTickCount() + DWORD(ms);
    MSG msg;
    while (GetTickCount() < end && GetMessageA(&msg, nullptr, 0, 0)) DispatchMessageA(&msg);
    KillTimer(w, 1);
}

} // namespace

int main() {
    if (!SelectBackend("desktop").desktop) {
        std::puts("FAIL: no desktop back end");
        return 1;
    }
    HWND w = CreateWindowExA(0, "shape-check", WS_POPUP, 100, 100, 200, 200, nullptr, &Proc);
    SetWindowRgn(w, CreateEllipticRgn(0, 0, 200, 200), FALSE);
    ShowWindow(w, SW_SHOW);
    Pump(w, 1500);
    RECT where;
    GetWindowRect(w, &where);
    const Surface shot = CurrentBackend().CaptureScreen(where);
    const COLORREF centre = shot.Get(100, 100), corner = shot.Get(2, 2);
    std::printf("centre %06X corner %06X\n", unsigned(centre), unsigned(corner));
    DestroyWindow(w);
    if (centre != kFill) {
        std::puts("FAIL: the window's picture is not on the screen");
        return 1;
    }
    if (corner == kFill) {
        std::puts("FAIL: the corner outside the region is painted: the window is not shaped");
        return 1;
    }
    std::puts("shaped window: ok");
    return 0;
}
