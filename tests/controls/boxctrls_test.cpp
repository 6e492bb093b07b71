// The group box: wallpaper or colour, the two-colour frame, the caption, the children's room.
#include "controls/BoxCtrls.h"
#include "framework/Quillon.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/graphics/Picture.h"
#include "host/stdctrls/Edit.h"
#include "host/stdctrls2/TextMeasure.h"
#include "indicator_fixture.h"
#include "platform/Gdi.h"

namespace {

// Screen values for the TColor constants the tests set.
constexpr COLORREF kYellow = RGB(255, 255, 0), kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255),
                   kWhite = RGB(255, 255, 255), kFuchsia = RGB(255, 0, 255);

class GroupBoxes : public IndicatorTest {
protected:
    // A yellow body, red inner line and blue outer line keep each part apart in pixel checks.
    // 185x105 is also the default size.
    TvxGroupBox* MakeBox() {
        auto* b = new TvxGroupBox(form);
        b->SetColor(clYellow);
        b->SetInnerColor(clRed);
        b->SetOuterColor(clBlue);
        return Place(b, 10, 10, 185, 105);
    }
};

}  // namespace

TEST_F(GroupBoxes, StartsAtItsSizeWithButtonColours) {
    auto* b = new TvxGroupBox(form);
    EXPECT_EQ(b->Width(), 185);
    EXPECT_EQ(b->Height(), 105);
    EXPECT_EQ(b->InnerColor(), clBtnHighlight);
    EXPECT_EQ(b->OuterColor(), clBtnShadow);
    EXPECT_EQ(b->Wallpaper(), nullptr);
    EXPECT_TRUE(b->ControlStyle().Contains(csAcceptsControls));
}

// th is the caption font's height, and the frame's top runs at th/2. The outer blue line runs from
// (0, th/2 - 1) to (w - 2, h - 2). The inner red line sits one pixel down and right, from (1,
// th/2) to (w - 1, h - 1). That leaves the last pixel of the outer line's top row in the box
// colour.
TEST_F(GroupBoxes, FrameIsTwoOutlinesBelowHalfTheTextHeight) {
    TvxGroupBox* b = MakeBox();
    const int th = TextHeightOf(b->Font()), w = b->Width(), h = b->Height();
    struct Case {
        int x, y;
        COLORREF colour;
        const char* what;
    } cases[] = {
        {0, th / 2 - 1, kBlue, "outer top-left"},     {w - 2, h - 2, kBlue, "outer bottom-right"},
        {1, th / 2, kRed, "inner top-left"},          {w - 1, h - 1, kRed, "inner bottom-right"},
        {w - 1, th / 2 - 1, kYellow, "outside both"}, {20, th + 10, kYellow, "inside, the box's colour"},
        {3, 2, kYellow, "above the frame"},
    };
    for (const Case& c : cases) EXPECT_EQ(At(b, c.x, c.y), c.colour) << c.what;
}

// The 10x10 white tile has one fuchsia pixel at its origin, so tiling from (0, 0) puts fuchsia at
// multiples of ten: (30, 50), and (180, 100) where the edge cuts a tile. The caption's strip
// starts at x 8, is as wide as the measured text and th high. It must show black text but no
// wallpaper pixel, and the blue line resumes 2 pixels past it.
TEST_F(GroupBoxes, CaptionSitsOnTheBoxColourOverTheWallpaperAndFrame) {
    TvxGroupBox* b = MakeBox();
    auto* wall = new TvxBitmap(form);
    TBitmap tile;
    tile.SetSize(10, 10);
    tile.Canvas()->Brush()->SetColor(clWhite);
    tile.Canvas()->FillRect({0, 0, 10, 10});
    tile.Canvas()->SetPixels(0, 0, clFuchsia);
    wall->Bitmap()->Assign(&tile);
    b->SetWallpaper(wall);
    b->SetCaption("Group");
    b->Font()->SetColor(clBlack);
    Settle();
    const int th = TextHeightOf(b->Font());
    EXPECT_EQ(At(b, 30, 50), kFuchsia) << "tiles from the top-left corner";
    EXPECT_EQ(At(b, 180, 100), kFuchsia) << "the last tiles are clipped by the edges";
    EXPECT_EQ(At(b, 31, 50), kWhite);
    const TSize size = MeasureText(b->Font(), "Group", DT_SINGLELINE | DT_CENTER);
    EXPECT_GT(Count(b, {8, 0, 8 + size.cx, th}, RGB(0, 0, 0)), 5) << "the caption is drawn";
    EXPECT_EQ(Count(b, {8, 0, 8 + size.cx, th}, kWhite) + Count(b, {8, 0, 8 + size.cx, th}, kFuchsia), 0)
        << "on the box's colour";
    EXPECT_EQ(At(b, 8 + size.cx + 2, th / 2 - 1), kBlue) << "the frame goes on after the caption";

    // Freeing the bitmap component clears the box's reference, and the plain yellow returns.
    delete wall;
    Settle();
    EXPECT_EQ(b->Wallpaper(), nullptr);
    EXPECT_EQ(At(b, 30, 50), kYellow);
}

