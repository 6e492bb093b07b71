// The regulator and the switch: knob positions, dragging on the timer, the width rules, the
// capsule's hit test, the state events and the stored properties.
#include "controls/VXCtrls.h"
#include "host/controls/Timer.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "platform/Backend.h"
#include "vxctrls_support.h"

#include <string>
#include <vector>

namespace {

// Points outside the capsule show the form's blue, as the regulator check below expects.
const COLORREF kBlue = RGB(0, 0, 255);

// Lime, give or take the blur's rounding.
bool IsLime(COLORREF c) { return GetRValue(c) < 8 && GetGValue(c) > 247 && GetBValue(c) < 8; }

class Capsules : public ControlsTest {
protected:
    // Points are given in form coordinates and moved by the form's Left and Top to screen
    // coordinates before they are injected.
    void Press(POINT p, bool down) {
        InjectMouseMove({Left + p.x, Top + p.y});
        InjectMouseButton({Left + p.x, Top + p.y}, 0, down);
        Settle();
    }
    void MoveTo(POINT p) {
        InjectMouseMove({Left + p.x, Top + p.y});
        Settle();
    }
    std::vector<std::string> log;
};

} // namespace

TEST_F(Capsules, RegulatorKnobFollowsValueAndTheWidthRule) {
    auto* reg = new TvxRegulator(form);
    Place(reg, 10, 5, 30, 150);
    struct Case {
        int value, knob;
    } cases[] = {{0, 135}, {100, 15}, {50, 75}, {33, 95}, {-20, 135}, {250, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        reg->SetValue(c.value);
        EXPECT_EQ(reg->KnobPos(), c.knob);
    }
    // The last case set 250, so Value is 100.
    EXPECT_EQ(reg->Value(), 100) << "clamped";
    reg->SetWidth(31);
    // The width rule turns 31 into 30.
    EXPECT_EQ(reg->Width(), 30);
    // Out of the capsule the form shows; the knob is drawn in BtnColor.
    reg->SetBtnColor(clLime);
    reg->SetValue(50);
    Settle();
    EXPECT_EQ(At(10 + 0, 5 + 0), kBlue);
    // At Value 50, the knob's centre is (15,75).
    EXPECT_TRUE(IsLime(At(10 + 15, 5 + 75)));
}

// The drawn capsule is kept between paints and drawn again when the knob, a colour or the size
// changes.
TEST_F(Capsules, TheKeptCapsuleFollowsKnobColoursAndSize) {
    auto* reg = new TvxRegulator(form);
    Place(reg, 10, 5, 30, 150);
    reg->SetBtnColor(clLime);
    reg->SetValue(0);
    Settle();
    // The first check must hold, or the checks that follow would prove nothing.
    ASSERT_TRUE(IsLime(At(10 + 15, 5 + 135)));
    reg->SetValue(100);
    Settle();
    EXPECT_TRUE(IsLime(At(10 + 15, 5 + 15))) << "the knob moved up";
    EXPECT_FALSE(IsLime(At(10 + 15, 5 + 135)));
    reg->SetBtnColor(clRed);
    Settle();
    EXPECT_FALSE(IsLime(At(10 + 15, 5 + 15))) << "the knob's new colour";
    const COLORREF body = At(10 + 15, 5 + 100);
    reg->SetColor(clYellow);
    Settle();
    EXPECT_NE(At(10 + 15, 5 + 100), body) << "the body's new colour";
    reg->SetBtnColor(clLime);
    reg->SetValue(0);
    reg->SetBounds(10, 5, 30, 100);
    Settle();
    // At a height of 100, the bottom knob centre is 100 - 15 = 85.
    EXPECT_TRUE(IsLime(At(10 + 15, 5 + 85))) << "the knob at the bottom of the shorter capsule";
}

TEST_F(Capsules, DraggingTheKnobMovesTheValueAtTheTimersPace) {
    auto* reg = new TvxRegulator(form);
    reg->SetOnChange([&](TObject*) { log.push_back("change"); });
    Place(reg, 10, 5, 30, 150);
    // At Value 0, the knob's centre is at y 135, the point pressed here.
    Press({10 + 15, 5 + 135}, true);  // on the knob at Value 0
    ASSERT_TRUE(reg->Dragging());
    MoveTo({10 + 15, 5 + 95});
    EXPECT_EQ(reg->Value(), 0) << "nothing before the tick";
    Headless().Advance(100);
    Settle();
    // y 95 lies 40 of the 120 pixels above the bottom, and 40 / 120 of 100 gives 33.
    EXPECT_EQ(reg->Value(), 33);
    EXPECT_EQ(reg->KnobPos(), 95);
    EXPECT_EQ(log.size(), 1u);

    // Pushed beyond the top, the knob stops at r; the pointer must come back below the excess.
    MoveTo({10 + 15, 5 + 0});
    // The pointer is 15 above the top stop, so the knob holds at 15 with Value 100.
    Headless().Advance(100);
    Settle();
    EXPECT_EQ(reg->Value(), 100);
    EXPECT_EQ(reg->KnobPos(), 15);
    Press({10 + 15, 5 + 0}, false);
    EXPECT_FALSE(reg->Dragging());
    log.clear();
    Headless().Advance(500);
    Settle();
    EXPECT_TRUE(log.empty()) << "the timer stopped with the release";

    // A press off the knob, or with another button, does nothing.
    Press({10 + 15, 5 + 130}, true);
    // At Value 100 the knob sits at y 15, so y 130 is on the bare track.
    EXPECT_FALSE(reg->Dragging());
    Press({10 + 15, 5 + 130}, false);
}

TEST_F(Capsules, RegulatorBoundsMoveTheValueAndAnEmptyRangeIsHarmless) {
    auto* reg = new TvxRegulator(form);
    int changes = 0;
    reg->SetOnChange([&](TObject*) { ++changes; });
    Place(reg, 10, 5, 30, 150);
    reg->SetValue(80);
    // Lowering MaxValue below 80 pulls Value down to 60. Raising MinValue to 10 leaves it at 60
    // but still counts: SetValue, SetMaxValue and SetMinValue give 3 changes.
    reg->SetMaxValue(60);
    EXPECT_EQ(reg->Value(), 60);
    reg->SetMinValue(10);
    EXPECT_EQ(reg->Value(), 60);
    EXPECT_EQ(changes, 3) << "a bound change reports even when Value stays";
    // When MinValue equals MaxValue, the range is empty and the knob rests at the bottom, 135.
    reg->SetMinValue(60);
    EXPECT_EQ(reg->KnobPos(), 135);
    // A height of 10 is less than the 30-pixel knob, so there is no track for a drag.
    reg->SetBounds(10, 5, 30, 10);  // shorter than the knob
    reg->SetMinValue(0);
    Settle();
    Press({10 + 15, 5 + 5}, true);
    Headless().Advance(300);
    Press({10 + 15, 5 + 5}, false);
    EXPECT_EQ(reg->Value(), 60) << "no track, no drag";
    // The widths set are -293 and then 400. Only the last one is checked, and it is held to 100.
    for (int w : {1, 100}) reg->SetFrameWidth(w * 7 - 300);
    EXPECT_EQ(reg->FrameWidth(), 100);
}

TEST_F(Capsules, SwitchSizeRulesAndTogglesInsideTheCapsuleOnly) {
    auto* sw = new TvxSwitch(form);
    sw->SetOnOn([&](TObject*) { log.push_back("on"); });
    sw->SetOnOff([&](TObject*) { log.push_back("off"); });
    Place(sw, 10, 5, 35, 70);
    // The switch is sized from its width: 35 becomes 34, and the height becomes 34 x 3 / 2 = 51.
    // Likewise 37 becomes 36 and 54.
    EXPECT_EQ(sw->Width(), 34);
    EXPECT_EQ(sw->Height(), 51);
    sw->SetWidth(34);
    EXPECT_EQ(sw->Height(), 51);
    sw->SetWidth(37);
    EXPECT_EQ(sw->Width(), 36);
    EXPECT_EQ(sw->Height(), 54);

    Press({10 + 1, 5 + 1}, true);  // a corner outside the capsule
    Press({10 + 1, 5 + 1}, false);
    EXPECT_EQ(sw->State(), sOff);
    // Button point (18,27) is in the middle of the 34 x 51 capsule.
    Press({10 + 18, 5 + 27}, true);
    Press({10 + 18, 5 + 27}, false);
    EXPECT_EQ(sw->State(), sOn);
    // OnBtnColor shows lime here.
    EXPECT_TRUE(IsLime(At(10 + 18, 5 + 20))) << "the knob is up in OnBtnColor";
    Press({10 + 18, 5 + 27}, true);
    // The switch turns over on the press itself, before the release.
    EXPECT_EQ(sw->State(), sOff);
    Press({10 + 18, 5 + 27}, false);
    sw->SetState(sOff);  // setting is the action
    sw->SetState(sOn);
    // SetState(sOff) on a switch already off still logs "off", so each call reports.
    EXPECT_EQ(log, (std::vector<std::string>{"on", "off", "off", "on"}));
}

TEST_F(Capsules, NothingLeaksAndNoTickOutlivesTheRegulator) {
    const int live = LiveDrawingObjects();
    auto* reg = new TvxRegulator(form);
    int changes = 0;
    reg->SetOnChange([&](TObject*) { ++changes; });
    Place(reg, 10, 5, 30, 150);
    auto* sw = new TvxSwitch(form);
    Place(sw, 60, 5, 30, 45);
    // A drag is started and the pointer moved, then both controls are freed in the middle of the
    // drag.
    Press({10 + 15, 5 + 135}, true);
    MoveTo({10 + 15, 5 + 60});
    delete reg;
    delete sw;
    // A second of time would let a surviving drag timer tick and report a change.
    Headless().Advance(1000);
    Settle();
    InjectMouseButton({Left + 25, Top + 65}, 0, false);
    Settle();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(LiveDrawingObjects(), live);
}

TEST(CapsulesDescription, ReadAndWriteBackByteForByte) {
    Headless();
    const char* text =
        "object Holder: TPanel\n"
        "  Left = 0\n"
        "  Top = 0\n"
        "  Width = 300\n"
        "  Height = 200\n"
        "  object R: TvxRegulator\n"
        "    Left = 0\n"
        "    Top = 0\n"
        "    Width = 30\n"
        "    Height = 150\n"
        "    TabOrder = 0\n"
        "    TimeInt = 50\n"
        "    Value = 150\n"
        "    MaxValue = 200\n"
        "    BtnColor = clRed\n"
        "    FrameWidth = 3\n"
        "  end\n"
        "  object S: TvxSwitch\n"
        "    Left = 100\n"
        "    Top = 0\n"
        "    Width = 34\n"
        "    Height = 51\n"
        "    TabOrder = 1\n"
        "    OffBtnColor = clGray\n"
        "    State = sOn\n"
        "  end\n"
        "end\n";
    std::unique_ptr<TComponent> made(CreateFromDescription(text, "capsules.vxform", nullptr));
    ASSERT_NE(made, nullptr);
    // Value 150 comes before MaxValue 200 in the text, yet it must be read and written back
    // unchanged.
    EXPECT_EQ(WriteDescription(made.get()), text) << "a stored Value above the default maximum survives";
}
