// TfrmAbout: the about box. On creation it takes the launcher's scheme, marble and sounds, so
// that it wears the launcher's skin of the moment; its description stays readable on its own
// (vxview shows it plain). Its caption's close button and "Close" close it.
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

    void FormCreate(TObject* Sender);
    void CloseClick(TObject* Sender);
};
