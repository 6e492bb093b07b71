// The decorated panels: wallpaper faces and bevel colours, the shadow's strips over what lies
// beneath the panel, the face that aligned children get, and the stored properties.
#include "controls/VXCtrls.h"
#include "framework/Quillon.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "host/graphics/Picture.h"
#include "support/test_windows.h"
#include "vxctrls_support.h"

namespace {

// kHalfBlue and kHalfRed are blue and red with the full channel halved (255 to 127). They are the
// colours the shadow test expects where its strips darken the blue form and the red sibling.
const COLORREF kBlue = RGB(0, 0, 255), kHalfBlue = RGB(0, 0, 127), kRed = RGB(255, 0, 0), kHalfRed = RGB(127, 0, 0),
               kLime = RGB(0, 255, 0), kWhite = RGB(255, 255, 255), kYellow = RGB(255, 255, 0);

// A wallpaper of 3 x 3: yellow with a red top-left pixel.
TvxBitmap* MakeWallpaper(TComponent* owner) {
    auto* w = new TvxBitmap(owner);
    // Only pixel (0, 0) is red, so once the picture is tiled a red pixel marks the top-left of
    // every tile, three pixels apart in each direction.
    auto pic = MakePicture(3, 3, [](int x, int y) { return x == 0 && y == 0 ? clRed : clYellow; });
    w->Bitmap()->SetGraphic(pic.get());
    return w;
}

// Pixels of the given colour in a rectangle of the form.
int Count(RECT r, COLORREF c) {
    int n = 0;
    // The rectangle is half-open and in form-client coordinates: {10, 10, 130, 50} scans 120 x 40
    // = 4800 pixels, columns 10 .. 129 and rows 10 .. 49. Each matching pixel adds the
    // comparison's true as 1.
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += ScreenPixel(ControlsTest::Left + x, ControlsTest::Top + y) == c;
    return n;
}

class Panels : public ControlsTest {};

} // namespace

TEST_F(Panels, ImagePanelTilesItsWallpaperOrFillsWithColourInsideColouredBevels) {
    auto* panel = new TvxImagePanel(form);
    panel->SetColor(clWhite);
    panel->SetBevelInnerColor(clLime);
    panel->SetBevelOuterColor(clRed);
    // The panel covers form pixels 10 .. 49 both ways, so At(10 + x, 10 + y) reads panel pixel (x,
    // y) and 39 is its last column.
    Place(panel, 10, 10, 40, 40);
    EXPECT_EQ(At(10 + 20, 10 + 20), kWhite) << "no wallpaper: Color";
    EXPECT_EQ(At(10, 10 + 20), kLime) << "raised: the light colour at the left";
    EXPECT_EQ(At(10 + 39, 10 + 20), kRed) << "and the dark one at the right";

    // Lowering the outer bevel swaps the sides: the red outer colour moves to the left column and
    // lime to the right, as the next two checks expect.
    panel->SetBevelOuter(bvLowered);
    panel->SetWallpaper(MakeWallpaper(form));
    Settle();
    EXPECT_EQ(At(10, 10 + 20), kRed);
    EXPECT_EQ(At(10 + 39, 10 + 20), kLime);
    EXPECT_EQ(At(10 + 3, 10 + 3), kRed) << "a tile starts at (3, 3)";
    EXPECT_EQ(At(10 + 4, 10 + 3), kYellow);
    // (36, 36) is 3 + 11 x 3 along both axes, so it is another tile's red corner, showing that the
    // tiling reaches the far side of the face.
    EXPECT_EQ(At(10 + 36, 10 + 36), kRed);

    // The wallpaper going away leaves a plain face and no dangling reference.
    delete panel->Wallpaper();
    Settle();
    EXPECT_EQ(panel->Wallpaper(), nullptr);
    EXPECT_EQ(At(10 + 3, 10 + 3), kWhite);
}

TEST_F(Panels, TheCaptionIsDrawnOnlyWhenThereIsOne) {
    auto* panel = new TvxImagePanel(form);
    panel->SetColor(clWhite);
    // With no bevel and a white face, every pixel that is not white can only be caption ink.
    panel->SetBevelOuter(bvNone);
    panel->Font()->SetColor(clRed);
    Place(panel, 10, 10, 120, 40);
    EXPECT_EQ(Count({10, 10, 130, 50}, kRed), 0);
    panel->SetCaption("Wave");
    Settle();
    // ink counts the pixels of r that are not white: its area less its white pixels.
    auto ink = [](RECT r) { return (r.right - r.left) * (r.bottom - r.top) - Count(r, kWhite); };
    const int all = ink({10, 10, 130, 50});
    EXPECT_GT(all, 20);
    // {45, 20, 95, 40} is panel-local x 35 .. 84 and y 10 .. 29, a 50 x 20 box in the middle of
    // the 120 x 40 panel. Holding all the ink means no part of the caption falls outside it.
    EXPECT_EQ(ink({45, 20, 95, 40}), all) << "centred";
    panel->SetAlignment(taLeftJustify);
    Settle();
    // The box is now panel-local columns 0 .. 49, still on rows 10 .. 29.
    EXPECT_EQ(ink({10, 20, 60, 40}), all) << "at the left, vertically centred";
}

