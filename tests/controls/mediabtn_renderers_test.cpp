// The crash-guard and light-label renderers: the ring and its turn when pressed, the size that
// follows the caption, the shadow that turns into a glow, and their descriptions.
#include "controls/mediabtn.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/graphics/Font.h"
#include "support/button_testing.h"

namespace {

using Renderers = ButtonTest;

// A 11 x 11 green square framed by a white key colour.
std::unique_ptr<TBitmap> GreenGlyph() {
    // Fills the whole 13 x 13 bitmap white first and then the inner rectangle from 1 to 12 in
    // lime, so only a one-pixel white border is left around the green.
    auto g = std::make_unique<TBitmap>();
    g->SetPixelFormat(pf24bit);
    g->SetSize(13, 13);
    g->Canvas()->Brush()->SetColor(clWhite);
    g->Canvas()->FillRect(TRect{0, 0, 13, 13});
    g->Canvas()->Brush()->SetColor(clLime);
    g->Canvas()->FillRect(TRect{1, 1, 12, 12});
    return g;
}

// Adds the red, green and blue bytes of a TColor, each masked to 0..255, so the sum runs from 0 to
// 765; for example, 0xE8E8E8 gives 3 * 232 = 696.
int Brightness(TColor c) { return (c & 0xFF) + (c >> 8 & 0xFF) + (c >> 16 & 0xFF); }

} // namespace

// An 18-pixel bold italic font makes the caption wide enough to matter. The expected width is that
// caption width plus 85, the same 85 the button keeps when its caption is empty. The height stays
// 55 whatever the caption.
TEST_F(Renderers, CrashGuardTakesTheCaptionsWidthAndTurnsTheRingWhenPressed) {
    auto* b = Place<TvxGrashGuardButton>(40, 10, 50, 20);
    b->Font()->SetHeight(-18);
    b->Font()->SetStyle(TFontStyles{fsBold, fsItalic});
    b->SetCaption("Very COOL");
    auto glyph = GreenGlyph();
    b->SetGlyph(glyph.get());
    // RebuildImages resizes the button and paints its normal, active and down bitmaps. The checks
    // below read those bitmaps directly, not the screen.
    b->RebuildImages();
    // A separate bitmap whose canvas takes the button's font, so TextWidth measures the caption
    // exactly as the button draws it.
    TBitmap measure;
    measure.Canvas()->SetFont(b->Font());
    const int caption = measure.Canvas()->TextWidth("Very COOL");
    EXPECT_EQ(b->Width(), caption + 85);
    EXPECT_EQ(b->Height(), 55);

    TCanvas* up = b->NormalImage()->Canvas();
    TCanvas* down = b->DownImage()->Canvas();
    EXPECT_EQ(up->Pixels(12, 27), TColor(0xC0C0C0)) << "the middle disc is CircleColor";
    EXPECT_EQ(up->Pixels(10, 10), TColor(0xE8E8E8)) << "the highlight: CircleColor + 40";
    EXPECT_GT(Brightness(up->Pixels(10, 10)), Brightness(up->Pixels(44, 44))) << "lit from the upper left";
    // The down image is the up image turned by 180 degrees in the 55-pixel square, so a pixel at
    // (x, y) reappears at (54 - x, 54 - y). For example, (12, 20) goes to (42, 34), and (42, 34)
    // is also in the list, so both directions are checked.
    for (TPoint p : {TPoint{12, 20}, {42, 34}, {5, 27}, {30, 4}, {48, 48}})
        EXPECT_EQ(down->Pixels(54 - p.x, 54 - p.y), up->Pixels(p.x, p.y)) << p.x << "," << p.y << ": turned round";
    // The glyph at ((51 - 13) div 2, same) = (19, 19), moved by (2, 2) when down, never turned.
    EXPECT_EQ(up->Pixels(20, 20), clLime);
    // The up glyph covers 19..31 with green at 20..30, so (32, 32) falls outside it. The down
    // glyph moved by 2 covers 21..33 with green at 22..32, which is why the same point is lime
    // there.
    EXPECT_NE(up->Pixels(32, 32), clLime);
    // In the down image (20, 20) lies left of the moved glyph, so the glyph was shifted and not
    // turned with the ring.
    EXPECT_NE(down->Pixels(20, 20), clLime);
    EXPECT_EQ(down->Pixels(22, 22), clLime);
    EXPECT_EQ(down->Pixels(32, 32), clLime);

    // The caption: a grey shadow when idle, a yellow halo when pointed at or pressed.
    auto count = [&](TBitmap* image, TColor colour) {
        int n = 0;
        for (int y = 0; y < image->Height(); ++y)
            for (int x = 55; x < image->Width(); ++x) n += image->Canvas()->Pixels(x, y) == colour;
        return n;
    };
    // clBtnShadow is a system colour, so it is turned into its real RGB value before it is
    // compared with bitmap pixels.
    const TColor shadow = TColor(ColorToRGB(clBtnShadow));
    EXPECT_GT(count(b->NormalImage(), shadow), 0);
    // TColor keeps red in the low byte, so 0x00FFFF has red and green at full and blue at zero.
    EXPECT_EQ(count(b->NormalImage(), TColor(0x00FFFF)), 0);
    EXPECT_GT(count(b->ActiveImage(), TColor(0x00FFFF)), 0);
    EXPECT_EQ(count(b->ActiveImage(), shadow), 0);
    EXPECT_GT(count(b->DownImage(), TColor(0x00FFFF)), 0);

    // On screen: the normal image, then the active one under the pointer.
    Settle();
    // Screen point (60, 30) is button pixel (20, 20), inside the glyph, so the lime proves the
    // normal image was painted.
    EXPECT_EQ(ScreenPixel(40 + 20, 10 + 20), RGB(0, 255, 0));
    Move(40 + 20, 10 + 20);
    // Entering the button logs the active sound once and no click.
    EXPECT_EQ(log, (std::vector<std::string>{"active sound"}));
    Click(40 + 20, 10 + 20);
    // Counting "click" entries rather than comparing the whole log lets sound entries come before
    // or between them.
    EXPECT_EQ(std::count(log.begin(), log.end(), "click"), 1);
}

