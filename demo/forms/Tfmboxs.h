// Tfmboxs: a demonstration window made from its window description; it has no code of its own yet.
#pragma once
#include "host/forms/Form.h"

class Tfmboxs : public TForm {
    VX_CLASS(Tfmboxs, TForm)
    using TForm::TForm;
};
