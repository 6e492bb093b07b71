// The button bases: hot and pressed marks driven by real pointer input, the click sequence and
// its cancellation, the leave timer, the glyph frame for each state, the glyph-and-caption
// layout and the published properties in window descriptions.
#include "framework/VCLBaseButtons.h"
#include "framework/wavctrl.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "platform/Backend.h"
#include "platform/Gdi.h"
#include "platform/Sound.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/test_windows.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Events from the button handlers and the two sound players are appended here in the order they
// happen. Each case clears it and compares the whole sequence, so the order is checked as well as
// the content.
std::vector<std::string> gLog;

using TTop = TColorBlock<TTestPopup>;

// A button that lays out and draws its glyph, and lets a test set its marks.
template <class Base>
class TProbe : public Base {
public:
    using Base::Base;
    // Writes the marks directly, without pointer input, so the glyph-frame test can reach
    // combinations such as pressed but not hot.
    void SetMarks(bool hot, bool pressed) { this->FHot = hot, this->FPressed = pressed; }

protected:
    void DrawContent() override {
        // For the 4 x 4 glyphs of the frame test in a 40 x 30 button, this puts the glyph at (0,
        // 13), because (30 - 4) / 2 = 13.
        this->LayoutGlyphAndCaption(blGlyphLeft, TRect{0, 0, this->Width(), this->Height()}, 4, 4, 0, 0, 0, 0);
        this->DrawGlyph();
    }
};
using TGProbe = TProbe<TButtonGControl>;
using TGTProbe = TProbe<TButtonGTControl>;
using TCProbe = TProbe<TButtonCControl>;

// A mono 8-bit wave file of a few samples.
void LoadWave(TvxWavePlayer& p) {
    const std::uint8_t f[] = {'R', 'I', 'F', 'F', 40, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                              1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x40, 0x1F, 0, 0, 1, 0, 8, 0, 'd', 'a', 't', 'a', 4, 0,
                              0, 0, 1, 2, 3, 4};
    TMemoryStream s;
    s.WriteBuffer(f, sizeof f);
    // WriteBuffer leaves the position after the last byte. Rewinding makes ReadData start at the
    // header.
    s.SetPosition(0);
    p.Wave()->ReadData(s);
}

// Reads one screen pixel by capturing a 1 x 1 rectangle. The arguments are screen coordinates, not
// window coordinates.
COLORREF ScreenPixel(int x, int y) { return Headless().CaptureScreen(RECT{x, y, x + 1, y + 1}).Get(0, 0); }

enum Kind { kG, kGT, kC };
const char* KindName(Kind k) { return k == kG ? "G" : k == kGT ? "GT" : "C"; }

