// TfmGrids: a draw grid and a string grid over squared paper, check boxes for their
// transparency and row selection, and an effect panel with a wave label that swings on a timer
// while the panel shows (the grids are disabled meanwhile).
#pragma once
#include "host/forms/Form.h"
#include "host/Geometry.h"
#include "host/grids/GridTypes.h"

class TButton;
class TCheckBox;
class TTimer;
class TvxBitmap;
class TvxDrawGrid;
class TvxEffectRndPanel;
class TvxStringGrid;
class TvxWaveLabel;

class TfmGrids : public TForm {
    VX_CLASS(TfmGrids, TForm)
    using TForm::TForm;

    TvxBitmap* vxBitmap1 = nullptr;
    TvxDrawGrid* vxDrawGrid1 = nullptr;
    TvxStringGrid* vxStringGrid1 = nullptr;
    TCheckBox* cbFixedTransparent = nullptr;
    TCheckBox* cbTransparentSelect = nullptr;
    TCheckBox* cbTransparent = nullptr;
    TCheckBox* cbRowSelect = nullptr;
    TButton* btnShowPanel = nullptr;
    TvxEffectRndPanel* ERP = nullptr;
    TvxWaveLabel* WL = nullptr;
    TButton* btnHide = nullptr;
    TTimer* Timer1 = nullptr;

    // What each tick adds to the wave label's XDiv.
    int Step() const { return FStep; }

    void FormCreate(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void cbFixedTransparentClick(TObject* Sender);
    void cbTransparentSelectClick(TObject* Sender);
    void cbTransparentClick(TObject* Sender);
    void cbRowSelectClick(TObject* Sender);
    void btnShowPanelClick(TObject* Sender);
    void btnHideClick(TObject* Sender);
    void vxDrawGrid1DrawCell(TObject* Sender, int ACol, int ARow, const TRect& Rect, TGridDrawState State);

private:
    void SetGridsEnabled(bool Value);
    int FStep = -2;
};
