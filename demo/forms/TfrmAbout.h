// TfrmAbout: a demonstration window made from its window description; it has no code of its own yet.
#pragma once
#include "host/forms/Form.h"

class TfrmAbout : public TForm {
    VX_CLASS(TfrmAbout, TForm)
    using TForm::TForm;
};
