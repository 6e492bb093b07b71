// The framed and the blurred progress bars: frames, bar lengths, tiling, text, ranges.
#include "controls/VXGauges.h"
#include "graphics/vxutils.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "indicator_fixture.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0),
                   kGreen = RGB(0, 255, 0), kYellow = RGB(255, 255, 0), kCyan = RGB(0, 255, 255),
                   kMagenta = RGB(255, 0, 255), kNavy = RGB(0, 0, 128);

// IndicatorTest supplies form, Place, At and Count. MakeGauge gives each part its own colour, so
// one pixel tells which part is drawn there.
class Gauges : public IndicatorTest {
protected:
    // A 100 x 50 gauge with a colour of its own for every part and no text.
    TvxGauge* MakeGauge(int x = 10, int y = 10) {
        auto* g = new TvxGauge(form);
        g->SetColor(clWhite);
        g->SetShowText(false);
        g->SetBarColor(clRed);
        g->SetFrameInnerColor(clYellow);
        g->SetFrameOuterColor(clNavy);
        g->SetBarInnerColor(clLime);
        g->SetBarOuterColor(clFuchsia);
        return Place(g, x, y, 100, 50);
    }
};

} // namespace

TEST_F(Gauges, DoubleFrameAndRaisedBarAtTheLengthOfThePercentage) {
    TvxGauge* g = MakeGauge();
    g->SetProgress(50);  // bar width (100 - 2) * 50 div 100 = 49
    Settle();
    // The raised outer frame puts FrameInnerColor at the top-left and FrameOuterColor at the
    // bottom-right, and the lowered inner frame one pixel in swaps them.
    EXPECT_EQ(At(g, 0, 0), kYellow) << "raised outer frame";
    EXPECT_EQ(At(g, 99, 49), kNavy);
    EXPECT_EQ(At(g, 1, 1), kNavy) << "lowered inner frame";
    EXPECT_EQ(At(g, 98, 48), kYellow);
    // The bar's rectangle is (2, 2)-(49, 48): its right edge is the computed length 49 itself, not
    // 2 + 49. So (48, 47) is its bottom-right frame pixel and (49, 20) is background.
    EXPECT_EQ(At(g, 2, 2), kGreen) << "the bar's raised frame";
    EXPECT_EQ(At(g, 48, 47), kMagenta);
    EXPECT_EQ(At(g, 20, 20), kRed);
    EXPECT_EQ(At(g, 49, 20), kWhite) << "the bar ends before x = 49";

    g->SetKind(gkVerticalBar);  // bar height (50 - 2) * 50 div 100 = 24: rows 26 .. 47
    Settle();
    // The vertical bar is (2, 26)-(98, 48), rising from the bottom, so row 25 above it is
    // background.
    EXPECT_EQ(At(g, 50, 25), kWhite);
    EXPECT_EQ(At(g, 2, 26), kGreen);
    EXPECT_EQ(At(g, 50, 35), kRed);
    EXPECT_EQ(At(g, 97, 47), kMagenta);
}

TEST_F(Gauges, ABarShorterThanFourPixelsIsNotDrawn) {
    TvxGauge* g = MakeGauge();
    // Pixel (2, 20) is the left column of the bar's frame when a bar is drawn. Lengths of 3 and
    // under leave the background there.
    struct Case {
        int progress;
        COLORREF at2;  // pixel (2, 20): the bar's frame or the background
    } cases[] = {{0, kWhite}, {4, kWhite}, {5, kGreen}};  // 98 * 4 div 100 = 3, 98 * 5 div 100 = 4
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        g->SetProgress(c.progress);
        Settle();
        EXPECT_EQ(At(g, 2, 20), c.at2);
    }
}