class Buttons : public ::testing::Test {
protected:
    void SetUp() override {
        // Headless() comes first so the back end exists before any window or capture.
        Headless();
        gLog.clear();
        // Sound goes to a recorder, so nothing is heard. The players' BeforePlay handlers log
        // "click sound" or "active sound", which shows when each sound is asked for.
        SetSoundOutput(std::make_unique<RecordingSoundOutput>());
        top = new TTop(nullptr);
        top->SetBounds(200, 100, 120, 80);
        top->SetColor(clWhite);
        // The window gets a handle and is shown so that injected pointer input reaches it and its
        // buttons.
        top->HandleNeeded();
        ShowWindow(top->Handle(), SW_SHOW);
        click = new TvxWavePlayer(top);
        LoadWave(*click);
        click->SetBeforePlay(TNotifyEvent([](TObject*) { gLog.push_back("click sound"); }));
        active = new TvxWavePlayer(top);
        LoadWave(*active);
        active->SetBeforePlay(TNotifyEvent([](TObject*) { gLog.push_back("active sound"); }));
    }
    void TearDown() override {
        // Moving the pointer off screen and pumping first lets leave notices run while the buttons
        // still exist. Deleting top then removes the buttons and players it owns.
        InjectMouseLeftScreen();
        PumpMessages();
        delete top;
        PumpMessages();
        SetSoundOutput(std::make_unique<RecordingSoundOutput>());
    }
    // A button of the kind at (10, 10, 50, 40) of the window, logging its mouse events.
    TControl* Make(Kind kind) {
        TControl* b;
        // A generic lambda, because each probe is a distinct type. It wires both sounds and the
        // logging OnClick, and hands the button back through b.
        auto wire = [&](auto* p) {
            p->SetClickSound(click), p->SetActiveSound(active);
            p->SetOnClick(TNotifyEvent([](TObject*) { gLog.push_back("click"); }));
            b = p;
        };
        if (kind == kG) wire(new TGProbe(top));
        else if (kind == kGT) wire(new TGTProbe(top));
        else wire(new TCProbe(top));
        // Covers window (10, 10)-(50, 40), which is screen (210, 110)-(250, 140).
        b->SetBounds(10, 10, 40, 30);
        b->SetOnMouseDown(TMouseEvent([](TObject*, TMouseButton m, TShiftState, int, int) {
            gLog.push_back(m == mbLeft ? "down" : "right down");
        }));
        b->SetOnMouseUp(TMouseEvent([](TObject*, TMouseButton m, TShiftState, int, int) {
            gLog.push_back(m == mbLeft ? "up" : "right up");
        }));
        b->SetParent(top);
        // Pumping here lets the new button settle before the test moves the pointer.
        PumpMessages();
        return b;
    }
    // Converts window coordinates to screen coordinates and pumps, so every handler has run when
    // the call returns.
    static void Move(int x, int y) {
        InjectMouseMove({200 + x, 100 + y});
        PumpMessages();
    }
    static void Button(int x, int y, int button, bool down) {
        InjectMouseButton({200 + x, 100 + y}, button, down);
        PumpMessages();
    }
    template <class F>
    static auto Marks(TControl* b, F f) {
        // Hot() and Pressed() are reached through whichever base the control has. The last branch
        // assumes a TButtonCControl, the only other kind Make builds.
        if (auto* g = dynamic_cast<TButtonGControl*>(b)) return f(g);
        if (auto* gt = dynamic_cast<TButtonGTControl*>(b)) return f(gt);
        return f(static_cast<TButtonCControl*>(b));
    }
    static bool Hot(TControl* b) { return Marks(b, [](auto* p) { return p->Hot(); }); }
    static bool Pressed(TControl* b) { return Marks(b, [](auto* p) { return p->Pressed(); }); }

    TTop* top;
    TvxWavePlayer *click, *active;
};

} // namespace

TEST_F(Buttons, ClickSequencesOfTheThreeBases) {
    // Pointer steps on the window: move, left/right press and release. The button covers (10, 10, 50, 40).
    enum Step { kEnter, kLeave, kLeftDown, kLeftUp, kRightDown, kRightUp, kEdgeDown, kUpOutside };
    // kinds lists the bases a case runs on; hot and pressed are the marks expected after all
    // steps.
    struct Case {
        const char* what;
        std::vector<Kind> kinds;
        std::vector<Step> steps;
        std::vector<std::string> log;
        bool hot, pressed;
    } cases[] = {
        {"a click: sound, then OnMouseUp, then OnClick", {kG, kGT, kC}, {kEnter, kLeftDown, kLeftUp},
         {"active sound", "down", "click sound", "up", "click"}, true, false},
        {"released after leaving: no click", {kG, kGT, kC}, {kEnter, kLeftDown, kLeave, kUpOutside},
         {"active sound", "down"}, false, false},
        {"right button on the mouse-notice bases", {kG, kC}, {kEnter, kRightDown, kRightUp},
         {"active sound", "right down"}, true, false},
        {"right button on the hit-test base", {kGT}, {kEnter, kRightDown, kRightUp}, {"active sound"}, true, false},
        // Not pressed, yet the release clicks: hot alone decides.
        {"column 0 does not press", {kG}, {kEdgeDown}, {"active sound", "down", "click sound", "up", "click"}, true,
         false},
    };
    // Every case and kind gets a fresh button. It is deleted afterwards and the pointer goes to
    // (100, 70), inside the window but off the button, so the next button starts unhovered.
    for (const Case& c : cases)
        for (Kind kind : c.kinds) {
            SCOPED_TRACE(std::string(c.what) + " on " + KindName(kind));
            gLog.clear();
            TControl* b = Make(kind);
            for (Step s : c.steps) switch (s) {
                case kEnter: Move(20, 20); break;
                case kLeave: Move(100, 70); break;
                case kLeftDown: Button(20, 20, 0, true); break;
                case kLeftUp: Button(20, 20, 0, false); break;
                case kRightDown: Button(20, 20, 1, true); break;
                case kRightUp: Button(20, 20, 1, false); break;
                case kUpOutside: Button(100, 70, 0, false); break;
                // Window x 10 is the button's column 0. A press there must leave Pressed false,
                // yet the release still clicks.
                case kEdgeDown:
                    Move(10, 20);
                    Button(10, 20, 0, true);
                    EXPECT_FALSE(Pressed(b));
                    Button(10, 20, 0, false);
                    break;
                }
            EXPECT_EQ(gLog, c.log);
            EXPECT_EQ(Hot(b), c.hot);
            EXPECT_EQ(Pressed(b), c.pressed);
            delete b;
            Move(100, 70);
        }
}

