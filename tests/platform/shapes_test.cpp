// Lines, figures, rectangles, edges and frame controls, checked on pixels.
#include "platform/Gdi.h"
#include "platform/GdiRect.h"
#include "support/Canvas.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using vxtest::Canvas;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0);

// Selects an object for the lifetime of the guard, then puts the previous one back and deletes it.
class Use {
  public:
    // The initialisers use the parameters rather than the members, so their order does not matter
    // here; old_ holds whatever was selected before, and that is what the destructor puts back.
    Use(HDC dc, HGDIOBJ obj) : dc_(dc), obj_(obj), old_(SelectObject(dc, obj)) {}
    // Putting old_ back first means obj_ is no longer selected into dc_ when it is deleted.
    ~Use() {
        SelectObject(dc_, old_);
        DeleteObject(obj_);
    }

  private:
    HDC dc_;
    HGDIOBJ obj_, old_;
};

// PS_GEOMETRIC is combined with the caller's end cap, join or dash bits and a solid brush of
// colour c. The width is in logical units. No custom dash array is passed.
HPEN GeometricPen(UINT style, int width, COLORREF c = kBlack) {
    const LOGBRUSH lb{BS_SOLID, c, 0};
    return ExtCreatePen(PS_GEOMETRIC | style, DWORD(width), &lb, 0, nullptr);
}

// Takes the rows by value and reverses each one, so the caller's mask stays intact. A mask equal
// to its own mirror is symmetric left to right.
std::vector<std::string> MirrorX(std::vector<std::string> rows) {
    for (auto& r : rows)
        std::reverse(r.begin(), r.end());
    return rows;
}

// Reverses the order of the rows, giving an upside-down copy for the top-to-bottom symmetry check.
std::vector<std::string> MirrorY(std::vector<std::string> rows) {
    std::reverse(rows.begin(), rows.end());
    return rows;
}

// The smallest rectangle holding every pixel of colour c; empty when there is none.
RECT InkBox(const Canvas& c, COLORREF ink) {
    // Starts as an inverted box, so the first matching pixel sets all four sides. Right and bottom
    // are exclusive (x + 1, y + 1): one pixel at (3,5) gives {3,5,4,6}.
    RECT box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            if (c.At(x, y) == ink)
                box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y),
                       std::max<LONG>(box.right, x + 1), std::max<LONG>(box.bottom, y + 1)};
    // left only stays INT_MAX when no pixel matched, and then an all-zero RECT is returned so it
    // compares equal to an empty expectation.
    return box.left == INT_MAX ? RECT{} : box;
}

} // namespace

// ---- Lines ----

TEST(Lines, EndPointIsLeftOut) {
    struct Case {
        POINT a, b;
    };
    // The cases cover horizontal, vertical, diagonal, reversed and steep lines, and a zero-length
    // line from (4,4) to (4,4).
    const Case cases[] = {{{2, 2}, {12, 2}}, {{2, 2}, {2, 12}}, {{2, 2}, {12, 12}}, {{12, 12}, {2, 2}},
                          {{3, 2}, {5, 13}}, {{13, 3}, {2, 7}}, {{4, 4}, {4, 4}}};
    for (const Case& c : cases) {
        Canvas canvas(16, 16);
        MoveToEx(canvas.Dc(), c.a.x, c.a.y, nullptr);
        ASSERT_TRUE(LineTo(canvas.Dc(), c.b.x, c.b.y));
        // A line touches one pixel per step along its longer axis, with the end pixel left out.
        // For (3,2) to (5,13), dx = 2 and dy = 11, so 11 black pixels are expected.
        const int steps = std::max(std::abs(c.b.x - c.a.x), std::abs(c.b.y - c.a.y));
        EXPECT_EQ(canvas.Count(kBlack), steps) << c.a.x << "," << c.a.y << " to " << c.b.x << "," << c.b.y;
        EXPECT_EQ(canvas.At(c.b.x, c.b.y), kWhite);
        // A zero-length line draws nothing, so the start pixel is only checked when there is at
        // least one step.
        if (steps) {
            EXPECT_EQ(canvas.At(c.a.x, c.a.y), kBlack);
        }
    }
}

TEST(Lines, ReverseLineCoversTheSamePixelsBetweenTheEnds) {
    Canvas forward(12, 8), backward(12, 8);
    // The comma operator keeps the move and the draw on one line; only the side effects matter.
    MoveToEx(forward.Dc(), 1, 1, nullptr), LineTo(forward.Dc(), 9, 5);
    MoveToEx(backward.Dc(), 9, 5, nullptr), LineTo(backward.Dc(), 1, 1);
    auto f = forward.Mask(kBlack), b = backward.Mask(kBlack);
    // Each direction includes its start and leaves out its end. Clearing (1,1) in the forward mask
    // and (9,5) in the backward one, indexed [y][x], leaves only the shared pixels in between.
    f[1][1] = b[5][9] = '.';
    EXPECT_EQ(f, b);
}

TEST(Lines, LineToMovesTheCurrentPositionAndFollowsTheViewport) {
    Canvas canvas(12, 12);
    HDC dc = canvas.Dc();
    // Logical (0,0) maps to device (2,3). The first line covers device columns 2..5 on row 3. The
    // second starts at (6,3) and runs down rows 3..6, leaving out row 7.
    SetViewportOrgEx(dc, 2, 3, nullptr);
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, 4, 0);
    LineTo(dc, 4, 4);
    POINT at{};
    // The current position is reported in logical units, so it is (4,4) and not the device point
    // (6,7).
    GetCurrentPositionEx(dc, &at);
    EXPECT_EQ(at, (POINT{4, 4}));
    const std::vector<std::string> expected = {
        "............", "............", "............", "..#####.....", "......#.....", "......#.....",
        "......#.....", "............", "............", "............", "............", "............"};
    EXPECT_EQ(canvas.Mask(kBlack), expected);
}

