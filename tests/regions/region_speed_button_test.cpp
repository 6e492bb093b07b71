// The region speed button on the headless screen: the bevel just outside its mask's outline in
// every state, the parent and a lower sibling showing round the shape, presses inside and
// outside the shape, groups, the plain face without a mask, the stored description and region.
#include "regions/regions.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "platform/Backend.h"
#include "platform/GdiRegions.h"
#include "platform/gdi/GdiObject.h"
#include "support/forms_testing.h"
#include "support/sys_color.h"
#include "support/test_windows.h"

#include <array>
#include <memory>

namespace {

// These colours are read once when the tests load, so a later TScopedSysColor change shows on
// screen but leaves these constants unchanged; the bevel expectations compare against them.
const COLORREF kFace = GetSysColor(COLOR_BTNFACE), kLight = GetSysColor(COLOR_BTNHIGHLIGHT),
               kLight3D = GetSysColor(COLOR_3DLIGHT), kShadow = GetSysColor(COLOR_BTNSHADOW),
               kDark = GetSysColor(COLOR_3DDKSHADOW);
// Two saturated colours let any pixel outside the mask's shape be told apart as the form itself or
// the lower sibling.
constexpr COLORREF kParent = RGB(0, 0, 255), kSibling = RGB(255, 0, 0);
// The sibling is set at (kBX - 10, kBY - 10) with size 12, so it spans screen x and y 10 to 21 and
// covers only the button's local pixels 0 to 1 in each direction, which is what At(0, 0) looks
// for.
constexpr int kBX = 20, kBY = 20;  // the button in the form (at the screen's origin)

// A 20 x 20 white mask with a black square from (from, from) to (to, to); the default leaves the
// margin the bevel needs.
std::unique_ptr<TBitmap> SquareMask(int from = 4, int to = 16) {
    // With from 4 and to 16 the black square covers pixels 4 to 15, so the two bevel pixels on
    // each side (2, 3 and 16, 17) still fall inside the 20 x 20 bitmap.
    auto mask = std::make_unique<TBitmap>();
    mask->SetPixelFormat(pf1bit);
    mask->SetSize(20, 20);
    mask->Canvas()->Brush()->SetColor(clWhite);
    mask->Canvas()->FillRect({0, 0, 20, 20});
    mask->Canvas()->Brush()->SetColor(clBlack);
    mask->Canvas()->FillRect({from, from, to, to});
    return mask;
}

class RegionSpeedButton : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        // The form's colour is kParent, so any uncovered point of the button rectangle that the
        // sibling does not reach reads as kParent.
        form = MakeForm({0, 0, 200, 120}, TColor(kParent));
        auto* sibling = new TColorBlock<TGraphicControl>(form);  // lower: created first
        sibling->SetBounds(kBX - 10, kBY - 10, 12, 12);
        sibling->SetColor(TColor(kSibling));
        sibling->SetParent(form);
        button = Add(kBX, kBY);
        form->Show();
        // Settle after Show lets the first paint finish, so every test starts from pixels already
        // on the screen.
        Settle();
    }
    // Bounds are set before the mask; the first test expects the width to read 20 afterwards, so
    // the mask's size replaces the 25 x 25 given here.
    TvxRegionSpeedButton* Add(int x, int y) {
        auto* b = new TvxRegionSpeedButton(form);
        b->SetParent(form);
        b->SetBounds(x, y, 25, 25);
        b->SetMask(SquareMask().get());
        // The sender is recorded rather than a count, so group tests can check which button fired
        // and how many times.
        b->SetOnClick(TNotifyEvent([this](TObject* s) { clicks.push_back(static_cast<TvxRegionSpeedButton*>(s)); }));
        return b;
    }
    // Turns button-local coordinates into screen coordinates through Left and Top, which are
    // screen coordinates because the form lies at the origin.
    static COLORREF Of(TvxRegionSpeedButton* b, int x, int y) { return ScreenPixel(b->Left() + x, b->Top() + y); }
    COLORREF At(int x, int y) const { return Of(button, x, y); }
    // The move comes first so the button event lands where the pointer already is; Settle
    // afterwards lets the state change and repaint finish before anything is read.
    static void Press(TvxRegionSpeedButton* b, int x, int y, bool down) {
        InjectMouseMove({b->Left() + x, b->Top() + y});
        InjectMouseButton({b->Left() + x, b->Top() + y}, 0, down);
        Settle();
    }
    // The comma operator runs the down press and then the up press, in that order, at the same
    // point.
    static void ClickAt(TvxRegionSpeedButton* b, int x, int y) { Press(b, x, y, true), Press(b, x, y, false); }

    TForm* form = nullptr;
    TvxRegionSpeedButton* button = nullptr;
    std::vector<TvxRegionSpeedButton*> clicks;
};

