// TfrmEffDemo: the effect image with one radio group choosing how its picture is revealed and
// one choosing the direction, and a blur button that closes the window.
#pragma once
#include "host/forms/Form.h"

class TRadioGroup;
class TvxBlurButton;
class TvxEffectImage;

class TfrmEffDemo : public TForm {
    VX_CLASS(TfrmEffDemo, TForm)
    using TForm::TForm;

    TvxEffectImage* Image = nullptr;
    TRadioGroup* rgEffect = nullptr;
    TRadioGroup* rgDirection = nullptr;
    TvxBlurButton* btnOk = nullptr;

    void rgEffectClick(TObject* Sender);
    void rgDirectionClick(TObject* Sender);
    void btnOkClick(TObject* Sender);
};
