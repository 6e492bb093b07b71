// Tfmanio: a demonstration window made from its window description; it has no code of its own yet.
#pragma once
#include "host/forms/Form.h"

class Tfmanio : public TForm {
    VX_CLASS(Tfmanio, TForm)
    using TForm::TForm;
};
