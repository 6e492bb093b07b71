// TOFPForm: a demonstration window made from its window description; it has no code of its own yet.
#pragma once
#include "host/forms/Form.h"

class TOFPForm : public TForm {
    VX_CLASS(TOFPForm, TForm)
    using TForm::TForm;
};
