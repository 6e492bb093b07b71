// TvxFocusButton and TvxTransparentBtn: frames and focus marks, clicks from the mouse, Space,
// Enter and the accelerator, tab order, the rounded window region, resources and descriptions.
#include "controls/VXButtons.h"
#include "controls/support/buttons_testing.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "platform/Backend.h"

#include <memory>

namespace {

const COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGrey = RGB(128, 128, 128),
               kWhite = RGB(255, 255, 255), kSilver = RGB(192, 192, 192);

// Both buttons are windowed: the focus button has a red and blue frame at x 10, and the
// transparent one is silver at x 100.
class Windowed : public ButtonsTest {
  protected:
    void SetUp() override {
        ButtonsTest::SetUp();
        f = Wire(new TvxFocusButton(form));
        f->SetBounds(10, 10, 75, 25);
        f->SetColor(TColor(kGrey));
        f->SetInnerColor(clRed);
        f->SetOuterColor(clBlue);
        f->SetParent(form);
        t = Wire(new TvxTransparentBtn(form));
        t->SetBounds(100, 10, 75, 25);
        t->SetColor(clSilver);
        t->SetParent(form);
        Settle();
    }
    // Tap sends one key down and its key up.
    static void Tap(int vk) {
        Key(vk, true);
        Key(vk, false);
    }
    TvxFocusButton* f = nullptr;
    TvxTransparentBtn* t = nullptr;
};

} // namespace

TEST_F(Windowed, FocusButtonFrameTurnsOverWhilePushed) {
    // The frame is one line: red at the top-left (10,10), blue at the last pixel (84,34), and the
    // grey face inside.
    EXPECT_EQ(At(10, 10), kRed);
    EXPECT_EQ(At(84, 34), kBlue);
    EXPECT_EQ(At(40, 20), kGrey);
    Move(40, 20);
    Press(40, 20, true);
    // While pushed, the frame turns over, so the colours change places.
    EXPECT_EQ(At(10, 10), kBlue);
    EXPECT_EQ(At(84, 34), kRed);
    Press(40, 20, false);
    EXPECT_EQ(log, (std::vector<std::string>{"active sound", "click sound", "up", "click"}));
    EXPECT_TRUE(f->IsFocused()) << "the click took the focus";
}

TEST_F(Windowed, TheFocusMarkAndShowFocusStoredWithoutRepaint) {
    // Button pixel (3,3) is inside the frame, where the focus rectangle is drawn.
    EXPECT_EQ(At(10 + 3, 10 + 3), kGrey);
    f->SetFocus();
    Settle();
    EXPECT_NE(At(10 + 3, 10 + 3), kGrey) << "the focus rectangle inside the frame";
    // Turning ShowFocus off is only stored: the old mark stays until the next repaint.
    f->SetShowFocus(false);
    Settle();
    EXPECT_NE(At(10 + 3, 10 + 3), kGrey) << "stored without repaint";
    Tap(VK_TAB);
    EXPECT_TRUE(t->IsFocused()) << "Tab goes on in tab order";
    // Tab moves the focus to t, and f's repaint on losing it clears the mark.
    EXPECT_EQ(At(10 + 3, 10 + 3), kGrey) << "losing the focus repaints once even without ShowFocus";
}

TEST_F(Windowed, SpaceHoldsAndClicksAndATabCancelsIt) {
    f->SetFocus();
    Settle();
    Move(220, 100);
    // The pointer is far away, so holding Space alone must push the button and set KeyPressing.
    Key(VK_SPACE, true);
    EXPECT_TRUE(f->Pressed());
    EXPECT_TRUE(f->KeyPressing());
    EXPECT_EQ(At(10, 10), kBlue) << "pushed with the pointer far away";
    Move(40, 20);
    Press(40, 20, true); // the mouse is ignored while Space holds the button
    Press(40, 20, false);
    EXPECT_TRUE(log.empty());
    Key(VK_SPACE, false);
    // A key click logs only "click", without the sounds that mouse clicks add.
    EXPECT_EQ(log, (std::vector<std::string>{"click"}));
    EXPECT_FALSE(f->Pressed());
    // The pointer stands at (40,20) inside the button, so it becomes hot again after the release.
    EXPECT_TRUE(f->Hot()) << "hot again from the pointer's place";

    log.clear();
    Key(VK_SPACE, true);
    // Tabbing away while Space is held ends the press, and the later Space release finds nothing
    // to click.
    Tap(VK_TAB);
    Key(VK_SPACE, false);
    EXPECT_TRUE(log.empty()) << "tabbing away cancels without a click";
    EXPECT_FALSE(f->Pressed());
    EXPECT_FALSE(f->KeyPressing());
    EXPECT_EQ(At(10, 10), kRed);
}

