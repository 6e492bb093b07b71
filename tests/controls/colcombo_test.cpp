// The colour combo box: its sixteen items, ColorValue and its events, the swatch drawing.
#include "controls/colcombo.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "indicator_fixture.h"
#include "platform/Gdi.h"

#include <cstdint>

namespace {

// Screen values for the colours the pixel checks expect.
constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255), kGray = RGB(128, 128, 128),
                   kTeal = RGB(0, 128, 128), kRed = RGB(255, 0, 0);

class ColorCombos : public IndicatorTest {
protected:
    // Items are 20 high. The change event logs ColorValue as its integer, so red shows as 255, and
    // the click event logs "click ".
    TvxColorComboBox* MakeCombo() {
        auto* c = new TvxColorComboBox(form);
        c->SetItemHeight(20);
        c->SetOnChange([this, c](TObject*) { log += "change " + std::to_string(c->ColorValue()) + " "; });
        c->SetOnClick([this](TObject*) { log += "click "; });
        return Place(c, 10, 10, 150, 26);
    }
    std::string log;
};

}  // namespace

// The items are made with the window, so there are none before Place. A value set earlier is kept
// and selects index 6, Teal, once the sixteen exist. Each item's object holds its colour as a
// pointer-sized integer.
TEST_F(ColorCombos, WindowBringsTheSixteenColoursAndSelectsTheValue) {
    auto* c = new TvxColorComboBox(form);
    EXPECT_EQ(c->ColorValue(), 0);
    EXPECT_TRUE(c->DisplayNames());
    EXPECT_EQ(c->ColorWidth(), 12);
    EXPECT_EQ(c->Items()->Count(), 0) << "no window yet";
    c->SetColorValue(clTeal);  // stored before the items exist
    Place(c, 10, 10, 150, 26);
    ASSERT_EQ(c->Items()->Count(), 16);
    const char* names[] = {"Black", "Maroon", "Green", "Olive", "Navy",   "Purple",  "Teal", "Gray",
                           "Silver", "Red",   "Lime",  "Yellow", "Blue", "Fuchsia", "Aqua", "White"};
    const TColor colours[] = {clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clGray,
                              clSilver, clRed,   clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(c->Items()->Strings(i), names[i]);
        EXPECT_EQ(TColor(std::intptr_t(c->Items()->Objects(i))), colours[i]) << names[i];
    }
    EXPECT_EQ(c->ItemIndex(), 6);
}

// Red is item 9 and logs 255. A repeat fires nothing. Colours outside the sixteen, such as
// 0x123456, a system colour like clBtnFace or one step past clRed, leave the value and selection
// as they were.
TEST_F(ColorCombos, ColorValueTakesOnlyTheSixteenAndReportsChanges) {
    TvxColorComboBox* c = MakeCombo();
    c->SetColorValue(clRed);
    EXPECT_EQ(c->ItemIndex(), 9);
    EXPECT_EQ(log, "change 255 ");
    c->SetColorValue(clRed);
    EXPECT_EQ(log, "change 255 ") << "unchanged: nothing";
    for (TColor outside : {TColor(0x123456), TColor(clBtnFace), TColor(clRed + 1)}) {
        c->SetColorValue(outside);
        EXPECT_EQ(c->ColorValue(), clRed);
        EXPECT_EQ(c->ItemIndex(), 9);
    }
    EXPECT_EQ(log, "change 255 ");
}

// x 140 of the 150-wide field hits the drop button. The list starts one pixel below the field, and
// Green is item 2, so 2 * 20 + 10 aims at the middle of its row. Choosing it logs the change with
// 32768, clGreen's value, before the click. The Down key then moves to Olive.
TEST_F(ColorCombos, ClickingAnItemSetsTheColourBeforeTheClick) {
    TvxColorComboBox* c = MakeCombo();
    Press(c, 140, 10, 0, true);
    Press(c, 140, 10, 0, false);
    ASSERT_TRUE(c->DroppedDown());
    const int y = c->Height() + 1 + 2 * c->ItemHeight() + 10;  // Green
    Press(c, 60, y, 0, true);
    Press(c, 60, y, 0, false);
    EXPECT_EQ(c->ColorValue(), clGreen);
    EXPECT_EQ(log, "change 32768 click ");
    InjectKey(VK_DOWN, true);
    InjectKey(VK_DOWN, false);
    Settle();
    EXPECT_EQ(c->ColorValue(), clOlive) << "keys choose too";
}

