// An hour of every timer of vxdemo on the virtual clock: the indicator, status, animation, grid
// and objects-form windows open with their switches on, the morph started again and the effects
// window's picture revealed with another effect every minute.
// Memory and live drawing objects are flat from the first minute to the last.
// VX_SOAK_MINUTES makes the run longer (60 by default).
#include "support/demo_testing.h"
#include "support/demo_windows.h"

#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

class Soak : public DemoWindowsTest {
protected:
    // Clicks the control of a window that a user clicks to start something, if it is there.
    static void SwitchOn(const char* window, const char* control) {
        if (TControl* c = FindControlOn(DemoForm(window), control); c && c->Visible() && c->Enabled()) Click(c);
    }
};

struct Figures {
    DemoResources resources;
    std::size_t heapBytes;

    static Figures Now() { return {DemoResources::Now(), mallinfo2().uordblks}; }
};

TEST_F(Soak, AnHourOfEveryTimerLeavesMemoryAndDrawingObjectsFlat) {
    const char* v = std::getenv("VX_SOAK_MINUTES");
    const int minutes = v && std::atoi(v) > 1 ? std::atoi(v) : 60;

    // The windows whose timers run, each brought to the front in turn to switch them on.
    for (const char* name : {"fmincts", "fmsts", "fmanio", "fmGrids", "frmMorph", "frmEffDemo", "OFPForm", "OFForm", "SCForm"})
        Open(DemoForm(name));
    Open(fmincts);
    SwitchOn("fmincts", "Start");
    Open(fmsts);
    SwitchOn("fmsts", "Show progress process");
    Open(fmGrids);
    SwitchOn("fmGrids", "Show EffectPanel");
    Open(fmanio);
    ForEachControl(fmanio, [](TControl* c) {
        if (c->Caption() == "Active") Click(c);
    });
    // Whatever timer a window has that no switch reached runs too.
    std::function<void(TComponent*)> start = [&](TComponent* c) {
        if (auto* t = dynamic_cast<TTimer*>(c)) t->SetEnabled(true);
        for (int i = 0; i < c->ComponentCount(); ++i) start(c->Components(i));
    };
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (Screen->Forms(i)->Visible()) start(Screen->Forms(i));
    RecordProperty("timers", LiveTimers());

    // A minute of the program: the timers tick, and the user starts the morph again and shows
    // the picture of the effects window with its next effect.
    auto minute = [](int m) {
        SwitchOn("frmMorph", "Morphing");
        if (TControl* effects = FindControlOn(frmEffDemo, "Quillon Image Effects"))
            if (effects->ClassType().FindProp("ItemIndex")) SetPropValue(*effects, "ItemIndex", TValue(std::int64_t(m % 5)));
        Headless().Advance(60'000);
    };
    minute(1);
    const Figures first = Figures::Now();
    for (int m = 2; m <= minutes; ++m) minute(m);
    const Figures last = Figures::Now();

    EXPECT_EQ(last.resources, first.resources) << "minute 1: " << first.resources << "\nminute " << minutes << ": "
                                               << last.resources;
    // A few blocks may move between the allocator's lists; a leak of one per tick would be
    // tens of thousands.
    EXPECT_LT(last.heapBytes, first.heapBytes + 64 * 1024)
        << "heap in use: " << first.heapBytes << " bytes at minute 1, " << last.heapBytes << " at minute " << minutes;
}

} // namespace
