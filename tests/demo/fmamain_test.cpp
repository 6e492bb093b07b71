// The window of additional features: shaped by its mask, dragged by its grip, each of its eight
// buttons opens its window modally and comes back, and "Close" returns to the launcher.
#include "support/demo_testing.h"
#include "host/forms/Screen.h"
#include "platform/GdiRegions.h"

#include <gtest/gtest.h>

using Fmamain = DemoTest;

// Each of the eight cases opens fmamain first, clicks one button, then checks that the button's
// window was visible and active while its modal loop ran, and that fmamain was active again after
// the loop ended.
TEST_F(Fmamain, EachButtonOpensItsWindowModallyAndComesBack) {
    Open(fmamain);
    const struct {
        TControl* button;
        TCustomForm* window;
    } cases[] = {
        {fmamain->btnBmpControls, fmbmpctrls}, {fmamain->btnButtons, afmbtns}, {fmamain->btnGrids, fmGrids},
        {fmamain->btnBoxes, fmboxs},           {fmamain->btnPanels, fmpnls},   {fmamain->btnIndicators, fmincts},
        {fmamain->btnAnimate, fmanio},         {fmamain->btnStatus, fmsts},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button->Caption());
        bool shown = false, inFront = false;
        // The lambda runs while the modal window is up, so it only records the state there.
        // InjectClose then ends the modal loop, and the checks below run once ClickIntoModal has
        // returned.
        ClickIntoModal(c.button, [&] {
            shown = c.window->Visible();
            inFront = Screen->ActiveForm() == c.window;
            InjectClose(c.window->Handle());
        });
        EXPECT_TRUE(shown);
        EXPECT_TRUE(inFront);
        EXPECT_FALSE(c.window->Visible());
        EXPECT_TRUE(fmamain->Active());
    }
}

TEST_F(Fmamain, IsShapedDraggedByItsGripAndClosesBackToTheLauncher) {
    frmMain->Show();
    Settle();
    bool shaped = false, moved = false;
    // fmamain opens modally from the launcher's media button, so all of its checks have to run
    // inside the lambda.
    ClickIntoModal(frmMain->vxMediaButton1, [&] {
        const HRGN shape = fmamain->RgnForm->WindowRegion();
        // The shape must exist, leave out the corner at (5, 5), and take in the top middle (125,
        // 5) and a point lower down (125, 200).
        shaped = shape && !PtInRegion(shape, 5, 5) && PtInRegion(shape, 125, 5) && PtInRegion(shape, 125, 200);
        // A drag of (40, 25) from the grip must move the window by exactly that amount.
        const POINT grip = At(fmamain->MoveForm), to{grip.x + 40, grip.y + 25};
        const int left = fmamain->Left(), top = fmamain->Top();
        InjectMouseMove(grip);
        InjectMouseButton(grip, 0, true);
        InjectMouseMove(to);
        InjectMouseButton(to, 0, false);
        Settle();
        moved = fmamain->Left() == left + 40 && fmamain->Top() == top + 25;
        // Closing inside the lambda ends the modal loop; without it ClickIntoModal would not
        // return.
        Click(fmamain->btnClose);
    });
    EXPECT_TRUE(shaped) << "a capsule with a round head, not a rectangle";
    EXPECT_TRUE(moved);
    EXPECT_FALSE(fmamain->Visible());
    EXPECT_TRUE(frmMain->Active());
}
