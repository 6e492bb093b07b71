// TvxSpeedButton: its frame, checker and face pixels, the group rules, the click order with its
// sounds, the accelerator, double clicks, resources, bad values and its description.
#include "controls/VXButtons.h"
#include "controls/support/buttons_testing.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"

#include <memory>

namespace {

// Each test builds its buttons with Make, so every button shares the same colours and frame.
class SpeedButton : public ButtonsTest {
  protected:
    // A speed button at (x, 10), 40 x 26, red over blue frame, grey face.
    TvxSpeedButton* Make(int x, int group = 0) {
        auto* b = Wire(new TvxSpeedButton(form));
        b->SetBounds(x, 10, 40, 26);
        b->SetColor(TColor(RGB(128, 128, 128)));
        b->SetInnerColor(clRed);
        b->SetOuterColor(clBlue);
        b->SetFrameWidth(2);
        // Group 0 is the loose case, in which SetDown never holds a button down.
        b->SetGroupIndex(group);
        b->SetParent(form);
        Settle();
        return b;
    }
};

const COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGrey = RGB(128, 128, 128),
               kWhite = RGB(255, 255, 255);

} // namespace

TEST_F(SpeedButton, FrameAndCheckerFollowTheState) {
    TvxSpeedButton* b = Make(10, 1);
    // A frame width of 2 gives two red lines on the top and left (10,10) and (11,11), and blue on
    // the bottom and right up to the last pixel (49,35). The face starts at (12,12).
    EXPECT_EQ(At(10, 10), kRed) << "up: raised";
    EXPECT_EQ(At(11, 11), kRed);
    EXPECT_EQ(At(49, 35), kBlue);
    EXPECT_EQ(At(12, 12), kGrey);

    // In group 1, a button set down reports bsExclusive and the frame colours change places.
    b->SetDown(true);
    Settle();
    EXPECT_EQ(b->State(), bsExclusive);
    EXPECT_EQ(At(10, 10), kBlue) << "down: sunken";
    EXPECT_EQ(At(49, 35), kRed);
    // The checker: pixels whose row and column share their parity are PatternColor.
    EXPECT_EQ(At(10 + 2, 10 + 2), kWhite);
    // Button (3,2) has an odd column and an even row, so the grey face shows between the checker
    // pixels.
    EXPECT_EQ(At(10 + 3, 10 + 2), kGrey);
    EXPECT_EQ(At(10 + 3, 10 + 3), kWhite);

    // A down button that is hot loses its checker, so both parities show the grey face.
    Move(30, 20); // hot: no checker
    EXPECT_EQ(At(12, 12), kGrey);
    EXPECT_EQ(At(13, 13), kGrey);
}

TEST_F(SpeedButton, FlatShowsAFrameOnlyWhileHotOrDown) {
    TvxSpeedButton* b = Make(10);
    b->SetFlat(true);
    Settle();
    // When flat and idle, the face colour fills the frame's place.
    EXPECT_EQ(At(10, 10), kGrey);
    Move(30, 20);
    EXPECT_EQ(At(10, 10), kRed);
    EXPECT_EQ(At(49, 35), kBlue);
    Press(30, 20, true);
    EXPECT_EQ(b->State(), bsDown);
    // A pressed flat button draws a single blue line rather than the two lines its width of 2
    // would give, so (11,11) is already face.
    EXPECT_EQ(At(10, 10), kBlue) << "pressed: one sunken line";
    EXPECT_EQ(At(11, 11), kGrey);
    Press(30, 20, false);
    Move(200, 100);
    EXPECT_EQ(At(10, 10), kGrey);
}

TEST_F(SpeedButton, TransparentFacesMixWithTheParent) {
    TvxSpeedButton* b = Make(10);
    b->SetFrameWidth(0);
    b->SetTransparent(true);
    b->SetMiddleTransparent(true);
    Settle();
    // 191 is (255 + 128) / 2 = 191.5, rounded down.
    EXPECT_EQ(At(30, 20), RGB(191, 191, 191)) << "half white form, half grey Color";

    b->SetGradEffect(true);
    b->SetGradColor(clBlack);
    // The black gradient from the left darkens the left column more than the right one, and both
    // lie below the plain 191.
    b->SetGradKind(gdLeft);
    Settle();
    const COLORREF left = At(10, 20), right = At(48, 20);
    EXPECT_LT(GetRValue(left), GetRValue(right)) << "the gradient is full at the left";
    EXPECT_LT(GetRValue(left), 191);
}

