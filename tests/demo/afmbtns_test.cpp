// The buttons window: the check boxes and colour buttons change the speed button ASP4 and the
// transparent and focus buttons (some settings only stored, for the next paint); the morph
// buttons close the window or minimise the program.
#include "controls/BmpCtrls.h"
#include "controls/VXButtons.h"
#include "controls/vxMorph.h"
#include "demo/demo_pixels.h"
#include "host/dialogs/ColorDialog.h"
#include "host/dialogs/ColorSwatches.h"
#include "host/stdctrls2/Buttons.h"

namespace {

class ButtonsWindow : public WindowTest<afmbtns> {
protected:
    // Clicks a colour button and picks a basic colour in the dialog it opens.
    static void PickColor(TvxColorButton* button, int cell) {
        // The dialog is modal, so Click below blocks inside it; this callback, queued first, runs
        // inside the dialog's loop 20 ms later, picks the swatch and presses OK.
        After(20, [button, cell] {
            TForm* dialog = button->ColorDialog()->DialogForm();
            auto* swatches = dynamic_cast<TColorSwatches*>(dialog->FindComponent("BasicColors"));
            const TRect r = swatches->CellRect(cell);
            Click(swatches, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
            Click(dynamic_cast<TButton*>(dialog->FindComponent("OKButton")));
        });
        Click(button);
    }
    // Runs the window modally and clicks `closer` inside its loop.
    static void ShowModalAndClick(TControl* closer) {
        // The window is hidden first so that ShowModal can show it again, this time modally.
        afmbtns->Hide();
        // The click is queued before ShowModal because ShowModal does not return until the window
        // closes; it runs inside the modal loop.
        After(50, [closer] { Click(closer); });
        afmbtns->ShowModal();
    }
};

// The basic-colour cell that the tests expect to hold teal, checked through ColorValue in the
// colour test.
constexpr int kTeal = 19;

} // namespace

TEST_F(ButtonsWindow, FlatMakesTheSpeedButtonFlatAndTransparent) {
    TvxSpeedButton* asp = afmbtns->ASP4;
    // The point 4 pixels in from the left edge at mid height shows the silver face while the
    // button is opaque.
    EXPECT_EQ(PixelOf(asp, 4, asp->Height() / 2), ColorToRGB(clSilver));
    Click(afmbtns->cbFlat);
    EXPECT_TRUE(asp->Flat());
    EXPECT_TRUE(asp->Transparent());
    // Flat also makes the button transparent, so the window's background replaces the silver
    // there.
    EXPECT_NE(PixelOf(asp, 4, asp->Height() / 2), ColorToRGB(clSilver)) << "the wallpaper shows";
    Click(afmbtns->cbFlat);
    EXPECT_FALSE(asp->Flat());
    EXPECT_FALSE(asp->Transparent());
    EXPECT_EQ(PixelOf(asp, 4, asp->Height() / 2), ColorToRGB(clSilver));
}

TEST_F(ButtonsWindow, TheColourButtonsSetTheSpeedButtonsColours) {
    TvxSpeedButton* asp = afmbtns->ASP4;
    // The four colour buttons set ASP4's InnerColor, Color, OuterColor and PatternColor, in that
    // order.
    PickColor(afmbtns->vxColorButton1, kTeal);
    EXPECT_EQ(afmbtns->vxColorButton1->ColorValue(), clTeal);
    EXPECT_EQ(asp->InnerColor(), clTeal);
    PickColor(afmbtns->vxColorButton2, kTeal);
    EXPECT_EQ(asp->Color(), clTeal);
    EXPECT_EQ(PixelOf(asp, 4, asp->Height() / 2), ColorToRGB(clTeal)) << "repainted";
    PickColor(afmbtns->vxColorButton3, kTeal);
    EXPECT_EQ(asp->OuterColor(), clTeal);

    // The pattern colour is only stored: the picture stays as it was.
    const COLORREF before = PixelOf(asp, asp->Width() / 2, 2);
    PickColor(afmbtns->vxColorButton4, kTeal);
    EXPECT_EQ(asp->PatternColor(), clTeal);
    EXPECT_EQ(PixelOf(asp, asp->Width() / 2, 2), before);
}

TEST_F(ButtonsWindow, UseFrameIsStoredForTheNextPaint) {
    TvxColorButton* b = afmbtns->vxColorButton1;
    // The top-left pixel is where the hot frame is drawn.
    const COLORREF plain = PixelOf(b, 0, 0);
    InjectMouseMove(At(b));
    Settle();
    const COLORREF framed = PixelOf(b, 0, 0);
    EXPECT_NE(framed, plain) << "hot with a frame";
    // The pointer moves onto ASP4 so that b stops being hot and becomes hot again on the next
    // move.
    InjectMouseMove(At(afmbtns->ASP4));
    Settle();

    Click(afmbtns->cbUseFrame);
    // Clicking the check box turns UseFrame off on b.
    EXPECT_FALSE(b->UseFrame());
    InjectMouseMove(At(b));
    Settle();
    EXPECT_EQ(PixelOf(b, 0, 0), plain) << "hot without a frame";
}

TEST_F(ButtonsWindow, MiddleTransparentTintsThreeButtons) {
    TControl* tinted[] = {afmbtns->ATrBtn1, afmbtns->ATrBtn2, afmbtns->vxFocusButton1};
    COLORREF before[3];
    // Pixel (6, 6) of each button is sampled before and after, since the middle tint shows there.
    for (int i = 0; i < 3; ++i) before[i] = PixelOf(tinted[i], 6, 6);
    Click(afmbtns->cbMiddleTransparent);
    EXPECT_TRUE(afmbtns->ATrBtn1->MiddleTransparent());
    EXPECT_TRUE(afmbtns->ATrBtn2->MiddleTransparent());
    EXPECT_TRUE(afmbtns->vxFocusButton1->MiddleTransparent());
    for (int i = 0; i < 3; ++i) EXPECT_NE(PixelOf(tinted[i], 6, 6), before[i]) << i;
    Click(afmbtns->cbMiddleTransparent);
    // Clicking again restores all three pixels exactly.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(PixelOf(tinted[i], 6, 6), before[i]) << i;
}

TEST_F(ButtonsWindow, ShowFocusIsStoredInFiveButtonsForTheirNextPaint) {
    TvxFocusButton* focused = afmbtns->vxFocusButton2;
    const std::vector<COLORREF> unfocused = PixelsOf(focused);
    Click(focused);
    // Clicking the button gives it the keyboard focus.
    ASSERT_TRUE(focused->Focused());
    InjectMouseMove(At(afmbtns->cbShowFocus));  // off the button, which is no longer hot
    Settle();
    const std::vector<COLORREF> marked = PixelsOf(focused);
    EXPECT_NE(marked, unfocused) << "the focus mark shows";

    Click(afmbtns->cbShowFocus);
    // The check box sets ShowFocus on all five key buttons.
    for (TvxKeyButton* b : std::initializer_list<TvxKeyButton*>{afmbtns->ATrBtn1, afmbtns->ATrBtn2, afmbtns->vxFocusButton1,
                                                                afmbtns->ATrBtn3, focused})
        EXPECT_FALSE(b->ShowFocus()) << b->Name();
    EXPECT_TRUE(focused->Focused());
    // Changing ShowFocus does not repaint the button, so the focus mark stays until the next
    // paint.
    EXPECT_EQ(PixelsOf(focused), marked) << "not repainted";
    focused->Repaint();
    Settle();
    EXPECT_EQ(PixelsOf(focused), unfocused) << "the next paint leaves the mark out";

    Click(afmbtns->cbShowFocus);
    EXPECT_TRUE(focused->ShowFocus());
}

TEST_F(ButtonsWindow, MorphButtonsCloseOrMinimise) {
    // Buttons 1 and 3 close the window; it runs modally so that closing ends ShowModal.
    for (TvxMorphButton* closer : {afmbtns->vxMorphButton1, afmbtns->vxMorphButton3}) {
        SCOPED_TRACE(closer->Name());
        ShowModalAndClick(closer);
        EXPECT_FALSE(afmbtns->Visible());
    }
    // Buttons 2 and 4 minimise the whole application, which is restored before the next button is
    // checked.
    for (TvxMorphButton* minimiser : {afmbtns->vxMorphButton2, afmbtns->vxMorphButton4}) {
        SCOPED_TRACE(minimiser->Name());
        Open(afmbtns);
        Click(minimiser);
        EXPECT_TRUE(Application->Minimized());
        Application->Restore();
        Settle();
    }
}