TEST_F(Buttons, ADisabledButtonNeverBecomesHot) {
    // Only the two mouse-notice bases are checked. The log stays empty: not even the active sound
    // is asked for.
    for (Kind kind : {kG, kC}) {
        SCOPED_TRACE(KindName(kind));
        gLog.clear();
        TControl* b = Make(kind);
        b->SetEnabled(false);
        Move(20, 20);
        EXPECT_FALSE(Hot(b));
        EXPECT_TRUE(gLog.empty());
        delete b;
        Move(100, 70);
    }
}

TEST_F(Buttons, TheLeaveTimerClearsHotWhenThePointerIsGoneAfter300Milliseconds) {
    for (bool pointerStays : {false, true}) {
        SCOPED_TRACE(pointerStays ? "pointer stays" : "pointer gone");
        // Make(kGT) builds a TGTProbe, so the cast matches.
        auto* b = static_cast<TGTProbe*>(Make(kGT));
        if (pointerStays) Move(20, 20);
        // A move the control hears without the pointer being there: no leave notice will follow.
        else b->Perform(WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
        EXPECT_TRUE(b->Hot());
        EXPECT_TRUE(b->LeaveCheckPending());
        // 299 ms keeps Hot; one more millisecond reaches 300 and the check runs. Hot then survives
        // only if the pointer is really over the button.
        Headless().Advance(299);
        PumpMessages();
        EXPECT_TRUE(b->Hot());
        Headless().Advance(1);
        PumpMessages();
        EXPECT_EQ(b->Hot(), pointerStays);
        EXPECT_FALSE(b->LeaveCheckPending());
        delete b;
        Move(100, 70);
    }
}

TEST_F(Buttons, TheGlyphFrameFollowsTheState) {
    // Frame f (from 1) of a strip is 4x4 in colours[f - 1], its bottom-left pixel black (left out).
    const TColor colours[] = {clRed, clLime, clBlue, clYellow};
    const COLORREF shown[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 0)};
    // frame is the 1-based image expected. For example, four images with hot and pressed give
    // frame 3, but pressed without hot gives frame 1.
    struct Case {
        int numGlyphs;
        bool hot, pressed, enabled;
        int frame;
    } cases[] = {
        {4, true, true, true, 3},  {3, true, true, true, 2},  {4, true, false, true, 2},
        {2, true, false, true, 1}, {4, false, false, false, 4}, {2, false, false, false, 2},
        {1, true, true, false, 1}, {4, false, true, true, 1},
    };
    auto* b = new TGProbe(top);
    b->SetBounds(10, 10, 40, 30);
    b->SetColor(clWhite);
    b->SetParent(top);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.numGlyphs << c.hot << c.pressed << c.enabled);
        TBitmap strip;
        strip.SetPixelFormat(pf24bit);
        strip.SetSize(4 * c.numGlyphs, 4);
        for (int f = 0; f < c.numGlyphs; ++f) {
            strip.Canvas()->Brush()->SetColor(colours[f]);
            strip.Canvas()->FillRect(TRect{4 * f, 0, 4 * f + 4, 4});
            // The black bottom-left pixel of each image is the key colour, which is not drawn.
            SetPixel(strip.Canvas()->Handle(), 4 * f, 3, RGB(0, 0, 0));
        }
        b->SetGlyph(&strip);
        b->SetNumGlyphs(TNumGlyphs(c.numGlyphs));
        b->SetEnabled(c.enabled);
        b->SetMarks(c.hot, c.pressed);
        b->Repaint();
        PumpMessages();
        // The glyph sits at (0, 13) of the button: margin 0, centred in the height.
        EXPECT_EQ(ScreenPixel(210 + 1, 110 + 14), shown[c.frame - 1]);
        // Glyph pixel (0, 3) is the black key pixel. The white button face shows there instead.
        EXPECT_EQ(ScreenPixel(210 + 0, 110 + 16), RGB(255, 255, 255)) << "the key colour is left out";
    }
}

