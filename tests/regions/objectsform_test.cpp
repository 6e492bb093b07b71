// The objects form on the headless screen: objects lighting up, fading, pressed, switched,
// dragged and filled, read from the screen's pixels; the mouse through the real dispatch; the
// three timers on the virtual clock; bad input; resources.
#include "regions/ObjectsForm.h"

#include "host/descriptions/DescriptionWriter.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls/Memo.h"
#include "platform/Backend.h"
#include "platform/gdi/GdiObject.h"
#include "support/forms_testing.h"

#include <array>
#include <memory>
#include <vector>

namespace {

// Client size of the host form and size of the Picture sheet, so every form-relative point read by
// At lies on the picture unless a test moves outside it on purpose.
constexpr int kW = 400, kH = 200;
// Screen position of the host form; At and P add these, so At(20, 20) reads the screen pixel at
// (120, 120).
constexpr int kLeft = 100, kTop = 100;
// Picture is one dark grey; the active sheet's upper band (the lit looks) red, its lower band
// (y 200 on) holds the pressed look, thumbs, animation frames and frame patches.
constexpr COLORREF kPic = RGB(40, 40, 40), kLit = RGB(200, 0, 0), kDown = RGB(0, 0, 200),
                   kThumb = RGB(0, 200, 0), kThumbDown = RGB(200, 200, 0), kFrame0 = RGB(0, 200, 200),
                   kFrame1 = RGB(200, 0, 200), kEdge = RGB(250, 250, 250), kEdgeLit = RGB(250, 120, 0);
// Inclusive rectangles into the active sheet: ActiveSheet fills {0, 200, 40, 220} with FillRect,
// whose right and bottom are exclusive, so the last painted pixel of the pressed look is (39,
// 219).
constexpr RECT kDownLook{0, 200, 39, 219}, kThumbLook{0, 300, 12, 318}, kThumbDownLook{20, 300, 32, 318};
// ActiveSheet paints frame 0 over x 40 to 49 and frame 1 over x 50 to 59, both on rows 300 to 309.
constexpr POINT kStrip{40, 300};  // two 10 x 10 frames side by side
// Frame patches 9 x 9 with 3-pixel pieces; the middle of a patch is black.
constexpr RECT kNormalPatch{100, 300, 108, 308}, kLitPatch{120, 300, 128, 308};
// Offsets inside a 9 x 9 patch, right and bottom exclusive: the four corners first, then the
// middles of the left, top, right and bottom edges.
constexpr RECT kPieces[8] = {{0, 0, 3, 3}, {6, 0, 9, 3}, {0, 6, 3, 9}, {6, 6, 9, 9},
                             {0, 3, 3, 6}, {3, 0, 6, 3}, {6, 3, 9, 6}, {3, 6, 6, 9}};

// FillRect leaves out the right column and bottom row of r, so {0, 0, 3, 3} paints a 3 x 3 block.
void Fill(TBitmap& b, RECT r, COLORREF c) {
    b.Canvas()->Brush()->SetColor(TColor(c));
    b.Canvas()->FillRect(r);
}

// Returns an owned 24-bit bitmap of one colour; callers that pass .get() to a setter keep the
// unique_ptr alive only until the end of that statement.
std::unique_ptr<TBitmap> Sheet(int w, int h, COLORREF c) {
    auto b = std::make_unique<TBitmap>();
    b->SetPixelFormat(pf24bit);
    b->SetSize(w, h);
    Fill(*b, {0, 0, w, h}, c);
    return b;
}

// The default height of 2 * kH gives a lower band from y 200 to 399 below a red upper band that
// matches Picture pixel for pixel; the leak test passes 400 explicitly for its 200 x 100 picture.
std::unique_ptr<TBitmap> ActiveSheet(int h = 2 * kH) {
    auto b = Sheet(kW, h, kLit);
    Fill(*b, {0, 200, kW, h}, RGB(0, 0, 0));
    Fill(*b, {0, 200, 40, 220}, kDown);
    Fill(*b, {0, 300, 13, 319}, kThumb);
    Fill(*b, {20, 300, 33, 319}, kThumbDown);
    Fill(*b, {40, 300, 50, 310}, kFrame0);
    Fill(*b, {50, 300, 60, 310}, kFrame1);
    Fill(*b, {100, 300, 109, 309}, kEdge);
    // Blacks out pixels 103 to 105 in both directions, the middle 3 x 3 piece of the normal frame
    // patch.
    Fill(*b, {103, 303, 106, 306}, RGB(0, 0, 0));
    Fill(*b, {120, 300, 129, 309}, kEdgeLit);
    return b;
}

// Each test starts with a shown 400 x 200 form holding one objects form with both sheets set and
// every event handler recording into log.
class ObjectsForm : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        // The host form is blue, but the objects form fills it (its Align is expected to be
        // alClient), so only Picture colours should appear on the screen.
        form = MakeForm({kLeft, kTop, kLeft + kW, kTop + kH}, clBlue);
        of = new TvxObjectsForm(form);
        of->SetParent(form);
        of->SetPicture(Sheet(kW, kH, kPic).get());
        of->SetActivePicture(ActiveSheet().get());
        // Handlers record only the event name and the object's ID, such as "down 1", so tests can
        // compare the whole order of events with one vector.
        of->SetOnMouseDownEvent([this](TObject*, int id, int, int, TRect&, TMouseButton) { Note("down", id); });
        of->SetOnMouseUpEvent([this](TObject*, int id, int, int, TRect&, TMouseButton) { Note("up", id); });
        of->SetOnMouseEnterEvent([this](TObject*, int id) { Note("enter", id); });
        of->SetOnMouseLeaveEvent([this](TObject*, int id) { Note("leave", id); });
        of->SetOnSwitchChangeStateEvent(
            [this](TObject*, int id, TSwitchState s) { Note(s == swOn ? "on" : "off", id); });
        // The value is joined to the name with no space, so a move to 9 on object 31 logs "value9
        // 31".
        of->SetOnTrackBarChangeValueEvent([this](TObject*, int id, int v) { Note("value" + std::to_string(v), id); });
        form->Show();
        // Settles after Show so the first paint has finished before a test reads any pixel.
        Settle();
    }
    void Note(const std::string& what, int id) { log.push_back(what + " " + std::to_string(id)); }
    static COLORREF At(int x, int y) { return ScreenPixel(kLeft + x, kTop + y); }
    static POINT P(int x, int y) { return {kLeft + x, kTop + y}; }
    // Every helper settles after injecting, so the dispatch, the repaint and any events are done
    // before the next check.
    static void Move(int x, int y) {
        InjectMouseMove(P(x, y));
        Settle();
    }
    // Moves before pressing so the hover state already matches the press point, as a real pointer
    // would produce.
    static void Press(int x, int y, int button = 0) {
        InjectMouseMove(P(x, y));
        InjectMouseButton(P(x, y), button, true);
        Settle();
    }
    // Sends only the button change at P(x, y); callers Move or Press to that point first, so no
    // separate move reaches the form.
    static void Release(int x, int y, int button = 0) {
        InjectMouseButton(P(x, y), button, false);
        Settle();
    }
    static void Click(int x, int y) {
        Press(x, y);
        Release(x, y);
    }
    static void Repaint(TControl* c) {
        c->Invalidate();
        Settle();
    }

    // The objects form is owned by form (its owner), so tests delete it only when they check what
    // happens after it is freed.
    TForm* form = nullptr;
    TvxObjectsForm* of = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

} // namespace

