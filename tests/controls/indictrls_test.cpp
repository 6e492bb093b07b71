// The LED bar, the seven-segment panel and the blinking indicator button.
#include "controls/IndiCtrls.h"
#include "framework/wavctrl.h"
#include "host/Streams.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "indicator_fixture.h"
#include "platform/Sound.h"

#include <string>
#include <vector>

namespace {

// Expected pixel colours: the tests read lit segments as kLime, segments past the normal value as
// kRed, unlit segments as kGrey and the ground between them as kBlack.
constexpr COLORREF kLime = RGB(0, 255, 0), kRed = RGB(255, 0, 0), kGrey = RGB(128, 128, 128),
                   kBlack = RGB(0, 0, 0), kBlue = RGB(0, 0, 255);

// An LED bar that counts its paints.
class TCountedIndiGauge : public TvxIndiGauge {
public:
    using TvxIndiGauge::TvxIndiGauge;
    // Public so a test can reset it after placing the control and then count the repaints that
    // later setters cause.
    int paints = 0;

protected:
    // Counts first and then delegates, so every paint that reaches DrawContent is counted,
    // including one that draws nothing.
    void DrawContent() override {
        ++paints;
        TvxIndiGauge::DrawContent();
    }
};

class Indicators : public IndicatorTest {};

} // namespace

