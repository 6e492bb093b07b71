// List boxes, combo boxes and scroll bars on the headless screen, driven by simulated mouse and
// keys: selection in every mode, owner drawing, scrolling, the dropped-down list and its closing.
#include "host/graphics/Canvas.h"
#include "host/stdctrls/ComboBox.h"
#include "host/stdctrls/ListBox.h"
#include "host/stdctrls/ScrollBar.h"
#include "stdctrls_testing.h"

#include <vector>

namespace {

// The colour of an empty, unselected list background; the tests use it to tell that a row is not
// highlighted and that a scroll bar is gone.
const COLORREF kWhite = RGB(255, 255, 255);
// Twenty names in alphabetical order, so indexes follow the letters (olive is 14, nut 13), and
// more of them than the box can show, which brings up a scroll bar.
const char* const kFruit[] = {"apple", "banana", "cherry", "date",  "elder", "fig",   "grape",
                              "hazel", "iris",   "jujube", "kiwi",  "lemon", "mango", "nut",
                              "olive", "peach",  "quince", "rasp",  "sloe",  "tomato"};

class Lists : public StdCtrlsTest {
protected:
    void SetUp() override {
        StdCtrlsTest::SetUp();
        // The bounds are left, top, right, bottom, so the box is 121 wide and 97 high; the
        // owner-draw test relies on that width when it computes item rectangles.
        list = Place(new TListBox(form), {10, 10, 131, 107});
        for (const char* f : kFruit) list->Items()->Add(f);
        // Counts OnClick calls; the key test expects exactly one per key that moves the selection.
        list->SetOnClick([this](TObject*) { ++clicks; });
        // Read after the items are added; Row, RowColour and the expected pixel positions all
        // depend on it.
        h = list->ItemHeight();
        Settle();
    }
    // The middle of item i's row, as shown from the top index.
    int Row(int i) const { return 2 + (i - list->TopIndex()) * h + h / 2; }
    // The row's colour left of its text.
    COLORREF RowColour(int i) const { return Pixel(list, 3, Row(i)); }
    // One character per item in index order, 'x' if selected; the tests compare its first few
    // characters.
    std::string Selection() const {
        std::string s;
        for (int i = 0; i < list->Count(); ++i) s += list->Selected(i) ? 'x' : '.';
        return s;
    }

    TListBox* list = nullptr;
    int clicks = 0, h = 0;
};

} // namespace

TEST_F(Lists, KeysMoveTheSelectionAndScrollItIntoView) {
    // Counts whole rows only, after 2 pixels of border top and bottom; for example a list 97 high
    // with h of 16 shows (97 - 4) / 16 = 5 rows, and the expected indexes below scale with that
    // count.
    const int rows = (list->Height() - 4) / h;
    Click(list, 20, Row(0));
    ASSERT_TRUE(list->Focused());
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_EQ(clicks, 1);
    // With 5 rows, for example, Page Down goes from 0 to 4 with the top unchanged, then to 8 with
    // the top at 4 so item 8 sits on the last row; Up gives 7, and Page Up gives 3 with the top at
    // 3.
    struct Step {
        int key;
        int index, top;
    } steps[] = {
        {VK_DOWN, 1, 0},
        {VK_END, 19, 20 - rows},
        {VK_HOME, 0, 0},
        {VK_NEXT, rows - 1, 0},           // the last item shown
        {VK_NEXT, 2 * rows - 2, rows - 1},  // then a page further
        {VK_UP, 2 * rows - 3, rows - 1},
        {VK_PRIOR, rows - 2, rows - 2},
    };
    // Each key that moves the selection fires OnClick once more, so the expected count grows by
    // one per step.
    int expectedClicks = 1;
    for (const Step& s : steps) {
        Key(s.key);
        EXPECT_EQ(list->ItemIndex(), s.index) << "key " << s.key;
        EXPECT_EQ(list->TopIndex(), s.top) << "key " << s.key;
        EXPECT_EQ(clicks, ++expectedClicks) << "key " << s.key;
    }
    // From the item the steps left selected, the search goes forward to the next item beginning
    // with 'o', olive at index 14.
    Type("o");  // the next item that starts with the letter
    EXPECT_EQ(list->ItemIndex(), 14);
    Key(VK_UP, "c");
    EXPECT_EQ(list->ItemIndex(), 13);  // Ctrl only matters with MultiSelect
}

