// TCustomGrid: cells in rows and columns, the first ones fixed as headers, the others scrolled
// under them; a current cell and a selected block, keyboard and mouse navigation, sizing and
// moving of rows and columns with the mouse, and editing of a cell in an in-place editor made
// by CreateEditor. Descendants draw the cells (DrawCell) and keep what they hold.
//
// Coordinates: the grid's client area lies inside its border and scroll bars, and cell
// rectangles, mouse positions and painting are all in client coordinates, as in a window
// whose frame is not part of its client area.
#pragma once
#include "host/controls/ControlTypes.h"
#include "host/controls/GraphicControl.h"
#include "host/grids/GridGeometry.h"
#include "host/grids/GridNavigation.h"
#include "host/stdctrls/ControlScrollBar.h"

#include <memory>

class TInplaceEdit;

class TCustomGrid : public TCustomControl {
    VX_CLASS(TCustomGrid, TCustomControl)

    explicit TCustomGrid(TComponent* AOwner);
    ~TCustomGrid() override;

    // Size and layout. Counts run from 1 to kMaxGridCount (EInvalidGridOperation beyond);
    // fixed counts stay below them.
    int ColCount() const { return FColWidths.Count(); }
    void SetColCount(int Value);
    int RowCount() const { return FRowHeights.Count(); }
    void SetRowCount(int Value);
    int FixedCols() const { return FFixedCols; }
    void SetFixedCols(int Value);
    int FixedRows() const { return FFixedRows; }
    void SetFixedRows(int Value);
    // Setting a default size gives it to every column (row).
    int DefaultColWidth() const { return FColWidths.Default(); }
    void SetDefaultColWidth(int Value);
    int DefaultRowHeight() const { return FRowHeights.Default(); }
    void SetDefaultRowHeight(int Value);
    // A negative size hides the column (row) and its line.
    int ColWidths(int Index) const;
    void SetColWidths(int Index, int Value);
    int RowHeights(int Index) const;
    void SetRowHeights(int Index, int Value);
    // 0 to 255 pixels.
    int GridLineWidth() const { return FGridLineWidth; }
    void SetGridLineWidth(int Value);
    TColor FixedColor() const { return FFixedColor; }
    void SetFixedColor(TColor Value);
    TGridOptions Options() const { return FOptions; }
    void SetOptions(TGridOptions Value);
    bool DefaultDrawing() const { return FDefaultDrawing; }
    void SetDefaultDrawing(bool Value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    TRect ClientRect() const override;

    // The current cell (scrolling cells only; EInvalidGridOperation otherwise) and the block.
    int Col() const { return FCurrent.X; }
    void SetCol(int Value);
    int Row() const { return FCurrent.Y; }
    void SetRow(int Value);
    TGridRect Selection() const;
    // The block's corners become the anchor (top-left) and the current cell (bottom-right).
    void SetSelection(const TGridRect& Value);
    // The view: the first scrolling row and column shown, kept within their range.
    int TopRow() const { return FTopLeft.Y; }
    void SetTopRow(int Value);
    int LeftCol() const { return FTopLeft.X; }
    void SetLeftCol(int Value);
    int VisibleColCount() const;
    int VisibleRowCount() const;
    // Client rectangle of a cell (clipped to the client area; empty when it does not show).
    TRect CellRect(int ACol, int ARow) const;
    void MouseToCell(int X, int Y, int& ACol, int& ARow) const;
    TGridCoord MouseCoord(int X, int Y) const;
    // Where the cells are now.
    TGridGeometry Geometry() const;

    // Row and column edits (EInvalidGridOperation for a bad index, or when no scrolling
    // row or column would be left).
    void DeleteColumn(int ACol);
    void DeleteRow(int ARow);
    void MoveColumn(int FromIndex, int ToIndex);
    void MoveRow(int FromIndex, int ToIndex);

    // The in-place editor.
    bool EditorMode() const { return FEditorMode; }
    void SetEditorMode(bool Value);
    TInplaceEdit* InplaceEditor() const { return FInplaceEdit; }

    void InvalidateCell(int ACol, int ARow);
    void InvalidateRow(int ARow);
    void InvalidateCol(int ACol);
    void InvalidateGrid();

    void WndProc(TMessage& Message) override;
    void PaintWindow(HDC DC) override;
    void DefineProperties(TFiler& Filer) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

protected:
    // Drawing one cell: DefaultDrawing has filled it; ARect is in client coordinates.
    virtual void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) = 0;
    // Whether the cell may become current.
    virtual bool SelectCell(int ACol, int ARow);
    virtual TInplaceEdit* CreateEditor();
    virtual std::string GetEditText(int ACol, int ARow);
    virtual void SetEditText(int ACol, int ARow, const std::string& Value);
    virtual std::string GetEditMask(int ACol, int ARow);
    // 0: no limit.
    virtual int GetEditLimit() { return 0; }
    virtual bool CanEditShow();
    virtual bool CanEditModify() { return FOptions.Contains(goEditing); }
    virtual bool CanEditAcceptKey(char) { return true; }
    virtual void ColumnMoved(int FromIndex, int ToIndex);
    virtual void RowMoved(int FromIndex, int ToIndex);
    virtual void ColWidthsChanged();
    virtual void RowHeightsChanged();
    virtual void TopLeftChanged();
    // Column and row counts changed; what the grid holds follows.
    virtual void SizeChanged(int OldColCount, int OldRowCount);
    // The view moved: what shows must be painted again (the whole grid by default).
    virtual void TopLeftMoved(const TGridCoord& OldTopLeft);

