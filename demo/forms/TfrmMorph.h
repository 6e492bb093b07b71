// TfrmMorph: a demonstration window made from its window description; it has no code of its own yet.
#pragma once
#include "host/forms/Form.h"

class TfrmMorph : public TForm {
    VX_CLASS(TfrmMorph, TForm)
    using TForm::TForm;
};
