/*
 * Implements a string grid whose cell text and objects live in FCells, along with per-row and
 * per-column TStrings views. Each view maps a list index to a cell through Col and Row, so its
 * reads and writes go through the grid's checked, repainting accessors. Views are created on first
 * request, cached by index, and dropped when a resize leaves their line outside the grid. Editing,
 * drawing and row or column moves keep FCells in step first and then call the TDrawGrid versions.
 */
#include "host/grids/StringGrid.h"

#include "host/ClassInfo.h"
#include "host/graphics/Canvas.h"
#include "host/grids/InplaceEdit.h"

#include <algorithm>

namespace {
// Shared by InsertObject and Delete, because a line's length is fixed by the grid's size.
constexpr const char* kBadInsert = "Cannot insert or delete rows from grid";
}  // namespace

// ---- TStringGridStrings -------------------------------------------------------------------

VX_PLAIN_CLASS_INFO(TStringGridStrings)

int TStringGridStrings::Count() const { return FIsRow ? FGrid->ColCount() : FGrid->RowCount(); }

const std::string& TStringGridStrings::Strings(int Index) const { return FGrid->Cells(Col(Index), Row(Index)); }

void TStringGridStrings::SetStrings(int Index, const std::string& S) { FGrid->SetCells(Col(Index), Row(Index), S); }

TObject* TStringGridStrings::Objects(int Index) const { return FGrid->Objects(Col(Index), Row(Index)); }

void TStringGridStrings::SetObjects(int Index, TObject* AObject) {
    FGrid->SetObjects(Col(Index), Row(Index), AObject);
}

int TStringGridStrings::AddObject(const std::string& S, TObject* AObject) {
    // The search runs down from the end to FAddPos, and the new item goes after the last filled
    // cell. For example, with 5 cells, FAddPos 0 and cells 0 and 2 filled, the item goes to 3. A
    // line with nothing filled from FAddPos up uses FAddPos itself.
    int at = FAddPos;
    for (int i = Count() - 1; i >= at; --i)
        if (!Strings(i).empty() || Objects(i)) {
            at = i + 1;
            break;
        }
    if (at >= Count()) throw EInvalidGridOperation(grid_errors::IndexOutOfRange);
    SetStrings(at, S);
    // The object is set only when one is given, so a plain Add leaves the cell's object alone.
    if (AObject) SetObjects(at, AObject);
    FAddPos = at + 1;
    return at;
}

void TStringGridStrings::InsertObject(int, const std::string&, TObject*) { throw EInvalidGridOperation(kBadInsert); }
void TStringGridStrings::Delete(int) { throw EInvalidGridOperation(kBadInsert); }

// Each cell's object is cleared before its string. FAddPos goes back to 0 so the next Add starts
// at the first cell.
void TStringGridStrings::Clear() {
    for (int i = 0; i < Count(); ++i) {
        SetObjects(i, nullptr);
        SetStrings(i, std::string());
    }
    FAddPos = 0;
}

void TStringGridStrings::Assign(TPersistent* Source) {
    auto* source = dynamic_cast<TStrings*>(Source);
    if (!source) return TStrings::Assign(Source);
    if (source == this) return;
    if (source->Count() > Count()) throw EInvalidGridOperation(grid_errors::IndexOutOfRange);
    // Copy first: the source may be a view of the same grid.
    std::vector<std::pair<std::string, TObject*>> items;
    for (int i = 0; i < source->Count(); ++i) items.emplace_back(source->Strings(i), source->Objects(i));
    Clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        SetStrings(int(i), items[i].first);
        if (items[i].second) SetObjects(int(i), items[i].second);
    }
    // The next Add searches from just after the copied items. For example, after copying 3 items
    // it starts at 3.
    FAddPos = int(items.size());
}

// ---- TStringGrid ---------------------------------------------------------------------------

VX_REGISTER_PLAIN_CLASS(TStringGrid);

TStringGrid::TStringGrid(TComponent* AOwner) : TDrawGrid(AOwner) {}
TStringGrid::~TStringGrid() = default;