TEST(Lines, PenStylesDrawTheirDashes) {
    struct Case {
        int style;
        // A run list of {18, 6} means 18 pixels on, then 6 off, repeated.
        std::vector<int> runs; // on, off, on, ... pixels; empty for no pixels
    };
    const Case cases[] = {{PS_SOLID, {60}},
                          {PS_DASH, {18, 6}},
                          {PS_DOT, {3, 3}},
                          {PS_DASHDOT, {9, 6, 3, 6}},
                          {PS_DASHDOTDOT, {9, 3, 3, 3, 3, 3}},
                          {PS_NULL, {}}};
    for (const Case& c : cases) {
        std::string dashes, gaps;
        // Alternate runs are appended as on ('#') into dashes and as off into gaps, until at least
        // 60 pixels are built. For PS_DASH: 18 + 6 + 18 + 6 + 18 = 66. An empty run list skips the
        // loop.
        for (std::size_t i = 0; dashes.size() < 60 && !c.runs.empty(); ++i) {
            const int n = c.runs[i % c.runs.size()];
            dashes += std::string(std::size_t(n), i % 2 ? '.' : '#');
            gaps += std::string(std::size_t(n), i % 2 ? '#' : '.');
        }
        // Each is cut to the 60 pixels of the line from x = 0 to the left-out end at x = 60, then
        // padded with four '.' for columns 60..63, which stay untouched.
        dashes.resize(60, '.'), gaps.resize(60, '.');
        dashes += "....", gaps += "....";
        // PS_NULL draws nothing, and nothing is painted in its gaps either, so the expected red
        // row is all '.' as well.
        if (c.runs.empty()) gaps = dashes;
        for (int mode : {TRANSPARENT, OPAQUE}) {
            Canvas canvas(64, 1);
            Use pen(canvas.Dc(), CreatePen(c.style, 1, kBlack));
            SetBkMode(canvas.Dc(), mode);
            SetBkColor(canvas.Dc(), kRed);
            MoveToEx(canvas.Dc(), 0, 0, nullptr);
            LineTo(canvas.Dc(), 60, 0);
            // The dash pattern does not depend on the background mode. Only OPAQUE fills the gaps
            // with the background colour, red here; TRANSPARENT leaves them white.
            EXPECT_EQ(canvas.Mask(kBlack)[0], dashes) << "style " << c.style;
            EXPECT_EQ(canvas.Mask(kRed)[0], mode == OPAQUE ? gaps : std::string(64, '.'))
                << "style " << c.style;
        }
    }
}

TEST(Lines, DashesRunOnAcrossPolylineCorners) {
    Canvas canvas(8, 8);
    Use pen(canvas.Dc(), CreatePen(PS_DOT, 1, kBlack));
    SetBkMode(canvas.Dc(), TRANSPARENT);
    const POINT pts[] = {{0, 1}, {4, 1}, {4, 7}};
    // If the dot pattern restarted at the corner, (4,1) would begin a new 'on' run together with
    // (4,2) and (4,3). Instead, (4,2) is pixel 5 and off, and (4,3)..(4,5) are pixels 6..8.
    ASSERT_TRUE(Polyline(canvas.Dc(), pts, 3));
    // Pixels 0..2 on, 3..5 off, 6..8 on: the corner (4,1) is pixel 4.
    const std::vector<std::string> expected = {"........", "###.....", "........", "....#...",
                                               "....#...", "....#...", "........", "........"};
    EXPECT_EQ(canvas.Mask(kBlack), expected);
}

TEST(Lines, WideLinesHaveTheirEndsAndJoins) {
    struct Case {
        const char* name;
        HPEN (*pen)();
        // -1 skips the count; only the round cap leaves it unchecked.
        int count;       // black pixels of the line from (5,10) to (25,10)
        bool leftCap[2]; // (3,10) and (3,8)
    };
    // The line spans 20 columns and 5 rows. A flat cap stops at the ends: 20 x 5 = 100 pixels. A
    // square cap reaches about half a width past each end: 25 x 5 = 125 pixels. The round cap
    // covers (3,10) on the axis but not the corner (3,8).
    const Case cases[] = {
        {"flat", [] { return GeometricPen(PS_ENDCAP_FLAT, 5); }, 100, {false, false}},
        {"square", [] { return GeometricPen(PS_ENDCAP_SQUARE, 5); }, 125, {true, true}},
        {"round", [] { return CreatePen(PS_SOLID, 5, kBlack); }, -1, {true, false}},
    };
    for (const Case& c : cases) {
        Canvas canvas(32, 20);
        Use pen(canvas.Dc(), c.pen());
        MoveToEx(canvas.Dc(), 5, 10, nullptr);
        LineTo(canvas.Dc(), 25, 10);
        if (c.count >= 0) {
            EXPECT_EQ(canvas.Count(kBlack), c.count) << c.name;
        }
        // A width of 5 centred on row 10 covers rows 8..12, so the exclusive bottom is 13.
        EXPECT_EQ(InkBox(canvas, kBlack).top, 8) << c.name << ": five rows centred on the line";
        EXPECT_EQ(InkBox(canvas, kBlack).bottom, 13) << c.name;
        EXPECT_EQ(canvas.At(3, 10) == kBlack, c.leftCap[0]) << c.name;
        EXPECT_EQ(canvas.At(3, 8) == kBlack, c.leftCap[1]) << c.name;
        EXPECT_EQ(canvas.At(5, 8), kBlack) << c.name;
    }

    struct Join {
        UINT join;
        bool tip, inner; // (27,18): the mitre's tip; (26,19): inside every join
    };
    for (const Join& j : {Join{PS_JOIN_MITER, true, true}, Join{PS_JOIN_BEVEL, false, true},
                          Join{PS_JOIN_ROUND, false, true}}) {
        Canvas canvas(40, 40);
        Use pen(canvas.Dc(), GeometricPen(PS_ENDCAP_FLAT | j.join, 5));
        // The polyline turns a right angle at (25,20). Its outer corner lies towards (27,18),
        // which only a mitre join reaches, while (26,19) lies inside the band of every join.
        const POINT pts[] = {{5, 20}, {25, 20}, {25, 38}};
        ASSERT_TRUE(Polyline(canvas.Dc(), pts, 3));
        EXPECT_EQ(canvas.At(27, 18) == kBlack, j.tip) << "join " << j.join;
        EXPECT_EQ(canvas.At(26, 19) == kBlack, j.inner) << "join " << j.join;
        // With a flat cap the vertical leg ends at y = 38, so row 37 is the last one inked and row
        // 38 stays white.
        EXPECT_EQ(canvas.At(27, 37), kBlack) << "flat end stops at the end point";
        EXPECT_EQ(canvas.At(27, 38), kWhite);
    }
}

