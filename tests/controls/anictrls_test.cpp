// The animated controls: frames of a strip, rising credits and a ticker on the virtual clock,
// their events, timers that stop, and what they draw over a striped parent.
#include "controls/AniCtrls.h"
#include "controls/support/scene.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"

#include <vector>

using namespace AniCtrls;

namespace {

constexpr COLORREF kFrameColors[4] = {RGB(200, 30, 30), RGB(30, 200, 30), RGB(30, 30, 200), RGB(200, 200, 30)};

// Four square frames of `size`, each one colour with a magenta left column (the key, as the
// bottom-left pixel says).
std::unique_ptr<TBitmap> Strip(int size = 20, int frames = 4) {
    // Builds size * frames by size pixels, 80 x 20 with the defaults, and frame colours repeat
    // through kFrameColors with i % 4.
    auto b = std::make_unique<TBitmap>();
    b->SetPixelFormat(pf24bit);
    b->SetSize(size * frames, size);
    TCanvas* c = b->Canvas();
    for (int i = 0; i < frames; ++i) {
        c->Brush()->SetColor(TColor(kFrameColors[i % 4]));
        c->FillRect(TRect{i * size, 0, (i + 1) * size, size});
        // The key column is filled after the frame, so x = i * size and i * size + 1 of every
        // frame are magenta, and the bottom-left pixel of each frame is the key.
        c->Brush()->SetColor(clFuchsia);
        c->FillRect(TRect{i * size, 0, i * size + 2, size});
    }
    return b;
}

// Tests share one list of start and stop events, kept in the order the controls raised them.
class Animated : public ControlScene {
protected:
    std::vector<std::string> events;
    template <class C>
    C* Logged(C* c) {
        // Only OnStart and OnStop are hooked, and the control is returned so Logged can wrap Place
        // directly.
        c->SetOnStart([this](TObject*) { events.push_back("start"); });
        c->SetOnStop([this](TObject*) { events.push_back("stop"); });
        return c;
    }
};

} // namespace

// ---- TvxAniImage -----------------------------------------------------------------------------

TEST_F(Animated, AStripOfSquareFramesSizesTheImageAndCyclesAtTheInterval) {
    auto* image = Logged(Place(new TvxAniImage(host), 20, 20, 25, 25));
    // An 80 x 20 strip splits into 80 / 20 = 4 square frames, and the image takes the size of one
    // frame, 20 x 20, in place of the 25 x 25 it was placed with.
    image->SetGlyph(Strip().get());
    EXPECT_EQ(image->NumGlyphs(), 4);
    EXPECT_EQ(image->Width(), 20);
    EXPECT_EQ(image->Height(), 20);
    EXPECT_TRUE(image->Transparent());

    std::vector<int> shown;
    // Column 0 lies in the key column, so it should show the parent's stripe at x = 20; column 10
    // lies in the frame body, and its colour is mapped back to a 1-based frame number.
    auto look = [&] {
        const Surface shot = Shot(image);
        EXPECT_EQ(shot.Get(0, 10), TStripes::At(20)) << "the key colour shows the parent";
        for (int i = 0; i < 4; ++i)
            if (shot.Get(10, 10) == kFrameColors[i]) shown.push_back(i + 1);
    };
    look();
    image->SetActive(true);
    // At each step, 99 ms must leave the frame alone and the 100th ms advances it: 1 to 2, 3, 4,
    // then it wraps to 1, so the five looks give 1, 2, 3, 4, 1.
    for (int tick = 0; tick < 4; ++tick) {
        Headless().Advance(99);
        Settle();
        EXPECT_EQ(image->GlyphNum(), tick + 1) << "not before the interval";
        Headless().Advance(1);
        look();
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 1}));

    // Setting true again while active, and false twice, must raise no further events, so the list
    // keeps only the start from the first activation and one stop.
    image->SetActive(true);
    image->SetActive(false);
    image->SetActive(false);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "stop"})) << "setting the same value does nothing";
    Headless().Advance(1000);
    EXPECT_EQ(image->GlyphNum(), 1) << "no tick after deactivation";
}

