// Draw and string grids on the headless screen: navigation, selection, editing a cell, sizing
// and moving by mouse, scroll bars, painting and streaming.
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "support/forms_testing.h"
#include "host/grids/InplaceEdit.h"
#include "host/grids/StringGrid.h"
#include "platform/codecs/Png.h"

#include <filesystem>

#include <memory>

namespace {

constexpr COLORREF kFace = RGB(192, 192, 192), kWhite = RGB(255, 255, 255), kNavy = RGB(0, 0, 128),
                   kBlack = RGB(0, 0, 0);

// A 200 x 100 string grid of 5 x 5 cells (64 x 24, one fixed row and column) on a form: its
// client area, inside the 2-pixel frame and the scroll bars, is 180 x 80.
class Grids : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        form = MakeForm({50, 50, 450, 350});
        grid = new TStringGrid(form);
        grid->SetParent(form);
        grid->SetBounds(10, 10, 200, 100);
        form->Show();
        grid->SetFocus();
        Settle();
    }
    // A client point of the grid on the screen.
    POINT Screen(int x, int y) const {
        const POINT o = grid->ClientOrigin();
        return {o.x + 2 + x, o.y + 2 + y};
    }
    POINT CellCentre(int c, int r) const {
        const TRect rect = grid->CellRect(c, r);
        return Screen((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }
    COLORREF Pixel(int x, int y) const {
        const POINT p = Screen(x, y);
        return ScreenPixel(p.x, p.y);
    }
    // Each input is handled before the next, as a person's would be.
    static void Key(int vk, std::initializer_list<int> mods = {}) {
        for (int m : mods) Step([m] { InjectKey(m, true); });
        Step([vk] { InjectKey(vk, true); });
        Step([vk] { InjectKey(vk, false); });
        for (int m : mods) Step([m] { InjectKey(m, false); });
    }
    static void Type(const std::string& s) {
        for (char c : s) Step([c] { InjectChar(static_cast<unsigned char>(c)); });
    }
    // What the screen showed, for a failing test to leave behind.
    void SaveScreen(const std::string& name) const {
        std::filesystem::create_directories(VX_TEST_OUT);
        WritePng(Headless().CaptureScreen(form->BoundsRect()), std::string(VX_TEST_OUT) + "/" + name + ".png");
    }
    static void Step(const std::function<void()>& input) {
        input();
        Settle();
    }
    static void Press(POINT p) {
        InjectMouseMove(p);
        InjectMouseButton(p, 0, true);
        Settle();
    }
    static void Release(POINT p) {
        InjectMouseMove(p);
        InjectMouseButton(p, 0, false);
        Settle();
    }
    // A click that is not the second of a double click.
    static void Click(POINT p) {
        Headless().Advance(1000);
        Press(p);
        Release(p);
    }

    TForm* form = nullptr;
    TStringGrid* grid = nullptr;
};

struct Where {
    int col, row, left, top;
    friend bool operator==(const Where&, const Where&) = default;
};
std::ostream& operator<<(std::ostream& os, const Where& w) {
    return os << "cell (" << w.col << "," << w.row << ") view (" << w.left << "," << w.top << ")";
}

}  // namespace

TEST_F(Grids, KeysMoveTheCurrentCellAndKeepItInView) {
    EXPECT_EQ(grid->VisibleColCount(), 1);
    EXPECT_EQ(grid->VisibleRowCount(), 2);
    const struct {
        int vk;
        std::initializer_list<int> mods;
        Where after;
    } steps[] = {
        {VK_DOWN, {}, {1, 2, 1, 1}},
        {VK_DOWN, {}, {1, 3, 1, 2}},         // row 3 is cut off: the view moves one row
        {VK_DOWN, {}, {1, 4, 1, 3}},
        {VK_DOWN, {}, {1, 4, 1, 3}},         // the last row
        {VK_RIGHT, {}, {2, 4, 2, 3}},
        {VK_HOME, {VK_CONTROL}, {1, 1, 1, 1}},
        {VK_END, {VK_CONTROL}, {4, 4, 4, 3}},
        {VK_PRIOR, {}, {4, 2, 4, 1}},        // a page is the two rows that show whole
        {VK_HOME, {}, {1, 2, 1, 1}},
    };
    for (const auto& s : steps) {
        Key(s.vk, s.mods);
        EXPECT_EQ((Where{grid->Col(), grid->Row(), grid->LeftCol(), grid->TopRow()}), s.after) << s.vk;
    }
    Key(VK_DOWN, {VK_SHIFT});
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 2, 1, 3}));
}

