// The open box: outline and header button, opening and closing from the button, the height it
// keeps, the parent's layout following it, its description.
#include "controls/BoxCtrls.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/graphics/Font.h"
#include "indicator_fixture.h"
#include "platform/Gdi.h"

namespace {

// Screen-side COLORREF values matching the TColor constants the tests assign, so captured pixels
// can be compared with them directly.
constexpr COLORREF kRed = RGB(255, 0, 0), kYellow = RGB(255, 255, 0), kWhite = RGB(255, 255, 255),
                   kBlue = RGB(0, 0, 255), kLime = RGB(0, 255, 0), kNavy = RGB(0, 0, 128),
                   kFuchsia = RGB(255, 0, 255), kAqua = RGB(0, 255, 255), kPurple = RGB(128, 0, 128);

class OpenBoxes : public IndicatorTest {
protected:
    // Gives each part its own colour so that a pixel identifies it: lime body, red outline, yellow
    // button face, and white and navy for the button's light and dark edges. The events append to
    // log. The form owns the box even when it is parented elsewhere, and the box asks for 150x80
    // at (10, 10).
    TvxOpenBox* MakeBox(TWinControl* parent = nullptr) {
        auto* b = new TvxOpenBox(form);
        b->SetColor(clLime);
        b->SetFrameColor(clRed);
        b->SetBtnColor(clYellow);
        b->SetBtnInnerColor(clWhite);
        b->SetBtnOuterColor(clNavy);
        b->SetOnOpenBox([this](TObject*) { log += "open "; });
        b->SetOnCloseBox([this](TObject*) { log += "close "; });
        return Place(b, 10, 10, 150, 80, parent);
    }
    // Moving first lets the box see the pointer over it before the press and release, which land
    // on the same point; each step settles.
    void ClickAt(TControl* c, int x, int y) {
        MoveTo(c, x, y);
        Press(c, x, y, 0, true);
        Press(c, x, y, 0, false);
    }
    // The leftmost column of a rectangle holding the colour (-1: none).
    static int FirstColumnOf(TControl* c, const TRect& r, COLORREF colour) {
        // Each probe is a one-pixel-wide column of the rectangle. The slack is 60 because smoothed
        // text rarely hits the exact colour.
        for (int x = r.left; x < r.right; ++x)
            if (Count(c, {x, r.top, x + 1, r.bottom}, colour, 60) > 0) return x;
        return -1;
    }
    // Events append with a trailing space, so a sequence compares as one string such as "close
    // open ".
    std::string log;
};

}  // namespace

// Checked before the box has a parent. csAcceptsControls is what lets children be dropped into it.
TEST_F(OpenBoxes, NewBoxIsOpenWithItsButtonPressed) {
    auto* b = new TvxOpenBox(form);
    EXPECT_FALSE(b->CloseBox());
    EXPECT_TRUE(b->Pressed());
    EXPECT_EQ(b->Height(), 100);
    EXPECT_EQ(b->OpenHeight(), 100);
    EXPECT_EQ(b->BtnWidth(), 25);
    EXPECT_EQ(b->BtnHeight(), 25);
    EXPECT_EQ(b->BtnColor(), clBtnFace);
    EXPECT_EQ(b->FrameColor(), clBlack);
    EXPECT_EQ(b->NumGlyphs(), 1);
    EXPECT_EQ(b->Margin(), -1);
    EXPECT_TRUE(b->ControlStyle().Contains(csAcceptsControls));
}

// The height is read back rather than taken as 80, because an open box keeps OpenHeight (100). mid
// is 12, the button's vertical middle, where the outline's top runs. The outline stops at x 3
// before the button, which spans x 5 to 29 and y 1 to 25, and resumes by x 60.
TEST_F(OpenBoxes, OutlineRunsFromTheButtonRoundTheBoxAndTheOpenButtonIsLowered) {
    TvxOpenBox* b = MakeBox();
    const int w = b->Width(), h = b->Height(), mid = 25 / 2;
    struct Case {
        int x, y;
        COLORREF colour;
        const char* what;
    } cases[] = {
        {3, mid, kRed, "left of the button"},        {1, mid + 20, kRed, "left side"},
        {70, h - 1, kRed, "bottom"},                 {w - 1, mid + 20, kRed, "right side"},
        {60, mid, kRed, "right of the button"},      {0, mid + 20, kLime, "outside the outline"},
        {60, mid - 3, kLime, "above the outline"},   {60, mid + 10, kLime, "inside"},
        {5, 1, kNavy, "lowered: dark top-left"},     {29, 25, kWhite, "lowered: light bottom-right"},
        {10, 20, kYellow, "button face"},
    };
    for (const Case& c : cases) EXPECT_EQ(At(b, c.x, c.y), c.colour) << c.what;
}