TEST_F(ObjectsForm, DeclaredAsPublishedAndReadBackByteForByte) {
    // Expected defaults: client alignment, no dragging, and -1 for both the hovered and the
    // captured object index.
    EXPECT_EQ(of->Align(), alClient);
    EXPECT_FALSE(of->Draggable());
    EXPECT_EQ(of->Hovered(), -1);
    EXPECT_EQ(of->Captured(), -1);
    EXPECT_FALSE(of->MorphRunning() || of->AnimationRunning() || of->TrackingRunning());
    const char* text =
        "object Host: TForm\n"
        "  Left = 0\n"
        "  Top = 0\n"
        "  BorderStyle = bsNone\n"
        "  ClientWidth = 50\n"
        "  ClientHeight = 50\n"
        "  object Sheet: TvxObjectsForm\n"
        "    Left = 0\n"
        "    Top = 0\n"
        "    Width = 50\n"
        "    Height = 50\n"
        "    Draggable = True\n"
        "    ScanTypes.Strings = (\n"
        "      'TMemo')\n"
        "    FontsSymbols.Strings = (\n"
        "      '0123'\n"
        "      ':-')\n"
        "  end\n"
        "end\n";
    TForm* other = MakeForm({0, 0, 50, 50});
    other->LoadFromDescriptionText(text, "objects.vxform");
    auto* back = dynamic_cast<TvxObjectsForm*>(other->FindComponent("Sheet"));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->Draggable());
    EXPECT_EQ(back->FontsSymbols()->Count(), 2);
    // The written description must equal the loaded text exactly; Align is left out of the text
    // because alClient is its default.
    EXPECT_EQ(WriteDescription(other), text) << "alClient, the default, is not written";
    // A null owner is expected to throw EInvalidCast instead of building a form-less sheet.
    EXPECT_THROW(TvxObjectsForm(nullptr), EInvalidCast);
}