TEST_F(Indicators, SegmentsAboveTheNormalValueLightInTheOtherColour) {
    // A 100 x 20 horizontal bar; the checks below expect ten segments and a 0..100 range by
    // default.
    auto* g = Place(new TvxIndiGauge(form), 10, 10, 100, 20);
    // With ten segments over 0..100, a normal value of 80 covers segments 1 to 8. So at progress
    // 100 segments 9 and 10 light in kRed, and at 50 only five segments light, all below the
    // normal value.
    g->SetNormalValue(80);
    struct Case {
        int progress;
        COLORREF colours[10];
    } cases[] = {
        {100, {kLime, kLime, kLime, kLime, kLime, kLime, kLime, kLime, kRed, kRed}},
        {50, {kLime, kLime, kLime, kLime, kLime, kGrey, kGrey, kGrey, kGrey, kGrey}},
        {0, {kGrey, kGrey, kGrey, kGrey, kGrey, kGrey, kGrey, kGrey, kGrey, kGrey}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        g->SetProgress(c.progress);
        Settle();
        // Cells 10 wide from x = 1; segment i covers x 1 + 10 (i - 1) .. 10 i - 1, y 1 .. 18.
        for (int i = 1; i <= 10; ++i) {
            // The first pixel of segment i, on the top row inside the border; for segment 3 this
            // is x = 21, y = 1.
            EXPECT_EQ(At(g, 10 * (i - 1) + 1, 1), c.colours[i - 1]) << "segment " << i;
            // The last pixel of segment i, on the bottom row; for segment 3 this is x = 29, y =
            // 18.
            EXPECT_EQ(At(g, 10 * i - 1, 18), c.colours[i - 1]) << "segment " << i;
            if (i < 10) {
                // x = 10 i is the one-pixel gap between segment i and segment i + 1, checked at
                // mid height.
                EXPECT_EQ(At(g, 10 * i, 10), kBlack) << "the gap after segment " << i;
            }
        }
        // Rows 0 and 19 lie outside every cell, so they keep the ground colour at every progress.
        EXPECT_EQ(At(g, 5, 0), kBlack);
        EXPECT_EQ(At(g, 5, 19), kBlack);
    }
}

TEST_F(Indicators, AVerticalBarFillsFromTheBottom) {
    // The bar is tall and narrow so that a vertical bar gets 10-pixel cells.
    auto* g = Place(new TvxIndiGauge(form), 10, 10, 20, 100);
    g->SetKind(gkVerticalBar);
    // 30 of 100 lights segments 1 to 3, counted upward from the bottom.
    g->SetProgress(30);
    Settle();
    // Cells 10 high upward from y = 99; segment i covers y 100 - 10 i .. 98 - 10 (i - 1).
    EXPECT_EQ(At(g, 10, 98), kLime);
    // Segment 1 spans y 90 .. 98; 90 is its top row.
    EXPECT_EQ(At(g, 10, 90), kLime);
    EXPECT_EQ(At(g, 10, 89), kBlack) << "the gap above segment 1";
    // Segment 3 spans y 70 .. 78, and y 69 is the gap above it.
    EXPECT_EQ(At(g, 10, 70), kLime) << "segment 3";
    EXPECT_EQ(At(g, 10, 69), kBlack);
    // Segment 4 spans y 60 .. 68 and stays unlit at progress 30.
    EXPECT_EQ(At(g, 10, 65), kGrey) << "segment 4";
}

TEST_F(Indicators, ProgressRepaintsTheBarOnlyWhenTheLitCountChanges) {
    auto* g = Place(new TCountedIndiGauge(form), 10, 10, 100, 20);
    // Placing the control may already have painted it, so the count starts from zero here.
    g->paints = 0;
    // Each segment stands for 10 of the 100, so 5 and 9 both light 0 segments and no repaint is
    // expected.
    g->SetProgress(5);  // still 0 lit
    g->SetProgress(9);
    EXPECT_EQ(g->paints, 0);
    // 10 is the first value that lights a segment, so the lit count changes and exactly one paint
    // follows.
    g->SetProgress(10);  // 1 lit
    EXPECT_EQ(g->paints, 1);
    // The same progress again does not repaint, but SetNormalValue repaints even though the lit
    // count is unchanged, which brings the total to 2.
    g->SetProgress(10);
    g->SetNormalValue(50);
    EXPECT_EQ(g->paints, 2) << "other setters repaint";
}

TEST_F(Indicators, DegenerateBarsPaintWithoutFailing) {
    auto* g = Place(new TvxIndiGauge(form), 10, 10, 100, 20);
    g->SetProgress(100);
    // With no segments, only the ground is drawn, even at full progress.
    g->SetIndiNums(0);
    Settle();
    EXPECT_EQ(At(g, 5, 10), kBlack) << "no segments";
    g->SetIndiNums(10);
    // MaxValue equal to MinValue leaves an empty range: no segment is lit or normal, and every
    // segment draws unlit.
    g->SetMaxValue(0);  // MaxValue = MinValue
    Settle();
    EXPECT_EQ(g->LitSegments(), 0);
    EXPECT_EQ(g->NormalSegments(), 0);
    EXPECT_EQ(At(g, 5, 10), kGrey);
    // 255 segments in 100 pixels give cells less than a pixel wide. The full int range with the
    // normal value at its top tests the span arithmetic at its limits, and the test only needs
    // painting to finish.
    g->SetIndiNums(255);  // cells of no width
    g->SetMinValue(INT_MIN);
    g->SetMaxValue(INT_MAX);
    g->SetNormalValue(INT_MAX);
    Settle();
}

TEST_F(Indicators, TransparentIndicatorsShowTheStripesAndTheSiblingBelow) {
    // An 8 x 8 yellow sibling under the top-left corner, so probes at x and y below 8 land over
    // it.
    auto* below = Place(new TColorBlock<TGraphicControl>(form), 0, 0, 8, 8, stripes);
    below->SetColor(clYellow);
    // A background pixel of each: the gap around the segments, a cell's margin, inside the frame.
    struct Case {
        TEffectGControl* control;
        int x, y;
    } cases[] = {{new TvxIndiGauge(form), 0, 0}, {new TvxNumPanel(form), 1, 1}, {new TvxIndiButton(form), 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->ClassName());
        c.control->SetTransparent(true);
        // Every case is placed on the same spot over the sibling and the parent's stripes.
        Place(c.control, 0, 0, 100, 50, stripes);
        EXPECT_EQ(At(c.control, c.x, c.y), RGB(255, 255, 0)) << "the sibling below";
        // Shifting the probe 42 pixels right moves it past the sibling, so the parent's stripe at
        // that x must show through.
        EXPECT_EQ(At(c.control, 42 + c.x, c.y), TStripes::StripeAt(42 + c.x)) << "the stripes";
        // The control is hidden so it does not cover the probes of the next case, which uses the
        // same spot.
        c.control->SetVisible(false);
    }
}

namespace {

// Centre pixels of the seven segments of a one-cell 100 x 50 panel with IndiWidth 2:
// L = 4, T = 4, R = 95, B = 45, M = 24.
struct SegmentProbe {
    // Names the segment for failure messages.
    const char* name;
    int x, y;
} const kSegments[7] = {{"top", 50, 4},          {"upper left", 4, 14},   {"lower left", 4, 34},
                        {"upper right", 95, 14}, {"lower right", 95, 34}, {"middle", 50, 24},
                        {"bottom", 50, 45}};

} // namespace

TEST_F(Indicators, EveryDigitLightsTheSegmentsOfTheTable) {
    auto* p = Place(new TvxNumPanel(form), 10, 10, 100, 50);
    p->SetCountNums(1);
    // One string per digit, with one character per segment in kSegments order: top, upper left,
    // lower left, upper right, lower right, middle, bottom. For example, "0001100" for 1 lights
    // only the two right segments.
    const char* lit[] = {"1111101", "0001100", "1011011", "1001111", "0101110",
                         "1100111", "1110111", "1001100", "1111111", "1101111"};  // segments as kSegments
    for (int d = 0; d <= 9; ++d) {
        SCOPED_TRACE(d);
        p->SetValue(d);
        Settle();
        for (int s = 0; s < 7; ++s)
            EXPECT_EQ(At(p, kSegments[s].x, kSegments[s].y), lit[d][s] == '1' ? kLime : kGrey) << kSegments[s].name;
        // (50,14) lies between the top and middle segments, inside the digit, so it always shows
        // the ground.
        EXPECT_EQ(At(p, 50, 14), kBlack) << "inside the digit";
    }
    // A disabled panel draws every segment in the unlit colour, whatever the digit.
    p->SetEnabled(false);
    Settle();
    for (const SegmentProbe& s : kSegments) EXPECT_EQ(At(p, s.x, s.y), kGrey) << "disabled: all dim";
}

TEST_F(Indicators, NumbersAreRightAlignedAndLoseTheirLeadingDigits) {
    // Three cells share the width after a 2-pixel margin: (152 - 2) div 3 = 50.
    auto* p = Place(new TvxNumPanel(form), 10, 10, 152, 50);  // cells (152 - 2) div 3 = 50 wide
    // The middle segment of cell k is at x = 50 k + 25, y = 24; the lower right at x = 50 k + 47.
    auto middle = [&](int k) { return At(p, 50 * k + 25, 24); };
    // For example, cell 2 has its middle segment at x = 125 and its lower right at x = 147.
    auto lowerRight = [&](int k) { return At(p, 50 * k + 47, 34); };
    // -5 fills two of the three cells from the right. The free first cell shows an unlit 8, the
    // minus lights only its middle segment, and the 5 lights both its middle and lower right
    // segments.
    p->SetValue(-5);
    Settle();
    EXPECT_EQ(middle(0), kGrey) << "a dim 8";
    EXPECT_EQ(middle(1), kLime) << "the minus sign";
    EXPECT_EQ(lowerRight(1), kGrey);
    EXPECT_EQ(middle(2), kLime) << "the 5";
    EXPECT_EQ(lowerRight(2), kLime);

    // Only the last three characters fit. 3 and 4 light their middle segments, and 1 lights only
    // its right-hand pair.
    p->SetValue(12341);  // shows "341"
    Settle();
    EXPECT_EQ(middle(0), kLime) << "3";
    EXPECT_EQ(middle(1), kLime) << "4";
    EXPECT_EQ(middle(2), kGrey) << "1";
    EXPECT_EQ(lowerRight(2), kLime);

    // INT_MIN as text, "-2147483648", is exactly eleven characters and fills eleven cells; the
    // test only needs painting to finish.
    p->SetValue(INT_MIN);  // eleven characters
    p->SetCountNums(11);
    Settle();
}

TEST_F(Indicators, PanelSettingsAreKeptInTheirRanges) {
    auto* p = new TvxNumPanel(form);
    struct Case {
        int set, count, width;
    } cases[] = {{0, 1, 0}, {-4, 1, 0}, {12, 11, 12}, {31, 11, 30}, {7, 7, 7}};
    for (const Case& c : cases) {
        p->SetCountNums(c.set);
        p->SetIndiWidth(c.set);
        EXPECT_EQ(p->CountNums(), c.count) << c.set;
        EXPECT_EQ(p->IndiWidth(), c.width) << c.set;
    }
    // The last case leaves seven cells of (30 - 2) div 7 = 4 pixels, narrower than the segment
    // width of 7.
    Place(p, 10, 10, 30, 10);  // IndiWidth 7 in cells of 4 pixels: segments of no length
    p->SetValue(888);
}

namespace {

// Records, in order, which sound would play and which handler ran; SetUp clears it before each
// test.
std::vector<std::string> gLog;

// Loads a fixed in-memory wave file into the player and logs `name` from BeforePlay, so the tests
// see each moment the player would sound.
void LoadWave(TvxWavePlayer& p, const char* name) {
    const std::uint8_t f[] = {'R', 'I', 'F', 'F', 40, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                              1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x40, 0x1F, 0, 0, 1, 0, 8, 0, 'd', 'a', 't', 'a', 4, 0,
                              0, 0, 1, 2, 3, 4};
    TMemoryStream s;
    s.WriteBuffer(f, sizeof f);
    // The stream is rewound because ReadData reads from the current position, which is at the end
    // after writing.
    s.SetPosition(0);
    p.Wave()->ReadData(s);
    // Captures the pointer only; the tests pass string literals, which live for the whole program.
    p.SetBeforePlay(TNotifyEvent([name](TObject*) { gLog.push_back(name); }));
}

class IndiButton : public IndicatorTest {
protected:
    void SetUp() override {
        IndicatorTest::SetUp();
        // The sound output is replaced before the players are created and loaded.
        SetSoundOutput(std::make_unique<RecordingSoundOutput>());
        gLog.clear();
        // Both players are owned by the form, as is the button that refers to them.
        click = new TvxWavePlayer(form);
        LoadWave(*click, "click sound");
        active = new TvxWavePlayer(form);
        LoadWave(*active, "active sound");
        button = new TvxIndiButton(form);
        button->SetCaption("GO");
        button->SetClickSound(click);
        button->SetActiveSound(active);
        button->SetOnMouseDown(TMouseEvent([](TObject*, TMouseButton, TShiftState, int, int) { gLog.push_back("down"); }));
        button->SetOnClick(TNotifyEvent([](TObject*) { gLog.push_back("click"); }));
        Place(button, 10, 10, 100, 40);
    }
    void TearDown() override {
        // A fresh output is installed after the base teardown, so the next test does not start
        // with this test's one.
        IndicatorTest::TearDown();
        SetSoundOutput(std::make_unique<RecordingSoundOutput>());
    }
    // The top-left pixel belongs to the frame, which reads kBlue when lit and kGrey when dark.
    COLORREF Frame() { return At(button, 0, 0); }
    // Counts the caption's red pixels inside the box from (30,5) to (70,35); more than 5 is read
    // as lit text.
    int RedText() { return Count(button, {30, 5, 70, 35}, kRed, 60); }
    int GreyText() { return Count(button, {30, 5, 70, 35}, kGrey, 40); }
    // Moves the fake clock on by one blink interval and lets the resulting paint run.
    static void Tick() {
        Headless().Advance(TvxIndiButton::kBlinkInterval);
        Settle();
    }

    TvxWavePlayer *click, *active;
    TvxIndiButton* button;
};

} // namespace

TEST_F(IndiButton, FrameBlinksTwiceWhenThePointerEnters) {
    EXPECT_EQ(Frame(), kBlue);
    EXPECT_GT(RedText(), 5);
    // Entering plays the active sound once, as the log shows, and starts the frame blink.
    MoveTo(button, 50, 20);
    EXPECT_TRUE(button->Hot());
    EXPECT_EQ(gLog, std::vector<std::string>{"active sound"});
    Tick();
    EXPECT_EQ(Frame(), kGrey) << "frame dark after the first tick";
    EXPECT_GT(RedText(), 5) << "the text stays lit";
    Tick();
    EXPECT_EQ(Frame(), kBlue);
    EXPECT_FALSE(button->Blinking()) << "stopped after the second tick";
    // A third tick after the blink has stopped leaves the frame lit.
    Tick();
    EXPECT_EQ(Frame(), kBlue);
    MoveTo(button, 200, 20);
    EXPECT_FALSE(button->Hot());
}

TEST_F(IndiButton, TextBlinksTwiceOnALeftClick) {
    MoveTo(button, 50, 20);
    // The two ticks finish the entering blink before the click is tested.
    Tick(), Tick();
    gLog.clear();
    Press(button, 50, 20, 0, true);
    // The click sound plays before the OnMouseDown handler runs.
    EXPECT_EQ(gLog, (std::vector<std::string>{"click sound", "down"}));
    // Over four ticks the caption goes dark, lit, dark, lit while the frame stays blue.
    const bool lit[4] = {false, true, false, true};
    for (bool textLit : lit) {
        Tick();
        EXPECT_EQ(Frame(), kBlue);
        EXPECT_EQ(RedText() > 5, textLit);
        EXPECT_EQ(GreyText() > 5, !textLit);
    }
    EXPECT_FALSE(button->Blinking());
    Press(button, 50, 20, 0, false);
    // OnClick fires on the release, not on the press.
    EXPECT_EQ(gLog.back(), "click");

    gLog.clear();
    Press(button, 50, 20, 1, true);
    Press(button, 50, 20, 1, false);
    EXPECT_TRUE(gLog.empty()) << "the right button is ignored";
    EXPECT_FALSE(button->Blinking());
}

TEST_F(IndiButton, DisabledShowsDimAndStopsBlinking) {
    MoveTo(button, 50, 20);
    Tick();
    // Disabling during the frame blink stops it at once.
    button->SetEnabled(false);
    Settle();
    EXPECT_FALSE(button->Blinking());
    EXPECT_EQ(Frame(), kGrey);
    // When disabled, the caption is drawn only in grey.
    EXPECT_EQ(RedText(), 0);
    EXPECT_GT(GreyText(), 5);
    button->SetEnabled(true);
    Settle();
    EXPECT_EQ(Frame(), kBlue);
}

TEST_F(IndiButton, FreedWhileBlinkingNothingFiresAndNothingLeaks) {
    const int before = LiveDrawingObjects();
    MoveTo(button, 50, 20);
    // The button is deleted during its blink; the ticks after this must not reach it.
    delete button;
    Tick(), Tick(), Tick();
    delete click;  // a player removed from a living button is forgotten
    auto* other = Place(new TvxIndiButton(form), 10, 60, 100, 40);
    auto* player = new TvxWavePlayer(form);
    // One player serves as both sounds; clearing the active sound keeps it as the click sound
    // until the player itself is deleted.
    other->SetClickSound(player);
    other->SetActiveSound(player);
    other->SetActiveSound(nullptr);
    delete player;
    // Deleting the player clears the reference the button still held.
    EXPECT_EQ(other->ClickSound(), nullptr);
    delete other;
    Settle();
    // Every drawing object made by the two buttons has been released.
    EXPECT_EQ(LiveDrawingObjects(), before);
}

TEST(IndicatorDescriptions, ReadAndWriteBackByteForByte) {
    // The headless environment is set up before any component is created.
    Headless();
    const char* texts[] = {
        "object I: TvxIndiGauge\n"
        "  Left = 0\n  Top = 0\n  Width = 120\n  Height = 24\n  Color = clBlack\n  ParentColor = False\n"
        "  Transparent = False\n"
        "  IndiNums = 12\n  IndiOffset = 2\n  Kind = gkVerticalBar\n  MinValue = 10\n  MaxValue = 60\n"
        "  Progress = 35\n  NormalValue = 50\n  IndiColor = clYellow\n"
        "end\n",
        "object N: TvxNumPanel\n"
        "  Left = 0\n  Top = 0\n  Width = 120\n  Height = 24\n  Color = clBlack\n  ParentColor = False\n"
        "  Transparent = False\n"
        "  Value = -42\n  CountNums = 5\n  IndiWidth = 1\n  UnActiveColor = clNavy\n"
        "end\n",
        "object B: TvxIndiButton\n"
        "  Left = 0\n  Top = 0\n  Width = 120\n  Height = 24\n  Caption = 'Start'\n  Color = clBlack\n"
        "  Font.Color = clRed\n  ParentColor = False\n  ParentFont = False\n"
        "  Transparent = False\n"
        "  FrameColor = clAqua\n"
        "end\n",
    };
    for (const char* text : texts) {
        std::unique_ptr<TComponent> made(CreateFromDescription(text, "indicators.vxform", nullptr));
        ASSERT_NE(made, nullptr);
        // The text written back must equal the text read in, including the order of the
        // properties.
        EXPECT_EQ(WriteDescription(made.get()), text);
    }
}
