// The scheme button and its glyph: faces from the speed-button strip, the plain face, glyph
// cells and layout, the embossed disabled glyph, grouping through the real dispatch.
#include "schemes/support/scheme_testing.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "host/graphics/Canvas.h"

using namespace schemetest;

namespace {
// A Cells x 1 strip of Side x Side cells of the given colours, each with a black Side/2 square
// in its middle; the bottom row (the key) is fuchsia.
std::unique_ptr<TBitmap> GlyphStrip(int cells, int side, std::vector<TColor> colours = {clRed}) {
    // The whole strip starts in the key colour; each cell then fills every row but the last, so
    // the bottom row stays fuchsia.
    auto b = Filled(cells * side, side, clFuchsia);
    for (int i = 0; i < cells; ++i) {
        // Colours cycle by cell index modulo the list's length, so one colour fills every cell.
        b->Canvas()->Brush()->SetColor(colours[size_t(i) % colours.size()]);
        b->Canvas()->FillRect(TRect{i * side, 0, (i + 1) * side, side - 1});
        b->Canvas()->Brush()->SetColor(clBlack);
        // For side 8 the black square covers 2 to 5; for side 16 it covers 4 to 11.
        b->Canvas()->FillRect(TRect{i * side + side / 4, side / 4, i * side + side / 4 + side / 2, side / 4 + side / 2});
    }
    // The bottom-left pixel is the key colour; the glyph tests expect TransparentColor to be
    // fuchsia.
    b->Canvas()->SetPixels(0, side - 1, clFuchsia);
    return b;
}
} // namespace

class SchemeButtonTest : public SchemeTest {
protected:
    // The panel's offset in the form, added to every button coordinate to reach form coordinates.
    static constexpr int kPX = 50, kPY = 100;  // the panel in the form
    void SetUp() override {
        SchemeTest::SetUp();
        panel = new TvxSchemePanel(form);
        panel->SetParent(form);
        panel->SetBounds(kPX, kPY, 200, 100);
    }
    // Only the position is set; the size comes from the scheme, and the first test expects 24 x
    // 24.
    TvxSchemeButton* Add(int x, int y) {
        auto* b = new TvxSchemeButton(form);
        b->SetParent(panel);
        b->SetLeft(x);
        b->SetTop(y);
        b->SetOnClick(TNotifyEvent([this](TObject* s) { clicks.push_back(static_cast<TvxSchemeButton*>(s)); }));
        // Settle lets the button be painted before the caller reads pixels.
        Settle();
        return b;
    }
    // A pixel of button B, in its own coordinates.
    COLORREF Of(TvxSchemeButton* b, int x, int y) { return At(kPX + b->Left() + x, kPY + b->Top() + y); }
    // Same offsets as Of, but turned into a screen point for pointer injection.
    POINT On(TvxSchemeButton* b, int x, int y) { return Screen(kPX + b->Left() + x, kPY + b->Top() + y); }
    // Clicks at local (5, 5), inside every button these tests make.
    void ClickOn(TvxSchemeButton* b) { Click(kPX + b->Left() + 5, kPY + b->Top() + 5); }

    TvxSchemePanel* panel = nullptr;
    std::vector<TvxSchemeButton*> clicks;
};