TEST_F(Animated, FramesStretchAndOddStripsAndNumbersStaySafe) {
    auto* image = Place(new TvxAniImage(host), 20, 20, 25, 25);
    image->SetGlyph(Strip().get());
    // At 40 x 30 with Stretch, the 20 x 20 frame is scaled by 2 across and 1.5 down, so the
    // 2-pixel key column covers x 0..3 and shows the stripe at 20 + 1.
    image->SetBounds(20, 20, 40, 30);
    image->SetStretch(true);
    image->SetGlyphNum(3);
    const Surface stretched = Shot(image);
    EXPECT_EQ(stretched.Get(39, 29), kFrameColors[2]);
    EXPECT_EQ(stretched.Get(1, 15), TStripes::At(21)) << "the key column, stretched";

    // The accepted range is 0..NumGlyphs: 5 and -1 leave frame 3 in place, while 0 is taken and
    // draws no frame.
    image->SetGlyphNum(5);
    EXPECT_EQ(image->GlyphNum(), 3) << "beyond NumGlyphs: ignored";
    image->SetGlyphNum(-1);
    EXPECT_EQ(image->GlyphNum(), 3);
    image->SetGlyphNum(0);
    EXPECT_EQ(image->GlyphNum(), 0);
    EXPECT_EQ(Count(Shot(image), kFrameColors[2]), 0) << "frame 0 shows nothing";

    // A count of 0 is raised to 1.
    image->SetNumGlyphs(0);
    EXPECT_EQ(image->NumGlyphs(), 1);
    image->SetNumGlyphs(3);  // 80 pixels do not divide into 3 frames: 26 each
    image->SetGlyphNum(2);
    EXPECT_NO_THROW(Shot(image));

    // The 30 x 30 one-frame strip is followed by a 10 x 30 picture, which is narrower than it is
    // high, so it is kept as one frame 10 wide.
    image->SetGlyph(Strip(30, 1).get());
    auto narrow = std::make_unique<TBitmap>();
    narrow->SetSize(10, 30);
    image->SetGlyph(narrow.get());
    EXPECT_EQ(image->NumGlyphs(), 1) << "narrower than high: one frame";
    EXPECT_EQ(image->Width(), 10);
    // An empty picture must still give one frame and survive ticks and paints.
    TBitmap empty;
    image->SetGlyph(&empty);
    EXPECT_EQ(image->NumGlyphs(), 1);
    image->SetActive(true);
    Headless().Advance(500);
    EXPECT_NO_THROW(Shot(image));
}

// ---- TvxRunPanel -----------------------------------------------------------------------------

TEST_F(Animated, CreditsRiseByStepAtEveryPaintAndStartAgainFromBelow) {
    auto* panel = Logged(Place(new TvxRunPanel(host), 20, 20, 120, 60));
    panel->SetColor(clWhite);
    panel->SetStep(4);
    for (const char* line : {"First", "Second line", "3"}) panel->Lines()->Add(line);
    // h is the line pitch: line i is expected at LineTop + i * h.
    const int h = Expected(panel, clWhite)->Canvas()->TextHeight("A");
    EXPECT_EQ(Count(Shot(panel), RGB(255, 255, 255)), 120 * 60) << "inactive: nothing drawn";

    // Each pass deactivates and then activates, which raises stop and start; with the first
    // activation this gives start, stop, start, stop, start.
    for (TTextLayout layout : {tlLeft, tlCenter, tlRight}) {
        SCOPED_TRACE(layout);
        panel->SetActive(false);
        panel->SetTextLayout(layout);
        panel->SetActive(true);  // starts from below, without a paint of its own
        for (int tick = 1; tick <= 5; ++tick) {
            Headless().Advance(50);
            const Surface shot = Shot(panel);
            // Activation paints nothing itself, so the first 50 ms paint already moves the text
            // from the bottom edge (60) by Step: tick 1 gives 56 and tick 5 gives 40.
            const int top = 60 - 4 * tick;
            EXPECT_EQ(panel->LineTop(), top);
            auto expected = Expected(panel, clWhite, [&](TCanvas* c) {
                for (int i = 0; i < 3; ++i) {
                    const std::string line = panel->Lines()->Strings(i);
                    const int w = c->TextWidth(line);
                    // Left layout starts at 0, centre at 60 - w / 2, and right at 120 - w.
                    c->TextOut(layout == tlLeft ? 0 : layout == tlCenter ? 120 / 2 - w / 2 : 120 - w, top + i * h, line);
                }
            });
            EXPECT_EQ(Differences(shot, expected.get()), 0);
        }
    }
    EXPECT_EQ(events, (std::vector<std::string>{"start", "stop", "start", "stop", "start"}));

    // Any repaint scrolls; lines leave at the top one by one and the text starts again below.
    const int before = panel->LineTop();
    // Scrolling is driven by painting, not by the timer, so one Repaint moves the text up by one
    // step.
    panel->Repaint();
    EXPECT_EQ(panel->LineTop(), before - 4);
    int lastFirst = 0, wraps = 0;
    for (int i = 0; i < 200; ++i) {
        panel->Repaint();
        // A drop in FirstLine means the text restarted, and LineTop must then be back at the panel
        // height, 60.
        if (panel->FirstLine() < lastFirst) {
            ++wraps;
            EXPECT_EQ(panel->LineTop(), 60);
        }
        lastFirst = panel->FirstLine();
        // A line leaves the top before sinking more than one line height, because FirstLine
        // advances instead.
        EXPECT_GE(panel->LineTop(), -h);
    }
    EXPECT_GT(wraps, 0);

    // Once hidden, the panel is not repainted, so no ticks move it.
    panel->SetVisible(false);
    const int hidden = panel->LineTop();
    Headless().Advance(500);
    EXPECT_EQ(panel->LineTop(), hidden) << "a hidden panel does not tick";
}

