// "Region Form Example": the list chooses the shape and the look of the region form, the check
// boxes switch its title band and bevel, the list's entries are drawn centred in their rows, and
// "Close" hides the window.
#include "demo/demo_pixels.h"

#include "graphics/RegionBuild.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/graphics/Picture.h"
#include "host/stdctrls/ListBox.h"
#include "host/stdctrls2/Buttons.h"
#include "host/stdctrls2/Image.h"
#include "platform/GdiRegions.h"
#include "regions/regions.h"

#include <algorithm>

namespace {

class FexRegion : public WindowTest<fexRegion> {
protected:
    // Clicks entry I of the list.
    void Choose(int i) { Click(f->List, 20, i * 50 + 5); }
    // The window region is the one of this mask's black pixels.
    static bool ShapedBy(TvxRegionForm* form, TImage* mask) {
        const UniqueGdi<HRGN> want = RegionFromData(MaskToRegionData(mask->Picture()->Bitmap()));
        return EqualRgn(form->WindowRegion(), want.get());
    }
};

const COLORREF kFace = GetSysColor(COLOR_BTNFACE);

} // namespace

TEST_F(FexRegion, TheListChoosesTheShapeAndTheLookOfTheForm) {
    TvxRegionForm* form = f->RgnFrm;
    EXPECT_TRUE(ShapedBy(form, f->Mask1)) << "opens with the first mask";
    EXPECT_TRUE(form->ShowTitle());
    EXPECT_TRUE(form->ShowBevel());

    Choose(1);
    EXPECT_TRUE(ShapedBy(form, f->Mask2));
    EXPECT_FALSE(f->ShowTitle->Checked());
    EXPECT_FALSE(form->ShowTitle());
    EXPECT_TRUE(form->ShowBevel());
    EXPECT_EQ(form->Picture()->Graphic(), nullptr);
    EXPECT_EQ(PixelOf(f, 5, 5), ScreenPixel(f->Left() - 1, f->Top() - 1)) << "the cloud's corner is cut away";

    Choose(2);
    EXPECT_TRUE(ShapedBy(form, f->Mask3));
    EXPECT_FALSE(form->ShowTitle());
    EXPECT_FALSE(form->ShowBevel());
    TBitmap* skin = f->Pic->Picture()->Bitmap();
    for (POINT p : {POINT{20, 120}, POINT{170, 30}, POINT{320, 130}})
        EXPECT_EQ(PixelOf(f, p.x, p.y), ColorToRGB(skin->Canvas()->Pixels(p.x, p.y))) << "the skin at " << p.x;

    Choose(0);
    EXPECT_TRUE(ShapedBy(form, f->Mask1));
    EXPECT_TRUE(f->ShowTitle->Checked());
    EXPECT_TRUE(form->ShowTitle());
    EXPECT_TRUE(form->ShowBevel());
    EXPECT_EQ(form->Picture()->Graphic(), nullptr);
}

TEST_F(FexRegion, TheCheckBoxesSwitchTheTitleBandAndTheBevel) {
    // A point in the title band: 8 pixels below the shape's upper outline.
    TBitmap* mask = f->Mask1->Picture()->Bitmap();
    int outline = 0;
    while (mask->Canvas()->Pixels(150, outline) != clBlack) ++outline;
    const POINT band{150, outline + 8};
    EXPECT_NE(PixelOf(f, band.x, band.y), kFace);
    Click(f->ShowTitle);
    EXPECT_FALSE(f->RgnFrm->ShowTitle());
    EXPECT_EQ(PixelOf(f, band.x, band.y), kFace);
    Click(f->ShowTitle);
    EXPECT_TRUE(f->RgnFrm->ShowTitle());
    EXPECT_NE(PixelOf(f, band.x, band.y), kFace);

    Click(f->ShowBevel);
    EXPECT_FALSE(f->RgnFrm->ShowBevel());
    Click(f->ShowBevel);
    EXPECT_TRUE(f->RgnFrm->ShowBevel());
}

TEST_F(FexRegion, AnEntryIsDrawnCentredInItsRowInTheColoursOfItsState) {
    Choose(1);
    TListBox* list = f->List;
    const int top = 50, bottom = 100, width = list->ClientWidth();
    auto at = [&](int x, int y) { return PixelOf(list, x, y); };
    // Selected and focused: highlight text on the highlight colour, the text centred both ways.
    const COLORREF ground = GetSysColor(COLOR_HIGHLIGHT), ink = GetSysColor(COLOR_HIGHLIGHTTEXT);
    EXPECT_EQ(at(3, top + 3), ground);
    int left = width, right = -1, high = bottom, low = -1;
    for (int y = top + 2; y < bottom - 2; ++y)  // inside the focus rectangle
        for (int x = 2; x < width - 2; ++x)
            if (at(x, y) == ink) left = std::min(left, x), right = std::max(right, x), high = std::min(high, y), low = std::max(low, y);
    ASSERT_GE(right, 0) << "the text is drawn";
    // Centred as the text's cells are; the ink inside them may lean by a few pixels.
    EXPECT_LE(std::abs(left - (width - 1 - right)), 6) << "centred across: " << left << ".." << right;
    EXPECT_LE(std::abs((high - top) - (bottom - 1 - low)), 4) << "centred down: " << high << ".." << low;
    // Another entry: window text on the window colour.
    EXPECT_EQ(at(3, 3), GetSysColor(COLOR_WINDOW));

    // Selected but no longer focused: window colours too.
    Click(f->ShowBevel);
    EXPECT_EQ(at(3, top + 3), GetSysColor(COLOR_WINDOW));
}

TEST_F(FexRegion, CloseHidesTheWindow) {
    Click(f->CloseButton);
    EXPECT_FALSE(f->Visible());
}