TEST_F(SchemeButtonTest, SkinnedFaceIsAFrameOfTheStripAndFollowsThePointer) {
    TvxSchemeButton* b = Add(10, 10);
    EXPECT_EQ(b->Scheme(), scheme);
    EXPECT_EQ(b->Width(), 24);
    EXPECT_EQ(b->Height(), 24);
    b->SetGlyph(GlyphStrip(1, 8).get());  // an 8 x 8 glyph, black from (2, 2) to (5, 5)
    Settle();
    // Margin centres the glyph: (24 - 8) / 2 = 8, less one for the raised face.
    EXPECT_EQ(Of(b, 20, 20), ColorToRGB(Face(1, 0)));
    EXPECT_EQ(Of(b, 7 + 2, 7 + 2), ColorToRGB(clBlack));
    // Glyph pixel (1, 1) is red; local (7, 14) is the glyph's key row, so the face shows there.
    EXPECT_EQ(Of(b, 7 + 1, 7 + 1), ColorToRGB(clRed));
    EXPECT_EQ(Of(b, 7 + 0, 7 + 7), ColorToRGB(Face(1, 0)));

    InjectMouseMove(On(b, 12, 12));
    InjectMouseButton(On(b, 12, 12), 0, true);
    Settle();
    EXPECT_EQ(b->State(), gsPressed);
    // While pressed the face is expected to change from Face(1, 0) to Face(1, 2).
    EXPECT_EQ(Of(b, 20, 20), ColorToRGB(Face(1, 2)));
    EXPECT_EQ(Of(b, 8 + 2, 8 + 2), ColorToRGB(clBlack));  // moved down and right
    // Pressed moves the glyph by one, so local 7 is now left of it and shows the face.
    EXPECT_EQ(Of(b, 7, 7), ColorToRGB(Face(1, 2)));
    InjectMouseButton(On(b, 12, 12), 0, false);
    Settle();
    EXPECT_EQ(Of(b, 20, 20), ColorToRGB(Face(1, 0)));
    EXPECT_EQ(clicks.size(), 1u);

    b->SetFlat(true);
    // The pointer leaves and then comes back, so the flat button is entered afresh.
    InjectMouseMove(On(b, 40, 40));
    InjectMouseMove(On(b, 12, 12));
    Settle();
    EXPECT_TRUE(b->MouseInControl());
    EXPECT_EQ(Of(b, 20, 20), ColorToRGB(Face(1, 1)));
    EXPECT_EQ(Of(b, 8 + 2, 8 + 2), ColorToRGB(clBlack));
    // Local (60, 60) is outside the 24 x 24 button, so the pointer leaves.
    InjectMouseMove(On(b, 60, 60));
    Settle();
    EXPECT_FALSE(b->MouseInControl());
    EXPECT_EQ(Of(b, 20, 20), ColorToRGB(Face(1, 0)));
}

TEST_F(SchemeButtonTest, DraggingOffCancelsTheClick) {
    TvxSchemeButton* b = Add(10, 10);
    InjectMouseMove(On(b, 5, 5));
    InjectMouseButton(On(b, 5, 5), 0, true);
    // The press happens over the button and the move goes past its right edge before the button is
    // released.
    InjectMouseMove(On(b, 50, 5));
    Settle();
    EXPECT_EQ(b->State(), gsUp);
    InjectMouseMove(On(b, 6, 6));
    Settle();
    EXPECT_EQ(b->State(), gsPressed);
    InjectMouseMove(On(b, 50, 5));
    // The release off the button gives no click, after it showed pressed again on the way back.
    InjectMouseButton(On(b, 50, 5), 0, false);
    Settle();
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(b->State(), gsUp);
}

TEST_F(SchemeButtonTest, SwitchingOrLosingTheStoreRedrawsTheFace) {
    TvxSchemeButton* b = Add(10, 10);
    // Changing the scheme's store repaints the button with the new store's face.
    scheme->SetSchemeStore(store2);
    Settle();
    EXPECT_EQ(Of(b, 20, 20), ColorToRGB(Face(2, 0)));
    store2->SetSpeedButton(Filled(30, 10, clRed).get());  // a strip lower than the button
    b->Invalidate();
    Settle();
    // A strip 10 pixels high gives the new face, but the width stays 24 until the button is told
    // of the change.
    EXPECT_EQ(b->Width(), 24);  // windowless: not told, keeps its size
    EXPECT_EQ(Of(b, 3, 3), ColorToRGB(clRed));
    // WM_SCHEMECHANGED is expected to resize the button to the strip's height of 10.
    b->Perform(WM_SCHEMECHANGED, 0, 0);
    EXPECT_EQ(b->Width(), 10);
    delete scheme;
    // Deleting the scheme is expected to clear the button's reference to it.
    EXPECT_EQ(b->Scheme(), nullptr);
    b->SetBounds(10, 10, 30, 30);
    Settle();
    EXPECT_EQ(Of(b, 15, 15), ColorToRGB(clBtnFace));  // the plain face
    // No expectation follows: painting a 1 x 1 plain button only has to complete.
    b->SetBounds(10, 10, 1, 1);
    Settle();
}

