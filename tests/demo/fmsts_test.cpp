// The status window: "Show percent" switches the first progress panel's percentage, "Show
// progress process" runs the 100 ms tick that fills the three progress panels round and round,
// and the status bar shows where the mouse is over the window.
#include "controls/StCtrls.h"
#include "demo/demo_pixels.h"
#include "host/controls/Timer.h"
#include "host/stdctrls2/Buttons.h"

using StatusWindow = WindowTest<fmsts>;

TEST_F(StatusWindow, ShowPercentSwitchesThePercentage) {
    TvxStatusProgressPanel* panel = fmsts->AStatusProgressPanel1;
    EXPECT_TRUE(panel->ShowProgressInfo());
    // The ink of the caption, "Process 0%" or "Process ".
    auto darkPixels = [&] {
        int n = 0;
        for (int y = 4; y < panel->Height() - 4; ++y)
            for (int x = 4; x < panel->Width() - 4; ++x) n += GetGValue(PixelOf(panel, x, y)) < 128;
        return n;
    };
    const int withPercent = darkPixels();
    Click(fmsts->cbShowPercent);
    EXPECT_FALSE(panel->ShowProgressInfo());
    EXPECT_LT(darkPixels(), withPercent);
    Click(fmsts->cbShowPercent);
    EXPECT_TRUE(panel->ShowProgressInfo());
    EXPECT_EQ(darkPixels(), withPercent);
}

TEST_F(StatusWindow, TheProcessFillsThePanelsRoundAndRound) {
    Click(fmsts->cbProcess);
    EXPECT_TRUE(fmsts->Timer1->Enabled());
    Headless().Advance(100 * 100);
    for (TvxStatusProgressPanel* p : {fmsts->AStatusProgressPanel1, fmsts->AStatusProgressPanel2, fmsts->AStatusProgressPanel3})
        EXPECT_EQ(p->Progress(), 100);
    fmsts->Close();
    Settle();
    Headless().Advance(100);
    EXPECT_EQ(fmsts->AStatusProgressPanel1->Progress(), 1) << "100 goes back to 0, then one more; hidden, it runs on";
    EXPECT_EQ(fmsts->AStatusProgressPanel3->Progress(), 1);

    Open(fmsts);
    Click(fmsts->cbProcess);
    EXPECT_FALSE(fmsts->Timer1->Enabled());
    Headless().Advance(1000);
    EXPECT_EQ(fmsts->AStatusProgressPanel2->Progress(), 1);
}

TEST_F(StatusWindow, TheStatusBarShowsWhereTheMouseIs) {
    InjectMouseMove(fmsts->ClientToScreen({300, 160}));
    Settle();
    EXPECT_EQ(fmsts->AStatusPanel2->Text(), "X: 300 Y: 160");
    InjectMouseMove(fmsts->ClientToScreen({5, 7}));
    Settle();
    EXPECT_EQ(fmsts->AStatusPanel2->Text(), "X: 5 Y: 7");
}
