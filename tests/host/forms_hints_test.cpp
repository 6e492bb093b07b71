// Hints on the headless screen: they appear after the pause over a control with a hint, go on
// leaving it, on a click and after the hide pause, and use the hint window class in force.
#include "support/forms_testing.h"
#include "host/ClassInfo.h"
#include "host/controls/Panel.h"
#include "host/graphics/Canvas.h"

namespace {

// A hint window class of a program's own: paints itself lime, without a frame.
class TLimeHint : public THintWindow {
    // The class-info macro gives the hint class the StaticClass that SetHintWindowClass takes and
    // that the test compares by address.
    VX_CLASS(TLimeHint, THintWindow)
    using THintWindow::THintWindow;

protected:
    // The base parameters are built first, so only the border bit is removed and every other style
    // of a hint window stays.
    void CreateParams(TCreateParams& P) override {
        THintWindow::CreateParams(P);
        P.Style &= ~WS_BORDER;
    }
    // The whole client area is filled, so the pixel that would otherwise show the frame is lime
    // too, which the corner check of the replacement test relies on.
    void Paint() override {
        Canvas()->Brush()->SetColor(clLime);
        Canvas()->FillRect(ClientRect());
    }
};

// A control that refuses its hint through CM_HINTSHOW.
class TShyPanel : public TPanel {
public:
    using TPanel::TPanel;
    // A non-zero Result for CM_HINTSHOW refuses the hint, and returning here keeps the message
    // from the panel's own handling; every other message goes to TPanel as usual.
    void WndProc(TMessage& m) override {
        if (m.Msg == CM_HINTSHOW) {
            m.Result = 1;
            return;
        }
        TPanel::WndProc(m);
    }
};

} // namespace

VX_PLAIN_CLASS_INFO(TLimeHint)

class Hints : public FormsTest {
protected:
    // The two panels get their hints before the form is shown, and Settle lets the first paint
    // finish, so each test starts with no hint pending.
    void SetUp() override {
        FormsTest::SetUp();
        form = MakeForm({100, 100, 400, 300});
        hinted = AddPanel(new TPanel(form), {10, 10, 110, 60}, "Panel hint");
        second = AddPanel(new TPanel(form), {150, 10, 250, 60}, "Second hint");
        form->Show();
        Settle();
    }
    // Hints show only where both the hint text and ShowHint are set, so every panel made here is
    // hinted.
    TPanel* AddPanel(TPanel* p, RECT r, const char* hint) {
        p->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
        p->SetParent(form);
        p->SetHint(hint);
        p->SetShowHint(true);
        return p;
    }
    // Settle after each move lets the host handle the mouse message before the test checks or
    // advances time.
    static void MoveTo(POINT p) {
        InjectMouseMove(p);
        Settle();
    }
    // The hint's top-left pixel and one inside it, for a hint shown with the pointer at p.
    static COLORREF Corner(POINT p) { return ScreenPixel(p.x, p.y + 20); }
    // The hint is expected to sit 20 pixels below the pointer; three pixels in from that corner is
    // past a one-pixel frame, so this reads the hint's fill colour.
    static COLORREF Inside(POINT p) { return ScreenPixel(p.x + 3, p.y + 20 + 3); }
    TForm* form = nullptr;
    TPanel* hinted = nullptr;
    TPanel* second = nullptr;
};

// The point (130, 130) is over the first panel, as the caption check shows; (130, 250) is over the
// bare form and (260, 130) is over the second panel.
TEST_F(Hints, AppearAfterThePauseAndGoOnLeavingTheControl) {
    const POINT over{130, 130};
    const COLORREF face = GetSysColor(COLOR_BTNFACE), info = GetSysColor(COLOR_INFOBK);
    MoveTo(over);
    // The show pause is 500 virtual milliseconds: at 499 nothing is shown and the pixel is still
    // the panel face, and one more millisecond brings the hint.
    Headless().Advance(499);
    EXPECT_FALSE(Application->HintShowing()) << "not before the pause";
    EXPECT_EQ(Inside(over), face);
    Headless().Advance(1);
    ASSERT_TRUE(Application->HintShowing());
    EXPECT_EQ(Application->HintWindow()->Caption(), "Panel hint");
    // The default hint window is framed, so its corner pixel is black while the inside is the info
    // background.
    EXPECT_EQ(Corner(over), RGB(0, 0, 0)) << "the frame";
    EXPECT_EQ(Inside(over), info);
    // Both bits are masked out and compared together, so a hint that is topmost but could take the
    // activation fails the check.
    EXPECT_EQ(GetWindowLongA(Application->HintWindow()->Handle(), GWL_EXSTYLE) & (WS_EX_TOPMOST | WS_EX_NOACTIVATE),
              WS_EX_TOPMOST | WS_EX_NOACTIVATE);
    EXPECT_TRUE(form->Active()) << "the hint never takes the activation";

    // Onto the form, which has no hint: the hint goes at once.
    MoveTo({130, 250});
    // Leaving the hinted control removes the hint at once, with no time advanced, and 5000 further
    // milliseconds over the bare form bring none back.
    EXPECT_FALSE(Application->HintShowing());
    EXPECT_EQ(Inside(over), face);
    Headless().Advance(5000);
    EXPECT_FALSE(Application->HintShowing());

    // From one hint straight to the next: the short pause.
    MoveTo(over);
    Headless().Advance(500);
    ASSERT_TRUE(Application->HintShowing());
    // Moving from a shown hint straight onto another hinted control needs only 50 milliseconds,
    // far less than the 500 of the first pause.
    MoveTo({260, 130});
    Headless().Advance(50);
    ASSERT_TRUE(Application->HintShowing());
    EXPECT_EQ(Application->HintWindow()->Caption(), "Second hint");
}

