// The launcher under a user's hand: every button opens its window (modal ones close back to the
// launcher, the objects form stays modeless and single), the buttons sound as they should, the
// skin switches and switches back, the caption texts hide and show, the registration page goes
// to the shell, the launcher's hint look comes back whenever the launcher is active again, and
// the about box closes by either of its close controls.
#include "support/demo_testing.h"
#include "host/forms/FormImage.h"
#include "host/forms/Screen.h"
#include "platform/Shell.h"
#include "platform/Sound.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

namespace {

// The launcher's two sounds, told apart by their rates.
constexpr int SwitchRate = 44100, ClickRate = 22050;

// Installs a recording sound output before the base setup runs, so every sound from then on is
// recorded, then shows and settles the launcher.
class Launcher : public DemoTest {
protected:
    void SetUp() override {
        auto out = std::make_unique<RecordingSoundOutput>();
        // A raw pointer kept for reading; SetSoundOutput takes ownership of the recorder.
        sounds = out.get();
        SetSoundOutput(std::move(out));
        DemoTest::SetUp();
        frmMain->Show();
        Settle();
    }
    void TearDown() override {
        // The recorder is swapped only after the base teardown, so sounds played while the base
        // tears down still reach it.
        DemoTest::TearDown();
        SetSoundOutput(std::make_unique<RecordingSoundOutput>());
    }
    // Counts the recorded plays at one rate: Played(ClickRate) counts the click sounds.
    int Played(int rate) const {
        int n = 0;
        for (const auto& p : sounds->played) n += p.sound.rate == rate;
        return n;
    }
    // A point of the launcher's own body that no other window covers, in screen coordinates.
    static POINT FreeLauncherPoint() {
        // Tries four client points in turn and returns the first whose root window under it is the
        // launcher. If all are covered it records a failure and returns (0, 0), and the test goes
        // on.
        for (POINT p : {POINT{220, 324}, POINT{8, 160}, POINT{437, 160}, POINT{300, 30}}) {
            const POINT s = frmMain->ClientToScreen(p);
            if (GetAncestorRoot(WindowFromPoint(s)) == frmMain->Handle()) return s;
        }
        ADD_FAILURE() << "the launcher is covered everywhere";
        return {};
    }
    // Moves first so the control under p sees the pointer, presses and releases without settling
    // in between, then settles once.
    static void ClickAt(POINT p) {
        InjectMouseMove(p);
        InjectMouseButton(p, 0, true);
        InjectMouseButton(p, 0, false);
        Settle();
    }
    RecordingSoundOutput* sounds = nullptr;
};

// Compares every pixel of r, right and bottom edges excluded; an empty rectangle counts as the
// same.
bool SamePixels(const Surface& a, const Surface& b, const RECT& r) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (a.Get(x, y) != b.Get(x, y)) return false;
    return true;
}

} // namespace

TEST_F(Launcher, EveryButtonOpensItsWindowModallyAndClosesBackToTheLauncher) {
    // HoverOnly plays the hover sound but no click sound; Silent plays neither.
    enum Sounds { HoverAndClick, HoverOnly, Silent };
    struct Case {
        TControl* button;
        TCustomForm* window;
        Sounds sounds;
    };
    const Case cases[] = {
        {frmMain->btnRgnForm, fexRegion, HoverAndClick},     {frmMain->vxMediaButton1, fmamain, HoverAndClick},
        {frmMain->vxMediaButton2, FrmBtns, HoverAndClick},   {frmMain->vxMediaButton3, FrmLbs, HoverOnly},
        {frmMain->btnKinds, frmKinds, HoverAndClick},        {frmMain->btnCG, frmCGDemo, HoverAndClick},
        {frmMain->btnMorph, frmMorph, HoverAndClick},        {frmMain->btnLL, frmLLDemo, HoverAndClick},
        {frmMain->btnWall, frmOldVersion, HoverAndClick},    {frmMain->qlMediaButton1, frmEffDemo, HoverAndClick},
        {frmMain->vxSpeedButton1, frmAbout, Silent},         {frmMain->qlSchemeButton1, frmAbout, Silent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->Name());
        // Cleared for each case so that the counts belong to this button alone.
        sounds->played.clear();
        InjectMouseMove(At(c.button));
        Settle();
        EXPECT_EQ(Played(SwitchRate), c.sounds == Silent ? 0 : 1) << "the hover sound";
        bool shown = false, inFront = false, launcherBlocked = false;
        // The lambda runs inside the modal loop, so the window's state is read while it is up.
        // InjectClose ends the loop and lets ClickIntoModal return.
        ClickIntoModal(c.button, [&] {
            shown = c.window->Visible();
            inFront = Screen->ActiveForm() == c.window;
            launcherBlocked = !IsWindowEnabled(frmMain->Handle());
            InjectClose(c.window->Handle());
        });
        EXPECT_EQ(Played(ClickRate), c.sounds == HoverAndClick ? 1 : 0) << "the click sound";
        EXPECT_TRUE(shown);
        EXPECT_TRUE(inFront);
        EXPECT_TRUE(launcherBlocked) << "a modal window holds the launcher";
        EXPECT_FALSE(c.window->Visible());
        EXPECT_TRUE(frmMain->Active()) << "back at the launcher";
        EXPECT_TRUE(IsWindowEnabled(frmMain->Handle()));
        // The form count stays 23 after every round, so opening and closing neither makes nor
        // frees a form.
        EXPECT_EQ(Screen->FormCount(), 23);
    }
}

