// vxdemo. Until the demonstration windows are built, it opens one frameless window titled
// "Vexora-Demo" that is dragged by its top strip and closes on request.
#include "platform/Gdi.h"
#include "platform/User.h"
#include "platform/desktop/SdlBackend.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr int kWidth = 420, kHeight = 260, kCaption = 24;

LRESULT DemoProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_NCHITTEST: {
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ScreenToClient(hwnd, &p);
        return p.y < kCaption ? HTCAPTION : HTCLIENT;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT r;
        GetClientRect(hwnd, &r);
        HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
        HBRUSH caption = CreateSolidBrush(GetSysColor(COLOR_ACTIVECAPTION));
        FillRectBrush(*dc, r, *face, R2_COPYPEN);
        FillRectBrush(*dc, RECT{0, 0, r.right, kCaption}, *caption, R2_COPYPEN);
        DeleteObject(face);
        DeleteObject(caption);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

} // namespace

int main() {
    const char* backend = SelectBackend();
    const SIZE screen = CurrentBackend().ScreenSize();
    HWND main = CreateWindowExA(0, "Vexora-Demo", WS_POPUP, (screen.cx - kWidth) / 2, (screen.cy - kHeight) / 2, kWidth,
                                kHeight, nullptr, &DemoProc);
    ShowWindow(main, SW_SHOW);
    if (std::string_view(backend) == "headless") {
        std::puts("Vexora-Demo: no display; the demonstration windows render to PNG once they exist.");
        DestroyWindow(main);
        return 0;
    }
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return int(msg.wParam);
}
