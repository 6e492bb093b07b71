// The media components on the headless screen: the media panel's bevel lines and wallpaper
// tiles pixel by pixel, its reference to a wallpaper that goes away, and the morphing control's
// fade tick by tick in virtual time.
#include "framework/Quillon.h"
#include "host/descriptions/DescriptionReader.h"
#include "support/forms_testing.h"
#include "host/graphics/Canvas.h"

namespace {

// The colours differ from one another so each checked pixel shows which layer painted it: the
// inner and outer bevel lines, the panel face, the wallpaper body, and the marker that sits at the
// top-left pixel of every wallpaper tile.
constexpr COLORREF kInner = RGB(255, 0, 0), kOuter = RGB(0, 0, 255), kFace = RGB(128, 128, 128),
                   kTile = RGB(0, 160, 0), kTileOrigin = RGB(255, 255, 0);

// A plain picture of one colour, with another at its top-left pixel when asked.
std::unique_ptr<TBitmap> Picture(int w, int h, COLORREF color, COLORREF topLeft) {
    // The picture is filled with `color`, and then pixel (0, 0) is overwritten with `topLeft`;
    // passing the same colour twice gives a uniform picture, as the morphing fixture does.
    auto b = std::make_unique<TBitmap>();
    b->SetPixelFormat(pf24bit);
    b->SetSize(w, h);
    b->Canvas()->Brush()->SetColor(TColor(color));
    b->Canvas()->FillRect({0, 0, w, h});
    b->Canvas()->SetPixels(0, 0, TColor(topLeft));
    return b;
}

class MediaPanel : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        form = MakeForm({0, 0, 200, 100}, clWhite);
        wallpaper = new TvxBitmap(form);
        // The wallpaper is 64 x 51, so in the 113 x 41 interior of the first case tiles start at x
        // = 1 and x = 65, and only one row of tiles fits down.
        wallpaper->Bitmap()->SetGraphic(Picture(64, 51, kTile, kTileOrigin).get());
        panel = new TvxMediaPanel(form);
        // At() adds this same (10, 10) offset to reach screen pixels, so the two must stay in
        // step.
        panel->SetBounds(10, 10, 115, 43);
        panel->SetColor(TColor(kFace));
        panel->SetInnerColor(TColor(kInner));
        panel->SetOuterColor(TColor(kOuter));
        panel->SetWallpaper(wallpaper);
        panel->SetParent(form);
        form->Show();
        Settle();
    }
    // The panel's pixel at (x, y) of its own; negative values count from the right or bottom.
    COLORREF At(int x, int y) const {
        // Negative coordinates wrap once, so At(-1, 20) reads column 115 - 1 = 114, the panel's
        // rightmost column.
        if (x < 0) x += panel->Width();
        if (y < 0) y += panel->Height();
        return ScreenPixel(10 + x, 10 + y);
    }
    TForm* form = nullptr;
    TvxBitmap* wallpaper = nullptr;
    TvxMediaPanel* panel = nullptr;
};

