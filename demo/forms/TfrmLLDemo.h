// TfrmLLDemo: buttons rendered at run time: blur buttons of every kind, light-label buttons that
// glow under the pointer, and sphere buttons of several colours and sizes. "Ok" closes it.
#pragma once
#include "host/forms/Form.h"

class TvxBlurButton;
class TvxLightLabelButton;
class TvxSphereButton;

class TfrmLLDemo : public TForm {
    VX_CLASS(TfrmLLDemo, TForm)
    using TForm::TForm;

    TvxBlurButton* btnOk = nullptr;
    TvxBlurButton* btnAnyColor = nullptr;
    TvxBlurButton* btnAnyKinds = nullptr;
    TvxBlurButton* btnAnySize = nullptr;
    TvxLightLabelButton* llLove = nullptr;
    TvxLightLabelButton* llWait = nullptr;
    TvxLightLabelButton* llTransparent = nullptr;
    TvxSphereButton* Sphere1 = nullptr;
    TvxSphereButton* Sphere2 = nullptr;
    TvxSphereButton* Sphere3 = nullptr;
    TvxSphereButton* Sphere4 = nullptr;
    TvxSphereButton* Sphere5 = nullptr;

    void btnOkClick(TObject* Sender);
};