TEST_F(Launcher, TheObjectsFormOpensModelesslyAsOneWindowAndTheLauncherStaysUsable) {
    Click(frmMain->vxMediaButton4);
    EXPECT_TRUE(OFPForm->Visible()) << "shown, and the click came back at once";
    EXPECT_TRUE(IsWindowEnabled(frmMain->Handle()));
    EXPECT_EQ(Played(ClickRate), 1);

    // Clicks back onto the launcher so that it is active before the second opening.
    ClickAt(FreeLauncherPoint());
    EXPECT_TRUE(frmMain->Active());
    Click(frmMain->vxMediaButton4);
    EXPECT_TRUE(OFPForm->Visible());
    EXPECT_EQ(Screen->FormCount(), 23) << "opened twice, still one objects form";
    EXPECT_EQ(Application->FindComponent("OFPForm"), OFPForm);

    ClickAt(FreeLauncherPoint());
    // Switching the skin while the objects form is up shows the launcher still takes clicks.
    Click(frmMain->vxEfButton1);
    EXPECT_EQ(frmMain->qlScheme1->SchemeStore(), frmMain->qlSchemeStore2) << "the launcher answers beside it";
    EXPECT_TRUE(OFPForm->Visible());
    // Closed so that the next test starts without the objects form.
    OFPForm->Close();
    Settle();
}

TEST_F(Launcher, TheLaunchersHintLookReturnsWhenItIsActiveAgain) {
    EXPECT_TRUE(frmMain->MainFormHint->Active()) << "at start";
    EXPECT_EQ(TvxHint::InUse(), frmMain->MainFormHint);

    // The objects form, modeless, puts its own look in place; a click back onto the launcher
    // brings the launcher's look back.
    Click(frmMain->vxMediaButton4);
    frmMain->OFPDemoHint->SetActive(true);
    // The hint look was switched by hand, so the launcher's own look must be off before the click
    // back can prove it returns.
    ASSERT_FALSE(frmMain->MainFormHint->Active());
    ClickAt(FreeLauncherPoint());
    EXPECT_TRUE(frmMain->Active());
    EXPECT_TRUE(frmMain->MainFormHint->Active());
    EXPECT_FALSE(frmMain->OFPDemoHint->Active());
    EXPECT_EQ(TvxHint::InUse(), frmMain->MainFormHint);
    InjectMouseMove(At(frmMain->qlSchemeButton1));
    // Moves the virtual clock 100 ms past the hint pause, so the hint is due.
    Headless().Advance(UINT(Application->HintPause()) + 100);
    Settle();
    ASSERT_TRUE(Application->HintShowing()) << "the About button's own hint";
    EXPECT_NE(dynamic_cast<TvxHintWindow*>(Application->HintWindow()), nullptr) << "drawn in the launcher's look";
    EXPECT_EQ(Application->HintWindow()->Caption(), "About\r\nVexora");
    OFPForm->Close();
    Settle();

    // Coming back from a modal window does the same.
    ClickIntoModal(frmMain->btnRgnForm, [] {
        // Inside the modal loop another hint look takes over; once the window closes and the
        // launcher is active again, its own look must come back.
        frmMain->PlayerHint->SetActive(true);
        InjectClose(fexRegion->Handle());
    });
    EXPECT_TRUE(frmMain->MainFormHint->Active());
    EXPECT_FALSE(frmMain->PlayerHint->Active());
}

TEST_F(Launcher, ChangeSchemeReskinsTheWholeWindowAndTwiceReturns) {
    const Surface before = FormImage(frmMain);
    Click(frmMain->vxEfButton1);
    EXPECT_EQ(frmMain->qlScheme1->SchemeStore(), frmMain->qlSchemeStore2);
    // The pointer leaves first, so both images are taken with it off the window.
    InjectMouseLeftScreen();
    Settle();
    const Surface second = FormImage(frmMain);
    struct Spot {
        const char* what;
        RECT r;
    };
    const TControl* tool = frmMain->qlSchemeButton3;
    // Each rectangle is in form-image coordinates. The tool button's is a strip 3 wide and 24 tall
    // at its left edge, offset by (17, 52): with Left 10 and Top 4 it is {27, 56, 30, 80}.
    const Spot spots[] = {
        {"caption", {150, 4, 300, 44}},
        {"tool panel frame", {17, 52, 430, 56}},
        {"lower panel frame", {16, 271, 429, 275}},
        {"tool button face", {17 + tool->Left(), 52 + tool->Top(), 17 + tool->Left() + 3, 52 + tool->Top() + 24}},
        {"background (the second store has no wallpaper)", {11, 260, 15, 270}},
    };
    // Every spot must change with the second store.
    for (const Spot& s : spots) EXPECT_FALSE(SamePixels(before, second, s.r)) << s.what;

    Click(frmMain->vxEfButton1);
    EXPECT_EQ(frmMain->qlScheme1->SchemeStore(), frmMain->qlSchemeStore1);
    InjectMouseLeftScreen();
    Settle();
    const Surface back = FormImage(frmMain);
    // The second click returns to the first store, and every spot must match the first image pixel
    // for pixel.
    for (const Spot& s : spots) EXPECT_TRUE(SamePixels(before, back, s.r)) << s.what;
}