TEST_F(Buttons, GlyphAndCaptionPlaces) {
    // Rectangle (0, 0, 100, 30), glyph 16x16, caption 40x13, spacing 4.
    struct Case {
        TLayout layout;
        int margin;
        TGlyphCaptionPlace place;
    } cases[] = {
        {blGlyphLeft, -1, {20, 7, 40, 9}},   {blGlyphRight, -1, {64, 7, 20, 9}},
        {blGlyphTop, -1, {42, -1, 30, 18}},  {blGlyphBottom, -1, {42, 15, 30, -1}},
        {blGlyphLeft, 3, {3, 7, 23, 9}},     {blGlyphRight, 3, {81, 7, 37, 9}},
        {blGlyphTop, 3, {42, 3, 30, 23}},    {blGlyphBottom, 3, {42, 11, 30, -6}},
        {TLayout(7), -1, {1, 2, 3, 4}},  // unknown: left as it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.layout) << " margin " << c.margin);
        // Starts from {1, 2, 3, 4} so that an unknown layout can be shown to write nothing.
        TGlyphCaptionPlace p{1, 2, 3, 4};
        PlaceGlyphAndCaption(p, c.layout, TRect{0, 0, 100, 30}, 16, 16, 40, 13, c.margin, 4);
        EXPECT_EQ(p.GlyphX, c.place.GlyphX);
        EXPECT_EQ(p.GlyphY, c.place.GlyphY);
        EXPECT_EQ(p.CaptionX, c.place.CaptionX);
        EXPECT_EQ(p.CaptionY, c.place.CaptionY);
    }
}

TEST_F(Buttons, PublishedPropertiesSurviveADescription) {
    TButtonGTControl b(nullptr);
    b.SetName("B");
    EXPECT_EQ(b.Spacing(), 0);
    b.SetMargin(-2);
    // -2 is refused, so the default -1 remains.
    EXPECT_EQ(b.Margin(), -1) << "a margin below -1 is ignored";
    b.SetMargin(2);
    b.SetLayout(blGlyphTop);
    for (int spacing : {4, 0}) {
        SCOPED_TRACE(spacing);
        b.SetSpacing(spacing);
        const std::string text = WriteDescription(&b);
        // Spacing must appear even at 0, the value a new button starts with.
        EXPECT_NE(text.find("Spacing = " + std::to_string(spacing)), std::string::npos) << text;
        // The read component is owned by the unique_ptr and freed after each pass.
        std::unique_ptr<TComponent> read(CreateFromDescription(text, "b.vxform", nullptr));
        auto* back = dynamic_cast<TButtonGTControl*>(read.get());
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->Spacing(), spacing);
        EXPECT_EQ(back->Margin(), 2);
        EXPECT_EQ(back->Layout(), blGlyphTop);
    }
}

TEST_F(Buttons, ADestroyedPlayerIsForgottenAndNeverPlayed) {
    for (Kind kind : {kG, kGT, kC}) {
        SCOPED_TRACE(KindName(kind));
        gLog.clear();
        TControl* b = Make(kind);
        auto* own = new TvxWavePlayer(nullptr);
        LoadWave(*own);
        Marks(b, [&](auto* p) { p->SetClickSound(own), p->SetActiveSound(own); return 0; });
        // Deleting the player must clear both of the button's references to it.
        delete own;
        EXPECT_EQ(Marks(b, [](auto* p) { return p->ClickSound(); }), nullptr);
        EXPECT_EQ(Marks(b, [](auto* p) { return p->ActiveSound(); }), nullptr);
        Move(20, 20);
        Button(20, 20, 0, true);
        Button(20, 20, 0, false);
        // With both sounds gone and no sound logged, the press, release and click still run in
        // order.
        EXPECT_EQ(gLog, (std::vector<std::string>{"down", "up", "click"}));
        delete b;
        Move(100, 70);
    }
}
