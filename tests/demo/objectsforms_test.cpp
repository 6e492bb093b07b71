// The three objects-form windows of vxdemo driven as a user drives them: the launcher's keys
// open the player and the scanning demonstration, the player's keys, switches and track bars
// play, the scanning window's frames drag their controls; each window switches the hint style.
#include "demo/forms/ObjectsFormLayouts.h"
#include "demo/forms/TOFForm.h"
#include "demo/forms/TOFPForm.h"
#include "demo/forms/TSCForm.h"
#include "framework/vxHint.h"
#include "host/controls/Timer.h"
#include "host/forms/Screen.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls2/Buttons.h"
#include "platform/GdiRegions.h"
#include "support/demo_testing.h"

#include <string>

namespace {

// Each helper takes a layout box and works at its middle, so a test names a key, switch or track
// by its box and not by raw coordinates.
class ObjectsForms : public DemoTest {
protected:
    // Finds the hint component by name among the launcher's components; the dynamic_cast gives
    // null when the name is absent or belongs to another kind of component.
    static TvxHint* Hint(const char* name) { return dynamic_cast<TvxHint*>(frmMain->FindComponent(name)); }
    // The screen pixel at (x, y) of an objects form, and the same place of one of its pictures.
    static COLORREF Screen(TvxObjectsForm* of, layout::Box b, int dy = 0) {
        // Gives the middle of box b, moved down by dy, as a screen point; a box at x 10, y 20, 40
        // wide and 30 high gives client point (30, 35).
        const POINT p = At(of, b.x + b.w / 2, b.y + b.h / 2 + dy);
        return ScreenPixel(p.x, p.y);
    }
    static COLORREF Sheet(TBitmap* picture, layout::Box b, int dy = 0) {
        // Reads the picture's own canvas at the same middle with no screen conversion, so an equal
        // pair with Screen means the form shows that picture unchanged at that place.
        return ::GetPixel(picture->Canvas()->Handle(), b.x + b.w / 2, b.y + b.h / 2 + dy);
    }
    // Moves the pointer without a button, and Settle lets the form handle the move so a hover
    // effect can begin.
    static void Hover(TControl* c, layout::Box b) {
        InjectMouseMove(At(c, b.x + b.w / 2, b.y + b.h / 2));
        Settle();
    }
    static void Press(TControl* c, layout::Box b) { Click(c, b.x + b.w / 2, b.y + b.h / 2); }
    // Presses at p, moves by (dx, dy) and releases there.
    static void Drag(POINT p, int dx, int dy) {
        // Settle after each step lets the form handle one event before the next arrives, so it
        // sees the press, then the motion with the button still down, then the release at the
        // moved point.
        InjectMouseMove(p);
        InjectMouseButton(p, 0, true);
        Settle();
        InjectMouseMove({p.x + dx, p.y + dy});
        Settle();
        InjectMouseButton({p.x + dx, p.y + dy}, 0, false);
        Settle();
    }
    static std::string LabelText(TvxObjectsForm* of, int id) { return of->Find<TOFLabelObject>(id)->Text(); }
};

} // namespace

TEST_F(ObjectsForms, TheLauncherOpensThePlayerAndTheScanningWindowModelessly) {
    namespace ofp = layout::ofp;
    Open(OFPForm);
    TvxObjectsForm* of = OFPForm->ObjectsForm;
    ASSERT_NE(of, nullptr);
    EXPECT_EQ(of->ObjectCount(), 6);
    EXPECT_TRUE(Hint("OFPDemoHint")->Active());
    EXPECT_FALSE(Hint("MainFormHint")->Active());
    ASSERT_NE(of->WindowRegion(), nullptr) << "shaped by its mask";
    EXPECT_FALSE(PtInRegion(of->WindowRegion(), 0, 0)) << "round corners";

    // Before the hover the screen matches the plain picture; after 300 ms of virtual time the fade
    // is over and it matches the active picture.
    EXPECT_EQ(Screen(of, ofp::kAbout), Sheet(of->Picture(), ofp::kAbout));
    Hover(of, ofp::kAbout);
    Headless().Advance(300);
    Settle();
    EXPECT_EQ(Screen(of, ofp::kAbout), Sheet(of->ActivePicture(), ofp::kAbout)) << "lit after the fade";
    EXPECT_EQ(of->Hint(), "About the objects form");

    Press(of, ofp::kPlayer);
    EXPECT_TRUE(OFForm->Visible());
    EXPECT_TRUE(OFPForm->Visible()) << "modeless: the launcher stays";
    // The player is now in front, so the launcher is opened again before each of its keys is
    // pressed.
    Open(OFPForm);
    Press(of, ofp::kScan);
    EXPECT_TRUE(SCForm->Visible());

    // The two notes are message boxes, closed here by Enter.
    Open(OFPForm);
    std::string seen;
    // Press on Help runs a message box with its own loop; the callback runs inside that loop at 50
    // ms, records the box's caption and closes it with Enter, so Press returns only after the box
    // is gone.
    After(50, [&] {
        if (TCustomForm* box = ::Screen->ActiveForm()) seen = box->Caption();
        InjectKey(VK_RETURN, true);
        InjectKey(VK_RETURN, false);
    });
    Press(of, ofp::kHelp);
    EXPECT_FALSE(seen.empty()) << "a message box ran";
    EXPECT_TRUE(OFPForm->Visible());

    Press(of, ofp::kClose);
    EXPECT_FALSE(OFPForm->Visible());
}

