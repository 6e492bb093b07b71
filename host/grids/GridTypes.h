// The small types every part of the grids shares: cell coordinates, cell ranges, options, the
// draw state of a cell and the grids' error class.
#pragma once
#include "host/Exceptions.h"
#include "host/Sets.h"
#include "host/TypeInfo.h"

struct TGridCoord {
    int X = 0, Y = 0;
    friend bool operator==(const TGridCoord&, const TGridCoord&) = default;
};

// A block of cells, inclusive on every side.
struct TGridRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    friend bool operator==(const TGridRect&, const TGridRect&) = default;
    bool Contains(int ACol, int ARow) const {
        return ACol >= Left && ACol <= Right && ARow >= Top && ARow <= Bottom;
    }
};

// The block spanned by two corners given in any order.
inline TGridRect GridRectOf(TGridCoord a, TGridCoord b) {
    return {a.X < b.X ? a.X : b.X, a.Y < b.Y ? a.Y : b.Y, a.X > b.X ? a.X : b.X, a.Y > b.Y ? a.Y : b.Y};
}

VX_ENUM(TGridOption, goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goDrawFocusSelected,
        goRowSizing, goColSizing, goRowMoving, goColMoving, goEditing, goTabs, goRowSelect, goAlwaysShowEditor,
        goThumbTracking)
using TGridOptions = TSet<TGridOption>;

VX_ENUM(TGridDrawStateItem, gdSelected, gdFocused, gdFixed)
using TGridDrawState = TSet<TGridDrawStateItem>;

VX_ENUM(TGridState, gsNormal, gsSelecting, gsRowSizing, gsColSizing, gsRowMoving, gsColMoving)

// Wrong use of a grid: an index outside the grid, a size beyond what a grid can hold, fixed
// cells covering the whole grid, ...
class EInvalidGridOperation : public Exception { using Exception::Exception; };

namespace grid_errors {
inline constexpr const char* TooManyDeleted = "Too many rows or columns deleted";
inline constexpr const char* IndexOutOfRange = "Grid index out of range";
inline constexpr const char* TooLarge = "Grid too large for operation";
inline constexpr const char* FixedColTooBig = "Fixed column count must be less than column count";
inline constexpr const char* FixedRowTooBig = "Fixed row count must be less than row count";
}  // namespace grid_errors

// The most columns (or rows) a grid accepts; larger counts raise TooLarge rather than let a
// stored value claim memory without bound.
inline constexpr int kMaxGridCount = 1 << 24;
