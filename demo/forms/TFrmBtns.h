// TFrmBtns: the buttons window, shaped by a region form, with a wave-label title. Its check
// boxes roughen the six effect buttons with noise and soften the three shadow buttons' shadows.
#pragma once
#include "host/forms/Form.h"

class TCheckBox;
class TvxEfBtn;
class TvxEfRndBtn;
class TvxEfTrBtn;
class TvxEfTrRndBtn;
class TvxRegionForm;
class TvxShadowBtn;
class TvxWaveLabel;

class TFrmBtns : public TForm {
    VX_CLASS(TFrmBtns, TForm)
    using TForm::TForm;

    TvxRegionForm* RgnFrm = nullptr;
    TvxWaveLabel* vxWaveLabel1 = nullptr;
    TvxEfRndBtn* btnClose = nullptr;
    TvxEfBtn* vxEfBtn1 = nullptr;
    TvxEfTrBtn* vxEfTrBtn1 = nullptr;
    TvxEfRndBtn* vxEfRndBtn1 = nullptr;
    TvxEfTrRndBtn* vxEfTrRndBtn1 = nullptr;
    TvxEfTrRndBtn* vxEfTrRndBtn2 = nullptr;
    TvxEfRndBtn* vxEfRndBtn2 = nullptr;
    TvxShadowBtn* vxShBtn1 = nullptr;
    TvxShadowBtn* vxShBtn2 = nullptr;
    TvxShadowBtn* vxShBtn3 = nullptr;
    TCheckBox* Noise = nullptr;
    TCheckBox* BlurShadow = nullptr;

    void FormCreate(TObject* Sender);
    void NoiseClick(TObject* Sender);
    void BlurShadowClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
};
