// The small windowless controls: the bevel's lines in their two colours, the picture control's
// plain, stretched, tiled and colour-keyed drawing, and the area that drags its window.
#include "controls/VXCtrls.h"
#include "host/controls/Panel.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "platform/Backend.h"
#include "vxctrls_support.h"

namespace {

const COLORREF kBlue = RGB(0, 0, 255), kRed = RGB(255, 0, 0), kLime = RGB(0, 255, 0), kWhite = RGB(255, 255, 255),
               kBlack = RGB(0, 0, 0), kYellow = RGB(255, 255, 0);

// Each test starts from a 40 x 30 bevel at form (10, 10) with lime InnerColor and red OuterColor,
// both distinct from the blue form, so each pixel tells which line covers it. B reads bevel pixel
// (x, y).
class Bevel : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        bevel = new TvxBevel(form);
        bevel->SetInnerColor(clLime);
        bevel->SetOuterColor(clRed);
        Place(bevel, 10, 10, 40, 30);
    }
    COLORREF B(int x, int y) const { return At(10 + x, 10 + y); }
    TvxBevel* bevel = nullptr;
};

} // namespace

TEST_F(Bevel, ShapesDrawTheirLinesInOuterThenInnerColour) {
    // Each case sets a shape and style and expects colour want at bevel pixel p, where the last
    // column is 39 and the last row 29. In the lowered box, the lime top-right corner (39, 0) and
    // the red bottom-left corner (0, 29) show which line covers each of those corners.
    struct Case {
        TvxBevelShape shape;
        TvxBevelStyle style;
        POINT p;
        COLORREF want;
    } cases[] = {
        {bsBox, bsLowered, {0, 15}, kRed},      {bsBox, bsLowered, {20, 0}, kRed},
        {bsBox, bsLowered, {39, 15}, kLime},    {bsBox, bsLowered, {20, 29}, kLime},
        {bsBox, bsLowered, {39, 0}, kLime},     {bsBox, bsLowered, {0, 29}, kRed},
        {bsBox, bsRaised, {0, 15}, kLime},      {bsBox, bsRaised, {39, 15}, kRed},
        {bsBox, bsLowered, {20, 15}, kBlue},    // the middle shows the parent
        // The lowered frame: the inner rectangle (1, 1)-(39, 29) in InnerColor, the outer
        // (0, 0)-(38, 28) in OuterColor over it.
        {bsFrame, bsLowered, {0, 15}, kRed},    {bsFrame, bsLowered, {1, 15}, kLime},
        {bsFrame, bsLowered, {38, 15}, kRed},   {bsFrame, bsLowered, {39, 15}, kLime},
        {bsFrame, bsLowered, {20, 28}, kRed},   {bsFrame, bsLowered, {20, 29}, kLime},
        {bsFrame, bsRaised, {0, 15}, kLime},    {bsFrame, bsRaised, {1, 15}, kRed},
        {bsTopLine, bsLowered, {20, 0}, kRed},  {bsTopLine, bsLowered, {20, 1}, kLime},
        {bsTopLine, bsLowered, {39, 1}, kLime}, {bsTopLine, bsLowered, {20, 2}, kBlue},
        {bsBottomLine, bsLowered, {20, 28}, kRed}, {bsBottomLine, bsLowered, {20, 29}, kLime},
        {bsLeftLine, bsRaised, {0, 15}, kLime}, {bsLeftLine, bsRaised, {1, 15}, kRed},
        {bsRightLine, bsLowered, {38, 29}, kRed}, {bsRightLine, bsLowered, {39, 29}, kLime},
        {bsRightLine, bsLowered, {37, 15}, kBlue},
    };
    // Shape and style are both set for every case, and Settle lets the repaint happen before the
    // pixel is read.
    for (const Case& c : cases) {
        // The trace prints shape, style and point, so a failing case can be told apart from the
        // many others.
        SCOPED_TRACE(testing::Message() << "shape " << c.shape << " style " << c.style << " at " << c.p.x << ","
                                        << c.p.y);
        bevel->SetShape(c.shape);
        bevel->SetStyle(c.style);
        Settle();
        EXPECT_EQ(B(c.p.x, c.p.y), c.want);
    }
}

