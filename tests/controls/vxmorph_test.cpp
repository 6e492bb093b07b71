// The morph button: the timed fade between UpGlyph and ActiveGlyph and its reversal, DownGlyph
// while pressed, click and sounds, the timer's end, and pictures that are missing or mismatched.
#include "controls/vxMorph.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "support/button_testing.h"

namespace {

// Builds a solid 24-bit picture of w by h pixels in colour c; a 0 by 0 size gives an empty
// picture, which the tests use as a missing glyph.
std::unique_ptr<TBitmap> Filled(int w, int h, TColor c) {
    auto b = std::make_unique<TBitmap>();
    b->SetPixelFormat(pf24bit);
    b->SetSize(w, h);
    b->Canvas()->Brush()->SetColor(c);
    b->Canvas()->FillRect(TRect{0, 0, w, h});
    return b;
}

class MorphButton : public ButtonTest {
protected:
    void SetUp() override {
        ButtonTest::SetUp();
        // The button covers screen pixels 50..89 by 20..59 over a green Color, with a black
        // UpGlyph and a white ActiveGlyph, so any mix of the two is a grey.
        m = new TvxMorphButton(form);
        m->SetBounds(50, 20, 40, 40);
        m->SetColor(clGreen);
        m->SetUpGlyph(Filled(40, 40, clBlack).get());
        m->SetActiveGlyph(Filled(40, 40, clWhite).get());
        m->SetClickSound(clickSound);
        m->SetActiveSound(activeSound);
        m->SetOnClick(LogClick());
        m->SetParent(form);
        Settle();
    }
    // Reads the red channel at the button's centre (70, 40); with black and white glyphs this is
    // the fade fraction times 255, e.g. 0.4 gives 102.
    static int Shade() { return GetRValue(ScreenPixel(50 + 20, 20 + 20)); }
    // Each tick is 100 ms, the default Interval, and the tests expect the fade to move one tenth
    // per tick.
    static void Tick(int n = 1) {
        Headless().Advance(100 * n);
        Settle();
    }
    TvxMorphButton* m = nullptr;
};

} // namespace

TEST_F(MorphButton, FadesInATenthPerTickStopsAndReversesWithoutAJump) {
    EXPECT_EQ(Shade(), 0);
    Move(70, 40);
    EXPECT_EQ(log, (std::vector<std::string>{"active sound"}));
    // Four ticks from 0 give a fade of 0.4.
    Tick(4);
    EXPECT_NEAR(Shade(), 102, 1) << "four tenths of white";
    Move(150, 100);  // leaves at 0.4: the fade turns round from there
    Tick();
    // One tick back from 0.4 gives 0.3, and 0.3 times 255 is 76.5, so 76 within the tolerance.
    EXPECT_NEAR(Shade(), 76, 1);
    Move(70, 40);
    // Twenty ticks far overshoot the ten needed, so the fade has to stop at exactly 1.0 rather
    // than run past it.
    Tick(20);
    EXPECT_EQ(Shade(), 255);
    EXPECT_FALSE(m->Fading()) << "the timer stops at the end of the fade";
    EXPECT_EQ(m->MorphFactor(), 1.0);
    Move(150, 100);
    Tick(20);
    EXPECT_EQ(Shade(), 0);
    EXPECT_FALSE(m->Fading());
    EXPECT_EQ(m->MorphFactor(), 0.0);
}

TEST_F(MorphButton, DownGlyphWhilePressedAndTheClickOnlyInside) {
    m->SetDownGlyph(Filled(40, 40, clRed).get());
    Move(70, 40);
    Press(70, 40, true);
    // While pressed inside, the DownGlyph (red) replaces the faded picture at the centre.
    EXPECT_EQ(ScreenPixel(70, 40), RGB(255, 0, 0));
    Move(150, 100);  // leaving while held shows the full active picture
    EXPECT_EQ(ScreenPixel(70, 40), RGB(255, 255, 255));
    Press(150, 100, false);
    // A release outside the button gives no click.
    EXPECT_EQ(std::count(log.begin(), log.end(), "click"), 0);
    // Press, leave, come back, release: a click, the sound first.
    log.clear();
    Move(70, 40);
    Press(70, 40, true);
    Move(150, 100);
    Move(70, 40);
    Press(70, 40, false);
    // Each entry plays the active sound, so the two entries give two; the click sound comes before
    // the OnClick handler's entry.
    EXPECT_EQ(log, (std::vector<std::string>{"active sound", "active sound", "click sound", "click"}));
}

