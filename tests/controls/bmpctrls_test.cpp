// The bitmap controls: check glyph frames and caption placement, hot and click sequences with
// their sounds, radio groups, the picture button's opaque shape and pointer check, the picture
// switch, colour keys, and the stored properties.
#include "controls/BmpCtrls.h"
#include "framework/wavctrl.h"
#include "host/Streams.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "platform/Backend.h"
#include "platform/Sound.h"
#include "support/test_windows.h"
#include "vxctrls_support.h"

#include <string>
#include <vector>

namespace {

const COLORREF kBlue = RGB(0, 0, 255), kRed = RGB(255, 0, 0), kLime = RGB(0, 255, 0), kWhite = RGB(255, 255, 255);

// Two 4 x 4 frames: checked red, unchecked lime, each with a magenta bottom-left key.
std::unique_ptr<TBitmap> CheckStrip() {
    // Frame 1 (x 0..3) is red for checked and frame 2 (x 4..7) lime for unchecked; the bottom-left
    // pixels of the frames, (0, 3) and (4, 3), are the magenta keys.
    return MakePicture(8, 4, [](int x, int y) {
        if (y == 3 && (x == 0 || x == 4)) return clFuchsia;
        return x < 4 ? clRed : clLime;
    });
}

// A 20 x 20 picture of one colour with a magenta key in its left half (x < 10).
std::unique_ptr<TBitmap> HalfPicture(TColor c) {
    return MakePicture(20, 20, [c](int x, int) { return x < 10 ? clFuchsia : c; });
}

void LoadWave(TvxWavePlayer& p) {
    const std::uint8_t f[] = {'R', 'I', 'F', 'F', 40, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                              1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x40, 0x1F, 0, 0, 1, 0, 8, 0, 'd', 'a', 't', 'a', 4, 0,
                              0, 0, 1, 2, 3, 4};
    // The bytes go into a memory stream, which is rewound to 0 so ReadData reads from the start;
    // both players get the same wave and are told apart only by their BeforePlay logs.
    TMemoryStream s;
    s.WriteBuffer(f, sizeof f);
    s.SetPosition(0);
    p.Wave()->ReadData(s);
}

class BmpControls : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // A recording output takes the place of real sound; the players log from BeforePlay, so
        // the log shows the order of sounds among the control's events.
        SetSoundOutput(std::make_unique<RecordingSoundOutput>());
        click = new TvxWavePlayer(form);
        LoadWave(*click);
        click->SetBeforePlay([this](TObject*) { log.push_back("click sound"); });
        active = new TvxWavePlayer(form);
        LoadWave(*active);
        active->SetBeforePlay([this](TObject*) { log.push_back("active sound"); });
    }
    void TearDown() override {
        // A fresh recorder is put in after the base teardown, so no output keeps this test's
        // players.
        ControlsTest::TearDown();
        SetSoundOutput(std::make_unique<RecordingSoundOutput>());
    }
    // x and y are form-relative and offset by Left and Top into screen coordinates; Settle lets
    // the control handle the move before anything is checked.
    void MoveTo(int x, int y) {
        InjectMouseMove({Left + x, Top + y});
        Settle();
    }
    // Moving first turns the control hot, with its active sound, before the press; each button
    // change is settled on its own.
    void Click(int x, int y) {
        MoveTo(x, y);
        InjectMouseButton({Left + x, Top + y}, 0, true);
        Settle();
        InjectMouseButton({Left + x, Top + y}, 0, false);
        Settle();
    }
    TvxWavePlayer *click = nullptr, *active = nullptr;
    std::vector<std::string> log;
};

using Strings = std::vector<std::string>;

} // namespace

