// Grid geometry: where cells are, which show, what a point hits and how far the view scrolls.
#include "host/grids/GridGeometry.h"

#include <gtest/gtest.h>

namespace {

TGridSizes SizesOf(std::initializer_list<int> sizes) {
    TGridSizes s(64, int(sizes.size()));
    int i = 0;
    for (int v : sizes) s.SetSize(i++, v);
    return s;
}

// Columns 30, 40, 50, 60, 70 wide with one-pixel lines; column 0 fixed; scrolled to column 2;
// 150 pixels to show them in: 0 [0,30) | 2 [31,81) | 3 [82,142) | 4 [143,150) cut off.
struct Scrolled : ::testing::Test {
    TGridSizes sizes = SizesOf({30, 40, 50, 60, 70});
    TGridAxis axis{&sizes, 1, 2, 1, 150};
};

}  // namespace

TEST_F(Scrolled, SpansSkipTheCellsScrolledAwayAndCutAtTheEdge) {
    struct Case {
        int index;
        bool shows;
        int start, end;
    } cases[] = {{0, true, 0, 30}, {1, false, 0, 0}, {2, true, 31, 81}, {3, true, 82, 142}, {4, true, 143, 213}};
    for (const Case& c : cases) {
        TCellSpan s;
        ASSERT_EQ(axis.Span(c.index, s), c.shows) << c.index;
        if (c.shows) {
            EXPECT_EQ((std::pair{s.Start, s.End}), (std::pair{c.start, c.end})) << c.index;
        }
    }
    EXPECT_EQ(axis.FixedExtent(), 31);
    EXPECT_EQ(axis.LastVisible(), 4);
    EXPECT_EQ(axis.LastFullyVisible(), 3);
    EXPECT_EQ(axis.VisibleCount(), 2);
    EXPECT_EQ(axis.GridEnd(), 150);
}

TEST_F(Scrolled, PointsHitTheCellBeforeEachLineAndNothingOutside) {
    const std::pair<int, int> hits[] = {{-1, -1}, {0, 0}, {29, 0}, {30, 0}, {31, 2}, {81, 2},
                                        {82, 3}, {149, 4}, {150, -1}};
    for (auto [pos, cell] : hits) EXPECT_EQ(axis.CellAt(pos), cell) << pos;
}

TEST_F(Scrolled, TheViewScrollsJustFarEnoughToShowACellWhole) {
    // 119 pixels after the fixed column: the last column (70) fits, 70 + 61 does not.
    EXPECT_EQ(axis.MaxFirst(), 4);
    EXPECT_EQ(axis.FirstToShow(0), 2);  // fixed: always shows
    EXPECT_EQ(axis.FirstToShow(1), 1);  // before the view: becomes the first
    EXPECT_EQ(axis.FirstToShow(3), 2);  // already whole
    EXPECT_EQ(axis.FirstToShow(4), 4);  // 4 alone fits, 3 and 4 do not
    axis.ClientExtent = 500;
    EXPECT_EQ(axis.MaxFirst(), 1);      // everything fits: no scrolling
}

TEST_F(Scrolled, SizingLinesAreFoundWithinTheTolerance) {
    EXPECT_EQ(axis.SizingLine(30, 2), 0);
    EXPECT_EQ(axis.SizingLine(28, 2), 0);
    EXPECT_EQ(axis.SizingLine(27, 2), -1);
    EXPECT_EQ(axis.SizingLine(82, 2), 2);
    EXPECT_EQ(axis.SizingLine(60, 2), -1);
}

TEST(GridGeometry, HiddenCellsTakeNoRoomAndZeroWideOnesKeepTheirLine) {
    TGridSizes sizes = SizesOf({10, -1, 0, 10});
    TGridAxis axis{&sizes, 0, 0, 2, 100};
    TCellSpan s;
    EXPECT_FALSE(axis.Span(1, s));
    ASSERT_TRUE(axis.Span(2, s));
    EXPECT_EQ((std::pair{s.Start, s.End}), (std::pair{12, 12}));
    ASSERT_TRUE(axis.Span(3, s));
    EXPECT_EQ(s.Start, 14);
    EXPECT_EQ(axis.CellAt(12), 2);  // the zero-wide cell's line
    EXPECT_EQ(axis.GridEnd(), 26);  // the cells run out before the edge
    EXPECT_EQ(axis.CellAt(26), -1);
}

TEST(GridGeometry, AFixedAreaWiderThanTheClientLeavesNoScrollingCells) {
    TGridSizes sizes(64, 1000);
    TGridAxis axis{&sizes, 999, 999, 1, 100};
    EXPECT_GT(axis.FixedExtent(), 100);
    EXPECT_EQ(axis.VisibleCount(), 0);
    EXPECT_EQ(axis.CellAt(70), 1);
    EXPECT_EQ(axis.MaxFirst(), 999);
}

TEST(GridGeometry, CellRectsAndMouseToCellAgree) {
    TGridSizes cols(64, 5), rows(24, 5);
    // The classic new grid: 5 x 5, one fixed row and column, 64 x 24 cells, 1-pixel lines.
    TGridGeometry g{{&cols, 1, 1, 1, 200}, {&rows, 1, 1, 1, 60}};
    const TRect r = g.CellRect(2, 1);
    EXPECT_EQ(r.left, 130);
    EXPECT_EQ(r.top, 25);
    EXPECT_EQ(r.right, 194);
    EXPECT_EQ(r.bottom, 49);
    EXPECT_EQ(g.MouseToCell(r.left, r.top), (TGridCoord{2, 1}));
    EXPECT_EQ(g.MouseToCell(199, 59), (TGridCoord{3, 2}));
    const TRect cut = g.CellRect(3, 2);  // cut off by the client's edges
    EXPECT_EQ(cut.right, 200);
    EXPECT_EQ(cut.bottom, 60);
    const TRect none = g.CellRect(4, 4);
    EXPECT_TRUE(none.right <= none.left);
    EXPECT_EQ(g.MouseToCell(-1, 5), (TGridCoord{-1, -1}));
}

TEST(GridSizes, TableIsMadeOnlyForCustomSizesAndFollowsEdits) {
    TGridSizes s(64, 4);
    s.SetSize(2, 64);
    EXPECT_FALSE(s.Custom());
    s.SetSize(1, 10);
    s.SetSize(3, 30);
    s.Move(1, 3);  // 64 64 30 10
    EXPECT_EQ(s.Size(2), 30);
    EXPECT_EQ(s.Size(3), 10);
    s.Delete(0);
    s.Insert(0);
    s.SetCount(5);
    EXPECT_EQ((std::vector{s.Size(0), s.Size(1), s.Size(2), s.Size(3), s.Size(4)}),
              (std::vector{64, 64, 30, 10, 64}));
    s.SetDefault(20);
    EXPECT_FALSE(s.Custom());
    EXPECT_EQ(s.Size(3), 20);
}