// Pixels across the square's middle row and column: 2 and 3 outside its left and top edges, 4 its
// face, 16 and 17 outside its right and bottom edges.
struct Bevel {
    // Listed in the order the sample points cross the shape from left or top to right or bottom.
    COLORREF outerLight, innerLight, face, innerDark, outerDark;
};

void ExpectBevel(TvxRegionSpeedButton* b, const Bevel& want) {
    // Offset 8 lies on the face, well inside the square's pixels 4 to 15.
    const std::array<int, 5> at{2, 3, 8, 16, 17};
    const std::array<COLORREF, 5> colours{want.outerLight, want.innerLight, want.face, want.innerDark, want.outerDark};
    // The square is symmetric, so each offset is checked on row 10 and on column 10 with the same
    // expected colour; SCOPED_TRACE names the failing offset.
    for (std::size_t i = 0; i < at.size(); ++i) {
        SCOPED_TRACE(at[i]);
        EXPECT_EQ(ScreenPixel(b->Left() + at[i], b->Top() + 10), colours[i]) << "row 10";
        EXPECT_EQ(ScreenPixel(b->Left() + 10, b->Top() + at[i]), colours[i]) << "column 10";
    }
}

} // namespace

TEST_F(RegionSpeedButton, TheMaskShapesTheButtonAndItsBevelInEveryState) {
    EXPECT_EQ(button->Width(), 20) << "the mask sizes the button";
    // Raised: light on the outer left and top, dark on the outer right and bottom.
    ExpectBevel(button, {kLight, kLight3D, kFace, kShadow, kDark});
    EXPECT_EQ(At(0, 0), kSibling) << "round the shape the lower sibling shows";
    EXPECT_EQ(At(19, 19), kParent) << "...and the parent";

    Press(button, 10, 10, true);
    EXPECT_EQ(button->State(), gsPressed);
    // Pressed swaps the ring, dark outside on the left and top and light outside on the right and
    // bottom.
    ExpectBevel(button, {kDark, kShadow, kFace, kLight3D, kLight});
    Press(button, 10, 10, false);
    ExpectBevel(button, {kLight, kLight3D, kFace, kShadow, kDark});

    button->SetEnabled(false);
    Settle();
    EXPECT_EQ(button->State(), gsDisabled);
    // Disabled keeps the raised ring, so only the state value tells it apart here.
    ExpectBevel(button, {kLight, kLight3D, kFace, kShadow, kDark});
    ClickAt(button, 10, 10);
    // The one click is from the press and release above; the click while disabled adds none.
    EXPECT_EQ(clicks.size(), 1u) << "only the click while enabled";
}

TEST_F(RegionSpeedButton, AFlatButtonShowsItsBevelOnlyUnderThePointer) {
    button->SetFlat(true);
    Settle();
    // Flat and not hovered: every bevel offset shows the form's colour; the sibling is too far off
    // to reach row or column 10.
    ExpectBevel(button, {kParent, kParent, kFace, kParent, kParent});
    InjectMouseMove({kBX + 10, kBY + 10});
    Settle();
    EXPECT_TRUE(button->MouseInControl());
    // Under the pointer a flat button draws only the inner ring; the outer pixels still show the
    // parent.
    ExpectBevel(button, {kParent, kLight, kFace, kShadow, kParent});
    Press(button, 10, 10, true);
    ExpectBevel(button, {kParent, kShadow, kFace, kLight, kParent});
    Press(button, 10, 10, false);
    // (150, 100) is on the form but far off the button, so the pointer leaves it.
    InjectMouseMove({150, 100});
    Settle();
    EXPECT_FALSE(button->MouseInControl());
    ExpectBevel(button, {kParent, kParent, kFace, kParent, kParent});  // the parent painted over the old bevel
}

