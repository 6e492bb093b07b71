// Tafmbtns: speed, colour, transparent, focus and morph buttons over a carbon wallpaper. The
// check boxes and colour buttons change the speed button ASP4 and the transparent and focus
// buttons; the morph buttons close the window or minimise the program.
#pragma once
#include "host/forms/Form.h"

class TvxBMPCheckBox;
class TvxColorButton;
class TvxFocusButton;
class TvxMorphButton;
class TvxSpeedButton;
class TvxTransparentBtn;

class Tafmbtns : public TForm {
    VX_CLASS(Tafmbtns, TForm)
    using TForm::TForm;

    TvxMorphButton* vxMorphButton1 = nullptr;
    TvxMorphButton* vxMorphButton2 = nullptr;
    TvxMorphButton* vxMorphButton3 = nullptr;
    TvxMorphButton* vxMorphButton4 = nullptr;
    TvxSpeedButton* ASP4 = nullptr;
    TvxColorButton* vxColorButton1 = nullptr;
    TvxColorButton* vxColorButton2 = nullptr;
    TvxColorButton* vxColorButton3 = nullptr;
    TvxColorButton* vxColorButton4 = nullptr;
    TvxTransparentBtn* ATrBtn1 = nullptr;
    TvxTransparentBtn* ATrBtn2 = nullptr;
    TvxTransparentBtn* ATrBtn3 = nullptr;
    TvxFocusButton* vxFocusButton1 = nullptr;
    TvxFocusButton* vxFocusButton2 = nullptr;
    TvxBMPCheckBox* cbFlat = nullptr;
    TvxBMPCheckBox* cbUseFrame = nullptr;
    TvxBMPCheckBox* cbMiddleTransparent = nullptr;
    TvxBMPCheckBox* cbShowFocus = nullptr;

    void vxMorphButton1Click(TObject* Sender);
    void vxMorphButton2Click(TObject* Sender);
    void vxMorphButton3Click(TObject* Sender);
    void vxMorphButton4Click(TObject* Sender);
    void cbFlatClick(TObject* Sender);
    void cbUseFrameClick(TObject* Sender);
    void vxColorButton1Change(TObject* Sender);
    void vxColorButton2Change(TObject* Sender);
    void vxColorButton3Change(TObject* Sender);
    void vxColorButton4Change(TObject* Sender);
    void cbMiddleTransparentClick(TObject* Sender);
    void cbShowFocusClick(TObject* Sender);
};
