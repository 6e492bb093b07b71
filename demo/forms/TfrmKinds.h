// TfrmKinds, "New Button Kinds": 22 region speed buttons, each cut from a mask that is all the
// button needs (its bevels follow the shape): the stock shapes at 29 x 29 and 39 x 39, captioned
// shapes, a free shape, and the round Close button on the title bar that drags the window.
#pragma once
#include "host/forms/Form.h"

class TvxRegionSpeedButton;
class TGroupBox;
class TLabel;

class TfrmKinds : public TForm {
    VX_CLASS(TfrmKinds, TForm)
    using TForm::TForm;

    TvxRegionSpeedButton *CloseButton = nullptr, *AnyRegion = nullptr;
    TGroupBox *Kinds29 = nullptr, *Kinds39 = nullptr, *TextKinds = nullptr;
    TLabel* Note = nullptr;

    void CloseButtonClick(TObject* Sender);
};
