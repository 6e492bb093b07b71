// The list and combo boxes' item drawing: wallpaper caches, selection colours, pictures, text,
// the focus frame, item heights that follow the font, and their descriptions.
#include "controls/BoxCtrls.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/graphics/Font.h"
#include "host/stdctrls/FontMetrics.h"
#include "host/stdctrls2/ImageList.h"
#include "indicator_fixture.h"
#include "platform/Gdi.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255), kFuchsia = RGB(255, 0, 255), kLime = RGB(0, 255, 0),
                   kYellow = RGB(255, 255, 0), kNavy = RGB(0, 0, 128), kRed = RGB(255, 0, 0),
                   kBlue = RGB(0, 0, 255), kGray = RGB(128, 128, 128), kGreen = RGB(0, 128, 0);

// A picture of one colour, with its top-left pixel in Corner and its bottom-left in Key.
std::unique_ptr<TBitmap> Picture(int w, int h, TColor fill, TColor corner, TColor key) {
    // Fills the whole picture with one colour, then overwrites two single pixels. The tests can
    // then check that the top-left corner is drawn and that the bottom-left key colour is left
    // out. With a height of 1 both writes hit the same pixel and the key colour wins.
    auto b = std::make_unique<TBitmap>();
    b->SetSize(w, h);
    b->Canvas()->Brush()->SetColor(fill);
    b->Canvas()->FillRect({0, 0, w, h});
    b->Canvas()->SetPixels(0, 0, corner);
    b->Canvas()->SetPixels(0, h - 1, key);
    return b;
}

// The fixture builds owner-drawn list boxes on the shared form, clicks their items through
// injected mouse input and finds colours column by column in the painted result.
class ItemBoxes : public IndicatorTest {
protected:
    // An item height of 20 is not a multiple of the 8-pixel wallpaper tiles, which shows whether
    // the tiling restarts per item. Half of it, 10, is the row that pictures are centred on.
    static constexpr int kItem = 20;

    // The item height is set before the items are added. The final Settle lets the box paint
    // before any pixel is read. At 100 pixels high the box holds five 20-pixel items.
    TvxListBox* MakeList(int count = 3) {
        auto* l = new TvxListBox(form);
        Place(l, 10, 10, 150, 100);
        l->SetItemHeight(kItem);
        for (int i = 0; i < count; ++i) l->Items()->Add("Item " + std::to_string(i));
        Settle();
        return l;
    }
    // Clicks item i of a list box.
    void ClickItem(TvxListBox* l, int i) {
        // The press lands 5 pixels in from the item's right end and 2 down, away from the picture
        // and text drawn at its left.
        const TRect r = l->ItemRect(i);
        // A press and a release at the same point make one whole click.
        Press(l, r.right - 5, r.top + 2, 0, true);
        Press(l, r.right - 5, r.top + 2, 0, false);
    }
    // The leftmost column of an item at which pixels of the colour appear (-1: none).
    static int FirstColumnOf(TControl* c, const TRect& item, COLORREF colour, int slack = 60) {
        // Each column of the item is taken as a 1-pixel-wide strip, scanned left to right. The
        // first strip holding any pixel within slack of the colour gives the answer.
        for (int x = item.left; x < item.right; ++x)
            if (Count(c, {x, item.top, x + 1, item.bottom}, colour, slack) > 0) return x;
        return -1;
    }
};

}  // namespace

// Checks the values a new list box and combo box carry before anything is set.
TEST_F(ItemBoxes, ListBoxStartsOwnerDrawnWithThePartsDefaults) {
    auto* l = new TvxListBox(form);
    EXPECT_EQ(l->Style(), lbOwnerDrawFixed);
    EXPECT_EQ(l->Offset(), 2);
    EXPECT_TRUE(l->TransparentSelect());
    EXPECT_EQ(l->SelectColor(), clWindow);
    EXPECT_EQ(l->SelectTextColor(), clNavy);
    EXPECT_TRUE(l->UseFocusFrame());
    EXPECT_EQ(l->InnerFocusColor(), clWhite);
    EXPECT_EQ(l->OuterFocusColor(), clGray);
    EXPECT_TRUE(l->ItemWallPaper()->Empty());
    EXPECT_EQ(l->ImageList(), nullptr);
    auto* c = new TvxComboBox(form);
    EXPECT_EQ(c->Style(), csOwnerDrawFixed);
    EXPECT_EQ(c->SelectTextColor(), clNavy);
}

