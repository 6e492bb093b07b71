// The status bar and its text and progress panels.
#include "controls/StCtrls.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "indicator_fixture.h"

namespace {

// COLORREF values for screen pixels. kGreen matches the panels' clLime, and kNavy is half-strength
// blue.
constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0),
                   kBlue = RGB(0, 0, 255), kYellow = RGB(255, 255, 0), kNavy = RGB(0, 0, 128),
                   kGreen = RGB(0, 255, 0), kGrey = RGB(128, 128, 128);

// A strip of `images` 8 x 8 images: red, then blue; the bottom-left pixel of each is the key (magenta).
std::unique_ptr<TBitmap> Strip(int images) {
    // Image i covers columns 8 * i to 8 * i + 8, red for the first and blue for the rest. Its
    // bottom-left pixel (8 * i, 7) is fuchsia.
    auto strip = std::make_unique<TBitmap>();
    TBitmap& b = *strip;
    b.SetSize(8 * images, 8);
    for (int i = 0; i < images; ++i) {
        b.Canvas()->Brush()->SetColor(i == 0 ? clRed : clBlue);
        b.Canvas()->FillRect({8 * i, 0, 8 * i + 8, 8});
        b.Canvas()->SetPixels(8 * i, 7, clFuchsia);
    }
    return strip;
}

class Status : public IndicatorTest {
protected:
    // Each colour role is distinct: white Color outside the frame, yellow PanelColor inside, a
    // lime inner frame and a navy outer frame, and black text. The panel is 120 x 20 at (10, 10).
    TvxStatusPanel* MakePanel() {
        auto* p = new TvxStatusPanel(form);
        p->SetColor(clWhite);
        p->SetPanelColor(clYellow);
        p->SetFrameInnerColor(clLime);
        p->SetFrameOuterColor(clNavy);
        p->Font()->SetColor(clBlack);
        return Place(p, 10, 10, 120, 20);
    }
    // The percentage is turned off, so the caption shows only the text a test sets.
    TvxStatusProgressPanel* MakeProgress(int w = 100, int h = 20) {
        auto* p = new TvxStatusProgressPanel(form);
        p->SetColor(clWhite);
        p->SetPanelColor(clYellow);
        p->SetBarColor(clBlue);
        p->SetBarTextColor(clWhite);
        p->Font()->SetColor(clBlack);
        p->SetShowProgressInfo(false);
        return Place(p, 10, 40, w, h);
    }
};

} // namespace

TEST_F(Status, TheBarDocksToTheBottomAndLaysItsPanelsOutInsideItsEdges) {
    auto* bar = new TvxStatusBar(form);
    int resized = 0;
    // The handler counts only resizes whose sender is this bar.
    bar->SetOnResize(TNotifyEvent([&](TObject* s) { resized += s == bar; }));
    bar->SetParent(form);
    Settle();
    EXPECT_EQ(bar->Align(), alBottom);
    EXPECT_EQ(bar->Height(), 19);
    // Aligned to the bottom, the bar is 19 high and spans the form's client width.
    EXPECT_EQ(bar->Top(), form->ClientHeight() - 19);
    EXPECT_EQ(bar->Width(), form->ClientWidth());
    EXPECT_GE(resized, 1);
    auto* panel = new TvxStatusPanel(form);
    panel->SetAlign(alClient);
    panel->SetParent(bar);
    Settle();
    // An alClient panel sits one pixel inside the bar on every side: from 1 to Width - 1 across
    // and from 1 to 18 down on a 19-high bar.
    EXPECT_EQ(panel->BoundsRect(), (TRect{1, 1, bar->Width() - 1, 18}));
    const int before = resized;
    bar->SetHeight(25);
    EXPECT_EQ(resized, before + 1);
    // At 25 high the panel becomes 25 - 2 = 23.
    EXPECT_EQ(panel->Height(), 23);
    bar->SetHeight(25);
    EXPECT_EQ(resized, before + 1) << "no change of size, no event";
}

