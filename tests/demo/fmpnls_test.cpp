// The panels window: the regulator sets both gauges' progress; the switch makes the plain gauge
// transparent over the wallpaper and opaque again.
#include "controls/VXCtrls.h"
#include "controls/VXGauges.h"
#include "demo/demo_pixels.h"

using PanelsWindow = WindowTest<fmpnls>;

TEST_F(PanelsWindow, DraggingTheRegulatorSetsBothGauges) {
    TvxRegulator* reg = fmpnls->ARegulator4;
    const POINT knob = At(reg, reg->Width() / 2, reg->KnobPos());
    InjectMouseMove(knob);
    InjectMouseButton(knob, 0, true);
    InjectMouseMove(At(reg, reg->Width() / 2, 0));
    Headless().Advance(300);
    InjectMouseButton(At(reg, reg->Width() / 2, 0), 0, false);
    Settle();
    EXPECT_EQ(reg->Value(), 100);
    EXPECT_EQ(fmpnls->AGauge1->Progress(), 100);
    EXPECT_EQ(fmpnls->AEfGauge1->Progress(), 100);
}

TEST_F(PanelsWindow, TheSwitchMakesThePlainGaugeTransparent) {
    TvxGauge* gauge = fmpnls->AGauge1;
    TControl* panel = gauge->Parent();
    // The gauge's empty end, at (270, 34) of the panel, and a free point of the panel in the
    // same phase of the 64-pixel wallpaper tiles.
    const COLORREF wallpaper = PixelOf(panel, 14, 98);
    const COLORREF opaque = PixelOf(gauge, 250, 14);
    EXPECT_NE(opaque, wallpaper);

    Click(fmpnls->ASwitch1);
    EXPECT_EQ(fmpnls->ASwitch1->State(), sOn);
    EXPECT_TRUE(gauge->Transparent());
    EXPECT_EQ(PixelOf(gauge, 250, 14), wallpaper);

    Click(fmpnls->ASwitch1);
    EXPECT_EQ(fmpnls->ASwitch1->State(), sOff);
    EXPECT_FALSE(gauge->Transparent());
    EXPECT_EQ(PixelOf(gauge, 250, 14), opaque);
}