TEST_F(Windowed, EnterWithoutModifiersAndTheAccelerator) {
    f->SetCaption("&Go");
    f->SetFocus();
    Settle();
    // Enter clicks the focused button at once. Held with Shift, it does nothing.
    Tap(VK_RETURN);
    EXPECT_EQ(log, (std::vector<std::string>{"click"}));
    log.clear();
    Key(VK_SHIFT, true);
    Tap(VK_RETURN);
    Key(VK_SHIFT, false);
    EXPECT_TRUE(log.empty()) << "Shift+Enter does not click";

    t->SetOnClick(TNotifyEvent([this](TObject*) { log.push_back("t click"); }));
    t->SetFocus();
    Settle();
    Tap(VK_RETURN);
    EXPECT_EQ(log, (std::vector<std::string>{"t click"})) << "Enter clicks only the focused button";
    log.clear();
    // The upper-case 'G' still matches "&Go" and clicks f, even though t has the focus.
    form->Perform(CM_DIALOGCHAR, 'G', 0);
    EXPECT_EQ(log, (std::vector<std::string>{"click"})) << "the accelerator clicks without the focus";
}

TEST_F(Windowed, TransparentButtonFrames) {
    // The plain frame lies one pixel in and is black, and the outer ring keeps the silver Color.
    EXPECT_EQ(At(100 + 1, 10 + 1), RGB(0, 0, 0)) << "plain: one pixel in, FrameColor";
    EXPECT_EQ(At(100, 10), kSilver);
    t->SetEnabled(false);
    Settle();
    // When disabled, the frame takes the grey of FrameOuterColor.
    EXPECT_EQ(At(100 + 1, 10 + 1), RGB(128, 128, 128)) << "disabled: FrameOuterColor (button shadow)";
    t->SetEnabled(true);
    t->SetFrame3D(true);
    t->SetFrameInnerColor(clRed);
    t->SetFrameOuterColor(clBlue);
    Move(130, 20);
    // With Frame3D, the hot frame is red at the top-left (100,10) and blue at the last pixel
    // (174,34).
    EXPECT_EQ(At(100, 10), kRed) << "raised while hot";
    EXPECT_EQ(At(174, 34), kBlue);
    Press(130, 20, true);
    EXPECT_EQ(At(100, 10), kBlue) << "pushed";
    Press(130, 20, false);

    t->SetTransparent(true);
    t->SetMiddleTransparent(true);
    Settle();
    // 223 is (255 + 192) / 2 = 223.5, rounded down.
    EXPECT_EQ(At(130, 20), RGB(223, 223, 223)) << "half white form, half silver Color";
}

TEST_F(Windowed, TheRoundedFrameCutsTheWindowAndItsHitTest) {
    // A radius of 10 with a rounded frame cuts the corners out of the window itself, so the form
    // shows there and takes the input.
    t->SetRadius(10);
    t->SetFrameRnd(true);
    Settle();
    EXPECT_EQ(At(100, 10), kWhite) << "the corner is cut: the form shows";
    EXPECT_EQ(At(137, 22), kSilver);
    Move(101, 11);
    Press(101, 11, true);
    EXPECT_FALSE(t->Pressed()) << "a press in the cut corner is the form's";
    Press(101, 11, false);
    Move(137, 22);
    Press(137, 22, true);
    EXPECT_TRUE(t->Pressed());
    Press(137, 22, false);

    // The region is built for the size, so after resizing, the new bottom-right pixel (159,39) is
    // cut too.
    t->SetBounds(100, 10, 60, 30); // a new size, a new region
    Settle();
    EXPECT_EQ(At(100 + 59, 10 + 29), kWhite);
    // Turning the frame off also turns off FrameRnd, and the window is left without a region,
    // which GetWindowRgn reports as ERROR.
    t->SetFrame(false);
    EXPECT_FALSE(t->FrameRnd()) << "no frame, no rounded frame";
    Settle();
    EXPECT_EQ(At(100, 10), kSilver) << "the region is gone";
    EXPECT_EQ(GetWindowRgn(t->Handle(), nullptr), ERROR);
}