TEST(Lines, GeometricDashesAreMeasuredInPenWidths) {
    Canvas canvas(40, 8);
    // For a geometric pen the dash lengths scale with the width. At width 2, a dash of 3 widths is
    // 6 pixels and a gap of 1 width is 2 pixels, which gives four 8-pixel periods over columns
    // 0..31.
    Use pen(canvas.Dc(), GeometricPen(PS_DASH | PS_ENDCAP_FLAT, 2));
    MoveToEx(canvas.Dc(), 0, 4, nullptr);
    LineTo(canvas.Dc(), 32, 4);
    // Dashes of 3 widths, gaps of 1: 6 on, 2 off.
    EXPECT_EQ(canvas.Mask(kBlack)[4], "######..######..######..######..........");
}

// ---- Figures ----

TEST(Figures, RectangleOutlinesAndFillsInsideItsBox) {
    struct Case {
        bool nullPen, nullBrush;
        RECT black, red; // bounding boxes of the outline and of the fill
        int redCount;
    };
    // The outline of the box (1,1)-(11,11) covers columns and rows 1..10. That is a ring of 100 -
    // 64 = 36 pixels around an 8 x 8 red fill. With a null pen the fill covers 1..9 instead: 9 x 9
    // = 81 pixels.
    const Case cases[] = {
        {false, false, {1, 1, 11, 11}, {2, 2, 10, 10}, 64},
        {true, false, {}, {1, 1, 10, 10}, 81}, // null pen: one pixel smaller
        {false, true, {1, 1, 11, 11}, {}, 0},
    };
    for (const Case& c : cases) {
        Canvas canvas(12, 12);
        HDC dc = canvas.Dc();
        Use brush(dc, CreateSolidBrush(kRed));
        // The stock objects are not deleted and not restored. Each case uses a fresh canvas.
        if (c.nullPen) SelectObject(dc, GetStockObject(NULL_PEN));
        if (c.nullBrush) SelectObject(dc, GetStockObject(NULL_BRUSH));
        ASSERT_TRUE(Rectangle(dc, 1, 1, 11, 11));
        EXPECT_EQ(InkBox(canvas, kBlack), c.black);
        EXPECT_EQ(InkBox(canvas, kRed), c.red);
        EXPECT_EQ(canvas.Count(kRed), c.redCount);
        EXPECT_EQ(canvas.Count(kBlack), c.nullPen ? 0 : 36);
    }
    Canvas swapped(12, 12);
    // With the corners given in reverse order, the outline lands in the same box.
    Rectangle(swapped.Dc(), 11, 11, 1, 1);
    EXPECT_EQ(InkBox(swapped, kBlack), (RECT{1, 1, 11, 11})) << "corners the wrong way round";
}

TEST(Figures, CircleOutline) {
    Canvas canvas(10, 10);
    // The default pen is one-pixel black, and the null brush keeps the inside white, so only the
    // outline shows.
    SelectObject(canvas.Dc(), GetStockObject(NULL_BRUSH));
    Ellipse(canvas.Dc(), 0, 0, 10, 10);
    const std::vector<std::string> expected = {"...####...", "..#....#..", ".#......#.", "#........#",
                                               "#........#", "#........#", "#........#", ".#......#.",
                                               "..#....#..", "...####..."};
    EXPECT_EQ(canvas.Mask(kBlack), expected);
}

TEST(Figures, EllipseAndRoundRectOutlinesAreSymmetricAndTouchTheirBox) {
    struct Case {
        int w, h, cornerW, cornerH; // cornerW < 0: an ellipse
    };
    // Thin boxes (1 x 9, 2 x 9, 9 x 2) and a corner larger than the box (9 x 9 with 20 x 20) are
    // included as edge cases.
    const Case cases[] = {{10, 10, -1, 0}, {11, 7, -1, 0}, {16, 5, -1, 0},  {1, 9, -1, 0},  {2, 9, -1, 0},
                          {9, 2, -1, 0},   {3, 3, -1, 0},  {20, 13, -1, 0}, {40, 3, -1, 0}, {20, 12, 8, 6},
                          {15, 15, 5, 9},  {9, 9, 20, 20}, {12, 7, 1, 1},   {30, 20, 7, 7}};
    for (const Case& c : cases) {
        for (bool wide : {false, true}) {
            // A margin of 4 pixels on each side leaves room for the wide pen, which spills 1 pixel
            // outside the box.
            Canvas canvas(c.w + 8, c.h + 8);
            HDC dc = canvas.Dc();
            SelectObject(dc, GetStockObject(NULL_BRUSH));
            Use pen(dc, CreatePen(PS_SOLID, wide ? 3 : 1, kBlack));
            if (c.cornerW < 0)
                Ellipse(dc, 4, 4, 4 + c.w, 4 + c.h);
            else
                RoundRect(dc, 4, 4, 4 + c.w, 4 + c.h, c.cornerW, c.cornerH);
            const auto mask = canvas.Mask(kBlack);
            const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h) + (wide ? " wide" : "");
            EXPECT_EQ(mask, MirrorX(mask)) << what;
            EXPECT_EQ(mask, MirrorY(mask)) << what;
            // A 3-pixel pen is centred on the outline, so it reaches 1 pixel past each side of the
            // box. A 1-pixel pen stays inside the box.
            const int grow = wide ? 1 : 0;
            EXPECT_EQ(InkBox(canvas, kBlack), (RECT{4 - grow, 4 - grow, 4 + c.w + grow, 4 + c.h + grow}))
                << what;
        }
    }
}