// The face and bevel are drawn once and kept; a new shape or new system colours draw them again.
TEST_F(RegionSpeedButton, TheKeptBevelFollowsANewMaskAndNewColours) {
    // The new black square covers 6 to 13, so the outer and inner bevel pixels on its left are 4
    // and 5.
    button->SetMask(SquareMask(6, 14).get());
    Settle();
    EXPECT_EQ(At(4, 10), kLight) << "the bevel two pixels outside the new outline";
    EXPECT_EQ(At(5, 10), kLight3D);

    const TScopedSysColor green(COLOR_BTNFACE, RGB(0, 160, 0));
    // Invalidate forces a repaint so the kept face is redrawn with the changed system colour.
    button->Invalidate();
    Settle();
    EXPECT_EQ(At(10, 10), RGB(0, 160, 0)) << "the face follows the system colour";
}

TEST_F(RegionSpeedButton, OnlyTheShapeTakesPressesAndAReleaseOutsideItDoesNotClick) {
    // (1, 1) is also where the sibling shows, so this press falls outside the shape.
    Press(button, 1, 1, true);  // inside the rectangle, outside the shape
    EXPECT_EQ(button->State(), gsUp);
    Press(button, 1, 1, false);
    EXPECT_TRUE(clicks.empty());

    Press(button, 10, 10, true);
    // Local (1, 1) again: with the button still held, leaving the shape shows it raised.
    InjectMouseMove({kBX + 1, kBY + 1});
    Settle();
    EXPECT_EQ(button->State(), gsUp) << "dragged off the shape";
    InjectMouseMove({kBX + 12, kBY + 12});
    Settle();
    EXPECT_EQ(button->State(), gsPressed) << "and back onto it";
    // Local (18, 18) is outside the square's 4 to 15, so the release happens off the shape.
    InjectMouseMove({kBX + 18, kBY + 18});
    InjectMouseButton({kBX + 18, kBY + 18}, 0, false);
    Settle();
    EXPECT_TRUE(clicks.empty()) << "released off the shape";
    EXPECT_EQ(button->State(), gsUp);

    // After all that, a normal press and release on the face still clicks once.
    ClickAt(button, 10, 10);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], button);
}

TEST_F(RegionSpeedButton, AGroupKeepsOneButtonDownAndShowsItLatched) {
    TvxRegionSpeedButton* other = Add(60, 20);
    // Both buttons share group 1; without a group a button refuses to stay down, as the end of
    // this test shows.
    for (auto* b : {button, other}) b->SetGroupIndex(1);
    Settle();
    ClickAt(button, 10, 10);
    EXPECT_TRUE(button->Down());
    EXPECT_EQ(button->State(), gsLatched);
    // Two neighbouring face pixels differ because the latched face alternates pixel by pixel.
    EXPECT_NE(At(8, 8), At(9, 8)) << "the chequered down pattern fills the face";
    ExpectBevel(other, {kLight, kLight3D, kFace, kShadow, kDark});

    ClickAt(button, 10, 10);
    EXPECT_TRUE(button->Down()) << "without AllowAllUp a down button stays down";
    ClickAt(other, 10, 10);
    EXPECT_TRUE(other->Down());
    EXPECT_FALSE(button->Down()) << "pressing another button of the group raises the first";
    // Three clicks: the click that left the down button down still fired OnClick.
    EXPECT_EQ(clicks.size(), 3u);

    other->SetAllowAllUp(true);
    // Setting AllowAllUp on one button is expected to change it on every button of the group.
    EXPECT_TRUE(button->AllowAllUp()) << "the group shares AllowAllUp";
    ClickAt(other, 10, 10);
    EXPECT_FALSE(other->Down());

    TvxRegionSpeedButton* single = Add(100, 20);
    single->SetDown(true);
    // single keeps group index 0, so SetDown(true) leaves it up.
    EXPECT_FALSE(single->Down()) << "a button of no group never stays down";
}

