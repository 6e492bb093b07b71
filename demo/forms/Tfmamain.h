// Tfmamain: the window of additional features, a capsule cut from its mask. Each of the eight
// buttons on its marble panel opens one demonstration window modally; "Close" closes it.
#pragma once
#include "controls/EffBtns.h"
#include "controls/VXCtrls.h"
#include "controls/VXLabels.h"
#include "host/forms/Form.h"
#include "regions/regions.h"

class Tfmamain : public TForm {
    VX_CLASS(Tfmamain, TForm)
    using TForm::TForm;

    TvxRegionForm* RgnForm = nullptr;
    TvxMoveForm* MoveForm = nullptr;
    TvxBitLabel* Title = nullptr;
    TvxImagePanel* Features = nullptr;
    TvxEfBtn* btnBmpControls = nullptr;
    TvxEfBtn* btnButtons = nullptr;
    TvxEfBtn* btnGrids = nullptr;
    TvxEfBtn* btnBoxes = nullptr;
    TvxEfBtn* btnPanels = nullptr;
    TvxEfBtn* btnIndicators = nullptr;
    TvxEfBtn* btnAnimate = nullptr;
    TvxEfBtn* btnStatus = nullptr;
    TvxEfRndBtn* btnClose = nullptr;

    void BmpControlsClick(TObject* Sender);
    void ButtonsClick(TObject* Sender);
    void GridsClick(TObject* Sender);
    void BoxesClick(TObject* Sender);
    void PanelsClick(TObject* Sender);
    void IndicatorsClick(TObject* Sender);
    void AnimateClick(TObject* Sender);
    void StatusClick(TObject* Sender);
    void CloseClick(TObject* Sender);
};
