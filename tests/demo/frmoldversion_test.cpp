// "Wallper Controls": the octagon shaped by the region form, five shadow panels casting their
// shadows to the four corners on their wallpapers (the fifth holding a memo), two media panels,
// the region form dragging the window and the round button closing it.
#include "demo/demo_pixels.h"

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

using FrmOldVersion = WindowTest<frmOldVersion>;

} // namespace

TEST_F(FrmOldVersion, TheRegionFormCutsTheWindowToItsOctagon) {
    const UniqueGdi<HRGN> octagon = RegionFromData(MaskToRegionData(f->RegionForm->Mask()));
    EXPECT_TRUE(EqualRgn(f->RegionForm->WindowRegion(), octagon.get()));
    EXPECT_FALSE(PtInRegion(f->RegionForm->WindowRegion(), 1, 1)) << "the corners are cut";
    EXPECT_EQ(f->ClientWidth(), 276);
    EXPECT_EQ(f->ClientHeight(), 320);
}

TEST_F(FrmOldVersion, ShadowAndMediaPanelsStandOnTheirWallpapers) {
    struct Shadow {
        TvxShadowPanel* panel;
        const char* caption;
        TShadowKind kind;
    };
    const Shadow panels[] = {{f->vxShadowPanel1, "Right Bottom ", skRightBottom},
                             {f->vxShadowPanel2, "Right Top", skRightTop},
                             {f->vxShadowPanel3, "Left Top", skLeftTop},
                             {f->vxShadowPanel4, "Left Bottom", skLeftBottom}};
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (const Shadow& s : panels) {
        SCOPED_TRACE(s.caption);
        EXPECT_EQ(s.panel->Caption(), s.caption);
        EXPECT_EQ(s.panel->ShadowKind(), s.kind);
        EXPECT_EQ(s.panel->Hint(), "Shadow Panel Control");
        ASSERT_NE(s.panel->Wallpaper(), nullptr);
        // The shadow: the window's face at half brightness, on the side the kind names.
        const bool right = s.kind == skRightBottom || s.kind == skRightTop;
        const COLORREF shade = PixelOf(s.panel, right ? s.panel->Width() - 2 : 1, s.panel->Height() / 2);
        EXPECT_LT(GetRValue(shade), GetRValue(face));
        EXPECT_NE(PixelOf(s.panel, s.panel->Width() / 2, 8), face) << "the wallpaper fills the face";
    }
    EXPECT_EQ(f->vxShadowPanel5->Hint(), "Shadow Panel Control");
    EXPECT_EQ(f->Memo->Parent(), f->vxShadowPanel5);

    for (TvxMediaPanel* m : {f->vxMediaPanel1, f->vxMediaPanel2}) {
        SCOPED_TRACE(m->Name());
        EXPECT_EQ(m->Hint(), "Media Panel Control");
        ASSERT_NE(m->Wallpaper(), nullptr);
        EXPECT_NE(PixelOf(m, 5, 5), face) << "the wallpaper shows inside the bevel";
    }
    for (TvxBitmap* b : {f->vxBitmap1, f->vxBitmap2, f->vxBitmap3, f->vxBitmap4})
        EXPECT_EQ(b->Bitmap()->Bitmap()->Width(), 64);
}

TEST_F(FrmOldVersion, TheShapeDragsTheWindowAndTheRoundButtonClosesIt) {
    const int left = f->Left(), top = f->Top();
    const POINT from = f->ClientToScreen({140, 46});  // the body, between the panels
    InjectMouseMove(from);
    InjectMouseButton(from, 0, true);
    Settle();
    InjectMouseMove({from.x + 25, from.y + 15});
    Settle();
    InjectMouseButton({from.x + 25, from.y + 15}, 0, false);
    Settle();
    EXPECT_EQ(f->Left(), left + 25);
    EXPECT_EQ(f->Top(), top + 15);

    Click(f->CloseButton, 12, 12);
    EXPECT_FALSE(f->Visible());
}