TEST_F(MediaPanel, BevelLinesAndWallpaperTilesInside) {
    struct Pixel {
        int x, y;
        COLORREF color;
    };
    struct Case {
        const char* name;
        int bevelWidth, borderWidth;
        std::vector<Pixel> pixels;
    };
    // Tiles start at bevelWidth + borderWidth: 1 + 0 gives tiles at x = 1 and 65, and 3 + 2 gives
    // tiles at x = 5 and 69. At the corners the top-left pixel takes the inner colour, while the
    // other three corners take the outer colour.
    const Case cases[] = {
        // Inside 113 x 41: two tiles across (the second cut by the clip), one down.
        {"bevel 1", 1, 0,
         {{0, 20, kInner}, {20, 0, kInner}, {0, 0, kInner}, {-1, 20, kOuter}, {20, -1, kOuter},
          {-1, 0, kOuter}, {0, -1, kOuter}, {1, 1, kTileOrigin}, {2, 1, kTile}, {65, 1, kTileOrigin},
          {-2, -2, kTile}, {-2, 20, kTile}, {20, -2, kTile}}},
        // Three nested line pairs, a border ring of the panel's colour, then the tiles.
        {"bevel 3, border 2", 3, 2,
         {{0, 20, kInner}, {1, 20, kInner}, {2, 20, kInner}, {3, 20, kFace}, {4, 20, kFace},
          {20, 2, kInner}, {-1, 20, kOuter}, {-3, 20, kOuter}, {-4, 20, kFace}, {-5, 20, kFace},
          {20, -3, kOuter}, {20, -5, kFace}, {-3, 2, kOuter}, {2, -3, kOuter}, {2, 2, kInner},
          {5, 5, kTileOrigin}, {69, 5, kTileOrigin}, {-6, -6, kTile}, {-6, 20, kTile}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel->SetBevelWidth(c.bevelWidth);
        panel->SetBorderWidth(c.borderWidth);
        // The new widths must reach the screen before any pixel is read, so Settle runs after both
        // setters.
        Settle();
        for (const Pixel& p : c.pixels) EXPECT_EQ(At(p.x, p.y), p.color) << "at " << p.x << ", " << p.y;
    }
}

TEST_F(MediaPanel, RemovedWallpaperLeavesThePanelWithout) {
    // Freeing the wallpaper component must clear the panel's reference. After the repaint the
    // interior shows the face colour, and the bevel is still drawn.
    delete wallpaper;
    EXPECT_EQ(panel->Wallpaper(), nullptr);
    panel->Invalidate();
    Settle();
    EXPECT_EQ(At(1, 1), kFace);
    EXPECT_EQ(At(0, 20), kInner);
}

TEST_F(MediaPanel, WindowDescriptionsCreateTheComponents) {
    // The description is read into the fixture's existing form. OuterColor and the morphing
    // control's Width are not in the text, so the checks below see their defaults, clBtnShadow and
    // 100.
    ReadDescriptionText("object F: TForm\n"
                        "  object B: TvxBitmap\n"
                        "  end\n"
                        "  object P: TvxMediaPanel\n"
                        "    Wallpaper = B\n"
                        "    InnerColor = clRed\n"
                        "  end\n"
                        "  object M: TvxMorphing\n"
                        "    Direct = mdBackward\n"
                        "    Step = 5\n"
                        "  end\n"
                        "end\n",
                        "f.vxform", form);
    auto* p = dynamic_cast<TvxMediaPanel*>(form->FindComponent("P"));
    auto* m = dynamic_cast<TvxMorphing*>(form->FindComponent("M"));
    ASSERT_NE(p, nullptr);
    ASSERT_NE(m, nullptr);
    // The Wallpaper property named B in the text resolves to the very component created from the B
    // object.
    EXPECT_EQ(p->Wallpaper(), form->FindComponent("B"));
    EXPECT_EQ(p->InnerColor(), clRed);
    EXPECT_EQ(p->OuterColor(), clBtnShadow);
    EXPECT_EQ(m->Direct(), mdBackward);
    EXPECT_EQ(m->Step(), 5);
    EXPECT_EQ(m->Width(), 100);
}

class Morphing : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        form = MakeForm({0, 0, 200, 100}, clWhite);
        morph = new TvxMorphing(form);
        // ScreenPixel(11, 11) lies one pixel inside this control. Source and dest are uniform 4 x
        // 4 pictures, one red and one blue, so every pixel shows the same blend.
        morph->SetBounds(10, 10, 100, 100);
        morph->SetParent(form);
        morph->SetSource(Picture(4, 4, RGB(255, 0, 0), RGB(255, 0, 0)).get());
        morph->SetDest(Picture(4, 4, RGB(0, 0, 255), RGB(0, 0, 255)).get());
        form->Show();
        Settle();
    }
    static void Ticks(int n) {
        // Each step is taken as 50 ms of virtual time. Settle then lets the due timer messages and
        // repaints run before the screen is read.
        Headless().Advance(DWORD(50 * n));
        Settle();
    }
    TForm* form = nullptr;
    TvxMorphing* morph = nullptr;
};

