// The demonstration windows that have no code of their own yet: each is a form class made from
// its window description.
#pragma once
#include "host/forms/Form.h"

#define VX_DEMO_FORM(T)        \
    class T : public TForm {   \
        VX_CLASS(T, TForm)     \
        using TForm::TForm;    \
    };

VX_DEMO_FORM(TfrmOldVersion)
VX_DEMO_FORM(TfrmMorph)
VX_DEMO_FORM(TfrmKinds)
VX_DEMO_FORM(TfrmAbout)
VX_DEMO_FORM(TfrmEffDemo)
VX_DEMO_FORM(TfrmLLDemo)
VX_DEMO_FORM(TfexRegion)
VX_DEMO_FORM(TfrmCGDemo)
VX_DEMO_FORM(TFrmBtns)
VX_DEMO_FORM(TFrmLbs)
VX_DEMO_FORM(Tfmamain)
VX_DEMO_FORM(Tfmboxs)
VX_DEMO_FORM(Tafmbtns)
VX_DEMO_FORM(TfmGrids)
VX_DEMO_FORM(Tfmincts)
VX_DEMO_FORM(Tfmanio)
VX_DEMO_FORM(Tfmpnls)
VX_DEMO_FORM(Tfmsts)
VX_DEMO_FORM(Tfmbmpctrls)
VX_DEMO_FORM(TOFForm)
VX_DEMO_FORM(TSCForm)
VX_DEMO_FORM(TOFPForm)

#undef VX_DEMO_FORM