TEST_F(Bevel, RefusesForeignShapesAndSurvivesTinySizes) {
    // bsSpacer and the out-of-range 99 both read back as bsBox, and style -3 reads back as
    // bsLowered.
    bevel->SetShape(bsSpacer);
    EXPECT_EQ(bevel->Shape(), bsBox);
    bevel->SetShape(TvxBevelShape(99));
    EXPECT_EQ(bevel->Shape(), bsBox);
    bevel->SetStyle(TvxBevelStyle(-3));
    EXPECT_EQ(bevel->Style(), bsLowered);
    // Counted after the bevel is placed, so only objects made by the repaints below can change it.
    const int live = LiveDrawingObjects();
    for (TvxBevelShape s : {bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine}) {
        bevel->SetShape(s);
        // Sizes of 1 x 0 and 0 x 1 leave a line no room, and each shape is drawn at both.
        bevel->SetBounds(10, 10, 1, 0);
        Settle();
        bevel->SetBounds(10, 10, 0, 1);
        Settle();
    }
    EXPECT_EQ(LiveDrawingObjects(), live);
}

namespace {

class Image : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        image = new TvxImage(form);
        // 4 x 4: white with a black dot at (1, 1) and a yellow bottom-left corner (the key).
        auto pic = MakePicture(4, 4, [](int x, int y) {
            // Yellow sits only at the bottom-left pixel (0, 3), the one the keyed checks expect to
            // disappear.
            return x == 0 && y == 3 ? clYellow : x == 1 && y == 1 ? clBlack : clWhite;
        });
        image->SetGlyph(pic.get());
        Place(image, 10, 10, 10, 10);
    }
    COLORREF I(int x, int y) const { return At(10 + x, 10 + y); }
    TvxImage* image = nullptr;
};

} // namespace

TEST_F(Image, PlainStretchedTiledAndKeyed) {
    EXPECT_EQ(I(1, 1), kBlack);
    EXPECT_EQ(I(0, 3), kYellow);
    EXPECT_EQ(I(5, 5), kBlue) << "a plain picture stays at its own size";

    image->SetGlyphTransparent(true);
    Settle();
    EXPECT_EQ(I(0, 3), kBlue) << "the bottom-left colour is left out";
    EXPECT_EQ(I(1, 1), kBlack);

    image->SetStretch(true);
    Settle();
    // (0, 9) is the stretched image's bottom-left pixel, drawn from the yellow key pixel, so
    // keying leaves the form's blue there.
    EXPECT_EQ(I(0, 9), kBlue) << "stretched and keyed";
    // Stretching 4 to 10 scales by 2.5, so source column 1 covers destination 2.5 .. 5 and the
    // black dot lands on pixels 2 .. 4.
    EXPECT_EQ(I(3, 3), kBlack) << "the dot grew to cover (2..4, 2..4)";
    EXPECT_EQ(I(9, 0), kWhite);

    image->SetGlyphTransparent(false);
    Settle();
    EXPECT_EQ(I(0, 9), kYellow);

    image->SetWallStyle(true);  // wins over Stretch, and tiles unkeyed
    Settle();
    // Tiled at its own 4-pixel size: (5, 5) and (9, 9) are pixel (1, 1) of the tiles starting at 4
    // and 8, and (4, 7) is (0, 3), the yellow corner, of the tile starting at (4, 4).
    EXPECT_EQ(I(5, 5), kBlack);
    EXPECT_EQ(I(9, 9), kBlack);
    EXPECT_EQ(I(4, 7), kYellow);
}

TEST_F(Image, AnEmptyGlyphDrawsNothingAndTheGlyphIsCopied) {
    // A default TBitmap has no pixels, and the checks expect nothing to be drawn from it in any
    // mode.
    TBitmap empty;
    image->SetGlyph(&empty);
    Settle();
    // Taken after the empty glyph is first painted, so the repaints in the loop must not leave
    // objects behind.
    const int live = LiveDrawingObjects();
    EXPECT_EQ(I(1, 1), kBlue);
    // wall true pairs with Stretch false and wall false with Stretch true, covering both modes
    // other than plain.
    for (bool wall : {false, true}) {
        image->SetWallStyle(wall);
        image->SetStretch(!wall);
        Settle();
        EXPECT_EQ(I(1, 1), kBlue);
    }
    EXPECT_EQ(LiveDrawingObjects(), live);
    auto pic = MakePicture(2, 2, [](int, int) { return clRed; });
    image->SetGlyph(pic.get());
    // The source picture is freed before painting. The test expects red at (0, 0) afterwards,
    // drawn from the image's own picture.
    pic.reset();
    Settle();
    EXPECT_EQ(I(0, 0), kRed);
}