TEST_F(Grids, ClicksSelectCellsAndShiftOrDraggingSelectsARange) {
    grid->SetBounds(10, 10, 400, 200);
    Click(CellCentre(2, 2));
    EXPECT_EQ((TGridCoord{grid->Col(), grid->Row()}), (TGridCoord{2, 2}));
    InjectKey(VK_SHIFT, true);
    Click(CellCentre(1, 1));
    InjectKey(VK_SHIFT, false);
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 2, 2}));
    Press(CellCentre(1, 2));
    Release(CellCentre(2, 1));
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 2, 2}));
    EXPECT_EQ((TGridCoord{grid->Col(), grid->Row()}), (TGridCoord{2, 1}));
    Click(CellCentre(0, 2));  // a fixed cell selects nothing
    EXPECT_EQ((TGridCoord{grid->Col(), grid->Row()}), (TGridCoord{2, 1}));

    grid->SetOptions(grid->Options() + TGridOptions{goRowSelect});
    Click(CellCentre(2, 2));
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 2, 4, 2}));
}

TEST_F(Grids, SelectCellCanRefuseACell) {
    grid->SetOnSelectCell([](TObject*, int c, int r, bool& can) { can = !(c == 1 && r == 2); });
    Key(VK_DOWN);
    EXPECT_EQ(grid->Row(), 1);
    Click(CellCentre(1, 2));
    EXPECT_EQ(grid->Row(), 1);
    Click(CellCentre(2, 2));
    EXPECT_EQ((TGridCoord{grid->Col(), grid->Row()}), (TGridCoord{2, 2}));
}

TEST_F(Grids, PaintsFixedCellsLinesSelectionAndText) {
    grid->SetCells(2, 1, "W");
    grid->SetBounds(10, 10, 400, 140);  // no scroll bars
    Key(VK_DOWN, {VK_SHIFT});           // selects (1,1)-(1,2); (1,2) is current
    Settle();
    const struct {
        const char* what;
        int x, y;
        COLORREF colour;
    } pixels[] = {
        {"fixed cell face", 30, 12, kFace},
        {"fixed cell's raised edge", 0, 0, kWhite},
        {"fixed cell's shadow", 63, 12, RGB(128, 128, 128)},
        {"line between fixed cells", 64, 12, kBlack},
        {"line between fixed and normal rows", 100, 24, kBlack},
        {"line between normal cells", 129, 60, RGB(192, 192, 192)},
        {"selected cell, not focused", 100, 30, kNavy},
        {"focused cell is not highlighted", 100, 62, kWhite},
        {"plain cell", 160, 62, kWhite},
        {"beyond the last column", 360, 30, kWhite},
    };
    for (const auto& p : pixels) EXPECT_EQ(Pixel(p.x, p.y), p.colour) << p.what;
    // The focus rectangle's dots run along the current cell's edge, every other pixel.
    int dots = 0;
    for (int x = 70; x < 80; ++x) dots += Pixel(x, 50) == kBlack;
    EXPECT_EQ(dots, 5);
    if (HasFailure()) SaveScreen("grids_paint");
    // Text at 2 pixels from the cell's corner, in the font's colour.
    const TRect cell = grid->CellRect(2, 1);
    bool dark = false;
    for (int y = cell.top + 2; y < cell.top + 14; ++y)
        for (int x = cell.left + 2; x < cell.left + 14; ++x) dark |= GetRValue(Pixel(x, y)) < 100;
    EXPECT_TRUE(dark);
}