// ---- TvxRunStr -------------------------------------------------------------------------------

TEST_F(Animated, TheTickerRunsLeftByStepAndComesBackFromTheRight) {
    auto* ticker = Logged(Place(new TvxRunStr(host), 20, 20, 100, 30));
    ticker->SetColor(clWhite);
    ticker->SetCaption("News");
    // Before activation the caption waits at x = 100, just past the right edge, so every pixel is
    // the colour.
    EXPECT_EQ(Count(Shot(ticker), RGB(255, 255, 255)), 100 * 30) << "inactive: the caption waits beyond the right edge";
    ticker->SetStep(7);
    ticker->SetInterval(30);
    ticker->SetActive(true);
    const TSize size = Expected(ticker, clWhite)->Canvas()->TextExtent("News");
    for (int tick = 1; tick <= 6; ++tick) {
        Headless().Advance(30);
        // Each 30 ms tick moves the caption by 7: tick 1 puts it at 93 and tick 6 at 58.
        const int x = 100 - 7 * tick;
        EXPECT_EQ(ticker->TextLeft(), x);
        // The caption is centred vertically: y = 30 / 2 - cy / 2.
        auto expected = Expected(ticker, clWhite, [&](TCanvas* c) { c->TextOut(x, 15 - size.cy / 2, "News"); });
        EXPECT_EQ(Differences(Shot(ticker), expected.get()), 0);
    }
    // Once wholly out on the left, the caption comes back at the right edge.
    int previous = ticker->TextLeft(), wraps = 0;
    for (int tick = 0; tick < 40; ++tick) {
        Headless().Advance(30);
        Settle();
        // A rise in TextLeft marks a wrap; it happens only once the next step would leave the
        // whole caption past the left edge, and the caption restarts at 100.
        if (ticker->TextLeft() > previous) {
            ++wraps;
            EXPECT_LT(previous - 7, -size.cx);
            EXPECT_EQ(ticker->TextLeft(), 100);
        }
        previous = ticker->TextLeft();
    }
    EXPECT_GT(wraps, 0);

    // Step is clamped: 0 becomes 1 and 1000 becomes 100.
    ticker->SetStep(0);
    EXPECT_EQ(ticker->Step(), 1);
    ticker->SetStep(1000);
    EXPECT_EQ(ticker->Step(), 100);
    ticker->SetOnClick([this](TObject*) { events.push_back("click"); });
    // The point (40, 35) lies inside the ticker's bounds, 20..120 across and 20..50 down.
    Click(40, 35);
    ticker->SetActive(false);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "click", "stop"}));
}

// ---- all three -------------------------------------------------------------------------------

