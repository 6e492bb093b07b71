// The buttons window: shaped by its region form's mask and dragged by its title; "Noise"
// roughens the six effect buttons, "BlurShadow" softens the three shadow buttons' shadows, and
// "Close" ends the window.
#include "controls/EffBtns.h"
#include "controls/VXButtons.h"
#include "controls/VXCtrls.h"
#include "host/stdctrls2/Buttons.h"
#include "platform/GdiRegions.h"
#include "regions/regions.h"
#include "support/demo_window_testing.h"

#include <vector>

namespace {

class Btns : public WindowTest<FrmBtns, DemoWindowTest> {
protected:
    // A row of the screen across a control, where its face shows.
    static std::vector<COLORREF> Row(TControl* c, int y) {
        std::vector<COLORREF> row;
        for (int x = 0; x < c->Width(); ++x) {
            const POINT p = At(c, x, y);
            row.push_back(ScreenPixel(p.x, p.y));
        }
        return row;
    }
};

TEST_F(Btns, TheMaskShapesTheWindowAndTheTitleDragsIt) {
    EXPECT_EQ(f->ClientWidth(), 400);
    EXPECT_EQ(f->ClientHeight(), 349);
    ASSERT_NE(f->RgnFrm->WindowRegion(), nullptr);
    EXPECT_TRUE(PtInRegion(f->RgnFrm->WindowRegion(), 200, 200));
    EXPECT_FALSE(PtInRegion(f->RgnFrm->WindowRegion(), 200, 2));  // above the wavy top

    const int left = f->Left(), top = f->Top();
    const POINT from = f->ClientToScreen({200, 36}), to{from.x + 30, from.y + 20};  // the title strip
    InjectMouseMove(from);
    InjectMouseButton(from, 0, true);
    InjectMouseMove(to);
    InjectMouseButton(to, 0, false);
    Settle();
    EXPECT_EQ(f->Left(), left + 30);
    EXPECT_EQ(f->Top(), top + 20);
}

TEST_F(Btns, NoiseRoughensTheSixEffectButtons) {
    std::vector<TControl*> buttons{f->vxEfBtn1,      f->vxEfTrBtn1,    f->vxEfRndBtn1,
                                   f->vxEfTrRndBtn1, f->vxEfTrRndBtn2, f->vxEfRndBtn2};
    std::vector<std::vector<COLORREF>> plain;
    for (TControl* b : buttons) plain.push_back(Row(b, 6));
    const auto noise = [&] {
        return std::vector<bool>{f->vxEfBtn1->Noise(),      f->vxEfTrBtn1->Noise(),    f->vxEfRndBtn1->Noise(),
                                 f->vxEfTrRndBtn1->Noise(), f->vxEfTrRndBtn2->Noise(), f->vxEfRndBtn2->Noise()};
    };
    EXPECT_EQ(noise(), std::vector<bool>(6, false));
    Click(f->Noise);
    EXPECT_EQ(noise(), std::vector<bool>(6, true));
    for (std::size_t i = 0; i < buttons.size(); ++i) EXPECT_NE(Row(buttons[i], 6), plain[i]) << buttons[i]->Name();
    Click(f->Noise);
    EXPECT_EQ(noise(), std::vector<bool>(6, false));
    for (std::size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(Row(buttons[i], 6), plain[i]) << buttons[i]->Name();
}

TEST_F(Btns, BlurShadowSoftensTheThreeShadowButtons) {
    TvxShadowBtn* buttons[] = {f->vxShBtn1, f->vxShBtn2, f->vxShBtn3};
    std::vector<std::vector<COLORREF>> hard;
    // Through the lower part of the button, where its shadow shows.
    for (TvxShadowBtn* b : buttons) hard.push_back(Row(b, b->Height() - 3));
    Click(f->BlurShadow);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(buttons[i]->Name());
        EXPECT_TRUE(buttons[i]->BlurShadow());
        EXPECT_NE(Row(buttons[i], buttons[i]->Height() - 3), hard[i]);
    }
    Click(f->BlurShadow);
    for (TvxShadowBtn* b : buttons) EXPECT_FALSE(b->BlurShadow());
}

TEST_F(Btns, CloseEndsTheModalWindow) { ExpectClickCloses(f, f->btnClose); }

} // namespace
