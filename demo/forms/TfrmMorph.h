// TfrmMorph: the morphing control fading between two pictures, with the number of steps typed
// in, the direction chosen from a radio group, and a close button.
#pragma once
#include "host/forms/Form.h"

class TButton;
class TEdit;
class TImage;
class TRadioGroup;
class TvxMorphing;

class TfrmMorph : public TForm {
    VX_CLASS(TfrmMorph, TForm)
    using TForm::TForm;

    TvxMorphing* Morph = nullptr;
    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TEdit* Val = nullptr;
    TButton* btnMorphing = nullptr;
    TRadioGroup* Direction = nullptr;
    TButton* btnClose = nullptr;

    void FormCreate(TObject* Sender);
    void btnMorphingClick(TObject* Sender);
    void DirectionClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
};