TEST_F(ObjectsForm, APlainObjectLightsUnderTheMouseWithItsHint) {
    // The active rectangle equals the object rectangle, so lighting copies the red sheet at the
    // same place.
    of->AddObject(1, {10, 10, 49, 29}, "first", false, {10, 10, 49, 29});
    EXPECT_EQ(At(20, 20), kPic);
    Move(20, 20);
    EXPECT_EQ(At(20, 20), kLit);
    EXPECT_EQ(At(49, 29), kLit) << "inclusive rectangles";
    EXPECT_EQ(At(50, 20), kPic);
    EXPECT_EQ(of->Hint(), "first");
    EXPECT_TRUE(of->ShowHint());
    // Repainting the whole host form must not fall back to Picture for the hovered object.
    Repaint(form);
    EXPECT_EQ(At(20, 20), kLit) << "the form's own paint keeps the lit look";
    // (100, 100) lies outside the object, so it leaves, its hint is withdrawn and a leave event is
    // logged.
    Move(100, 100);
    EXPECT_EQ(At(20, 20), kPic);
    EXPECT_FALSE(of->ShowHint());
    EXPECT_EQ(log, (Log{"enter 1", "leave 1"}));
}

TEST_F(ObjectsForm, EachObjectShowsItsOwnHint) {
    of->AddObject(1, {10, 10, 49, 29}, "first", false, {10, 10, 49, 29});
    of->AddObject(2, {60, 10, 99, 29}, "second", false, {60, 10, 99, 29});
    of->AddObject(3, {110, 10, 149, 29}, "", false, {110, 10, 149, 29});
    Move(20, 20);
    // Moves the virtual clock past the application's hint pause so the hint window can appear.
    Headless().Advance(Application->HintPause() + 50);
    Settle();
    ASSERT_TRUE(Application->HintShowing());
    EXPECT_EQ(Application->HintWindow()->Caption(), "first");
    Move(70, 20);
    Headless().Advance(Application->HintPause() + 50);
    Settle();
    ASSERT_TRUE(Application->HintShowing());
    EXPECT_EQ(Application->HintWindow()->Caption(), "second");
    Move(120, 20);
    Headless().Advance(Application->HintPause() + 50);
    Settle();
    EXPECT_FALSE(Application->HintShowing()) << "an object without a hint shows none";
}

TEST_F(ObjectsForm, AMorphingObjectFadesInTenStepsOnTheMorphTimer) {
    // The fourth argument turns morphing on, so entering starts the morph timer instead of
    // switching the look at once.
    of->AddObject(1, {10, 10, 49, 29}, "", true, {10, 10, 49, 29});
    Move(20, 20);
    EXPECT_TRUE(of->MorphRunning());
    EXPECT_EQ(At(20, 20), kPic);
    // Five steps at 25 ms each is half of the ten steps.
    Headless().Advance(25 * 5);
    Settle();
    // Each channel goes half the way: red 40 + 0.5 x 160 = 120, green and blue 40 + 0.5 x (0 - 40)
    // = 20.
    EXPECT_EQ(At(20, 20), RGB(120, 20, 20)) << "half way: 40 + 0.5 * (200 - 40)";
    // Brings the total to eleven intervals, past the tenth step.
    Headless().Advance(25 * 6);
    Settle();
    EXPECT_EQ(At(20, 20), kLit);
    EXPECT_FALSE(of->MorphRunning()) << "nothing left to fade";
    // Morph on with an empty active rectangle switches at once: nothing to fade to.
    of->AddObject(2, {60, 10, 79, 29}, "", true, {0, 0, 0, 0});
    // Object 2 is at index 1, and its morph flag is expected to be cleared because its active
    // rectangle is empty.
    EXPECT_FALSE(of->Objects(1)->Morph());
}

TEST_F(ObjectsForm, TheFirstAddedWinsAndAPressedObjectKeepsTheMouse) {
    of->AddObject(1, {10, 10, 49, 29}, "", false, {10, 10, 49, 29});
    // Object 2 overlaps object 1 from x 30 to 49, so the press at (40, 20) falls in both.
    of->AddObject(2, {30, 10, 89, 29}, "", false, {30, 10, 89, 29});
    Press(40, 20);
    // Hovered and Captured hold the index in the object list, not the ID: index 0 is object 1.
    EXPECT_EQ(of->Hovered(), 0);
    EXPECT_EQ(of->Captured(), 0);
    Move(70, 20);
    EXPECT_EQ(of->Hovered(), -1) << "the other object does not light while one is held";
    EXPECT_EQ(At(70, 20), kPic);
    Release(70, 20);
    EXPECT_EQ(of->Captured(), -1);
    // The log has no "up 1" because the release happened outside object 1.
    EXPECT_EQ(log, (Log{"enter 1", "down 1", "leave 1"})) << "released away from it: no up event";
    Click(20, 20);
    EXPECT_EQ(log.back(), "up 1");
}