void TStringGrid::CheckCell(int ACol, int ARow) const {
    if (ACol < 0 || ACol >= ColCount() || ARow < 0 || ARow >= RowCount())
        throw EInvalidGridOperation(grid_errors::IndexOutOfRange);
}

const std::string& TStringGrid::Cells(int ACol, int ARow) const {
    CheckCell(ACol, ARow);
    return FCells.Cell(ACol, ARow);
}

void TStringGrid::SetCells(int ACol, int ARow, const std::string& Value) {
    CheckCell(ACol, ARow);
    // An unchanged value skips the repaint and the editor refresh.
    if (FCells.Cell(ACol, ARow) == Value) return;
    FCells.SetCell(ACol, ARow, Value);
    InvalidateCell(ACol, ARow);
    // The editor over the cell shows the new text.
    if (EditorShowing() && ACol == Col() && ARow == Row()) InplaceEditor()->UpdateContents();
}

TObject* TStringGrid::Objects(int ACol, int ARow) const {
    CheckCell(ACol, ARow);
    return FCells.Object(ACol, ARow);
}

void TStringGrid::SetObjects(int ACol, int ARow, TObject* Value) {
    CheckCell(ACol, ARow);
    FCells.SetObject(ACol, ARow, Value);
}

TStrings* TStringGrid::Rows(int ARow) {
    // Only the row is checked here. The column is fixed at 0 just to reuse CheckCell.
    CheckCell(0, ARow);
    // The view is created once per row and reused, and the grid keeps ownership of it.
    auto& view = FRowViews[ARow];
    if (!view) view = std::make_unique<TStringGridStrings>(this, true, ARow);
    return view.get();
}

TStrings* TStringGrid::Cols(int ACol) {
    CheckCell(ACol, 0);
    auto& view = FColViews[ACol];
    if (!view) view = std::make_unique<TStringGridStrings>(this, false, ACol);
    return view.get();
}

void TStringGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
    // Text is drawn 2 pixels inside the cell before the TDrawGrid drawing runs.
    if (DefaultDrawing()) Canvas()->TextRect(ARect, ARect.left + 2, ARect.top + 2, FCells.Cell(ACol, ARow));
    TDrawGrid::DrawCell(ACol, ARow, ARect, AState);
}

std::string TStringGrid::GetEditText(int ACol, int ARow) {
    // The event may offer other text than the cell's.
    std::string value = FCells.Cell(ACol, ARow);
    if (OnGetEditText()) OnGetEditText()(this, ACol, ARow, value);
    return value;
}

// The in-place editor calls this with its own text, so the cell is updated and repainted without
// refreshing the editor.
void TStringGrid::SetEditText(int ACol, int ARow, const std::string& Value) {
    if (FCells.Cell(ACol, ARow) != Value) {
        FCells.SetCell(ACol, ARow, Value);
        InvalidateCell(ACol, ARow);
    }
    TDrawGrid::SetEditText(ACol, ARow, Value);
}

void TStringGrid::ColumnMoved(int FromIndex, int ToIndex) {
    // The cells move with the column before the repaint, and the TDrawGrid notification comes
    // last.
    FCells.MoveColumn(FromIndex, ToIndex);
    InvalidateGrid();
    TDrawGrid::ColumnMoved(FromIndex, ToIndex);
}

void TStringGrid::RowMoved(int FromIndex, int ToIndex) {
    FCells.MoveRow(FromIndex, ToIndex);
    InvalidateGrid();
    TDrawGrid::RowMoved(FromIndex, ToIndex);
}

void TStringGrid::SizeChanged(int OldColCount, int OldRowCount) {
    // Cells beyond the grid go, so that growing it again shows empty cells.
    if (ColCount() < OldColCount || RowCount() < OldRowCount) FCells.Truncate(ColCount(), RowCount());
    // Erasing a view destroys it, so lists handed out earlier for rows or columns now outside the
    // grid are gone.
    std::erase_if(FRowViews, [&](const auto& v) { return v.first >= RowCount(); });
    std::erase_if(FColViews, [&](const auto& v) { return v.first >= ColCount(); });
    TDrawGrid::SizeChanged(OldColCount, OldRowCount);
}
