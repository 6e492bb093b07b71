// "Wallper Controls": the octagon shaped by the region form, five shadow panels casting their
// shadows to the four corners on their wallpapers (the fifth holding a memo), two media panels,
// the region form dragging the window and the round button closing it.
#include "support/demo_testing.h"

#include "controls/VXCtrls.h"
#include "framework/Quillon.h"
#include "graphics/RegionBuild.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/graphics/Picture.h"
#include "host/stdctrls/Memo.h"
#include "platform/GdiRegions.h"
#include "regions/regions.h"

namespace {

class FrmOldVersion : public DemoTest {
protected:
    void SetUp() override {
        DemoTest::SetUp();
        w = frmOldVersion;
        Open(w);
    }
    static COLORREF Pixel(TControl* c, int x, int y) {
        const POINT p = c->ClientToScreen({x, y});
        return ScreenPixel(p.x, p.y);
    }
    TfrmOldVersion* w = nullptr;
};

} // namespace

TEST_F(FrmOldVersion, TheRegionFormCutsTheWindowToItsOctagon) {
    const UniqueGdi<HRGN> octagon = RegionFromData(MaskToRegionData(w->RegionForm->Mask()));
    EXPECT_TRUE(EqualRgn(w->RegionForm->WindowRegion(), octagon.get()));
    EXPECT_FALSE(PtInRegion(w->RegionForm->WindowRegion(), 1, 1)) << "the corners are cut";
    EXPECT_EQ(w->ClientWidth(), 276);
    EXPECT_EQ(w->ClientHeight(), 320);
}

TEST_F(FrmOldVersion, ShadowAndMediaPanelsStandOnTheirWallpapers) {
    struct Shadow {
        TvxShadowPanel* panel;
        const char* caption;
        TShadowKind kind;
    };
    const Shadow panels[] = {{w->vxShadowPanel1, "Right Bottom ", skRightBottom},
                             {w->vxShadowPanel2, "Right Top", skRightTop},
                             {w->vxShadowPanel3, "Left Top", skLeftTop},
                             {w->vxShadowPanel4, "Left Bottom", skLeftBottom}};
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (const Shadow& s : panels) {
        SCOPED_TRACE(s.caption);
        EXPECT_EQ(s.panel->Caption(), s.caption);
        EXPECT_EQ(s.panel->ShadowKind(), s.kind);
        EXPECT_EQ(s.panel->Hint(), "Shadow Panel Control");
        ASSERT_NE(s.panel->Wallpaper(), nullptr);
        // The shadow: the window's face at half brightness, on the side the kind names.
        const bool right = s.kind == skRightBottom || s.kind == skRightTop;
        const COLORREF shade = Pixel(s.panel, right ? s.panel->Width() - 2 : 1, s.panel->Height() / 2);
        EXPECT_LT(GetRValue(shade), GetRValue(face));
        EXPECT_NE(Pixel(s.panel, s.panel->Width() / 2, 8), face) << "the wallpaper fills the face";
    }
    EXPECT_EQ(w->vxShadowPanel5->Hint(), "Shadow Panel Control");
    EXPECT_EQ(w->Memo->Parent(), w->vxShadowPanel5);

    for (TvxMediaPanel* m : {w->vxMediaPanel1, w->vxMediaPanel2}) {
        SCOPED_TRACE(m->Name());
        EXPECT_EQ(m->Hint(), "Media Panel Control");
        ASSERT_NE(m->Wallpaper(), nullptr);
        EXPECT_NE(Pixel(m, 5, 5), face) << "the wallpaper shows inside the bevel";
    }
    for (TvxBitmap* b : {w->vxBitmap1, w->vxBitmap2, w->vxBitmap3, w->vxBitmap4})
        EXPECT_EQ(b->Bitmap()->Bitmap()->Width(), 64);
}

TEST_F(FrmOldVersion, TheShapeDragsTheWindowAndTheRoundButtonClosesIt) {
    const int left = w->Left(), top = w->Top();
    const POINT from = w->ClientToScreen({140, 46});  // the body, between the panels
    InjectMouseMove(from);
    InjectMouseButton(from, 0, true);
    Settle();
    InjectMouseMove({from.x + 25, from.y + 15});
    Settle();
    InjectMouseButton({from.x + 25, from.y + 15}, 0, false);
    Settle();
    EXPECT_EQ(w->Left(), left + 25);
    EXPECT_EQ(w->Top(), top + 15);

    Click(w->CloseButton, 12, 12);
    EXPECT_FALSE(w->Visible());
}