TEST(Figures, ArcRunsCounterClockwise) {
    // Box (1,1)-(22,22): centre (11,11), radius 10. Rays towards the east, north, west, south.
    const POINT east{21, 11}, north{11, 1}, west{1, 11}, south{11, 21};
    struct Case {
        POINT from, to;
        const char* quadrants; // pixels strictly inside: upper right, upper left, lower left, lower right
    };
    const Case cases[] = {{east, north, "1000"}, {north, west, "0100"}, {west, south, "0010"},
                          {south, east, "0001"}, {north, east, "0111"}, {east, east, "1111"}};
    for (const Case& c : cases) {
        Canvas canvas(23, 23);
        ASSERT_TRUE(Arc(canvas.Dc(), 1, 1, 22, 22, c.from.x, c.from.y, c.to.x, c.to.y));
        int count[4] = {};
        // The centre row and column (x = 11, y = 11) are skipped, so the pixels where an arc
        // crosses an axis count for no quadrant. The quadrant index is 0 for upper right, 1 for
        // upper left, 2 for lower left and 3 for lower right.
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 23; ++x)
                if (canvas.At(x, y) == kBlack && x != 11 && y != 11)
                    ++count[y < 11 ? (x > 11 ? 0 : 1) : (x < 11 ? 2 : 3)];
        std::string seen;
        for (int n : count)
            seen += n > 3 ? '1' : '0';
        EXPECT_EQ(seen, c.quadrants) << "from " << c.from.x << "," << c.from.y << " to " << c.to.x << ","
                                     << c.to.y;
    }
}

TEST(Figures, PieAndChordFillTheirPart) {
    struct Case {
        BOOL (*draw)(HDC, int, int, int, int, int, int, int, int);
        std::vector<POINT> red, white, black;
    };
    const Case cases[] = {
        // The upper right quarter: the radii meet at the centre.
        {Pie, {{15, 7}, {17, 5}, {12, 3}}, {{7, 15}, {5, 5}, {16, 16}}, {{11, 11}, {16, 11}, {11, 5}}},
        // Cut off by the line from (21,11) to (11,1).
        {Chord, {{17, 5}, {16, 4}}, {{14, 8}, {12, 10}, {7, 15}}, {{16, 6}, {21, 11}, {11, 1}}},
    };
    for (const Case& c : cases) {
        Canvas canvas(23, 23);
        Use brush(canvas.Dc(), CreateSolidBrush(kRed));
        // Both figures take the same box and rays: from the east point (21,11) counter-clockwise
        // to the north point (11,1).
        ASSERT_TRUE(c.draw(canvas.Dc(), 1, 1, 22, 22, 21, 11, 11, 1));
        for (POINT p : c.red)
            EXPECT_EQ(canvas.At(p.x, p.y), kRed) << p.x << "," << p.y;
        for (POINT p : c.white)
            EXPECT_EQ(canvas.At(p.x, p.y), kWhite) << p.x << "," << p.y;
        for (POINT p : c.black)
            EXPECT_EQ(canvas.At(p.x, p.y), kBlack) << p.x << "," << p.y;
    }
}

TEST(Figures, PolygonFillModes) {
    // A five-pointed star: its middle is wound round twice.
    const POINT star[] = {{20, 2}, {31, 36}, {3, 14}, {37, 14}, {9, 36}};
    // Two overlapping squares, the second either way round.
    const POINT same[] = {{2, 2}, {22, 2}, {22, 22}, {2, 22}, {12, 12}, {32, 12}, {32, 32}, {12, 32}};
    // The second square is wound the other way, so inside the overlap the two windings cancel to
    // zero.
    const POINT reversed[] = {{2, 2}, {22, 2}, {22, 22}, {2, 22}, {12, 12}, {12, 32}, {32, 32}, {32, 12}};
    struct Case {
        const POINT* pts;
        std::vector<INT> counts;
        int mode;
        bool middleFilled; // (20,20) for the star, (17,17) for the squares
        POINT middle;
    };
    // Inside the star's centre, and inside the overlap of the two squares, the winding number is
    // 2. ALTERNATE leaves an even count unfilled and WINDING fills any non-zero count. (5,5) lies
    // only in the first square and is never reached by the star.
    const Case cases[] = {{star, {5}, ALTERNATE, false, {20, 20}},
                          {star, {5}, WINDING, true, {20, 20}},
                          {same, {4, 4}, ALTERNATE, false, {17, 17}},
                          {same, {4, 4}, WINDING, true, {17, 17}},
                          {reversed, {4, 4}, WINDING, false, {17, 17}}};
    for (const Case& c : cases) {
        Canvas canvas(40, 40);
        HDC dc = canvas.Dc();
        Use brush(dc, CreateSolidBrush(kRed));
        SelectObject(dc, GetStockObject(NULL_PEN));
        SetPolyFillMode(dc, c.mode);
        ASSERT_TRUE(PolyPolygon(dc, c.pts, c.counts.data(), int(c.counts.size())));
        EXPECT_EQ(canvas.At(c.middle.x, c.middle.y) == kRed, c.middleFilled) << "mode " << c.mode;
        // A pointer comparison: only the star cases expect (5,5) to stay unfilled.
        EXPECT_EQ(canvas.At(5, 5) == kRed, c.pts != star) << "mode " << c.mode;
    }
    // Edges on the left and top are inside, those on the right and bottom outside.
    Canvas canvas(14, 14);
    Use brush(canvas.Dc(), CreateSolidBrush(kRed));
    SelectObject(canvas.Dc(), GetStockObject(NULL_PEN));
    // The fill covers columns and rows 2..11: 10 x 10 = 100 pixels, with the right and bottom
    // edges left out.
    const POINT square[] = {{2, 2}, {12, 2}, {12, 12}, {2, 12}};
    Polygon(canvas.Dc(), square, 4);
    EXPECT_EQ(InkBox(canvas, kRed), (RECT{2, 2, 12, 12}));
    EXPECT_EQ(canvas.Count(kRed), 100);
}

