// Tfmamain: a demonstration window made from its window description; it has no code of its own yet.
#pragma once
#include "host/forms/Form.h"

class Tfmamain : public TForm {
    VX_CLASS(Tfmamain, TForm)
    using TForm::TForm;
};
