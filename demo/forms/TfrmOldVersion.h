// TfrmOldVersion: a demonstration window made from its window description; it has no code of its own yet.
#pragma once
#include "host/forms/Form.h"

class TfrmOldVersion : public TForm {
    VX_CLASS(TfrmOldVersion, TForm)
    using TForm::TForm;
};