TEST(Figures, InsideFrameKeepsTheBandInsideTheBox) {
    struct Case {
        int style;
        int bandLeft; // first column of the left band on row 20, five columns wide
    };
    // PS_INSIDEFRAME moves the 5-pixel band inward, so on row 20 it covers columns 10..14.
    // PS_SOLID centres it on the edge at x = 10: with a half width of 2, it covers 8..12.
    for (const Case& c : {Case{PS_INSIDEFRAME, 10}, Case{PS_SOLID, 8}}) {
        for (bool ellipse : {false, true}) {
            Canvas canvas(40, 40);
            HDC dc = canvas.Dc();
            SelectObject(dc, GetStockObject(NULL_BRUSH));
            Use pen(dc, CreatePen(c.style, 5, kBlack));
            if (ellipse)
                Ellipse(dc, 10, 10, 30, 30);
            else
                Rectangle(dc, 10, 10, 30, 30);
            const std::string row = canvas.Mask(kBlack)[20];
            EXPECT_EQ(row.find('#'), std::size_t(c.bandLeft))
                << "style " << c.style << (ellipse ? " ellipse" : "");
            // The first white column after the band sits exactly 5 columns on, which checks the
            // band's width and not only its start.
            EXPECT_EQ(row.find('.', std::size_t(c.bandLeft)), std::size_t(c.bandLeft + 5));
            if (c.style == PS_INSIDEFRAME) {
                EXPECT_EQ(InkBox(canvas, kBlack), (RECT{10, 10, 30, 30}));
            }
        }
    }
}

TEST(Figures, EveryPixelOfAFigureIsWrittenOnce) {
    // Inverting draws leave a pixel painted twice unchanged, so they must match a plain draw.
    const POINT star[] = {{20, 2}, {31, 36}, {3, 14}, {37, 14}, {9, 36}};
    const POINT zigzag[] = {{3, 5}, {35, 8}, {5, 20}, {36, 30}, {30, 4}};
    const std::function<void(HDC)> figures[] = {
        [](HDC dc) { Rectangle(dc, 3, 4, 33, 30); },
        [](HDC dc) { Ellipse(dc, 3, 4, 33, 30); },
        [](HDC dc) { RoundRect(dc, 3, 4, 33, 30, 12, 9); },
        [](HDC dc) { Pie(dc, 3, 4, 33, 30, 30, 4, 3, 30); },
        [](HDC dc) { Chord(dc, 3, 4, 33, 30, 3, 4, 33, 12); },
        [](HDC dc) { Arc(dc, 3, 4, 33, 30, 3, 4, 33, 12); },
        [&](HDC dc) { SetPolyFillMode(dc, WINDING), Polygon(dc, star, 5); },
    };
    for (int width : {1, 4}) {
        for (int style : {PS_SOLID, PS_DOT}) {
            for (std::size_t i = 0; i < std::size(figures); ++i) {
                Canvas plain(40, 40), inverted(40, 40);
                // With R2_NOT, a white pixel painted once turns black and a pixel painted twice
                // turns white again. So the masks match only if no pixel is painted an even number
                // of times.
                for (Canvas* c : {&plain, &inverted}) {
                    Use pen(c->Dc(), CreatePen(style, width, kBlack));
                    Use brush(c->Dc(), CreateSolidBrush(kBlack));
                    // With the default OPAQUE background, the gaps of PS_DOT are painted in the
                    // background colour. Making it black lets the plain draw and the inverted draw
                    // ink the same pixels.
                    SetBkColor(c->Dc(), kBlack);
                    if (c == &inverted) SetROP2(c->Dc(), R2_NOT);
                    figures[i](c->Dc());
                }
                EXPECT_EQ(inverted.Mask(kBlack), plain.Mask(kBlack)) << "figure " << i << ", width " << width;
            }
        }
    }
    Canvas plain(40, 40), inverted(40, 40);
    for (Canvas* c : {&plain, &inverted}) {
        Use pen(c->Dc(), CreatePen(PS_SOLID, 5, kBlack));
        if (c == &inverted) SetROP2(c->Dc(), R2_NOT);
        Polyline(c->Dc(), zigzag, 5);
    }
    // The zigzag crosses itself. A wide line drawn as separate segments would paint the crossings
    // and joins twice, and under R2_NOT those pixels would turn white.
    EXPECT_EQ(inverted.Mask(kBlack), plain.Mask(kBlack)) << "a wide polyline is one area";
}

TEST(Figures, DashesOfACurveDoNotDependOnTheClip) {
    Canvas whole(40, 40), halves(40, 40);
    for (Canvas* c : {&whole, &halves}) {
        HDC dc = c->Dc();
        Use pen(dc, CreatePen(PS_DASHDOT, 1, kBlack));
        SelectObject(dc, GetStockObject(NULL_BRUSH));
        SetBkMode(dc, TRANSPARENT);
        if (c == &whole) {
            RoundRect(dc, 2, 3, 38, 31, 20, 14);
            continue;
        }
        // The two clip strips meet at y = 13 and together cover the canvas. If the dash pattern
        // restarted for each clipped draw, the halves would differ from the whole.
        for (RECT part : {RECT{0, 0, 40, 13}, RECT{0, 13, 40, 40}}) {
            // SaveDC and RestoreDC(dc, -1) wrap each strip, so the first clip is gone before the
            // second one is set.
            SaveDC(dc);
            IntersectClipRect(dc, part.left, part.top, part.right, part.bottom);
            RoundRect(dc, 2, 3, 38, 31, 20, 14);
            RestoreDC(dc, -1);
        }
    }
    EXPECT_EQ(halves.Mask(kBlack), whole.Mask(kBlack));
    Canvas solid(40, 40);
    SelectObject(solid.Dc(), GetStockObject(NULL_BRUSH));
    RoundRect(solid.Dc(), 2, 3, 38, 31, 20, 14);
    // PS_DASHDOT is on for 9 + 3 of every 24 pixels, about half. A dashed outline with between a
    // third and two thirds of the solid outline's pixels shows that dashes were applied at all.
    EXPECT_GT(whole.Count(kBlack), solid.Count(kBlack) / 3);
    EXPECT_LT(whole.Count(kBlack), solid.Count(kBlack) * 2 / 3);
}