TEST_F(BmpControls, CheckBoxDrawsTheChosenFrameKeyedAndItsCaptionAtTheOtherEdge) {
    auto* box = new TvxBMPCheckBox(form);
    auto strip = CheckStrip();
    box->SetCheckGlyph(strip.get());
    box->SetColor(clWhite);
    box->Font()->SetColor(clBlack);
    Place(box, 10, 10, 100, 30);
    // gh = 4: glyph y = 15 - 2 = 13, x = 1.
    EXPECT_EQ(At(10 + 2, 10 + 14), kLime) << "unchecked: frame 2";
    // The frame covers x 1..4 and y 13..16, and its bottom-left pixel (1, 16) is the key, so the
    // white background shows there.
    EXPECT_EQ(At(10 + 1, 10 + 16), kWhite) << "the frame's bottom-left colour is left out";
    box->SetChecked(true);
    Settle();
    EXPECT_EQ(At(10 + 2, 10 + 14), kRed);
    box->SetTextAlignment(taRightJustify);
    Settle();
    // Right-justified, the glyph sits at x = 100 - 4 - 3 = 93, so column 94 is red and the left
    // edge turns white.
    EXPECT_EQ(At(10 + 100 - 4 - 3 + 1, 10 + 14), kRed) << "glyph x = W - gw - 3";
    EXPECT_EQ(At(10 + 2, 10 + 14), kWhite);
    // Only left and right justification are accepted; centre is ignored.
    box->SetTextAlignment(taCenter);
    EXPECT_EQ(box->TextAlignment(), taRightJustify) << "refused";

    // The caption: black, or ActiveTextColor while hot.
    box->SetCaption("Wxy");
    box->SetActiveTextColor(clRed);
    Settle();
    // Caption pixels, anti-aliased: reddish or dark.
    auto count = [](COLORREF c) {
        int n = 0;
        for (int y = 10; y < 40; ++y)
            for (int x = 10; x < 60; ++x) {
                const COLORREF p = ScreenPixel(Left + x, Top + y);
                n += c == kRed ? GetRValue(p) > 150 && GetGValue(p) < 120 : GetRValue(p) < 120 && GetGValue(p) < 120;
            }
        return n;
    };
    EXPECT_GT(count(RGB(0, 0, 0)), 5);
    EXPECT_EQ(count(kRed), 0);
    // While hot, the caption is drawn in ActiveTextColor alone, so no dark pixels remain.
    MoveTo(30, 25);
    EXPECT_TRUE(box->Hot());
    EXPECT_GT(count(kRed), 5);
    EXPECT_EQ(count(RGB(0, 0, 0)), 0);
    box->SetEfCaption(true);
    box->Invalidate();
    Settle();
    EXPECT_GT(count(kRed), 5) << "the glow copies";
    EXPECT_GT(count(RGB(0, 0, 0)), 5) << "and the sharp caption in Font.Color";
}

TEST_F(BmpControls, CheckBoxClickSequenceAndSounds) {
    auto* box = new TvxBMPCheckBox(form);
    box->SetClickSound(click);
    box->SetActiveSound(active);
    box->SetOnMouseUp([this](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("up"); });
    box->SetOnClick([this, box](TObject*) { log.push_back(box->Checked() ? "click checked" : "click unchecked"); });
    Place(box, 10, 10, 100, 30);  // no glyph: the caption alone, still a check box
    // The move makes the box hot (active sound), the press plays the click sound, and OnMouseUp
    // comes before OnClick, which already sees the new Checked value.
    Click(30, 20);
    EXPECT_EQ(log, (Strings{"active sound", "click sound", "up", "click checked"}));
    log.clear();
    // The pointer is still over the box, so it stays hot and there is no second active sound.
    Click(31, 20);
    EXPECT_EQ(log, (Strings{"click sound", "up", "click unchecked"}));
    // A disabled box does not turn hot, so a click does nothing.
    MoveTo(150, 100);
    box->SetEnabled(false);
    log.clear();
    Click(30, 20);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(box->Checked());
    // A player going away clears the reference.
    delete click;
    // The box's reference has already been cleared, and the fixture's pointer is nulled too, so
    // nothing keeps the freed player.
    click = nullptr;
    EXPECT_EQ(box->ClickSound(), nullptr);
}

TEST_F(BmpControls, RadioButtonsUncheckTheirGroupOnTheSameParentOnly) {
    auto* panel = new TPanel(form);
    Place(panel, 0, 100, 200, 40);
    auto make = [&](TWinControl* parent, int x, int y, int group) {
        auto* r = new TvxBMPRadioButton(form);
        r->SetGroupIndex(group);
        r->SetBounds(x, y, 40, 20);
        r->SetParent(parent);
        r->SetOnClick([this, r](TObject*) { log.push_back(r->Name().empty() ? "click" : r->Name()); });
        return r;
    };
    // a and b share group -1 on the form, other is in group 3, and elsewhere has group -1 but sits
    // on the panel.
    auto* a = make(form, 10, 10, -1);
    auto* b = make(form, 60, 10, -1);
    auto* other = make(form, 110, 10, 3);
    auto* elsewhere = make(panel, 10, 10, -1);
    a->SetName("a"), b->SetName("b");
    Settle();
    EXPECT_EQ(a->GroupIndex(), -1);
    other->SetChecked(true);
    elsewhere->SetChecked(true);
    // (20, 20) lies inside a (10..50, 10..30), and both clicks fire a's OnClick even though the
    // second finds a already checked.
    Click(20, 20);
    Click(20, 20);
    EXPECT_TRUE(a->Checked());
    EXPECT_EQ(log, (Strings{"a", "a"})) << "an already checked button fires again";
    Click(70, 20);
    EXPECT_TRUE(b->Checked());
    EXPECT_FALSE(a->Checked());
    EXPECT_EQ(log, (Strings{"a", "a", "b"})) << "the unchecked one hears nothing";
    EXPECT_TRUE(other->Checked()) << "another group";
    EXPECT_TRUE(elsewhere->Checked()) << "another parent";
    // Setting Checked in code unchecks no other button; only a click clears the group.
    a->SetChecked(true);
    EXPECT_TRUE(b->Checked()) << "the property does not touch the others";
}

