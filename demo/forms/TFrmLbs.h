// TFrmLbs: a demonstration window made from its window description; it has no code of its own yet.
#pragma once
#include "host/forms/Form.h"

class TFrmLbs : public TForm {
    VX_CLASS(TFrmLbs, TForm)
    using TForm::TForm;
};
