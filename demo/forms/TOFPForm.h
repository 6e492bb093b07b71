// TOFPForm: the objects-form launcher. One picture of four keys, an emblem and a close ball:
// the keys open the player and the scanning demonstration (both modeless) and show two notes;
// the ball closes the window. Its hints take the launcher's OFPDemoHint style.
#pragma once
#include "host/forms/Form.h"
#include "regions/ObjectsForm.h"

class TOFPForm : public TForm {
    VX_CLASS(TOFPForm, TForm)
    using TForm::TForm;

    TvxObjectsForm* ObjectsForm = nullptr;

    // The objects' identifiers.
    enum { idPlayer = 1, idScan = 2, idAbout = 3, idHelp = 4, idLogo = 12, idClose = 13 };

    void FormCreate(TObject* Sender);
    void FormActivate(TObject* Sender);
    void ObjectsFormMouseDownEvent(TObject* Sender, int IDCode, int X, int Y, TRect& ObjectRect, TMouseButton Button);
    void ObjectsFormMouseUpEvent(TObject* Sender, int IDCode, int X, int Y, TRect& ObjectRect, TMouseButton Button);
};
