// The bitmap slider: the stretched ruler, the layout cases, values and thumb positions, keys,
// dragging with capture and snapping, the repeating hold beside the thumb, tick marks, the
// shaped thumb, missing pictures, bad values and the stored form.
#include "controls/BMSlider.h"
#include "host/Exceptions.h"
#include "host/controls/Messages.h"
#include "host/controls/Panel.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "platform/Backend.h"
#include "platform/User.h"
#include "support/test_windows.h"
#include "vxctrls_support.h"

#include <climits>
#include <string>
#include <vector>

namespace {

const COLORREF kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0), kLime = RGB(0, 255, 0);

// A 20 x 4 ruler whose column x has red level 10 * x + 5; its bottom-left key is fuchsia.
std::unique_ptr<TBitmap> Ruler(int w = 20, int h = 4) {
    return MakePicture(w, h, [h](int x, int y) {
        return x == 0 && y == h - 1 ? clFuchsia : TColor(RGB(10 * x + 5, 0, 0));
    });
}

// Two 10 x 8 thumb frames, up red and down lime, each with a fuchsia left half (the cut-away).
std::unique_ptr<TBitmap> Thumb(int w = 10, int h = 8) {
    return MakePicture(2 * w, h, [w](int x, int) {
        if (x % w < w / 2) return clFuchsia;
        return x < w ? clRed : clLime;
    });
}

class BMSlider : public ControlsTest {
protected:
    static constexpr int X = 10, Y = 10;  // the slider's place on the form
    void SetUp() override {
        ControlsTest::SetUp();
        slider = new TvxBMPSlider(form);
        slider->SetColor(clWhite);
        slider->SetEdgeSize(2);
        slider->SetImage(TvxBMPSlider::imHRuler, Ruler().get());
        slider->SetEdgeSize(3);
        slider->SetImage(TvxBMPSlider::imHThumb, Thumb().get());
        slider->SetImage(TvxBMPSlider::imVRuler, Ruler(4, 20).get());
        slider->SetImage(TvxBMPSlider::imVThumb, Thumb(8, 10).get());
        slider->SetOnChange([this](TObject*) { changes.push_back(slider->Value()); });
        Place(slider, X, Y, 52, 40);  // ruler picture 40 long, travel 30
    }
    // A point of the slider's client area, on the screen.
    static POINT Screen(int x, int y) { return {Left + X + x, Top + Y + y}; }
    static COLORREF Pixel(int x, int y) { return At(X + x, Y + y); }
    void Press(int x, int y) {
        InjectMouseMove(Screen(x, y));
        InjectMouseButton(Screen(x, y), 0, true);
        Settle();
    }
    void MoveMouse(int x, int y) {
        InjectMouseMove(Screen(x, y));
        Settle();
    }
    void Release(int x, int y) {
        InjectMouseButton(Screen(x, y), 0, false);
        Settle();
    }
    void Key(int vk) {
        InjectKey(vk, true);
        InjectKey(vk, false);
        Settle();
    }
    TvxBMPSlider* slider = nullptr;
    std::vector<int> changes;
};

TEST_F(BMSlider, RulerKeepsItsEndsAndRepeatsItsMiddle) {
    // Ruler 20 long, EdgeSize 3, target 40: pieces [0,17) from 0, [17,31) from 3, [31,40) from 11.
    TBitmap* r = slider->RulerPicture();
    ASSERT_EQ(r->Width(), 40);
    ASSERT_EQ(r->Height(), 4);
    for (int x = 0; x < 40; ++x) {
        const int source = x < 17 ? x : x < 31 ? x - 14 : x - 20;
        EXPECT_EQ(ColorToRGB(r->Canvas()->Pixels(x, 1)), RGB(10 * source + 5, 0, 0)) << "column " << x;
    }
    // Drawn at (6, 8) (the thumb is taller by 4), without the key colour.
    slider->SetValue(50);  // the thumb out of the way, at 21 .. 31
    Settle();
    EXPECT_EQ(Pixel(6 + 39, 8 + 1), RGB(195, 0, 0));
    EXPECT_EQ(Pixel(6 + 1, 8 + 3), RGB(15, 0, 0));
    EXPECT_EQ(Pixel(6, 8 + 3), kWhite);
    EXPECT_EQ(Pixel(6 + 12, 8 + 3), RGB(125, 0, 0));
}

