// The cells of a string grid: a sparse list of rows, each a sparse list of the row's strings
// and objects. Rows come into being when a cell of theirs is first set.
#pragma once
#include "host/grids/SparseList.h"

class TGridCells {
public:
    TGridCells() = default;
    TGridCells(const TGridCells&) = delete;
    TGridCells& operator=(const TGridCells&) = delete;
    ~TGridCells() { Clear(); }

    const std::string& Cell(int ACol, int ARow) const;
    void SetCell(int ACol, int ARow, const std::string& Value);
    TObject* Object(int ACol, int ARow) const;
    // EStringSparseListError when a non-null object goes where no string is.
    void SetObject(int ACol, int ARow, TObject* Value);

    // Row and column edits shift the cells after them.
    void InsertRow(int ARow);
    void DeleteRow(int ARow);
    void MoveRow(int From, int To);
    void InsertColumn(int ACol);
    void DeleteColumn(int ACol);
    void MoveColumn(int From, int To);
    void Clear();
    // Drops the cells outside ColCount columns and RowCount rows.
    void Truncate(int ColCount, int RowCount);

private:
    TStringSparseList* Row(int ARow) const { return static_cast<TStringSparseList*>(FRows.Get(ARow)); }
    TStringSparseList& EnsureRow(int ARow);
    template <class F>
    void ForEachRow(F&& f) const {
        FRows.ForAll([&](int, void* row) {
            f(*static_cast<TStringSparseList*>(row));
            return 0;
        });
    }

    TSparseList FRows;
};
