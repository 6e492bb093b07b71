/*
 * A focusable grid of colour cells, Columns by Rows, each starting white, with at most one cell
 * selected and -1 meaning none. Code sets colours and the selection quietly. Choose, reached from
 * mouse clicks and arrow keys, changes the selection and raises OnChange. Painting and hit-testing
 * share the same even split of the control into cells.
 */
#include "host/dialogs/ColorSwatches.h"

#include "host/ClassInfo.h"
#include "host/graphics/Canvas.h"
#include "platform/Gdi.h"

#include <algorithm>

VX_PLAIN_CLASS_INFO(TColorSwatches)

TColorSwatches::TColorSwatches(TComponent* AOwner, int Columns, int Rows)
    : TCustomControl(AOwner), FColumns(std::max(1, Columns)), FRows(std::max(1, Rows)),
      FColors(std::size_t(FColumns * FRows), clWhite) {
    // Columns and rows are at least 1, so the divisions by them below never divide by zero; the
    // starting size is 24 by 20 pixels per cell.
    FControlStyle = {csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks};
    SetTabStop(true);
    SetBounds(0, 0, FColumns * 24, FRows * 20);
}

void TColorSwatches::SetColors(int Index, TColor Value) {
    // at() throws when the index is outside the grid.
    FColors.at(std::size_t(Index)) = Value;
    Invalidate();
}

int TColorSwatches::IndexOf(TColor Color) const {
    const COLORREF rgb = ColorToRGB(Color);
    for (int i = 0; i < Count(); ++i)
        if (ColorToRGB(FColors[std::size_t(i)]) == rgb) return i;
    return -1;
}

void TColorSwatches::SetSelected(int Index) {
    // Clamped, so IndexOf's -1 clears the selection and too large an index selects the last cell;
    // no OnChange is raised.
    Index = std::clamp(Index, -1, Count() - 1);
    if (Index == FSelected) return;
    FSelected = Index;
    Invalidate();
}

void TColorSwatches::Choose(int Index) {
    // Unchanged or out-of-range choices do nothing, so OnChange fires only on a real change.
    if (Index == FSelected || Index < 0 || Index >= Count()) return;
    SetSelected(Index);
    if (FOnChange) FOnChange(this);
}

TRect TColorSwatches::CellRect(int Index) const {
    // Integer division leaves any remainder pixels unused at the right and bottom. Index 9 in 8
    // columns is column 1, row 1.
    const int w = Width() / FColumns, h = Height() / FRows;
    return Bounds((Index % FColumns) * w, (Index / FColumns) * h, w, h);
}

void TColorSwatches::Paint() {
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(ClientRect());
    HDC dc = canvas->Handle();
    for (int i = 0; i < Count(); ++i) {
        TRect cell = CellRect(i);
        InflateRect(&cell, -2, -2);
        if (i == FSelected) {
            // The chosen swatch: a black frame round its well.
            TRect frame = cell;
            InflateRect(&frame, 1, 1);
            canvas->Brush()->SetColor(clBlack);
            canvas->FrameRect(frame);
        }
        DrawEdge(dc, &cell, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
        canvas->Brush()->SetColor(FColors[std::size_t(i)]);
        canvas->FillRect(cell);
    }
    if (Focused() && FSelected >= 0) {
        TRect focus = CellRect(FSelected);
        canvas->Brush()->SetColor(Color());
        canvas->DrawFocusRect(focus);
    }
}

void TColorSwatches::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (CanFocus() && !Focused()) SetFocus();
    if (Button == mbLeft && X >= 0 && Y >= 0 && X < Width() && Y < Height()) {
        // Width 210 over 8 columns gives 26-pixel cells, so X 209 would fall in column 8; min
        // keeps it at 7.
        const int col = std::min(FColumns - 1, X / std::max(1, Width() / FColumns));
        const int row = std::min(FRows - 1, Y / std::max(1, Height() / FRows));
        Choose(row * FColumns + col);
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TColorSwatches::KeyDown(WORD& Key, TShiftState Shift) {
    TCustomControl::KeyDown(Key, Shift);
    const int at = std::max(0, FSelected);
    int to = at;
    switch (Key) {
    // At an edge the move stays put, and Choose then ignores it.
    case VK_LEFT: to = at % FColumns > 0 ? at - 1 : at; break;
    case VK_RIGHT: to = at % FColumns < FColumns - 1 ? at + 1 : at; break;
    case VK_UP: to = at >= FColumns ? at - FColumns : at; break;
    case VK_DOWN: to = at + FColumns < Count() ? at + FColumns : at; break;
    default: return;
    }
    // The key is zeroed once an arrow has been handled here.
    Key = 0;
    // With no selection, the first arrow selects cell 0 whichever way it points.
    if (FSelected < 0) to = 0;
    Choose(to);
}

void TColorSwatches::DoEnter() {
    // A repaint shows or hides the focus rectangle as focus arrives or leaves.
    Invalidate();
    TCustomControl::DoEnter();
}

void TColorSwatches::DoExit() {
    Invalidate();
    TCustomControl::DoExit();
}

void TColorSwatches::WndProc(TMessage& Message) {
    if (Message.Msg == WM_GETDLGCODE) {
        // Asking for the arrow keys stops dialog navigation from taking them away from the grid.
        Message.Result = DLGC_WANTARROWS;
        return;
    }
    TCustomControl::WndProc(Message);
}
