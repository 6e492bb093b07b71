// The widths of a grid's columns (or the heights of its rows): a default size for all, and a
// table of sizes made only once one of them is set, so that a large grid of default cells
// costs nothing. A negative size hides the cell and the line after it.
#pragma once
#include <vector>

class TGridSizes {
public:
    explicit TGridSizes(int defaultSize, int count = 0) : FDefault(defaultSize), FCount(count) {}

    int Count() const { return FCount; }
    // New cells take the default size; the sizes of the cells kept stay.
    void SetCount(int Value);
    int Default() const { return FDefault; }
    // Every cell takes the new default, as setting a grid's default width or height does.
    void SetDefault(int Value);
    // True when some cell has a size of its own.
    bool Custom() const { return !FSizes.empty(); }

    int Size(int Index) const { return FSizes.empty() ? FDefault : FSizes[std::size_t(Index)]; }
    void SetSize(int Index, int Value);
    // Cells and their sizes follow the grid's own insertions, deletions and moves.
    void Insert(int Index);
    void Delete(int Index);
    void Move(int From, int To);

private:
    void Materialise();

    int FDefault;
    int FCount;
    std::vector<int> FSizes;  // empty: every cell has the default size
};