TEST_F(ObjectsForm, BadInputIsRefusedOrClippedNeverACrash) {
    of->AddObject(1, {10, 10, 10, 20}, "", false, {});    // one column wide: empty
    of->AddObject(2, {50, 50, 40, 60}, "", false, {});    // reversed
    of->AddAnimateObject(3, {10, 10, 29, 29}, "", 0, 9, 9, kStrip);  // no frames
    // All three refused objects leave the list empty.
    EXPECT_EQ(of->ObjectCount(), 0);
    // Outside the picture, or with a lit look beyond the sheet: what lies inside shows.
    of->AddObject(4, {380, 180, 419, 219}, "", false, {380, 380, 419, 419});
    of->AddObject(5, {-20, -20, 5, 5}, "", true, {-20, -20, 5, 5});
    Move(390, 190);
    Move(2, 2);
    // 300 ms is more than the ten 25 ms morph steps of object 5.
    Headless().Advance(300);
    Repaint(form);
    EXPECT_EQ(At(390, 190), kPic);
    // Unknown IDs and IDs of another kind: the getters' defaults, setters do nothing.
    EXPECT_EQ(of->GetSwitchState(99), swOff);
    // ID 4 is a plain object, not a track bar, so the getter returns its default of 0.
    EXPECT_EQ(of->GetTrackBarValue(4), 0);
    of->SetTrackBarValue(99, 5);
    of->SetLabelText(4, "x");
    of->SetAnimatePlaying(4, true);
    EXPECT_FALSE(of->AnimationRunning());
    // Objects 1 to 3 were refused, so object 4 is at index 0 and object 5 at index 1.
    EXPECT_EQ(of->IndexOfObject(5), 1);
    EXPECT_EQ(of->IndexOfObject(99), -1);
    // Duplicate IDs: queries take the first; RemoveObjects takes them all.
    of->AddSwitchObject(7, {100, 10, 119, 29}, "", -1, swOn, {100, 10, 119, 29});
    of->AddSwitchObject(7, {130, 10, 149, 29}, "", -1, swOff, {130, 10, 149, 29});
    EXPECT_EQ(of->GetSwitchState(7), swOn);
    of->RemoveObjects(7);
    // Both switches with ID 7 are gone, and only objects 4 and 5 remain.
    EXPECT_EQ(of->ObjectCount(), 2);
    // An active sheet smaller than Picture: the lit look is cut where the sheet ends.
    of->SetActivePicture(Sheet(50, 50, kLit).get());
    of->AddObject(8, {30, 30, 69, 69}, "", false, {30, 30, 69, 69});
    Move(35, 35);
    EXPECT_EQ(At(35, 35), kLit);
    // (60, 60) lies beyond the 50 x 50 sheet and keeps the Picture colour.
    EXPECT_EQ(At(60, 60), kPic);
}

TEST_F(ObjectsForm, AStaleHoveredObjectIsForgottenAfterRemoval) {
    of->AddObject(1, {10, 10, 49, 29}, "", false, {10, 10, 49, 29});
    of->AddObject(2, {60, 10, 99, 29}, "", false, {60, 10, 99, 29});
    Move(70, 20);
    // Removed while hovered; the form must drop its stored index so no later leave event goes to
    // object 2.
    of->RemoveObjects(2);
    Move(20, 20);
    EXPECT_EQ(of->Hovered(), 0);
    // No "leave 2" is logged, and entering object 1 follows directly.
    EXPECT_EQ(log, (Log{"enter 2", "enter 1"})) << "the removed object gets nothing";
    of->ClearObjects();
    // A move over the place of a cleared object must find nothing.
    Move(30, 20);
    EXPECT_EQ(of->ObjectCount(), 0);
}

