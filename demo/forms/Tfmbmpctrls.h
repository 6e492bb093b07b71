// Tfmbmpctrls: the bitmap check boxes, radio buttons, button and switch, and two bitmap sliders
// over a carbon wallpaper; "Transparent" lets the wallpaper show through the upright slider.
#pragma once
#include "host/forms/Form.h"

class TvxBMPCheckBox;
class TvxBMPSlider;

class Tfmbmpctrls : public TForm {
    VX_CLASS(Tfmbmpctrls, TForm)
    using TForm::TForm;

    TvxBMPSlider* vxBMPSlider2 = nullptr;
    TvxBMPCheckBox* cbTransparent = nullptr;

    void cbTransparentClick(TObject* Sender);
};