TEST_F(ItemBoxes, WallpaperStartsAgainAtEveryItemAndKeepsTheSelectionWhenTransparent) {
    TvxListBox* l = MakeList();
    l->SetFocus();
    // The tile is white with one fuchsia top-left pixel, and its key is white like its fill.
    // Fuchsia therefore appears every 8 columns and rows from each item's corner: r.left + 80 is
    // 10 tiles in and r.top + 8 one tile down.
    const auto wall = Picture(8, 8, clWhite, clFuchsia, clWhite);
    l->SetItemWallPaper(wall.get());
    ClickItem(l, 1);
    ASSERT_EQ(l->ItemIndex(), 1);
    for (int i = 0; i < 3; ++i) {
        const TRect r = l->ItemRect(i);
        // Item height 20 is no multiple of the 8 pixel tile: the cache starts each item afresh.
        EXPECT_EQ(At(l, r.left + 80, r.top + 8), kFuchsia) << "item " << i;
        // The pixel one step diagonally from a tile corner is plain white, so the tile is not
        // stretched.
        EXPECT_EQ(At(l, r.left + 81, r.top + 9), kWhite) << "item " << i;
        // Column 104 is 13 tiles in and row 16 is 2 tiles down. The same offsets hold in every
        // item because the tiling starts again at each item's top.
        EXPECT_EQ(At(l, r.left + 104, r.top + 16), kFuchsia) << "item " << i;
    }
    const TRect sel = l->ItemRect(1);
    EXPECT_GT(Count(l, sel, kNavy, 40), 5) << "the selected item's text is in SelectTextColor";
    EXPECT_EQ(Count(l, l->ItemRect(0), kNavy, 40), 0);

    // Off, the selection shows its own wallpaper, or without one SelectColor.
    l->SetTransparentSelect(false);
    // Every pixel of this tile is lime, so any non-text point of the selected item must read lime.
    const auto lime = Picture(8, 8, clLime, clLime, clLime);
    l->SetSelectItemWallPaper(lime.get());
    l->SetSelectTextColor(clRed);
    Settle();
    EXPECT_EQ(At(l, sel.left + 40, sel.top + 1), kLime);
    EXPECT_EQ(At(l, sel.left + 80, sel.top + 8), kLime);
    EXPECT_GT(Count(l, sel, kRed, 40), 5);
    // Item 2 is not selected, so it keeps the ordinary wallpaper.
    EXPECT_EQ(At(l, l->ItemRect(2).left + 80, l->ItemRect(2).top + 8), kFuchsia);
    // An empty bitmap removes the selection wallpaper, which leaves SelectColor to fill the
    // selected item.
    TBitmap none;
    l->SetSelectItemWallPaper(&none);
    l->SetSelectColor(clYellow);
    Settle();
    EXPECT_EQ(At(l, sel.left + 80, sel.top + 8), kYellow);
}

TEST_F(ItemBoxes, WithoutWallpaperTheTransparentSelectionIsStillFilled) {
    TvxListBox* l = MakeList();
    l->SetSelectColor(clYellow);
    ClickItem(l, 2);
    const TRect sel = l->ItemRect(2), other = l->ItemRect(0);
    // With no wallpaper at all, the selected item's right end is still painted yellow while an
    // unselected item stays white.
    EXPECT_EQ(At(l, sel.right - 3, sel.top + 3), kYellow);
    EXPECT_EQ(At(l, other.right - 3, other.top + 3), kWhite);
}