TEST(Figures, HugeFiguresDrawTheirVisiblePart) {
    Canvas canvas(16, 16);
    HDC dc = canvas.Dc();
    Use brush(dc, CreateSolidBrush(kRed));
    Use pen(dc, GeometricPen(PS_DASH | PS_ENDCAP_FLAT, 3));
    // Coordinates of 100000000 reach far beyond the 16 x 16 canvas. Each call must still succeed
    // and draw the visible part.
    const int big = 100000000;
    EXPECT_TRUE(Ellipse(dc, -big, -big, big, big));
    EXPECT_EQ(canvas.Count(kRed), 16 * 16) << "the inside of a huge ellipse";
    EXPECT_TRUE(RoundRect(dc, -big, -big, big, big, big, big));
    // RoundRect and Pie are only checked for success. The ellipse has already turned every pixel
    // red, so their ink is not measured.
    EXPECT_TRUE(Pie(dc, -big, -big, big, big, big, 0, 0, -big));
    canvas.Clear(kWhite);
    // The canvas is cleared to white first, so only the line's pixels are black. More than 16
    // black pixels means more than a single row, which fits a pen 3 wide.
    EXPECT_TRUE(MoveToEx(dc, -big, 8, nullptr));
    EXPECT_TRUE(LineTo(dc, big, 8));
    EXPECT_GT(canvas.Count(kBlack), 16) << "the dashes of a huge line";
    // The stock pen is now selected, so the Use guard later puts the original pen back and deletes
    // the geometric pen, which is no longer selected.
    SelectObject(dc, GetStockObject(BLACK_PEN));
    EXPECT_TRUE(LineTo(dc, -big, 9));
}

// ---- Rectangles without the pen ----

TEST(RectCalls, FillFrameAndInvert) {
    Canvas canvas(12, 12);
    HDC dc = canvas.Dc();
    HBRUSH red = CreateSolidBrush(kRed);
    // An XOR raster mode is set so the counts show which calls follow it and which ignore it.
    SetROP2(dc, R2_XORPEN);
    const RECT r{2, 2, 8, 6};
    ASSERT_TRUE(FillRect(dc, &r, red));
    EXPECT_EQ(canvas.Count(kRed), 24) << "FillRect ignores the raster operation";
    // The brush handle here is the value COLOR_BTNSHADOW + 1, not a created brush. The frame of
    // the 6 x 4 rectangle is 16 pixels, which leaves 4 x 2 = 8 red pixels inside.
    ASSERT_TRUE(FrameRect(dc, &r, reinterpret_cast<HBRUSH>(std::uintptr_t(COLOR_BTNSHADOW + 1))));
    EXPECT_EQ(canvas.Count(GetSysColor(COLOR_BTNSHADOW)), 16) << "a system colour index + 1 names its brush";
    EXPECT_EQ(canvas.Count(kRed), 8);
    const RECT all{0, 0, 12, 12};
    ASSERT_TRUE(InvertRect(dc, &all));
    // Inverting the whole canvas turns the 120 white pixels black. The 24 coloured ones become
    // other colours; red (255,0,0) becomes (0,255,255).
    EXPECT_EQ(canvas.Count(kBlack), 144 - 24);
    EXPECT_EQ(canvas.At(4, 4), RGB(0, 255, 255));
    DeleteObject(red);
}

TEST(RectCalls, FocusRectIsDottedAndUndoesItself) {
    Canvas canvas(16, 12);
    HDC dc = canvas.Dc();
    // The viewport origin shifts r to device columns 2..11 and rows 3..8.
    SetViewportOrgEx(dc, 1, 0, nullptr);
    const RECT r{1, 3, 11, 9};
    ASSERT_TRUE(DrawFocusRect(dc, &r));
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool onFrame =
                x >= 2 && x < 12 && y >= 3 && y < 9 && (x == 2 || x == 11 || y == 3 || y == 8);
            // On the frame, only pixels with an even x + y are black. For example, (2,4) is black
            // and (3,4) is not.
            EXPECT_EQ(canvas.At(x, y) == kBlack, onFrame && (x + y) % 2 == 0) << x << "," << y;
        }
    }
    // The focus rectangle is drawn by inverting, so a second identical call restores every pixel
    // to white.
    ASSERT_TRUE(DrawFocusRect(dc, &r));
    EXPECT_EQ(canvas.Count(kWhite), 16 * 12);
}

// ---- Edges and frame controls ----

TEST(Edges, DrawEdgeColours) {
    const int H = COLOR_BTNHIGHLIGHT, L = COLOR_3DLIGHT, S = COLOR_BTNSHADOW, D = COLOR_3DDKSHADOW,
              F = COLOR_BTNFACE, W = COLOR_WINDOW, K = COLOR_WINDOWFRAME;
    struct Case {
        UINT edge, flags;
        // outer top, outer left, outer bottom, outer right, top right corner, inner top, inner bottom, middle
        int colors[8];
    };
    const Case cases[] = {
        {EDGE_RAISED, 0, {L, L, D, D, D, H, S, F}},       {EDGE_RAISED, BF_SOFT, {H, H, D, D, D, L, S, F}},
        {EDGE_SUNKEN, 0, {S, S, H, H, H, D, L, F}},       {EDGE_SUNKEN, BF_SOFT, {D, D, H, H, H, S, L, F}},
        {EDGE_ETCHED, 0, {S, S, H, H, H, H, S, F}},       {EDGE_BUMP, 0, {L, L, D, D, D, D, L, F}},
        {EDGE_SUNKEN, BF_FLAT, {S, S, S, S, S, F, F, W}}, {EDGE_RAISED, BF_MONO, {K, K, K, K, K, W, W, W}},
    };
    // The sample points in the 10 x 8 box are matched by index to colors: the outer sides at the
    // edges, the top right corner (9,0), the inner ring one pixel in, and (5,4) in the middle.
    const POINT at[8] = {{5, 0}, {0, 4}, {5, 7}, {9, 4}, {9, 0}, {5, 1}, {5, 6}, {5, 4}};
    for (const Case& c : cases) {
        // The red background shows any pixel that DrawEdge left unpainted.
        Canvas canvas(10, 8, kRed);
        RECT r{0, 0, 10, 8};
        ASSERT_TRUE(DrawEdge(canvas.Dc(), &r, c.edge, BF_RECT | BF_MIDDLE | c.flags));
        EXPECT_EQ(r, (RECT{0, 0, 10, 8})) << "unchanged without BF_ADJUST";
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(canvas.At(at[i].x, at[i].y), GetSysColor(c.colors[i]))
                << "edge " << c.edge << " flags " << c.flags << " pixel " << at[i].x << "," << at[i].y;
    }
}