TEST_F(Gauges, TheGlyphTilesTheBarFromItsCornerAndAnEmptyOneLeavesItUnfilled) {
    TvxGauge* g = MakeGauge();
    // UseGlyph is switched on while no picture is set yet.
    g->SetUseGlyph(true);
    g->SetProgress(100);
    Settle();
    EXPECT_EQ(At(g, 20, 20), kWhite) << "no picture: the bar stays unfilled";
    EXPECT_EQ(At(g, 2, 2), kGreen) << "its frame is still drawn";

    TBitmap tile;  // 3 x 3: cyan with a black top-left pixel
    tile.SetSize(3, 3);
    tile.Canvas()->Brush()->SetColor(clAqua);
    tile.Canvas()->FillRect({0, 0, 3, 3});
    tile.Canvas()->SetPixels(0, 0, clBlack);
    // Tiles are counted from the bar's corner (2, 2) in steps of 3. (5, 8) starts a tile, (6, 8)
    // is its cyan second pixel, and (95, 44) is 31 tiles across and 14 down.
    g->SetProgressGlyph(&tile);
    Settle();
    EXPECT_EQ(At(g, 2 + 3, 2 + 6), kBlack) << "a tile starts every 3 pixels from the bar's corner";
    EXPECT_EQ(At(g, 2 + 4, 2 + 6), kCyan);
    EXPECT_EQ(At(g, 2 + 93, 2 + 42), kBlack);
    // At progress 100 the bar ends before x 98, so column 98 is the inner frame.
    EXPECT_EQ(At(g, 98, 20), kYellow) << "no tile spills past the bar";
}

TEST_F(Gauges, PercentageTextIsCentredInTheFontColour) {
    TvxGauge* g = MakeGauge();
    // The text is black over the red bar, so black pixels near the centre can only be text.
    g->Font()->SetColor(clBlack);
    g->SetShowText(true);
    g->SetProgress(100);
    Settle();
    // The central 40 x 30 box must hold text, and a box near the left edge must hold none.
    EXPECT_GT(Count(g, {30, 10, 70, 40}, kBlack, 80), 10) << "text over the bar";
    EXPECT_EQ(Count(g, {5, 5, 25, 45}, kBlack, 80), 0) << "nothing far from the centre";
}

TEST_F(Gauges, RangesClampTheProgressAndAnEmptyRangeIsZeroPercent) {
    auto* g = new TvxGauge(form);
    auto* e = new TvxEffectGauge(form);
    // check runs the same clamping sequence on both gauge kinds through a generic lambda.
    auto check = [](auto* c) {
        c->SetProgress(150);
        EXPECT_EQ(c->Progress(), 100);
        c->SetProgress(-3);
        EXPECT_EQ(c->Progress(), 0);
        c->SetProgress(60);
        // The progress of 60 meets a maximum of 40 and becomes 40. A minimum of 50 above that
        // maximum then raises it to 50, and once the range is turned round, setting 70 still
        // leaves 50.
        c->SetMaxValue(40);
        EXPECT_EQ(c->Progress(), 40) << "a lower maximum lowers the progress";
        c->SetMinValue(50);
        EXPECT_EQ(c->Progress(), 50) << "a higher minimum raises it";
        c->SetProgress(70);
        EXPECT_EQ(c->Progress(), 50) << "a range turned round holds it at the minimum";
        c->SetMaxValue(50);
        c->Repaint();  // MaxValue = MinValue: 0 %, no failure
    };
    check(g);
    check(e);
    TGaugeRange r;
    // A maximum of 0 with the default minimum makes an empty range, reported as 0 %.
    r.SetMax(0);
    EXPECT_EQ(r.Percent(), 0);
    // From 0 to 3 at 2 is 200 / 3 = 66.67 %, truncated to 66.
    r = {0, 3, 2};
    EXPECT_EQ(r.Percent(), 66) << "truncated";
    // INT_MAX - INT_MIN does not fit in an int, yet the expectation is a plain 100.
    r = {INT_MIN, INT_MAX, INT_MAX};
    EXPECT_EQ(r.Percent(), 100) << "the widest range does not overflow";
}

TEST_F(Gauges, TransparentGaugeShowsTheStripesAndTheSiblingBelow) {
    // The lime sibling spans (10, 10)-(30, 30) under the transparent gauge at (0, 0), so gauge
    // pixel (15, 15) lies over it.
    auto* below = Place(new TColorBlock<TGraphicControl>(form), 10, 10, 20, 20, stripes);
    below->SetColor(clLime);
    auto* g = new TvxGauge(form);
    g->SetShowText(false);
    g->SetTransparent(true);
    Place(g, 0, 0, 100, 50, stripes);
    Settle();
    // StripeAt gives the stripes' colour at a column, and the gauge must leave the stripes visible
    // through its face.
    EXPECT_EQ(At(g, 40, 20), TStripes::StripeAt(40));
    EXPECT_EQ(At(g, 44, 20), TStripes::StripeAt(44));
    EXPECT_EQ(At(g, 15, 15), kGreen) << "the lower sibling shows through";
}