TEST_F(SchemeButtonTest, PlainLatchedButtonShowsTheChequerInsideItsPushedFrame) {
    TvxSchemeButton* b = Add(10, 10);
    b->SetScheme(nullptr);
    b->SetBounds(10, 10, 30, 30);
    // A group index is set before SetDown, because without a group the button refuses to stay
    // down.
    b->SetGroupIndex(1);
    b->SetDown(true);
    Settle();
    EXPECT_EQ(b->State(), gsLatched);
    const COLORREF face = ColorToRGB(clBtnFace), light = ColorToRGB(clBtnHighlight);
    const COLORREF a = Of(b, 15, 15), c = Of(b, 16, 15), d = Of(b, 16, 16);
    // The face and highlight alternate, so two horizontal neighbours differ, and either may come
    // first.
    EXPECT_TRUE((a == face && c == light) || (a == light && c == face)) << std::hex << a << " " << c;
    // Diagonal neighbours (15, 15) and (16, 16) match in the alternating pattern.
    EXPECT_EQ(a, d);
    EXPECT_EQ(Of(b, 0, 0), ColorToRGB(cl3DDkShadow));  // the pushed frame

    // A latched flat button keeps the pattern even when the pointer is not over it.
    b->SetFlat(true);  // flat, not under the pointer: still chequered, sunken edge
    Settle();
    EXPECT_NE(Of(b, 15, 15), Of(b, 16, 15));
}