TEST_F(Lists, TheSelectedItemIsHighlightedAndTheFocusedOneFramed) {
    Click(list, 20, Row(2));
    const COLORREF hl = GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_EQ(Pixel(list, 60, Row(2) - h / 2 + 1), hl);  // inside the row, past the focus frame
    EXPECT_EQ(RowColour(1), kWhite);
    EXPECT_EQ(RowColour(3), kWhite);
    // The text of the selected item in the highlight text colour.
    EXPECT_GT(Ink(list, 3, 60, Row(2), hl), 0);
    // The focus rectangle: a dotted frame round the selected row.
    const int top = 2 + 2 * h;
    // The row's top edge is where the focus frame is drawn; a dotted frame breaks the highlight on
    // about every other pixel, so at least 8 of these 18 differ from it.
    int dots = 0;
    for (int x = 2; x < 20; ++x) dots += Pixel(list, x, top) != hl;
    EXPECT_GE(dots, 8);
    // Without the focus the frame goes, the highlight stays.
    auto* other = Place(new TListBox(form), {200, 10, 260, 60});
    other->SetFocus();
    Settle();
    dots = 0;
    for (int x = 2; x < 20; ++x) dots += Pixel(list, x, top) != hl;
    EXPECT_EQ(dots, 0);
}

TEST_F(Lists, MouseDragsTheSingleSelectionAlong) {
    Down(list, 20, Row(1));
    MoveTo(list, 20, Row(3));
    EXPECT_EQ(list->ItemIndex(), 3);
    Up(list, 20, Row(4));
    EXPECT_EQ(list->ItemIndex(), 4);
    EXPECT_EQ(clicks, 1);  // one click, told when the button is released
    // A single-select list reports -1 for SelCount rather than a count.
    EXPECT_EQ(list->SelCount(), -1);
}

TEST_F(Lists, ExtendedSelectionByShiftAndCtrlClicksAndKeys) {
    list->SetMultiSelect(true);
    Click(list, 20, Row(1));
    Pause();
    // Shift extends from the anchor, item 1, to item 4, selecting the four items between them.
    ClickWith("s", list, 20, Row(4));
    EXPECT_EQ(Selection().substr(0, 6), ".xxxx.");
    EXPECT_EQ(list->SelCount(), 4);
    Pause();
    // Ctrl toggles item 2 off and makes it the new anchor, which the following Shift+Down relies
    // on.
    ClickWith("c", list, 20, Row(2));
    EXPECT_EQ(Selection().substr(0, 6), ".x.xx.");
    Key(VK_DOWN, "s");  // the range from the anchor (item 2) to item 3
    EXPECT_EQ(Selection().substr(0, 6), "..xx..");
    Key(VK_DOWN, "c");  // Ctrl moves the focus only
    EXPECT_EQ(list->ItemIndex(), 4);
    Key(VK_SPACE, "c");
    EXPECT_EQ(Selection().substr(0, 6), "..xxx.");
    // Every selected row is highlighted.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Pixel(list, 60, Row(i) - h / 2 + 1) == GetSysColor(COLOR_HIGHLIGHT), list->Selected(i)) << i;
    // Index 20 is one past the last of the 20 items.
    EXPECT_THROW(list->Selected(20), EListError);
}

// In plain multi-select each click toggles one item: 0 on, 2 on, 0 off again, which leaves only
// item 2; Down then moves the focus to 1 and Space selects it.
TEST_F(Lists, PlainMultiSelectTogglesWithClicksAndSpace) {
    list->SetMultiSelect(true);
    list->SetExtendedSelect(false);
    Click(list, 20, Row(0));
    Pause();
    Click(list, 20, Row(2));
    Pause();
    Click(list, 20, Row(0));
    EXPECT_EQ(Selection().substr(0, 4), "..x.");
    Key(VK_DOWN);
    Key(VK_SPACE);
    EXPECT_EQ(Selection().substr(0, 4), ".xx.");
    EXPECT_EQ(list->ItemIndex(), 1);
}