TEST_F(Gauges, EffectGaugeHasASharpEdgeOverASoftBevel) {
    auto* e = new TvxEffectGauge(form);
    e->SetColor(clWhite);
    e->SetShowText(false);
    Place(e, 10, 80, 100, 50);
    e->SetProgress(50);  // bar width 50
    Settle();
    // light and dark are the bar colour shifted by +70 and -70 on every channel.
    const TColor light = ShiftColor(0xFF0000, 70, 70, 70), dark = ShiftColor(0xFF0000, -70, -70, -70);
    // At progress 50 the bar is 50 wide over all 50 rows, so (0, 0) and (49, 49) are its first and
    // last pixels.
    EXPECT_EQ(At(e, 0, 0), COLORREF(light)) << "the sharp edge runs from the top row";
    EXPECT_EQ(At(e, 49, 49), COLORREF(dark));
    // The blur rounds a flat area down by at most one step.
    EXPECT_TRUE(Near(At(e, 25, 25), RGB(0, 0, 255), 1)) << "BarColor inside the bevel";
    EXPECT_TRUE(Near(At(e, 90, 25), kWhite, 1));
    const COLORREF soft = At(e, 1, 10);  // the blurred bevel between the edge and the face
    EXPECT_NE(soft, COLORREF(light));
    EXPECT_NE(soft, RGB(0, 0, 255));

    e->SetShowText(true);
    e->Font()->SetColor(clWhite);
    e->SetProgress(100);
    Settle();
    // The text is white over the blue bar, and its shadow is expected near dark blue. Both are
    // counted loosely because the blur softens them.
    EXPECT_GT(Count(e, {30, 10, 70, 45}, kWhite, 60), 10) << "the text in the font colour";
    EXPECT_GT(Count(e, {30, 10, 75, 45}, RGB(0, 0, 60), 60), 0) << "its shadow, blurred but dark";
}

TEST_F(Gauges, EffectGaugeBarNeedsTwiceTheBorderWidth) {
    auto* e = new TvxEffectGauge(form);
    e->SetShowText(false);
    e->SetColor(clWhite);
    Place(e, 10, 80, 100, 50);
    e->SetProgress(3);  // bar width 3 < 2 x 2
    Settle();
    // At 100 columns the bar is as many pixels wide as the progress: 3 columns leave the face
    // white at (1, 25), and 4 columns draw the bar there.
    EXPECT_TRUE(Near(At(e, 1, 25), kWhite, 1));
    e->SetProgress(4);
    Settle();
    EXPECT_FALSE(Near(At(e, 1, 25), kWhite, 1));
}

TEST_F(Gauges, PaintingAndFreeingLeaveNoDrawingObjects) {
    TBitmap tile;
    tile.SetSize(5, 5);
    // Taken after the tile exists, so only the gauges' own objects count. The two rounds repeat
    // the making, painting and freeing.
    const int before = LiveDrawingObjects();
    for (int round = 0; round < 2; ++round) {
        auto* g = MakeGauge();
        g->SetUseGlyph(true);
        g->SetProgressGlyph(&tile);
        g->SetShowText(true);
        g->SetProgress(70);
        // Place returns the control, so the effect gauge is made and placed in one step.
        auto* e = Place(new TvxEffectGauge(form), 10, 80, 100, 50);
        e->SetProgress(70);
        Settle();
        delete g;
        delete e;
        Settle();
    }
    EXPECT_EQ(LiveDrawingObjects(), before);
}

TEST(GaugeDescriptions, ReadAndWriteBackByteForByte) {
    Headless();
    const char* texts[] = {
        "object G: TvxGauge\n"
        "  Left = 0\n  Top = 0\n  Width = 120\n  Height = 24\n"
        "  Transparent = True\n"
        "  MinValue = 10\n  MaxValue = 60\n  Progress = 35\n  Kind = gkVerticalBar\n  ShowText = False\n"
        "  BarColor = clRed\n  UseGlyph = True\n  FrameInnerColor = clWhite\n  BarOuterColor = clBlack\n"
        "end\n",
        "object E: TvxEffectGauge\n"
        "  Left = 0\n  Top = 0\n  Width = 120\n  Height = 24\n"
        "  Progress = 35\n  BarColor = clGreen\n  BorderWidth = 3\n  ShadowOffset = 1\n"
        "end\n",
    };
    // Each text is a gauge read as the top-level component and expected back unchanged.
    for (const char* text : texts) {
        std::unique_ptr<TComponent> made(CreateFromDescription(text, "gauge.vxform", nullptr));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(WriteDescription(made.get()), text);
    }
}
