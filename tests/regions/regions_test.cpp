// The region form and the region graphic control on the headless screen: the shape of the
// window and of the control pixel by pixel, the title band and outline, dragging, the hook on
// the owner window, and the stored region.
#include "regions/regions.h"
#include "host/descriptions/DescriptionWriter.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "platform/Backend.h"
#include "platform/GdiRegions.h"
#include "support/forms_testing.h"
#include "support/sys_color.h"

#include <memory>

namespace {

// Read once at load; the title expectation picks one of the two caption colours from whether the
// application is active.
const COLORREF kFace = GetSysColor(COLOR_BTNFACE), kTitle = GetSysColor(COLOR_ACTIVECAPTION),
               kInactiveTitle = GetSysColor(COLOR_INACTIVECAPTION);

// A 60 x 40 mask: black except a 10 x 10 notch cut out of its top-left corner.
std::unique_ptr<TBitmap> NotchedMask(COLORREF shape = RGB(0, 0, 0), COLORREF rest = RGB(255, 255, 255)) {
    auto mask = std::make_unique<TBitmap>();
    mask->SetPixelFormat(pf24bit);
    mask->SetSize(60, 40);
    mask->Canvas()->Brush()->SetColor(TColor(shape));
    mask->Canvas()->FillRect({0, 0, 60, 40});
    mask->Canvas()->Brush()->SetColor(TColor(rest));
    mask->Canvas()->FillRect({0, 0, 10, 10});
    return mask;
}

class RegionForm : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        // The form starts at (100, 100) and 200 x 200; the 60 x 40 mask is expected to shrink its
        // client area.
        form = MakeForm({100, 100, 300, 300}, clRed);
        region = new TvxRegionForm(form);
        region->SetName("Shape");
        region->SetParent(form);
        region->SetMask(NotchedMask().get());
        form->Show();
        Settle();
    }
    TForm* form = nullptr;
    TvxRegionForm* region = nullptr;
};

} // namespace

TEST_F(RegionForm, TheMaskShapesTheFormAndTheBodyFollowsTheOutline) {
    EXPECT_EQ(form->ClientWidth(), 60);
    EXPECT_EQ(form->ClientHeight(), 40);
    // The notch pixel is compared with the screen at (5, 5), off the form, so it must show
    // whatever lies behind the form.
    EXPECT_EQ(ScreenPixel(100 + 5, 100 + 5), ScreenPixel(5, 5)) << "the notch shows the desktop";
    // (10, 0) is the top edge just right of the notch, where the black outline is drawn.
    EXPECT_EQ(ScreenPixel(100 + 10, 100 + 0), RGB(0, 0, 0)) << "the outline";
    const COLORREF title = Application->Active() ? kTitle : kInactiveTitle;
    EXPECT_EQ(ScreenPixel(100 + 30, 100 + 5), title) << "the title band below the upper outline";
    // Left of x 10 the band starts lower, below the notch, so (5, 20) still lies in it.
    EXPECT_EQ(ScreenPixel(100 + 5, 100 + 20), title) << "...which follows the notch down";
    EXPECT_EQ(ScreenPixel(100 + 30, 100 + 30), kFace) << "the body below the band";
    EXPECT_EQ(ScreenPixel(100 + 5, 100 + 30), kFace);
}

TEST_F(RegionForm, DragsTheFormAndAnEmptyMaskChangesNothing) {
    // The press at local (30, 20) lies inside the shape, and the release comes only after the
    // move.
    InjectMouseMove({130, 120});
    InjectMouseButton({130, 120}, 0, true);
    Settle();
    InjectMouseMove({150, 135});
    Settle();
    InjectMouseButton({150, 135}, 0, false);
    Settle();
    // Worked: the pointer moved by (20, 15), so the form moves from (100, 100) to (120, 115).
    EXPECT_EQ(form->Left(), 120);
    EXPECT_EQ(form->Top(), 115);
    // Width equals the client width of 60, so the form keeps no frame around the shape.
    EXPECT_EQ(form->Width(), 60);

    TBitmap empty;
    const HRGN before = region->WindowRegion();
    region->SetMask(&empty);
    // An empty mask leaves the window region handle and the size as they were.
    EXPECT_EQ(region->WindowRegion(), before);
    EXPECT_EQ(form->ClientWidth(), 60);
}

TEST_F(RegionForm, TheOwnerWindowIsHookedWhileTheControlLives) {
    // While the control lives, the form answers the erase message with 0.
    EXPECT_EQ(SendMessageA(form->Handle(), WM_ERASEBKGND, 0, 0), 0) << "never erased";
    delete region;
    form->Invalidate();
    // Invalidating and settling after the delete must run to completion, which checks that the
    // form's painting no longer goes through the freed control.
    Settle();  // the form's own procedure again, and nothing calls the freed control
    // A region form needs a form owner; a null owner throws EInvalidCast.
    EXPECT_THROW(TvxRegionForm(nullptr), EInvalidCast);
}

