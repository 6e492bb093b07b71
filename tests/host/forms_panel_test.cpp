// Panels: their bevels, border and frame pixel by pixel, the room they leave to aligned
// children, and where the caption goes.
#include "support/forms_testing.h"
#include "host/controls/Panel.h"

namespace {

// The system colours are read once, when the test program starts, and serve as the expected pixel
// values in every case below.
const COLORREF kFace = GetSysColor(COLOR_BTNFACE), kLight = GetSysColor(COLOR_BTNHIGHLIGHT),
               kShadow = GetSysColor(COLOR_BTNSHADOW), kDark = GetSysColor(COLOR_3DDKSHADOW);

// The form is white and the panel lies at (10, 10) with size 60 by 40, so the panel's pixels can
// be told from the form behind it.
class Panels : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        form = MakeForm({0, 0, 200, 100}, clWhite);
        panel = new TPanel(form);
        panel->SetBounds(10, 10, 60, 40);
        panel->SetParent(form);
        form->Show();
        Settle();
    }
    // The panel's pixel at (x, y) of its own; negative values count from the right or bottom.
    COLORREF At(int x, int y) const {
        // Negative coordinates wrap once: At(-1, 20) becomes x = 59, read at screen (69, 30), the
        // panel's rightmost column.
        if (x < 0) x += panel->Width();
        if (y < 0) y += panel->Height();
        return ScreenPixel(10 + x, 10 + y);
    }
    TForm* form = nullptr;
    TPanel* panel = nullptr;
};

} // namespace

TEST_F(Panels, BevelsBorderAndFrameDrawnPixelByPixel) {
    struct Case {
        const char* name;
        TBevelCut outer, inner;
        int bevelWidth, borderWidth;
        TBorderStyle frame;
        // The left column from the edge inwards at mid-height, then the right one.
        std::vector<COLORREF> left, right;
    };
    // Each list runs from the outer edge inwards: in the second case the lowered outer bevel of
    // width 2 gives two shadow pixels, the border of 1 a face pixel, then the raised inner bevel
    // two light pixels, before the face inside; the right side mirrors light and shadow.
    const Case cases[] = {
        {"default", bvRaised, bvNone, 1, 0, bsNone, {kLight, kFace}, {kShadow, kFace}},
        {"lowered 2, border 1, raised", bvLowered, bvRaised, 2, 1, bsNone,
         {kShadow, kShadow, kFace, kLight, kLight, kFace}, {kLight, kLight, kFace, kShadow, kShadow, kFace}},
        {"space", bvSpace, bvLowered, 1, 0, bsNone, {kFace, kShadow, kFace}, {kFace, kLight, kFace}},
        {"single frame", bvRaised, bvNone, 1, 0, bsSingle, {kShadow, kDark, kLight, kFace}, {kLight, GetSysColor(COLOR_3DLIGHT), kShadow, kFace}},
        {"none", bvNone, bvNone, 1, 0, bsNone, {kFace}, {kFace}},
    };
    // All the properties are set on the same panel from case to case, so each case sets every one
    // of them and does not depend on the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel->SetBevelOuter(c.outer);
        panel->SetBevelInner(c.inner);
        panel->SetBevelWidth(c.bevelWidth);
        panel->SetBorderWidth(c.borderWidth);
        panel->SetBorderStyle(c.frame);
        Settle();
        // The top row at mid-width is checked with the same list as the left column, and the
        // bottom row with the right list, since the lit and shaded sides pair up that way.
        for (std::size_t i = 0; i < c.left.size(); ++i) {
            EXPECT_EQ(At(int(i), 20), c.left[i]) << "left, " << i << " in";
            EXPECT_EQ(At(20, int(i)), c.left[i]) << "top, " << i << " in";
        }
        for (std::size_t i = 0; i < c.right.size(); ++i) {
            EXPECT_EQ(At(-1 - int(i), 20), c.right[i]) << "right, " << i << " in";
            EXPECT_EQ(At(20, -1 - int(i)), c.right[i]) << "bottom, " << i << " in";
        }
    }
    // The top-right and bottom-left corners belong to the dark side of a raised bevel.
    panel->SetBorderStyle(bsNone);
    panel->SetBevelOuter(bvRaised);
    Settle();
    EXPECT_EQ(At(0, 0), kLight);
    EXPECT_EQ(At(-1, 0), kShadow);
    EXPECT_EQ(At(0, -1), kShadow);
    // Only bsNone and bsSingle are used as panel frames here; a sizeable frame is refused with
    // EInvalidOperation.
    EXPECT_THROW(panel->SetBorderStyle(bsSizeable), EInvalidOperation);
}

TEST_F(Panels, AlignedChildrenStayInsideBevelsAndBorder) {
    panel->SetBevelOuter(bvLowered);
    panel->SetBevelInner(bvRaised);
    panel->SetBevelWidth(2);
    panel->SetBorderWidth(3);
    auto* child = new TPanel(form);
    child->SetParent(panel);
    child->SetAlign(alClient);
    // The inset adds the outer bevel, the border and the inner bevel: 2 + 3 + 2 = 7, so the 60 by
    // 40 panel leaves the child the rectangle from (7, 7) to (53, 33).
    const int inset = 2 + 3 + 2;
    EXPECT_EQ(child->BoundsRect(), (RECT{inset, inset, 60 - inset, 40 - inset}));
    panel->SetBorderWidth(0);
    // With the border gone the inset is 2 + 2 = 4, and the child moves without any call to realign
    // it.
    EXPECT_EQ(child->Left(), 4) << "a change of the border aligns the children again";
}

TEST_F(Panels, CaptionGoesWhereAlignmentSays) {
    panel->SetBounds(10, 10, 180, 40);
    panel->SetCaption("Caption");
    struct Case {
        TAlignment alignment;
        bool leftThird, middleThird, rightThird;
    };
    const Case cases[] = {
        {taLeftJustify, true, false, false},
        {taCenter, false, true, false},
        {taRightJustify, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.alignment));
        panel->SetAlignment(c.alignment);
        Settle();
        // The capture covers exactly the panel, 180 by 40, so capture coordinates are the panel's
        // own.
        const Surface s = Headless().CaptureScreen(RECT{10, 10, 190, 50});
        bool ink[3] = {false, false, false};
        // Starting at 2 and stopping 2 short of each side skips the bevel, so only caption ink
        // differs from the face colour.
        for (int y = 2; y < 38; ++y)
            for (int x = 2; x < 178; ++x)
                if (s.Get(x, y) != kFace) ink[x * 3 / 180] = true;
        EXPECT_EQ(ink[0], c.leftThird);
        EXPECT_EQ(ink[1], c.middleThird);
        EXPECT_EQ(ink[2], c.rightThird);
    }
}
