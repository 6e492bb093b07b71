// The two windows of buttons rendered at run time. Light Label Demo: the light-label and blur
// buttons answer the pointer, the spheres carry their hint, "Ok" ends the window. Crash Guard
// Demo: the rings glow under the pointer and turn when pressed; the sphere and the "Crash Guard"
// button end the window.
#include "controls/mediabtn.h"
#include "support/demo_window_testing.h"

#include <vector>

namespace {

class Rendering : public DemoWindowTest {
protected:
    // The control's pixels on the screen, row by row.
    static std::vector<COLORREF> Face(TControl* c) {
        std::vector<COLORREF> face;
        for (int y = 0; y < c->Height(); y += 2)
            for (int x = 0; x < c->Width(); x += 2) {
                const POINT p = At(c, x, y);
                face.push_back(ScreenPixel(p.x, p.y));
            }
        return face;
    }
    static void PointAt(TControl* c) {
        InjectMouseMove(At(c));
        Settle();
    }
    static void PointAway(TCustomForm* f) {
        InjectMouseMove(f->ClientToScreen({f->ClientWidth() / 2, 4}));
        Settle();
    }
};

TEST_F(Rendering, LightLabelsAndBlurButtonsChangeUnderThePointer) {
    TfrmLLDemo* f = frmLLDemo;
    Open(f);
    for (TControl* c : std::vector<TControl*>{f->llLove, f->llWait, f->llTransparent, f->btnAnyColor,
                                              f->btnAnyKinds, f->btnAnySize, f->Sphere3}) {
        SCOPED_TRACE(c->Name());
        PointAway(f);
        const std::vector<COLORREF> normal = Face(c);
        PointAt(c);
        EXPECT_NE(Face(c), normal);
        PointAway(f);
        EXPECT_EQ(Face(c), normal);
    }
}

TEST_F(Rendering, FourSpheresCarryTheirHint) {
    TfrmLLDemo* f = frmLLDemo;
    Open(f);
    int hinted = 0;
    for (TvxSphereButton* s : {f->Sphere1, f->Sphere2, f->Sphere3, f->Sphere4, f->Sphere5})
        if (s->Hint() == "Any colors !!! and any size !!!") ++hinted;
    EXPECT_EQ(hinted, 4);
    PointAt(f->Sphere2);
    Headless().Advance(Application->HintPause() + 50);
    Settle();
    ASSERT_TRUE(Application->HintShowing());
    EXPECT_EQ(Application->HintWindow()->Caption(), "Any colors !!! and any size !!!");
}

TEST_F(Rendering, OkEndsTheLightLabelDemo) {
    ExpectClickCloses(frmLLDemo, frmLLDemo->btnOk);
}

TEST_F(Rendering, CrashGuardRingsGlowUnderThePointerAndTurnWhenPressed) {
    TfrmCGDemo* f = frmCGDemo;
    Open(f);
    // Each is as wide as its caption and the ring, 55 high.
    for (TvxGrashGuardButton* b : {f->cgAnyStyle, f->cgVeryCool, f->cgCrashGuard}) {
        SCOPED_TRACE(b->Caption());
        EXPECT_EQ(b->Height(), 55);
        PointAway(f);
        const std::vector<COLORREF> normal = Face(b);
        PointAt(b);
        const std::vector<COLORREF> active = Face(b);
        EXPECT_NE(active, normal);
        InjectMouseButton(At(b), 0, true);
        Settle();
        EXPECT_NE(Face(b), active);
        // Released away from the button: no click.
        const POINT away = f->ClientToScreen({f->ClientWidth() / 2, 4});
        InjectMouseMove(away);
        InjectMouseButton(away, 0, false);
        Settle();
        EXPECT_TRUE(f->Visible());
        EXPECT_EQ(Face(b), normal);
    }
}

TEST_F(Rendering, TheSphereAndCrashGuardEndTheCrashGuardDemo) {
    ExpectClickCloses(frmCGDemo, frmCGDemo->sbClose);
    ExpectClickCloses(frmCGDemo, frmCGDemo->cgCrashGuard);
}

} // namespace