// The box is aligned to the top and the second panel fills the rest of the holder. So that panel's
// top shows the height the parent's layout gave the box.
TEST_F(OpenBoxes, HeaderButtonClosesAndOpensTheBoxAndTheLayoutFollows) {
    auto* holder = Place(new TPanel(form), 10, 10, 200, 140);
    TvxOpenBox* b = MakeBox(holder);
    b->SetAlign(alTop);
    auto* below = new TPanel(form);
    below->SetAlign(alClient);
    below->SetParent(holder);
    Settle();
    EXPECT_EQ(below->Top(), b->Top() + 100);

    // (60, 50) is in the body, below the button.
    ClickAt(b, 60, 50);
    EXPECT_EQ(log, "") << "a click on the body does nothing";
    // (15, 10) lies inside the 25x25 button at (5, 1).
    ClickAt(b, 15, 10);
    EXPECT_TRUE(b->CloseBox());
    EXPECT_FALSE(b->Pressed());
    // Closed, the height is the button height plus 5: 25 + 5 = 30.
    EXPECT_EQ(b->Height(), 25 + 5);
    EXPECT_EQ(below->Top(), b->Top() + 30);
    EXPECT_EQ(log, "close ");
    // Closed, the button is raised, so the corner colours of the lowered button swap.
    EXPECT_EQ(At(b, 5, 1), kWhite) << "raised";
    EXPECT_EQ(At(b, 29, 25), kNavy);

    ClickAt(b, 15, 10);
    EXPECT_FALSE(b->CloseBox());
    EXPECT_EQ(b->Height(), 100);
    EXPECT_EQ(below->Top(), b->Top() + 100);
    EXPECT_EQ(log, "close open ");
}

// A bounds change never wins over the state: the 40 asked for ends as 100, the open height.
// Closed, the height follows BtnHeight, here 15 + 5 = 20. An OpenHeight set while closed only
// shows on reopening.
TEST_F(OpenBoxes, HeightStaysWhatTheStateAsks) {
    TvxOpenBox* b = MakeBox();
    b->SetBounds(10, 10, 150, 40);  // as dragging the bottom edge would
    EXPECT_EQ(b->Height(), 100);
    b->SetOpenHeight(120);
    EXPECT_EQ(b->Height(), 120);
    b->SetCloseBox(true);
    EXPECT_EQ(b->Height(), 30);
    EXPECT_FALSE(b->Pressed());
    b->SetOpenHeight(60);
    b->SetBtnHeight(15);
    EXPECT_EQ(b->Height(), 20) << "closed, the button's height rules";
    b->SetBounds(10, 10, 150, 300);
    EXPECT_EQ(b->Height(), 20);
    b->SetCloseBox(false);
    EXPECT_EQ(b->Height(), 60);
    EXPECT_EQ(log, "") << "set in code: no events";
}

// The 80-wide button spans x 5 to 84, which leaves room for the caption. Hovering over an open box
// makes its button hot and pressed together, and the first purple column moves one pixel right.
// Moving off restores it.
TEST_F(OpenBoxes, HotAndPressedMovesCaptionAndGlyphByOnePixel) {
    TvxOpenBox* b = MakeBox();
    b->SetBtnWidth(80);
    b->SetCaption("Box");
    b->Font()->SetColor(clPurple);
    Settle();
    const TRect button{5, 1, 85, 26};
    const int still = FirstColumnOf(b, button, kPurple);
    ASSERT_GT(still, 5);
    MoveTo(b, 40, 10);
    EXPECT_TRUE(b->Hot());
    EXPECT_EQ(FirstColumnOf(b, button, kPurple), still + 1);
    MoveTo(b, 100, 60);
    EXPECT_FALSE(b->Hot());
    EXPECT_EQ(FirstColumnOf(b, button, kPurple), still);
}