TEST_F(MorphButton, WithoutDownGlyphPressingShowsNothingNewAndStillClicks) {
    Move(70, 40);
    // Twelve ticks are more than the ten a full fade needs, so the shade is already 255 before the
    // press.
    Tick(12);
    Press(70, 40, true);
    EXPECT_EQ(Shade(), 255);
    Press(70, 40, false);
    EXPECT_EQ(std::count(log.begin(), log.end(), "click"), 1);
}

TEST_F(MorphButton, MissingOrMismatchedGlyphsDrawWhatTheyCan) {
    // An empty ActiveGlyph counts as missing, so the centre shows the green Color, RGB(0, 128, 0).
    m->SetActiveGlyph(Filled(0, 0, clWhite).get());
    Settle();
    EXPECT_EQ(ScreenPixel(70, 40), RGB(0, 128, 0)) << "no ActiveGlyph: only Color";
    m->SetActiveGlyph(Filled(10, 60, clWhite).get());
    Move(70, 40);
    Tick(12);
    // The 10 by 60 ActiveGlyph covers the button's top-left corner, so pixel (55, 25) is white
    // after the full fade.
    EXPECT_EQ(ScreenPixel(50 + 5, 20 + 5), RGB(255, 255, 255));
    // A 1 by 1 UpGlyph with transparency on only has to paint without failing; no pixel is
    // checked.
    m->SetUpGlyph(Filled(1, 1, clBlack).get());
    m->SetGlyphsTransparent(true);
    Settle();
}

TEST_F(MorphButton, GlyphsTransparentLeavesOutTheBottomLeftColour) {
    auto up = Filled(40, 40, clBlack);
    up->Canvas()->Brush()->SetColor(clYellow);
    up->Canvas()->FillRect(TRect{10, 10, 30, 30});
    m->SetUpGlyph(up.get());
    m->SetGlyphsTransparent(true);
    Settle();
    // The transparent key is the UpGlyph's bottom-left colour, black, so the black border shows
    // the green Color while the yellow centre stays.
    EXPECT_EQ(ScreenPixel(50 + 2, 20 + 2), RGB(0, 128, 0));
    EXPECT_EQ(ScreenPixel(50 + 20, 20 + 20), RGB(255, 255, 0));
}

TEST_F(MorphButton, TimerStopsWhenHiddenOrFreedAndARemovedPlayerIsForgotten) {
    Move(70, 40);
    Tick(2);
    m->SetVisible(false);
    // Hiding the button stops its fade timer.
    EXPECT_FALSE(m->Fading());
    delete activeSound;
    // Deleting the sound player clears the button's reference to it.
    EXPECT_EQ(m->ActiveSound(), nullptr);
    m->SetVisible(true);
    Move(150, 100);
    Move(70, 40);
    EXPECT_TRUE(m->Fading());
    // The drawing-object count taken before deletion must not grow afterwards, and the ticks after
    // deletion must reach nothing.
    const int before = LiveDrawingObjects();
    delete m;
    Tick(5);  // nothing fires after it is gone
    EXPECT_LE(LiveDrawingObjects(), before);
    m = nullptr;
}

TEST(MorphButtonDescription, ReadsAndWritesBackByteForByte) {
    Headless();
    TvxMorphButton made(nullptr);
    made.SetName("Morph");
    made.SetUpGlyph(Filled(2, 2, clRed).get());
    made.SetActiveGlyph(Filled(2, 2, clBlue).get());
    made.SetGlyphsTransparent(true);
    made.SetInterval(40);
    // The description is written, read back into a new component and written again; both texts
    // must match byte for byte.
    const std::string text = WriteDescription(&made);
    EXPECT_NE(text.find("Interval = 40"), std::string::npos);
    std::unique_ptr<TComponent> read(CreateFromDescription(text, "m.vxform", nullptr));
    auto* m = dynamic_cast<TvxMorphButton*>(read.get());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->UpGlyph()->Width(), 2);
    EXPECT_EQ(m->Interval(), 40u);
    EXPECT_EQ(WriteDescription(m), text);
    // A freshly made button is 100 wide and has an Interval of 100.
    TvxMorphButton fresh(nullptr);
    EXPECT_EQ(fresh.Width(), 100);
    EXPECT_EQ(fresh.Interval(), 100u);
}
