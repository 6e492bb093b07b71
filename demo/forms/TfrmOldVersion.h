// TfrmOldVersion, opened by "Wallper Controls": an octagonal window shaped by a region form, with
// a round region speed button that closes it, five shadow panels (one casting its shadow to each
// corner, one holding a memo) and two media panels, all on wallpapers of four picture holders.
#pragma once
#include "host/forms/Form.h"

class TvxRegionForm;
class TvxRegionSpeedButton;
class TvxShadowPanel;
class TvxMediaPanel;
class TvxBitmap;
class TMemo;

class TfrmOldVersion : public TForm {
    VX_CLASS(TfrmOldVersion, TForm)
    using TForm::TForm;

    TvxRegionForm* RegionForm = nullptr;
    TvxRegionSpeedButton* CloseButton = nullptr;
    TvxShadowPanel *vxShadowPanel1 = nullptr, *vxShadowPanel2 = nullptr, *vxShadowPanel3 = nullptr,
                   *vxShadowPanel4 = nullptr, *vxShadowPanel5 = nullptr;
    TMemo* Memo = nullptr;
    TvxMediaPanel *vxMediaPanel1 = nullptr, *vxMediaPanel2 = nullptr;
    TvxBitmap *vxBitmap1 = nullptr, *vxBitmap2 = nullptr, *vxBitmap3 = nullptr, *vxBitmap4 = nullptr;

    void CloseButtonClick(TObject* Sender);
};