TEST(Edges, DrawEdgeSidesAndAdjust) {
    struct Case {
        UINT edge, flags;
        RECT adjusted;
        int redLeft; // red pixels left on the canvas: the sides not drawn and no middle
    };
    // Each border layer is 1 pixel wide, and BF_ADJUST moves the drawn sides inward by their
    // depth. EDGE_RAISED has two layers: {2,2,8,6}, with 6 x 4 = 24 red pixels inside.
    // BDR_RAISEDINNER on the left and top moves only those sides, by 1: 9 x 7 = 63. BF_MIDDLE
    // fills the rest, leaving 0.
    const Case cases[] = {
        {EDGE_RAISED, BF_RECT, {2, 2, 8, 6}, 6 * 4},
        {BDR_RAISEDINNER, BF_LEFT | BF_TOP, {1, 1, 10, 8}, 9 * 7},
        {EDGE_SUNKEN, BF_BOTTOM, {0, 0, 10, 6}, 10 * 6},
        {EDGE_SUNKEN, BF_RECT | BF_MIDDLE, {2, 2, 8, 6}, 0},
    };
    for (const Case& c : cases) {
        Canvas canvas(10, 8, kRed);
        RECT r{0, 0, 10, 8};
        ASSERT_TRUE(DrawEdge(canvas.Dc(), &r, c.edge, c.flags | BF_ADJUST));
        EXPECT_EQ(r, c.adjusted) << "edge " << c.edge << " flags " << c.flags;
        EXPECT_EQ(canvas.Count(kRed), c.redLeft) << "edge " << c.edge << " flags " << c.flags;
    }
}

TEST(Edges, PushButtonNormalAndPushed) {
    const int H = COLOR_BTNHIGHLIGHT, L = COLOR_3DLIGHT, S = COLOR_BTNSHADOW, D = COLOR_3DDKSHADOW,
              F = COLOR_BTNFACE;
    struct Case {
        UINT state;
        // (0,0), (15,0), (15,11), (1,1), (14,10), (2,2), (8,6)
        int colors[7];
    };
    // The points are the outer corners (0,0), (15,0) and (15,11), the inner corners (1,1) and
    // (14,10), and the face points (2,2) and (8,6).
    const POINT at[7] = {{0, 0}, {15, 0}, {15, 11}, {1, 1}, {14, 10}, {2, 2}, {8, 6}};
    // When pushed, the top left is drawn in the dark shadow and shadow colours, the same as the
    // bottom right. Normal buttons use the highlight and light colours there.
    for (const Case& c : {Case{0, {H, D, D, L, S, F, F}}, Case{DFCS_PUSHED, {D, D, D, S, S, F, F}}}) {
        Canvas canvas(16, 12, kRed);
        RECT r{0, 0, 16, 12};
        ASSERT_TRUE(
            DrawFrameControl(canvas.Dc(), &r, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT | c.state));
        // DFCS_ADJUSTRECT shrinks the rectangle by the 2-pixel border on every side: 16 x 12
        // becomes {2,2,14,10}.
        EXPECT_EQ(r, (RECT{2, 2, 14, 10}));
        EXPECT_EQ(canvas.Count(kRed), 0);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(canvas.At(at[i].x, at[i].y), GetSysColor(c.colors[i]))
                << "state " << c.state << " pixel " << at[i].x << "," << at[i].y;
    }
}

TEST(Edges, CheckBoxShowsItsTick) {
    for (UINT checked : {0u, UINT(DFCS_CHECKED)}) {
        Canvas canvas(13, 13, kRed);
        RECT r{0, 0, 13, 13};
        ASSERT_TRUE(DrawFrameControl(canvas.Dc(), &r, DFC_BUTTON, DFCS_BUTTONCHECK | checked));
        int ink = 0;
        // Only the 9 x 9 area inside the 2-pixel border is scanned, so the border colours cannot
        // be mistaken for the tick.
        for (int y = 2; y < 11; ++y)
            for (int x = 2; x < 11; ++x)
                ink += canvas.At(x, y) == GetSysColor(COLOR_WINDOWTEXT);
        EXPECT_EQ(ink, checked ? 21 : 0);
        EXPECT_EQ(canvas.At(0, 0), GetSysColor(COLOR_BTNSHADOW));
        EXPECT_EQ(canvas.At(2, 2), GetSysColor(COLOR_WINDOW));
        EXPECT_EQ(canvas.At(3, 5), GetSysColor(checked ? COLOR_WINDOWTEXT : COLOR_WINDOW))
            << "the tick's foot";
    }
}

// ---- Bad input ----

