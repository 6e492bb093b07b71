// Keyboard navigation and selection rules of the grids.
#include "host/grids/GridNavigation.h"

#include <gtest/gtest.h>

namespace {

// A 10 x 10 grid with one fixed row and column, three cells to a page, the current cell at
// (3, 3) in a view scrolled to (2, 2), which goes at most to (7, 7).
TGridNavState State(TGridOptions options, TGridCoord current = {3, 3}, TGridCoord topLeft = {2, 2}) {
    // Each test builds its state here, so cases never share a current cell or view. Seven is the
    // furthest left column and top row: seven plus three cells to a page reaches the tenth column
    // and row, which are the last ones.
    TGridNavState s;
    s.Current = current;
    s.TopLeft = topLeft;
    s.ColCount = s.RowCount = 10;
    s.FixedCols = s.FixedRows = 1;
    s.PageCols = s.PageRows = 3;
    s.MaxLeftCol = s.MaxTopRow = 7;
    s.Options = options;
    return s;
}

// A row of the table: the key and shift state pressed with the given options at cell `from`, then
// the expected current cell, view origin and whether the selection is extended.
struct Case {
    const char* what;
    WORD key;
    TShiftState shift;
    TGridOptions options;
    TGridCoord from;
    TGridCoord current, topLeft;
    bool extend;
};

}  // namespace

TEST(GridNavigation, KeysMoveTheCurrentCellAndTheView) {
    // `tabs + range` joins both options. In the shift+tab case this shows that shift+tab goes
    // backwards rather than extending a range.
    const TGridOptions plain{}, range{goRangeSelect}, rows{goRowSelect}, tabs{goTabs};
    // The paging rows show the arithmetic. Ctrl+right from column 3 moves three cells to column 6
    // and scrolls the view from column 2 to 5. Page down from row 8 would reach 11, so it stops at
    // row 9, while the view's top row moves by 3 only, from 2 to 5. Page up clamps both the
    // current row and the view's top row to the first unfixed row, 1.
    const Case cases[] = {
        {"up", VK_UP, {}, plain, {3, 3}, {3, 2}, {2, 2}, false},
        {"down", VK_DOWN, {}, plain, {3, 3}, {3, 4}, {2, 2}, false},
        {"left stops at the fixed column", VK_LEFT, {}, plain, {1, 3}, {1, 3}, {2, 2}, false},
        {"down stops at the last row", VK_DOWN, {}, plain, {3, 9}, {3, 9}, {2, 2}, false},
        {"right", VK_RIGHT, {}, plain, {3, 3}, {4, 3}, {2, 2}, false},
        {"row select: right scrolls", VK_RIGHT, {}, rows, {3, 3}, {3, 3}, {3, 2}, false},
        {"ctrl+right pages", VK_RIGHT, {ssCtrl}, plain, {3, 3}, {6, 3}, {5, 2}, false},
        {"page down", VK_NEXT, {}, plain, {3, 3}, {3, 6}, {2, 5}, false},
        {"page up stops at the top", VK_PRIOR, {}, plain, {3, 3}, {3, 1}, {2, 1}, false},
        {"page down stops at the last row", VK_NEXT, {}, plain, {3, 8}, {3, 9}, {2, 5}, false},
        {"ctrl+left stops at the view's start", VK_LEFT, {ssCtrl}, plain, {2, 3}, {1, 3}, {1, 2}, false},
        {"home", VK_HOME, {}, plain, {3, 3}, {1, 3}, {2, 2}, false},
        {"end", VK_END, {}, plain, {3, 3}, {9, 3}, {2, 2}, false},
        {"row select: home goes up", VK_HOME, {}, rows, {3, 3}, {3, 1}, {2, 2}, false},
        {"ctrl+home", VK_HOME, {ssCtrl}, plain, {3, 3}, {1, 1}, {2, 2}, false},
        {"ctrl+end", VK_END, {ssCtrl}, plain, {3, 3}, {9, 9}, {2, 2}, false},
        {"shift extends with range select", VK_DOWN, {ssShift}, range, {3, 3}, {3, 4}, {2, 2}, true},
        {"shift without range select moves", VK_DOWN, {ssShift}, plain, {3, 3}, {3, 4}, {2, 2}, false},
        {"tab", VK_TAB, {}, tabs, {3, 3}, {4, 3}, {2, 2}, false},
        {"tab wraps to the next row", VK_TAB, {}, tabs, {9, 3}, {1, 4}, {2, 2}, false},
        {"tab stops at the last cell", VK_TAB, {}, tabs, {9, 9}, {9, 9}, {2, 2}, false},
        {"shift+tab wraps back", VK_TAB, {ssShift}, tabs + range, {1, 3}, {9, 2}, {2, 2}, false},
    };
    for (const Case& c : cases) {
        // The state is rebuilt from `c.from` for every row, so no row depends on the one before.
        const TGridKeyMove m = NavigateByKey(c.key, c.shift, State(c.options, c.from));
        // Every key in the table must be consumed. Keys the grid leaves to its host are tested
        // separately.
        EXPECT_TRUE(m.Handled) << c.what;
        EXPECT_EQ(m.Current, c.current) << c.what;
        EXPECT_EQ(m.TopLeft, c.topLeft) << c.what;
        EXPECT_EQ(m.Extend, c.extend) << c.what;
    }
}

TEST(GridNavigation, KeysTheGridDoesNotUseAreLeftAlone) {
    // An unhandled key lets the host process it, so Tab can move focus out of the grid.
    EXPECT_FALSE(NavigateByKey(VK_TAB, {}, State({})).Handled);  // no goTabs: focus moves on
    // Ctrl+Tab is refused even with `goTabs`.
    EXPECT_FALSE(NavigateByKey(VK_TAB, {ssCtrl}, State({goTabs})).Handled);
    EXPECT_FALSE(NavigateByKey('A', {}, State({})).Handled);
}

TEST(GridNavigation, SelectionFollowsTheOptions) {
    const TGridCoord anchor{2, 5}, current{4, 3};
    // Rectangles read left, top, right, bottom. Without options, only the current cell (4, 3) is
    // selected, whatever the anchor.
    EXPECT_EQ(SelectionOf(anchor, current, {}, 1, 10), (TGridRect{4, 3, 4, 3}));
    // A range selection spans the anchor and the current cell: columns min(2, 4) to max(2, 4) and
    // rows min(5, 3) to max(5, 3).
    EXPECT_EQ(SelectionOf(anchor, current, {goRangeSelect}, 1, 10), (TGridRect{2, 3, 4, 5}));
    // Row select widens each selected row from column 1 to column 9, matching the 1 and 10 passed
    // in.
    EXPECT_EQ(SelectionOf(anchor, current, {goRowSelect}, 1, 10), (TGridRect{1, 3, 9, 3}));
    // Both options together select full rows over the range's rows, 3 to 5.
    EXPECT_EQ(SelectionOf(anchor, current, {goRowSelect, goRangeSelect}, 1, 10), (TGridRect{1, 3, 9, 5}));
}
