// TSCForm: the scanning demonstration. Real controls (a memo, a button with a check box, a
// focus button) sit on one picture; the objects form frames each with pieces cut from its
// active sheet, and the button, the check box and the focus button can be dragged by their
// frames within the desk. The check box takes the frames away and puts them back. Its hints
// take the launcher's ScanControlHint style.
#pragma once
#include "host/forms/Form.h"
#include "regions/ObjectsForm.h"

class TMemo;
class TButton;
class TCheckBox;
class TvxFocusButton;

class TSCForm : public TForm {
    VX_CLASS(TSCForm, TForm)
    using TForm::TForm;

    TvxObjectsForm* ObjectsForm = nullptr;
    TMemo* Memo = nullptr;
    TButton* HelloButton = nullptr;
    TCheckBox* ShowFrames = nullptr;
    TvxFocusButton* FocusButton = nullptr;

    enum { idTitle = 1, idMinimize = 11, idClose = 12, idMemo = 101, idButtons = 102, idFocus = 103 };

    void FormCreate(TObject* Sender);
    void FormActivate(TObject* Sender);
    void ShowFramesClick(TObject* Sender);
    void ObjectsFormMouseUpEvent(TObject* Sender, int IDCode, int X, int Y, TRect& ObjectRect, TMouseButton Button);

private:
    void AddFrames();
};
