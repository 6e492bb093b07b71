// Effect buttons: the blurred raised and sunken frame, the soft caption shadow, the tint of the
// transparent pair, noise, the window region and hit test of the windowed pair, descriptions.
#include "controls/EffBtns.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "support/button_testing.h"

#include <cstdlib>

using namespace EffBtns;

namespace {

// The average of the three channels, rounded down, used to compare brightness.
int Grey(COLORREF c) { return (GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3; }

// At expects the button's top-left pixel at screen (50, 20), the position Make passes to Place.
class EffectButtons : public ButtonTest {
protected:
    // A button of the class at (50, 20), W x H, grey, without caption.
    template <class T>
    T* Make(int w = 65, int h = 65) {
        // A grey face lets both the light and the dark rings stand out from 128.
        auto* b = Place<T>(50, 20, w, h);
        b->SetColor(clGray);
        Settle();
        return b;
    }
    static COLORREF At(int x, int y) { return ScreenPixel(50 + x, 20 + y); }
};

} // namespace

// The centre face is pure Color. The left ring is brighter than 128, and the right and bottom
// rings are darker. Pressing swaps light and dark, and the release logs both sounds before the
// click event.
TEST_F(EffectButtons, FrameIsRaisedAndSunkenWhilePushedAndBlurred) {
    auto* b = Make<TvxEfBtn>();
    const int grey = Grey(RGB(128, 128, 128));
    EXPECT_EQ(At(32, 32), RGB(128, 128, 128)) << "the face between the rings is Color";
    EXPECT_GT(Grey(At(1, 32)), grey) << "light left edge";
    EXPECT_LT(Grey(At(63, 32)), grey) << "dark right edge";
    EXPECT_LT(Grey(At(32, 63)), grey) << "dark bottom edge";
    // Blurred: the rings fade into the face rather than stopping at a hard line.
    EXPECT_NE(At(3, 32), RGB(128, 128, 128));
    // Moving in from the edge, x 3 is already dimmer than x 1 but not yet the plain face.
    EXPECT_LT(Grey(At(3, 32)), Grey(At(1, 32)));

    Move(50 + 32, 20 + 32);
    Press(50 + 32, 20 + 32, true);
    EXPECT_TRUE(b->Pressed());
    EXPECT_LT(Grey(At(1, 32)), grey) << "pushed: the left edge goes dark";
    EXPECT_GT(Grey(At(63, 32)), grey);
    Press(50 + 32, 20 + 32, false);
    EXPECT_EQ(log, (std::vector<std::string>{"active sound", "click sound", "click"}));
}

// darkPixels counts pixels with grey under 100 between x 4 and 60. A shadow offset of 2 must add
// more than ten of them, while some pure white pixel of the white caption stays visible on top.
TEST_F(EffectButtons, ShadowOffsetLaysASoftBlackCaptionUnderTheSharpOne) {
    auto* b = Make<TvxEfBtn>(65, 30);
    b->SetCaption("MM");
    b->Font()->SetColor(clWhite);
    auto darkPixels = [] {
        int n = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 4; x < 61; ++x) n += Grey(At(x, y)) < 100;
        return n;
    };
    b->SetShadowOffset(0);
    Settle();
    const int without = darkPixels();
    b->SetShadowOffset(2);
    Settle();
    EXPECT_GT(darkPixels(), without + 10) << "a blurred black copy appears down and right";
    // The sharp caption stays on top: some pixel of it is pure white.
    bool white = false;
    for (int y = 5; y < 25; ++y)
        for (int x = 10; x < 55; ++x) white |= At(x, y) == RGB(255, 255, 255);
    EXPECT_TRUE(white);
}