TEST_F(BmpControls, ButtonIsOverItsOpaqueShapeOnlyAndClicksThere) {
    auto* button = new TvxBMPButton(form);
    auto up = HalfPicture(clRed), hot = HalfPicture(clLime), down = HalfPicture(clYellow), off = HalfPicture(clGray);
    button->SetUpGlyph(up.get());
    button->SetActiveGlyph(hot.get());
    button->SetDownGlyph(down.get());
    button->SetClickSound(click);
    button->SetActiveSound(active);
    button->SetOnClick([this](TObject*) { log.push_back("click"); });
    button->SetColor(clWhite);
    Place(button, 10, 10, 60, 60);
    // The 20 x 20 picture has its opaque half at x 10..19, so (15, 5) is red and (5, 5) is keyed.
    EXPECT_EQ(At(10 + 15, 10 + 5), kRed);
    EXPECT_EQ(At(10 + 5, 10 + 5), kWhite) << "the key colour is left out";

    // Neither a keyed pixel nor a point past the picture's width of 20 makes the button hot or
    // clicks it.
    Click(10 + 5, 10 + 5);  // on a transparent pixel
    Click(10 + 40, 10 + 5);  // outside the picture
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(button->Hot());

    MoveTo(10 + 15, 10 + 5);
    EXPECT_TRUE(button->Hot());
    EXPECT_EQ(At(10 + 15, 10 + 5), kLime);
    // The screen point (Left + 25, Top + 15) is (15, 5) in the button, on the opaque half, so
    // DownGlyph shows while the button is held.
    InjectMouseButton({Left + 25, Top + 15}, 0, true);
    Settle();
    EXPECT_EQ(At(10 + 15, 10 + 5), RGB(255, 255, 0));
    InjectMouseButton({Left + 25, Top + 15}, 0, false);
    Settle();
    EXPECT_EQ(log, (Strings{"active sound", "click sound", "click"}));
    // After release the pointer is still over the shape, so the hot glyph is back.
    EXPECT_EQ(At(10 + 15, 10 + 5), kLime);

    // Disabled: UnEnGlyph, else UpGlyph.
    button->SetEnabled(false);
    Settle();
    EXPECT_EQ(At(10 + 15, 10 + 5), kRed);
    button->SetUnEnGlyph(off.get());
    Settle();
    // Once UnEnGlyph is set, a disabled button shows it, grey (128, 128, 128).
    EXPECT_EQ(At(10 + 15, 10 + 5), RGB(128, 128, 128));
}

TEST_F(BmpControls, ButtonPointerCheckClearsHotWhenThePointerLeftUnseen) {
    auto* button = new TvxBMPButton(form);
    auto up = HalfPicture(clRed), hot = HalfPicture(clLime);
    button->SetUpGlyph(up.get());
    button->SetActiveGlyph(hot.get());
    button->SetActiveSound(active);
    Place(button, 10, 10, 60, 60);
    MoveTo(10 + 15, 10 + 5);
    ASSERT_TRUE(button->Hot());
    // The pointer jumps away over another window, so no leave reaches the button.
    auto* cover = new TColorBlock<TTestPopup>(nullptr);
    cover->SetBounds(Left + 100, Top + 100, 50, 50);
    cover->HandleNeeded();
    ShowWindow(cover->Handle(), SW_SHOW);
    InjectMouseMove({Left + 120, Top + 120});
    // A forced enter message must not keep the button hot, because the timed pointer check reads
    // where the pointer really is.
    button->Perform(CM_MOUSEENTER, 0, 0);  // whatever the framework said, the check decides
    // Within 500 ms the check finds the pointer off the shape, clears the hot state and repaints
    // UpGlyph.
    Headless().Advance(500);
    Settle();
    EXPECT_FALSE(button->Hot());
    EXPECT_EQ(At(10 + 15, 10 + 5), kRed);
    log.clear();
    MoveTo(10 + 15, 10 + 5);
    EXPECT_EQ(log, (Strings{"active sound"})) << "a new arrival starts a new check";
    delete cover;
    delete button;
    // Time passes after both windows are freed, so any pending check runs with the button gone.
    Headless().Advance(1000);
    Settle();
}

