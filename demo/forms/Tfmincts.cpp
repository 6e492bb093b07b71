/*
 * Drives the indicator window from a timer that the Start and Stop buttons enable and disable.
 * Each tick advances one gauge, copies its value to a number panel and refills the other gauges
 * and the second panel at random.
 */
#include "demo/forms/Tfmincts.h"
#include "controls/IndiCtrls.h"
#include "host/ClassInfo.h"
#include "host/Random.h"
#include "host/controls/Timer.h"

#include <limits>

const TClassInfo& Tfmincts::StaticClass() {
    using T = Tfmincts;
    static const TClassInfo info =
        ClassOf<T>("Tfmincts")
            .Fields({Field("AIndiGauge1", &T::AIndiGauge1), Field("AIndiGauge2", &T::AIndiGauge2),
                     Field("AIndiGauge3", &T::AIndiGauge3), Field("AIndiGauge4", &T::AIndiGauge4),
                     Field("AIndiGauge5", &T::AIndiGauge5), Field("AIndiGauge6", &T::AIndiGauge6),
                     Field("ANumPanel1", &T::ANumPanel1), Field("ANumPanel2", &T::ANumPanel2),
                     Field("btnStart", &T::btnStart), Field("btnStop", &T::btnStop), Field("Timer2", &T::Timer2)})
            .Methods({Method("btnStartClick", &T::btnStartClick), Method("btnStopClick", &T::btnStopClick),
                      Method("Timer2Timer", &T::Timer2Timer)});
    return info;
}
VX_REGISTER_CLASS(Tfmincts);

void Tfmincts::btnStartClick(TObject*) { Timer2->SetEnabled(true); }

void Tfmincts::btnStopClick(TObject*) { Timer2->SetEnabled(false); }

// The wrap check runs before the increment, so 100 is followed by 1 and then 2: after the first
// lap the walked gauge runs from 2 to 100.
void Tfmincts::Timer2Timer(TObject*) {
    if (AIndiGauge6->Progress() == 100) AIndiGauge6->SetProgress(1);
    AIndiGauge6->SetProgress(AIndiGauge6->Progress() + 1);
    ANumPanel1->SetValue(AIndiGauge6->Progress());
    // Each of the other five gauges gets a fresh value on every tick, one plus a random draw.
    for (TvxIndiGauge* g : {AIndiGauge1, AIndiGauge2, AIndiGauge3, AIndiGauge4, AIndiGauge5})
        g->SetProgress(1 + Random(99));
    // The second panel gets the negation of a random draw bounded by the largest 32-bit integer,
    // so its values run to ten digits.
    ANumPanel2->SetValue(-Random(std::numeric_limits<std::int32_t>::max()));
}
