// How the keyboard moves a grid's current cell and view, and which cells are selected. Pure
// rules: the grid asks, then applies the answer (and its cell-selection veto) itself.
#pragma once
#include "host/controls/Messages.h"
#include "host/grids/GridTypes.h"

struct TGridNavState {
    TGridCoord Current, TopLeft;
    int ColCount = 0, RowCount = 0, FixedCols = 0, FixedRows = 0;
    int PageCols = 1, PageRows = 1;    // scrolling cells showing whole (at least 1)
    int MaxLeftCol = 0, MaxTopRow = 0; // the view's furthest scroll
    TGridOptions Options;
};

struct TGridKeyMove {
    bool Handled = false;
    TGridCoord Current, TopLeft;
    bool Extend = false;  // Shift with range selection: the anchor stays
};

// Arrows move one cell (with row selection, Left and Right scroll the view instead); Ctrl+Left
// and Ctrl+Right move a page sideways, PgUp and PgDn a page up or down, view and cell together;
// Home and End go to the first and last column (first and last row with row selection),
// Ctrl+Home and Ctrl+End to the first and last cell; with goTabs, Tab and Shift+Tab go to the
// next and previous cell along the rows and stop at the grid's ends. Results stay inside the
// scrolling cells and the view's range.
TGridKeyMove NavigateByKey(WORD Key, TShiftState Shift, const TGridNavState& State);

// The selected block spanned by the anchor and the current cell: whole rows (past the fixed
// columns) with goRowSelect, a block with goRangeSelect, else the current cell alone.
TGridRect SelectionOf(TGridCoord Anchor, TGridCoord Current, TGridOptions Options, int FixedCols, int ColCount);