TEST_F(BMSlider, LayoutPlacesThumbRulerAndPointsBand) {
    struct Case {
        TSliderOrientation orientation;
        int rulerBreadth, thumbBreadth;
        TPoint thumb, ruler;
        TRect points;
    } cases[] = {
        {soHorizontal, 4, 8, {6, 6}, {6, 8}, {6, 15, 46, 39}},
        {soHorizontal, 12, 8, {6, 8}, {6, 6}, {6, 19, 46, 39}},
        {soVertical, 4, 8, {6, 76}, {8, 6}, {15, 6, 51, 34}},
        {soVertical, 12, 8, {8, 76}, {6, 6}, {19, 6, 51, 34}},
    };
    for (const Case& c : cases) {
        const bool h = c.orientation == soHorizontal;
        slider->SetOrientation(c.orientation);
        slider->SetBounds(X, Y, h ? 52 : 52, h ? 40 : 40);
        slider->SetImage(h ? TvxBMPSlider::imHRuler : TvxBMPSlider::imVRuler,
                         (h ? Ruler(20, c.rulerBreadth) : Ruler(c.rulerBreadth, 20)).get());
        slider->SetImage(h ? TvxBMPSlider::imHThumb : TvxBMPSlider::imVThumb,
                         (h ? Thumb(10, c.thumbBreadth) : Thumb(c.thumbBreadth, 10)).get());
        slider->SetValue(0);
        TSliderThumb* t = slider->Thumb();
        EXPECT_EQ(t->Left(), c.thumb.x) << c.rulerBreadth << (h ? " horizontal" : " vertical");
        // A vertical value 0 sits at the bottom: top = 40 - 0 - 10 - 6 = 24, not the corner.
        EXPECT_EQ(t->Top(), h ? c.thumb.y : 24);
        EXPECT_EQ(slider->RulerCorner().x, c.ruler.x);
        EXPECT_EQ(slider->RulerCorner().y, c.ruler.y);
        const TRect p = slider->PointsRect();
        const TRect want = h ? c.points : TRect{c.points.left, 6, 51, 6 + 28};
        EXPECT_EQ(p.left, want.left);
        EXPECT_EQ(p.top, want.top);
        EXPECT_EQ(p.right, want.right);
        EXPECT_EQ(p.bottom, want.bottom);
    }
}

TEST_F(BMSlider, ValuesMapToThumbPositionsRoundingHalvesToEven) {
    // Travel 30: 25 -> 7.5 -> 8, 75 -> 22.5 -> 22.
    const std::pair<int, int> cases[] = {{0, 6}, {25, 14}, {50, 21}, {75, 28}, {100, 36}};
    for (auto [value, left] : cases) {
        slider->SetValue(value);
        EXPECT_EQ(slider->Thumb()->Left(), left) << value;
    }
    EXPECT_EQ(slider->ValueAtPosition(16), 33);
    // The thumb is drawn where it stands: its right half red, the left half the slider's white.
    slider->SetValue(50);
    Settle();
    EXPECT_EQ(Pixel(21 + 7, 6 + 4), kRed);
    // Vertical: larger values are higher up; top = 40 - p - 10 - 6 over a travel of 28 - 10.
    slider->SetOrientation(soVertical);
    slider->SetValue(100);
    EXPECT_EQ(slider->Thumb()->Top(), 6);
    slider->SetValue(0);
    EXPECT_EQ(slider->Thumb()->Top(), 24);
}

