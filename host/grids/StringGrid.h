// TStringGrid: a draw grid that keeps a string and an object for every cell (only the cells
// that were set take memory) and draws the strings; rows and columns can be read and written
// as whole string lists.
#pragma once
#include "host/grids/DrawGrid.h"
#include "host/grids/GridCells.h"

#include <map>
#include <memory>

class TStringGrid;

// One row or column of a string grid as a TStrings of fixed length: its strings are the
// cells. Add fills the line from the start; Insert and Delete are refused.
class TStringGridStrings : public TStrings {
    VX_CLASS(TStringGridStrings, TStrings)

    TStringGridStrings(TStringGrid* Grid, bool IsRow, int Index) : FGrid(Grid), FIsRow(IsRow), FIndex(Index) {}

    int Count() const override;
    const std::string& Strings(int Index) const override;
    void SetStrings(int Index, const std::string& S) override;
    TObject* Objects(int Index) const override;
    void SetObjects(int Index, TObject* AObject) override;
    // The cell after the last one filled (EInvalidGridOperation when the line is full).
    int AddObject(const std::string& S, TObject* AObject) override;
    void InsertObject(int Index, const std::string& S, TObject* AObject) override;
    void Delete(int Index) override;
    // Empties every cell of the line.
    void Clear() override;
    // Copies a list cell by cell, emptying the rest (EInvalidGridOperation, with nothing
    // changed, when the list is longer than the line).
    void Assign(TPersistent* Source) override;

private:
    int Col(int Index) const { return FIsRow ? Index : FIndex; }
    int Row(int Index) const { return FIsRow ? FIndex : Index; }

    TStringGrid* FGrid;
    bool FIsRow;
    int FIndex;
    int FAddPos = 0;  // where the next Add goes after a Clear
};

class TStringGrid : public TDrawGrid {
    VX_CLASS(TStringGrid, TDrawGrid)

    explicit TStringGrid(TComponent* AOwner);
    ~TStringGrid() override;

    // Indexes outside the grid raise EInvalidGridOperation.
    const std::string& Cells(int ACol, int ARow) const;
    void SetCells(int ACol, int ARow, const std::string& Value);
    TObject* Objects(int ACol, int ARow) const;
    // EStringSparseListError for an object where the cell holds no string.
    void SetObjects(int ACol, int ARow, TObject* Value);
    // A row or column as a list (owned by the grid); setting one copies the list in.
    TStrings* Rows(int ARow);
    void SetRows(int ARow, TStrings* Value) { Rows(ARow)->Assign(Value); }
    TStrings* Cols(int ACol);
    void SetCols(int ACol, TStrings* Value) { Cols(ACol)->Assign(Value); }

protected:
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
    std::string GetEditText(int ACol, int ARow) override;
    void SetEditText(int ACol, int ARow, const std::string& Value) override;
    void ColumnMoved(int FromIndex, int ToIndex) override;
    void RowMoved(int FromIndex, int ToIndex) override;
    void SizeChanged(int OldColCount, int OldRowCount) override;

private:
    void CheckCell(int ACol, int ARow) const;

    TGridCells FCells;
    std::map<int, std::unique_ptr<TStringGridStrings>> FRowViews, FColViews;
};
