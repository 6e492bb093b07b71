// "New Button Kinds": 22 region speed buttons shaped by their masks, with bevels that follow the
// shapes and presses taken only on the shapes; the title bar drags the window and the round
// Close button hides it.
#include "demo/demo_pixels.h"

#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls2/GroupBox.h"
#include "host/stdctrls2/Label.h"
#include "platform/GdiRegions.h"
#include "regions/regions.h"

#include <vector>

namespace {

// The fixture over the kinds window; its two helpers find the region buttons and the edge of a
// button's shape for the tests below.
class FrmKinds : public WindowTest<frmKinds> {
protected:
    // Walks only the direct children of parent, in their control order, and keeps those that are
    // region speed buttons; labels and other controls are skipped. That order is what lets a test
    // pick a button by index.
    static std::vector<TvxRegionSpeedButton*> ButtonsOf(TWinControl* parent) {
        std::vector<TvxRegionSpeedButton*> out;
        for (int i = 0; i < parent->ControlCount(); ++i)
            if (auto* b = dynamic_cast<TvxRegionSpeedButton*>(parent->Controls(i))) out.push_back(b);
        return out;
    }
    // The first column of the shape on the button's middle row.
    static int ShapeLeft(TvxRegionSpeedButton* b) {
        // Scans rightwards from column 0 on row Height() / 2 (row 19 for a 39-pixel button) until
        // the region holds the point. The region must reach that row, since the scan has no bound
        // of its own.
        int x = 0;
        while (!PtInRegion(b->Region(), x, b->Height() / 2)) ++x;
        return x;
    }
};

} // namespace

TEST_F(FrmKinds, TwentyTwoButtonsTakeTheirShapesFromTheirMasks) {
    // Counts over the form's components rather than one parent's controls, so buttons anywhere on
    // the window count. The three groups below hold 7 + 7 + 6 = 20, so two of the 22 sit outside
    // them.
    int buttons = 0;
    for (int i = 0; i < f->ComponentCount(); ++i) {
        auto* b = dynamic_cast<TvxRegionSpeedButton*>(f->Components(i));
        if (!b) continue;
        ++buttons;
        SCOPED_TRACE(b->Name());
        ASSERT_NE(b->Region(), nullptr);
        EXPECT_EQ(b->Width(), b->Mask()->Width()) << "sized by its mask";
        EXPECT_EQ(b->Height(), b->Mask()->Height());
    }
    EXPECT_EQ(buttons, 22);
    struct Group {
        TGroupBox* box;
        const char* caption;
        std::size_t count;
        int side;
    };
    // Only the height is checked against the group's side: for Text Kinds every button must be 27
    // tall.
    for (const Group& g : {Group{f->Kinds29, "Standard Kinds 29x29", 7, 29}, Group{f->Kinds39, "Standard Kinds 39x39", 7, 39},
                           Group{f->TextKinds, "Text Kinds", 6, 27}}) {
        SCOPED_TRACE(g.caption);
        EXPECT_EQ(g.box->Caption(), g.caption);
        const auto inside = ButtonsOf(g.box);
        EXPECT_EQ(inside.size(), g.count);
        for (auto* b : inside) EXPECT_EQ(b->Height(), g.side);
    }
    EXPECT_EQ(f->AnyRegion->Caption(), "Any Region");
    EXPECT_EQ(f->Note->Caption(), "Automatic draw bevels - You must only choise mask.");
}

TEST_F(FrmKinds, EachBevelFollowsItsShapeAndOnlyTheShapeTakesPresses) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // Shapes whose left side stands upright at their middle row.
    for (const char* name : {"Circle39", "Square39", "Hexagon39", "Circle29", "Square29"}) {
        SCOPED_TRACE(name);
        auto* b = dynamic_cast<TvxRegionSpeedButton*>(f->FindComponent(name));
        ASSERT_NE(b, nullptr);
        // Across the bevel: the outer pixel is the highlight, the inner one the 3D light, and the
        // shape itself starts in the face colour. With x = 3 these are columns 1, 2 and 3.
        const int x = ShapeLeft(b), y = b->Height() / 2;
        // Keeps x - 2 inside the button, so every pixel read below is on it.
        ASSERT_GE(x, 2) << "the mask leaves room for the bevel";
        EXPECT_EQ(PixelOf(b, x - 2, y), GetSysColor(COLOR_BTNHIGHLIGHT));
        EXPECT_EQ(PixelOf(b, x - 1, y), GetSysColor(COLOR_3DLIGHT));
        EXPECT_EQ(PixelOf(b, x, y), face);
    }

    // Index 5 depends on the control order that ButtonsOf keeps.
    TvxRegionSpeedButton* star = ButtonsOf(f->Kinds39)[5];
    // (1, 1) lies inside the button's rectangle but outside the star's region, so the press must
    // leave it up.
    InjectMouseMove(At(star, 1, 1));  // beside the star, inside its rectangle
    InjectMouseButton(At(star, 1, 1), 0, true);
    Settle();
    EXPECT_EQ(star->State(), gsUp);
    InjectMouseButton(At(star, 1, 1), 0, false);
    const POINT middle = At(star);
    InjectMouseMove(middle);
    InjectMouseButton(middle, 0, true);
    Settle();
    EXPECT_EQ(star->State(), gsPressed);
    const int x = ShapeLeft(star), y = star->Height() / 2;
    // Pressed, the outer bevel pixel turns from highlight to dark shadow.
    EXPECT_EQ(PixelOf(star, x - 2, y), GetSysColor(COLOR_3DDKSHADOW)) << "pressed: dark at the top and left";
    InjectMouseButton(middle, 0, false);
    Settle();
    EXPECT_EQ(star->State(), gsUp);
}

TEST_F(FrmKinds, TheTitleBarDragsTheWindowAndCloseHidesIt) {
    const int left = f->Left(), top = f->Top();
    // (100, 12) of the client area is on the title bar; a drag of (30, 20) must move the window by
    // exactly that much.
    const POINT from = f->ClientToScreen({100, 12});
    InjectMouseMove(from);
    InjectMouseButton(from, 0, true);
    Settle();
    InjectMouseMove({from.x + 30, from.y + 20});
    InjectMouseButton({from.x + 30, from.y + 20}, 0, false);
    Settle();
    EXPECT_EQ(f->Left(), left + 30);
    EXPECT_EQ(f->Top(), top + 20);

    Click(f->CloseButton);
    EXPECT_FALSE(f->Visible());
}
