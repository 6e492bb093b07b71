// TfrmKinds: a demonstration window made from its window description; it has no code of its own yet.
#pragma once
#include "host/forms/Form.h"

class TfrmKinds : public TForm {
    VX_CLASS(TfrmKinds, TForm)
    using TForm::TForm;
};