TEST_F(Lists, OwnerDrawnItemsAreDrawnAndMeasuredByTheirEvents) {
    struct Call {
        int index;
        TRect rect;
        TOwnerDrawState state;
    };
    std::vector<Call> calls;
    list->SetStyle(lbOwnerDrawFixed);
    list->SetItemHeight(20);
    // Records each call, then fills even items lime and odd items red, so the pixels show which
    // item owns a row.
    list->SetOnDrawItem([&](TWinControl* c, int i, TRect r, TOwnerDrawState s) {
        calls.push_back({i, r, s});
        static_cast<TListBox*>(c)->Canvas()->Brush()->SetColor(i % 2 ? clRed : clLime);
        static_cast<TListBox*>(c)->Canvas()->FillRect(r);
    });
    list->SetItemIndex(1);
    list->SetFocus();
    Settle();
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0].index, 0);
    // 2 pixels of border on the left; the right edge is the 121 width less 2 of border and a
    // 16-wide scroll bar; the top is 2 + 20 for the second 20-high row.
    EXPECT_EQ(calls[1].rect, (TRect{2, 22, 131 - 10 - 2 - 16, 42}));  // beside the scroll bar
    EXPECT_TRUE(calls[1].state.Contains(odSelected));
    EXPECT_TRUE(calls[1].state.Contains(odFocused));
    EXPECT_FALSE(calls[0].state.Contains(odSelected));
    // y 12 lies in item 0 (2 to 22), y 52 in item 2 (42 to 62) and y 72 in item 3 (62 to 82).
    EXPECT_EQ(Pixel(list, 40, 12), RGB(0, 255, 0));
    EXPECT_EQ(Pixel(list, 40, 52), RGB(0, 255, 0));
    EXPECT_EQ(Pixel(list, 40, 72), RGB(255, 0, 0));

    list->SetStyle(lbOwnerDrawVariable);
    // Item i measures 10 + 5i: 10, 15, 20, 25 and so on.
    list->SetOnMeasureItem([](TWinControl*, int i, int& height) { height = 10 + 5 * i; });
    list->SetTopIndex(0);
    // Item 3 starts below items 0 to 2 at 2 + 10 + 15 + 20 = 47 and is 25 high, so it ends at 72.
    EXPECT_EQ(list->ItemRect(3), (TRect{2, 2 + 10 + 15 + 20, 131 - 10 - 2 - 16, 2 + 45 + 25}));
    // Item 2 covers 27 up to 47, so y 46 is its last pixel and y 47 the first of item 3.
    EXPECT_EQ(list->ItemAtPos({20, 2 + 44}, true), 2);
    EXPECT_EQ(list->ItemAtPos({20, 2 + 45}, true), 3);
    Click(list, 20, 2 + 50);
    EXPECT_EQ(list->ItemIndex(), 3);
}

TEST_F(Lists, ScrollBarAppearsWhenItemsDoNotFitAndScrollsThem) {
    // The middle of the 16-wide vertical bar, inside the 2-pixel border.
    const int barX = list->Width() - 2 - 8;
    EXPECT_EQ(Pixel(list, barX, 2 + 8), GetSysColor(COLOR_BTNTEXT));  // the up arrow's glyph
    // The middle of the down arrow; it scrolls one row without choosing an item.
    Click(list, barX, list->Height() - 2 - 8);
    EXPECT_EQ(list->TopIndex(), 1);
    EXPECT_EQ(list->ItemIndex(), -1);  // scrolling chooses nothing
    // One wheel notch down moves the top from 1 to 4, three rows.
    InjectMouseWheel(At(list, 20, 20), -120);
    Settle();
    EXPECT_EQ(list->TopIndex(), 4);
    while (list->Count() > 3) list->Items()->Delete(list->Count() - 1);
    Settle();
    EXPECT_EQ(list->TopIndex(), 0);
    EXPECT_EQ(Pixel(list, barX, 2 + 8), kWhite);  // no bar any more
}

