// TFrmLbs: the labels window. Two edits give the bit label and the wave label their captions,
// three regulators bend the wave label, check boxes switch the shadow label's blur and the
// gradient label's transparency, and a combo box chooses the gradient's direction.
#pragma once
#include "host/forms/Form.h"

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TvxBitLabel;
class TvxLabel;
class TvxRegulator;
class TvxShadowLabel;
class TvxWaveLabel;

class TFrmLbs : public TForm {
    VX_CLASS(TFrmLbs, TForm)
    using TForm::TForm;

    TvxBitLabel* vxBitLabel = nullptr;
    TvxWaveLabel* vxWaveLabel = nullptr;
    TvxShadowLabel* vxShadowLabel = nullptr;
    TvxLabel* vxLabel = nullptr;
    TvxRegulator* ARegulator1 = nullptr;
    TvxRegulator* ARegulator2 = nullptr;
    TvxRegulator* ARegulator3 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TCheckBox* cbBlurShadow = nullptr;
    TCheckBox* cbTransparent = nullptr;
    TCheckBox* cbMiddleTransparent = nullptr;
    TComboBox* CBGK = nullptr;
    TButton* btnClose = nullptr;

    void Edit1Change(TObject* Sender);
    void Edit2Change(TObject* Sender);
    void ARegulator1Change(TObject* Sender);
    void ARegulator2Change(TObject* Sender);
    void ARegulator3Change(TObject* Sender);
    void cbBlurShadowClick(TObject* Sender);
    void cbTransparentClick(TObject* Sender);
    void cbMiddleTransparentClick(TObject* Sender);
    void CBGKChange(TObject* Sender);
    void btnCloseClick(TObject* Sender);
};
