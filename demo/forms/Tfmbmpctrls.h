// Tfmbmpctrls: a demonstration window made from its window description; it has no code of its own yet.
#pragma once
#include "host/forms/Form.h"

class Tfmbmpctrls : public TForm {
    VX_CLASS(Tfmbmpctrls, TForm)
    using TForm::TForm;
};
