// Controls on the headless screen: the painting pipeline, windowless children, the pointer's
// enter and leave notices, capture, and window procedures replaced by other components.
#include "host/controls/GraphicControl.h"
#include "host/descriptions/DescriptionWriter.h"
#include "host/graphics/Canvas.h"
#include "platform/Gdi.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/test_windows.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Records enter, leave and mouse-up notices from TSquare and TChildWindow in delivery order. SetUp
// clears it before every test.
std::vector<std::string> gLog;

// A top-level windowed control that fills itself with its colour and counts its paints.
class TTopWindow : public TTestPopup {
public:
    using TTestPopup::TTestPopup;
    // The tests reset this before invalidating, so they can count exactly which paints one change
    // caused.
    int paints = 0;

protected:
    void Paint() override {
        ++paints;
        Canvas()->Brush()->SetColor(Color());
        RECT r = ClientRect();
        Canvas()->FillRect(r);
    }
};

// A windowless square of one colour that reports what it hears.
class TSquare : public TGraphicControl {
public:
    // The rect is turned into left, top, width, height: {10, 10, 30, 30} gives 10, 10, 20, 20.
    // csOpaque is added to the existing style only when asked for.
    TSquare(TComponent* owner, TWinControl* parent, RECT r, TColor c, std::string name, bool opaque = false)
        : TGraphicControl(owner), name_(std::move(name)) {
        SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
        SetColor(c);
        if (opaque) SetControlStyle(ControlStyle() + TControlStyle{csOpaque});
        SetParent(parent);
    }
    int paints = 0;
    // Logs the notice, then passes every message on, so the base class still handles enter and
    // leave normally.
    void WndProc(TMessage& m) override {
        if (m.Msg == CM_MOUSEENTER) gLog.push_back(name_ + " enter");
        if (m.Msg == CM_MOUSELEAVE) gLog.push_back(name_ + " leave");
        TGraphicControl::WndProc(m);
    }

protected:
    void Paint() override {
        ++paints;
        Canvas()->Brush()->SetColor(Color());
        RECT r = ClientRect();
        Canvas()->FillRect(r);
    }
    // x and y arrive in the square's own client coordinates, which the capture test relies on.
    void MouseUp(TMouseButton b, TShiftState s, int x, int y) override {
        gLog.push_back(name_ + " up " + std::to_string(x) + "," + std::to_string(y));
        TGraphicControl::MouseUp(b, s, x, y);
    }

private:
    std::string name_;
};

// A windowed child that logs enter and leave like TSquare.
class TChildWindow : public TTopWindow {
public:
    TChildWindow(TComponent* owner, std::string name) : TTopWindow(owner), name_(std::move(name)) {}
    void WndProc(TMessage& m) override {
        if (m.Msg == CM_MOUSEENTER) gLog.push_back(name_ + " enter");
        if (m.Msg == CM_MOUSELEAVE) gLog.push_back(name_ + " leave");
        TTopWindow::WndProc(m);
    }

protected:
    // The qualified call runs TCustomControl's CreateParams directly, so no override between it
    // and TTopWindow is applied.
    void CreateParams(TCreateParams& P) override { TCustomControl::CreateParams(P); }

private:
    std::string name_;
};

// Reads one screen pixel by capturing a 1×1 rect of the headless screen; x and y are screen
// coordinates.
COLORREF ScreenPixel(int x, int y) { return Headless().CaptureScreen(RECT{x, y, x + 1, y + 1}).Get(0, 0); }

class Controls : public ::testing::Test {
protected:
    // Calling Headless() first makes the backend exist before any window. The top window is red,
    // placed at screen 200,100 with size 120×80, and shown with a real handle.
    void SetUp() override {
        Headless();
        gLog.clear();
        top = new TTopWindow(nullptr);
        top->SetBounds(200, 100, 120, 80);
        top->SetColor(clRed);
        top->HandleNeeded();
        ShowWindow(top->Handle(), SW_SHOW);
    }
    // Deleting top frees every square and child it owns; pumping afterwards drains messages left
    // by the destruction.
    void TearDown() override {
        delete top;
        PumpMessages();
    }
    // Takes a point relative to top's 200,100 origin and pumps, so the move is processed before
    // the next step.
    void Move(int x, int y) {
        InjectMouseMove({200 + x, 100 + y});
        PumpMessages();
    }
    TTopWindow* top;
};

} // namespace

