// Where a grid's cells are on the screen. Each axis lays out its fixed cells from the client
// area's edge, then its scrolling cells from the first one shown; every shown cell is followed
// by a grid line. Positions are client pixels; nothing here draws or keeps state.
#pragma once
#include "host/Geometry.h"
#include "host/grids/GridSizes.h"
#include "host/grids/GridTypes.h"

// The start and the end (exclusive, before the line) of a shown cell.
struct TCellSpan {
    int Start = 0, End = 0;
};

struct TGridAxis {
    const TGridSizes* Sizes = nullptr;
    int Fixed = 0;         // fixed cells at the start
    int First = 0;         // the first scrolling cell shown (the top row or the left column)
    int LineWidth = 0;     // the line after each cell
    int ClientExtent = 0;  // the pixels there are

    int Count() const { return Sizes->Count(); }
    // The cell's pixels (0 when hidden) and those it takes with its line.
    int Size(int Index) const;
    long long Advance(int Index) const;
    // Where the scrolling cells begin; once past the client extent, some value past it.
    int FixedExtent() const;
    // The span of a cell on screen, or false when the cell is scrolled away, hidden or lies
    // beyond the client extent.
    bool Span(int Index, TCellSpan& Span) const;
    // The last scrolling cell showing at least partly (First - 1 when none does).
    int LastVisible() const;
    // The last scrolling cell showing whole (First - 1 when even First does not fit).
    int LastFullyVisible() const;
    // How many scrolling cells show whole.
    int VisibleCount() const { return LastFullyVisible() - First + 1; }
    // Where the shown cells and their lines end (at most the client extent).
    int GridEnd() const;
    // The cell at a position, with the line after it; -1 outside every cell.
    int CellAt(int Pos) const;
    // The first scrolling cell shown when the view is scrolled as far as it goes.
    int MaxFirst() const;
    // The first cell to show so that Index shows whole, moving the view as little as possible.
    int FirstToShow(int Index) const;
    // The cell whose trailing line lies within Tolerance pixels of Pos, for sizing; -1 if none.
    int SizingLine(int Pos, int Tolerance) const;

private:
    // The smallest first cell with which Index still shows whole at the far end.
    int FirstEndingAt(int Index) const;
};

struct TGridGeometry {
    TGridAxis Cols, Rows;

    // The cell's rectangle clipped to the client area; empty when the cell does not show.
    TRect CellRect(int ACol, int ARow) const;
    // The cell under a client point; {-1, -1} when there is none.
    TGridCoord MouseToCell(int X, int Y) const;
};
