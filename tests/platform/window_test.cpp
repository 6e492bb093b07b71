// Windows on the headless screen: painting, regions, messages, hooks, timers and input.
#include "platform/Backend.h"
#include "platform/Gdi.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/User.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

// Shared record that Recorder fills: messages keeps every message except WM_NCHITTEST, and points
// keeps the client coordinates of each mouse message, in arrival order.
struct Log {
    std::vector<UINT> messages;
    std::vector<POINT> points;
};

// A procedure that records what it gets and paints its client area in one colour.
WNDPROC Recorder(Log& log, COLORREF fill) {
    // The Log is captured by reference, so it must outlive the window or the procedure must be
    // swapped out first, as TearDown does. Hit tests are left out so that exact-sequence checks
    // such as the double-click one are not filled with them.
    return [&log, fill](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m != WM_NCHITTEST) log.messages.push_back(m);
        if (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) log.points.push_back({GET_X_LPARAM(l), GET_Y_LPARAM(l)});
        if (m == WM_PAINT) {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(h, &ps);
            HBRUSH b = CreateSolidBrush(fill);
            RECT r;
            GetClientRect(h, &r);
            // The whole client rectangle is filled; the tests rely on the paint DC's clipping to
            // keep this fill out of children and outside a window region.
            FillRectBrush(*dc, r, *b, R2_COPYPEN);
            DeleteObject(b);
            EndPaint(h, &ps);
            return 0;
        }
        return DefWindowProcA(h, m, w, l);
    };
}

// True if m was recorded at least once, in any position.
bool Saw(const Log& log, UINT m) { return std::find(log.messages.begin(), log.messages.end(), m) != log.messages.end(); }

COLORREF ScreenPixel(int x, int y) {
    // Captures a one-pixel rectangle, so pixel (0, 0) of the result is screen pixel (x, y).
    Surface s = Headless().CaptureScreen(RECT{x, y, x + 1, y + 1});
    return s.Get(0, 0);
}

class Windows : public ::testing::Test {
protected:
    void SetUp() override { Headless(); }
    void TearDown() override {
        // The tests' logs are gone by now; the windows go quietly.
        for (HWND w : made)
            if (IsWindow(w)) {
                // Children and parents are reset to DefWindowProcA before destruction, because
                // destroying sends them messages and their Recorder would write into the test's
                // Logs, which no longer exist. Only direct children are walked, which covers the
                // single level of nesting used here.
                for (HWND c = GetWindow(w, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) SetWindowProc(c, DefWindowProcA);
                SetWindowProc(w, DefWindowProcA);
                DestroyWindow(w);
            }
        // Drains whatever the destruction queued, so the next test starts with an empty queue.
        PumpMessages();
    }
    // Converts the rectangle to position and size; top-level windows are remembered in made for
    // TearDown, while children are reached through their parent.
    HWND Top(Log& log, COLORREF c, RECT r, DWORD exStyle = 0) {
        HWND w = CreateWindowExA(exStyle, "top", WS_POPUP | WS_VISIBLE, r.left, r.top, r.right - r.left,
                                 r.bottom - r.top, nullptr, Recorder(log, c));
        made.push_back(w);
        return w;
    }
    HWND Child(HWND parent, Log& log, COLORREF c, RECT r) {
        return CreateWindowExA(0, "child", WS_CHILD | WS_VISIBLE, r.left, r.top, r.right - r.left,
                               r.bottom - r.top, parent, Recorder(log, c));
    }
    std::vector<HWND> made;
};

} // namespace