// The children's room is inset 2 on the left, right and bottom, and th + 2 from the top. At 120x80
// it ends at (118, 78), and the inner line's corner pixel shows the frame was repainted.
TEST_F(GroupBoxes, ChildrenLiveBelowTheCaptionInsideTheFrame) {
    TvxGroupBox* b = MakeBox();
    auto* child = new TPanel(form);
    child->SetAlign(alClient);
    child->SetParent(b);
    Settle();
    const int th = TextHeightOf(b->Font());
    EXPECT_EQ(child->BoundsRect(), (TRect{2, th + 2, b->Width() - 2, b->Height() - 2}));
    b->SetBounds(10, 10, 120, 80);
    Settle();
    EXPECT_EQ(child->BoundsRect(), (TRect{2, th + 2, 118, 78}));
    EXPECT_EQ(At(b, 119, 79), kRed) << "the resized box painted its frame again";
}

// Alt is held while 'g' is typed, with settling between each step. Focus moves from the edit
// outside to the edit inside the box.
TEST_F(GroupBoxes, CaptionAcceleratorFocusesTheFirstChild) {
    TvxGroupBox* b = MakeBox();
    b->SetCaption("&Group");
    auto* outside = new TEdit(form);
    Place(outside, 200, 10, 80, 20);
    auto* inside = new TEdit(form);
    Place(inside, 10, 30, 80, 20, b);
    outside->SetFocus();
    Settle();
    InjectKey(VK_MENU, true);
    Settle();
    InjectChar('g');
    Settle();
    InjectKey(VK_MENU, false);
    Settle();
    EXPECT_TRUE(inside->Focused());
}

// Paints a caption and a disabled state, then deletes the box. The live drawing-object count must
// return to its start.
TEST_F(GroupBoxes, PaintingAndFreeingLeavesNoDrawingObjects) {
    const int before = LiveDrawingObjects();
    TvxGroupBox* b = MakeBox();
    b->SetCaption("Frame");
    b->SetEnabled(false);
    Settle();
    delete b;
    Settle();
    EXPECT_EQ(LiveDrawingObjects(), before);
}

// Wallpaper refers to the bitmap component W by name, and the box that is read holds that very
// component. Written back, the text must match exactly.
TEST(GroupBoxDescriptions, ReadAndWriteBackByteForByte) {
    Headless();
    const std::string text =
        "object F: TForm\n"
        "  Left = 0\n  Top = 0\n  ClientWidth = 300\n  ClientHeight = 200\n"
        "  object W: TvxBitmap\n  end\n"
        "  object G: TvxGroupBox\n"
        "    Left = 8\n    Top = 8\n    Width = 185\n    Height = 105\n    Caption = 'Group'\n    TabOrder = 0\n"
        "    InnerColor = clWhite\n    OuterColor = clNavy\n    Wallpaper = W\n"
        "  end\n"
        "end\n";
    std::unique_ptr<TComponent> made(CreateFromDescription(text, "group.vxform", nullptr));
    ASSERT_NE(made, nullptr);
    auto* g = static_cast<TvxGroupBox*>(made->FindComponent("G"));
    EXPECT_EQ(g->Wallpaper(), made->FindComponent("W"));
    EXPECT_EQ(g->OuterColor(), clNavy);
    EXPECT_EQ(WriteDescription(made.get()), text);
}
