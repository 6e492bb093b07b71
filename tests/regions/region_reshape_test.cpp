// Every shaped control and window of the module, given a smaller shape after it was painted,
// leaves nothing of its old shape on the screen: the pixels inside the old shape but outside the
// new one (and its bevel) show again what lies beneath, the parent or the desktop. The new shape
// comes both in a mask of the old size and in a smaller mask that shrinks the bounds.
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "platform/Backend.h"
#include "regions/ObjectsForm.h"
#include "regions/regions.h"
#include "support/forms_testing.h"
#include "support/test_windows.h"

#include <functional>
#include <memory>
#include <string>

namespace {

constexpr COLORREF kParent = RGB(0, 0, 255);
constexpr int kOld = 20;  // the first mask: kOld x kOld with the square (4, 4) - (16, 16)

// A size x size white mask with a black square from (from, from) to (to, to), right and bottom
// exclusive.
std::unique_ptr<TBitmap> SquareMask(int size, int from, int to) {
    auto mask = std::make_unique<TBitmap>();
    mask->SetPixelFormat(pf24bit);
    mask->SetSize(size, size);
    mask->Canvas()->Brush()->SetColor(clWhite);
    mask->Canvas()->FillRect({0, 0, size, size});
    mask->Canvas()->Brush()->SetColor(clBlack);
    mask->Canvas()->FillRect({from, from, to, to});
    return mask;
}

using TMaskSetter = std::function<void(TBitmap*)>;

template <class T>
TMaskSetter MaskOf(T* shaped) {
    return [shaped](TBitmap* mask) { shaped->SetMask(mask); };
}

template <class T>
T* Put(TForm* form) {
    auto* c = new T(form);
    c->SetParent(form);
    return c;
}

TvxRegionSpeedButton* SpeedButton(TForm* form) {
    auto* b = Put<TvxRegionSpeedButton>(form);
    b->SetBounds(20, 20, 25, 25);
    return b;
}

struct Subject {
    const char* name;
    bool window;  // the shape is the window's: the desktop shows round it, not a parent
    int reach;    // how far the drawing reaches outside the shape (a bevel)
    bool hover;  // painted with the pointer over its middle
    TMaskSetter (*make)(TForm* form);
};

const Subject kSubjects[] = {
    {"RaisedSpeedButton", false, 2, false, [](TForm* f) { return MaskOf(SpeedButton(f)); }},
    {"LatchedSpeedButton", false, 2, false,
     [](TForm* f) {
         TvxRegionSpeedButton* b = SpeedButton(f);
         b->SetGroupIndex(1);
         b->SetDown(true);
         return MaskOf(b);
     }},
    {"FlatSpeedButtonUnderThePointer", false, 2, true,
     [](TForm* f) {
         TvxRegionSpeedButton* b = SpeedButton(f);
         b->SetFlat(true);
         return MaskOf(b);
     }},
    {"GraphicControl", false, 0, false,
     [](TForm* f) {
         auto* c = Put<TvxRegionGraphicControl>(f);
         c->SetBounds(20, 20, 50, 50);
         c->SetColor(clLime);
         return MaskOf(c);
     }},
    {"RegionForm", true, 0, false, [](TForm* f) { return MaskOf(Put<TvxRegionForm>(f)); }},
    {"ObjectsForm", true, 0, false,
     [](TForm* f) {
         auto* of = Put<TvxObjectsForm>(f);
         of->SetPicture(SquareMask(kOld, 0, kOld).get());  // all black
         return MaskOf(of);
     }},
};

struct NewShape {
    const char* name;
    int size, from, to;
};

void PrintTo(const Subject& s, std::ostream* os) { *os << s.name; }
void PrintTo(const NewShape& s, std::ostream* os) { *os << s.name; }

const NewShape kNewShapes[] = {
    {"SameMaskSize", kOld, 8, 12},
    {"SmallerMask", 14, 6, 12},
};

class RegionReshape : public FormsTest,
                      public ::testing::WithParamInterface<std::tuple<Subject, NewShape>> {};

TEST_P(RegionReshape, WhatTheOldShapeCoveredShowsWhatLiesBeneath) {
    const auto& [subject, shape] = GetParam();
    // A control sits at (20, 20) of a form at the screen's origin; a shaped window is the form
    // itself, at (100, 100).
    const POINT origin = subject.window ? POINT{100, 100} : POINT{20, 20};
    TForm* form =
        subject.window ? MakeForm({100, 100, 300, 300}, clRed) : MakeForm({0, 0, 200, 120}, TColor(kParent));
    const TMaskSetter setMask = subject.make(form);
    setMask(SquareMask(kOld, 4, 16).get());
    form->Show();
    Settle();
    if (subject.hover) {
        InjectMouseMove({origin.x + 10, origin.y + 10});
        Settle();
    }
    const COLORREF beneath = subject.window ? ScreenPixel(5, 5) : kParent;
    auto at = [&](int x, int y) { return ScreenPixel(origin.x + x, origin.y + y); };
    ASSERT_NE(at(5, 10), beneath) << "the old shape is painted";
    ASSERT_NE(at(10, 10), beneath);

    setMask(SquareMask(shape.size, shape.from, shape.to).get());
    Settle();
    EXPECT_NE(at(10, 10), beneath) << "the new shape is painted";
    const int lo = shape.from - subject.reach, hi = shape.to + subject.reach;
    std::string stale;
    for (int y = 0; y < kOld; ++y)
        for (int x = 0; x < kOld; ++x) {
            const bool kept = x >= lo && x < hi && y >= lo && y < hi;
            if (!kept && at(x, y) != beneath)
                stale += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
        }
    EXPECT_EQ(stale, "") << "pixels of the old shape left on the screen";
}

INSTANTIATE_TEST_SUITE_P(, RegionReshape,
                         ::testing::Combine(::testing::ValuesIn(kSubjects), ::testing::ValuesIn(kNewShapes)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

} // namespace

// A shaped button with a raised bevel covers only its shape and bevel: round them the parent's
// own painting shows, and a lower sibling, as they would without the button; also where its
// plain face lay before it took the shape.
TEST_F(FormsTest, AShapedButtonShowsThePatternedParentAndALowerSiblingRoundItsShape) {
    constexpr COLORREF kStripe = RGB(255, 255, 0), kSibling = RGB(255, 0, 0);
    TForm* form = MakeForm({0, 0, 200, 120}, TColor(kParent));
    form->SetOnPaint(TNotifyEvent([form](TObject*) {  // yellow stripes on the even columns
        form->Canvas()->Brush()->SetColor(TColor(kStripe));
        for (int x = 0; x < 200; x += 2)
            form->Canvas()->FillRect({x, 0, x + 1, 120});
    }));
    auto* sibling = new TColorBlock<TGraphicControl>(form);  // lower: created first
    sibling->SetBounds(36, 16, 6, 6);                       // under the button's top-right corner
    sibling->SetColor(TColor(kSibling));
    sibling->SetParent(form);
    TvxRegionSpeedButton* b = SpeedButton(form);  // at (20, 20), shown plain, then shaped
    form->Show();
    Settle();
    b->SetMask(SquareMask(kOld, 4, 16).get());
    Settle();
    auto pattern = [](int x) { return x % 2 ? kParent : kStripe; };
    for (const POINT p : {POINT{20, 20}, POINT{21, 20}, POINT{21, 39}, POINT{38, 39}, POINT{39, 30}})
        EXPECT_EQ(ScreenPixel(p.x, p.y), pattern(p.x)) << "the parent at " << p.x << "," << p.y;
    EXPECT_EQ(ScreenPixel(38, 20), kSibling);
    EXPECT_EQ(ScreenPixel(39, 21), kSibling);
    EXPECT_EQ(ScreenPixel(37, 30), GetSysColor(COLOR_3DDKSHADOW)) << "the bevel";
    EXPECT_EQ(ScreenPixel(30, 30), GetSysColor(COLOR_BTNFACE)) << "the face";

    b->SetFlat(true);
    b->SetFlat(false);
    form->Invalidate();
    Settle();
    EXPECT_EQ(ScreenPixel(20, 20), kStripe) << "raised again, still only its shape";
    EXPECT_EQ(ScreenPixel(38, 20), kSibling);
}
