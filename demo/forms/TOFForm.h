// TOFForm: a demonstration window made from its window description; it has no code of its own yet.
#pragma once
#include "host/forms/Form.h"

class TOFForm : public TForm {
    VX_CLASS(TOFForm, TForm)
    using TForm::TForm;
};