TEST_F(Panels, ShadowDarkensExactlyItsTwoStripsOverWhatLiesBeneath) {
    // A red windowless sibling lies under the right strip.
    auto* block = new TColorBlock<TGraphicControl>(form);
    block->SetColor(clRed);
    // The block spans form x 100 .. 119 and y 20 .. 49, that is panel-local x 90 .. 109 and y 10
    // .. 39, so it lies across the right strip.
    Place(block, 10 + 90, 10 + 10, 20, 30);
    auto* panel = new TvxShadowPanel(form);
    panel->SetColor(clWhite);
    Place(panel, 10, 10, 100, 50);
    auto P = [](int x, int y) { return At(10 + x, 10 + y); };
    EXPECT_EQ(P(96, 4), kHalfBlue) << "right strip: columns 96 .. 99 from row 4";
    EXPECT_EQ(P(99, 8), kHalfBlue);
    // (97, 35) is form pixel (107, 45), inside the red block, so here the strip halves the
    // sibling's colour rather than the form's.
    EXPECT_EQ(P(97, 35), kHalfRed) << "the sibling shows through darkened";
    EXPECT_EQ(P(96, 3), kBlue) << "above the strip";
    EXPECT_EQ(P(4, 46), kHalfBlue) << "bottom strip: columns 4 .. 95 of rows 46 .. 49";
    EXPECT_EQ(P(95, 49), kHalfBlue);
    EXPECT_EQ(P(3, 47), kBlue) << "left of the strip";
    EXPECT_EQ(P(50, 20), kWhite) << "the face";
    EXPECT_EQ(P(95, 45), RGB(128, 128, 128)) << "the face's raised bevel ends at (95, 45)";

    // Children aligned to the client area fill the face only.
    auto* child = new TPanel(form);
    child->SetAlign(alClient);
    child->SetParent(panel);
    // The alClient child gets only the face, 96 x 46: the panel's 100 x 50 less the 4-pixel strips
    // on the right and at the bottom.
    EXPECT_EQ(child->BoundsRect(), (RECT{0, 0, 96, 46}));
    // For each kind the face moves away from the strips. dark is a pixel inside a strip, and light
    // lies in the corner of the strip band that no strip covers, where the form's blue still
    // shows; for skLeftTop the left strip stops short of row 49, so (2, 49) stays blue.
    struct Case {
        TShadowKind kind;
        RECT face;
        POINT dark, light;
    } cases[] = {{skLeftTop, {4, 4, 100, 50}, {2, 30}, {2, 49}},
                 {skRightTop, {0, 4, 96, 50}, {50, 2}, {2, 2}},
                 {skLeftBottom, {4, 0, 100, 46}, {50, 48}, {99, 48}}};
    for (const Case& c : cases) {
        // SCOPED_TRACE tags any failure in the loop with the kind being tried.
        SCOPED_TRACE(c.kind);
        panel->SetShadowKind(c.kind);
        Settle();
        EXPECT_EQ(child->BoundsRect(), c.face);
        EXPECT_EQ(P(c.dark.x, c.dark.y), kHalfBlue);
        EXPECT_EQ(P(c.light.x, c.light.y), kBlue);
    }
}

TEST_F(Panels, ShadowWidthsOutOfRangeAndBrokenWallpapersAreHarmless) {
    auto* panel = new TvxShadowPanel(form);
    panel->SetColor(clWhite);
    Place(panel, 10, 10, 30, 30);
    auto* wall = new TvxBitmap(form);
    // The picture has width 0, so the panel has no tile to draw.
    wall->Bitmap()->SetGraphic(MakePicture(0, 5, [](int, int) { return clRed; }).get());
    panel->SetWallpaper(wall);
    // Taken after the panel and its wallpaper exist, so the count must come back to this after the
    // repaints at every width.
    const int live = LiveDrawingObjects();
    // Negative, zero, half the 30 x 30 panel, nearly all of it, and far beyond it.
    for (int s : {-5, 0, 15, 29, 500}) {
        panel->SetShadowWidth(s);
        Settle();
    }
    // Only the lower end is clamped: 500 is kept as set, while -1 reads back as 0 below.
    EXPECT_EQ(panel->ShadowWidth(), 500);
    panel->SetShadowWidth(-1);
    EXPECT_EQ(panel->ShadowWidth(), 0);
    Settle();
    EXPECT_EQ(At(10 + 15, 10 + 15), kWhite) << "a wallpaper of no width: the face takes Color";
    EXPECT_EQ(LiveDrawingObjects(), live);
}

// The expected output is the input text, so any property the writer adds, drops, reorders or
// spells differently fails the test. The Wallpaper line also needs the reference to Wall to be
// resolved on reading and written back by name.
TEST(PanelsDescription, ReadAndWriteBackByteForByte) {
    Headless();
    const char* text =
        "object Holder: TPanel\n"
        "  Left = 0\n"
        "  Top = 0\n"
        "  Width = 300\n"
        "  Height = 100\n"
        "  object Wall: TvxBitmap\n"
        "  end\n"
        "  object I: TvxImagePanel\n"
        "    Left = 0\n"
        "    Top = 0\n"
        "    Width = 100\n"
        "    Height = 100\n"
        "    TabOrder = 0\n"
        "    BevelInnerColor = clYellow\n"
        "    Wallpaper = Wall\n"
        "  end\n"
        "  object S: TvxShadowPanel\n"
        "    Left = 100\n"
        "    Top = 0\n"
        "    Width = 185\n"
        "    Height = 41\n"
        "    TabOrder = 1\n"
        "    ShadowWidth = 6\n"
        "    ShadowKind = skLeftTop\n"
        "    BevelOuterColor = clNavy\n"
        "  end\n"
        "end\n";
    // made owns the top-level Holder and frees it at the end of the test.
    std::unique_ptr<TComponent> made(CreateFromDescription(text, "panels.vxform", nullptr));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(WriteDescription(made.get()), text);
}
