// The "Box-Controls and others" window: its check boxes switch the list's and the combo box's
// selection look, the list's multiple selection, the open box's button and the picture; the
// open box folds from its header and the window closes from its button.
#include "controls/BoxCtrls.h"
#include "controls/VXCtrls.h"
#include "demo/demo_pixels.h"
#include "demo/forms/Tfmboxs.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls2/Buttons.h"

namespace {

// Each test works on the fmboxs window as it opens and clicks its check boxes in pairs. Most tests
// click a box twice, so the setting it switches is checked both ways.
class Boxes : public WindowTest<fmboxs> {
protected:
    // A pixel of a picture tiled from its top-left corner.
    static COLORREF PictureAt(TBitmap* b, int x, int y) {
        // The modulo wraps a point into one tile of the bitmap. For a 64-pixel-wide bitmap, x =
        // 150 reads column 22.
        return ColorToRGB(b->Canvas()->Pixels(x % b->Width(), y % b->Height()));
    }
};

}  // namespace

TEST_F(Boxes, ListTransparentSelectSwitchesTheSelectionLookAndItsTextColour) {
    TvxListBox* list = fmboxs->vxListBox1;
    ASSERT_NE(list, nullptr);
    // The list opens with item 1 selected, and its ItemRect is where the selected row shows on
    // screen.
    ASSERT_EQ(list->ItemIndex(), 1);
    EXPECT_TRUE(list->TransparentSelect());
    const TRect sel = list->ItemRect(1);
    const int x = 150, y = 3;  // right of the text
    // With transparent selection, the selected row shows the item wallpaper, tiled from the row's
    // corner.
    EXPECT_EQ(PixelOf(list, sel.left + x, sel.top + y), PictureAt(list->ItemWallPaper(), x, y));

    Click(fmboxs->CBListTransparentSelect);
    EXPECT_FALSE(list->TransparentSelect());
    EXPECT_EQ(list->SelectTextColor(), clYellow);
    EXPECT_EQ(PixelOf(list, sel.left + x, sel.top + y), PictureAt(list->SelectItemWallPaper(), x, y))
        << "the selection shows the leather";

    Click(fmboxs->CBListTransparentSelect);
    EXPECT_TRUE(list->TransparentSelect());
    EXPECT_EQ(list->SelectTextColor(), clMaroon);

    // With multiple selection on, a click on row 3 still moves ItemIndex to 3.
    Click(fmboxs->CBMultiSelect);
    EXPECT_TRUE(list->MultiSelect());
    Click(list, 60, list->ItemRect(3).top + 5);
    EXPECT_EQ(list->ItemIndex(), 3);
    Click(fmboxs->CBMultiSelect);
    EXPECT_FALSE(list->MultiSelect());
}

TEST_F(Boxes, ComboTransparentSelectSwitchesFourColours) {
    TvxComboBox* combo = fmboxs->vxComboBox1;
    ASSERT_NE(combo, nullptr);
    Click(fmboxs->CBComboTransparentSelect);
    EXPECT_FALSE(combo->TransparentSelect());
    EXPECT_EQ(combo->InnerFocusColor(), clSilver);
    EXPECT_EQ(combo->OuterFocusColor(), clBlack);
    EXPECT_EQ(combo->SelectTextColor(), clLime);
    // Focused, the field shows the opaque selection: SelectColor right of the text.
    combo->SetFocus();
    Settle();
    EXPECT_EQ(PixelOf(combo, 150, 8), ColorToRGB(combo->SelectColor()));

    Click(fmboxs->CBComboTransparentSelect);
    EXPECT_TRUE(combo->TransparentSelect());
    EXPECT_EQ(combo->InnerFocusColor(), clWhite);
    EXPECT_EQ(combo->OuterFocusColor(), clGray);
    EXPECT_EQ(combo->SelectTextColor(), clBlue);
}

TEST_F(Boxes, OpenBoxButtonTurnsTransparentAndTheHeaderFoldsTheBox) {
    TvxOpenBox* box = fmboxs->vxOpenBox1;
    ASSERT_NE(box, nullptr);
    // The point (12, 12) lies on the open box's button, which is painted in BtnColor until it
    // turns transparent.
    EXPECT_EQ(PixelOf(box, 12, 12), ColorToRGB(box->BtnColor()));
    Click(fmboxs->CBBtnTransparent);
    EXPECT_TRUE(box->BtnTransparent());
    EXPECT_EQ(PixelOf(box, 12, 12), ColorToRGB(fmboxs->Color())) << "the window shows through";

    // A click on the header at (50, 10) folds the box down to its button height plus 5. A second
    // click opens it again to OpenHeight.
    Click(box, 50, 10);
    EXPECT_TRUE(box->CloseBox());
    EXPECT_EQ(box->Height(), box->BtnHeight() + 5);
    EXPECT_EQ(PixelOf(fmboxs, box->Left() + 20, box->Top() + 100), ColorToRGB(fmboxs->Color()))
        << "the folded box's check box is gone";
    Click(box, 50, 10);
    EXPECT_EQ(box->Height(), box->OpenHeight());
}

TEST_F(Boxes, PictureCheckBoxesSetTransparencyStretchingAndTiling) {
    TvxImage* image = fmboxs->AImage1;
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->Stretch());
    EXPECT_TRUE(image->GlyphTransparent());
    // The key colour is taken from the glyph's bottom-left pixel.
    const COLORREF key = PictureAt(image->Glyph(), 0, image->Glyph()->Height() - 1);
    EXPECT_NE(PixelOf(image, 1, 1), key) << "the key colour is left out";
    Click(fmboxs->CBTransparent);
    EXPECT_FALSE(image->GlyphTransparent());
    EXPECT_EQ(PixelOf(image, 1, 1), key);
    Click(fmboxs->CBStretch);
    EXPECT_FALSE(image->Stretch());
    Click(fmboxs->CBWallStyle);
    EXPECT_TRUE(image->WallStyle());
    const int gw = image->Glyph()->Width(), gh = image->Glyph()->Height();
    // After tiling, the point (1.5 glyph width, 1.5 glyph height) falls in the middle of the
    // second tile, so it must match the glyph's own middle.
    EXPECT_EQ(PixelOf(image, gw + gw / 2, gh + gh / 2), PictureAt(image->Glyph(), gw / 2, gh / 2)) << "tiled";
    // Clicking the three boxes again must bring back the settings the window opened with.
    Click(fmboxs->CBTransparent);
    Click(fmboxs->CBStretch);
    Click(fmboxs->CBWallStyle);
    EXPECT_TRUE(image->GlyphTransparent());
    EXPECT_TRUE(image->Stretch());
    EXPECT_FALSE(image->WallStyle());
}

TEST_F(Boxes, CloseButtonHidesTheWindow) {
    // The close button is found by its component name, and the ASSERT stops the test if no
    // component has that name.
    auto* close = static_cast<TControl*>(fmboxs->FindComponent("BtnClose"));
    ASSERT_NE(close, nullptr);
    Click(close);
    EXPECT_FALSE(fmboxs->Visible());
}