TEST_F(BMSlider, ValueClampsAndRangeAndIncrementRefuseBadSettings) {
    slider->SetValue(150);
    slider->SetValue(100);
    slider->SetValue(-20);
    EXPECT_EQ(changes, (std::vector<int>{100, 0}));
    slider->SetMinValue(95);  // above MaxValue - Increment
    EXPECT_EQ(slider->MinValue(), 0);
    slider->SetMaxValue(5);
    EXPECT_EQ(slider->MaxValue(), 100);
    slider->SetMinValue(90);
    EXPECT_EQ(slider->MinValue(), 90);
    EXPECT_EQ(slider->Value(), 0);  // not re-clamped
    slider->SetMinValue(0);
    slider->SetIncrement(0);
    slider->SetIncrement(-5);
    EXPECT_EQ(slider->Increment(), 10);
    // Steps at the ends of the int range neither overflow nor leave the slider's range.
    slider->SetMaxValue(INT_MAX);
    slider->SetValue(INT_MAX);
    slider->Perform(WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(slider->Value(), INT_MAX);
    slider->SetMinValue(INT_MIN);
    slider->SetValue(INT_MIN);
    slider->Perform(WM_KEYDOWN, VK_LEFT, 0);
    EXPECT_EQ(slider->Value(), INT_MIN);
    slider->SetEdgeSize(10);  // 2 x 10 is the whole ruler: refused
    EXPECT_EQ(slider->EdgeSize(), 3);
}

TEST_F(BMSlider, KeysStepHomeAndEnd) {
    slider->SetFocus();
    Settle();
    EXPECT_TRUE(slider->Focused());
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    EXPECT_EQ(slider->Value(), 20);
    Key(VK_LEFT);
    EXPECT_EQ(slider->Value(), 10);
    Key(VK_END);
    EXPECT_EQ(slider->Value(), 100);
    Key(VK_HOME);
    EXPECT_EQ(slider->Value(), 0);
    Key(VK_UP);  // not a key of a horizontal slider
    EXPECT_EQ(slider->Value(), 0);
    InjectKey(VK_SHIFT, true);
    Key(VK_END);
    InjectKey(VK_SHIFT, false);
    Settle();
    EXPECT_EQ(slider->Value(), 0);
    slider->SetOrientation(soVertical);
    Key(VK_UP);
    EXPECT_EQ(slider->Value(), 10);
    Key(VK_DOWN);
    EXPECT_EQ(slider->Value(), 0);
}

TEST_F(BMSlider, DraggingTheThumbFollowsThePointerAndClampsAtTheEnds) {
    // Grab the thumb 7 pixels in (on its opaque half), drag 15 right: left 21, value 50.
    Press(6 + 7, 10);
    EXPECT_TRUE(slider->Dragging());
    EXPECT_TRUE(slider->Thumb()->Down());
    Settle();
    EXPECT_EQ(Pixel(6 + 7, 10), kLime);
    MoveMouse(21 + 7, 10);
    EXPECT_EQ(slider->Thumb()->Left(), 21);
    EXPECT_EQ(slider->Value(), 50);
    // Outside the slider the thumb still follows (the thumb holds the mouse) and stops at the end.
    MoveMouse(150, 100);
    EXPECT_EQ(slider->Thumb()->Left(), 36);
    EXPECT_EQ(slider->Value(), 100);
    MoveMouse(-30, 10);
    EXPECT_EQ(slider->Thumb()->Left(), 6);
    EXPECT_EQ(slider->Value(), 0);
    Release(-30, 10);
    EXPECT_FALSE(slider->Dragging());
    EXPECT_FALSE(slider->Thumb()->Down());
    EXPECT_EQ(changes, (std::vector<int>{50, 100, 0}));
}

TEST_F(BMSlider, WithoutSmoothTheThumbSnapsToIncrements) {
    slider->SetOptions(TSliderOptions{soShowPoints});
    Press(6 + 7, 10);
    MoveMouse(6 + 7 + 5, 10);  // position 11: 16.7 -> 17 -> 10, thumb at the place of 10 (9)
    EXPECT_EQ(slider->Value(), 10);
    EXPECT_EQ(slider->Thumb()->Left(), 9);
    MoveMouse(6 + 7 + 14, 10);  // 46.7 -> 47 -> 40 at 18
    EXPECT_EQ(slider->Value(), 40);
    EXPECT_EQ(slider->Thumb()->Left(), 18);
    Release(6 + 7 + 14, 10);
}

TEST_F(BMSlider, HoldingBesideTheThumbRepeatsUntilTheThumbPassesThePointer) {
    Press(30, 10);  // right of the thumb (6 .. 16)
    EXPECT_EQ(slider->Value(), 10);
    EXPECT_TRUE(slider->Repeating());
    const std::pair<int, int> ticks[] = {{20, 399}, {20, 1}, {30, 400}, {40, 400}, {60, 400}};
    // 40 puts the thumb at 18 .. 28, 50 at 21 .. 31: covering x 30, so the steps stop there.
    int expected[] = {10, 20, 30, 40, 50};
    int i = 0;
    for (auto [_, ms] : ticks) {
        Headless().Advance(ms);
        Settle();
        EXPECT_EQ(slider->Value(), expected[i++]) << i;
    }
    Headless().Advance(2000);
    Settle();
    EXPECT_EQ(slider->Value(), 50);
    Release(30, 10);
    EXPECT_FALSE(slider->Repeating());
    // Disabling the slider mid-hold stops the repeat.
    Press(45, 10);
    EXPECT_TRUE(slider->Repeating());
    slider->SetEnabled(false);
    EXPECT_FALSE(slider->Repeating());
    const int held = slider->Value();
    Headless().Advance(1000);
    Settle();
    EXPECT_EQ(slider->Value(), held);
    Release(45, 10);
    slider->SetEnabled(true);
    slider->SetValue(50);
    // Left of the thumb decreases; no timer ticks once the slider is gone.
    Press(25, 30);
    EXPECT_EQ(slider->Value(), 50);  // below the thumb, neither side of it
    Release(25, 30);
    Press(7, 30);
    EXPECT_LT(slider->Value(), 50);
    delete slider;
    slider = nullptr;
    Headless().Advance(1000);
    Settle();
}

TEST_F(BMSlider, TheShapedThumbLetsClicksThroughItsCutAwayPart) {
    slider->SetThumbTransparent(true);
    Settle();
    // The thumb's left half is key colour: pressing there reaches the slider (no drag) ...
    Press(6 + 2, 10);
    EXPECT_FALSE(slider->Dragging());
    EXPECT_TRUE(slider->Holding());
    Release(6 + 2, 10);
    // ... and the right half grabs the thumb.
    Press(6 + 7, 10);
    EXPECT_TRUE(slider->Dragging());
    Release(6 + 7, 10);
    slider->SetThumbTransparent(false);
    Press(6 + 2, 10);
    EXPECT_TRUE(slider->Dragging());
    Release(6 + 2, 10);
}

TEST_F(BMSlider, TickMarksThinOutAndAreLongerAtTheEnds) {
    // Increment 10 over a travel of 30 would be 1 pixel apart: every 20 instead, at x = p + 5.
    // Points band rows 15 .. 39, middle 27: long ticks rows 25 .. 28, short ones 26 .. 28.
    slider->SetPointsColor(clBlack);
    Settle();
    const int xs[] = {11, 17, 23, 29, 35, 41};
    for (int x : xs) {
        const bool end = x == 11 || x == 41;
        EXPECT_EQ(Pixel(x, 25), end ? RGB(0, 0, 0) : kWhite) << x;
        EXPECT_EQ(Pixel(x, 26), RGB(0, 0, 0)) << x;
        EXPECT_EQ(Pixel(x, 28), RGB(0, 0, 0)) << x;
        EXPECT_EQ(Pixel(x, 29), kWhite) << x;
        EXPECT_EQ(Pixel(x + 1, 27), kWhite) << x;
    }
    // The widest range: a few ticks, found at once; MinValue's is long.
    slider->SetIncrement(1);
    slider->SetMinValue(INT_MIN);
    slider->SetMaxValue(INT_MAX);
    slider->Repaint();
    EXPECT_EQ(Pixel(11, 25), RGB(0, 0, 0));
    slider->SetOptions(TSliderOptions{soSmooth});
    Settle();
    EXPECT_EQ(Pixel(11, 27), kWhite);
    int drawn = 0;
    slider->SetOptions(TSliderOptions{soShowPoints});
    slider->SetOnDrawPoints([&](TObject*) { ++drawn; });
    slider->Repaint();
    EXPECT_GE(drawn, 1);
    EXPECT_EQ(Pixel(11, 27), kWhite);
}

TEST_F(BMSlider, TransparentShowsTheParentAndALowerSiblingAroundTheRuler) {
    auto* block = new TColorBlock<TGraphicControl>(form);
    block->SetColor(clYellow);
    block->SetBounds(X, Y + 20, 52, 20);
    block->SetParent(form);
    slider->BringToFront();
    slider->SetTransparent(true);
    slider->SetValue(100);
    Settle();
    EXPECT_EQ(Pixel(20, 2), RGB(0, 0, 255));      // the form's blue above the ruler
    EXPECT_EQ(Pixel(20, 30), RGB(255, 255, 0));   // the block beneath, between the ticks
    EXPECT_EQ(Pixel(6, 8 + 3), RGB(0, 0, 255));   // the ruler's key pixel
    EXPECT_EQ(Pixel(6 + 12, 8 + 3), RGB(125, 0, 0));
}

TEST_F(BMSlider, FocusShowsAFrameOrTheFocusRectangle) {
    slider->SetFocus();
    Settle();
    ASSERT_TRUE(slider->Focused());
    EXPECT_EQ(Pixel(0, 0), RGB(0, 0, 0));  // the dotted focus rectangle over white
    EXPECT_EQ(Pixel(1, 0), kWhite);
    // Stored without repaint: seen at the next paint.
    slider->SetUseFocusFrame(true);
    slider->SetFocusInnerColor(clRed);
    slider->SetFocusOuterColor(clLime);
    EXPECT_EQ(Pixel(1, 0), kWhite);
    slider->Invalidate();
    Settle();
    EXPECT_EQ(Pixel(1, 0), kRed);
    EXPECT_EQ(Pixel(51, 39), kLime);
    slider->SetOptions(TSliderOptions{soSmooth});
    Settle();
    EXPECT_EQ(Pixel(0, 0), kWhite);
}

TEST_F(BMSlider, MissingPicturesAndShortRulersAreHarmless) {
    auto s = std::make_unique<TvxBMPSlider>(nullptr);
    s->SetParent(form);
    s->SetValue(40);
    s->SetOrientation(soVertical);
    s->SetBounds(0, 0, 20, 8);  // shorter than the margins
    Settle();
    EXPECT_TRUE(s->RulerPicture()->Empty());
    EXPECT_EQ(s->Value(), 40);
    // A ruler no longer than its two ends is drawn as it is.
    s->SetOrientation(soHorizontal);
    s->SetBounds(0, 0, 100, 40);
    s->SetEdgeSize(2);
    s->SetImage(TvxBMPSlider::imHRuler, Ruler(4, 4).get());
    Settle();
    EXPECT_EQ(s->RulerPicture()->Width(), 4);
    // Removing the thumb picture leaves the thumb as it was.
    slider->SetImage(TvxBMPSlider::imHThumb, nullptr);
    EXPECT_EQ(slider->Thumb()->Width(), 10);
    EXPECT_EQ(slider->UserImages(), 0b1110);
}

TEST_F(BMSlider, CreatingPaintingAndFreeingKeepTheDrawingObjectCount) {
    const int live = LiveDrawingObjects();
    auto* s = new TvxBMPSlider(form);
    s->SetImage(TvxBMPSlider::imHRuler, Ruler().get());
    s->SetImage(TvxBMPSlider::imHThumb, Thumb().get());
    s->SetBounds(0, 100, 120, 40);
    s->SetParent(form);
    for (int i = 0; i < 3; ++i) {
        s->SetThumbTransparent(i != 1);
        s->SetValue(i * 30);
        s->Repaint();
        Settle();
    }
    delete s;
    Settle();
    EXPECT_EQ(LiveDrawingObjects(), live);
}

TEST_F(BMSlider, StoredFormReadsAndWritesBackByteForByte) {
    TPanel holder(nullptr);
    holder.SetName("Holder");
    auto* s = new TvxBMPSlider(&holder);
    s->SetName("S");
    s->SetParent(&holder);
    s->SetBounds(10, 10, 100, 40);
    s->SetImage(TvxBMPSlider::imHRuler, Ruler().get());
    s->SetEdgeSize(3);
    s->SetPointsColor(clRed);
    s->SetOptions(TSliderOptions{soShowPoints});
    s->SetIncrement(5);
    s->SetMaxValue(300);
    s->SetMinValue(200);
    s->SetValue(250);
    const std::string text = WriteDescription(&holder);
    EXPECT_NE(text.find("ImageHRuler.Data"), std::string::npos);
    EXPECT_EQ(text.find("ImageHThumb"), std::string::npos);  // not supplied: not stored
    EXPECT_NE(text.find("UserImages = {\n      02}"), std::string::npos) << text.substr(text.find("EdgeSize"));
    // The range is read in stored order: MinValue 200 comes before MaxValue 300.
    std::unique_ptr<TComponent> made(CreateFromDescription(text, "slider.vxform", nullptr));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(WriteDescription(made.get()), text);
    auto* read = static_cast<TvxBMPSlider*>(made->FindComponent("S"));
    EXPECT_EQ(read->MinValue(), 200);
    EXPECT_EQ(read->Value(), 250);
    EXPECT_EQ(read->UserImages(), 0b10);
    EXPECT_EQ(read->RulerPicture()->Width(), 88);
}

TEST_F(BMSlider, ABadUserImagesValueIsAReadError) {
    const char* text =
        "object S: TvxBMPSlider\n"
        "  UserImages = {0201}\n"
        "end\n";
    EXPECT_THROW(CreateFromDescription(text, "bad.vxform", nullptr), EReadError);
}

}  // namespace
