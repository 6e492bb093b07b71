// The effect hint: one active look at a time, the hint window class it puts in place while
// active, and the size and pixels of its hint windows on the headless screen.
#include "framework/vxHint.h"
#include "host/controls/Panel.h"
#include "host/graphics/Canvas.h"
#include "platform/Gdi.h"
#include "support/forms_testing.h"

#include <memory>

namespace {

// The glyph is filled with kKey, and where it shows, the screen shows kBack instead, so kKey works
// as the glyph's see-through colour.
constexpr TColor kKey = RGB(0, 255, 0), kMark = RGB(255, 0, 0), kBack = RGB(0, 0, 255);

class VxHintTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        // The yellow main form is what shows wherever no hint window is drawn.
        main = MakeForm({0, 0, 300, 200}, RGB(255, 255, 0));
        main->Show();
        look = new TvxHint(main);
        look->SetColor(kBack);
        Settle();
    }
    // A 32 x 32 glyph of the key colour with a red 8 x 8 square at (12, 12).
    void GiveGlyph() {
        // The red square covers glyph x and y 12..19. Drawn at offset (2, 2) in a hint at (40,
        // 50), it reaches screen (54, 64).
        TBitmap glyph;
        glyph.SetSize(32, 32);
        glyph.Canvas()->Brush()->SetColor(kKey);
        glyph.Canvas()->FillRect(RECT{0, 0, 32, 32});
        glyph.Canvas()->Brush()->SetColor(kMark);
        glyph.Canvas()->FillRect(RECT{12, 12, 20, 20});
        look->SetGlyph(&glyph);
    }
    RECT Show(TvxHintWindow& w, const char* text = "Hint") {
        // Only the rectangle's top-left point is used as the window's origin in the checks below.
        // The window sizes itself, and its bounds are returned after settling.
        w.ActivateHint(RECT{40, 50, 41, 51}, text);
        Settle();
        return w.BoundsRect();
    }
    int TextHeight() const {
        HDC dc = CreateCompatibleDC(nullptr);
        SelectObject(dc, look->Font()->Handle());
        RECT r{0, 0, 1, 0};
        // DT_CALCRECT measures the same "Hint" text in the look's font without drawing it.
        DrawTextA(dc, "Hint", -1, &r, DT_CALCRECT);
        DeleteDC(dc);
        return r.bottom - r.top;
    }
    TForm* main = nullptr;
    TvxHint* look = nullptr;
};

TEST_F(VxHintTest, ActivatingOneLookDeactivatesTheOtherAndHoldsTheHintClassWhileActive) {
    auto* other = new TvxHint(main);
    int forwarded = 0;
    other->SetOnShowHint([&](std::string&, bool&, THintInfo&) { ++forwarded; });
    // Before any look is active, the application uses the standard hint window class.
    EXPECT_EQ(&Application->HintWindowClass(), &THintWindow::StaticClass());

    look->SetActive(true);
    EXPECT_EQ(&Application->HintWindowClass(), &TvxHintWindow::StaticClass());
    EXPECT_EQ(TvxHint::InUse(), look);

    other->SetActive(true);
    EXPECT_FALSE(look->Active());
    EXPECT_EQ(TvxHint::InUse(), other);
    EXPECT_EQ(&Application->HintWindowClass(), &TvxHintWindow::StaticClass());
    std::string text = "x";
    bool canShow = true;
    THintInfo info;
    // Calling the application's hook reaches the active look's own OnShowHint handler, so an
    // active look forwards the hook.
    Application->OnShowHint()(text, canShow, info);
    EXPECT_EQ(forwarded, 1);

    other->SetActive(false);
    EXPECT_EQ(TvxHint::InUse(), nullptr);
    EXPECT_EQ(&Application->HintWindowClass(), &THintWindow::StaticClass());
    // With no look active, the hook is empty again and ShowHint is left on.
    EXPECT_FALSE(Application->OnShowHint());
    EXPECT_TRUE(Application->ShowHint());

    // A look on another form takes part as well.
    TForm* second = MakeForm({0, 0, 50, 50});
    auto* elsewhere = new TvxHint(second);
    elsewhere->SetActive(true);
    EXPECT_EQ(TvxHint::InUse(), elsewhere);
    look->SetActive(true);
    EXPECT_FALSE(elsewhere->Active());
    EXPECT_EQ(TvxHint::InUse(), look);
    look->SetActive(false);

    // Freeing the active look gives the class back and leaves no forwarder to it.
    look->SetActive(true);
    delete look;
    EXPECT_EQ(&Application->HintWindowClass(), &THintWindow::StaticClass());
    EXPECT_FALSE(Application->OnShowHint());
}