TEST_F(Grids, UncheckedLinesTakeTheCellColour) {
    grid->SetOptions(grid->Options() - TGridOptions{goHorzLine});
    grid->SetBounds(10, 10, 300, 140);
    Settle();
    EXPECT_EQ(Pixel(100, 49), kWhite);      // the line after row 1
    EXPECT_EQ(Pixel(30, 49), kBlack);       // still drawn in the fixed column
}

TEST_F(Grids, TypingEditsTheCurrentCellAndEscapeTakesItBack) {
    grid->SetOptions(grid->Options() + TGridOptions{goEditing});
    std::vector<std::string> set;
    grid->SetOnSetEditText([&](TObject*, int, int, const std::string& v) { set.push_back(v); });
    grid->SetCells(1, 1, "old");
    Type("ab");
    ASSERT_NE(grid->InplaceEditor(), nullptr);
    EXPECT_TRUE(grid->InplaceEditor()->Visible());
    EXPECT_TRUE(grid->InplaceEditor()->Focused());
    EXPECT_EQ(grid->Cells(1, 1), "ab");  // typing replaces the selected text
    Key(VK_RETURN);
    EXPECT_FALSE(grid->InplaceEditor()->Visible());
    EXPECT_TRUE(grid->Focused());
    EXPECT_EQ(grid->Cells(1, 1), "ab");
    EXPECT_EQ(set, (std::vector<std::string>{"a", "ab"}));

    Key(0x71);  // F2: edit with the caret at the end
    Type("c");
    EXPECT_EQ(grid->Cells(1, 1), "abc");
    Key(VK_ESCAPE);
    EXPECT_EQ(grid->Cells(1, 1), "ab");
    EXPECT_FALSE(grid->EditorMode());

    // Moving on from the editor keeps what was typed.
    Type("x");
    Key(VK_DOWN);
    EXPECT_EQ(grid->Cells(1, 1), "x");
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_FALSE(grid->InplaceEditor()->Visible());
}

TEST_F(Grids, DoubleClickAndClickOnTheCurrentCellStartEditing) {
    grid->SetOptions(grid->Options() + TGridOptions{goEditing});
    Click(CellCentre(1, 2));
    EXPECT_FALSE(grid->EditorMode());
    Click(CellCentre(1, 2));
    ASSERT_TRUE(grid->EditorMode());
    const TRect cell = grid->CellRect(1, 2);
    EXPECT_EQ(grid->InplaceEditor()->Left(), cell.left + 2);  // over the cell, inside the frame
    EXPECT_EQ(grid->InplaceEditor()->Width(), cell.right - cell.left);
    Key(VK_ESCAPE);
    EXPECT_FALSE(grid->EditorMode());
    Headless().Advance(1000);
    for (int i = 0; i < 2; ++i) {
        Press(CellCentre(1, 1));
        Release(CellCentre(1, 1));
    }
    EXPECT_TRUE(grid->EditorMode());
    EXPECT_EQ(grid->Row(), 1);
}

TEST_F(Grids, DraggingHeaderLinesSizesAndDraggingHeadersMoves) {
    grid->SetOptions(grid->Options() + TGridOptions{goColSizing, goRowSizing, goColMoving});
    Press(Screen(64, 10));
    Release(Screen(84, 10));
    EXPECT_EQ(grid->ColWidths(0), 84);
    Press(Screen(10, 24));
    Release(Screen(10, 40));
    EXPECT_EQ(grid->RowHeights(0), 40);

    grid->SetCells(1, 2, "one");
    grid->SetBounds(10, 10, 380, 140);
    std::vector<std::pair<int, int>> moves;
    grid->SetOnColumnMoved([&](TObject*, int from, int to) { moves.push_back({from, to}); });
    const TRect from = grid->CellRect(1, 0), to = grid->CellRect(3, 0);
    Press(Screen(from.left + 10, 10));
    Release(Screen(to.left + 10, 10));
    EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(grid->Cells(3, 2), "one");
    EXPECT_EQ(grid->Cells(1, 2), "");
}