TEST(Shapes, BadInputFailsAndDrawsNothing) {
    Canvas canvas(8, 8);
    HDC dc = canvas.Dc();
    const POINT pts[] = {{1, 1}, {5, 5}, {1, 5}};
    // 1 << 28 is used as a coordinate too large to draw. The same value appears in the Rectangle
    // and Ellipse calls below.
    const POINT far[] = {{1, 1}, {1 << 28, 5}};
    // In PolyPolygon the second figure has a single vertex. In PolyPolyline the second line has a
    // single point.
    const INT badCounts[] = {3, 1};
    const DWORD badLines[] = {2, 1};
    RECT r{1, 1, 6, 6};
    const std::function<BOOL()> calls[] = {
        [&] { return LineTo(nullptr, 3, 3); },
        [&] { return Polyline(dc, nullptr, 3); },
        [&] { return Polyline(dc, pts, 1); },
        [&] { return Polyline(dc, far, 2); },
        [&] { return PolylineTo(dc, pts, 0); },
        [&] { return PolyPolyline(dc, pts, badLines, 2); },
        [&] { return Polygon(dc, pts, 1); },
        [&] { return PolyPolygon(dc, pts, badCounts, 2); },
        [&] { return PolyPolygon(dc, pts, badCounts, 0); },
        [&] { return Rectangle(nullptr, 1, 1, 5, 5); },
        [&] { return Rectangle(dc, 1, 1, 1 << 28, 5); },
        [&] { return Ellipse(dc, -(1 << 28), 1, 5, 5); },
        [&] { return Arc(dc, 1, 1, 6, 6, INT_MAX, 0, 0, 0); },
        [&] { return FillRect(dc, nullptr, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))); },
        [&] { return FillRect(dc, &r, nullptr); },
        [&] { return FrameRect(dc, &r, reinterpret_cast<HBRUSH>(GetStockObject(BLACK_PEN))); },
        [&] { return DrawFocusRect(dc, nullptr); },
        [&] { return DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_DIAGONAL); },
        [&] { return DrawFrameControl(dc, &r, DFC_CAPTION, 0); },
        [&] { return DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONRADIO); },
    };
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        EXPECT_FALSE(calls[i]()) << "call " << i;
        // Each failing call must leave all 64 pixels white, not just return FALSE.
        EXPECT_EQ(canvas.Count(kWhite), 64) << "call " << i;
    }
    MoveToEx(dc, 2, 2, nullptr);
    // INT_MIN as an end point makes LineTo fail. The check below shows the current position stays
    // at (2,2).
    EXPECT_FALSE(LineTo(dc, INT_MIN, 2));
    POINT at{};
    GetCurrentPositionEx(dc, &at);
    EXPECT_EQ(at, (POINT{2, 2})) << "a failed LineTo leaves the current position";
    // r was passed to the failing DrawEdge and DrawFrameControl calls and must come back
    // unchanged.
    EXPECT_EQ(r, (RECT{1, 1, 6, 6}));
}

// ---- Rectangle arithmetic ----

TEST(RectMath, IntersectUnionSubtract) {
    const RECT a{0, 0, 10, 10};
    struct Case {
        RECT b;
        RECT intersection, unionRect, difference;
    };
    // SubtractRect shrinks a only when b covers a full strip across one side; b inside a leaves a
    // whole. The zero-width b {3,3,3,20} is empty, so it adds nothing to the union. A b covering
    // all of a leaves an empty difference.
    const Case cases[] = {
        {{5, 5, 15, 15}, {5, 5, 10, 10}, {0, 0, 15, 15}, {0, 0, 10, 10}},
        {{0, 0, 10, 4}, {0, 0, 10, 4}, {0, 0, 10, 10}, {0, 4, 10, 10}},
        {{0, 6, 10, 12}, {0, 6, 10, 10}, {0, 0, 10, 12}, {0, 0, 10, 6}},
        {{-1, -1, 4, 11}, {0, 0, 4, 10}, {-1, -1, 10, 11}, {4, 0, 10, 10}},
        {{6, -5, 20, 20}, {6, 0, 10, 10}, {0, -5, 20, 20}, {0, 0, 6, 10}},
        {{2, 2, 8, 8}, {2, 2, 8, 8}, {0, 0, 10, 10}, {0, 0, 10, 10}},
        {{10, 0, 20, 10}, {}, {0, 0, 20, 10}, {0, 0, 10, 10}},
        {{3, 3, 3, 20}, {}, {0, 0, 10, 10}, {0, 0, 10, 10}},
        {{-5, -5, 15, 15}, {0, 0, 10, 10}, {-5, -5, 15, 15}, {}},
    };
    for (const Case& c : cases) {
        // out starts as a non-empty rectangle, so an empty result has to overwrite it with zeros
        // and not leave it as it was.
        RECT out{9, 9, 9, 9};
        // The return value of each call must agree with whether its result is non-empty.
        EXPECT_EQ(bool(IntersectRect(&out, &a, &c.b)), !IsRectEmpty(&c.intersection));
        EXPECT_EQ(out, c.intersection);
        EXPECT_TRUE(UnionRect(&out, &a, &c.b));
        EXPECT_EQ(out, c.unionRect);
        EXPECT_EQ(bool(SubtractRect(&out, &a, &c.b)), !IsRectEmpty(&c.difference));
        EXPECT_EQ(out, c.difference);
    }
}

TEST(RectMath, MovingPointsAndLimits) {
    RECT r;
    ASSERT_TRUE(SetRect(&r, 0, 0, 10, 10));
    // Containment includes the left and top edges and excludes the right and bottom: (9,9) is
    // inside, while x = 10 or y = 10 is outside.
    EXPECT_TRUE(PtInRect(&r, {0, 0}));
    EXPECT_TRUE(PtInRect(&r, {9, 9}));
    EXPECT_FALSE(PtInRect(&r, {10, 5}));
    EXPECT_FALSE(PtInRect(&r, {5, 10}));
    // InflateRect(2, -3) widens by 2 on each side and shrinks the height by 3 on top and bottom:
    // {0,0,10,10} becomes {-2,3,12,7}. The offset then gives {0,0,14,4}.
    EXPECT_TRUE(InflateRect(&r, 2, -3));
    EXPECT_EQ(r, (RECT{-2, 3, 12, 7}));
    EXPECT_TRUE(OffsetRect(&r, 2, -3));
    EXPECT_EQ(r, (RECT{0, 0, 14, 4}));
    // Calls that would overflow a side return FALSE and leave r as it was, which the check after
    // InflateRect confirms.
    EXPECT_FALSE(OffsetRect(&r, INT_MAX, 0)) << "the right side would overflow";
    EXPECT_FALSE(InflateRect(&r, INT_MIN, 0));
    EXPECT_EQ(r, (RECT{0, 0, 14, 4}));
    RECT copy;
    EXPECT_TRUE(CopyRect(&copy, &r));
    EXPECT_TRUE(EqualRect(&copy, &r));
    EXPECT_TRUE(SetRectEmpty(&copy));
    EXPECT_TRUE(IsRectEmpty(&copy));
    EXPECT_FALSE(IsRectEmpty(&r));
    // A null rectangle counts as empty, while OffsetRect and EqualRect return FALSE for null.
    EXPECT_TRUE(IsRectEmpty(nullptr));
    EXPECT_FALSE(OffsetRect(nullptr, 1, 1));
    EXPECT_FALSE(EqualRect(nullptr, &r));
}