TEST_F(ItemBoxes, FocusedItemGetsTheTwoColourFrameOrTheDottedRectangle) {
    TvxListBox* l = MakeList();
    l->SetInnerFocusColor(clLime);
    l->SetOuterFocusColor(clRed);
    l->SetFocus();
    ClickItem(l, 1);
    const TRect r = l->ItemRect(1);
    // The inner colour runs along the top and left edges of the item; the outer colour runs along
    // the bottom and right.
    EXPECT_EQ(At(l, r.left, r.top), kLime);
    EXPECT_EQ(At(l, r.left, r.bottom - 2), kLime);
    EXPECT_EQ(At(l, r.right - 1, r.bottom - 1), kRed);
    EXPECT_EQ(At(l, r.right - 1, r.top + 1), kRed);
    l->SetUseFocusFrame(false);
    Settle();
    EXPECT_EQ(Count(l, r, kLime) + Count(l, r, kRed), 0);
    // With the frame off, slack 0 demands exact black, and more than 10 such pixels in the item's
    // top row mark the dotted rectangle.
    EXPECT_GT(Count(l, {r.left, r.top, r.right, r.top + 1}, RGB(0, 0, 0), 0), 10) << "dotted rectangle";
}

TEST_F(ItemBoxes, PicturesComeFromTheImageListByIndexElseFromTheStateGlyph) {
    TvxListBox* l = MakeList(4);
    l->SetOffset(4);
    const auto glyph = Picture(6, 6, clBlue, clBlue, clFuchsia);
    const auto selGlyph = Picture(6, 6, clRed, clRed, clFuchsia);
    l->SetGlyph(glyph.get());
    l->SetSelectGlyph(selGlyph.get());
    auto* images = new TImageList(form);
    images->SetWidth(10);
    images->SetHeight(10);
    // A 20 x 10 strip added to a list of 10 x 10 images gives two images, so only items 0 and 1
    // have one.
    const auto green = Picture(20, 10, clGreen, clGreen, clGreen);
    images->Add(green.get(), nullptr);  // two images: items 0 and 1
    l->SetImageList(images);
    ClickItem(l, 3);
    Settle();
    const int mid = kItem / 2;
    const TRect r0 = l->ItemRect(0), r2 = l->ItemRect(2), r3 = l->ItemRect(3);
    // The 10-pixel image starts at the 4-pixel offset and is centred on row 10, covering rows mid
    // - 5 to mid + 4.
    EXPECT_EQ(At(l, r0.left + 4, r0.top + mid - 5), kGreen);
    EXPECT_EQ(At(l, r0.left + 13, r0.top + mid + 4), kGreen);
    // Column 3 lies inside the offset, so it keeps the background.
    EXPECT_EQ(At(l, r0.left + 3, r0.top + mid), kWhite);
    // The text starts right of the image (its first letter may start a pixel in).
    EXPECT_NEAR(FirstColumnOf(l, r0, RGB(0, 0, 0)), r0.left + 4 + 10 + 2 + 0.5, 0.5);
    // Item 2 has no image: the glyph, its bottom-left colour left out.
    EXPECT_EQ(At(l, r2.left + 4, r2.top + mid - 3), kBlue);
    // The 6-high glyph covers rows mid - 3 to mid + 2, so row mid + 2 at column 0 is its
    // bottom-left key pixel.
    EXPECT_EQ(At(l, r2.left + 4, r2.top + mid + 2), kWhite) << "the key colour is not drawn";
    // Here the text begins after offset 4, the 6-wide glyph and a 2-pixel gap.
    EXPECT_NEAR(FirstColumnOf(l, r2, RGB(0, 0, 0)), r2.left + 4 + 6 + 2 + 0.5, 0.5);
    // Item 3 is the selected one, so it shows the red selection glyph.
    EXPECT_EQ(At(l, r3.left + 5, r3.top + mid), kRed) << "the selected glyph";

    // Freeing the image list clears the box's reference to it, and item 0 falls back to the blue
    // glyph.
    delete images;
    Settle();
    EXPECT_EQ(l->ImageList(), nullptr);
    EXPECT_EQ(At(l, r0.left + 5, r0.top + mid), kBlue);
}