TEST_F(Renderers, CrashGuardGlyphShowsOnlyAfterARebuildAndEmptyDrawsNone) {
    auto* b = Place<TvxGrashGuardButton>(40, 10, 50, 20);
    b->RebuildImages();
    // With a 13-pixel glyph centred in the ring, (25, 25) falls inside its green. The colour is
    // recorded before any glyph exists.
    const TColor before = b->NormalImage()->Canvas()->Pixels(25, 25);
    auto glyph = GreenGlyph();
    b->SetGlyph(glyph.get());
    // SetGlyph only takes the bitmap; the images change only when RebuildImages runs below.
    EXPECT_EQ(b->NormalImage()->Canvas()->Pixels(25, 25), before) << "only copied";
    b->RebuildImages();
    EXPECT_EQ(b->NormalImage()->Canvas()->Pixels(25, 25), clLime);
    TBitmap empty;
    // An empty bitmap as glyph together with an empty caption: the rebuild must draw no glyph and
    // shrink the button to the ring alone.
    b->SetGlyph(&empty);
    b->SetCaption("");
    b->RebuildImages();
    EXPECT_EQ(b->Width(), 85) << "no caption: the ring and its margin";
    // With no glyph drawn, the centre shows the middle disc in CircleColor, 0xC0C0C0, as in the
    // first test.
    EXPECT_EQ(b->NormalImage()->Canvas()->Pixels(25, 25), TColor(0xC0C0C0));
    b->Repaint();
    Settle();
    // The count is taken after a real paint, so deleting the button is measured against a state in
    // which all of its drawing objects exist.
    const int drawing = LiveDrawingObjects();
    delete b;
    Settle();
    // The check only requires that the count does not grow after deletion; it is not required to
    // fall back to any exact value.
    EXPECT_LE(LiveDrawingObjects(), drawing);
}

