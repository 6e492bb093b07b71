/*
 * Drives the grids window. FormCreate sets the paper's pixel format, fixes the wave label's
 * starting divisor and fills the string grid. Each check box copies one setting to both grids and
 * refreshes the effect panel. btnShowPanel toggles the panel and ties the timer and the grids'
 * enabled state to it, whereas btnHide always returns to the hidden state. While the timer runs,
 * Timer1Timer swings the label's XDiv between two bounds using FStep. vxDrawGrid1DrawCell paints
 * every cell of the draw grid itself.
 */
#include "demo/forms/TfmGrids.h"
#include "controls/VXCtrls.h"
#include "controls/VXLabels.h"
#include "grids/VXGrids.h"
#include "host/ClassInfo.h"
#include "framework/Quillon.h"
#include "host/controls/Timer.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Picture.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls2/Buttons.h"

const TClassInfo& TfmGrids::StaticClass() {
    using T = TfmGrids;
    static const TClassInfo info =
        ClassOf<T>("TfmGrids")
            .Fields({Field("vxBitmap1", &T::vxBitmap1), Field("vxDrawGrid1", &T::vxDrawGrid1), Field("vxStringGrid1", &T::vxStringGrid1),
                     Field("cbFixedTransparent", &T::cbFixedTransparent),
                     Field("cbTransparentSelect", &T::cbTransparentSelect), Field("cbTransparent", &T::cbTransparent),
                     Field("cbRowSelect", &T::cbRowSelect), Field("btnShowPanel", &T::btnShowPanel),
                     Field("ERP", &T::ERP), Field("WL", &T::WL), Field("btnHide", &T::btnHide),
                     Field("Timer1", &T::Timer1)})
            .Methods({Method("FormCreate", &T::FormCreate), Method("Timer1Timer", &T::Timer1Timer),
                      Method("cbFixedTransparentClick", &T::cbFixedTransparentClick),
                      Method("cbTransparentSelectClick", &T::cbTransparentSelectClick),
                      Method("cbTransparentClick", &T::cbTransparentClick),
                      Method("cbRowSelectClick", &T::cbRowSelectClick),
                      Method("btnShowPanelClick", &T::btnShowPanelClick), Method("btnHideClick", &T::btnHideClick),
                      Method("vxDrawGrid1DrawCell", &T::vxDrawGrid1DrawCell)});
    return info;
}
VX_REGISTER_CLASS(TfmGrids);

void TfmGrids::FormCreate(TObject*) {
    // The paper is stored with a palette: the grids, which tile it at every paint, copy 24-bit
    // pixels straight instead of looking each one up.
    vxBitmap1->Bitmap()->Bitmap()->SetPixelFormat(pf24bit);
    // Starting at 22 with a step of -2, the ticks give 20, 18 and so on down to 6, where the step
    // turns to +2; they then climb to 22 and turn back, so XDiv stays between 6 and 22.
    WL->SetXDiv(22);
    FStep = -2;
    // Something to read in the string grid.
    static const char* const heads[] = {"", "Red", "Green", "Blue"};
    // The loop starts at 1, so heads[0] is never written and the corner cell keeps its content.
    for (int c = 1; c < 4; ++c) vxStringGrid1->SetCells(c, 0, heads[c]);
    for (int r = 1; r < 7; ++r) {
        vxStringGrid1->SetCells(0, r, "Row " + std::to_string(r));
        // Each value stays in 0..255: row 1, column 1 gives 37 + 91 = 128, and row 2, column 3
        // gives 74 + 273 = 347, which wraps to 91.
        for (int c = 1; c < 4; ++c) vxStringGrid1->SetCells(c, r, std::to_string((r * 37 + c * 91) % 256));
    }
}

void TfmGrids::Timer1Timer(TObject*) {
    WL->SetXDiv(WL->XDiv() + FStep);
    // The bounds are checked after the step, so the value may pass a bound by one step before it
    // turns, as 6 does.
    if (WL->XDiv() > 20) FStep = -2;
    if (WL->XDiv() < 8) FStep = 2;
}

void TfmGrids::cbFixedTransparentClick(TObject*) {
    vxDrawGrid1->SetFixedTransparent(cbFixedTransparent->Checked());
    vxStringGrid1->SetFixedTransparent(cbFixedTransparent->Checked());
    ERP->Refresh();
}

void TfmGrids::cbTransparentSelectClick(TObject*) {
    vxDrawGrid1->SetTransparentSelect(cbTransparentSelect->Checked());
    vxStringGrid1->SetTransparentSelect(cbTransparentSelect->Checked());
    ERP->Refresh();
}

void TfmGrids::cbTransparentClick(TObject*) {
    vxDrawGrid1->SetTransparent(cbTransparent->Checked());
    vxStringGrid1->SetTransparent(cbTransparent->Checked());
    ERP->Refresh();
}

void TfmGrids::cbRowSelectClick(TObject*) {
    // Both pointers are cast to TCustomGrid so that the braced list has a single element type.
    for (TCustomGrid* grid : {static_cast<TCustomGrid*>(vxDrawGrid1), static_cast<TCustomGrid*>(vxStringGrid1)}) {
        TGridOptions options = grid->Options();
        if (cbRowSelect->Checked()) {
            options.Include(goRowSelect);
        } else {
            options.Exclude(goRowSelect);
            // Unticking also turns editing on, but ticking does not remove it, so editing stays on
            // once row select has been cleared.
            options.Include(goEditing);
        }
        grid->SetOptions(options);
    }
    ERP->Refresh();
}

void TfmGrids::SetGridsEnabled(bool Value) {
    vxDrawGrid1->SetEnabled(Value);
    vxStringGrid1->SetEnabled(Value);
}

void TfmGrids::btnShowPanelClick(TObject*) {
    // The enabled state is taken before the toggle: a visible panel enables the grids as it hides,
    // and a hidden one disables them as it shows. The timer then follows the new visibility.
    SetGridsEnabled(ERP->Visible());
    ERP->SetVisible(!ERP->Visible());
    Timer1->SetEnabled(ERP->Visible());
}

void TfmGrids::btnHideClick(TObject*) {
    ERP->SetVisible(false);
    SetGridsEnabled(true);
    Timer1->SetEnabled(false);
}

void TfmGrids::vxDrawGrid1DrawCell(TObject*, int ACol, int ARow, const TRect& Rect, TGridDrawState State) {
    TCanvas* canvas = vxDrawGrid1->Canvas();
    // A clear brush means the ellipse and rectangle draw outlines only, leaving the cell's
    // background showing through.
    canvas->Brush()->SetStyle(bsClear);
    // In the fixed row and column, the ellipse is inset 20 pixels at the sides and 5 at the top
    // and bottom of the cell.
    if (ACol == 0 || ARow == 0) {
        canvas->Pen()->SetColor(clBlack);
        canvas->Ellipse(Rect.left + 20, Rect.top + 5, Rect.right - 20, Rect.bottom - 5);
        return;
    }
    const bool selected = State.Contains(gdSelected);
    const bool odd = ACol % 2 == 1;
    // Odd columns draw red when selected and lime otherwise; even columns draw blue when selected
    // and yellow otherwise.
    canvas->Pen()->SetColor(odd ? (selected ? clRed : clLime) : (selected ? clBlue : clYellow));
    canvas->Rectangle(Rect.left + 5, Rect.top + 5, Rect.right - 5, Rect.bottom - 5);
}