TEST_F(BmpControls, SwitchFlipsOnItsOpaquePixelsAndSettingStateFires) {
    auto* sw = new TvxBMPSwitch(form);
    auto on = HalfPicture(clLime), off = HalfPicture(clRed);
    sw->SetOffGlyph(off.get());
    sw->SetOnOn([this](TObject*) { log.push_back("on"); });
    sw->SetOnOff([this](TObject*) { log.push_back("off"); });
    sw->SetColor(clWhite);
    Place(sw, 10, 10, 40, 40);
    // A new switch starts in sOn.
    EXPECT_EQ(sw->State(), sOn);
    EXPECT_EQ(At(10 + 15, 10 + 5), kRed) << "on without OnGlyph shows OffGlyph";
    Click(10 + 15, 10 + 5);
    // The hit test uses the empty OnGlyph, so the click finds no opaque pixel and nothing flips.
    EXPECT_EQ(sw->State(), sOn) << "but clicks test the empty OnGlyph";
    sw->SetOnGlyph(on.get());
    Settle();
    EXPECT_EQ(At(10 + 15, 10 + 5), kLime);
    Click(10 + 5, 10 + 5);
    EXPECT_TRUE(log.empty()) << "a transparent pixel";
    Click(10 + 15, 10 + 5);
    // A click on an opaque OnGlyph pixel turns the switch off, raising OnOff.
    EXPECT_EQ(sw->State(), sOff);
    EXPECT_EQ(At(10 + 15, 10 + 5), kRed);
    // Setting sOff while already off still raises OnOff, so the log reads off, off, on.
    sw->SetState(sOff);
    sw->SetState(sOn);
    EXPECT_EQ(log, (Strings{"off", "off", "on"}));
}

TEST_F(BmpControls, TransparentOverAPatternedParentWithALowerSibling) {
    auto* under = new TColorBlock<TGraphicControl>(form);
    under->SetColor(clLime);
    // The lime sibling covers form x 10..19 and y 10..49, under the keyed half of the button.
    Place(under, 10, 10, 10, 40);
    auto* button = new TvxBMPButton(form);
    auto up = HalfPicture(clRed);
    button->SetUpGlyph(up.get());
    button->SetTransparent(true);
    Place(button, 10, 10, 40, 40);
    EXPECT_EQ(At(10 + 5, 10 + 5), kLime) << "the sibling beneath shows through the keyed half";
    // Below row 20 the picture ends, so the form's own colour shows.
    EXPECT_EQ(At(10 + 15, 10 + 30), kBlue) << "the form below the picture";
    EXPECT_EQ(At(10 + 15, 10 + 5), kRed);
    const int live = LiveDrawingObjects();
    // Repeated transparent repaints must not add to the count of live drawing objects.
    for (int i = 0; i < 3; ++i) {
        button->Invalidate();
        Settle();
    }
    EXPECT_EQ(LiveDrawingObjects(), live);
}

TEST(BmpControlsDescription, ReadAndWriteBackByteForByte) {
    Headless();
    const char* text =
        "object Holder: TPanel\n"
        "  Left = 0\n"
        "  Top = 0\n"
        "  Width = 300\n"
        "  Height = 200\n"
        "  object C: TvxBMPCheckBox\n"
        "    Left = 0\n"
        "    Top = 0\n"
        "    Width = 100\n"
        "    Height = 30\n"
        "    Caption = 'Show caption'\n"
        "    Transparent = True\n"
        "    EfCaption = True\n"
        "    TextAlignment = taRightJustify\n"
        "    Checked = True\n"
        "    ActiveTextColor = clRed\n"
        "  end\n"
        "  object R: TvxBMPRadioButton\n"
        "    Left = 0\n"
        "    Top = 40\n"
        "    Width = 100\n"
        "    Height = 30\n"
        "    Transparent = False\n"
        "    GroupIndex = 2\n"
        "  end\n"
        "  object B: TvxBMPButton\n"
        "    Left = 100\n"
        "    Top = 0\n"
        "    Width = 100\n"
        "    Height = 100\n"
        "    Transparent = True\n"
        "  end\n"
        "  object S: TvxBMPSwitch\n"
        "    Left = 200\n"
        "    Top = 0\n"
        "    Width = 100\n"
        "    Height = 100\n"
        "    Transparent = False\n"
        "    State = sOff\n"
        "  end\n"
        "end\n";
    // Reading the description must create every control, and writing it back must give the same
    // text.
    std::unique_ptr<TComponent> made(CreateFromDescription(text, "bmp.vxform", nullptr));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(WriteDescription(made.get()), text);
}
