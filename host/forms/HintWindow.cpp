/*
 * CalcHintRect measures the word-wrapped text with the window's font and adds padding and frame.
 * ActivateHint places that rectangle on screen as a topmost window shown without activation. Paint
 * and PaintWindow then draw the fill, the text and the black frame. Measuring and painting share
 * kTextFormat and the padding constants, so the measured size fits what Paint draws.
 */
#include "host/forms/HintWindow.h"
#include "host/ClassInfo.h"
#include "host/graphics/Canvas.h"
#include "platform/Backend.h"
#include "platform/Gdi.h"
#include "platform/GdiGuards.h"

#include <algorithm>

namespace {
constexpr UINT kTextFormat = DT_LEFT | DT_NOPREFIX | DT_WORDBREAK;
// Room around the text: two pixels at the left and right, one at the top and bottom, inside
// the one-pixel frame.
constexpr int kPadX = 2, kPadY = 1, kFrame = 1;
} // namespace

VX_REGISTER_PLAIN_CLASS(THintWindow);

THintWindow::THintWindow(TComponent* AOwner) : TCustomControl(AOwner) {
    SetVisible(false);
    SetColor(clInfoBk);
    Font()->SetColor(clInfoText);
}

void THintWindow::CreateParams(TCreateParams& P) {
    TCustomControl::CreateParams(P);
    // Replaces the inherited style outright: a bordered popup with no caption, and no parent, so
    // it is a top-level window.
    P.Style = WS_POPUP | WS_BORDER;
    P.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
    P.WndParent = nullptr;
}

RECT THintWindow::CalcHintRect(int MaxWidth, const std::string& Hint, void*) {
    // A MaxWidth of zero or less becomes 1 so DT_CALCRECT still has a width to break lines at;
    // DrawTextA fills in the height.
    RECT r{0, 0, std::max(1, MaxWidth), 0};
    Canvas()->Font()->Assign(Font());
    const UniqueDC measure(CreateCompatibleDC(nullptr));
    const SelectedObject font(measure.get(), Canvas()->Font()->Handle());
    DrawTextA(measure.get(), Hint.c_str(), -1, &r, kTextFormat | DT_CALCRECT);
    // Example: text measured at 100 x 13 gives 106 x 17, two padding pixels and one frame pixel on
    // each side across, one and one down.
    r.right += 2 * (kPadX + kFrame);
    r.bottom += 2 * (kPadY + kFrame);
    return r;
}

void THintWindow::ActivateHint(RECT Rect, const std::string& Hint) {
    SetCaption(Hint);
    // Keep the whole hint on the screen.
    const SIZE screen = CurrentBackend().ScreenSize();
    const int w = Rect.right - Rect.left, h = Rect.bottom - Rect.top;
    // Example: on a 1024-wide screen a 106-wide hint at left 1000 moves to 918; a hint wider than
    // the screen goes to 0.
    const int x = std::max(0, std::min<int>(Rect.left, screen.cx - w));
    const int y = std::max(0, std::min<int>(Rect.top, screen.cy - h));
    SetBounds(x, y, w, h);
    HWND hwnd = Handle();
    // Raises it above other topmost windows and shows it without activating it, so the focused
    // control keeps the keyboard.
    SetWindowPos(hwnd, HWND_TOPMOST, x, y, w, h, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    SetVisible(true);
    Invalidate();
}

void THintWindow::ActivateHintData(RECT Rect, const std::string& Hint, void*) { ActivateHint(Rect, Hint); }

void THintWindow::ReleaseHandle() {
    SetVisible(false);
    DestroyHandle();
}

bool EndsHint(const MSG& Msg) {
    switch (Msg.message) {
    // Only presses, double clicks, key downs and the wheel count; mouse moves and button releases
    // leave the hint up.
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK: case WM_RBUTTONDBLCLK: case WM_MBUTTONDBLCLK:
    case WM_KEYDOWN: case WM_SYSKEYDOWN: case WM_MOUSEWHEEL:
        return true;
    default: return false;
    }
}

bool THintWindow::IsHintMsg(const MSG& Msg) const { return EndsHint(Msg); }

void THintWindow::PaintWindow(HDC DC) {
    TCustomControl::PaintWindow(DC);
    if (!HandleAllocated() || !(GetWindowLongA(Handle(), GWL_STYLE) & WS_BORDER)) return;
    // Our windows have no frame of their own: the border is drawn here, over the edge pixels.
    RECT r = ClientRect();
    const UniqueGdi<HBRUSH> black(CreateSolidBrush(RGB(0, 0, 0)));
    FrameRect(DC, &r, black.get());
}

void THintWindow::Paint() {
    TCanvas* canvas = Canvas();
    RECT r = ClientRect();
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(r);
    InflateRect(&r, -kFrame, -kFrame);
    r.left += kPadX, r.top += kPadY;
    canvas->Brush()->SetStyle(bsClear);
    HDC dc = canvas->Handle();
    canvas->TextExtent("");  // puts the font and its colour on the context
    SetBkMode(dc, TRANSPARENT);
    DrawTextA(dc, Caption().c_str(), -1, &r, kTextFormat);
}
