// Tfmsts: a demonstration window made from its window description; it has no code of its own yet.
#pragma once
#include "host/forms/Form.h"

class Tfmsts : public TForm {
    VX_CLASS(Tfmsts, TForm)
    using TForm::TForm;
};