TEST_F(Grids, ScrollBarsAppearWhenNeededAndScrollTheView) {
    grid->SetRowCount(20);
    Settle();
    // The vertical bar: its down arrow at the bottom of the client area's right side.
    const POINT down = Screen(188, 72);
    Click(down);
    EXPECT_EQ(grid->TopRow(), 2);
    EXPECT_EQ(grid->Row(), 1);  // the bar moves the view, not the current cell
    Press(down);
    Headless().Advance(400 + 3 * 50);
    Release(down);
    EXPECT_EQ(grid->TopRow(), 7);  // the press, then four repeats

    // The thumb: the view follows at the release, or all along with goThumbTracking.
    const TRect bar{182, 2, 198, 82};  // window coordinates: inside the frame, right of the cells
    auto thumbCentre = [&] {
        const TScrollRange range{1, 19, 2, grid->TopRow()};
        const TRect t = TScrollGeometry(bar, sbVertical, range).Thumb();
        const POINT o = grid->ClientOrigin();
        return POINT{o.x + (t.left + t.right) / 2, o.y + (t.top + t.bottom) / 2};
    };
    for (bool tracking : {false, true}) {
        if (tracking) grid->SetOptions(grid->Options() + TGridOptions{goThumbTracking});
        const int before = grid->TopRow();
        const POINT from = thumbCentre(), to{from.x, from.y + 12};
        Step([from] { InjectMouseButton(from, 0, true); });
        Step([to] { InjectMouseMove(to); });
        EXPECT_EQ(grid->TopRow() > before, tracking);
        Step([to] { InjectMouseButton(to, 0, false); });
        EXPECT_GT(grid->TopRow(), before);
    }
    // The wheel moves the current row.
    Step([&] { InjectMouseWheel(CellCentre(1, grid->TopRow()), -120); });
    EXPECT_EQ(grid->Row(), 2);

    grid->SetBounds(10, 10, 400, 700);  // everything shows: no bars
    Settle();
    EXPECT_EQ(grid->ClientRect().right, 396);
    EXPECT_EQ(grid->TopRow(), 1);
}