TEST_F(ObjectsForms, ThePlayerPlaysWithItsKeysSwitchesAndTrackBars) {
    namespace pl = layout::player;
    Open(OFForm);
    TvxObjectsForm* of = OFForm->ObjectsForm;
    EXPECT_TRUE(Hint("PlayerHint")->Active());
    // The groups sum to 26 objects.
    EXPECT_EQ(of->ObjectCount(), 6 + 2 + 1 + 3 + 2 + 8 + 3 + 1);
    EXPECT_TRUE(of->Find<TOFButtonObject>(TOFForm::idStop)->Down()) << "Stop is pressed at the start";
    // The pressed Stop key is drawn from the active picture, read kBand pixels below the key's own
    // box.
    EXPECT_EQ(Screen(of, pl::kButtons[3]), Sheet(of->ActivePicture(), pl::kButtons[3], pl::kBand));
    EXPECT_EQ(LabelText(of, TOFForm::idTime), "00:00");
    EXPECT_EQ(of->GetTrackBarValue(TOFForm::idVolume), 10);
    EXPECT_EQ(of->Find<TOFTrackBarObject>(TOFForm::idVolume)->ThumbCentre().x, 257);

    Press(of, pl::kButtons[1]);  // play
    EXPECT_TRUE(OFForm->Playing());
    EXPECT_FALSE(of->Find<TOFButtonObject>(TOFForm::idStop)->Down()) << "the group's stop went up";
    EXPECT_TRUE(of->AnimationRunning());
    // Both seek checks fit one step per two seconds of a 200-second track: 2 s gives value 1, and
    // value 50 later gives 100 s, shown as 01:40.
    Headless().Advance(2000);
    Settle();
    EXPECT_EQ(LabelText(of, TOFForm::idTime), "00:02");
    EXPECT_EQ(of->GetTrackBarValue(TOFForm::idSeek), 1) << "the seek bar follows";

    // Next moves to track 02 and sets the time back to 00:00.
    Press(of, pl::kButtons[4]);  // next
    EXPECT_EQ(LabelText(of, TOFForm::idTrack), "02");
    EXPECT_EQ(LabelText(of, TOFForm::idTime), "00:00");

    Press(of, pl::kSwitches[0]);
    EXPECT_EQ(of->GetSwitchState(TOFForm::idRepeat), swOn);
    EXPECT_EQ(Screen(of, pl::kSwitches[0]), Sheet(of->ActivePicture(), pl::kSwitches[0]));

    // A click on the volume track jumps there; the seek bar's thumb is dragged.
    Click(of, pl::kTrackEnd, pl::kVolumeY);
    // A click at the end of the volume track moves the value from 10 straight to 20.
    EXPECT_EQ(of->GetTrackBarValue(TOFForm::idVolume), 20);
    // The thumb is grabbed at the start of the seek track; the 30-pixel vertical part of the move
    // leaves the value at 50.
    Drag(At(of, pl::kSeekStart, pl::kSeekY), 180, 30);
    EXPECT_EQ(of->GetTrackBarValue(TOFForm::idSeek), 50);
    EXPECT_EQ(LabelText(of, TOFForm::idTime), "01:40") << "half of 200 seconds";

    Press(of, pl::kButtons[2]);  // pause
    EXPECT_FALSE(OFForm->Playing());
    Press(of, pl::kButtons[1]);
    Press(of, pl::kClose);
    EXPECT_FALSE(OFForm->Visible());
    // Closing only hides the player: its timer and all three object runs stop, and Open turns the
    // timer on again with the same track kept.
    EXPECT_FALSE(OFForm->PlayTimer->Enabled()) << "a hidden player costs nothing";
    EXPECT_FALSE(of->AnimationRunning() || of->MorphRunning() || of->TrackingRunning());
    Open(OFForm);
    EXPECT_TRUE(OFForm->PlayTimer->Enabled()) << "and plays on when shown again";
    EXPECT_EQ(LabelText(of, TOFForm::idTrack), "02") << "the state stays";
}

TEST_F(ObjectsForms, TheScanningWindowFramesItsControlsAndDragsThem) {
    namespace sc = layout::scan;
    Open(SCForm);
    TvxObjectsForm* of = SCForm->ObjectsForm;
    EXPECT_TRUE(Hint("ScanControlHint")->Active());
    EXPECT_EQ(of->ObjectCount(), 3 + 4) << "title, two keys and four frames";
    TButton* button = SCForm->HelloButton;
    const int left = button->Left(), top = button->Top();
    // Take the button's frame at its left edge and drag it down and right.
    Drag(At(of, left - sc::kEdge / 2, top + 10), 12, 8);
    EXPECT_EQ(button->Left(), left + 12);
    EXPECT_EQ(button->Top(), top + 8);
    Drag(At(of, button->Left() - sc::kEdge / 2, button->Top() + 10), 0, -30);
    EXPECT_EQ(button->Top(), top + 8) << "out of the desk it does not go";

    // ShowFrames toggles the four frame objects, so the count goes from 7 to 3 and back to 7.
    Click(SCForm->ShowFrames);
    EXPECT_EQ(of->ObjectCount(), 3);
    Click(SCForm->ShowFrames);
    EXPECT_EQ(of->ObjectCount(), 7);

    Press(of, sc::kClose);
    EXPECT_FALSE(SCForm->Visible());
}

// Opening a window turns on its own hint component and turns off the one of the window opened
// before.
TEST_F(ObjectsForms, EachWindowBringsItsOwnHints) {
    Open(OFForm);
    EXPECT_TRUE(Hint("PlayerHint")->Active());
    Open(SCForm);
    EXPECT_TRUE(Hint("ScanControlHint")->Active());
    EXPECT_FALSE(Hint("PlayerHint")->Active());
    Open(OFPForm);
    EXPECT_TRUE(Hint("OFPDemoHint")->Active());
    EXPECT_FALSE(Hint("ScanControlHint")->Active());
}
