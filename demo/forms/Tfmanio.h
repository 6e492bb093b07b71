// Tfmanio: an animated gear, a running string and a running panel, each with check boxes that
// switch its animation and its stretching or transparency.
#pragma once
#include "host/forms/Form.h"

class TCheckBox;
class TvxAniImage;
class TvxRunPanel;
class TvxRunStr;

class Tfmanio : public TForm {
    VX_CLASS(Tfmanio, TForm)
    using TForm::TForm;

    TvxAniImage* vxAniImage1 = nullptr;
    TvxRunStr* ARunStr1 = nullptr;
    TvxRunPanel* ARunPanel1 = nullptr;
    TCheckBox* cbStretch = nullptr;
    TCheckBox* cbImageActive = nullptr;
    TCheckBox* cbStrTransparent = nullptr;
    TCheckBox* cbStrActive = nullptr;
    TCheckBox* cbPanelTransparent = nullptr;
    TCheckBox* cbPanelActive = nullptr;

    void cbStretchClick(TObject* Sender);
    void cbImageActiveClick(TObject* Sender);
    void cbStrTransparentClick(TObject* Sender);
    void cbStrActiveClick(TObject* Sender);
    void cbPanelTransparentClick(TObject* Sender);
    void cbPanelActiveClick(TObject* Sender);
};
