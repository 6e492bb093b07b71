// The bitmap-controls window: "Transparent" lets the wallpaper show through the upright slider.
#include "controls/BMSlider.h"
#include "controls/BmpCtrls.h"
#include "demo/demo_pixels.h"

using BmpControlsWindow = WindowTest<fmbmpctrls>;

TEST_F(BmpControlsWindow, TransparentLetsTheWallpaperThroughTheUprightSlider) {
    TvxBMPSlider* slider = fmbmpctrls->vxBMPSlider2;
    // A corner of the slider, away from its ruler and thumb.
    EXPECT_EQ(PixelOf(slider, 2, 2), ColorToRGB(clBtnFace));

    Click(fmbmpctrls->cbTransparent);
    EXPECT_TRUE(fmbmpctrls->cbTransparent->Checked());
    EXPECT_TRUE(slider->Transparent());
    // The wallpaper tiles in 64-pixel steps from the panel's corner: the slider's (2, 2), at
    // (282, 14) of the panel, shows what the panel shows at (26, 78).
    EXPECT_EQ(PixelOf(slider, 2, 2), PixelOf(slider->Parent(), 26, 78));
    EXPECT_NE(PixelOf(slider, 2, 2), ColorToRGB(clBtnFace));

    Click(fmbmpctrls->cbTransparent);
    EXPECT_FALSE(slider->Transparent());
    EXPECT_EQ(PixelOf(slider, 2, 2), ColorToRGB(clBtnFace));
}
