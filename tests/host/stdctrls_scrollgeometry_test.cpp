// Scroll bar geometry: arrows, thumb size and place, hit testing and the position of a dragged thumb.
#include "host/stdctrls/ScrollGeometry.h"

#include <climits>
#include <gtest/gtest.h>

// Each case builds a bar and compares its thumb. The 16 x 116 vertical bar has a track from 16 to
// 100, 84 pixels long. With no page, the 16-pixel square thumb has 68 pixels to travel, so
// position 50 puts it at 16 + 34 = 50. A page of 25 of 100 values gives a thumb of 84 * 25 / 100 =
// 21 pixels, and position 75 puts it at 100 - 21 = 79. A page of 1 in 10000 gets the smallest
// thumb, 8 pixels.
TEST(ScrollGeometry, ThumbLengthShowsThePageAndItsPlaceThePosition) {
    struct Case {
        const char* name;
        TRect bounds;
        TScrollBarKind kind;
        TScrollRange range;
        TRect thumb;  // empty: no thumb
    } cases[] = {
        // 16 x 116: arrows 16 high, track 84.
        {"no page: square thumb at the start", {0, 0, 16, 116}, sbVertical, {0, 100, 0, 0}, {0, 16, 16, 32}},
        {"no page: at the end", {0, 0, 16, 116}, sbVertical, {0, 100, 0, 100}, {0, 84, 16, 100}},
        {"no page: halfway", {0, 0, 16, 116}, sbVertical, {0, 100, 0, 50}, {0, 50, 16, 66}},
        {"page: a quarter of the track", {0, 0, 16, 116}, sbVertical, {0, 99, 25, 0}, {0, 16, 16, 37}},
        {"page: last position", {0, 0, 16, 116}, sbVertical, {0, 99, 25, 75}, {0, 79, 16, 100}},
        {"page: tiny page has the smallest thumb", {0, 0, 16, 116}, sbVertical, {0, 9999, 1, 0}, {0, 16, 16, 24}},
        {"horizontal bar offset in its control", {10, 50, 110, 66}, sbHorizontal, {0, 10, 0, 10}, {78, 50, 94, 66}},
        {"page holds the range: no thumb", {0, 0, 16, 116}, sbVertical, {0, 9, 10, 0}, {}},
        {"empty range: no thumb", {0, 0, 16, 116}, sbVertical, {5, 5, 0, 5}, {}},
        {"too short: no thumb", {0, 0, 16, 40}, sbVertical, {0, 100, 0, 0}, {}},
        {"extreme range does not overflow", {0, 0, 16, 116}, sbVertical, {INT_MIN, INT_MAX, 0, INT_MAX}, {0, 84, 16, 100}},
    };
    for (const Case& c : cases) {
        const TScrollGeometry g(c.bounds, c.kind, c.range);
        // An empty expected TRect has right 0, which no expected thumb has, so it marks the cases
        // without a thumb.
        if (c.thumb.right == 0) {
            EXPECT_FALSE(g.HasThumb()) << c.name;
            continue;
        }
        ASSERT_TRUE(g.HasThumb()) << c.name;
        EXPECT_EQ(g.Thumb(), c.thumb) << c.name;
    }
}

TEST(ScrollGeometry, ShortBarsShareTheirLengthBetweenTheArrows) {
    // 20 pixels cannot hold two 16-pixel arrows, so each arrow gets half and no track is left.
    const TScrollGeometry g({0, 0, 20, 16}, sbHorizontal, {0, 100, 0, 0});
    EXPECT_EQ(g.FirstArrow(), (TRect{0, 0, 10, 16}));
    EXPECT_EQ(g.SecondArrow(), (TRect{10, 0, 20, 16}));
    EXPECT_FALSE(g.HasThumb());
}

TEST(ScrollGeometry, HitTestingAndDraggingTheThumb) {
    const TScrollGeometry g({0, 0, 116, 16}, sbHorizontal, {0, 100, 0, 50});  // thumb at 50..66
    struct Hit {
        int x;
        TScrollPart part;
    } hits[] = {{0, TScrollPart::LineUp},     {15, TScrollPart::LineUp},  {16, TScrollPart::PageUp},
                {49, TScrollPart::PageUp},    {50, TScrollPart::Thumb},   {65, TScrollPart::Thumb},
                {66, TScrollPart::PageDown},  {99, TScrollPart::PageDown}, {100, TScrollPart::LineDown},
                {115, TScrollPart::LineDown}, {116, TScrollPart::Nowhere}};
    // A part includes its left edge and excludes its right, so x 15 is still the arrow and x 16 is
    // already the track.
    for (const Hit& h : hits) EXPECT_EQ(g.HitTest({h.x, 8}), h.part) << "x " << h.x;
    // y 16 is the bar's bottom edge, outside its 0..16 height.
    EXPECT_EQ(g.HitTest({50, 16}), TScrollPart::Nowhere);
    // PositionAt reads x as the thumb's leading edge. x 16 is position 0, and 84 (track end less
    // the thumb) is 100. x 50 gives (50 - 16) * 100 / 68 = 50.
    EXPECT_EQ(g.PositionAt(16), 0);
    EXPECT_EQ(g.PositionAt(50), 50);
    EXPECT_EQ(g.PositionAt(84), 100);
    EXPECT_EQ(g.PositionAt(-40), 0);   // dragged past the ends: clamped
    EXPECT_EQ(g.PositionAt(400), 100);
}
