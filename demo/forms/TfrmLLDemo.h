// TfrmLLDemo: a demonstration window made from its window description; it has no code of its own yet.
#pragma once
#include "host/forms/Form.h"

class TfrmLLDemo : public TForm {
    VX_CLASS(TfrmLLDemo, TForm)
    using TForm::TForm;
};