TEST_F(SpeedButton, GroupsHoldOneButtonDown) {
    TvxSpeedButton* a = Make(10, 1);
    TvxSpeedButton* b = Make(60, 1);
    TvxSpeedButton* c = Make(110, 2);
    // The buttons are 40 wide at x 10, 60, 110 and 160, so the clicks at x 30 and 80 land on a and
    // b.
    TvxSpeedButton* loose = Make(160, 0);
    c->SetDown(true);
    loose->SetDown(true);
    EXPECT_FALSE(loose->Down()) << "without a group a button never stays down";

    ClickAt(30, 20);
    EXPECT_TRUE(a->Down());
    ClickAt(80, 20);
    EXPECT_TRUE(b->Down());
    EXPECT_FALSE(a->Down());
    EXPECT_EQ(a->State(), bsUp);
    EXPECT_TRUE(c->Down()) << "another group is untouched";

    // With AllowAllUp off, neither a click nor SetDown(false) raises the only down button of the
    // group.
    ClickAt(80, 20);
    EXPECT_TRUE(b->Down()) << "AllowAllUp off: the down button stays down";
    b->SetDown(false);
    EXPECT_TRUE(b->Down());

    // AllowAllUp is set on a but read on b, so the group shares it.
    a->SetAllowAllUp(true);
    EXPECT_TRUE(b->AllowAllUp()) << "the group takes the announced AllowAllUp";
    ClickAt(80, 20);
    EXPECT_FALSE(b->Down()) << "AllowAllUp on: clicking the down button raises it";
    EXPECT_EQ(b->State(), bsUp);
}

TEST_F(SpeedButton, ClickOrderSoundsAndCancelledRelease) {
    Make(10);
    Move(30, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"active sound"}));
    log.clear();
    Press(30, 20, true);
    // (50,36) is the button's right and bottom bound, one past its last pixel, and the release
    // still counts as inside.
    Press(50, 36, false); // on the right and bottom edge: still inside
    EXPECT_EQ(log, (std::vector<std::string>{"click sound", "up", "click"}));

    log.clear();
    Press(30, 20, true);
    // The pointer leaves while the button is held, so only "up" is logged.
    Move(120, 80);
    Press(120, 80, false);
    EXPECT_EQ(log, (std::vector<std::string>{"up"})) << "released outside: no sound, no click";
}

TEST_F(SpeedButton, AcceleratorAndDoubleClick) {
    TvxSpeedButton* b = Make(10, 1);
    b->SetCaption("&Go");
    int doubles = 0;
    b->SetOnDblClick(TNotifyEvent([&](TObject*) { ++doubles; }));
    // The accelerator click has no pointer behind it, so the log shows neither "active sound" nor
    // "up".
    form->Perform(CM_DIALOGCHAR, 'g', 0);
    EXPECT_EQ(log, (std::vector<std::string>{"click sound", "click"}));

    b->SetEnabled(false);
    log.clear();
    form->Perform(CM_DIALOGCHAR, 'g', 0);
    EXPECT_TRUE(log.empty()) << "a disabled button takes no accelerator";
    b->SetEnabled(true);

    // With AllowAllUp on, the button in group 1 can also go up, and the two quick clicks must make
    // exactly one double click.
    b->SetAllowAllUp(true);
    ClickAt(30, 20);
    ClickAt(30, 20); // the second press is a double click, on a button now down
    ASSERT_EQ(doubles, 1);
}