TEST_F(Lists, ColumnsFlowTopToBottomAndArrowsCrossThem) {
    list->SetColumns(2);
    Settle();
    // A horizontal scroll bar 16 high takes the bottom, so fewer rows fit in each column.
    const int rows = (list->Height() - 4 - 16) / h;  // a horizontal bar takes the bottom
    const int column = (list->Width() - 4) / 2;
    // Item rows + 1 is the second item of the second column: one column width to the right and one
    // row down.
    EXPECT_EQ(list->ItemRect(rows + 1), (TRect{2 + column, 2 + h, 2 + 2 * column, 2 + 2 * h}));
    EXPECT_EQ(list->ItemAtPos({2 + column + 5, 2 + h + 1}, true), rows + 1);
    Click(list, 10, Row(0));
    // Right goes from item 0 to the item in the same row of the next column, index rows.
    Key(VK_RIGHT);
    EXPECT_EQ(list->ItemIndex(), rows);
    Key(VK_END);
    // End scrolls by whole columns, so the top index is a column's first item.
    EXPECT_EQ(list->TopIndex() % rows, 0);
    EXPECT_GT(list->TopIndex(), 0);
}

TEST_F(Lists, SortedItemsAndSelectionFollowInsertsAndDeletes) {
    list->SetItemIndex(5);  // "fig"
    // Inserting above the selected item shifts it from 5 to 6; the two deletes at 0 bring it back
    // to 5 and then to 4.
    list->Items()->Insert(0, "zero");
    EXPECT_EQ(list->ItemIndex(), 6);
    list->Items()->Delete(0);
    list->Items()->Delete(0);
    EXPECT_EQ(list->ItemIndex(), 4);
    EXPECT_EQ(list->Items()->Strings(4), "fig");
    // Deleting the selected item leaves nothing selected.
    list->Items()->Delete(4);
    EXPECT_EQ(list->ItemIndex(), -1);

    auto* sorted = Place(new TListBox(form), {200, 10, 300, 100});
    sorted->Items()->Add("pear");
    sorted->Items()->Add("Apple");
    // Turning sorting on reorders the items already there, and later Adds go to their sorted
    // place; Text ends each item with "\r\n", the last one included.
    sorted->SetSorted(true);
    sorted->Items()->Add("melon");
    sorted->Items()->Add("banana");
    EXPECT_EQ(sorted->Items()->Text(), "Apple\r\nbanana\r\nmelon\r\npear\r\n");
}

TEST_F(Lists, IntegralHeightShowsWholeItemsOnlyAndItemHeightsStayInRange) {
    list->SetIntegralHeight(true);
    // Asking for half a row more than five rows leaves five whole rows: 4 + 5h.
    list->SetHeight(4 + 5 * h + h / 2);
    EXPECT_EQ(list->Height(), 4 + 5 * h);
    list->SetStyle(lbOwnerDrawFixed);
    // After these three out-of-range values the item height reads 16.
    for (int bad : {0, -3, 100000}) list->SetItemHeight(bad);
    EXPECT_EQ(list->ItemHeight(), 16);
    list->SetStyle(lbOwnerDrawVariable);
    // A measured height of 2^30 is capped at kMaxItemHeight, so item 1 starts right below one
    // capped item and the total for 19 items stays below 2^25.
    list->SetOnMeasureItem([](TWinControl*, int, int& height) { height = 1 << 30; });
    EXPECT_EQ(list->ItemRect(1).top, 2 + TListBox::kMaxItemHeight);
    EXPECT_LT(list->ItemRect(19).top, 1 << 25);
}

namespace {

// One combo box with five colour items; log collects event names in the order they fire, so the
// tests can check both which events fire and their order.
class Combos : public StdCtrlsTest {
protected:
    void SetUp() override {
        StdCtrlsTest::SetUp();
        combo = Place(new TComboBox(form), {10, 10, 150, 31});
        for (const char* f : {"red", "green", "blue", "cyan", "magenta"}) combo->Items()->Add(f);
        combo->SetOnChange([this](TObject*) { log += "change "; });
        combo->SetOnClick([this](TObject*) { log += "click "; });
        combo->SetOnDropDown([this](TObject*) { log += "drop "; });
        combo->SetOnCloseUp([this](TObject*) { log += "closeup "; });
    }
    // Item i of the dropped list, under the box.
    POINT ListItem(int i) const {
        const int h = combo->ItemHeight();
        // The list's frame is the line at y Height(), so item rows begin one pixel lower.
        return {combo->Width() / 2, combo->Height() + 1 + i * h + h / 2};
    }
    TComboBox* combo = nullptr;
    std::string log;
};

} // namespace

