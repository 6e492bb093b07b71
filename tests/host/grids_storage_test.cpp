// The sparse storage of string grids: lists that shift, sparse string lists, and grid cells
// that follow row and column edits.
#include "host/grids/GridCells.h"

#include <gtest/gtest.h>

namespace {

// Returns its argument. The point is only to give each pointer a distinct local to aim at.
int Tag(int v) { return v; }
// The address of `v` serves as the opaque item the sparse lists store.
void* P(int& v) { return &v; }

// Empty cells print as "." and every cell is followed by a space, giving strings such as "b c a ".
std::string RowText(const TGridCells& cells, int row, int cols) {
    std::string s;
    for (int c = 0; c < cols; ++c) s += (cells.Cell(c, row).empty() ? "." : cells.Cell(c, row)) + " ";
    return s;
}

}  // namespace

// With a at index 2 and b at index 1000, Count is the highest index plus one. Inserting c at 0
// pushes a to 3 and b to 1001. Deleting index 1 pulls them back to 2 and 1000. Move(0, 2) then
// takes c out of slot 0 so a slides down to 1.
TEST(SparseList, InsertDeleteAndMoveShiftTheItemsBeyond) {
    int a = Tag(1), b = Tag(2), c = Tag(3);
    TSparseList list;
    list.Put(2, P(a));
    list.Put(1000, P(b));
    EXPECT_EQ(list.Count(), 1001);
    list.Insert(0, P(c));
    EXPECT_EQ(list.Get(3), P(a));
    EXPECT_EQ(list.Get(1001), P(b));
    list.Delete(1);
    EXPECT_EQ(list.Get(2), P(a));
    EXPECT_EQ(list.Count(), 1001);
    list.Move(0, 2);  // c goes after a
    EXPECT_EQ(list.Get(1), P(a));
    EXPECT_EQ(list.Get(2), P(c));
    list.Exchange(1, 1000);
    EXPECT_EQ(list.Get(1), P(b));
    EXPECT_EQ(list.Get(1000), P(a));
    int seen = 0;
    // ForAll stops at the first callback that returns non-zero: the second stored item returns 7,
    // so the count stays at 2.
    list.ForAll([&](int, void*) { return ++seen == 2 ? 7 : 0; });
    EXPECT_EQ(seen, 2);
    // After the deletion Count is 1001, so index 1001 is one past the end and raises EListError,
    // as a negative index does.
    EXPECT_THROW(list.Delete(1001), EListError);
    EXPECT_THROW(list.Get(-1), EListError);
}

TEST(StringSparseList, StoresOnlyWhatIsSetAndRefusesObjectsWithoutAString) {
    TStringSparseList list;
    TStringList other;
    list.SetStrings(5, "five");
    // Setting index 5 alone makes Count 6, though only one item is stored.
    EXPECT_EQ(list.Count(), 6);
    EXPECT_EQ(list.Strings(2), "");
    // Reading far past Count gives an empty string rather than an error.
    EXPECT_EQ(list.Strings(50), "");
    list.SetObjects(5, &other);
    EXPECT_EQ(list.Objects(5), &other);
    // An object may only attach to an item that already has a string. Index 3 has none, so this
    // throws. Passing null at 3 stores nothing and is allowed.
    EXPECT_THROW(list.SetObjects(3, &other), EStringSparseListError);
    list.SetObjects(3, nullptr);  // nothing to store: no error
    list.Insert(0, "zero");
    EXPECT_EQ(list.Strings(6), "five");
    list.SetStrings(6, "");  // the object keeps the item alive
    EXPECT_EQ(list.Objects(6), &other);
    list.Delete(0);
    // The insert at 0 and the delete at 0 shift the object along with its item, from 5 to 6 and
    // back to 5.
    EXPECT_EQ(list.Objects(5), &other);
    EXPECT_EQ(list.IndexOf("zero"), -1);
}

TEST(GridCells, RowAndColumnEditsCarryTheCells) {
    TGridCells cells;
    // The cell at column c, row r holds the letter 'a' + 3r + c, giving rows "a b c", "d e f", "g
    // h i".
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) cells.SetCell(c, r, std::string(1, char('a' + 3 * r + c)));
    cells.SetCell(1, 1, "");
    // Column 0 moves to the end, so each row rotates left: "a b c" becomes "b c a". The cleared
    // centre cell moves to column 0 of row 1.
    cells.MoveColumn(0, 2);
    EXPECT_EQ(RowText(cells, 0, 3), "b c a ");
    EXPECT_EQ(RowText(cells, 1, 3), ". f d ");
    // Row 2 moves to the top, pushing the other rows down by one.
    cells.MoveRow(2, 0);
    EXPECT_EQ(RowText(cells, 0, 3), "h i g ");
    // Removes the old top row "b c a", now at row 1, so the row below rises into its place.
    cells.DeleteRow(1);
    EXPECT_EQ(RowText(cells, 1, 3), ". f d ");
    // The new column is empty and every column from 1 on moves one to the right.
    cells.InsertColumn(1);
    EXPECT_EQ(RowText(cells, 0, 4), "h . i g ");
    cells.DeleteColumn(0);
    EXPECT_EQ(RowText(cells, 1, 3), ". f d ");
    // Moving from row 7, which holds nothing, inserts a blank row and shifts the stored rows down,
    // so "h . i g" minus its deleted column now sits at row 1.
    cells.MoveRow(7, 0);  // an empty row from beyond the stored ones
    EXPECT_EQ(RowText(cells, 0, 3), ". . . ");
    EXPECT_EQ(RowText(cells, 1, 3), ". i g ");
}

TEST(GridCells, ObjectsNeedACellAndMoveWithIt) {
    TGridCells cells;
    TStringList tag;
    // The cell has no text yet, so the object is refused with the string-list error.
    EXPECT_THROW(cells.SetObject(1, 1, &tag), EStringSparseListError);
    cells.SetCell(1, 1, "x");
    cells.SetObject(1, 1, &tag);
    // Clearing the text leaves the cell alive because the object still holds it.
    cells.SetCell(1, 1, "");
    // Moving column 1 to 0 carries the object, leaving nothing at its old place.
    cells.MoveColumn(1, 0);
    EXPECT_EQ(cells.Object(0, 1), &tag);
    EXPECT_EQ(cells.Object(1, 1), nullptr);
}