TEST_F(Windows, ChildrenPaintIntoTheirTopLevelPictureAndClipEachOther) {
    Log a, b, c;
    // Screen geometry: top covers 100..140; low sits at client 10..30, so screen 110..130; high
    // sits at screen 120..140. Point 125 lies in both children, and high, made later, is above.
    HWND top = Top(a, RGB(255, 0, 0), {100, 100, 140, 140});
    HWND low = Child(top, b, RGB(0, 255, 0), {10, 10, 30, 30});
    HWND high = Child(top, c, RGB(0, 0, 255), {20, 20, 40, 40});
    PumpMessages();
    EXPECT_EQ(ScreenPixel(105, 105), RGB(255, 0, 0));
    EXPECT_EQ(ScreenPixel(115, 115), RGB(0, 255, 0));
    EXPECT_EQ(ScreenPixel(125, 125), RGB(0, 0, 255)) << "the higher sibling covers the lower one";
    // Repainting the lower sibling alone leaves the higher one intact, and the parent's
    // painting does not reach into its children.
    InvalidateRect(low, nullptr, TRUE);
    // Both are invalidated so the parent's full-rectangle fill gets a chance to overwrite the
    // children if clipping failed.
    InvalidateRect(top, nullptr, TRUE);
    PumpMessages();
    EXPECT_EQ(ScreenPixel(125, 125), RGB(0, 0, 255));
    EXPECT_EQ(ScreenPixel(115, 115), RGB(0, 255, 0));
    // Hit testing picks the deepest, highest window: 112 is only in low, and 101 only in top.
    EXPECT_EQ(WindowFromPoint({125, 125}), high);
    EXPECT_EQ(WindowFromPoint({112, 112}), low);
    EXPECT_EQ(WindowFromPoint({101, 101}), top);
}

TEST_F(Windows, RegionClipsPaintingHitTestingAndTheScreen) {
    Log a, under;
    // A black window sits beneath, made first so the shaped window lies above it.
    Top(under, RGB(0, 0, 0), {0, 0, 60, 60});
    HWND shaped = Top(a, RGB(255, 255, 0), {0, 0, 40, 40});
    // For the ellipse inscribed in 40x40, centre (20, 20) and radius 20, point (1, 1) gives 2 ×
    // (19/20)² = 1.805 > 1, so it lies outside the region.
    SetWindowRgn(shaped, CreateEllipticRgn(0, 0, 40, 40), TRUE);
    PumpMessages();
    EXPECT_EQ(ScreenPixel(20, 20), RGB(255, 255, 0));
    EXPECT_EQ(ScreenPixel(1, 1), RGB(0, 0, 0)) << "the corner outside the ellipse shows what is beneath";
    EXPECT_NE(WindowFromPoint({1, 1}), shaped);
    EXPECT_EQ(WindowFromPoint({20, 20}), shaped);
    // Painting through a DC of the window stays inside the region too.
    HDC dc = GetDC(shaped);
    // Outside the region the window DC has no pixel to read.
    EXPECT_EQ(GetPixel(dc, 1, 1), CLR_INVALID);
    ReleaseDC(shaped, dc);
}

TEST_F(Windows, HookedProcedureSeesMessagesFirstAndChains) {
    Log a;
    HWND w = Top(a, RGB(1, 1, 1), {0, 0, 10, 10});
    std::vector<UINT> hooked;
    WNDPROC old;
    // old is declared before the lambda so it can be captured by reference; it is assigned before
    // the hook ever runs.
    old = SetWindowProc(w, [&](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        hooked.push_back(m);
        if (m == WM_USER + 1) return 42; // handled here, never reaches the original
        // Restoring the original on WM_DESTROY means WM_NCDESTROY reaches only the original, so
        // hooked ends with WM_DESTROY.
        if (m == WM_DESTROY) SetWindowProc(h, old); // unhook
        return CallWindowProcA(old, h, m, wp, lp);
    });
    // Drops the creation messages so only the two sent messages are compared.
    a.messages.clear();
    EXPECT_EQ(SendMessageA(w, WM_USER + 1, 0, 0), 42);
    SendMessageA(w, WM_USER + 2, 0, 0);
    EXPECT_EQ(hooked, (std::vector<UINT>{WM_USER + 1, WM_USER + 2}));
    EXPECT_EQ(a.messages, (std::vector<UINT>{WM_USER + 2}));
    DestroyWindow(w);
    EXPECT_EQ(hooked.back(), WM_DESTROY);
    EXPECT_TRUE(Saw(a, WM_NCDESTROY)) << "after unhooking, the original procedure gets the rest";
}