// The white button shows what lies beneath it mixed half with white. Over blue, (0 + 255) / 2
// gives (127, 127, 255); over the red block it gives (255, 127, 127). Each channel may be 1 off.
TEST_F(EffectButtons, TransparentPairTintsWhatShowsThroughHalfWithColor) {
    auto* tr = Make<TvxEfTrBtn>();
    tr->SetColor(clWhite);
    tr->SetLeft(20);  // over the red block's edge at x = 40 and the blue form
    Settle();
    auto near = [](COLORREF c, int r, int g, int b) {
        return std::abs(GetRValue(c) - r) <= 1 && std::abs(GetGValue(c) - g) <= 1 && std::abs(GetBValue(c) - b) <= 1;
    };
    const COLORREF overBlue = ScreenPixel(20 + 40, 20 + 12), overRed = ScreenPixel(20 + 10, 20 + 12);
    EXPECT_TRUE(near(overBlue, 127, 127, 255)) << std::hex << overBlue;
    EXPECT_TRUE(near(overRed, 255, 127, 127)) << "the lower sibling shows through too: " << std::hex << overRed;
}

// Without noise, two repaints match pixel for pixel. With noise, each repaint changes the face,
// yet every red channel stays within 15 of the calm face.
TEST_F(EffectButtons, NoiseChangesTheFaceOnEveryRepaint) {
    auto* b = Make<TvxEfBtn>(20, 20);
    auto face = [] {
        std::vector<COLORREF> p;
        for (int y = 5; y < 15; ++y)
            for (int x = 5; x < 15; ++x) p.push_back(At(x, y));
        return p;
    };
    b->Repaint();
    const auto calm = face();
    b->Repaint();
    EXPECT_EQ(face(), calm);
    b->SetNoise(true);
    const auto first = face();
    b->Repaint();
    EXPECT_NE(face(), first);
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_LE(std::abs(GetRValue(first[i]) - GetRValue(calm[i])), 15) << "offsets of -15 to +14 per channel";
}

// (4, 4) lies in the corner outside the ellipse, so a click there neither presses nor clicks. The
// centre click gives exactly one click.
TEST_F(EffectButtons, EllipseWindowCutsCornersAndPressesOnlyInside) {
    auto* b = Make<TvxEfRndBtn>();
    EXPECT_EQ(At(3, 3), RGB(0, 0, 255)) << "the form shows outside the ellipse";
    EXPECT_EQ(At(32, 32), RGB(128, 128, 128));
    Click(50 + 4, 20 + 4);
    EXPECT_FALSE(b->Pressed());
    EXPECT_EQ(std::count(log.begin(), log.end(), "click"), 0);
    Click(50 + 32, 20 + 32);
    EXPECT_EQ(std::count(log.begin(), log.end(), "click"), 1);
}

// At radius 0, the region leaves column 0 and row 0 showing the blue form, while (64, 64) is still
// button. Radius 15 cuts the corners. Back at 0, two resizes in a row must end with a 45x45
// region: column 0 blue, column 2 button, and the screen pixel just past the right edge blue.
TEST_F(EffectButtons, RoundedRectangleRegionFollowsKindRadiusAndSize) {
    auto* b = Make<TvxEfTrRndBtn>();
    b->SetTransparent(false);
    b->SetBtnKind(bkRndRect);  // Radius 0: a rectangle inset at the top and left
    Settle();
    EXPECT_EQ(At(0, 30), RGB(0, 0, 255));
    EXPECT_EQ(At(30, 0), RGB(0, 0, 255));
    EXPECT_NE(At(1, 30), RGB(0, 0, 255));
    EXPECT_NE(At(64, 64), RGB(0, 0, 255));
    b->SetRadius(15);
    Settle();
    EXPECT_EQ(At(3, 3), RGB(0, 0, 255)) << "rounded corner";
    EXPECT_NE(At(3, 30), RGB(0, 0, 255));
    // A resize rebuilds the region for the new size, also twice in a row at radius 0.
    b->SetRadius(0);
    b->SetBounds(50, 20, 40, 40);
    b->SetBounds(50, 20, 45, 45);
    Settle();
    EXPECT_EQ(At(0, 20), RGB(0, 0, 255));
    EXPECT_NE(At(2, 20), RGB(0, 0, 255));
    EXPECT_EQ(ScreenPixel(50 + 46, 20 + 20), RGB(0, 0, 255));
}

