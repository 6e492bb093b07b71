// Tfmpnls: a demonstration window made from its window description; it has no code of its own yet.
#pragma once
#include "host/forms/Form.h"

class Tfmpnls : public TForm {
    VX_CLASS(Tfmpnls, TForm)
    using TForm::TForm;
};