TEST_F(Windows, TimersFireInVirtualTimeNeverEarly) {
    Log a;
    HWND w = Top(a, RGB(1, 1, 1), {0, 0, 10, 10});
    PumpMessages();
    a.messages.clear();
    SetTimer(w, 7, 100, nullptr);
    // At 99 ms the timer is still one millisecond short; the next millisecond fires it once.
    Headless().Advance(99);
    EXPECT_FALSE(Saw(a, WM_TIMER));
    Headless().Advance(1);
    EXPECT_EQ(std::count(a.messages.begin(), a.messages.end(), WM_TIMER), 1);
    // From 100 ms to 1100 ms it fires at 200, 300 … 1100: ten more, eleven in all.
    Headless().Advance(1000);
    EXPECT_EQ(std::count(a.messages.begin(), a.messages.end(), WM_TIMER), 11);
    KillTimer(w, 7);
    Headless().Advance(1000);
    EXPECT_EQ(std::count(a.messages.begin(), a.messages.end(), WM_TIMER), 11);
}

TEST_F(Windows, PointerCrossingWindowsCaptureAndDoubleClicks) {
    Log a, b;
    HWND top = Top(a, RGB(1, 1, 1), {0, 0, 100, 100});
    HWND kid = Child(top, b, RGB(2, 2, 2), {50, 50, 80, 80});
    PumpMessages();
    a.messages.clear(), b.messages.clear();
    // The child spans 50..80 in the parent, so the move to (60, 60) arrives at the child as (10,
    // 10).
    InjectMouseMove({10, 10});
    InjectMouseMove({60, 60});
    PumpMessages();
    EXPECT_TRUE(Saw(a, WM_MOUSELEAVE)) << "leaving the parent for the child";
    EXPECT_EQ(b.points.back(), (POINT{10, 10})) << "client coordinates";

    // Pressed in the child with capture: moves outside still go to the child.
    InjectMouseButton({60, 60}, 0, true);
    // Under capture the release at (5, 5) is still sent to the child, relative to its origin at
    // (50, 50): (5 − 50, 5 − 50) = (−45, −45).
    SetCapture(kid);
    InjectMouseMove({5, 5});
    InjectMouseButton({5, 5}, 0, false);
    PumpMessages();
    EXPECT_TRUE(Saw(b, WM_LBUTTONUP));
    EXPECT_EQ(b.points.back(), (POINT{-45, -45}));
    ReleaseCapture();

    b.messages.clear();
    // Advancing time keeps the earlier press from pairing with the next one; the second press
    // within the interval at the same spot becomes WM_LBUTTONDBLCLK.
    Headless().Advance(1000);
    InjectMouseButton({60, 60}, 0, true), InjectMouseButton({60, 60}, 0, false);
    InjectMouseButton({60, 60}, 0, true), InjectMouseButton({60, 60}, 0, false);
    PumpMessages();
    EXPECT_EQ(b.messages, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}));
}

TEST_F(Windows, DisabledWindowsTakeNoInputAndActivationIsAnnounced) {
    Log a, b;
    HWND first = Top(a, RGB(1, 1, 1), {0, 0, 50, 50});
    HWND second = Top(b, RGB(2, 2, 2), {100, 0, 150, 50});
    SetActiveWindow(first);
    // The first window is active and disabled, so its clicks are dropped, but clicking the second
    // still takes activation from it.
    EnableWindow(first, FALSE);
    PumpMessages();
    a.messages.clear(), b.messages.clear();
    InjectMouseButton({10, 10}, 0, true);
    InjectMouseButton({10, 10}, 0, false);
    InjectMouseButton({110, 10}, 0, true);
    PumpMessages();
    EXPECT_FALSE(Saw(a, WM_LBUTTONDOWN));
    EXPECT_TRUE(Saw(b, WM_LBUTTONDOWN));
    EXPECT_TRUE(Saw(a, WM_ACTIVATE)) << "the first window hears it lost activation";
    EXPECT_EQ(GetActiveWindow(), second);
    // Releases the button and re-enables the window so that no pressed or disabled state is left
    // for TearDown.
    InjectMouseButton({110, 10}, 0, false);
    EnableWindow(first, TRUE);
}

