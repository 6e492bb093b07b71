// TDrawGrid: a grid whose cells its owner paints in OnDrawCell; it publishes the grid's
// properties and the events through which the owner takes part in selecting, editing and
// moving.
#pragma once
#include "host/grids/Grids.h"

using TDrawCellEvent = TEvent<void(TObject* Sender, int ACol, int ARow, const TRect& Rect, TGridDrawState State)>;
using TSelectCellEvent = TEvent<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;
using TGetEditEvent = TEvent<void(TObject* Sender, int ACol, int ARow, std::string& Value)>;
using TSetEditEvent = TEvent<void(TObject* Sender, int ACol, int ARow, const std::string& Value)>;
using TMovedEvent = TEvent<void(TObject* Sender, int FromIndex, int ToIndex)>;

// Each protected override below only calls the matching handler, so all cell content and every
// decision about selecting and editing come from the owner's handlers.
class TDrawGrid : public TCustomGrid {
    VX_CLASS(TDrawGrid, TCustomGrid)

    explicit TDrawGrid(TComponent* AOwner) : TCustomGrid(AOwner) {}

    // Gets the column, row, rectangle and draw state passed to DrawCell.
    const TDrawCellEvent& OnDrawCell() const { return FOnDrawCell; }
    void SetOnDrawCell(const TDrawCellEvent& Value) { FOnDrawCell = Value; }
    // The handler may set CanSelect to false to refuse the cell.
    const TSelectCellEvent& OnSelectCell() const { return FOnSelectCell; }
    void SetOnSelectCell(const TSelectCellEvent& Value) { FOnSelectCell = Value; }
    // The handler writes into Value the text the cell offers for editing.
    const TGetEditEvent& OnGetEditText() const { return FOnGetEditText; }
    void SetOnGetEditText(const TGetEditEvent& Value) { FOnGetEditText = Value; }
    // Shares TGetEditEvent with OnGetEditText but fills Value with the edit mask instead.
    const TGetEditEvent& OnGetEditMask() const { return FOnGetEditMask; }
    void SetOnGetEditMask(const TGetEditEvent& Value) { FOnGetEditMask = Value; }
    // Receives the edited text with its column and row.
    const TSetEditEvent& OnSetEditText() const { return FOnSetEditText; }
    void SetOnSetEditText(const TSetEditEvent& Value) { FOnSetEditText = Value; }
    // FromIndex and ToIndex are the moved column's old and new positions; OnRowMoved carries the
    // same for rows.
    const TMovedEvent& OnColumnMoved() const { return FOnColumnMoved; }
    void SetOnColumnMoved(const TMovedEvent& Value) { FOnColumnMoved = Value; }
    const TMovedEvent& OnRowMoved() const { return FOnRowMoved; }
    void SetOnRowMoved(const TMovedEvent& Value) { FOnRowMoved = Value; }
    // Carries only the sender; no coordinates come with it.
    const TNotifyEvent& OnTopLeftChanged() const { return FOnTopLeftChanged; }
    void SetOnTopLeftChanged(const TNotifyEvent& Value) { FOnTopLeftChanged = Value; }

protected:
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
    bool SelectCell(int ACol, int ARow) override;
    std::string GetEditText(int ACol, int ARow) override;
    void SetEditText(int ACol, int ARow, const std::string& Value) override;
    std::string GetEditMask(int ACol, int ARow) override;
    void ColumnMoved(int FromIndex, int ToIndex) override;
    void RowMoved(int FromIndex, int ToIndex) override;
    void TopLeftChanged() override;

private:
    TDrawCellEvent FOnDrawCell;
    TSelectCellEvent FOnSelectCell;
    // Separate fields of one type, so setting the mask handler never replaces the text handler.
    TGetEditEvent FOnGetEditText, FOnGetEditMask;
    TSetEditEvent FOnSetEditText;
    TMovedEvent FOnColumnMoved, FOnRowMoved;
    TNotifyEvent FOnTopLeftChanged;
};