TEST_F(Morphing, FadesTickByTickAndEndsAtExactlyOne) {
    struct Case {
        const char* name;
        TDirect direct;
        int step, ticks;
        COLORREF shown;
        bool morphing;
    };
    // The blend follows ticks / step: one tick of 4 gives red 255 * 3/4 = 191 and blue 255/4 = 64
    // (rounded); six ticks of 7 give blue 255 * 6/7 = 219 and red 36. Backward runs from dest to
    // source. A step of 0 finishes after a single tick.
    const Case cases[] = {
        {"forward, before a tick", mdForward, 4, 0, RGB(255, 0, 0), true},
        {"forward, a quarter", mdForward, 4, 1, RGB(191, 0, 64), true},
        {"forward, done", mdForward, 4, 4, RGB(0, 0, 255), false},
        {"backward, a quarter", mdBackward, 4, 1, RGB(64, 0, 191), true},
        {"backward, done", mdBackward, 4, 4, RGB(255, 0, 0), false},
        {"step 0 counts as 1", mdForward, 0, 1, RGB(0, 0, 255), false},
        {"step 7, one tick short", mdForward, 7, 6, RGB(36, 0, 219), true},
        {"step 7 ends after seven ticks", mdForward, 7, 7, RGB(0, 0, 255), false},
        {"step 20", mdForward, 20, 20, RGB(0, 0, 255), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        morph->SetDirect(c.direct);
        morph->SetStep(std::uint8_t(c.step));
        // StartMorph begins each case from progress 0. The 30 ticks at the end of the loop let any
        // unfinished fade end before the next case starts.
        morph->StartMorph();
        Ticks(c.ticks);
        EXPECT_EQ(ScreenPixel(11, 11), c.shown);
        EXPECT_EQ(morph->Morphing(), c.morphing);
        if (!c.morphing) {
            // The comparison is exact, not approximate, so a finished fade must land on 1.0 with
            // no rounding residue.
            EXPECT_EQ(morph->Progress(), 1.0);
        }
        Ticks(30);  // any fade still going ends
    }
}

TEST_F(Morphing, PicturesOfDifferentSizesJumpAtTheEnd) {
    // The dest is 6 x 6 against a 4 x 4 source, so no blend is drawn. The source stays until the
    // fourth tick and then the dest appears whole, which pixel (15, 15) confirms because it lies
    // only inside the larger picture.
    morph->SetDest(Picture(6, 6, RGB(0, 0, 255), RGB(0, 0, 255)).get());
    morph->SetStep(4);
    morph->StartMorph();
    Ticks(2);
    EXPECT_EQ(ScreenPixel(11, 11), RGB(255, 0, 0));
    Ticks(2);
    EXPECT_EQ(ScreenPixel(11, 11), RGB(0, 0, 255));
    EXPECT_EQ(ScreenPixel(15, 15), RGB(0, 0, 255));
    EXPECT_FALSE(morph->Morphing());
}

TEST_F(Morphing, RestartingInTheMiddleStartsFromTheBeginning) {
    morph->SetStep(4);
    morph->StartMorph();
    Ticks(3);
    // The restart comes after three of four ticks and resets Progress to 0. One more tick then
    // shows the quarter blend again, and three further ticks finish the fade.
    morph->StartMorph();
    EXPECT_EQ(morph->Progress(), 0.0);
    Ticks(1);
    EXPECT_EQ(ScreenPixel(11, 11), RGB(191, 0, 64));
    Ticks(3);
    EXPECT_FALSE(morph->Morphing());
}

}  // namespace