// The square at 10..30 covers screen 215,115, and the opaque one at 50..70 covers 255,115.
TEST_F(Controls, InvalidatingAWindowlessControlRepaintsItsParentUnlessOpaque) {
    auto* plain = new TSquare(top, top, {10, 10, 30, 30}, clLime, "plain");
    auto* opaque = new TSquare(top, top, {50, 10, 70, 30}, clBlue, "opaque", true);
    PumpMessages();
    EXPECT_EQ(ScreenPixel(215, 115), RGB(0, 255, 0));
    EXPECT_EQ(ScreenPixel(255, 115), RGB(0, 0, 255));

    // Both counters are reset in one statement with the comma operator.
    top->paints = 0, plain->paints = 0;
    plain->Invalidate();
    PumpMessages();
    EXPECT_EQ(top->paints, 1) << "the parent paints beneath a control that is not opaque";
    EXPECT_EQ(plain->paints, 1);

    top->paints = 0, opaque->paints = 0;
    opaque->Invalidate();
    PumpMessages();
    EXPECT_EQ(top->paints, 0) << "nothing of the parent shows through an opaque control";
    EXPECT_EQ(opaque->paints, 1);
    // Repaint on an opaque control paints before returning, with no pumping.
    opaque->Repaint();
    EXPECT_EQ(opaque->paints, 2) << "an opaque control repaints at once";
    EXPECT_EQ(top->paints, 0);
}

TEST_F(Controls, ParentPaintingAndLowerSiblingsReproduceThePixelsUnderAControl) {
    new TSquare(top, top, {0, 0, 40, 40}, clLime, "low");
    auto* high = new TSquare(top, top, {20, 20, 60, 60}, clBlue, "high");
    PumpMessages();
    // Paint what lies beneath `high` into a picture of its size: the parent's own painting
    // with the origin moved to the control's place, then the siblings below it.
    HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, 40, 40);
    SelectObject(dc, bmp);
    // Shifting the origin by -20,-20 maps the parent's 20..60 region onto the bitmap's 0..40.
    SetViewportOrgEx(dc, -high->Left(), -high->Top(), nullptr);
    // The clip is given in logical coordinates, which are the parent's, so only the area under
    // high is drawn.
    IntersectClipRect(dc, high->Left(), high->Top(), high->Left() + 40, high->Top() + 40);
    top->PaintWindow(dc);
    // Stopping at high paints only siblings before it in Controls, those beneath it; low at 0..40
    // overlaps high's 20..40 corner.
    for (int i = 0; i < top->ControlCount() && top->Controls(i) != high; ++i) {
        TControl* c = top->Controls(i);
        // SaveDC and RestoreDC keep each sibling's origin shift and clip from leaking into the
        // next one.
        const int saved = SaveDC(dc);
        OffsetViewportOrgEx(dc, c->Left(), c->Top(), nullptr);
        IntersectClipRect(dc, 0, 0, c->Width(), c->Height());
        // The device context travels in wParam, so the control paints into the bitmap instead of
        // the screen.
        c->Perform(WM_PAINT, WPARAM(dc), 0);
        RestoreDC(dc, saved);
    }
    // Resetting the origin makes GetPixel read bitmap coordinates 0..39 directly.
    SetViewportOrgEx(dc, 0, 0, nullptr);
    // What the screen shows with `high` hidden must be exactly that.
    high->Hide();
    PumpMessages();
    // Every third pixel is compared; bitmap x,y matches screen 220+x,120+y, high's place on the
    // screen.
    for (int y = 0; y < 40; y += 3)
        for (int x = 0; x < 40; x += 3)
            ASSERT_EQ(GetPixel(dc, x, y), ScreenPixel(200 + 20 + x, 100 + 20 + y)) << x << "," << y;
    DeleteDC(dc);
    DeleteDC(screen);
    DeleteObject(bmp);
}

