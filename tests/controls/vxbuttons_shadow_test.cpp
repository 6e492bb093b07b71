// TvxShadowBtn: body and halved shadow pixels, the pushed offset, the blur, hot and pressed
// only over the body's shape, resources, bad values and its description.
#include "controls/VXButtons.h"
#include "controls/support/buttons_testing.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"

#include <memory>

namespace {

class ShadowBtn : public ButtonsTest {
  protected:
    void SetUp() override {
        ButtonsTest::SetUp();
        b = Wire(new TvxShadowBtn(form));
        // The body is 78 x 28 of the 85 x 35 bounds, so the shadow takes the other 7 pixels across
        // and down, and the checks below read the body at button pixels 2 to 79 across.
        b->SetBounds(10, 10, 85, 35); // body 78 x 28
        b->SetParent(form);
        Settle();
    }
    TvxShadowBtn* b = nullptr;
};

// kShadow is white with each channel halved and rounded down: 255 / 2 = 127.
const COLORREF kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255), kShadow = RGB(127, 127, 127);

} // namespace

// In button coordinates the body covers (2,2) to (79,29) and the shadow reaches (82,33), so
// (83,33) and (1,1) show the white form.
TEST_F(ShadowBtn, BodyOverAHalvedShadowMovingWhenPushed) {
    EXPECT_EQ(At(10 + 2, 10 + 2), kBlue);
    EXPECT_EQ(At(10 + 79, 10 + 29), kBlue);
    EXPECT_EQ(At(10 + 80, 10 + 30), kShadow) << "the shadow: the background with every channel halved";
    EXPECT_EQ(At(10 + 82, 10 + 33), kShadow);
    EXPECT_EQ(At(10 + 83, 10 + 33), kWhite);
    EXPECT_EQ(At(10 + 1, 10 + 1), kWhite);

    // ClickAt runs one full click, and the first move into the button adds "active sound". Press
    // then holds the button down so the pushed drawing can be checked before the release logs the
    // second click.
    ClickAt(50, 25);
    Press(50, 25, true);
    EXPECT_EQ(At(10 + 2, 10 + 2), kWhite) << "pushed: the body moves right and down";
    // Pushed, the body lies where the shadow was, so the shadow's first pixel (80,30) is blue.
    EXPECT_EQ(At(10 + 80, 10 + 30), kBlue);
    Press(50, 25, false);
    EXPECT_EQ(log, (std::vector<std::string>{"active sound", "click sound", "up", "click", "click sound",
                                             "up", "click"}));
}

TEST_F(ShadowBtn, BlurSoftensOnlyTheShadow) {
    // The samples are taken before the blur is turned on so that each one can be compared with the
    // blurred frame.
    const COLORREF edge = At(10 + 82, 10 + 20), body = At(10 + 40, 10 + 15), outside = At(10 + 84, 10 + 20);
    b->SetBlurShadow(true);
    Settle();
    EXPECT_NE(At(10 + 82, 10 + 20), edge) << "the shadow's edge mixes with the white beyond";
    EXPECT_EQ(At(10 + 40, 10 + 15), body);
    EXPECT_EQ(At(10 + 84, 10 + 20), outside);
}

TEST_F(ShadowBtn, HotOnlyOverTheBodysShape) {
    struct Case {
        TBtnKind kind;
        int x, y;
        bool hot;
    } cases[] = {
        {bkRect, 12, 12, true},     {bkRect, 90, 40, false},   // the shadow does not count
        {bkEllipse, 13, 13, false}, {bkEllipse, 50, 25, true}, // the corner outside the ellipse
        {bkRndRect, 12, 12, false}, {bkRndRect, 20, 25, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << " at " << c.x << "," << c.y);
        b->SetBtnKind(c.kind);
        // The pointer leaves and time passes first so that the hot state of the last case does not
        // carry over.
        Move(150, 100);
        Headless().Advance(400);
        Settle();
        Move(c.x, c.y);
        EXPECT_EQ(b->Hot(), c.hot);
        Press(c.x, c.y, true);
        // A press takes only where the pointer makes the button hot, so Pressed must equal the hot
        // column.
        EXPECT_EQ(b->Pressed(), c.hot);
        Press(c.x, c.y, false);
    }
}

TEST_F(ShadowBtn, BadValuesDrawAsFarAsPossible) {
    b->SetRadius(-4);
    EXPECT_EQ(b->Radius(), 0);
    // An offset of 255 is larger than the whole 85 x 35 button, so each kind is painted with no
    // body left.
    b->SetShadowOffset(255); // no room left for a body
    b->SetCaption("a caption wider than the whole button");
    for (TBtnKind k : {bkRect, bkEllipse, bkRndRect}) {
        b->SetBtnKind(k);
        Settle();
        Move(50, 25);
        // With no body, not even the middle of the button counts as inside.
        EXPECT_FALSE(b->Hot());
    }
}

TEST_F(ShadowBtn, PaintingAndFreeingLeavesNoDrawingObjects) {
    // The counts of live drawing objects are taken before the button exists and compared after it
    // is freed.
    const LiveCounts before;
    auto* s = new TvxShadowBtn(form);
    s->SetBounds(100, 10, 85, 35);
    s->SetBtnKind(bkRndRect);
    s->SetBlurShadow(true);
    s->SetParent(form);
    // Hovering makes the hot drawing run as well, with the rounded kind and the blur.
    Move(140, 25);
    Settle();
    delete s;
    Headless().Advance(400);
    Settle();
    EXPECT_EQ(LiveCounts(), before);
}

TEST(ShadowBtnDescription, ReadsAndWritesBackByteForByte) {
    Headless();
    const char* text = "object B: TvxShadowBtn\n"
                       "  Left = 4\n"
                       "  Top = 4\n"
                       "  Width = 85\n"
                       "  Height = 35\n"
                       "  Caption = 'Cool'\n"
                       "  Transparent = True\n"
                       "  ActiveTextColor = clYellow\n"
                       "  Spacing = 0\n"
                       "  Radius = 12\n"
                       "  BtnKind = bkRndRect\n"
                       "  BtnColor = clGreen\n"
                       "  ShadowOffset = 5\n"
                       "  BlurShadow = True\n"
                       "end\n";
    // Reading and writing the same text again needs the properties in this order, and no others
    // may be added.
    std::unique_ptr<TComponent> made(CreateFromDescription(text, "b.vxform", nullptr));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(WriteDescription(made.get()), text);
}
