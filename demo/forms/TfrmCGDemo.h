// TfrmCGDemo: a demonstration window made from its window description; it has no code of its own yet.
#pragma once
#include "host/forms/Form.h"

class TfrmCGDemo : public TForm {
    VX_CLASS(TfrmCGDemo, TForm)
    using TForm::TForm;
};
