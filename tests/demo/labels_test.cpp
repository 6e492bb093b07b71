// The labels window: the edits caption the bit and wave labels as the user types, the
// regulators bend the wave label, the check boxes switch the shadow's blur and the gradient
// label's transparency, the combo box's items choose the gradient by name, and Close ends it.
#include "controls/VXCtrls.h"
#include "controls/VXLabels.h"
#include "host/stdctrls/ComboBox.h"
#include "host/stdctrls/Edit.h"
#include "host/stdctrls2/Buttons.h"
#include "support/demo_window_testing.h"

#include <functional>
#include <vector>

namespace {

class Labels : public WindowTest<FrmLbs, DemoWindowTest> {
protected:
    // Drags a regulator's knob by dy pixels and holds it until its timer has taken the value.
    static void DragKnob(TvxRegulator* r, int dy) {
        const POINT from = At(r, r->Width() / 2, r->KnobPos()), to{from.x, from.y + dy};
        InjectMouseMove(from);
        InjectMouseButton(from, 0, true);
        Settle();
        InjectMouseMove(to);
        Settle();
        Headless().Advance(r->TimeInt());
        Settle();
        InjectMouseButton(to, 0, false);
        Settle();
    }
    COLORREF LabelPixel(int x, int y) {
        const POINT p = At(f->vxLabel, x, y);
        return ScreenPixel(p.x, p.y);
    }
};

TEST_F(Labels, TheEditsCaptionTheBitAndWaveLabelsOnEveryChange) {
    EXPECT_EQ(f->vxBitLabel->Caption(), "vxBitLabel");
    EXPECT_EQ(f->vxWaveLabel->Caption(), "vxWaveLabel");
    Click(f->Edit1);
    Type("\x01" "C");
    EXPECT_EQ(f->vxBitLabel->Caption(), "C");
    Type("ool");
    EXPECT_EQ(f->vxBitLabel->Caption(), "Cool");
    Click(f->Edit2);
    Type("\x01" "Wave");
    EXPECT_EQ(f->vxWaveLabel->Caption(), "Wave");
    EXPECT_EQ(f->vxBitLabel->Caption(), "Cool");
}

TEST_F(Labels, TheRegulatorsSetTheWaveLabelsRatioAndDivisors) {
    const struct {
        TvxRegulator* regulator;
        std::function<int()> property;
    } table[] = {
        {f->ARegulator1, [&] { return f->vxWaveLabel->RatioVal(); }},
        {f->ARegulator2, [&] { return f->vxWaveLabel->XDiv(); }},
        {f->ARegulator3, [&] { return f->vxWaveLabel->YDiv(); }},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.regulator->Name());
        EXPECT_EQ(c.property(), c.regulator->Value());
        const int before = c.regulator->Value();
        DragKnob(c.regulator, -60);
        EXPECT_GT(c.regulator->Value(), before);
        EXPECT_EQ(c.property(), c.regulator->Value());
    }
}

TEST_F(Labels, TheCheckBoxesSwitchTheShadowsBlurAndTheLabelsTransparency) {
    Click(f->cbBlurShadow);
    EXPECT_TRUE(f->vxShadowLabel->BlurShadow());
    Click(f->cbBlurShadow);
    EXPECT_FALSE(f->vxShadowLabel->BlurShadow());

    // Opaque, the gradient starts at Color; half transparent over the marble, it does not.
    const COLORREF opaque = LabelPixel(2, 2);
    Click(f->cbTransparent);
    EXPECT_TRUE(f->vxLabel->Transparent());
    Click(f->cbMiddleTransparent);
    EXPECT_TRUE(f->vxLabel->MiddleTransparent());
    EXPECT_NE(LabelPixel(2, 2), opaque);
    Click(f->cbTransparent);
    Click(f->cbMiddleTransparent);
    EXPECT_FALSE(f->vxLabel->Transparent());
    EXPECT_FALSE(f->vxLabel->MiddleTransparent());
    EXPECT_EQ(LabelPixel(2, 2), opaque);
}

TEST_F(Labels, TheComboItemsChooseTheGradientByNameAndOtherTextChangesNothing) {
    ASSERT_EQ(f->CBGK->ItemIndex(), 0);
    EXPECT_EQ(f->vxLabel->GradKind(), gdRight);
    Click(f->CBGK, 10);  // into the text, which leaves the list closed
    // The list's order is not the enumeration's: its last two are swapped.
    const TGradKind expected[] = {gdLeft, gdTop, gdBottom, gdHCenter, gdVCenter};
    std::vector<std::vector<COLORREF>> looks;
    for (TGradKind kind : expected) {
        Press(VK_DOWN);
        SCOPED_TRACE(f->CBGK->Text());
        EXPECT_EQ(f->vxLabel->GradKind(), kind);
        EXPECT_EQ(f->CBGK->Text(), EnumInfo<TGradKind>().Name(kind));
        const int w = f->vxLabel->Width(), h = f->vxLabel->Height();
        looks.push_back({LabelPixel(2, 2), LabelPixel(w / 2, 2), LabelPixel(2, h / 2), LabelPixel(w - 3, h - 3)});
    }
    // Every direction paints the label differently.
    for (std::size_t i = 0; i < looks.size(); ++i)
        for (std::size_t j = i + 1; j < looks.size(); ++j) EXPECT_NE(looks[i], looks[j]) << i << " " << j;
    Type("\x01" "gdDiagonal");
    EXPECT_EQ(f->CBGK->ItemIndex(), -1);
    EXPECT_EQ(f->vxLabel->GradKind(), gdVCenter);
}

TEST_F(Labels, CloseAndEscapeEndTheModalWindow) {
    ExpectClickCloses(f, f->btnClose);
    ExpectInputCloses(f, [] { Press(VK_ESCAPE); });
}

} // namespace
