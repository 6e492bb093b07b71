// TfexRegion: a demonstration window made from its window description; it has no code of its own yet.
#pragma once
#include "host/forms/Form.h"

class TfexRegion : public TForm {
    VX_CLASS(TfexRegion, TForm)
    using TForm::TForm;
};