namespace {

// The area is made here but placed by each test.
class MoveForm : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        area = new TvxMoveForm(form);
    }
    // Drag takes screen coordinates and sends a press, a move to the midpoint, a move to the end
    // and a release. It settles after each step so every step is handled before the next.
    void Drag(POINT from, POINT to) {
        InjectMouseMove(from);
        InjectMouseButton(from, 0, true);
        Settle();
        InjectMouseMove({(from.x + to.x) / 2, (from.y + to.y) / 2});
        Settle();
        InjectMouseMove(to);
        Settle();
        InjectMouseButton(to, 0, false);
        Settle();
    }
    TvxMoveForm* area = nullptr;
};

} // namespace

TEST_F(MoveForm, DraggingTheAreaMovesTheFrameLessWindowAndNothingIsDrawn) {
    // The area covers the top 200 x 20 of the form's client.
    Place(area, 0, 0, 200, 20);
    EXPECT_EQ(At(10, 10), kBlue) << "the area is invisible at run time";
    // The drag runs from client (10, 10) to (60, 40), so the form is expected to move by (50, 30).
    Drag({Left + 10, Top + 10}, {Left + 60, Top + 40});
    EXPECT_EQ(form->Left(), Left + 50);
    EXPECT_EQ(form->Top(), Top + 30);
    // Outside the area the window stays put.
    Drag({Left + 50 + 10, Top + 30 + 100}, {Left + 200, Top + 150});
    EXPECT_EQ(form->Left(), Left + 50);
    EXPECT_EQ(form->Top(), Top + 30);
}

TEST_F(MoveForm, OnAPanelItMovesItsOwnerControlAndOtherOwnersStayInert) {
    // Owned by a panel it sits on, the area drags the panel within the form.
    auto* panel = new TPanel(form);
    Place(panel, 10, 10, 100, 80);
    // The grip's owner and its parent are both the panel.
    auto* grip = new TvxMoveForm(panel);
    grip->SetBounds(0, 0, 100, 20);
    grip->SetParent(panel);
    Settle();
    // Screen (Left + 20, Top + 15) is form-client (20, 15) and panel-local (10, 5), inside the
    // grip. The drag of (30, 20) moves the panel from (10, 10) to (40, 30).
    Drag({Left + 20, Top + 15}, {Left + 50, Top + 35});
    EXPECT_EQ(panel->Left(), 40);
    EXPECT_EQ(panel->Top(), 30);
    EXPECT_EQ(form->Left(), Left);

    // An area owned by no control has nothing to move.
    auto loose = std::make_unique<TvxMoveForm>(nullptr);
    loose->SetBounds(0, 100, 100, 20);
    loose->SetParent(form);
    Settle();
    // Client (20, 110) lies inside loose's bounds (0, 100)-(100, 120).
    Drag({Left + 20, Top + 110}, {Left + 70, Top + 140});
    EXPECT_EQ(form->Left(), Left);
    EXPECT_EQ(form->Top(), Top);
}

TEST(SmallControlsDescription, ReadAndWriteBackByteForByte) {
    Headless();
    const char* text =
        "object Holder: TPanel\n"
        "  Left = 0\n"
        "  Top = 0\n"
        "  Width = 200\n"
        "  Height = 100\n"
        "  object B: TvxBevel\n"
        "    Left = 0\n"
        "    Top = 0\n"
        "    Width = 50\n"
        "    Height = 50\n"
        "    Style = bsRaised\n"
        "    Shape = bsFrame\n"
        "    InnerColor = clYellow\n"
        "  end\n"
        "  object I: TvxImage\n"
        "    Left = 50\n"
        "    Top = 0\n"
        "    Width = 50\n"
        "    Height = 50\n"
        "    Stretch = True\n"
        "    GlyphTransparent = True\n"
        "  end\n"
        "  object M: TvxMoveForm\n"
        "    Left = 1\n"
        "    Top = 1\n"
        "    Width = 198\n"
        "    Height = 20\n"
        "    Align = alTop\n"
        "  end\n"
        "end\n";
    // As in the other description tests, the alTop area's bounds must be written back exactly as
    // given.
    std::unique_ptr<TComponent> made(CreateFromDescription(text, "small.vxform", nullptr));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(WriteDescription(made.get()), text);
}