// top itself logs nothing. Only the square and the child report, so leaving the screen at the end
// adds no entry.
TEST_F(Controls, EnterAndLeaveAsThePointerCrossesWindowlessAndWindowedControls) {
    new TSquare(top, top, {0, 0, 20, 20}, clLime, "square");
    auto* child = new TChildWindow(top, "child");
    child->SetBounds(60, 0, 30, 30);
    child->SetParent(top);
    PumpMessages();
    Move(5, 5);     // onto the square
    Move(40, 5);    // onto the parent
    Move(70, 5);    // into the child window
    Move(40, 50);   // back to the parent
    InjectMouseLeftScreen();
    PumpMessages();
    EXPECT_EQ(gLog, (std::vector<std::string>{"square enter", "square leave", "child enter", "child leave"}));
}

// The square sits at 0,0 in top, so its coordinates equal top's. A release at top's 90,70 is
// reported as "square up 90,70", and capture is gone afterwards.
TEST_F(Controls, CaptureKeepsTheMouseWithThePressedControl) {
    new TSquare(top, top, {0, 0, 20, 20}, clLime, "square");
    PumpMessages();
    Move(5, 5);
    InjectMouseButton({205, 105}, 0, true);
    PumpMessages();
    Move(90, 70); // far outside the square, still inside its parent
    InjectMouseButton({290, 170}, 0, false);
    PumpMessages();
    ASSERT_FALSE(gLog.empty());
    EXPECT_EQ(gLog.back(), "square up 90,70") << "released outside, still heard in the square's coordinates";
    EXPECT_EQ(GetCaptureControl(), nullptr);
}

TEST_F(Controls, AReplacedWindowProcedureSeesMessagesFirst) {
    HWND h = top->Handle();
    std::vector<UINT> seen;
    WNDPROC old = GetWindowProc(h);
    // WM_NCHITTEST is answered here without reaching the old procedure; everything else is passed
    // on through CallWindowProcA.
    SetWindowProc(h, [&seen, old](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        seen.push_back(m);
        if (m == WM_NCHITTEST) return HTCAPTION;
        return CallWindowProcA(old, w, m, wp, lp);
    });
    top->paints = 0;
    top->Repaint();
    EXPECT_EQ(top->paints, 1) << "what the hook passes on still reaches the control";
    EXPECT_EQ(SendMessageA(h, WM_NCHITTEST, 0, MAKELPARAM(210, 110)), HTCAPTION);
    EXPECT_NE(std::find(seen.begin(), seen.end(), WM_PAINT), seen.end());
    // The lambda holds seen by reference, and top outlives this test body until TearDown.
    // Restoring the old procedure stops later messages from reaching a destroyed vector.
    SetWindowProc(h, old);
}

// The child's object header must come after the parent's, and its Left must appear after that
// header, inside the parent's block.
TEST_F(Controls, ADescriptionHoldsTheChildControlsInsideTheirParent) {
    top->SetName("Top");
    auto* square = new TSquare(top, top, {3, 4, 13, 14}, clLime, "square");
    square->SetName("Square1");
    const std::string text = WriteDescription(top);
    const auto child = text.find("object Square1: TGraphicControl");
    ASSERT_NE(child, std::string::npos) << text;
    EXPECT_NE(text.find("Left = 3", child), std::string::npos) << text;
    EXPECT_LT(text.find("object Top:"), child);
}

// The child holds the mouse after the press, yet moving out still sends it a leave. The release
// outside adds nothing more.
TEST_F(Controls, AWindowedControlHoldingTheMouseIsLeftWhenThePointerGoesOut) {
    auto* child = new TChildWindow(top, "child");
    child->SetBounds(60, 0, 30, 30);
    child->SetParent(top);
    PumpMessages();
    Move(70, 5);
    InjectMouseButton({270, 105}, 0, true);
    PumpMessages();
    Move(20, 50); // out of the child while it holds the mouse
    Move(25, 55);
    InjectMouseButton({225, 155}, 0, false);
    PumpMessages();
    EXPECT_EQ(gLog, (std::vector<std::string>{"child enter", "child leave"}));
}
