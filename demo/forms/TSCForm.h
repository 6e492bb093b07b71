// TSCForm: a demonstration window made from its window description; it has no code of its own yet.
#pragma once
#include "host/forms/Form.h"

class TSCForm : public TForm {
    VX_CLASS(TSCForm, TForm)
    using TForm::TForm;
};