TEST_F(Combos, DropDownListOpensUnderTheBoxAndClosesOnChoosing) {
    combo->SetStyle(csDropDownList);
    // A drop-down-list box is its item height plus 8 pixels high.
    EXPECT_EQ(combo->Height(), combo->ItemHeight() + 8);
    Click(combo, 20, 10);
    ASSERT_TRUE(combo->DroppedDown());
    EXPECT_EQ(log, "drop ");
    // The list: a black frame under the box, white items, five of them.
    const int h = combo->ItemHeight();
    // Frame lines at y Height() and Height() + 1 + 5h enclose the five item rows.
    EXPECT_EQ(Pixel(combo, 30, combo->Height()), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(Pixel(combo, 30, combo->Height() + 1 + 5 * h), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_GT(Ink(combo, 2, 60, ListItem(2).y, kWhite), 0);
    // The item under the pointer shows chosen; a click chooses it and closes the list.
    MoveTo(combo, ListItem(2).x, ListItem(2).y);
    EXPECT_EQ(Pixel(combo, 100, ListItem(2).y), GetSysColor(COLOR_HIGHLIGHT));
    Click(combo, ListItem(2).x, ListItem(2).y);
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(combo->Text(), "blue");
    // Choosing fires click, then change, then closeup, all after the drop.
    EXPECT_EQ(log, "drop click change closeup ");
    // The list is gone from the screen; the box shows the item, highlighted while focused.
    EXPECT_EQ(Pixel(combo, 30, combo->Height() + 2), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(Pixel(combo, 40, 4), GetSysColor(COLOR_HIGHLIGHT));
}

TEST_F(Combos, EscapeAndAClickElsewhereCloseWithoutChoosing) {
    combo->SetStyle(csDropDownList);
    auto* edit = Place(new TComboBox(form), {10, 200, 150, 221});
    combo->SetItemIndex(1);
    Click(combo, 20, 10);
    MoveTo(combo, ListItem(4).x, ListItem(4).y);
    Key(VK_ESCAPE);
    // Escape closes without choosing: the hovered item 4 is dropped and item 1 stays, with no
    // click or change logged.
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(combo->ItemIndex(), 1);
    Pause();
    Click(combo, 20, 10);
    ASSERT_TRUE(combo->DroppedDown());
    // The second combo box is named edit; the click that closes the list does not reach it, so the
    // focus stays where it was.
    Click(edit, 20, 10);  // the click closes the list and goes no further
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_FALSE(edit->HasFocus());
    EXPECT_TRUE(combo->HasFocus());
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(log, "drop closeup drop closeup ");
}

TEST_F(Combos, KeysChooseItemsAndOpenTheList) {
    combo->SetStyle(csDropDownList);
    combo->SetFocus();
    Settle();
    // From no selection Down chooses item 0; each of the three keys logs a click then a change.
    Key(VK_DOWN);
    EXPECT_EQ(combo->Text(), "red");
    Key(VK_DOWN);
    Key(VK_END);
    EXPECT_EQ(combo->ItemIndex(), 4);
    EXPECT_EQ(log, "click change click change click change ");
    log.clear();
    Type("g");
    EXPECT_EQ(combo->Text(), "green");
    // Alt+Down opens the list instead of choosing an item.
    Key(VK_DOWN, "a");
    ASSERT_TRUE(combo->DroppedDown());
    Key(VK_DOWN);
    Key(VK_DOWN);
    EXPECT_EQ(combo->ItemIndex(), 1);  // moving in the open list chooses nothing yet
    // Return chooses the item the two Downs moved to in the open list, index 3.
    Key(VK_RETURN);
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(combo->Text(), "cyan");
    Key(VK_F4);
    EXPECT_TRUE(combo->DroppedDown());
    // Closing by code keeps the chosen text.
    combo->SetDroppedDown(false);
    EXPECT_EQ(combo->Text(), "cyan");
}

TEST_F(Combos, DropDownStyleEditsTheTextAndTheButtonOpensTheList) {
    Click(combo, 20, 10);
    EXPECT_FALSE(combo->DroppedDown());  // a click in the text edits it
    ASSERT_TRUE(combo->HasFocus());
    // Each typed character fires change; "gr" names no item, so the index is -1.
    Type("gr");
    EXPECT_EQ(combo->Text(), "gr");
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(log, "change change ");
    log.clear();
    // Down from -1 goes to item 0 and selects all 3 characters of its text.
    Key(VK_DOWN);  // the next item, text and all
    EXPECT_EQ(combo->Text(), "red");
    EXPECT_EQ(combo->SelLength(), 3);
    // The middle of the 16-wide drop button at the right edge, inside the border.
    const int buttonX = combo->Width() - 2 - 8;
    Click(combo, buttonX, 10);
    ASSERT_TRUE(combo->DroppedDown());
    Click(combo, ListItem(3).x, ListItem(3).y);
    EXPECT_EQ(combo->Text(), "cyan");
    EXPECT_EQ(log, "click change drop click change closeup ");
    // "Blue" matches the item "blue" in spite of the capital letter.
    combo->SetText("Blue");  // a text naming an item chooses it
    EXPECT_EQ(combo->ItemIndex(), 2);
}

TEST_F(Combos, OwnerDrawnComboDrawsItsFieldAndListThroughOnDrawItem) {
    std::vector<std::pair<int, TOwnerDrawState>> calls;
    combo->SetStyle(csOwnerDrawFixed);
    combo->SetItemHeight(18);
    combo->SetOnDrawItem([&](TWinControl* c, int i, TRect r, TOwnerDrawState s) {
        EXPECT_EQ(c, combo);
        calls.push_back({i, s});
        combo->Canvas()->Brush()->SetColor(i == 3 ? clRed : clYellow);
        combo->Canvas()->FillRect(r);
    });
    combo->SetItemIndex(3);
    Settle();
    // An owner-drawn fixed box is its item height, 18, plus 6 pixels high.
    EXPECT_EQ(combo->Height(), 18 + 6);
    ASSERT_FALSE(calls.empty());
    EXPECT_TRUE(calls.back().second.Contains(odComboBoxEdit));
    EXPECT_EQ(Pixel(combo, 20, 12), RGB(255, 0, 0));
    calls.clear();
    Click(combo, 20, 10);
    ASSERT_TRUE(combo->DroppedDown());
    // Row middles sit at Height() + 1 + i * 18 + 9: item 0 is yellow and item 3, the chosen one,
    // red.
    EXPECT_EQ(Pixel(combo, 20, combo->Height() + 1 + 9), RGB(255, 255, 0));      // item 0
    EXPECT_EQ(Pixel(combo, 20, combo->Height() + 1 + 3 * 18 + 9), RGB(255, 0, 0));  // item 3
    bool listDrawn = false;
    // Looks for item 3 drawn selected in the list, as opposed to the box's own field, which
    // carries odComboBoxEdit.
    for (const auto& [i, s] : calls) listDrawn |= i == 3 && s.Contains(odSelected) && !s.Contains(odComboBoxEdit);
    EXPECT_TRUE(listDrawn);
}

TEST_F(Combos, TheListOpensAboveWhenThereIsNoRoomBelow) {
    // The form is moved down to y 700, which leaves no room below the box for the list.
    form->SetBounds(kFormX, 700, 400, 60);
    Settle();
    combo->SetStyle(csDropDownList);
    Click(combo, 20, 10);
    ASSERT_TRUE(combo->DroppedDown());
    const int h = combo->ItemHeight();
    // Above the box, the list's bottom frame is at y -1 and its top frame at -(5h + 2): five rows
    // plus two frame lines.
    EXPECT_EQ(Pixel(combo, 30, -1), GetSysColor(COLOR_WINDOWFRAME));  // its bottom frame
    EXPECT_EQ(Pixel(combo, 30, -(5 * h + 2)), GetSysColor(COLOR_WINDOWFRAME));
}

namespace {

class ScrollBars : public StdCtrlsTest {
protected:
    void SetUp() override {
        StdCtrlsTest::SetUp();
        // 116 by 16, so two 16-pixel arrows leave an 84-pixel track; the scroll event records each
        // code and position.
        bar = Place(new TScrollBar(form), {10, 10, 126, 26});  // arrows 16, track 84
        bar->SetOnChange([this](TObject*) { ++changes; });
        bar->SetOnScroll([this](TObject*, TScrollCode code, int& pos) {
            codes.push_back(code);
            positions.push_back(pos);
        });
    }
    TScrollBar* bar = nullptr;
    int changes = 0;
    std::vector<TScrollCode> codes;
    std::vector<int> positions;
};

} // namespace

TEST_F(ScrollBars, ArrowsPagesAndThumbMoveThePosition) {
    bar->SetLargeChange(10);
    // x 110 is inside the right arrow, which covers 100 to 116.
    Click(bar, 110, 8);  // right arrow
    EXPECT_EQ(bar->Position(), 1);
    Click(bar, 90, 8);  // the track right of the thumb
    EXPECT_EQ(bar->Position(), 11);
    EXPECT_EQ(codes, (std::vector<TScrollCode>{scLineDown, scEndScroll, scPageDown, scEndScroll}));
    // The thumb, dragged to the middle of the track.
    codes.clear(), positions.clear();
    // The 16-long thumb travels 84 - 16 = 68 pixels over 0 to 100, so at 11 it starts at 16 + 748
    // / 100 = 23, and adding 8 reaches its middle, 31.
    const int thumb = 16 + 11 * (84 - 16) / 100 + 8;
    Down(bar, thumb, 8);
    MoveTo(bar, thumb + 20, 8);
    // The thumb is held 8 pixels from its start, so releasing at 58 puts its start at 50 and gives
    // (50 - 16) * 100 / 68 = 50.
    Up(bar, 16 + 42, 8);
    EXPECT_EQ(bar->Position(), 50);
    EXPECT_EQ(codes.front(), scTrack);
    EXPECT_EQ(codes[codes.size() - 2], scPosition);
    EXPECT_EQ(codes.back(), scEndScroll);
    EXPECT_EQ(positions[positions.size() - 2], 50);
    // The thumb is drawn where the position puts it.
    EXPECT_EQ(Pixel(bar, 16 + 34 + 8, 8), GetSysColor(COLOR_BTNFACE));
}

TEST_F(ScrollBars, HeldArrowRepeatsUntilReleasedAndKeysScrollToo) {
    // The press steps once; repeating starts after 400 ms and then adds one step every 50 ms, 4
    // steps in 200 ms.
    Down(bar, 110, 8);
    EXPECT_EQ(bar->Position(), 1);
    Wait(399);
    EXPECT_EQ(bar->Position(), 1);
    Wait(1);
    EXPECT_EQ(bar->Position(), 2);
    Wait(200);
    EXPECT_EQ(bar->Position(), 6);
    MoveTo(bar, 60, 30);  // off the arrow: the repeat pauses
    Wait(200);
    EXPECT_EQ(bar->Position(), 6);
    Up(bar, 60, 30);
    EXPECT_TRUE(bar->Focused());
    Key(VK_END);
    EXPECT_EQ(bar->Position(), 100);
    Key(VK_LEFT);
    EXPECT_EQ(bar->Position(), 99);
    Key(VK_HOME);
    EXPECT_EQ(bar->Position(), 0);
}

TEST_F(ScrollBars, RangesAreCheckedAndTheKindTurnsTheBar) {
    // -5 lies below Min 0, so it throws and Max stays at 100.
    EXPECT_THROW(bar->SetMax(-5), EInvalidOperation);
    EXPECT_EQ(bar->Max(), 100);
    bar->SetPageSize(20);
    bar->SetPosition(95);  // the page ends at Max
    // With a page of 20 the highest position is 100 - 20 + 1 = 81.
    EXPECT_EQ(bar->Position(), 81);
    EXPECT_THROW(bar->SetPageSize(200), EInvalidOperation);
    bar->SetParams(-10, -50, 50);
    EXPECT_EQ(bar->Position(), -10);
    // Only two calls changed the position, to 81 and to -10.
    EXPECT_EQ(changes, 2);
    bar->SetKind(sbVertical);
    // Turning the bar vertical swaps its 116 by 16 size.
    EXPECT_EQ(bar->Width(), 16);
    EXPECT_EQ(bar->Height(), 116);
    Settle();
    // The up arrow's glyph points up: its tip row is one pixel wide.
    EXPECT_EQ(Pixel(bar, 8, 6), GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(Pixel(bar, 7, 6), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(Pixel(bar, 5, 9), GetSysColor(COLOR_BTNTEXT));
}