TEST_F(RegionForm, TheRegionIsStoredAndReadBack) {
    // The written form includes the region control, so its stored region appears in the text.
    const std::string text = WriteDescription(form);
    EXPECT_NE(text.find("Region = {"), std::string::npos);
    TForm* other = MakeForm({400, 100, 600, 300}, clRed);
    other->LoadFromDescriptionText(text, "region.vxform");
    // The control is found by the name "Shape" given in SetUp.
    auto* back = dynamic_cast<TvxRegionForm*>(other->FindComponent(region->Name()));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(EqualRgn(back->WindowRegion(), region->WindowRegion()));
}

TEST_F(RegionForm, ADescriptionWithOnlyTheMaskShapesTheFormOnLoading) {
    std::string text = WriteDescription(form);
    const std::size_t at = text.find("Region = {");
    ASSERT_NE(at, std::string::npos);
    // rfind gives the newline before the entry, so + 1 is the start of its line, indentation
    // included.
    const std::size_t line = text.rfind('\n', at) + 1;
    // Erasing through "}\n" removes the closing line and its newline too.
    text.erase(line, text.find("}\n", at) + 2 - line);  // the whole Region entry
    ASSERT_EQ(text.find("Region ="), std::string::npos);
    TForm* other = MakeForm({400, 100, 600, 300}, clRed);
    other->LoadFromDescriptionText(text, "mask-only.vxform");
    auto* back = dynamic_cast<TvxRegionForm*>(other->FindComponent(region->Name()));
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->WindowRegion(), nullptr);
    EXPECT_TRUE(EqualRgn(back->WindowRegion(), region->WindowRegion()));
    EXPECT_EQ(other->ClientWidth(), 60);
}

// The body is drawn once and kept; every change of what it shows draws it again.
TEST_F(RegionForm, TheKeptBodyIsDrawnAgainWhenWhatItShowsChanges) {
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    auto at = [](int x, int y) { return ScreenPixel(100 + x, 100 + y); };

    // The application goes inactive when a window not its own takes the activation.
    HWND foreign = CreateWindowExA(0, "foreign", WS_POPUP | WS_VISIBLE, 600, 600, 10, 10, nullptr, DefWindowProcA);
    SetActiveWindow(foreign);
    Settle();
    ASSERT_FALSE(Application->Active());
    // The band is expected to switch to the inactive caption colour once the application loses the
    // activation.
    EXPECT_EQ(at(30, 5), kInactiveTitle);
    SetActiveWindow(form->Handle());
    Settle();
    ASSERT_TRUE(Application->Active());
    EXPECT_EQ(at(30, 5), kTitle) << "active again";
    // The foreign window is destroyed only after the form has the activation back.
    DestroyWindow(foreign);

    region->SetShowTitle(false);
    Settle();
    EXPECT_EQ(at(30, 5), kFace) << "no title band";
    // Before the bevel is turned on, the pixel one below the top outline is not the highlight.
    EXPECT_NE(at(30, 1), light);
    region->SetShowBevel(true);
    Settle();
    EXPECT_EQ(at(30, 1), light) << "the bevel inside the upper outline";

    // Shape and rest both black: the whole 60 x 40 is shape, with no notch.
    region->SetMask(NotchedMask(RGB(0, 0, 0), RGB(0, 0, 0)).get());  // no notch
    Settle();
    EXPECT_EQ(at(10, 5), kFace) << "the notch's outline is gone with it";
    // (0, 5) was inside the notch before; it is now on the left outline.
    EXPECT_EQ(at(0, 5), RGB(0, 0, 0)) << "the outline follows the new shape";

    const TScopedSysColor green(COLOR_BTNFACE, RGB(0, 160, 0));
    // Invalidate makes the kept body be drawn again with the changed face colour.
    form->Invalidate();
    Settle();
    EXPECT_EQ(at(30, 30), RGB(0, 160, 0)) << "the face follows the system colour";
}

TEST_F(FormsTest, RegionGraphicControlFillsTheNonWhitePixelsOfItsMask) {
    TForm* form = MakeForm({0, 0, 200, 100}, clBlue);
    auto* shape = new TvxRegionGraphicControl(form);
    // Given 50 x 50 here; the mask is expected to resize it to 60 x 40.
    shape->SetBounds(20, 20, 50, 50);
    shape->SetParent(form);
    shape->SetColor(clLime);
    // The grey shape is not white, so it counts as shape and is filled with the control's colour.
    shape->SetMask(NotchedMask(RGB(90, 90, 90)).get());
    form->Show();
    Settle();
    EXPECT_EQ(shape->Width(), 60);
    // The notch shows the form's blue, so the control paints nothing there.
    EXPECT_EQ(ScreenPixel(20 + 5, 20 + 5), RGB(0, 0, 255)) << "the notch shows the form";
    EXPECT_EQ(ScreenPixel(20 + 30, 20 + 5), RGB(0, 255, 0));
    const std::string text = WriteDescription(shape);
    EXPECT_NE(text.find("Region = {"), std::string::npos);
}