TEST_F(ObjectsForm, GroupedButtonsLatchAndAPlainButtonIsDownOnlyWhileHeld) {
    // Buttons 1 and 2 share group 1, so only one of them stays down; button 3 has group -1 and
    // does not latch.
    of->AddButtonObject(1, {10, 10, 49, 29}, "", false, 1, kDownLook, {10, 10, 49, 29});
    of->AddButtonObject(2, {60, 10, 99, 29}, "", false, 1, {0, 200, 39, 219}, {60, 10, 99, 29});
    of->AddButtonObject(3, {110, 10, 149, 29}, "", false, -1, {0, 200, 39, 219}, {110, 10, 149, 29});
    of->SetButtonDown(2, true);
    // The pressed look is copied from the sheet's blue band at kDownLook.
    EXPECT_EQ(At(70, 20), kDown);
    Click(20, 20);
    EXPECT_EQ(At(20, 20), kDown);
    EXPECT_EQ(At(70, 20), kPic) << "the group's other button went up";
    // Clicking a latched button in a group leaves it down; the move away then shows it is still
    // down, not only lit.
    Click(20, 20);
    Move(200, 100);
    EXPECT_EQ(At(20, 20), kDown) << "pressed again it stays down";
    EXPECT_TRUE(of->Find<TOFButtonObject>(1)->Down());

    Press(120, 20);
    EXPECT_EQ(At(120, 20), kDown);
    Release(120, 20);
    // When released under the pointer a plain button shows its lit look, not Picture.
    EXPECT_EQ(At(120, 20), kLit) << "up again, lit under the mouse";
    Move(200, 100);
    EXPECT_EQ(At(120, 20), kPic);
}

TEST_F(ObjectsForm, SwitchesToggleAndAGroupKeepsOneOn) {
    // Both switches are in group 4, and 11 starts on, so its on look is drawn from the active
    // sheet.
    of->AddSwitchObject(11, {10, 10, 29, 29}, "", 4, swOn, {10, 10, 29, 29});
    of->AddSwitchObject(12, {40, 10, 59, 29}, "", 4, swOff, {40, 10, 59, 29});
    Repaint(form);
    EXPECT_EQ(At(15, 15), kLit);
    EXPECT_EQ(At(45, 15), kPic);
    Click(45, 15);
    EXPECT_EQ(At(45, 15), kLit);
    EXPECT_EQ(At(15, 15), kPic);
    EXPECT_EQ(of->GetSwitchState(11), swOff);
    // Turning 12 on turns 11 off before the down event is reported.
    EXPECT_EQ(log, (Log{"enter 12", "on 12", "off 11", "down 12"})) << "a switch never reports up";
}

TEST_F(ObjectsForm, AnAnimationStepsOnItsTimerAndWrapsToFrameZero) {
    // Two frames taken from kStrip; the object's middle at (15, 15) shows which frame is drawn.
    of->AddAnimateObject(71, {10, 10, 19, 19}, "", 2, 9, 9, kStrip);
    Repaint(form);
    EXPECT_EQ(At(15, 15), kFrame0);
    // Frame 5 is beyond the two frames, and the frame is expected to be 0.
    of->SetAnimateFrame(71, 5);
    EXPECT_EQ(of->Find<TOFAnimateObject>(71)->Frame(), 0) << "beyond the last frame";
    // The interval is set on the form, not per object; each 500 ms advance below is one step.
    of->SetAnimateInterval(500);
    of->SetAnimatePlaying(71, true);
    EXPECT_TRUE(of->AnimationRunning());
    Headless().Advance(500);
    Settle();
    EXPECT_EQ(At(15, 15), kFrame1);
    Headless().Advance(500);
    Settle();
    // After frame 1 the animation wraps to frame 0.
    EXPECT_EQ(At(15, 15), kFrame0);
    of->SetAnimatePlaying(71, false);
    Headless().Advance(500);
    Settle();
    // Stopping the only playing animation must also stop the form's animation timer.
    EXPECT_FALSE(of->AnimationRunning()) << "nothing plays";
}

TEST_F(ObjectsForm, ALabelSetsItsTextFromTheGlyphSheet) {
    // Glyph sheet: row 0 holds '0' red, '1' green and '2' blue in 10-pixel cells; row 1 is white,
    // so ':' (first in the second symbol row) reads white.
    auto fonts = Sheet(30, 20, RGB(255, 0, 0));
    Fill(*fonts, {10, 0, 20, 10}, RGB(0, 255, 0));
    Fill(*fonts, {20, 0, 30, 10}, RGB(0, 0, 255));
    Fill(*fonts, {0, 10, 30, 20}, RGB(255, 255, 255));
    of->SetFontsPicture(fonts.get());
    of->FontsSymbols()->Add("012");
    of->FontsSymbols()->Add(":");
    of->AddLabelObject(61, {10, 10, 59, 19}, "", "2x1:", 1, 0, 9, 9, {0, 0});
    Repaint(form);
    // Characters sit 10 pixels apart from x 10: '2' at 10, 'x' at 20, '1' at 30, ':' at 40.
    EXPECT_EQ(At(15, 15), RGB(0, 0, 255));
    EXPECT_EQ(At(25, 15), kPic) << "a character found nowhere leaves a gap";
    EXPECT_EQ(At(35, 15), RGB(0, 255, 0));
    EXPECT_EQ(At(45, 15), RGB(255, 255, 255)) << "the second sheet row";
    of->SetLabelText(61, "0");
    // The shorter text must erase the old glyphs; (25, 15), where 'x' was, shows Picture.
    EXPECT_EQ(At(15, 15), RGB(255, 0, 0));
    EXPECT_EQ(At(25, 15), kPic);
}