// The 24x8 strip holds three 8x8 frames: aqua, fuchsia and blue. The open box shows frame two, the
// closed box frame one and a disabled box frame three. The disabled outline shows navy rather than
// the red FrameColor. Asking for 9 frames leaves 3, and asking for 0 gives 1.
TEST_F(OpenBoxes, GlyphFrameFollowsPressedAndEnabled) {
    TvxOpenBox* b = MakeBox();
    b->SetBtnWidth(60);
    TBitmap strip;
    strip.SetSize(24, 8);
    const TColor frames[] = {clAqua, clFuchsia, clBlue};
    for (int i = 0; i < 3; ++i) {
        strip.Canvas()->Brush()->SetColor(frames[i]);
        strip.Canvas()->FillRect({i * 8, 0, i * 8 + 8, 8});
        strip.Canvas()->SetPixels(i * 8, 7, clWhite);  // each frame's key
    }
    b->SetGlyph(&strip);
    b->SetNumGlyphs(3);
    Settle();
    const TRect button{5, 1, 65, 26};
    EXPECT_GT(Count(b, button, kFuchsia), 50) << "open: the pressed frame";
    b->SetCloseBox(true);
    Settle();
    EXPECT_GT(Count(b, button, kAqua), 50) << "closed: the normal frame";
    b->SetEnabled(false);
    Settle();
    EXPECT_GT(Count(b, button, kBlue), 50) << "disabled: the last frame";
    EXPECT_EQ(At(b, 1, 29), kNavy) << "the outline of a disabled box";
    b->SetNumGlyphs(9);
    EXPECT_EQ(b->NumGlyphs(), 3);
    b->SetNumGlyphs(0);
    EXPECT_EQ(b->NumGlyphs(), 1);
}

// Placed at the stripes' origin, the box's coordinates equal the stripes', so StripeAt(x) gives
// the expected colour. Body transparency alone leaves the button filled. BtnTransparent clears the
// face, but the button's frame is still drawn.
TEST_F(OpenBoxes, TransparentBoxWithTransparentButtonShowsTheParent) {
    TvxOpenBox* b = MakeBox(stripes);
    b->SetBounds(0, 0, 150, 80);
    b->SetTransparent(true);
    Settle();
    EXPECT_EQ(At(b, 40, 50), TStripes::StripeAt(40));
    EXPECT_EQ(At(b, 12, 12), kYellow) << "the button is still filled";
    b->SetBtnTransparent(true);
    Settle();
    EXPECT_EQ(At(b, 12, 12), TStripes::StripeAt(12));
    EXPECT_EQ(At(b, 5, 1), kNavy) << "its frame stays";
}

// Counts live drawing objects before a caption, a closing click and a disabled paint, and again
// after deletion.
TEST_F(OpenBoxes, PaintingAndFreeingLeavesNoDrawingObjects) {
    const int before = LiveDrawingObjects();
    TvxOpenBox* b = MakeBox();
    b->SetCaption("Open");
    ClickAt(b, 15, 10);
    b->SetEnabled(false);
    Settle();
    delete b;
    Settle();
    EXPECT_EQ(LiveDrawingObjects(), before);
}

// Headless runs without the fixture. Height 26 is BtnHeight 21 plus 5, the closed height, so
// reading keeps it. Writing must reproduce every property, its order and its indent exactly.
TEST(OpenBoxDescriptions, ReadAndWriteBackByteForByte) {
    Headless();
    const std::string text =
        "object F: TForm\n"
        "  Left = 0\n  Top = 0\n  ClientWidth = 300\n  ClientHeight = 200\n"
        "  object B: TvxOpenBox\n"
        "    Left = 8\n    Top = 8\n    Width = 185\n    Height = 26\n    Caption = 'Options'\n    TabOrder = 0\n"
        "    Transparent = True\n    CloseBox = True\n    OpenHeight = 120\n    BtnWidth = 60\n    BtnHeight = 21\n    BtnColor = clSilver\n"
        "    BtnTransparent = True\n    FrameColor = clNavy\n    Layout = blGlyphRight\n    Margin = 3\n"
        "    Spacing = 4\n"
        "  end\n"
        "end\n";
    std::unique_ptr<TComponent> made(CreateFromDescription(text, "openbox.vxform", nullptr));
    ASSERT_NE(made, nullptr);
    auto* b = static_cast<TvxOpenBox*>(made->FindComponent("B"));
    EXPECT_TRUE(b->CloseBox());
    EXPECT_FALSE(b->Pressed());
    EXPECT_EQ(b->Height(), 26);
    EXPECT_EQ(WriteDescription(made.get()), text);
}
