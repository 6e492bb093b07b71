// Tafmbtns: a demonstration window made from its window description; it has no code of its own yet.
#pragma once
#include "host/forms/Form.h"

class Tafmbtns : public TForm {
    VX_CLASS(Tafmbtns, TForm)
    using TForm::TForm;
};