TEST_F(ObjectsForm, ATrackBarPlacesItsThumbAsTheWorkedExampleSays) {
    // The track runs from x 193 to 320 (127 pixels) at y 50; the value is 10 of a range up to 20.
    of->AddTrackBarObject(31, {185, 40, 328, 60}, "", 0, true, 10, 20, 0, {193, 50}, {320, 50}, kThumbLook,
                          kThumbDownLook);
    auto* bar = of->Find<TOFTrackBarObject>(31);
    EXPECT_EQ(bar->ThumbCentre().x, 257) << "10/20 x 127 = 63.5, to the even 64, + 193";
    Repaint(form);
    EXPECT_EQ(At(257, 50), kThumb);
    // 25 is above the maximum of 20, so the thumb moves to the track end at 320.
    of->SetTrackBarValue(31, 25);
    EXPECT_EQ(of->GetTrackBarValue(31), 20) << "clamped";
    EXPECT_EQ(At(320, 50), kThumb);
    EXPECT_EQ(At(257, 50), kPic) << "the old thumb is gone";
    // A click on the track jumps there.
    Click(200, 50);
    EXPECT_EQ(bar->ThumbCentre().x, 200);
    EXPECT_EQ(of->GetTrackBarValue(31), 1) << "round(20 x 7/127)";
    EXPECT_EQ(log.back(), "up 31");
    // The dragged thumb holds the mouse, follows it along the track and stops at its ends.
    log.clear();
    // (202, 50) is on the thumb, 2 pixels right of its centre, so pressing it shows the pressed
    // thumb look and starts a drag.
    Press(202, 50);
    EXPECT_EQ(At(200, 50), kThumbDown);
    // The thumb keeps the 2-pixel grab offset: 252 - 2 = 250, and 250 - 193 = 57 gives value 9.
    Move(252, 55);
    EXPECT_EQ(bar->ThumbCentre().x, 250);
    EXPECT_EQ(bar->ThumbCentre().y, 50) << "along the track only";
    // 448 is past the end at 320, so the thumb stops there and the value is the maximum of 20.
    Move(450, 55);
    EXPECT_EQ(bar->ThumbCentre().x, 320) << "clamped to the end";
    EXPECT_EQ(of->GetTrackBarValue(31), 20);
    // 300 - 193 = 107, and round(20 x 107/127) = 17, the last value logged.
    Move(302, 5);
    EXPECT_EQ(bar->ThumbCentre().x, 300) << "still held above the object";
    Release(302, 5);
    EXPECT_FALSE(bar->ThumbPressed());
    EXPECT_EQ(At(300, 50), kThumb);
    EXPECT_EQ(At(320, 50), kPic);
    EXPECT_EQ(log, (Log{"down 31", "value9 31", "leave 31", "value20 31", "value17 31"}))
        << "round(20 x 57/127) = 9; no up event away from the bar";
}

TEST_F(ObjectsForm, AProgressBarFillsFromTheActiveLook) {
    // Bar 51 is vertical over rows 10 to 109 at value 0; bar 52 is horizontal over x 30 to 129 at
    // 50 of 100.
    of->AddProgressBarObject(51, {10, 10, 19, 109}, "", 1, 0, 100, 0, {10, 10, 19, 109});
    of->AddProgressBarObject(52, {30, 10, 129, 19}, "", 0, 50, 100, 0, {30, 10, 129, 19});
    Repaint(form);
    EXPECT_EQ(At(15, 105), kPic) << "at its minimum it draws nothing";
    EXPECT_EQ(At(30, 15), kLit);
    EXPECT_EQ(At(79, 15), kLit);
    // Half of bar 52's 100 columns, x 30 to 79, are lit; x 80 is not.
    EXPECT_EQ(At(80, 15), kPic);
    of->SetProgressBarValue(51, 100);
    EXPECT_EQ(At(15, 10), kLit) << "filled completely";
    of->SetProgressBarValue(51, 30);
    EXPECT_EQ(At(15, 79), kPic);
    // 30 of 100 rows from the bottom of rows 10 to 109 are rows 80 to 109.
    EXPECT_EQ(At(15, 80), kLit) << "filled from the bottom";
    of->SetProgressBarValue(52, -5);
    EXPECT_EQ(At(30, 15), kPic) << "clamped to the minimum";
    Move(15, 50);
    EXPECT_EQ(At(15, 50), kPic) << "the mouse changes no look";
    // A progress bar changes no look, yet it still counts as the hovered object at index 0.
    EXPECT_EQ(of->Hovered(), 0);
}

