// The animation window: each pair of check boxes switches its control's animation and its
// stretching or transparency.
#include "controls/AniCtrls.h"
#include "demo/demo_pixels.h"
#include "host/stdctrls2/Buttons.h"

namespace {
using AnimationWindow = DemoTest;
}

TEST_F(AnimationWindow, TheImagesBoxesStretchAndStopTheGear) {
    Open(fmanio);
    TvxAniImage* gear = fmanio->vxAniImage1;
    // The 32 x 32 frames sit in the corner of the 64 x 64 image until stretched over all of it.
    EXPECT_EQ(PixelOf(gear, 60, 60), ColorToRGB(clGray));
    Click(fmanio->cbStretch);
    EXPECT_TRUE(gear->Stretch());
    EXPECT_NE(PixelOf(gear, 40, 40), ColorToRGB(clGray));
    Click(fmanio->cbStretch);
    EXPECT_FALSE(gear->Stretch());
    EXPECT_EQ(PixelOf(gear, 60, 60), ColorToRGB(clGray));

    const int frame = gear->GlyphNum();
    Headless().Advance(gear->Interval());
    EXPECT_NE(gear->GlyphNum(), frame) << "turning";
    Click(fmanio->cbImageActive);
    EXPECT_FALSE(gear->Active());
    const int stopped = gear->GlyphNum();
    Headless().Advance(1000);
    EXPECT_EQ(gear->GlyphNum(), stopped);
    Click(fmanio->cbImageActive);
    EXPECT_TRUE(gear->Active());
}

TEST_F(AnimationWindow, TheRunningStringsBoxes) {
    Open(fmanio);
    TvxRunStr* ticker = fmanio->ARunStr1;
    EXPECT_EQ(PixelOf(ticker, 1, 1), ColorToRGB(clNavy));
    Click(fmanio->cbStrTransparent);
    EXPECT_TRUE(ticker->Transparent());
    EXPECT_EQ(PixelOf(ticker, 1, 1), ColorToRGB(clGray)) << "the group box shows through";

    Click(fmanio->cbStrActive);
    EXPECT_FALSE(ticker->Active());
    const int left = ticker->TextLeft();
    Headless().Advance(1000);
    EXPECT_EQ(ticker->TextLeft(), left);
    Click(fmanio->cbStrActive);
    Headless().Advance(ticker->Interval());
    EXPECT_NE(ticker->TextLeft(), left) << "running again";
}

TEST_F(AnimationWindow, TheRunningPanelsBoxes) {
    Open(fmanio);
    TvxRunPanel* credits = fmanio->ARunPanel1;
    EXPECT_EQ(PixelOf(credits, 1, 1), ColorToRGB(clNavy));
    Click(fmanio->cbPanelTransparent);
    EXPECT_TRUE(credits->Transparent());
    EXPECT_EQ(PixelOf(credits, 1, 1), ColorToRGB(clGray));

    Click(fmanio->cbPanelActive);
    EXPECT_FALSE(credits->Active());
    const int top = credits->LineTop();
    Headless().Advance(1000);
    EXPECT_EQ(credits->LineTop(), top);
    Click(fmanio->cbPanelActive);
    Headless().Advance(credits->Interval());
    EXPECT_NE(credits->LineTop(), top) << "rising again";
}