TEST_F(ItemBoxes, OnDrawItemReplacesPictureAndTextButNotTheBackground) {
    TvxListBox* l = MakeList();
    const auto glyph = Picture(6, 6, clBlue, clBlue, clFuchsia);
    l->SetGlyph(glyph.get());
    l->SetSelectColor(clYellow);
    std::vector<int> drawn;
    l->SetOnDrawItem([&](TWinControl* c, int i, TRect, TOwnerDrawState) {
        EXPECT_EQ(c, l);
        drawn.push_back(i);
    });
    ClickItem(l, 0);
    // At least one call is expected for each of the three items.
    EXPECT_GE(drawn.size(), 3u);
    const TRect r = l->ItemRect(0);
    // No glyph blue and no black text appear in item 0, yet its background is still SelectColor.
    EXPECT_EQ(Count(l, r, kBlue) + Count(l, r, RGB(0, 0, 0), 60), 0);
    EXPECT_EQ(At(l, r.left + 50, r.top + 5), kYellow);
}

TEST_F(ItemBoxes, FontChangesSetTheListHeightAndOnlyRaiseTheComboHeight) {
    TvxListBox* l = MakeList();
    auto* c = Place(new TvxComboBox(form), 170, 10, 120, 20);
    c->SetItemHeight(60);
    // The list's item height follows the font both up (size 20) and down (size 8). The combo stays
    // at 60 because neither font is taller.
    for (int size : {20, 8}) {
        l->Font()->SetSize(size);
        c->Font()->SetSize(size);
        Settle();
        EXPECT_EQ(l->ItemHeight(), MeasureFont(l->Font()).Height + 1) << size;
        EXPECT_EQ(c->ItemHeight(), 60) << "never lowered";
    }
    // At size 60 the font outgrows 60 pixels, so the combo's item height rises to the font height
    // + 1 and the combo becomes 6 pixels taller than that.
    c->Font()->SetSize(60);
    Settle();
    EXPECT_GT(c->ItemHeight(), 60);
    EXPECT_EQ(c->ItemHeight(), MeasureFont(c->Font()).Height + 1);
    EXPECT_EQ(c->Height(), c->ItemHeight() + 6);
}

TEST_F(ItemBoxes, ComboFieldAndDroppedListDrawItemsTheirWay) {
    auto* c = Place(new TvxComboBox(form), 10, 10, 150, 20);
    for (const char* s : {"One", "Two", "Three"}) c->Items()->Add(s);
    c->SetItemHeight(20);
    c->SetSelectColor(clYellow);
    c->SetTransparentSelect(false);
    const auto wall = Picture(8, 8, clLime, clLime, clLime);
    c->SetItemWallPaper(wall.get());
    c->SetItemIndex(1);
    Settle();
    // Item 1 is chosen, but the unfocused field paints the wallpaper rather than SelectColor.
    EXPECT_EQ(At(c, 5, 5), kLime) << "the field, unfocused, shows the wallpaper";
    const int h = c->ItemHeight();
    // The click lands at x 140 of a 150-wide combo, near its right end, and opens the list.
    Press(c, 140, 10, 0, true);
    Press(c, 140, 10, 0, false);
    ASSERT_TRUE(c->DroppedDown());
    // The dropped list: item 1 chosen and filled with SelectColor, the others on the wallpaper.
    EXPECT_EQ(At(c, 60, c->Height() + 1 + 1 * h + 5), kYellow);
    EXPECT_EQ(At(c, 60, c->Height() + 1 + 2 * h + 5), kLime);
    // Clicking item 2 closes the list and chooses that item.
    Press(c, 60, c->Height() + 1 + 2 * h + 5, 0, true);
    Press(c, 60, c->Height() + 1 + 2 * h + 5, 0, false);
    EXPECT_FALSE(c->DroppedDown());
    EXPECT_EQ(c->ItemIndex(), 2);
    EXPECT_EQ(At(c, 5, 5), kYellow) << "the focused field shows the selection";
}

