// TFrmBtns: a demonstration window made from its window description; it has no code of its own yet.
#pragma once
#include "host/forms/Form.h"

class TFrmBtns : public TForm {
    VX_CLASS(TFrmBtns, TForm)
    using TForm::TForm;
};
