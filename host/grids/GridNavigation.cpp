/*
 * Turns one key press into a proposed current cell and view origin without touching a grid, and
 * turns an anchor and current cell into the selected block. NavigateByKey copies the state, moves
 * the copies for the key, then clamps them into the scrolling cells and the view's range. The grid
 * applies the answer by moving the view first and the cell second.
 */
#include "host/grids/GridNavigation.h"

#include <algorithm>

TGridKeyMove NavigateByKey(WORD Key, TShiftState Shift, const TGridNavState& S) {
    const bool ctrl = Shift.Contains(ssCtrl), shift = Shift.Contains(ssShift);
    const bool rowSelect = S.Options.Contains(goRowSelect);
    TGridKeyMove m;
    m.Handled = true;
    m.Current = S.Current;
    m.TopLeft = S.TopLeft;
    TGridCoord& c = m.Current;
    TGridCoord& v = m.TopLeft;
    const int lastCol = S.ColCount - 1, lastRow = S.RowCount - 1;
    // Floored at 1, so Ctrl+arrows, PgUp and PgDn move at least one cell even when no scrolling
    // cell shows whole.
    const int pageCols = std::max(1, S.PageCols), pageRows = std::max(1, S.PageRows);

    switch (Key) {
    case VK_UP: --c.Y; break;
    case VK_DOWN: ++c.Y; break;
    case VK_LEFT:
    case VK_RIGHT: {
        const int dir = Key == VK_LEFT ? -1 : 1;
        const int step = ctrl ? pageCols : 1;
        if (rowSelect) {
            v.X += dir * step;
        } else {
            c.X += dir * step;
            // The view moves with the cell, so the cell keeps its place on screen: with pageCols
            // 4, current column 6 and left column 5, Ctrl+Right gives 10 and 9 before clamping.
            if (ctrl) v.X += dir * step;
        }
        break;
    }
    case VK_PRIOR:
    case VK_NEXT: {
        const int dir = Key == VK_PRIOR ? -1 : 1;
        c.Y += dir * pageRows;
        v.Y += dir * pageRows;
        break;
    }
    case VK_HOME:
        if (ctrl) c = {S.FixedCols, S.FixedRows};
        else if (rowSelect) c.Y = S.FixedRows;
        else c.X = S.FixedCols;
        break;
    case VK_END:
        if (ctrl) c = {lastCol, lastRow};
        else if (rowSelect) c.Y = lastRow;
        else c.X = lastCol;
        break;
    case VK_TAB:
        // Left unhandled so that Tab can move the focus out of the grid.
        if (!S.Options.Contains(goTabs) || ctrl || Shift.Contains(ssAlt)) {
            m.Handled = false;
            break;
        }
        if (rowSelect) {
            c.Y += shift ? -1 : 1;
        } else if (shift) {
            // At the first scrolling cell Shift+Tab leaves the cell where it is but still counts
            // as handled.
            if (c.X > S.FixedCols) --c.X;
            else if (c.Y > S.FixedRows) c = {lastCol, c.Y - 1};
        } else {
            // With lastCol 4 and FixedCols 1, Tab from (4,2) goes to (1,3); at the last cell it
            // stays put.
            if (c.X < lastCol) ++c.X;
            else if (c.Y < lastRow) c = {S.FixedCols, c.Y + 1};
        }
        break;
    default: m.Handled = false; break;
    }
    if (!m.Handled) return m;

    // Shift with Tab only reverses the direction, so Tab never extends a range.
    m.Extend = shift && Key != VK_TAB && S.Options.Contains(goRangeSelect);
    // The max keeps clamp's lower bound at or below its upper one even when no scrolling cell
    // exists.
    c.X = std::clamp(c.X, S.FixedCols, std::max(S.FixedCols, lastCol));
    c.Y = std::clamp(c.Y, S.FixedRows, std::max(S.FixedRows, lastRow));
    // The view is bounded by its furthest scroll, not by the last cell.
    v.X = std::clamp(v.X, S.FixedCols, std::max(S.FixedCols, S.MaxLeftCol));
    v.Y = std::clamp(v.Y, S.FixedRows, std::max(S.FixedRows, S.MaxTopRow));
    return m;
}

TGridRect SelectionOf(TGridCoord Anchor, TGridCoord Current, TGridOptions Options, int FixedCols, int ColCount) {
    if (Options.Contains(goRowSelect)) {
        if (!Options.Contains(goRangeSelect)) Anchor = Current;
        TGridRect r = GridRectOf(Anchor, Current);
        // Rows span every scrolling column: with FixedCols 1, ColCount 5, anchor (3,2) and current
        // (2,4), the block is Left 1, Top 2, Right 4, Bottom 4.
        r.Left = FixedCols;
        r.Right = ColCount - 1;
        return r;
    }
    if (!Options.Contains(goRangeSelect)) return GridRectOf(Current, Current);
    return GridRectOf(Anchor, Current);
}