TEST_F(Status, PanelFramesAndFillsInsideItsOffset) {
    TvxStatusPanel* p = MakePanel();
    struct Case {
        TFrameKind kind;
        int offset;
        COLORREF topLeft, bottomRight;
    } cases[] = {{fkLowered, 0, kNavy, kGreen}, {fkRaised, 2, kGreen, kNavy}, {fkNone, 3, kYellow, kYellow}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        p->SetFrameKind(c.kind);
        p->SetFrameOffset(c.offset);
        Settle();
        const int o = c.offset;
        // With offset 0 there is no margin of Color to check.
        if (o > 0) {
            EXPECT_EQ(At(p, o - 1, o - 1), kWhite) << "Color outside the offset";
        }
        // The left frame edge is checked at (o, o + 5) and the bottom-right corner at (119 - o, 19
        // - o) of the 120 x 20 panel.
        EXPECT_EQ(At(p, o, o + 5), c.topLeft);
        EXPECT_EQ(At(p, 119 - o, 19 - o), c.bottomRight);
        EXPECT_EQ(At(p, 100, o + 1), kYellow) << "PanelColor inside";
    }
}

TEST_F(Status, PanelPlacesGlyphAndTextOnEitherSide) {
    TvxStatusPanel* p = MakePanel();
    auto strip = Strip(2);
    p->SetGlyph(strip.get());
    p->SetNumGlyphs(2);
    p->SetFrameOffset(1);
    p->SetSpacing(4);
    p->SetText("Ready");
    Settle();
    // Glyph left = offset + 3 = 4, top = 10 - 4 = 6; text left = 8 + 1 + 4 + 3 = 16.
    EXPECT_EQ(p->GlyphPlace(), (TPoint{4, 6}));
    EXPECT_EQ(p->TextPlace().x, 16);
    // The text area runs from the text place at 16 to 118 across and from 2 to 18 down.
    EXPECT_EQ(p->TextRect(), (TRect{16, 2, 118, 18}));
    EXPECT_EQ(At(p, 5, 7), kRed) << "image 1";
    // (4, 13) is the glyph's bottom-left pixel (top 6 plus 7), which is fuchsia in the strip, so
    // PanelColor shows instead.
    EXPECT_EQ(At(p, 4, 13), kYellow) << "the key colour is left out";
    EXPECT_GT(Count(p, {16, 2, 60, 18}, kBlack, 80), 5) << "the text";

    p->SetGlyphPos(gRight);
    p->SetEnabled(false);
    Settle();
    // Glyph left = 120 - 1 - 8 - 3 = 108; the text ends at 108 - 4.
    EXPECT_EQ(p->GlyphPlace(), (TPoint{108, 6}));
    EXPECT_EQ(p->TextRect(), (TRect{4, 2, 104, 18}));
    // Disabled with two images, the panel draws the second, blue image.
    EXPECT_EQ(At(p, 110, 7), kBlue) << "image 2 while disabled";

    p->SetNumGlyphs(1);  // a one-image strip: the whole 16-pixel strip is its image
    Settle();
    // The 16-pixel glyph now starts at 120 - 1 - 16 - 3 = 100, where the strip's first 8 columns
    // are red.
    EXPECT_EQ(At(p, 100, 7), kRed) << "a disabled panel keeps its only image";
}

TEST_F(Status, ChangingThePanelTextRedrawsTheTextAlone) {
    TvxStatusPanel* p = MakePanel();
    p->SetText("WWWWWWWW");
    Settle();
    EXPECT_GT(Count(p, {3, 1, 119, 19}, kBlack, 80), 10);
    p->SetText("");
    EXPECT_EQ(Count(p, {3, 1, 119, 19}, kBlack, 80), 0) << "at once, without waiting for a paint";
    // The frame corner stays navy, so clearing the text leaves the frame alone.
    EXPECT_EQ(At(p, 0, 0), kNavy);
}

