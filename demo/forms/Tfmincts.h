// Tfmincts: a demonstration window made from its window description; it has no code of its own yet.
#pragma once
#include "host/forms/Form.h"

class Tfmincts : public TForm {
    VX_CLASS(Tfmincts, TForm)
    using TForm::TForm;
};
