// The animation window: each pair of check boxes switches its control's animation and its
// stretching or transparency.
#include "controls/AniCtrls.h"
#include "demo/demo_pixels.h"
#include "host/stdctrls2/Buttons.h"

namespace {

class AnimationWindow : public WindowTest<fmanio> {
protected:
    // A running control's pair of boxes: the first lets the group box show through, the second
    // stops the run and starts it again. Position is where the run has got to.
    template <class Runner>
    static void ExpectBoxesSwitch(Runner* r, TControl* transparent, TControl* active,
                                  int (Runner::*Position)() const) {
        EXPECT_EQ(PixelOf(r, 1, 1), ColorToRGB(clNavy));
        Click(transparent);
        EXPECT_TRUE(r->Transparent());
        EXPECT_EQ(PixelOf(r, 1, 1), ColorToRGB(clGray)) << "the group box shows through";

        Click(active);
        EXPECT_FALSE(r->Active());
        const int at = (r->*Position)();
        Headless().Advance(1000);
        EXPECT_EQ((r->*Position)(), at);
        Click(active);
        Headless().Advance(r->Interval());
        EXPECT_NE((r->*Position)(), at) << "running again";
    }
};

} // namespace

TEST_F(AnimationWindow, TheImagesBoxesStretchAndStopTheGear) {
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
    ExpectBoxesSwitch(fmanio->ARunStr1, fmanio->cbStrTransparent, fmanio->cbStrActive, &TvxRunStr::TextLeft);
}

TEST_F(AnimationWindow, TheRunningPanelsBoxes) {
    ExpectBoxesSwitch(fmanio->ARunPanel1, fmanio->cbPanelTransparent, fmanio->cbPanelActive, &TvxRunPanel::LineTop);
}