TEST_F(SpeedButton, DisabledShowsTheLastGlyphFrame) {
    TvxSpeedButton* b = Make(10);
    b->SetFrameWidth(0);
    TBitmap strip;
    strip.SetPixelFormat(pf24bit);
    // Each frame is 4 x 4: green at x 0 to 3 and blue at x 4 to 7. The fuchsia pixel sits in row 3
    // of each frame.
    strip.SetSize(8, 4); // two 4 x 4 frames: green, then blue; magenta key at the bottom-left
    strip.Canvas()->Brush()->SetColor(clLime);
    strip.Canvas()->FillRect(TRect{0, 0, 4, 4});
    strip.Canvas()->Brush()->SetColor(clBlue);
    strip.Canvas()->FillRect(TRect{4, 0, 8, 4});
    strip.Canvas()->SetPixels(0, 3, clFuchsia);
    strip.Canvas()->SetPixels(4, 3, clFuchsia);
    b->SetGlyph(&strip);
    b->SetNumGlyphs(2);
    Settle();
    // Places gives the glyph's place inside the button, and the checks add the button's (10,10) to
    // it.
    const TGlyphCaptionPlace at = b->Places();
    EXPECT_EQ(At(10 + at.GlyphX + 1, 10 + at.GlyphY + 1), RGB(0, 255, 0));
    // Frame 1's fuchsia pixel at (0,3) is not drawn, so the grey face shows through.
    EXPECT_EQ(At(10 + at.GlyphX, 10 + at.GlyphY + 3), kGrey) << "the key colour is left out";
    b->SetEnabled(false);
    Settle();
    EXPECT_EQ(b->State(), bsDisabled);
    // When disabled, the last of the two frames is shown, the blue one.
    EXPECT_EQ(At(10 + at.GlyphX + 1, 10 + at.GlyphY + 1), kBlue);
}

TEST_F(SpeedButton, BadValuesAreClampedOrDrawnAsFarAsPossible) {
    TvxSpeedButton* b = Make(10);
    // NumGlyphs is kept within 1 to 4, and Margin is kept at -1 or more.
    b->SetNumGlyphs(9);
    EXPECT_EQ(b->NumGlyphs(), 4);
    b->SetNumGlyphs(0);
    EXPECT_EQ(b->NumGlyphs(), 1);
    b->SetMargin(-5);
    EXPECT_EQ(b->Margin(), -1);
    TBitmap narrow;
    narrow.SetSize(3, 3);
    b->SetGlyph(&narrow);
    // A 3-pixel strip cut into 4 frames leaves each frame 0 pixels wide.
    b->SetNumGlyphs(4); // wider strip than the glyph: no frame to draw
    b->SetCaption("a caption much wider than the button itself");
    b->SetFrameWidth(255);
    b->SetDown(true);
    // A zero size and then 3 x 2 are far below a frame width of 255. The test only asks that
    // painting gets through.
    b->SetBounds(10, 10, 0, 0);
    Settle();
    b->SetBounds(10, 10, 3, 2);
    Settle();
    SUCCEED();
}

TEST_F(SpeedButton, PaintingAndFreeingLeavesNoDrawingObjects) {
    // The counts of live drawing objects before the button must equal those after it is painted in
    // every mode and freed.
    const LiveCounts before;
    {
        TvxSpeedButton* b = Make(10, 1);
        b->SetDown(true);
        b->SetGradEffect(true);
        b->SetTransparent(true);
        b->SetMiddleTransparent(true);
        Settle();
        delete b;
        Settle();
    }
    EXPECT_EQ(LiveCounts(), before);
}

TEST(SpeedButtonDescription, ReadsAndWritesBackByteForByte) {
    Headless();
    const char* text = "object B: TvxSpeedButton\n"
                       "  Left = 4\n"
                       "  Top = 4\n"
                       "  Width = 40\n"
                       "  Height = 26\n"
                       "  Caption = '&Go'\n"
                       "  Transparent = False\n"
                       "  ActiveGradColor = clRed\n"
                       "  GradEffect = True\n"
                       "  GradKind = gdVCenter\n"
                       "  ActiveTextColor = clBlue\n"
                       "  Layout = blGlyphTop\n"
                       "  FrameWidth = 2\n"
                       "  PatternColor = clYellow\n"
                       "  AllowAllUp = True\n"
                       "  GroupIndex = 3\n"
                       "  Down = True\n"
                       "  Flat = True\n"
                       "  Spacing = 0\n"
                       "end\n";
    std::unique_ptr<TComponent> made(CreateFromDescription(text, "b.vxform", nullptr));
    // The cast also checks that the description made the right class.
    auto* b = dynamic_cast<TvxSpeedButton*>(made.get());
    ASSERT_NE(b, nullptr);
    // Down stays true because the button has GroupIndex 3. A button with group 0 would not hold
    // it.
    EXPECT_TRUE(b->Down());
    EXPECT_EQ(b->GroupIndex(), 3);
    EXPECT_EQ(WriteDescription(b), text);
}