TEST_F(RegionSpeedButton, GlyphIsLaidOutFromItsPositionAndBadValuesAreRefused) {
    auto glyph = std::make_unique<TBitmap>();
    glyph->SetPixelFormat(pf24bit);
    glyph->SetSize(4, 4);
    glyph->Canvas()->Brush()->SetColor(clLime);
    glyph->Canvas()->FillRect({0, 0, 4, 4});
    // The bottom-left pixel is given the key colour; At(5, top + 3) reads exactly this glyph
    // pixel.
    glyph->Canvas()->SetPixels(0, 3, clFuchsia);  // the key colour, bottom-left
    button->SetGlyph(glyph.get());
    button->SetMargin(0);
    button->SetGlyphPosX(5);
    button->SetGlyphPosY(6);
    Settle();
    // Layout room (5, 6, 20, 20): glyph at the margin, centred in the room's 14 rows.
    const int top = 6 + 14 / 2 - 4 / 2;
    EXPECT_EQ(At(5, top), RGB(0, 255, 0));
    EXPECT_EQ(At(5, top + 3), kFace) << "the glyph's key colour is left out";
    EXPECT_EQ(At(4, top), kFace);

    // A negative margin is clamped to 0 here; the scheme button clamps the same value to -1.
    button->SetMargin(-2);
    EXPECT_EQ(button->Margin(), 0);
    button->SetNumGlyphs(9);
    // Nine cells is refused and the count stays at 4.
    EXPECT_EQ(button->NumGlyphs(), 4);
    TBitmap empty;
    const HRGN before = button->Region();
    // An empty bitmap is ignored: the region handle stays the same object and the width stays 20.
    button->SetMask(&empty);
    EXPECT_EQ(button->Region(), before) << "an empty mask changes nothing";
    EXPECT_EQ(button->Width(), 20);
}

