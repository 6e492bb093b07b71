// TvxLabelButton and TvxEfButton: glyph and caption places, the glow of the caption, the well,
// bevel and black border of the effect button, clicks, resources and descriptions.
#include "controls/VXButtons.h"
#include "controls/support/buttons_testing.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"

#include <functional>
#include <memory>

namespace {

// A 4 x 4 lime glyph keyed on magenta at its bottom-left pixel.
void LimeGlyph(TBitmap& b) {
    b.SetPixelFormat(pf24bit);
    b.SetSize(4, 4);
    b.Canvas()->Brush()->SetColor(clLime);
    b.Canvas()->FillRect(TRect{0, 0, 4, 4});
    // The key pixel is set after the fill so it is the glyph's only magenta pixel; the glyph test
    // expects the face to show there instead.
    b.Canvas()->SetPixels(0, 3, clFuchsia);
}

// Whether any screen pixel of r answers the test.
bool AnyPixel(RECT r, const std::function<bool(COLORREF)>& test) {
    // The capture is indexed from r's top-left, so x and y run from 0 to the rectangle's width and
    // height.
    const auto shot = Headless().CaptureScreen(r);
    for (int y = 0; y < r.bottom - r.top; ++y)
        for (int x = 0; x < r.right - r.left; ++x)
            if (test(shot.Get(x, y))) return true;
    return false;
}
bool Reddish(COLORREF c) {
    // Red must beat blue by more than 60: RGB(200, 40, 100) counts (200 > 160), while the white
    // face and black text do not.
    return GetRValue(c) > GetBValue(c) + 60;
}
bool Bluish(COLORREF c) {
    // Blue must beat red by more than 30: pure blue counts, while the grey 128 face and black
    // caption do not.
    return GetBValue(c) > GetRValue(c) + 30;
}

// A white 100 x 30 label button at (10, 10) with caption "Label", red as its active text colour
// and the lime glyph.
class LabelButton : public ButtonsTest {
  protected:
    void SetUp() override {
        ButtonsTest::SetUp();
        b = Wire(new TvxLabelButton(form));
        b->SetBounds(10, 10, 100, 30);
        b->SetColor(clWhite);
        b->SetCaption("Label");
        b->SetActiveTextColor(clRed);
        LimeGlyph(glyph);
        b->SetGlyph(&glyph);
        b->SetParent(form);
        Settle();
    }
    TvxLabelButton* b = nullptr;
    TBitmap glyph;
};

// A grey 80 x 26 effect button at (10, 10). With face and button colour both at 128, the well
// reads 63 at the top-left and 193 at the bottom-right.
class EfButton : public ButtonsTest {
  protected:
    void SetUp() override {
        ButtonsTest::SetUp();
        b = Wire(new TvxEfButton(form));
        b->SetBounds(10, 10, 80, 26);
        b->SetColor(TColor(RGB(128, 128, 128)));
        b->SetBtnColor(TColor(RGB(128, 128, 128)));
        b->SetParent(form);
        Settle();
    }
    // The button's pixels as a list, to compare two looks.
    static std::vector<COLORREF> Shot() {
        // Captures exactly the button's rectangle row by row, so two shots compare equal only if
        // every pixel matches.
        const auto s = Headless().CaptureScreen(RECT{10, 10, 90, 36});
        std::vector<COLORREF> v;
        for (int y = 0; y < 26; ++y)
            for (int x = 0; x < 80; ++x)
                v.push_back(s.Get(x, y));
        return v;
    }
    TvxEfButton* b = nullptr;
};

} // namespace

TEST_F(LabelButton, GlyphSitsTwoPixelsFromTheEdgeOfItsSide) {
    struct Case {
        TLayout layout;
        int x, y; // the glyph's top-left in the button
    } cases[] = {{blGlyphLeft, 2, 13}, {blGlyphRight, 94, 13}, {blGlyphTop, 48, 2}, {blGlyphBottom, 48, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.layout));
        b->SetLayout(c.layout);
        Settle();
        EXPECT_EQ(At(10 + c.x, 10 + c.y), RGB(0, 255, 0));
        EXPECT_EQ(At(10 + c.x + 3, 10 + c.y + 3), RGB(0, 255, 0));
        EXPECT_EQ(At(10 + c.x, 10 + c.y + 3), RGB(255, 255, 255)) << "the key is left out";
        EXPECT_EQ(b->Places().GlyphX, c.x);
    }
}

TEST_F(LabelButton, HotCaptionTakesTheActiveColourAndGlowsWithEfCaption) {
    // Only the right half of the button is searched, clear of the glyph at the left edge.
    const RECT caption{10 + 50, 10, 10 + 100, 40};
    EXPECT_FALSE(AnyPixel(caption, Reddish));
    Move(60, 25);
    EXPECT_TRUE(AnyPixel(caption, Reddish));
    EXPECT_EQ(log, (std::vector<std::string>{"active sound"}));

    b->SetEfCaption(true); // stored without repaint
    // Because SetEfCaption stores the flag without repainting, the glow shows only after this
    // explicit Repaint.
    b->Repaint();
    Settle();
    // Recorded unpressed so the held offsets can be compared against it.
    const TGlyphCaptionPlace at = b->Places();
    EXPECT_TRUE(AnyPixel(caption, Reddish)) << "the glow copies";
    EXPECT_TRUE(AnyPixel(caption, [](COLORREF c) { return c == RGB(0, 0, 0); })) << "the sharp caption";

    log.clear();
    Press(60, 25, true);
    EXPECT_EQ(b->Places().CaptionX, at.CaptionX + 1) << "the held caption moves right and down";
    EXPECT_EQ(b->Places().GlyphX, at.GlyphX) << "the glyph stays";
    Press(60, 25, false);
    // A full click logs the click sound on the press, then the mouse-up event, then the click.
    EXPECT_EQ(log, (std::vector<std::string>{"click sound", "up", "click"}));
}

