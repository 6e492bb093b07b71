/*
 * Stores cells two levels deep: FRows maps row indexes to heap row lists that TGridCells owns and
 * frees in DeleteRow, Clear and Truncate. Missing rows read as the shared empty string or null,
 * and writing an empty value to a missing row is skipped, so reads and blanking never create rows.
 */
#include "host/grids/GridCells.h"

#include <algorithm>

const std::string& TGridCells::Cell(int ACol, int ARow) const {
    static const std::string empty;
    const TStringSparseList* row = Row(ARow);
    return row ? row->Strings(ACol) : empty;
}

TStringSparseList& TGridCells::EnsureRow(int ARow) {
    if (TStringSparseList* row = Row(ARow)) return *row;
    auto* row = new TStringSparseList;
    FRows.Put(ARow, row);
    return *row;
}

void TGridCells::SetCell(int ACol, int ARow, const std::string& Value) {
    if (Value.empty() && !Row(ARow)) return;
    EnsureRow(ARow).SetStrings(ACol, Value);
}

TObject* TGridCells::Object(int ACol, int ARow) const {
    const TStringSparseList* row = Row(ARow);
    return row ? row->Objects(ACol) : nullptr;
}

void TGridCells::SetObject(int ACol, int ARow, TObject* Value) {
    if (!Value && !Row(ARow)) return;
    EnsureRow(ARow).SetObjects(ACol, Value);
}

void TGridCells::InsertRow(int ARow) {
    // Rows at or past the stored count are empty already, so nothing needs shifting.
    if (ARow < FRows.Count()) FRows.Insert(ARow, nullptr);
}

void TGridCells::DeleteRow(int ARow) {
    if (ARow >= FRows.Count()) return;
    delete Row(ARow);
    FRows.Delete(ARow);
}

void TGridCells::MoveRow(int From, int To) {
    // Rows past the stored ones are empty: make the list long enough for both ends.
    const int high = std::max(From, To);
    // Putting null at high grows FRows: moving row 2 to 7 with three stored rows first makes it
    // eight long.
    if (high >= FRows.Count()) FRows.Put(high, nullptr);
    FRows.Move(From, To);
}

void TGridCells::InsertColumn(int ACol) {
    ForEachRow([&](TStringSparseList& row) {
        if (ACol < row.Count()) row.InsertObject(ACol, std::string(), nullptr);
    });
}

void TGridCells::DeleteColumn(int ACol) {
    ForEachRow([&](TStringSparseList& row) {
        if (ACol < row.Count()) row.Delete(ACol);
    });
}

void TGridCells::MoveColumn(int From, int To) {
    if (From == To) return;
    ForEachRow([&](TStringSparseList& row) {
        // Read before the delete so the cell survives the move; past the row's end this moves an
        // empty cell.
        const std::string text = row.Strings(From);
        TObject* object = row.Objects(From);
        // Close the gap at From and put the cell in at To.
        if (From < row.Count()) row.Delete(From);
        row.InsertObject(To, text, object);
    });
}

void TGridCells::Clear() {
    ForEachRow([](TStringSparseList& row) { delete &row; });
    FRows.Clear();
}

void TGridCells::Truncate(int ColCount, int RowCount) {
    FRows.ForAll([&](int index, void* item) {
        auto* row = static_cast<TStringSparseList*>(item);
        // Rows at or past RowCount are freed; the others lose only columns from ColCount on.
        if (index >= RowCount) delete row;
        else row->Truncate(ColCount);
        return 0;
    });
    FRows.Truncate(RowCount);
}