TEST_F(Status, ProgressCaptionChangesColourWhereItCrossesTheBar) {
    TvxStatusProgressPanel* p = MakeProgress(100, 20);
    p->SetText("WWWWWWWWWW");
    Settle();
    // At 0 % even the first inner pixel is yellow.
    EXPECT_EQ(At(p, 1, 1), kYellow) << "0 %: all PanelColor";
    EXPECT_GT(Count(p, {0, 0, 100, 20}, kBlack, 80), 10);

    p->SetProgress(100);
    // SetProgress paints at once, without a Settle.
    EXPECT_EQ(At(p, 1, 1), kBlue) << "100 %: all bar, drawn at once";
    EXPECT_EQ(Count(p, {0, 0, 100, 20}, kBlack, 80), 0);
    EXPECT_GT(Count(p, {0, 0, 100, 20}, kWhite, 80), 10) << "the caption in BarTextColor";

    // At 50 % the bar fills the left half. The caption is white over the bar and black beyond it,
    // with no black left on the bar.
    p->SetProgress(50);
    EXPECT_EQ(At(p, 1, 1), kBlue);
    EXPECT_EQ(At(p, 98, 1), kYellow);
    EXPECT_GT(Count(p, {0, 0, 50, 20}, kWhite, 80), 5) << "white over the bar";
    EXPECT_GT(Count(p, {50, 0, 100, 20}, kBlack, 80), 5) << "black past its end";
    EXPECT_EQ(Count(p, {0, 0, 50, 20}, kBlack, 80), 0);

    // The vertical kind fills from the bottom: at 50 %, rows 10 to 19 of the 20-high panel are
    // blue and row 9 is yellow.
    p->SetKind(pkVerticalBar);
    p->SetText("");
    Settle();
    EXPECT_EQ(At(p, 50, 19), kBlue) << "grows upward";
    EXPECT_EQ(At(p, 50, 10), kBlue);
    EXPECT_EQ(At(p, 50, 9), kYellow);
}

TEST_F(Status, BarKindsAndFrames) {
    TvxStatusProgressPanel* p = MakeProgress(100, 20);
    p->SetBarKind(bk3DBar);
    p->SetFrameInnerColor(clLime);
    p->SetFrameOuterColor(clNavy);
    p->SetProgress(50);
    Settle();
    // The 3D bar frames itself: lime at its top-left (0, 0) and navy at its bottom-right (49, 19)
    // when it covers half of 100.
    EXPECT_EQ(At(p, 0, 0), kGreen) << "the raised bar's frame";
    EXPECT_EQ(At(p, 49, 19), kNavy);
    EXPECT_EQ(At(p, 10, 10), kBlue);
    // At only 3 pixels wide, the corner shows the plain bar colour instead of a frame.
    p->SetProgress(3);  // 3 pixels: no frame
    Settle();
    EXPECT_EQ(At(p, 0, 0), kBlue);

    p->SetBarKind(bkGlyphBar);
    p->SetProgress(50);
    Settle();
    EXPECT_EQ(At(p, 0, 0), kBlue) << "no picture: a plain bar";
    auto tile = Strip(1);
    p->SetBarGlyph(tile.get());
    Settle();
    // Tiles start at the bar's corner. Column 8 begins the second 8-pixel tile, which is red, and
    // (8, 15) is a tile's bottom-left pixel, drawn fuchsia with no keying.
    EXPECT_EQ(At(p, 8, 0), kRed) << "tiled from the corner";
    EXPECT_EQ(At(p, 8, 15), RGB(255, 0, 255));
    // Column 52 is past the bar's end at 50, so it stays yellow.
    EXPECT_EQ(At(p, 52, 5), kYellow) << "no tile past the bar";

    p->SetBarKind(bkBar);
    p->SetFrameKind(fkLowered);
    p->SetFrameOffset(2);
    Settle();
    // The inner area (100 - 6) x (20 - 6) at (3, 3): bar length 94 * 50 div 100 = 47.
    EXPECT_EQ(At(p, 1, 1), kWhite);
    EXPECT_EQ(At(p, 2, 2), kNavy);
    EXPECT_EQ(At(p, 3, 3), kBlue);
    // Column 3 + 46 is the bar's last column and 3 + 47 the first one past it.
    EXPECT_EQ(At(p, 3 + 46, 16), kBlue);
    EXPECT_EQ(At(p, 3 + 47, 16), kYellow);
}