TEST_F(VxHintTest, WithoutAnActiveLookNoHintIsShown) {
    // No look is active, so the window stays hidden and the yellow form still shows at (45, 55).
    TvxHintWindow w(nullptr);
    w.ActivateHint(RECT{40, 50, 100, 70}, "Hint");
    Settle();
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(ScreenPixel(45, 55), RGB(255, 255, 0));
}

TEST_F(VxHintTest, GlyphSetsTheHeightAndMergeWidensByItsWidthAndTwo) {
    GiveGlyph();
    look->SetActive(true);
    TvxHintWindow w(nullptr);
    const RECT plain = Show(w);
    // The height is the 32-pixel glyph plus 2 above and below. The glyph top is 36 / 2 - 16 = 2.
    EXPECT_EQ(plain.bottom - plain.top, 36);
    // The glyph at (2, 36 div 2 - 16), its key colour showing the background.
    EXPECT_EQ(ScreenPixel(40 + 2 + 12, 50 + 2 + 12), kMark);
    EXPECT_EQ(ScreenPixel(40 + 2, 50 + 2), kBack);
    EXPECT_EQ(ScreenPixel(40, 50), kBack);

    look->SetMergeEffect(true);
    const RECT merged = Show(w);
    // Merging adds the 50-pixel strip plus 2, which gives 52.
    EXPECT_EQ((merged.right - merged.left) - (plain.right - plain.left), 52);
    EXPECT_EQ(merged.bottom - merged.top, 36);

    // The text lies in the rows centred on the glyph and never in the faded strip.
    const int top = 36 / 2 - TextHeight() / 2;
    auto shot = Headless().CaptureScreen(merged);
    int textPixels = 0;
    for (int y = 0; y < 36; ++y)
        for (int x = 36; x < merged.right - merged.left; ++x) {
            const COLORREF c = shot.Get(x, y);
            if (GetRValue(c) > 60 || GetGValue(c) > 60 || GetBValue(c) > 60) continue;
            ++textPixels;
            EXPECT_GE(y, top);
            EXPECT_LT(y, top + TextHeight());
            EXPECT_LT(x, merged.right - merged.left - 50);
        }
    EXPECT_GT(textPixels, 0);
}

TEST_F(VxHintTest, FrameAndMergeStripPixels) {
    look->SetFrame(true);
    look->SetFrameInnerColor(RGB(255, 255, 255));
    look->SetFrameOuterColor(RGB(0, 0, 0));
    look->SetActive(true);
    TvxHintWindow w(nullptr);
    RECT r = Show(w);
    // The inner colour is on the top and left edges, and the outer colour on the right and bottom.
    EXPECT_EQ(ScreenPixel(r.left, r.top + 3), RGB(255, 255, 255));
    EXPECT_EQ(ScreenPixel(r.left + 3, r.top), RGB(255, 255, 255));
    EXPECT_EQ(ScreenPixel(r.right - 1, r.top + 3), RGB(0, 0, 0));
    EXPECT_EQ(ScreenPixel(r.left + 3, r.bottom - 1), RGB(0, 0, 0));

    // The strip fades from the hint's colour into the yellow form beneath.
    look->SetFrame(false);
    look->SetMergeEffect(true);
    // The handle is released so the window is created afresh before it is shown with merging on
    // and no frame.
    w.ReleaseHandle();
    Settle();
    r = Show(w);
    const int strip = r.right - 50;
    // The strip's first column still has the hint colour, while its last column is near the yellow
    // form: high red and low blue.
    EXPECT_EQ(ScreenPixel(strip - 1, r.top), kBack);
    const COLORREF right = ScreenPixel(r.right - 1, r.top);
    EXPECT_GT(GetRValue(right), 200);
    EXPECT_LT(GetBValue(right), 60);
}

TEST_F(VxHintTest, TheApplicationsHintsUseTheActiveLook) {
    auto* panel = new TPanel(main);
    panel->SetBounds(100, 100, 80, 60);
    panel->SetParent(main);
    panel->SetHint("Panel hint");
    panel->SetShowHint(true);
    look->SetActive(true);
    Settle();
    const POINT over{130, 130};
    // The point (130, 130) lies inside the panel at (100..180, 100..160). Advancing by HintPause
    // lets the application's hint come due.
    InjectMouseMove(over);
    Settle();
    Headless().Advance(Application->HintPause());
    ASSERT_TRUE(Application->HintShowing());
    auto* window = dynamic_cast<TvxHintWindow*>(Application->HintWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Look(), look);
    const RECT r = window->BoundsRect();
    // The corner pixel already has the look's colour, so no border is drawn around the hint.
    EXPECT_EQ(ScreenPixel(r.left, r.top), kBack) << "no border";
}

} // namespace
