/*
 * Names the rendered-button window's twelve buttons in its class table and closes the window from
 * Ok.
 */
#include "demo/forms/TfrmLLDemo.h"
#include "controls/mediabtn.h"
#include "host/ClassInfo.h"

const TClassInfo& TfrmLLDemo::StaticClass() {
    using F = TfrmLLDemo;
    static const TClassInfo info =
        ClassOf<F>("TfrmLLDemo")
            .Fields({Field("btnOk", &F::btnOk), Field("btnAnyColor", &F::btnAnyColor),
                     Field("btnAnyKinds", &F::btnAnyKinds), Field("btnAnySize", &F::btnAnySize),
                     Field("llLove", &F::llLove), Field("llWait", &F::llWait), Field("llTransparent", &F::llTransparent),
                     Field("Sphere1", &F::Sphere1), Field("Sphere2", &F::Sphere2), Field("Sphere3", &F::Sphere3),
                     Field("Sphere4", &F::Sphere4), Field("Sphere5", &F::Sphere5)})
            .Methods({Method("btnOkClick", &F::btnOkClick)});
    return info;
}
VX_REGISTER_CLASS(TfrmLLDemo);

// Ok is the only button with a handler here; the other eleven buttons have no code behind them in
// this form.
void TfrmLLDemo::btnOkClick(TObject*) { Close(); }
