/*
 * Connects the crash-guard window's buttons and gives it two handlers, both of which close it.
 */
#include "demo/forms/TfrmCGDemo.h"
#include "controls/mediabtn.h"
#include "host/ClassInfo.h"

const TClassInfo& TfrmCGDemo::StaticClass() {
    using F = TfrmCGDemo;
    static const TClassInfo info =
        ClassOf<F>("TfrmCGDemo")
            .Fields({Field("cgAnyStyle", &F::cgAnyStyle), Field("cgVeryCool", &F::cgVeryCool),
                     Field("cgCrashGuard", &F::cgCrashGuard), Field("sbClose", &F::sbClose)})
            .Methods({Method("cgCrashGuardClick", &F::cgCrashGuardClick), Method("sbCloseClick", &F::sbCloseClick)});
    return info;
}
VX_REGISTER_CLASS(TfrmCGDemo);

// Only the Crash Guard button and the sphere have handlers, and both close the window; the other
// two guard buttons have none here.
void TfrmCGDemo::cgCrashGuardClick(TObject*) { Close(); }
void TfrmCGDemo::sbCloseClick(TObject*) { Close(); }