TEST_F(Status, ProgressIsKeptInItsRangeAndTheCaptionShowsThePercentage) {
    TvxStatusProgressPanel* p = MakeProgress();
    p->SetShowProgressInfo(true);
    p->SetText("Process...");
    p->SetProgress(42);
    // The percentage follows the text directly, with no space between them.
    EXPECT_EQ(p->CaptionText(), "Process...42%");
    // Out-of-range values are clamped to 0..100.
    p->SetProgress(500);
    EXPECT_EQ(p->Progress(), 100);
    p->SetProgress(-1);
    EXPECT_EQ(p->Progress(), 0);
    p->SetProgress(80);
    // Lowering MaxValue below the progress pulls it down to 60. Raising MinValue above that pulls
    // it up to 70, leaving the minimum above the maximum.
    p->SetMaxValue(60);
    EXPECT_EQ(p->Progress(), 60);
    p->SetMinValue(70);
    EXPECT_EQ(p->Progress(), 70);
    EXPECT_EQ(p->Percent(), 0) << "a range turned round";
    p->SetMaxValue(70);
    EXPECT_EQ(p->Percent(), 0) << "a range of no width";
    Settle();
    // A 1 x 1 panel with a raised frame has no inner area; painting it must still finish.
    p->SetBounds(0, 0, 1, 1);  // no inner area with a frame
    p->SetFrameKind(fkRaised);
    Settle();
}

TEST_F(Status, PaintingAndFreeingLeaveNoDrawingObjects) {
    auto strip = Strip(2);
    // The count is taken after the strip exists, so only objects made by the bar and the panels
    // are measured.
    const int before = LiveDrawingObjects();
    auto* bar = new TvxStatusBar(form);
    bar->SetParent(form);
    auto* text = MakePanel();
    text->SetGlyph(strip.get());
    text->SetText("x");
    auto* progress = MakeProgress();
    progress->SetBarKind(bkGlyphBar);
    progress->SetBarGlyph(strip.get());
    progress->SetProgress(30);
    Settle();
    delete text;
    delete progress;
    delete bar;
    Settle();
    // Here the count must return exactly to where it started once all three are deleted.
    EXPECT_EQ(LiveDrawingObjects(), before);
}

TEST(StatusDescriptions, ReadAndWriteBackByteForByte) {
    Headless();
    const char* texts[] = {
        "object S: TvxStatusBar\n"
        "  Left = 0\n  Top = 0\n  Width = 200\n  Height = 19\n  Color = clBtnFace\n  ParentColor = False\n"
        "  object P: TvxStatusPanel\n"
        "    Left = 1\n    Top = 1\n    Width = 65\n    Height = 17\n"
        "    Text = 'Ready'\n    FrameOffset = 1\n    FrameKind = fkRaised\n    GlyphPos = gRight\n    Spacing = 2\n"
        "  end\n"
        "  object G: TvxStatusProgressPanel\n"
        "    Left = 70\n    Top = 1\n    Width = 65\n    Height = 17\n"
        "    Progress = 142\n    MaxValue = 200\n    Text = 'Process...'\n    Kind = pkVerticalBar\n    BarKind = bk3DBar\n"
        "    BarColor = clRed\n    FrameKind = fkLowered\n"
        "  end\n"
        "end\n",
    };
    for (const char* text : texts) {
        std::unique_ptr<TComponent> made(CreateFromDescription(text, "status.vxform", nullptr));
        ASSERT_NE(made, nullptr);
        // Progress = 142 is read before MaxValue = 200, while the range is still 0..100, yet it
        // must survive to the end of loading.
        auto* progress = static_cast<TvxStatusProgressPanel*>(made->FindComponent("G"));
        EXPECT_EQ(progress->Progress(), 142) << "stored before its range, kept once the range is read";
        EXPECT_EQ(WriteDescription(made.get()), text);
    }
}
