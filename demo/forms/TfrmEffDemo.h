// TfrmEffDemo: a demonstration window made from its window description; it has no code of its own yet.
#pragma once
#include "host/forms/Form.h"

class TfrmEffDemo : public TForm {
    VX_CLASS(TfrmEffDemo, TForm)
    using TForm::TForm;
};
