// The indicator window: "Start" and "Stop" switch the 100 ms timer; each tick walks the
// horizontal gauge from 1 to 100 (and round again), shows it on the first number panel and gives
// the other gauges and the second number panel random values. The timer keeps running while the
// window is hidden.
#include "controls/IndiCtrls.h"
#include "demo/demo_pixels.h"
#include "host/controls/Timer.h"

namespace {
using IndicatorWindow = WindowTest<fmincts>;

void ExpectRandomValuesInRange(Tfmincts* f) {
    for (TvxIndiGauge* g : {f->AIndiGauge1, f->AIndiGauge2, f->AIndiGauge3, f->AIndiGauge4, f->AIndiGauge5}) {
        EXPECT_GE(g->Progress(), 1);
        EXPECT_LE(g->Progress(), 99);
    }
    EXPECT_LE(f->ANumPanel2->Value(), 0);
    EXPECT_GE(f->ANumPanel2->Value(), -2147483646);
}
} // namespace

TEST_F(IndicatorWindow, StartRunsTheTickUntilStop) {
    EXPECT_FALSE(fmincts->Timer2->Enabled());
    Headless().Advance(1000);
    EXPECT_EQ(fmincts->AIndiGauge6->Progress(), 1) << "nothing runs before Start";

    Click(fmincts->btnStart);
    EXPECT_TRUE(fmincts->Timer2->Enabled());
    Headless().Advance(100);
    EXPECT_EQ(fmincts->AIndiGauge6->Progress(), 2);
    EXPECT_EQ(fmincts->ANumPanel1->Value(), 2);
    ExpectRandomValuesInRange(fmincts);

    int values = 0, last = fmincts->ANumPanel2->Value();
    for (int tick = 3; tick <= 100; ++tick) {
        Headless().Advance(100);
        values += fmincts->ANumPanel2->Value() != last;
        last = fmincts->ANumPanel2->Value();
    }
    EXPECT_EQ(fmincts->AIndiGauge6->Progress(), 100);
    EXPECT_EQ(fmincts->ANumPanel1->Value(), 100);
    EXPECT_GT(values, 90) << "a new random number on (almost) every tick";

    fmincts->Close();
    Settle();
    Headless().Advance(100);
    EXPECT_EQ(fmincts->AIndiGauge6->Progress(), 2) << "100 starts again at 1, then one more; hidden, it runs on";
    EXPECT_EQ(fmincts->ANumPanel1->Value(), 2);
    ExpectRandomValuesInRange(fmincts);

    Open(fmincts);
    Click(fmincts->btnStop);
    EXPECT_FALSE(fmincts->Timer2->Enabled());
    const int stopped = fmincts->AIndiGauge6->Progress();
    Headless().Advance(1000);
    EXPECT_EQ(fmincts->AIndiGauge6->Progress(), stopped);
}

TEST_F(IndicatorWindow, TheNumberPanelShowsTheTickCount) {
    Click(fmincts->btnStart);
    // The last cell shows "1" (two segments lit) before the first tick and "2" (five) after it.
    TvxNumPanel* panel = fmincts->ANumPanel1;
    const TRect cell{panel->Width() * 2 / 3, 0, panel->Width(), panel->Height()};
    auto lit = [&] {
        int n = 0;
        for (int y = cell.top; y < cell.bottom; y += 2)
            for (int x = cell.left; x < cell.right; x += 2) n += PixelOf(panel, x, y) == RGB(0, 255, 0);
        return n;
    };
    const int one = lit();
    Headless().Advance(100);
    Settle();
    EXPECT_GT(lit(), one);
}
