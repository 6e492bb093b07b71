/*
 * Runs the status window. One check box shows or hides the percentage on the first progress panel,
 * and another enables the timer. Each tick advances the first panel and copies its value to the
 * other two, and mouse moves over the form rewrite the status text.
 */
#include "demo/forms/Tfmsts.h"
#include "controls/StCtrls.h"
#include "host/ClassInfo.h"
#include "host/controls/Timer.h"
#include "host/stdctrls2/Buttons.h"

const TClassInfo& Tfmsts::StaticClass() {
    using T = Tfmsts;
    static const TClassInfo info =
        ClassOf<T>("Tfmsts")
            .Fields({Field("AStatusProgressPanel1", &T::AStatusProgressPanel1),
                     Field("AStatusProgressPanel2", &T::AStatusProgressPanel2),
                     Field("AStatusProgressPanel3", &T::AStatusProgressPanel3),
                     Field("AStatusPanel2", &T::AStatusPanel2), Field("cbShowPercent", &T::cbShowPercent),
                     Field("cbProcess", &T::cbProcess), Field("Timer1", &T::Timer1)})
            .Methods({Method("cbShowPercentClick", &T::cbShowPercentClick),
                      Method("cbProcessClick", &T::cbProcessClick), Method("FormMouseMove", &T::FormMouseMove),
                      Method("Timer1Timer", &T::Timer1Timer)});
    return info;
}
VX_REGISTER_CLASS(Tfmsts);

void Tfmsts::cbShowPercentClick(TObject*) { AStatusProgressPanel1->SetShowProgressInfo(cbShowPercent->Checked()); }

void Tfmsts::cbProcessClick(TObject*) { Timer1->SetEnabled(cbProcess->Checked()); }

// Writes the pointer position as text, so a move to 12, 40 shows "X: 12 Y: 40".
void Tfmsts::FormMouseMove(TObject*, TShiftState, int X, int Y) {
    AStatusPanel2->SetText("X: " + std::to_string(X) + " Y: " + std::to_string(Y));
}

void Tfmsts::Timer1Timer(TObject*) {
    // The reset to 0 comes before the increment, so 100 is followed by 1 and the panels cycle
    // through 1 to 100.
    if (AStatusProgressPanel1->Progress() == 100) AStatusProgressPanel1->SetProgress(0);
    AStatusProgressPanel1->SetProgress(AStatusProgressPanel1->Progress() + 1);
    AStatusProgressPanel2->SetProgress(AStatusProgressPanel1->Progress());
    AStatusProgressPanel3->SetProgress(AStatusProgressPanel1->Progress());
}
