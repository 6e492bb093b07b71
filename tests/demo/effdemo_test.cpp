// The effects window: each item of the effect group becomes the image's kind of display, each
// of the direction group its direction, the image replaying its reveal to the whole picture;
// "Ok" ends the window.
#include "controls/mediabtn.h"
#include "graphics/effects.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls2/Buttons.h"
#include "host/stdctrls2/GroupBox.h"
#include "support/demo_window_testing.h"

namespace {

class EffDemo : public WindowTest<frmEffDemo, DemoWindowTest> {
protected:
    // The image on the screen shows its whole picture at these points.
    void ExpectWholePicture() {
        TBitmap* picture = f->Image->Picture()->Bitmap();
        for (POINT p : {POINT{0, 0}, POINT{80, 80}, POINT{159, 10}, POINT{20, 159}}) {
            const POINT s = At(f->Image, p.x, p.y);
            EXPECT_EQ(ScreenPixel(s.x, s.y), COLORREF(picture->Canvas()->Pixels(p.x, p.y))) << p.x << "," << p.y;
        }
    }
};

TEST_F(EffDemo, EachEffectItemSetsItsIndexAsTheKindAndTheRevealEndsOnTheWholePicture) {
    ASSERT_EQ(f->rgEffect->Items()->Count(), 5);
    EXPECT_EQ(f->Image->Effect(), ieNormal);
    ExpectWholePicture();
    const effects::TEffect kinds[] = {ieCircle, ieDiagonal, ieVertLine, ieHorzLine, ieNormal};
    const int items[] = {1, 2, 3, 4, 0};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(f->rgEffect->Items()->Strings(items[i]));
        Click(f->rgEffect->Buttons(items[i]));
        EXPECT_EQ(f->Image->Effect(), kinds[i]);
        ExpectWholePicture();
    }
}

TEST_F(EffDemo, TheDirectionItemsSetTheDirection) {
    Click(f->rgEffect->Buttons(2));
    Click(f->rgDirection->Buttons(1));
    EXPECT_EQ(f->Image->Direct(), idBack);
    ExpectWholePicture();
    Click(f->rgDirection->Buttons(0));
    EXPECT_EQ(f->Image->Direct(), idForw);
}

TEST_F(EffDemo, OkEndsTheModalWindow) { ExpectClickCloses(f, f->btnOk); }

} // namespace
