// TfmGrids: a demonstration window made from its window description; it has no code of its own yet.
#pragma once
#include "host/forms/Form.h"

class TfmGrids : public TForm {
    VX_CLASS(TfmGrids, TForm)
    using TForm::TForm;
};