TEST_F(Windowed, PaintingFocusingAndFreeingLeavesNoDrawingObjects) {
    // The counts of live drawing objects before must equal those after the two buttons are
    // painted, focused, reshaped and freed.
    const LiveCounts before;
    auto* a = new TvxTransparentBtn(form);
    a->SetBounds(20, 50, 75, 25);
    a->SetFrameRnd(true);
    a->SetCaption("&Round");
    a->SetParent(form);
    auto* b = new TvxFocusButton(form);
    b->SetBounds(120, 50, 75, 25);
    b->SetGradEffect(true);
    b->SetParent(form);
    Settle();
    a->SetFocus();
    Settle();
    b->SetFocus();
    Settle();
    a->SetRadius(3);
    Settle();
    delete a;
    delete b;
    Settle();
    EXPECT_EQ(LiveCounts(), before);
}

TEST_F(Windowed, BadValuesAreClamped) {
    // The radius is kept at 1 or more, and FrameWidth is kept at 50 or less.
    t->SetRadius(0);
    EXPECT_EQ(t->Radius(), 1);
    t->SetFrameRnd(true);
    f->SetFrameWidth(99);
    EXPECT_EQ(f->FrameWidth(), 50);
    f->SetCaption("&a caption much wider than the button");
    // These captions and the 2 x 2 size test the edges of caption and focus drawing. The test only
    // asks that painting gets through.
    t->SetCaption("&&&");
    f->SetFocus();
    Settle();
    t->SetBounds(100, 10, 2, 2);
    t->SetFocus();
    Settle();
    SUCCEED();
}

TEST(WindowedButtonDescriptions, ReadAndWriteBackByteForByte) {
    Headless();
    // The two descriptions set different sets of properties, so each class's own properties are
    // written back.
    const char* texts[] = {
        "object B: TvxFocusButton\n"
        "  Left = 4\n"
        "  Top = 4\n"
        "  Width = 75\n"
        "  Height = 25\n"
        "  Caption = '&Focus'\n"
        "  TabStop = True\n"
        "  Transparent = False\n"
        "  ActiveTextColor = clRed\n"
        "  ShowFocus = False\n"
        "  GradEffect = True\n"
        "  GradKind = gdHCenter\n"
        "  FrameWidth = 2\n"
        "  MiddleTransparent = True\n"
        "  Spacing = 4\n"
        "end\n",
        "object T: TvxTransparentBtn\n"
        "  Left = 4\n"
        "  Top = 4\n"
        "  Width = 75\n"
        "  Height = 25\n"
        "  Caption = 'Clear'\n"
        "  TabStop = True\n"
        "  Transparent = True\n"
        "  ActiveTextColor = clBlack\n"
        "  Layout = blGlyphTop\n"
        "  Radius = 8\n"
        "  FrameInnerColor = clWhite\n"
        "  FrameColor = clNavy\n"
        "  Frame3D = True\n"
        "  FrameRnd = True\n"
        "end\n",
    };
    for (const char* text : texts) {
        std::unique_ptr<TComponent> made(CreateFromDescription(text, "b.vxform", nullptr));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(WriteDescription(made.get()), text);
    }
}

TEST_F(Windowed, TheAcceleratorLetterIsUnderlined) {
    // A white face with no frame leaves only the caption's ink to be dark.
    f->SetColor(clWhite);
    f->SetFrameWidth(0);
    // The lowest row of the caption that holds ink.
    const auto lowestInk = [&](const char* caption) {
        f->SetCaption(caption);
        Settle();
        // The capture covers exactly the 75 x 25 button at (10,10).
        const auto shot = Headless().CaptureScreen(RECT{10, 10, 85, 35});
        int lowest = -1;
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 75; ++x)
                if (GetRValue(shot.Get(x, y)) < 128) lowest = y;
        return lowest;
    };
    const int plain = lowestInk("W"), underlined = lowestInk("&W");
    ASSERT_GE(plain, 0);
    // The underline must lie below the plain W's lowest ink row and at most 3 rows under it.
    EXPECT_GT(underlined, plain) << "a line under the W";
    EXPECT_LT(underlined, plain + 4);
}