TEST_F(Grids, WrongOperationsRaiseTheirErrors) {
    const struct {
        const char* message;
        std::function<void()> op;
    } cases[] = {
        {"Grid index out of range", [&] { grid->SetCol(0); }},
        {"Grid index out of range", [&] { grid->SetRow(5); }},
        {"Grid index out of range", [&] { (void)grid->Cells(5, 0); }},
        {"Grid index out of range", [&] { grid->SetColWidths(-1, 10); }},
        {"Grid index out of range", [&] { grid->MoveRow(0, 9); }},
        {"Grid index out of range", [&] { grid->SetFixedCols(-1); }},
        {"Fixed column count must be less than column count", [&] { grid->SetFixedCols(5); }},
        {"Fixed row count must be less than row count", [&] { grid->SetFixedRows(6); }},
        {"Grid too large for operation", [&] { grid->SetRowCount(kMaxGridCount + 1); }},
        {"Cannot insert or delete rows from grid", [&] { grid->Rows(1)->Insert(0, "x"); }},
    };
    for (const auto& c : cases) {
        try {
            c.op();
            ADD_FAILURE() << "no error: " << c.message;
        } catch (const EInvalidGridOperation& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    grid->SetCells(1, 4, "kept");
    grid->SetRowCount(2);
    try {
        grid->DeleteRow(1);
        ADD_FAILURE() << "deleted the last scrolling row";
    } catch (const EInvalidGridOperation& e) {
        EXPECT_STREQ(e.what(), "Too many rows or columns deleted");
    }
    EXPECT_EQ(grid->RowCount(), 2);
    grid->SetRowCount(5);
    EXPECT_EQ(grid->Cells(1, 4), "");  // what was cut off does not come back
}

TEST_F(Grids, DeletingARowShiftsTheCellsBelow) {
    for (int r = 0; r < 5; ++r) grid->SetCells(1, r, std::to_string(r));
    grid->DeleteRow(2);
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->Cols(1)->Text(), "0\r\n1\r\n3\r\n4\r\n");
}

TEST_F(Grids, RowsAndColumnsReadAndWriteAsLists) {
    TStringList list;
    list.SetText("a\n\nc");
    grid->Rows(2)->Assign(&list);
    EXPECT_EQ(grid->Cells(0, 2), "a");
    EXPECT_EQ(grid->Cells(1, 2), "");
    EXPECT_EQ(grid->Cells(2, 2), "c");
    grid->Rows(2)->Add("d");
    EXPECT_EQ(grid->Cells(3, 2), "d");
    grid->Cols(0)->Assign(grid->Rows(2));  // the views share the cell (0, 2)
    EXPECT_EQ(grid->Cols(0)->Text(), "a\r\n\r\nc\r\nd\r\n\r\n");
    list.SetText("1\n2\n3\n4\n5\n6");
    EXPECT_THROW(grid->Rows(1)->Assign(&list), EInvalidGridOperation);
    EXPECT_EQ(grid->Cells(0, 1), "");  // nothing changed
}

TEST_F(Grids, DrawCellHearsEachCellWithItsState) {
    auto* draw = new TDrawGrid(form);
    draw->SetParent(form);
    draw->SetBounds(10, 150, 300, 140);
    std::map<std::pair<int, int>, TGridDrawState> seen;
    draw->SetOnDrawCell([&](TObject*, int c, int r, const TRect&, TGridDrawState s) { seen[{c, r}] = s; });
    draw->SetSelection({1, 1, 2, 1});
    draw->SetFocus();
    Settle();
    EXPECT_EQ(seen[std::pair(0, 0)], (TGridDrawState{gdFixed}));
    EXPECT_EQ(seen[std::pair(1, 1)], (TGridDrawState{gdSelected}));
    EXPECT_EQ(seen[std::pair(2, 1)], (TGridDrawState{gdSelected, gdFocused}));
    EXPECT_EQ(seen[std::pair(3, 3)], TGridDrawState{});
}

TEST_F(Grids, SizesTravelThroughWindowDescriptions) {
    grid->SetName("Cells");
    grid->SetColCount(3);
    grid->SetColWidths(1, 10);
    grid->SetRowHeights(4, -1);
    const std::string text = WriteDescription(grid);
    EXPECT_NE(text.find("ColWidths = (\n"), std::string::npos) << text;
    std::unique_ptr<TComponent> copy(CreateFromDescription(text, "copy", nullptr));
    auto* g = dynamic_cast<TStringGrid*>(copy.get());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->ColWidths(1), 10);
    EXPECT_EQ(g->ColWidths(2), 64);
    EXPECT_EQ(g->RowHeights(4), -1);
    // A longer list than the grid is cut to the grid; a short one leaves the rest as they are.
    std::unique_ptr<TComponent> other(CreateFromDescription(
        "object G: TStringGrid\n ColCount = 2\n ColWidths = (\n 5\n 6\n 7)\n RowHeights = (\n 9)\nend\n", "other",
        nullptr));
    g = static_cast<TStringGrid*>(other.get());
    EXPECT_EQ(g->ColWidths(1), 6);
    EXPECT_EQ(g->RowHeights(0), 9);
    EXPECT_EQ(g->RowHeights(1), 24);
}
