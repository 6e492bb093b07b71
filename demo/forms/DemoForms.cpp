/*
 * Gives each listed demonstration window class its class description and registers it, one macro
 * use per class; these classes add no fields or handlers, so each description holds only the name.
 */
#include "demo/forms/DemoForms.h"
#include "host/ClassInfo.h"

// The function-local static builds the description once, on the first call; #T turns the class
// name into the string it is registered under, so the two cannot differ.
#define VX_DEMO_FORM_INFO(T)                                              \
    const TClassInfo& T::StaticClass() {                                  \
        static const TClassInfo info = ClassOf<T>(#T);                    \
        return info;                                                      \
    }                                                                     \
    VX_REGISTER_CLASS(T);

VX_DEMO_FORM_INFO(TfrmOldVersion)
VX_DEMO_FORM_INFO(TfrmMorph)
VX_DEMO_FORM_INFO(TfrmKinds)
VX_DEMO_FORM_INFO(TfrmAbout)
VX_DEMO_FORM_INFO(TfrmEffDemo)
VX_DEMO_FORM_INFO(TfrmLLDemo)
VX_DEMO_FORM_INFO(TfexRegion)
VX_DEMO_FORM_INFO(TfrmCGDemo)
VX_DEMO_FORM_INFO(TFrmBtns)
VX_DEMO_FORM_INFO(TFrmLbs)
VX_DEMO_FORM_INFO(Tfmamain)
VX_DEMO_FORM_INFO(Tfmboxs)
VX_DEMO_FORM_INFO(Tafmbtns)
VX_DEMO_FORM_INFO(TfmGrids)
VX_DEMO_FORM_INFO(Tfmincts)
VX_DEMO_FORM_INFO(Tfmanio)
VX_DEMO_FORM_INFO(Tfmpnls)
VX_DEMO_FORM_INFO(Tfmsts)
VX_DEMO_FORM_INFO(Tfmbmpctrls)
VX_DEMO_FORM_INFO(TOFForm)
VX_DEMO_FORM_INFO(TSCForm)
VX_DEMO_FORM_INFO(TOFPForm)