// Out-of-range values are clamped: frame width 500 becomes 100, shadow offset -4 becomes 0, radius
// -5 becomes 0 and an unknown kind becomes bkEllipse. Painting at 1x1, 0x0 and 2x2, with noise and
// a long caption, must complete without failing.
TEST_F(EffectButtons, BadValuesAreClampedAndTinySizesPaint) {
    auto* b = Make<TvxEfBtn>(1, 1);
    b->SetFrameWidth(500);
    EXPECT_EQ(b->FrameWidth(), 100);
    b->SetShadowOffset(-4);
    EXPECT_EQ(b->ShadowOffset(), 0);
    b->SetNoise(true);
    b->SetCaption("wide caption");
    b->Repaint();
    b->SetBounds(50, 20, 0, 0);
    b->Repaint();
    auto* r = Make<TvxEfRndBtn>(2, 2);
    r->SetRadius(-5);
    EXPECT_EQ(r->Radius(), 0);
    r->SetBtnKind(TBtnKind(7));
    EXPECT_EQ(r->BtnKind(), bkEllipse);
    r->Repaint();
    Settle();
}

// Covers a rounded-rectangle region and a noisy transparent face; both buttons are freed before
// the count is compared.
TEST_F(EffectButtons, CreatingPaintingAndFreeingLeavesNoDrawingObjects) {
    const int before = LiveDrawingObjects();
    {
        auto* a = Make<TvxEfRndBtn>();
        auto* b = Make<TvxEfTrBtn>();
        a->SetBtnKind(bkRndRect);
        b->SetNoise(true);
        Settle();
        delete a;
        delete b;
        Settle();
    }
    EXPECT_EQ(LiveDrawingObjects(), before);
}

// Each text fully describes one button, so writing must reproduce it exactly and only the
// properties the writer emits may appear.
TEST(EffectButtonDescriptions, ReadAndWriteBackByteForByte) {
    Headless();
    const char* texts[] = {
        "object B: TvxEfBtn\n  Left = 1\n  Top = 2\n  Width = 65\n  Height = 65\n  Caption = 'Go'\n"
        "  Transparent = False\n  ActiveTextColor = clBlack\n  NumGlyphs = 2\n  Spacing = 4\n  Noise = True\n  ShadowOffset = 0\n"
        "  FrameWidth = 5\nend\n",
        "object B: TvxEfTrBtn\n  Left = 1\n  Top = 2\n  Width = 75\n  Height = 25\n  Transparent = True\n  ActiveTextColor = clRed\n"
        "  Margin = 3\n  Spacing = 0\n  Layout = blGlyphTop\nend\n",
        "object B: TvxEfRndBtn\n  Left = 1\n  Top = 2\n  Width = 65\n  Height = 65\n  Transparent = False\n"
        "  ActiveTextColor = clBlack\n  Spacing = 0\n  Radius = 4\n  FrameWidth = 2\n  BtnKind = bkRndRect\nend\n",
        "object B: TvxEfTrRndBtn\n  Left = 1\n  Top = 2\n  Width = 65\n  Height = 65\n  Transparent = True\n"
        "  ActiveTextColor = clBlack\n  Spacing = 0\n  BtnKind = bkRndRect\n  Radius = 6\n  Noise = True\nend\n",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::unique_ptr<TComponent> made(CreateFromDescription(text, "b.vxform", nullptr));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(WriteDescription(made.get()), text);
    }
    // The initial values a new button writes.
    TvxEfRndBtn rnd(nullptr);
    // The values a new round button and a new transparent round button start with.
    EXPECT_EQ(rnd.FrameWidth(), 3);
    EXPECT_EQ(rnd.Radius(), 10);
    TvxEfTrRndBtn trRnd(nullptr);
    EXPECT_EQ(trRnd.Radius(), 0);
    EXPECT_TRUE(trRnd.Transparent());
}