TEST_F(RegionSpeedButton, TheCaptionsAcceleratorClicksAnEnabledButton) {
    button->SetCaption("&Go");
    // 'x' is not the caption's accelerator, so the message is not handled and no click fires.
    EXPECT_EQ(button->Perform(CM_DIALOGCHAR, 'x', 0), 0);
    // 'g' matches the '&G' in the caption, so the message returns 1 and clicks once.
    EXPECT_EQ(button->Perform(CM_DIALOGCHAR, 'g', 0), 1);
    EXPECT_EQ(clicks.size(), 1u);
    button->SetEnabled(false);
    EXPECT_EQ(button->Perform(CM_DIALOGCHAR, 'g', 0), 0);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(FormsTest, RegionSpeedButtonWithoutMaskIsAPlainButtonThatClicks) {
    TForm* form = MakeForm({0, 0, 100, 60}, clBlue);
    auto* b = new TvxRegionSpeedButton(form);
    b->SetParent(form);
    b->SetBounds(10, 10, 30, 20);
    int clicks = 0;
    b->SetOnClick(TNotifyEvent([&](TObject*) { ++clicks; }));
    form->Show();
    Settle();
    // (25, 20) is the centre of the 30 x 20 button at (10, 10).
    EXPECT_EQ(ScreenPixel(25, 20), GetSysColor(COLOR_BTNFACE));
    // (39, 29) is the bottom-right pixel of the button, which is expected to be the frame's
    // darkest edge.
    EXPECT_EQ(ScreenPixel(10 + 29, 10 + 19), GetSysColor(COLOR_3DDKSHADOW)) << "the platform's push-button frame";
    // Down and then up at the same point gives exactly one click.
    for (bool down : {true, false}) {
        InjectMouseMove({25, 20});
        InjectMouseButton({25, 20}, 0, down);
        Settle();
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(FormsTest, RegionSpeedButtonReadsAndWritesItsDescriptionAndRegion) {
    // The text has no mask, so Width and Height stay 29 as written; the region entry stores only a
    // zero length.
    const std::string text = "object B: TvxRegionSpeedButton\n"
                             "  Left = 4\n"
                             "  Top = 6\n"
                             "  Width = 29\n"
                             "  Height = 29\n"
                             "  Color = clWhite\n"
                             "  ParentColor = False\n"
                             "  GroupIndex = 2\n"
                             "  Flat = True\n"
                             "  Layout = blGlyphTop\n"
                             "  Margin = 3\n"
                             "  Spacing = -1\n"
                             "  Region = {\n"
                             "    00000000}\n"
                             "end\n";
    std::unique_ptr<TComponent> made(CreateFromDescription(text, "b.vxform", nullptr));
    auto* b = dynamic_cast<TvxRegionSpeedButton*>(made.get());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GroupIndex(), 2);
    EXPECT_TRUE(b->Flat());
    EXPECT_EQ(b->Layout(), blGlyphTop);
    EXPECT_EQ(b->Region(), nullptr) << "a stored length of 0 is no region";
    // Writing reproduces the text byte for byte, so reading and writing must keep the same
    // property order and formatting.
    EXPECT_EQ(WriteDescription(b), text);
}

TEST_F(FormsTest, RegionSpeedButtonKeepsItsRegionThroughADescriptionAndFreesWhatItMade) {
    // Live object counts are taken first so that everything made inside the block can be checked
    // as freed after it.
    const int regions = GdiLiveObjects(GdiKind::Region), bitmaps = GdiLiveObjects(GdiKind::Bitmap),
              brushes = GdiLiveObjects(GdiKind::Brush);
    {
        TForm* form = MakeForm({0, 0, 100, 60}, clBlue);
        auto* b = new TvxRegionSpeedButton(form);
        b->SetName("B");
        b->SetParent(form);
        b->SetMask(SquareMask().get());
        form->Show();
        Settle();
        std::string text = WriteDescription(b);
        // "object B" is 8 characters; the copy gets another name, so it does not clash with B on
        // the same form.
        text.replace(text.find("object B"), 8, "object C");
        auto* back = static_cast<TvxRegionSpeedButton*>(CreateFromDescription(text, "b.vxform", form));
        back->SetParent(form);
        // Moved to x 50 so its pixels do not overlap B's.
        back->SetLeft(50);
        Settle();
        EXPECT_TRUE(EqualRgn(back->Region(), b->Region()));
        // Local (17, 10) is the outer pixel right of the square, where the dark ring is expected.
        EXPECT_EQ(ScreenPixel(50 + 17, 10), GetSysColor(COLOR_3DDKSHADOW)) << "its bevel comes from the stored region";
        // Without the stored region the mask read from the description shapes the button.
        const std::size_t region = text.find("  Region = {");
        ASSERT_NE(region, std::string::npos);
        // The erase runs from the two leading spaces of the entry through its closing brace and
        // the newline after it (the + 2).
        text.erase(region, text.find('}', region) + 2 - region);
        text.replace(text.find("object C"), 8, "object D");
        auto* fromMask = static_cast<TvxRegionSpeedButton*>(CreateFromDescription(text, "d.vxform", form));
        // With only the mask left in the text, the region rebuilt from it must equal B's.
        EXPECT_TRUE(EqualRgn(fromMask->Region(), b->Region()));
        // Deleting the form frees the buttons it owns, including the two read from descriptions.
        delete form;
    }
    // Settle lets pending work finish before the counts are compared with those taken at the
    // start.
    Settle();
    EXPECT_EQ(GdiLiveObjects(GdiKind::Region), regions);
    EXPECT_EQ(GdiLiveObjects(GdiKind::Bitmap), bitmaps);
    EXPECT_EQ(GdiLiveObjects(GdiKind::Brush), brushes);
}
