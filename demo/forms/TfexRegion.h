// TfexRegion, "Region Form Example": a form shaped by its region form RgnFrm. The owner-drawn list
// chooses one of three masks (with the title band and bevel, with the bevel only, or with a
// picture as skin); the check boxes switch the title band and the bevel.
#pragma once
#include "host/forms/Form.h"
#include "host/stdctrls/OwnerDraw.h"

class TvxRegionForm;
class TImage;
class TCheckBox;
class TListBox;
class TButton;

class TfexRegion : public TForm {
    VX_CLASS(TfexRegion, TForm)
    using TForm::TForm;

    TvxRegionForm* RgnFrm = nullptr;
    TImage *Mask1 = nullptr, *Mask2 = nullptr, *Mask3 = nullptr, *Pic = nullptr;
    TCheckBox *ShowTitle = nullptr, *ShowBevel = nullptr;
    TListBox* List = nullptr;
    TButton* CloseButton = nullptr;

    void ListClick(TObject* Sender);
    // Centres the entry's word-wrapped text both ways in its row.
    void ListDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
    void ShowTitleClick(TObject* Sender);
    void ShowBevelClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
};