TEST_F(Animated, FreedOrZeroIntervalControlsNeverTickAndLeaveNothingBehind) {
    // Settling first keeps pending objects out of the baseline count.
    Settle();
    const std::vector<int> before = LiveObjects();
    auto* image = Place(new TvxAniImage(host), 0, 0, 25, 25);
    image->SetGlyph(Strip().get());
    auto* panel = Place(new TvxRunPanel(host), 0, 30, 80, 40);
    panel->Lines()->Add("line");
    auto* ticker = Place(new TvxRunStr(host), 0, 80, 80, 20);
    ticker->SetCaption("ticker");
    std::vector<TvxTimedControl*> all{image, panel, ticker};
    for (TvxTimedControl* c : all) {
        Logged(c)->SetActive(true);
    }
    Headless().Advance(300);
    Settle();
    // The events of the running controls are dropped, so only events raised while freeing them
    // would remain.
    events.clear();
    for (TvxTimedControl* c : all) delete c;
    Headless().Advance(1000);
    Settle();
    EXPECT_TRUE(events.empty()) << "no event from a control being freed";
    // Freeing the three active controls must release every object they made, their timers
    // included.
    EXPECT_EQ(LiveObjects(), before);

    auto* still = Place(new TvxRunStr(host), 0, 0, 80, 20);
    // With interval 0 the control still reports Active, but its timer never fires.
    still->SetInterval(0);
    still->SetActive(true);
    EXPECT_TRUE(still->Active());
    const int x = still->TextLeft();
    Headless().Advance(1000);
    Settle();
    EXPECT_EQ(still->TextLeft(), x) << "interval 0: no ticks";
}

// Reading and writing back must give the same text, so each stored property must come back in the
// same order and form, and nothing else may be written.
TEST(AnimatedDescription, ReadsAndWritesBackByteForByte) {
    Headless();
    const char* text =
        "object Animated: TForm\n"
        "  Left = 0\n"
        "  Top = 0\n"
        "  ClientWidth = 320\n"
        "  ClientHeight = 240\n"
        "  object Gear: TvxAniImage\n"
        "    Left = 4\n"
        "    Top = 4\n"
        "    Width = 2\n"
        "    Height = 2\n"
        "    Transparent = True\n"
        "    Glyph.Data = {\n"
        "      4E000000424D4E00000000000000360000002800000004000000020000000100\n"
        "      18000000000018000000C40E0000C40E00000000000000000000FF00FFFF00FF\n"
        "      FF00FFFF00FFFF00FFFF00FFFF00FFFF00FF}\n"
        "    NumGlyphs = 2\n"
        "    GlyphNum = 2\n"
        "    Interval = 80\n"
        "    Stretch = True\n"
        "  end\n"
        "  object Credits: TvxRunPanel\n"
        "    Left = 4\n"
        "    Top = 30\n"
        "    Width = 50\n"
        "    Height = 25\n"
        "    Transparent = False\n"
        "    Lines.Strings = (\n"
        "      'one'\n"
        "      'two')\n"
        "    Interval = 40\n"
        "    Step = 3\n"
        "    TextLayout = tlCenter\n"
        "  end\n"
        "  object Ticker: TvxRunStr\n"
        "    Left = 4\n"
        "    Top = 60\n"
        "    Width = 50\n"
        "    Height = 25\n"
        "    Caption = 'News'\n"
        "    Transparent = True\n"
        "    Active = True\n"
        "    Step = 5\n"
        "  end\n"
        "end\n";
    std::unique_ptr<TComponent> form(CreateFromDescription(text, "animated.vxform", nullptr));
    auto* gear = dynamic_cast<TvxAniImage*>(form->FindComponent("Gear"));
    ASSERT_NE(gear, nullptr);
    EXPECT_EQ(gear->GlyphNum(), 2);
    auto* ticker = dynamic_cast<TvxRunStr*>(form->FindComponent("Ticker"));
    ASSERT_NE(ticker, nullptr);
    // Active = True read from the description starts the ticker once loading ends.
    EXPECT_TRUE(ticker->Active()) << "a stored Active starts the ticker";
    EXPECT_EQ(WriteDescription(form.get()), text);
}