TEST_F(Renderers, LightLabelShadowTurnsIntoAGlowUnderThePointer) {
    auto* b = Place<TvxLightLabelButton>(40, 10, 120, 40);
    b->SetColor(clWhite);
    b->Font()->SetHeight(-24);
    b->Font()->SetStyle(TFontStyles{});
    b->SetCaption("IIII");
    // Black text, a red shadow and a blue active colour each sit in a separate channel, so look(0)
    // finds the shadow and look(2) the glow without mistaking the text for either.
    b->SetNormalColor(clBlack);
    b->SetShadowColor(clRed);
    b->SetActiveColor(clBlue);
    Settle();
    struct Seen {
        // hard counts pure tint pixels, with 255 in the channel and 0 in the compared one; soft
        // counts blended ones. The first and last X values start outside the scanned 40..159
        // range, so any hit replaces them.
        int hard = 0, soft = 0, firstX = 1000, lastX = -1, firstBlackX = 1000, lastBlackX = -1;
    };
    // Pixels of the tint `channel` (a pure one and blended ones) and where the caption ends.
    auto look = [](int channel) {
        Seen s;
        for (int y = 10; y < 50; ++y)
            for (int x = 40; x < 160; ++x) {
                const COLORREF p = ScreenPixel(x, y);
                const int c[3] = {GetRValue(p), GetGValue(p), GetBValue(p)};
                if (p == RGB(0, 0, 0)) {
                    s.firstBlackX = std::min(s.firstBlackX, x);
                    s.lastBlackX = std::max(s.lastBlackX, x);
                }
                // For red the compared channel is green, otherwise red. A pixel counts only when
                // its channel is more than 40 above that, so the white background and the black
                // text never count.
                const int other = channel == 0 ? c[1] : c[0];
                if (c[channel] > other + 40) {
                    s.firstX = std::min(s.firstX, x);
                    s.lastX = std::max(s.lastX, x);
                    (c[channel] == 255 && other == 0 ? s.hard : s.soft)++;
                }
            }
        return s;
    };
    const Seen idle = look(0);
    EXPECT_GT(idle.soft, 0) << "a blurred shadow";
    // The first red column lies right of the first black one, so the shadow is offset to one side
    // and does not surround the caption.
    EXPECT_GT(idle.firstX, idle.firstBlackX) << "only right of the caption";
    // While idle, no blue appears at all, in either pure or blended form.
    EXPECT_EQ(look(2).hard + look(2).soft, 0);
    Move(60, 20);
    const Seen glow = look(2);
    EXPECT_GT(glow.soft, 0);
    EXPECT_LT(glow.firstX, glow.firstBlackX) << "a halo on both sides";
    // Measuring both reaches from the caption's last black column, and not from fixed columns,
    // keeps this check independent of how wide "IIII" is in the font.
    EXPECT_EQ(idle.lastX - idle.lastBlackX, glow.lastX - glow.lastBlackX + 1) << "shadow at +2, halo at +1";
    EXPECT_EQ(look(0).hard + look(0).soft, 0) << "the shadow is gone";
    Press(60, 20, true);
    // Measured while still pressed, against the last black column seen in the glow state before
    // the press.
    EXPECT_EQ(look(2).lastBlackX, glow.lastBlackX + 1) << "pressed: the caption moves by one";
    Press(60, 20, false);
    EXPECT_EQ(std::count(log.begin(), log.end(), "click"), 1);
    const int drawing = LiveDrawingObjects();
    b->Repaint();
    Settle();
    EXPECT_EQ(LiveDrawingObjects(), drawing) << "each paint frees what it made";

    // Transparent over the red block and the blue form; a 1 x 1 one paints without harm.
    auto* clear = Place<TvxLightLabelButton>(20, 60, 40, 30);
    clear->SetCaption("");
    clear->SetTransparent(true);
    Settle();
    // Button pixel (2, 2) lies over the red block and (30, 2) over the blue form, so each must
    // show its own colour unchanged.
    EXPECT_EQ(ScreenPixel(20 + 2, 60 + 2), RGB(255, 0, 0));
    EXPECT_EQ(ScreenPixel(20 + 30, 60 + 2), RGB(0, 0, 255));
    // A 1 x 1 label leaves no room for caption or shadow; the test only needs the repaint to
    // finish.
    auto* tiny = Place<TvxLightLabelButton>(150, 100, 1, 1);
    tiny->Repaint();
    Settle();
}

TEST(RendererDescriptions, ReadAndWriteBackByteForByte) {
    Headless();
    // The crash-guard button's width follows its caption in its font.
    TvxGrashGuardButton probe(nullptr);
    probe.SetCaption("Guard");
    probe.RebuildImages();
    const std::string texts[] = {
        "object B: TvxGrashGuardButton\n  Left = 1\n  Top = 2\n  Width = " + std::to_string(probe.Width()) +
            "\n  Height = 55\n  Caption = 'Guard'\n  Font.Height = -15\n  Font.Name = 'Arial'\n  Font.Style = [fsBold, fsItalic]\n"
            "  ParentFont = False\n  TabStop = True\n  CircleColor = clRed\n  NormalColor = clNavy\nend\n",
        "object B: TvxLightLabelButton\n  Left = 1\n  Top = 2\n  Width = 90\n  Height = 30\n  Caption = 'Glow'\n"
        "  Font.Height = -15\n  Font.Name = 'Arial'\n  Font.Style = [fsBold, fsItalic]\n  ParentFont = False\n  TabStop = True\n"
        "  Transparent = True\n  ModalResult = 2\n  ActiveColor = clAqua\n  ShadowColor = clGray\nend\n",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // Each text is read into a new component with no owner and written back. The output must
        // equal the input, so any property not listed there must not be written, and the listed
        // ones must keep their order and colour names.
        std::unique_ptr<TComponent> made(CreateFromDescription(text, "b.vxform", nullptr));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(WriteDescription(made.get()), text);
    }
}