TEST_F(ObjectsForm, AScanControlFramesAControlAndDragsItWithinItsLimit) {
    auto* memo = new TMemo(form);
    memo->SetParent(form);
    // The memo's bounds are left 50, top 50, width 40, height 30, so the 3-pixel frame pieces
    // start at 47.
    memo->SetBounds(50, 50, 40, 30);
    // The move limit is {20, 20, 200, 150}; the eight pieces cut both patches into corners and
    // edges.
    of->AddScanControlObjects(101, kNormalPatch, "memo", 0, 0, {20, 20, 200, 150}, false, false, kPieces,
                              kLitPatch);
    ASSERT_EQ(of->ObjectCount(), 1);
    const RECT r = of->Objects(0)->ObjectRect();
    EXPECT_EQ(r.left, 47);
    EXPECT_EQ(r.top, 47);
    EXPECT_EQ(r.right, 94) << "3 + 40 + 3, taken as inclusive";
    Repaint(form);
    EXPECT_EQ(At(48, 48), kEdge);
    EXPECT_EQ(At(92, 60), kEdge);
    Move(48, 60);
    EXPECT_EQ(At(48, 60), kEdgeLit);
    Press(48, 60);
    // A 10-pixel drag of the left frame edge moves the memo from (50, 50) to (60, 60).
    Move(58, 70);
    EXPECT_EQ(memo->Left(), 60);
    EXPECT_EQ(memo->Top(), 60);
    EXPECT_EQ(At(58, 70), kEdgeLit);
    EXPECT_EQ(At(48, 60), kPic) << "the old place is Picture again";
    // A 48-pixel drag to the left would put the memo at x 12, left of the limit at 20, so it stays
    // put.
    Move(10, 70);
    EXPECT_EQ(memo->Left(), 60) << "beyond the move limit: not moved";
    Release(10, 70);
    // Without an active sheet nothing is added; with no matching type neither.
    of->ScanTypes()->Add("TButton");
    of->AddScanControlObjects(102, kNormalPatch, "", 0, 5, {}, false, false, kPieces, kLitPatch);
    EXPECT_EQ(of->ObjectCount(), 1);
    delete memo;
    // Deleting the control removes its frame object from the list as well.
    EXPECT_EQ(of->ObjectCount(), 0) << "a frame goes with its control";
}

