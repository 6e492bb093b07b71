// TfrmAbout: the about box, skinned with the launcher's scheme so that it follows the launcher's
// skin. Its caption's close button and "Close" close it.
#pragma once
#include "controls/VXButtons.h"
#include "controls/VXLabels.h"
#include "host/forms/Form.h"
#include "schemes/scheme.h"

class TfrmAbout : public TForm {
    VX_CLASS(TfrmAbout, TForm)
    using TForm::TForm;

    TvxSchemeForm* Frame = nullptr;
    TvxSchemePanel* Panel = nullptr;
    TvxBitLabel* Title = nullptr;
    TvxEfButton* btnClose = nullptr;

    void CloseClick(TObject* Sender);
};