TEST_F(Hints, GoOnAClickAndAfterTheHidePause) {
    const POINT over{130, 130};
    MoveTo(over);
    Headless().Advance(500);
    ASSERT_TRUE(Application->HintShowing());
    // The hide pause is 2500 milliseconds from the moment the hint appeared: 2499 still shows it
    // and the next millisecond hides it.
    Headless().Advance(2499);
    EXPECT_TRUE(Application->HintShowing());
    Headless().Advance(1);
    EXPECT_FALSE(Application->HintShowing()) << "gone after the hide pause";
    Headless().Advance(5000);
    EXPECT_FALSE(Application->HintShowing()) << "and not back while the pointer stays";

    // Moving off and back is what rearms the hint after it timed out, since staying put does not.
    MoveTo({130, 250});
    MoveTo(over);
    Headless().Advance(500);
    ASSERT_TRUE(Application->HintShowing());
    // The button press alone ends the hint; the release is sent only so that the next part starts
    // with the button up.
    InjectMouseButton(over, 0, true);
    Settle();
    EXPECT_FALSE(Application->HintShowing()) << "a click ends it";
    InjectMouseButton(over, 0, false);
    Settle();

    // A click during the pause stops the hint from coming.
    MoveTo({130, 250});
    MoveTo(over);
    // The click comes 200 milliseconds into the 500 pause, and 1000 more show that the pending
    // hint was cancelled rather than only delayed.
    Headless().Advance(200);
    InjectMouseButton(over, 0, true);
    InjectMouseButton(over, 0, false);
    Settle();
    Headless().Advance(1000);
    EXPECT_FALSE(Application->HintShowing());
}

TEST_F(Hints, WindowClassReplacedWhileRunningServesTheNextHint) {
    const POINT over{130, 130};
    MoveTo(over);
    Headless().Advance(500);
    ASSERT_TRUE(Application->HintShowing());
    // Class identity is checked by comparing the addresses of the class-info objects.
    EXPECT_EQ(&Application->HintWindow()->ClassType(), &THintWindow::StaticClass());

    Application->SetHintWindowClass(TLimeHint::StaticClass());
    // Replacing the class does not rebuild the hint already on screen; only the next hint, after
    // leaving and coming back, uses it.
    EXPECT_EQ(Inside(over), GetSysColor(COLOR_INFOBK)) << "the hint on screen keeps its look";
    MoveTo({130, 250});
    MoveTo(over);
    Headless().Advance(500);
    ASSERT_TRUE(Application->HintShowing());
    EXPECT_EQ(&Application->HintWindow()->ClassType(), &TLimeHint::StaticClass());
    EXPECT_EQ(Corner(over), RGB(0, 255, 0)) << "the new class paints, without a frame";

    // A class that is not a hint window is refused with EInvalidOperation, and the class in force
    // stays the one set before.
    EXPECT_THROW(Application->SetHintWindowClass(TPanel::StaticClass()), EInvalidOperation);
    EXPECT_EQ(&Application->HintWindowClass(), &TLimeHint::StaticClass());
}

TEST_F(Hints, HandlersMayChangeOrRefuseTheHint) {
    const POINT over{130, 130};
    Application->SetOnShowHint([](std::string& text, bool&, THintInfo& hi) {
        text = "Changed";
        // A HideTimeout of 0 means the hint is never hidden by time, as the 10000-millisecond wait
        // below shows.
        hi.HideTimeout = 0;
    });
    MoveTo(over);
    Headless().Advance(500);
    ASSERT_TRUE(Application->HintShowing());
    EXPECT_EQ(Application->HintWindow()->Caption(), "Changed");
    Headless().Advance(10000);
    EXPECT_TRUE(Application->HintShowing()) << "no hide timeout";

    // Setting canShow to false refuses every hint, so moving to the second panel shows nothing.
    Application->SetOnShowHint([](std::string&, bool& canShow, THintInfo&) { canShow = false; });
    MoveTo({260, 130});
    Headless().Advance(1000);
    EXPECT_FALSE(Application->HintShowing());

    Application->SetOnShowHint({});
    // The refusing panel is placed under the first one, at (130, 230) on screen, with an empty
    // OnShowHint so only CM_HINTSHOW can stop it.
    AddPanel(new TShyPanel(form), {10, 100, 110, 150}, "Never shown");
    Settle();
    MoveTo({130, 230});
    Headless().Advance(1000);
    EXPECT_FALSE(Application->HintShowing()) << "CM_HINTSHOW refused it";

    // With the application's ShowHint off, even the first panel, which showed hints before, gets
    // none.
    Application->SetShowHint(false);
    MoveTo(over);
    Headless().Advance(1000);
    EXPECT_FALSE(Application->HintShowing());
}
