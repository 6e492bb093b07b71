// Tfmboxs: the "Box-Controls and others" window. Check boxes switch the selection look of the
// owner-drawn list and combo boxes, the list's multiple selection, the open box's transparent
// button and the picture's transparency, stretching and tiling.
#pragma once
#include "host/forms/Form.h"

class TCheckBox;
class TvxComboBox;
class TvxImage;
class TvxListBox;
class TvxOpenBox;

class Tfmboxs : public TForm {
    VX_CLASS(Tfmboxs, TForm)
    using TForm::TForm;

    TvxListBox* vxListBox1 = nullptr;
    TvxComboBox* vxComboBox1 = nullptr;
    TvxOpenBox* vxOpenBox1 = nullptr;
    TvxImage* AImage1 = nullptr;
    TCheckBox* CBListTransparentSelect = nullptr;
    TCheckBox* CBMultiSelect = nullptr;
    TCheckBox* CBComboTransparentSelect = nullptr;
    TCheckBox* CBBtnTransparent = nullptr;
    TCheckBox* CBTransparent = nullptr;
    TCheckBox* CBStretch = nullptr;
    TCheckBox* CBWallStyle = nullptr;

    void ListTransparentSelectClick(TObject* Sender);
    void MultiSelectClick(TObject* Sender);
    void ComboTransparentSelectClick(TObject* Sender);
    void BtnTransparentClick(TObject* Sender);
    void TransparentClick(TObject* Sender);
    void StretchClick(TObject* Sender);
    void WallStyleClick(TObject* Sender);
    void CloseClick(TObject* Sender);
};