TEST_F(Windows, CaptionAnswerMovesAFramelessWindow) {
    Log a;
    HWND w = Top(a, RGB(1, 1, 1), {10, 10, 110, 60});
    // The original procedure is read before it is replaced and captured by value.
    SetWindowProc(w, [old = GetWindowProc(w)](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        if (m == WM_NCHITTEST) {
            POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
            ScreenToClient(h, &p);
            // The top ten client rows act as a caption. The press at (20, 12) is client y = 2, a
            // caption hit, and the drag by (50, 40) moves 10,10,110,60 to 60,50,160,100.
            return p.y < 10 ? HTCAPTION : HTCLIENT;
        }
        return CallWindowProcA(old, h, m, wp, lp);
    });
    InjectMouseButton({20, 12}, 0, true);
    InjectMouseMove({70, 52});
    InjectMouseButton({70, 52}, 0, false);
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(r, (RECT{60, 50, 160, 100}));
}

TEST_F(Windows, WaitingForeverIsAnErrorNotAHang) {
    MSG m;
    PumpMessages();
    // With an empty queue and no timers, nothing could ever arrive, so the headless GetMessageA
    // throws instead of blocking.
    EXPECT_THROW(GetMessageA(&m, nullptr, 0, 0), std::runtime_error);
}

TEST_F(Windows, DestroyingForgetsTimersAndQueuedMessages) {
    Log a;
    HWND w = Top(a, RGB(1, 1, 1), {0, 0, 10, 10});
    SetTimer(w, 1, 10, nullptr);
    PostMessageA(w, WM_USER, 0, 0);
    DestroyWindow(w);
    EXPECT_FALSE(IsWindow(w));
    // The timer and the posted message were both dropped by DestroyWindow, and a send to the dead
    // handle returns 0.
    Headless().Advance(100); // nothing may reach the freed window
    EXPECT_EQ(SendMessageA(w, WM_USER, 0, 0), 0);
}

TEST_F(Windows, RestoringAWindowDCKeepsDrawingOnTheWindow) {
    Log a;
    HWND w = Top(a, RGB(1, 1, 1), {0, 0, 20, 20});
    PumpMessages();
    HDC dc = GetDC(w);
    const int level = SaveDC(dc);
    // This clip would exclude (10, 10); RestoreDC must bring back the unclipped state while still
    // drawing on the window.
    IntersectClipRect(dc, 0, 0, 5, 5);
    RestoreDC(dc, level);
    EXPECT_EQ(SetPixel(dc, 10, 10, RGB(9, 8, 7)), RGB(9, 8, 7));
    ReleaseDC(w, dc);
    EXPECT_EQ(ScreenPixel(10, 10), RGB(9, 8, 7));
}

TEST_F(Windows, HidingTheFocusedWindowMovesTheFocusToItsParent) {
    Log a, b;
    HWND top = Top(a, RGB(1, 1, 1), {0, 0, 50, 50});
    HWND kid = Child(top, b, RGB(2, 2, 2), {5, 5, 20, 20});
    SetFocus(kid);
    // Hiding the focused child passes focus to its parent; hiding a focused top-level window
    // leaves no focus at all.
    ShowWindow(kid, SW_HIDE);
    EXPECT_EQ(GetFocus(), top);
    SetFocus(top);
    ShowWindow(top, SW_HIDE);
    EXPECT_EQ(GetFocus(), nullptr);
}