TEST_F(EfButton, WellBorderAndOuterLinesAreSharpAfterTheBlur) {
    const COLORREF dark = RGB(63, 63, 63), light = RGB(193, 193, 193), black = RGB(0, 0, 0);
    // Exact equality at the well's corners and the black border one pixel in means the blur must
    // leave these lines untouched.
    EXPECT_EQ(At(10, 10), dark);
    EXPECT_EQ(At(10 + 79, 10 + 25), light);
    EXPECT_EQ(At(10 + 2, 10 + 2), black);
    EXPECT_EQ(At(10 + 77, 10 + 23), black);
    EXPECT_EQ(At(10 + 40, 10 + 13), RGB(128, 128, 128)) << "the face is BtnColor";

    b->SetFrameWidth(0);
    Settle();
    // With a zero-width well, the black border moves out to the button's very edge.
    EXPECT_EQ(At(10, 10), black) << "without a well the black border is outermost";
}

TEST_F(EfButton, TheCaptionGlowsInTheActiveColourOnlyWhileHot) {
    b->SetCaption("WWW");
    b->SetEfCaption(true);
    Settle();
    // The button's rectangle inset by 4 on each side. Nothing here sets ActiveTextColor, so the
    // bluish glow relies on the button's default.
    const RECT face{14, 14, 86, 32};
    EXPECT_FALSE(AnyPixel(face, Bluish));
    Move(50, 23);
    EXPECT_TRUE(AnyPixel(face, Bluish)) << "the blurred copy in ActiveTextColor";
    EXPECT_TRUE(AnyPixel(face, [](COLORREF c) { return c == RGB(0, 0, 0); }))
        << "the sharp caption in Font.Color";
}

TEST_F(EfButton, ABevelOfOneVanishesWhilePushed) {
    b->SetBtnFrameWidth(1);
    Move(50, 23);
    Press(50, 23, true);
    // Taken while still pushed; the width is then dropped to 0 without releasing, and the shots
    // must match. A width-1 bevel is therefore not drawn while pushed, yet it differs from 0 once
    // released.
    const auto one = Shot();
    b->SetBtnFrameWidth(0);
    Settle();
    EXPECT_EQ(Shot(), one);
    Press(50, 23, false);
    const auto released = Shot();
    b->SetBtnFrameWidth(1);
    Settle();
    EXPECT_NE(Shot(), released);
}

TEST_F(EfButton, WidthsBeyondTheSubrangeAreClamped) {
    b->SetFrameWidth(200);
    b->SetBtnFrameWidth(51);
    // Both 200 and 51 clamp to 50. The long caption on a 5 x 5 button only has to paint without
    // failing, hence SUCCEED.
    EXPECT_EQ(b->FrameWidth(), 50);
    EXPECT_EQ(b->BtnFrameWidth(), 50);
    b->SetCaption("far wider than the button can show");
    b->SetBounds(10, 10, 5, 5);
    Settle();
    SUCCEED();
}

TEST_F(EfButton, PaintingAndFreeingLeavesNoDrawingObjects) {
    // EfCaption and a pointer move add their paints before both buttons are freed, so every object
    // those paths create must be released too.
    const LiveCounts before;
    auto* l = new TvxLabelButton(form);
    l->SetParent(form);
    auto* e = new TvxEfButton(form);
    e->SetParent(form);
    e->SetEfCaption(true);
    Move(20, 20);
    Settle();
    delete l;
    delete e;
    Settle();
    EXPECT_EQ(LiveCounts(), before);
}

TEST(EffectButtonDescriptions, ReadAndWriteBackByteForByte) {
    Headless();
    const char* texts[] = {
        "object B: TvxEfButton\n"
        "  Left = 4\n"
        "  Top = 4\n"
        "  Width = 65\n"
        "  Height = 25\n"
        "  Caption = 'About'\n"
        "  Transparent = True\n"
        "  ActiveTextColor = clBlue\n"
        "  Layout = blGlyphRight\n"
        "  Margin = 3\n"
        "  Spacing = 4\n"
        "  EfCaption = True\n"
        "  BtnFrameWidth = 1\n"
        "  BtnColor = clYellow\n"
        "  FrameWidth = 0\n"
        "end\n",
        "object L: TvxLabelButton\n"
        "  Left = 4\n"
        "  Top = 4\n"
        "  Width = 100\n"
        "  Height = 30\n"
        "  Caption = 'Label'\n"
        "  Transparent = False\n"
        "  ActiveTextColor = clRed\n"
        "  NumGlyphs = 2\n"
        "  Layout = blGlyphBottom\n"
        "  EfCaption = True\n"
        "end\n",
    };
    // Each text must read into a component and write back unchanged, so each lists only the
    // properties the writer emits, in its order.
    for (const char* text : texts) {
        std::unique_ptr<TComponent> made(CreateFromDescription(text, "b.vxform", nullptr));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(WriteDescription(made.get()), text);
    }
}