TEST_F(ObjectsForm, AFormActivationObjectFollowsTheWindowAndMovesIt) {
    of->AddShowFormActivateObject(21, {0, 0, 199, 19}, "", true, false, {0, 0, 199, 19});
    TForm* other = MakeForm({600, 100, 700, 200});
    other->Show();
    Settle();
    EXPECT_EQ(At(50, 10), kPic);
    form->Show();
    // Sends the activation message straight to the window so the test does not depend on the
    // backend's focus handling.
    SendMessageA(form->Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
    Settle();
    EXPECT_EQ(At(50, 10), kLit);
    SendMessageA(form->Handle(), WM_ACTIVATE, WA_INACTIVE, 0);
    Settle();
    EXPECT_EQ(At(50, 10), kPic);
    // Dragging this object by (10, 15) moves the whole form by the same amount.
    Press(50, 10);
    Move(60, 25);
    Release(60, 25);
    EXPECT_EQ(form->Left(), kLeft + 10);
    EXPECT_EQ(form->Top(), kTop + 15);
}

TEST_F(ObjectsForm, DraggedByThePictureWhereNoObjectIs) {
    of->AddObject(1, {10, 10, 49, 29}, "", false, {10, 10, 49, 29});
    Press(20, 20);
    Move(40, 40);
    Release(40, 40);
    // The first drag starts on an object while dragging is off; the second starts on the object
    // with dragging on; neither moves the form.
    EXPECT_EQ(form->Left(), kLeft) << "not draggable unless set, and never by an object";
    of->SetDraggable(true);
    Press(20, 20);
    Move(40, 40);
    Release(40, 40);
    EXPECT_EQ(form->Left(), kLeft);
    // (200, 100) is on the bare picture, so this drag moves the form by (10, 30).
    Press(200, 100);
    Move(210, 130);
    Release(210, 130);
    EXPECT_EQ(form->Left(), kLeft + 10);
    EXPECT_EQ(form->Top(), kTop + 30);
}

TEST_F(ObjectsForm, TheMaskShapesTheWindow) {
    auto mask = Sheet(kW, kH, RGB(0, 0, 0));
    // The white 20 x 20 corner of the mask is taken out of the window's region.
    Fill(*mask, {0, 0, 20, 20}, RGB(255, 255, 255));
    of->SetMask(mask.get());
    Settle();
    ASSERT_NE(of->WindowRegion(), nullptr);
    EXPECT_FALSE(PtInRegion(of->WindowRegion(), 5, 5));
    // Screen (5, 5) lies outside the form and serves as the desktop colour.
    EXPECT_EQ(At(5, 5), ScreenPixel(5, 5)) << "the corner shows the desktop";
    EXPECT_EQ(At(30, 30), kPic);
    const std::string text = WriteDescription(of);
    // The description includes the region made from the mask.
    EXPECT_NE(text.find("Region = {"), std::string::npos);
}

TEST_F(ObjectsForm, TheTrackingTimerNoticesTheMouseLeavingTheWindow) {
    of->AddObject(1, {10, 10, 49, 29}, "", false, {10, 10, 49, 29});
    Move(20, 20);
    EXPECT_TRUE(of->TrackingRunning());
    // Screen (20, 20) is outside the form at (100, 100), so only the tracking timer can notice the
    // pointer has left.
    InjectMouseMove({20, 20});  // far outside the window: no move reaches the form
    Settle();
    // 100 ms of virtual time lets the tracking timer fire at least once.
    Headless().Advance(100);
    Settle();
    EXPECT_EQ(At(20, 20), kPic);
    EXPECT_FALSE(of->TrackingRunning());
    EXPECT_EQ(log.back(), "leave 1");
}

TEST_F(ObjectsForm, TimersStopWhenTheFormIsHiddenOrFreed) {
    of->AddObject(1, {10, 10, 49, 29}, "", true, {10, 10, 49, 29});
    of->AddAnimateObject(71, {60, 10, 69, 19}, "", 2, 9, 9, kStrip);
    Move(20, 20);
    of->SetAnimatePlaying(71, true);
    EXPECT_TRUE(of->MorphRunning() && of->AnimationRunning() && of->TrackingRunning());
    form->Hide();
    Settle();
    // Hiding the form stops all three timers, including the morph started by entering object 1.
    EXPECT_FALSE(of->MorphRunning() || of->AnimationRunning() || of->TrackingRunning());
    form->Show();
    Settle();
    of->SetAnimatePlaying(71, true);
    EXPECT_TRUE(of->AnimationRunning());
    // After deletion the clock advance checks that no timer event reaches the freed form.
    delete of;
    Headless().Advance(1000);
    Settle();  // nothing fires for the freed form
}

TEST_F(FormsTest, AnObjectsFormLeavesNoDrawingObjectsBehind) {
    std::array<int, std::size_t(GdiKind::Count)> before{};
    TForm* form = MakeForm({0, 0, 200, 100});
    form->Show();
    Settle();
    // Counts are taken after the host form is shown and painted, so only drawing objects made by
    // the objects form are compared.
    for (std::size_t k = 0; k < before.size(); ++k) before[k] = GdiLiveObjects(GdiKind(k));
    {
        auto* of = new TvxObjectsForm(form);
        of->SetParent(form);
        of->SetPicture(Sheet(200, 100, kPic).get());
        // ActiveSheet(400) gives a 400 x 400 sheet, tall enough for kThumbLook in the lower band.
        of->SetActivePicture(ActiveSheet(400).get());
        of->AddObject(1, {10, 10, 49, 29}, "", true, {10, 10, 49, 29});
        of->AddTrackBarObject(2, {60, 10, 150, 30}, "", 0, true, 5, 10, 0, {70, 20}, {140, 20}, kThumbLook, {});
        form->Invalidate();
        Settle();
        // Screen (20, 20) is over object 1 of this form at the origin, which starts morphing and
        // tracking; the 300 ms advance runs the timers too.
        InjectMouseMove({20, 20});
        Settle();
        Headless().Advance(300);
        Settle();
        delete of;
    }
    // Repaints after deletion so the host form's paint has run again before the counts are
    // compared.
    form->Invalidate();
    Settle();
    for (std::size_t k = 0; k < before.size(); ++k) EXPECT_EQ(GdiLiveObjects(GdiKind(k)), before[k]) << k;
}