TEST_F(ColorCombos, SwatchIsOutlinedAndFilledAndNamed) {
    TvxColorComboBox* c = MakeCombo();
    c->SetColorValue(clTeal);
    Settle();
    // The field's item is (3, 3) to the button, 20 high; the swatch from Offset 2, 2 in.
    const int left = 3 + 2, top = 3 + 2, bottom = 3 + 20 - 2;
    // With left 5, top 5 and bottom 21, the 12-wide swatch (ColorWidth) has its black outline from
    // x 5 to 16 with teal inside. x 17 is white again, and the name starts no sooner than 5 pixels
    // later.
    EXPECT_EQ(At(c, left, top), kBlack);
    EXPECT_EQ(At(c, left + 11, bottom - 1), kBlack);
    EXPECT_EQ(At(c, left + 1, top + 1), kTeal);
    EXPECT_EQ(At(c, left + 10, bottom - 2), kTeal);
    EXPECT_EQ(At(c, left + 12, top + 5), kWhite);
    EXPECT_GT(Count(c, {left + 17, 3, left + 60, 23}, kBlack, 60), 5) << "the name right of the swatch";
    EXPECT_EQ(Count(c, {left + 12, 3, left + 17, 23}, kBlack, 60), 0);

    // Focused, the field's item is selected: a lowered frame.
    c->SetFocus();
    // Focused, the swatch's corners turn grey at the top-left and white at the bottom-right.
    Settle();
    EXPECT_EQ(At(c, left, top), kGray);
    EXPECT_EQ(At(c, left + 11, bottom - 1), kWhite);

    // Without names the swatch runs to 3 pixels before the item's right edge.
    c->SetDisplayNames(false);
    c->SetColorValue(clRed);
    Settle();
    // For a width of 150 this gives 150 - 2 - 16 - 1 - 3 = 128. The red fill reaches 126, 127 is
    // the frame's light side, and 129 is white as well.
    const int right = c->Width() - 2 - 16 - 1 - 3;
    EXPECT_EQ(At(c, right - 2, top + 5), kRed);
    EXPECT_EQ(At(c, right - 1, top + 5), kWhite) << "the frame's light side";
    EXPECT_EQ(At(c, right + 1, top + 5), kWhite);
}

// Paints with focus and an open list, then deletes the combo. The drawing-object count must return
// to where it started.
TEST_F(ColorCombos, PaintingAndFreeingLeavesNoDrawingObjects) {
    const int before = LiveDrawingObjects();
    TvxColorComboBox* c = MakeCombo();
    c->SetFocus();
    Press(c, 140, 10, 0, true);
    Press(c, 140, 10, 0, false);
    Settle();
    delete c;
    Settle();
    EXPECT_EQ(LiveDrawingObjects(), before);
}

// Only non-default values are written, and ColorValue is written as a colour name. Reading must
// give clFuchsia and write the same text back.
TEST(ColorComboDescriptions, ReadAndWriteBackByteForByte) {
    Headless();
    const std::string text =
        "object F: TForm\n"
        "  Left = 0\n  Top = 0\n  ClientWidth = 300\n  ClientHeight = 200\n"
        "  object C: TvxColorComboBox\n"
        "    Left = 8\n    Top = 8\n    Width = 120\n    Height = 22\n    Color = clWindow\n    ParentColor = False\n"
        "    TabOrder = 0\n    SelectTextColor = clMaroon\n"
        "    ColorValue = clFuchsia\n    DisplayNames = False\n    ColorWidth = 20\n"
        "  end\n"
        "end\n";
    std::unique_ptr<TComponent> made(CreateFromDescription(text, "colcombo.vxform", nullptr));
    ASSERT_NE(made, nullptr);
    auto* c = static_cast<TvxColorComboBox*>(made->FindComponent("C"));
    EXPECT_EQ(c->ColorValue(), clFuchsia);
    EXPECT_EQ(WriteDescription(made.get()), text);
}
