/*
 * Ties the panels window's regulator to both gauges, and its switch to the plain gauge's
 * transparency.
 */
#include "demo/forms/Tfmpnls.h"
#include "controls/VXCtrls.h"
#include "controls/VXGauges.h"
#include "host/ClassInfo.h"

const TClassInfo& Tfmpnls::StaticClass() {
    using T = Tfmpnls;
    static const TClassInfo info =
        ClassOf<T>("Tfmpnls")
            .Fields({Field("AGauge1", &T::AGauge1), Field("AEfGauge1", &T::AEfGauge1),
                     Field("ARegulator4", &T::ARegulator4), Field("ASwitch1", &T::ASwitch1)})
            .Methods({Method("ARegulator4Change", &T::ARegulator4Change), Method("ASwitch1On", &T::ASwitch1On),
                      Method("ASwitch1Off", &T::ASwitch1Off)});
    return info;
}
VX_REGISTER_CLASS(Tfmpnls);

// Both gauges take the regulator's value as it stands at each change, so after any change they
// show the same progress.
void Tfmpnls::ARegulator4Change(TObject*) {
    AGauge1->SetProgress(ARegulator4->Value());
    AEfGauge1->SetProgress(ARegulator4->Value());
}

// The switch's on and off events are separate handlers, each setting the transparency to a fixed
// value.
void Tfmpnls::ASwitch1On(TObject*) { AGauge1->SetTransparent(true); }

void Tfmpnls::ASwitch1Off(TObject*) { AGauge1->SetTransparent(false); }