    void Paint() override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
#pragma push_macro("KeyPress")  // Xlib's KeyPress macro, as in TWinControl
#undef KeyPress
    void KeyPress(char& Key) override;
#pragma pop_macro("KeyPress")
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void DblClick() override;
    void DoExit() override;

    // The editor.
    void ShowEditor();
    void HideEditor();
    // Shows the editor with a character typed over its text.
    void ShowEditorChar(char Ch);
    // Moves the editor to the current cell and reloads its text.
    void UpdateEdit();
    void UpdateText();
    bool EditorShowing() const;

    // Moves the current cell (and the anchor unless extending), scrolls it into view and asks
    // SelectCell first. Returns false when refused.
    bool FocusCell(int ACol, int ARow, bool MoveAnchor);
    void MoveTopLeft(int ALeft, int ATop);
    // The pixels a client rectangle covers, for invalidation.
    void InvalidateClientRect(const TRect& Rect);
    // The client area's top-left corner inside the window.
    POINT ClientOffset() const;
    TGridState GridState() const { return FGridState; }

    // Paint steps, in client coordinates.
    void PaintLines(const TGridGeometry& G);
    void PaintCells(const TGridGeometry& G, const TRect& Clip);
    void PaintFocusMark(const TRect& Rect);

private:
    void CheckCount(int Value) const;
    void CheckIndex(int Index, int Count) const;
    void SizesChanged(bool Cols);
    void ChangeSize(int NewColCount, int NewRowCount);
    // After counts, sizes or the client size change: keep the cell, view and bars valid.
    void Revalidate();
    void SelectionMoved(const TGridRect& OldSelection);
    TGridNavState NavState() const;
    bool AtEditorEdge(WORD Key) const;
    void UpdateScrollBars();
    void BarScrolled(bool Vertical, TScrollCode Code, int Pos);
    TRect BarsInner() const;
    void ReadSizes(TReader& Reader, bool Cols);
    void WriteSizes(TWriter& Writer, bool Cols) const;

    TGridSizes FColWidths{64, 5}, FRowHeights{24, 5};
    int FFixedCols = 1, FFixedRows = 1;
    int FGridLineWidth = 1;
    TColor FFixedColor = clBtnFace;
    TGridOptions FOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
    bool FDefaultDrawing = true;
    TScrollStyle FScrollBars = ssBoth;
    TBorderStyle FBorderStyle = bsSingle;

    TGridCoord FCurrent{1, 1}, FAnchor{1, 1}, FTopLeft{1, 1};
    TGridState FGridState = gsNormal;
    int FSizingIndex = -1, FSizingOffset = 0;  // the line being dragged, the grab's offset
    int FMoveIndex = -1, FMovePos = -1;        // the row or column being moved and where it is
    POINT FLastMouse{-1, -1};
    TControlScrollBar FHBar{sbHorizontal}, FVBar{sbVertical};
    bool FShowH = false, FShowV = false;
    TControlScrollBar* FBarDown = nullptr;

    TInplaceEdit* FInplaceEdit = nullptr;
    bool FEditorMode = false;
    bool FInEditUpdate = false;
    friend class TInplaceEdit;
};