TEST_F(ItemBoxes, BadValuesAndPaintingLeaveNothingBehind) {
    // The count of drawing objects is taken before the scope and compared after it, so every
    // object made inside must be freed.
    const int before = LiveDrawingObjects();
    {
        TvxListBox* l = MakeList();
        const auto wall = Picture(8, 8, clWhite, clFuchsia, clWhite);
        l->SetItemWallPaper(wall.get());
        l->SetSelectItemWallPaper(wall.get());
        l->SetTransparentSelect(false);
        auto* images = new TImageList(form);
        l->SetImageList(images);  // empty: no item has an image
        l->SetColumns(2);
        // An offset of 255 is wider than the 150-pixel box.
        l->SetOffset(255);
        ClickItem(l, 0);
        l->SetFocus();
        l->Items()->Clear();  // the focus drawn with no item
        Settle();
        auto* c = Place(new TvxComboBox(form), 170, 10, 120, 20);
        c->SetItemWallPaper(wall.get());
        // Index 7 does not exist in an empty combo, so the index reads -1.
        c->SetItemIndex(7);
        EXPECT_EQ(c->ItemIndex(), -1);
        Settle();
        // The combo, list and image list are freed before the count is compared.
        delete c;
        delete l;
        delete images;
        Settle();
    }
    EXPECT_EQ(LiveDrawingObjects(), before);
}

TEST(ItemBoxDescriptions, ReadAndWriteBackByteForByte) {
    Headless();
    const std::string text =
        "object F: TForm\n"
        "  Left = 0\n  Top = 0\n  ClientWidth = 300\n  ClientHeight = 200\n"
        "  object Images: TImageList\n  end\n"
        "  object L: TvxListBox\n"
        "    Left = 8\n    Top = 8\n    Width = 120\n    Height = 97\n    Color = clWindow\n    ParentColor = False\n"
        "    TabOrder = 0\n"
        "    ItemHeight = 21\n    Items.Strings = (\n      'a'\n      'b')\n    MultiSelect = True\n"
        "    ImageList = Images\n    Offset = 4\n    TransparentSelect = False\n    SelectColor = clYellow\n"
        "    SelectTextColor = clMaroon\n    UseFocusFrame = False\n    InnerFocusColor = clSilver\n"
        "    OuterFocusColor = clBlack\n"
        "  end\n"
        "  object C: TvxComboBox\n"
        "    Left = 140\n    Top = 8\n    Width = 120\n    Height = 26\n    Color = clWindow\n    ParentColor = False\n"
        "    TabOrder = 1\n"
        "    ItemHeight = 20\n    Items.Strings = (\n      'x'\n      'y')\n    ItemIndex = 1\n"
        "    SelectTextColor = clBlue\n"
        "  end\n"
        "end\n";
    std::unique_ptr<TComponent> made(CreateFromDescription(text, "boxes.vxform", nullptr));
    ASSERT_NE(made, nullptr);
    auto* l = static_cast<TvxListBox*>(made->FindComponent("L"));
    // The ImageList property, stored as a component name, resolves to the Images component on the
    // same form.
    EXPECT_EQ(l->ImageList(), made->FindComponent("Images"));
    EXPECT_EQ(l->ItemHeight(), 21);
    EXPECT_EQ(static_cast<TvxComboBox*>(made->FindComponent("C"))->ItemIndex(), 1);
    // Writing back gives the identical text, so the text lists exactly the properties the writer
    // emits, in its order.
    EXPECT_EQ(WriteDescription(made.get()), text);
}
