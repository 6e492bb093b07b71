/*
 * Each grid hook calls its published event; with no handler, drawing adds nothing, selection is
 * allowed, edit text and mask are empty and moves go unreported. Registration names the eight
 * events for window descriptions.
 */
#include "host/grids/DrawGrid.h"

#include "host/ClassInfo.h"

const TClassInfo& TDrawGrid::StaticClass() {
    static const TClassInfo info = ClassOf<TDrawGrid>("TDrawGrid").Props({
        Prop("OnColumnMoved", &TDrawGrid::OnColumnMoved, &TDrawGrid::SetOnColumnMoved),
        Prop("OnDrawCell", &TDrawGrid::OnDrawCell, &TDrawGrid::SetOnDrawCell),
        Prop("OnGetEditMask", &TDrawGrid::OnGetEditMask, &TDrawGrid::SetOnGetEditMask),
        Prop("OnGetEditText", &TDrawGrid::OnGetEditText, &TDrawGrid::SetOnGetEditText),
        Prop("OnRowMoved", &TDrawGrid::OnRowMoved, &TDrawGrid::SetOnRowMoved),
        Prop("OnSelectCell", &TDrawGrid::OnSelectCell, &TDrawGrid::SetOnSelectCell),
        Prop("OnSetEditText", &TDrawGrid::OnSetEditText, &TDrawGrid::SetOnSetEditText),
        Prop("OnTopLeftChanged", &TDrawGrid::OnTopLeftChanged, &TDrawGrid::SetOnTopLeftChanged),
    });
    return info;
}
VX_REGISTER_CLASS(TDrawGrid);

void TDrawGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
    if (FOnDrawCell) FOnDrawCell(this, ACol, ARow, ARect, AState);
}

bool TDrawGrid::SelectCell(int ACol, int ARow) {
    // CanSelect starts true, so a handler need only clear it to refuse the cell.
    bool can = true;
    if (FOnSelectCell) FOnSelectCell(this, ACol, ARow, can);
    return can;
}

std::string TDrawGrid::GetEditText(int ACol, int ARow) {
    std::string value;
    // The handler fills value in place; leaving it alone returns an empty string.
    if (FOnGetEditText) FOnGetEditText(this, ACol, ARow, value);
    return value;
}

void TDrawGrid::SetEditText(int ACol, int ARow, const std::string& Value) {
    // TDrawGrid stores no cell text, so a handler is the only place here an edit can be kept.
    if (FOnSetEditText) FOnSetEditText(this, ACol, ARow, Value);
}

std::string TDrawGrid::GetEditMask(int ACol, int ARow) {
    std::string value;
    // Same pattern as the edit text: no handler or an untouched value gives an empty mask.
    if (FOnGetEditMask) FOnGetEditMask(this, ACol, ARow, value);
    return value;
}

void TDrawGrid::ColumnMoved(int FromIndex, int ToIndex) {
    if (FOnColumnMoved) FOnColumnMoved(this, FromIndex, ToIndex);
}

void TDrawGrid::RowMoved(int FromIndex, int ToIndex) {
    if (FOnRowMoved) FOnRowMoved(this, FromIndex, ToIndex);
}

void TDrawGrid::TopLeftChanged() {
    if (FOnTopLeftChanged) FOnTopLeftChanged(this);
}