TEST_F(Launcher, ShowCaptionHidesAndShowsBothCaptionTextsAndKeepsTheSize) {
    const RECT bounds = frmMain->BoundsRect();
    // The caption texts' own colours: the first line in the caption-text colour, the second black.
    auto countIn = [](const Surface& s, COLORREF c, RECT r) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) n += s.Get(x, y) == c;
        return n;
    };
    const RECT firstLine{90, 4, 360, 24}, secondLine{90, 24, 360, 46};
    const COLORREF captionText = ColorToRGB(frmMain->qlSchemeForm1->Caption()->Font()->Color());
    const Surface shown = FormImage(frmMain);
    // More than 20 ink pixels on each line, so the zero counts after hiding show the text went
    // away rather than never being there.
    ASSERT_GT(countIn(shown, captionText, firstLine), 20);
    ASSERT_GT(countIn(shown, RGB(0, 0, 0), secondLine), 20);

    Click(frmMain->cbCaption);
    EXPECT_FALSE(frmMain->cbCaption->Checked());
    EXPECT_FALSE(frmMain->qlSchemeForm1->ShowCaption());
    const Surface hidden = FormImage(frmMain);
    EXPECT_EQ(countIn(hidden, captionText, firstLine), 0);
    EXPECT_EQ(countIn(hidden, RGB(0, 0, 0), secondLine), 0);
    EXPECT_EQ(frmMain->BoundsRect(), bounds);

    Click(frmMain->cbCaption);
    EXPECT_TRUE(frmMain->qlSchemeForm1->ShowCaption());
    const Surface again = FormImage(frmMain);
    // The caption strip, 446 by 48, must come back exactly as it was.
    EXPECT_TRUE(SamePixels(shown, again, RECT{0, 0, 446, 48}));
    EXPECT_EQ(frmMain->BoundsRect(), bounds);
}

TEST_F(Launcher, OnLineRegistrationHandsTheMakersPageToTheShell) {
    // A directory per process, so runs side by side do not share the script or its output.
    const auto dir = std::filesystem::temp_directory_path() / ("vx_launcher_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string script = (dir / "opener").string(), out = (dir / "opened").string();
    // The script writes its first argument to a temporary file and renames it, so the poll below
    // never reads a half-written line.
    std::ofstream(script) << "#!/bin/sh\necho \"$1\" > " << out << ".tmp && mv " << out << ".tmp " << out << "\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    // The shell's open requests go to the script from here until the opener is cleared.
    SetShellOpener(script.c_str());

    Click(frmMain->vxSpeedButton2);
    EXPECT_TRUE(frmMain->Active()) << "the launcher does not wait for the browser";
    std::string got;
    // Polls at most 100 times, 50 ms apart (5 s), and reads the first word of the output once the
    // file exists.
    for (int i = 0; i < 100 && got.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the opener runs on its own
        std::ifstream(out) >> got;
    }
    EXPECT_EQ(got, TfrmMain::RegistrationPage);
    SetShellOpener(nullptr);
    std::filesystem::remove_all(dir);
}

TEST_F(Launcher, TheAboutBoxWearsTheLaunchersSkinAndClosesByEitherCloseControl) {
    struct Case {
        const char* how;
        std::function<void()> close;
    };
    // Both cases run through the same modal round below.
    const Case cases[] = {
        {"its Close button", [] { Click(frmAbout->btnClose); }},
        {"the caption's close button", [] {
             // An ASSERT here returns only from this lambda, so closed stays false and the caller
             // closes the window itself.
             const auto& buttons = frmAbout->Frame->CaptionButtons();
             ASSERT_EQ(buttons.size(), 1u) << "a close button only";
             const RECT r = buttons[0].Rect;
             Click(frmAbout->Frame, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        TvxSchemeStore* skin = nullptr;
        bool closed = false;
        ClickIntoModal(frmMain->vxSpeedButton1, [&] {
            skin = StoreOf(frmAbout->Frame->Scheme());
            c.close();
            // Any modal result other than mrNone shows the close control ended the loop.
            closed = frmAbout->ModalResult() != mrNone;
            if (!closed) InjectClose(frmAbout->Handle());  // never leave the loop hanging
        });
        EXPECT_TRUE(closed);
        EXPECT_EQ(skin, frmMain->qlScheme1->SchemeStore());
        EXPECT_FALSE(frmAbout->Visible());
        EXPECT_TRUE(frmMain->Active());
        // Switches the skin, so the second case checks that the about box follows whichever store
        // is current.
        Click(frmMain->vxEfButton1);  // the next round in the other skin
    }
}