TEST_F(SchemeButtonTest, APlainFlatButtonLetsItsParentAndLowerSiblingsThrough) {
    TvxBitmap paper(form);
    // A 2 x 2 tile, navy where x and y are both even or both odd and yellow elsewhere.
    auto chequer = Filled(2, 2, clYellow);
    chequer->Canvas()->SetPixels(0, 0, clNavy);
    chequer->Canvas()->SetPixels(1, 1, clNavy);
    paper.Bitmap()->SetGraphic(chequer.get());
    panel->SetWallpaper(&paper);
    TvxSchemeButton* lower = Add(10, 10);  // skinned, under the flat one's right half
    // Created after lower, so the flat button lies above it where they overlap.
    TvxSchemeButton* flat = Add(0, 0);
    flat->SetScheme(nullptr);
    flat->SetFlat(true);
    // Covering panel 2 to 31 in each direction, so its right and bottom part lies over lower,
    // which spans 10 to 33.
    flat->SetBounds(2, 2, 30, 30);
    Settle();
    EXPECT_EQ(Of(flat, 4, 4), ColorToRGB(clNavy));    // panel (6, 6): the wallpaper
    // Panel (7, 6) has one odd coordinate, so it shows yellow.
    EXPECT_EQ(Of(flat, 5, 4), ColorToRGB(clYellow));
    // Local (20, 20) is panel (22, 22), inside lower, whose face shows through.
    EXPECT_EQ(Of(flat, 20, 20), ColorToRGB(Face(1, 0)));  // the lower button's face
    EXPECT_EQ(lower->State(), gsUp);
    // Hovered: only the edge is drawn, so local (4, 4) still shows the wallpaper.
    InjectMouseMove(On(flat, 4, 4));  // under the pointer: a raised edge, the middle still clear
    Settle();
    EXPECT_EQ(Of(flat, 0, 0), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(Of(flat, 4, 4), ColorToRGB(clNavy));
}

TEST_F(SchemeButtonTest, AGroupLatchesOneButtonAtATime) {
    TvxSchemeButton* one = Add(10, 10);
    TvxSchemeButton* two = Add(40, 10);
    // loose keeps group index 0 and acts as a button of no group.
    TvxSchemeButton* loose = Add(70, 10);
    one->SetGroupIndex(1);
    two->SetGroupIndex(1);
    ClickOn(one);
    EXPECT_TRUE(one->Down());
    ClickOn(two);
    EXPECT_FALSE(one->Down());
    EXPECT_TRUE(two->Down());
    EXPECT_EQ(one->State(), gsUp);
    EXPECT_EQ(two->State(), gsLatched);
    ClickOn(two);  // AllowAllUp off: stays down
    EXPECT_TRUE(two->Down());
    ClickOn(loose);  // no group: never latches
    EXPECT_FALSE(loose->Down());
    loose->SetDown(true);
    EXPECT_FALSE(loose->Down());
    // Every ClickOn fires OnClick, including the click that left two down and the click on loose
    // that did not latch.
    EXPECT_EQ(clicks, (std::vector<TvxSchemeButton*>{one, two, two, loose}));

    // Setting AllowAllUp on one is expected to set it on the other member of the group too.
    one->SetAllowAllUp(true);  // announced to the group
    EXPECT_TRUE(two->AllowAllUp());
    ClickOn(two);
    EXPECT_FALSE(two->Down());
    EXPECT_FALSE(one->Down());
    Settle();
    // With both up, two is drawn again with the up face.
    EXPECT_EQ(Of(two, 20, 20), ColorToRGB(Face(1, 0)));
}

TEST_F(SchemeButtonTest, AcceleratorAndDoubleClick) {
    TvxSchemeButton* b = Add(10, 10);
    b->SetCaption("&Go");
    EXPECT_EQ(b->Perform(CM_DIALOGCHAR, 'x', 0), 0);
    // 'g' matches the '&G' in the caption and clicks once; the disabled button below returns 0 for
    // it.
    EXPECT_EQ(b->Perform(CM_DIALOGCHAR, 'g', 0), 1);
    EXPECT_EQ(clicks.size(), 1u);
    b->SetEnabled(false);
    EXPECT_EQ(b->Perform(CM_DIALOGCHAR, 'g', 0), 0);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(SchemeButtonTest, DisabledButtonShowsAnEmbossedGlyphAndAnEtchedCaption) {
    TvxSchemeButton* b = Add(10, 10);
    b->SetBounds(10, 10, 100, 30);
    // Every cell pixel is the key colour except the black square at 4 to 11.
    b->SetGlyph(GlyphStrip(1, 16, {clFuchsia}).get());  // black from (4, 4) to (11, 11) on the key
    b->SetCaption("MMMM");
    b->SetEnabled(false);
    Settle();
    EXPECT_EQ(b->State(), gsDisabled);
    TBitmap* image = b->ButtonGlyph()->Image(gsDisabled);
    ASSERT_NE(image, nullptr);
    TCanvas* c = image->Canvas();
    // Ink pixels are expected in the shadow colour, and the highlight one pixel right and down of
    // them.
    EXPECT_EQ(c->Pixels(4, 4), ColorToRGB(clBtnShadow));
    EXPECT_EQ(c->Pixels(11, 11), ColorToRGB(clBtnShadow));
    EXPECT_EQ(c->Pixels(12, 12), ColorToRGB(clBtnHighlight));
    // (12, 5) is right of the square's last column, 11, one row down from its top row, 4, so it
    // takes the highlight.
    EXPECT_EQ(c->Pixels(12, 5), ColorToRGB(clBtnHighlight));
    // Fuchsia, the key colour, is not ink, so the face colour shows there.
    EXPECT_EQ(c->Pixels(1, 1), ColorToRGB(clBtnFace));  // the key is not ink
    TButtonGlyph coloured;  // any colour but the key is ink
    coloured.SetGlyph(GlyphStrip(1, 16, {clYellow}).get());
    // With yellow cells every pixel but the bottom row is ink, so (1, 1) is shadow and (1, 15)
    // takes the highlight from (0, 14).
    EXPECT_EQ(coloured.Image(gsDisabled)->Canvas()->Pixels(1, 1), ColorToRGB(clBtnShadow));
    EXPECT_EQ(coloured.Image(gsDisabled)->Canvas()->Pixels(1, 15), ColorToRGB(clBtnHighlight));

    // On screen: the caption in grey with a white shadow somewhere right of the glyph.
    int grey = 0, white = 0;
    // The room is the 100 x 30 client moved by one toward the top-left, as for the raised face, so
    // the text bounds match what was painted.
    const TGlyphLayout at = b->ButtonGlyph()->Layout(b->Canvas(), TRect{-1, -1, 99, 29}, "MMMM", blGlyphLeft, -1, 4);
    // The text bounds are widened by one pixel on every side so the highlight shadow is counted.
    for (int y = at.TextBounds.top - 1; y <= at.TextBounds.bottom + 1; ++y)
        for (int x = at.TextBounds.left - 1; x <= at.TextBounds.right + 1; ++x) {
            grey += Of(b, x, y) == RGB(128, 128, 128);
            white += Of(b, x, y) == RGB(255, 255, 255);
        }
    EXPECT_GT(grey, 5);
    EXPECT_GT(white, 0);

    // 32 x 16 gives two cells: the first is up and the second disabled.
    b->SetGlyph(GlyphStrip(2, 16, {clRed, clLime}).get());  // two cells: the second is the disabled one
    EXPECT_EQ(b->NumGlyphs(), 2);
    EXPECT_EQ(b->ButtonGlyph()->Image(gsDisabled)->Canvas()->Pixels(1, 1), ColorToRGB(clLime));
    // Two cells have no pressed cell, so pressed falls back to the first.
    EXPECT_EQ(b->ButtonGlyph()->Image(gsPressed)->Canvas()->Pixels(1, 1), ColorToRGB(clRed));  // the up cell
    b->SetEnabled(true);
    EXPECT_EQ(b->State(), gsUp);
}

// ---- the glyph on its own -----------------------------------------------------------------

TEST(ButtonGlyph, CellsAreCountedFromThePictureAndTheStatesPickTheirCells) {
    // Worked: 64/16 = 4 cells, 32/16 = 2, 16/16 = 1; 80/16 = 5 exceeds 4 and 50 is not a multiple
    // of 16, so both fall back to 1.
    const struct { int w, h, cells; } cases[] = {{64, 16, 4}, {80, 16, 1}, {32, 16, 2}, {16, 16, 1}, {50, 16, 1}};
    for (const auto& c : cases) {
        TButtonGlyph g;
        g.SetGlyph(Filled(c.w, c.h, clRed).get());
        EXPECT_EQ(g.NumGlyphs(), c.cells) << c.w << " x " << c.h;
        EXPECT_EQ(g.Image(gsUp)->Width(), c.w / c.cells);
    }
    TButtonGlyph g;
    g.SetGlyph(GlyphStrip(4, 8, {clRed, clLime, clBlue, clYellow}).get());
    EXPECT_EQ(g.TransparentColor(), clFuchsia);
    // The cells are expected in the order up, disabled, pressed, latched.
    const struct { TvxGlyphState state; TColor cell; } states[] = {
        {gsUp, clRed}, {gsDisabled, clLime}, {gsPressed, clBlue}, {gsLatched, clYellow}};
    for (const auto& s : states) EXPECT_EQ(g.Image(s.state)->Canvas()->Pixels(0, 0), ColorToRGB(s.cell));
    // Asking twice for the same state is expected to return the same bitmap.
    EXPECT_EQ(g.Image(gsUp), g.Image(gsUp));  // cached
    g.SetNumGlyphs(9);
    EXPECT_EQ(g.NumGlyphs(), 4);
    // Both 9 and 0 are refused and the count stays at 4.
    g.SetNumGlyphs(0);
    EXPECT_EQ(g.NumGlyphs(), 4);
    // With three cells there is no latched cell, so latched takes the first.
    g.SetNumGlyphs(3);  // latched falls back to the first cell
    EXPECT_EQ(g.Image(gsLatched)->Canvas()->Pixels(0, 0), ColorToRGB(clRed));
    TButtonGlyph empty;
    // With no picture there is nothing to show in any state.
    EXPECT_EQ(empty.Image(gsUp), nullptr);
}

TEST(ButtonGlyph, LayoutPlacesGlyphAndCaption) {
    TBitmap canvas_owner;
    canvas_owner.SetSize(4, 4);
    TCanvas* canvas = canvas_owner.Canvas();
    TButtonGlyph g;
    g.SetGlyph(Filled(16, 16, clRed).get());
    // Worked: centred, the 16 x 16 glyph leaves (100 - 16) / 2 = 42 and (30 - 16) / 2 = 7.
    const TRect client{10, 20, 110, 50};  // 100 x 30
    // With margin 5: right 100 - 5 - 16 = 79, bottom 30 - 5 - 16 = 9.
    const struct { TLayout where; int margin, spacing; TPoint glyph; } cases[] = {
        {blGlyphLeft, -1, 4, {10 + 42, 20 + 7}},   // no caption: no spacing, centred
        {blGlyphRight, -1, 4, {10 + 42, 20 + 7}},
        {blGlyphLeft, 5, 4, {10 + 5, 20 + 7}},
        {blGlyphRight, 5, 4, {10 + 79, 20 + 7}},
        {blGlyphTop, 5, 4, {10 + 42, 20 + 5}},
        {blGlyphBottom, 5, 4, {10 + 42, 20 + 9}},
    };
    for (const auto& c : cases) {
        const TGlyphLayout at = g.Layout(canvas, client, "", c.where, c.margin, c.spacing);
        EXPECT_EQ(at.GlyphPos.x, c.glyph.x) << int(c.where) << " " << c.margin << " " << c.spacing;
        EXPECT_EQ(at.GlyphPos.y, c.glyph.y) << int(c.where) << " " << c.margin << " " << c.spacing;
    }
    // With a caption, centred together: glyph, 4 pixels, text.
    const int tw = canvas->TextWidth("Ok"), th = canvas->TextHeight("Ok");
    const TGlyphLayout at = g.Layout(canvas, client, "Ok", blGlyphLeft, -1, 4);
    // Glyph, spacing and text are centred together about the client's middle x, 10 + 50.
    EXPECT_EQ(at.GlyphPos.x, 10 + 50 - (16 + 4 + tw) / 2);
    EXPECT_EQ(at.TextBounds.left, at.GlyphPos.x + 16 + 4);
    EXPECT_EQ(at.TextBounds.right - at.TextBounds.left, tw);
    EXPECT_EQ(at.TextBounds.top, 20 + 15 - th / 2);
    // Margin and spacing both computed: a third of what is left each.
    const TGlyphLayout thirds = g.Layout(canvas, client, "Ok", blGlyphLeft, -1, -1);
    // Worked: the room left after the glyph and text is split three ways, into margin, spacing and
    // the rest.
    const int third = (100 - (16 + tw)) / 3;
    EXPECT_EQ(thirds.GlyphPos.x, 10 + third);
    EXPECT_EQ(thirds.TextBounds.left, 10 + third + 16 + third);
}

TEST(ButtonGlyph, ACaptionTooWideIsShortenedToItsLongestPrefixThatFits) {
    TBitmap canvas_owner;
    canvas_owner.SetSize(4, 4);
    TCanvas* canvas = canvas_owner.Canvas();
    TButtonGlyph g;
    const std::string caption = "A rather long caption";
    const TRect client{0, 0, 70, 20};
    // The 70-pixel room, less 2 and the 4-pixel spacing.
    const int room = 70 - 2 - 4;  // less the spacing
    const TGlyphLayout at = g.Layout(canvas, client, caption, blGlyphLeft, -1, 4);
    ASSERT_GE(at.Text.size(), 3u);
    EXPECT_EQ(at.Text.substr(at.Text.size() - 3), "...");
    const std::string prefix = at.Text.substr(0, at.Text.size() - 3);
    EXPECT_EQ(caption.compare(0, prefix.size(), prefix), 0);
    EXPECT_LE(canvas->TextWidth(at.Text), room);
    // The prefix is the longest: one more character with the ellipsis no longer fits.
    EXPECT_GT(canvas->TextWidth(caption.substr(0, prefix.size() + 1) + "..."), room);
    // A one-character caption is left as it is even when the room is too small.
    EXPECT_EQ(g.Layout(canvas, TRect{0, 0, 3, 20}, "W", blGlyphLeft, -1, 4).Text, "W");  // never shortened
    // Trailing spaces and the line break are dropped before measuring.
    EXPECT_EQ(g.Layout(canvas, client, "Ok  \r\n", blGlyphLeft, -1, 4).Text, "Ok");
}

// ---- declared, bad values, resources -------------------------------------------------------

TEST_F(SchemeButtonTest, SettersKeepTheirRanges) {
    TvxSchemeButton* b = Add(10, 10);
    b->SetMargin(-2);
    // For this button -1 is the least margin, and asks for it to be computed; -2 is raised to -1.
    EXPECT_EQ(b->Margin(), -1);
    b->SetMargin(3);
    EXPECT_EQ(b->Margin(), 3);
    b->SetNumGlyphs(7);
    // Seven is refused; NumGlyphs reads 4 here, before any glyph.
    EXPECT_EQ(b->NumGlyphs(), 4);
    b->SetGlyph(Filled(48, 16, clRed).get());
    // 48 x 16 gives three cells.
    EXPECT_EQ(b->NumGlyphs(), 3);
    b->SetFlat(true);
    // Flat drops csOpaque so the parent paints beneath it, and setting Flat back restores it.
    EXPECT_FALSE(b->ControlStyle().Contains(csOpaque));
    b->SetFlat(false);
    EXPECT_TRUE(b->ControlStyle().Contains(csOpaque));
}

TEST(SchemeButton, DescriptionRoundTripsByteForByte) {
    TvxSchemeButton b(nullptr);
    // Width 25 with no owner and so no scheme to size it.
    EXPECT_EQ(b.Width(), 25);
    EXPECT_EQ(b.Spacing(), 4);
    EXPECT_EQ(b.Layout(), blGlyphLeft);
    b.SetName("Button");
    b.SetGroupIndex(2);
    b.SetDown(true);
    b.SetFlat(true);
    b.SetGlyph(Filled(32, 16, clRed).get());
    b.SetLayout(blGlyphTop);
    b.SetMargin(2);
    b.SetSpacing(-1);
    b.SetCaption("Go");
    const std::string text = WriteDescription(&b);
    EXPECT_NE(text.find("GroupIndex = 2"), std::string::npos);
    // GroupIndex is written before Down so that, when reading, the group is set before Down, which
    // a button of no group refuses.
    EXPECT_LT(text.find("GroupIndex"), text.find("Down"));
    std::unique_ptr<TComponent> read(CreateFromDescription(text, "button.vxform", nullptr));
    auto* back = dynamic_cast<TvxSchemeButton*>(read.get());
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->Down());
    // The 32 x 16 glyph read back gives two cells.
    EXPECT_EQ(back->NumGlyphs(), 2);
    EXPECT_EQ(back->Spacing(), -1);
    // Reading and writing again gives the same text byte for byte.
    EXPECT_EQ(WriteDescription(read.get()), text);
}

TEST_F(SchemeButtonTest, CreatingPaintingAndFreeingLeavesNoDrawingObjects) {
    Settle();
    // The count is taken after Settle so that pending work of the fixture is not counted.
    const auto before = LiveDrawingObjects();
    {
        TForm* other = MakeForm(RECT{0, 0, 300, 200});
        (new TvxScheme(other))->SetSchemeStore(MakeStore(other, 1));
        auto* p = new TvxSchemePanel(other);
        p->SetParent(other);
        p->SetBounds(0, 0, 300, 200);
        // The four buttons cover a plain face, a disabled button, a latched one and a skinned up
        // one, so each drawing path is run.
        for (int i = 0; i < 4; ++i) {
            auto* b = new TvxSchemeButton(other);
            b->SetParent(p);
            b->SetBounds(10 + 40 * i, 10, 30, 30);
            b->SetGlyph(GlyphStrip(1, 16).get());
            b->SetCaption("x");
            b->SetGroupIndex(1);
            if (i == 0) b->SetScheme(nullptr);
            if (i == 1) b->SetEnabled(false);
            if (i == 2) b->SetDown(true);
        }
        other->Show();
        Settle();
        // Deleting the form frees the scheme, store, panel and buttons it owns.
        delete other;
    }
    Settle();
    EXPECT_EQ(LiveDrawingObjects(), before);
}
