// Regions: canonical y-x bands, combining, shapes, region data, queries and painting.
#include "platform/Gdi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Rows of '#' (in) and '.' (out) for the pixels [0, w) x [0, h).
std::string Picture(const Region& r, int w, int h) {
    // Tests Contains pixel by pixel, so the text shows what the region covers without regard to
    // how its bands are stored.
    std::string s;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) s += r.Contains(x, y) ? '#' : '.';
        s += '\n';
    }
    return s;
}

// The region a picture shows, added one run at a time, top to bottom, left to right.
Region FromPicture(const std::string& picture) {
    Region r;
    int y = 0, x = 0, runStart = -1;
    // Every row must end in '\n'. That character closes the row's last run, so a final row without
    // one would lose its run.
    for (char c : picture) {
        if (c == '#' && runStart < 0) runStart = x;
        // Any character other than '#' closes the run, which becomes the rectangle [runStart, x)
        // on row y.
        if (c != '#' && runStart >= 0) r.AddRect(RECT{runStart, y, x, y + 1}), runStart = -1;
        if (c == '\n') ++y, x = 0;
        else ++x;
    }
    return r;
}

// The invariants that make equality structural: bands ordered, disjoint and non-empty, spans
// sorted and not touching, no band repeating the one right above it, tight bounds, and the span
// list holding exactly the bands' spans in order.
void ExpectCanonical(const Region& r) {
    const auto& bands = r.Bands();
    const auto& spans = r.Spans();
    std::size_t next = 0;
    // Starts inverted, so the first band sets every side of the box.
    RECT box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const Region::Band& b = bands[i];
        ASSERT_LT(b.top, b.bottom);
        ASSERT_GT(b.count, 0u);
        // Each band's spans must start where the previous band's ended, so the span list has no
        // gaps and no reordering.
        ASSERT_EQ(b.first, next);
        for (std::uint32_t k = 0; k < b.count; ++k) {
            const Region::Span& s = spans[b.first + k];
            ASSERT_LT(s.x0, s.x1);
            if (k) {
                // Strictly less: two spans that touch would have to be merged into one.
                ASSERT_LT(spans[b.first + k - 1].x1, s.x0) << "spans touch or overlap";
            }
        }
        if (i) {
            const Region::Band& a = bands[i - 1];
            ASSERT_LE(a.bottom, b.top);
            // Two bands that touch and hold identical spans should have been merged into one band.
            const bool same = a.bottom == b.top && a.count == b.count &&
                              std::equal(spans.begin() + a.first, spans.begin() + a.first + a.count,
                                         spans.begin() + b.first);
            ASSERT_FALSE(same) << "band " << i << " repeats the one above it";
        }
        next += b.count;
        // Spans are sorted, so a band's first span gives its left edge and its last span gives its
        // right.
        box = {std::min(box.left, spans[b.first].x0), std::min(box.top, b.top),
               std::max(box.right, spans[b.first + b.count - 1].x1), std::max(box.bottom, b.bottom)};
    }
    ASSERT_EQ(next, spans.size());
    // An empty region must report all-zero bounds.
    if (bands.empty()) box = {};
    EXPECT_EQ(r.Bounds(), box);
}

struct BandSpec {
    int top, bottom;
    std::vector<Region::Span> spans;
};

void ExpectBands(const Region& r, const std::vector<BandSpec>& want) {
    ASSERT_EQ(r.Bands().size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        const Region::Band& b = r.Bands()[i];
        EXPECT_EQ(b.top, want[i].top) << "band " << i;
        EXPECT_EQ(b.bottom, want[i].bottom) << "band " << i;
        // A band's spans are its count entries in the shared span list, starting at b.first.
        std::vector<Region::Span> got(r.Spans().begin() + b.first, r.Spans().begin() + b.first + b.count);
        EXPECT_EQ(got, want[i].spans) << "band " << i;
    }
}

// Counts live region handles, so every test also proves it leaked none.
class RegionHandles : public ::testing::Test {
protected:
    // The live count is recorded before each test body, so TearDown can compare against it.
    void SetUp() override { live_ = GdiLiveObjects(GdiKind::Region); }
    void TearDown() override { EXPECT_EQ(GdiLiveObjects(GdiKind::Region), live_) << "region handles leaked"; }

private:
    int live_ = 0;
};

std::vector<BYTE> DataOf(HRGN rgn) {
    // The first call, with no buffer, returns the size needed. The second call must fill exactly
    // that many bytes.
    std::vector<BYTE> bytes(GetRegionData(rgn, 0, nullptr));
    EXPECT_EQ(GetRegionData(rgn, DWORD(bytes.size()), reinterpret_cast<RGNDATA*>(bytes.data())), bytes.size());
    return bytes;
}

// Little-endian words, as region data stores them.
std::vector<BYTE> Words(std::initializer_list<std::int64_t> words) {
    std::vector<BYTE> out;
    for (std::int64_t w : words)
        for (int i = 0; i < 4; ++i) out.push_back(BYTE(std::uint32_t(w) >> (8 * i)));
    return out;
}

} // namespace

TEST(RegionBands, AnyOrderOfRectanglesGivesOneCanonicalForm) {
    struct Case {
        const char* name;
        std::vector<RECT> rects;
        std::vector<BandSpec> bands;
    };
    // In the overlapping case, squares 0..6 and 3..9 split at y = 3 and y = 6 into three bands,
    // and the middle band's spans merge into 0..9.
    const Case cases[] = {
        {"touching side by side", {{0, 0, 5, 5}, {5, 0, 10, 5}}, {{0, 5, {{0, 10}}}}},
        {"stacked, same width", {{0, 0, 5, 5}, {0, 5, 5, 10}}, {{0, 10, {{0, 5}}}}},
        {"overlapping", {{0, 0, 6, 6}, {3, 3, 9, 9}}, {{0, 3, {{0, 6}}}, {3, 6, {{0, 9}}}, {6, 9, {{3, 9}}}}},
        {"a gap in a band", {{0, 0, 2, 2}, {4, 0, 6, 2}}, {{0, 2, {{0, 2}, {4, 6}}}}},
        {"a gap between bands", {{0, 0, 2, 2}, {0, 3, 2, 4}}, {{0, 2, {{0, 2}}}, {3, 4, {{0, 2}}}}},
        {"a cross of three", {{4, 0, 6, 10}, {0, 4, 10, 6}, {4, 4, 6, 6}},
         {{0, 4, {{4, 6}}}, {4, 6, {{0, 10}}}, {6, 10, {{4, 6}}}}},
        {"a ring from four sides", {{0, 0, 9, 2}, {0, 7, 9, 9}, {0, 0, 2, 9}, {7, 0, 9, 9}},
         {{0, 2, {{0, 9}}}, {2, 7, {{0, 2}, {7, 9}}}, {7, 9, {{0, 9}}}}},
        {"empty rectangles add nothing", {{5, 5, 5, 9}, {1, 1, 4, 1}, {3, 3, 2, 4}}, {}},
    };
    // Each case is built three ways: from the rectangles as given, from them reversed, and by
    // adding them one at a time. All three must reach the same canonical form.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<RECT> rects = c.rects;
        const Region given = Region::FromRects(rects.data(), rects.size());
        std::reverse(rects.begin(), rects.end());
        const Region reversed = Region::FromRects(rects.data(), rects.size());
        Region added;
        for (const RECT& r : c.rects) added.AddRect(r);
        ExpectCanonical(given);
        ExpectBands(given, c.bands);
        EXPECT_EQ(reversed, given);
        EXPECT_EQ(added, given);
    }
}

TEST(RegionCombine, EveryModeOnTwoOverlappingSquares) {
    const Region a(RECT{0, 0, 4, 4}), b(RECT{2, 2, 6, 6});
    struct Case {
        int mode;
        const char* picture;
        int complexity;
    };
    const Case cases[] = {
        {RGN_AND, "......\n......\n..##..\n..##..\n......\n......\n", SIMPLEREGION},
        {RGN_OR, "####..\n####..\n######\n######\n..####\n..####\n", COMPLEXREGION},
        {RGN_XOR, "####..\n####..\n##..##\n##..##\n..####\n..####\n", COMPLEXREGION},
        {RGN_DIFF, "####..\n####..\n##....\n##....\n......\n......\n", COMPLEXREGION},
        {RGN_COPY, "####..\n####..\n####..\n####..\n......\n......\n", SIMPLEREGION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each mode's result is checked for canonical form, by picture, and by complexity. AND and
        // COPY leave a single rectangle, so they give SIMPLEREGION.
        const Region r = Region::Combine(a, b, c.mode);
        ExpectCanonical(r);
        EXPECT_EQ(Picture(r, 6, 6), c.picture);
        EXPECT_EQ(r.Complexity(), c.complexity);
    }
    // Mode 0 is not a combine mode, so Combine throws.
    EXPECT_THROW(Region::Combine(a, b, 0), std::invalid_argument);
    // Right edges are exclusive, so squares that meet at x = 4 share no pixel.
    EXPECT_EQ(Region::Combine(a, Region(RECT{4, 0, 8, 4}), RGN_AND).Complexity(), NULLREGION)
        << "squares that only touch share no pixel";
}

// Random regions against pixel masks: every mode, every pixel, and the result in canonical form,
// equal to the region its own pixels build.
TEST(RegionCombine, AgreesWithPixelMasksOnRandomRegions) {
    constexpr int kSize = 20;
    // A fixed seed keeps the random regions the same on every run.
    std::mt19937 rng(7);
    auto randomRegion = [&] {
        // Coordinates run to kSize inclusive because right and bottom edges are exclusive. Equal
        // ends give empty rectangles, which must add nothing.
        std::uniform_int_distribution<int> coord(0, kSize), count(1, 6);
        std::vector<RECT> rects(std::size_t(count(rng)));
        for (RECT& r : rects) {
            const int x0 = coord(rng), x1 = coord(rng), y0 = coord(rng), y1 = coord(rng);
            r = {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
        }
        return Region::FromRects(rects.data(), rects.size());
    };
    const int modes[] = {RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF};
    for (int trial = 0; trial < 150; ++trial) {
        const Region a = randomRegion(), b = randomRegion();
        for (int mode : modes) {
            SCOPED_TRACE("trial " + std::to_string(trial) + " mode " + std::to_string(mode));
            const Region r = Region::Combine(a, b, mode);
            ExpectCanonical(r);
            // The scan reaches one pixel past each side, -1 and kSize, to catch a result that
            // spills beyond its sources.
            for (int y = -1; y <= kSize; ++y)
                for (int x = -1; x <= kSize; ++x) {
                    const bool inA = a.Contains(x, y), inB = b.Contains(x, y);
                    // The last branch is RGN_DIFF: in a and not in b.
                    const bool want = mode == RGN_AND ? inA && inB
                                      : mode == RGN_OR ? inA || inB
                                      : mode == RGN_XOR ? inA != inB
                                                        : inA && !inB;
                    ASSERT_EQ(r.Contains(x, y), want) << "pixel " << x << "," << y;
                }
            // Canonical form makes equality structural, so rebuilding the region from its own
            // pixels must give an equal region.
            EXPECT_EQ(FromPicture(Picture(r, kSize, kSize)), r);
        }
    }
}

// A mask added run by run, pixel by pixel (touching 1 x 1 rectangles) and as shuffled runs all
// give the same region; the mask has repeated rows, so bands merge and split as it grows.
TEST(RegionAddRect, MaskScannedInAnyGrainGivesTheSameRegion) {
    const std::string mask = "..##..##....\n"
                             "..##..##....\n"
                             "..##..######\n"
                             "..##..######\n"
                             "............\n"
                             "#.#.#.#.#.#.\n"
                             "#.#.#.#.#.#.\n"
                             "#.#.#.#.#.##\n"
                             "############\n";
    const Region byRuns = FromPicture(mask);
    ExpectCanonical(byRuns);
    EXPECT_EQ(Picture(byRuns, 12, 9), mask);

    Region byPixels;
    // Rects() gives the region back as rectangles, which are reused below in shuffled order.
    std::vector<RECT> runs = byRuns.Rects();
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 12; ++x)
            if (byRuns.Contains(x, y)) byPixels.AddRect(RECT{x, y, x + 1, y + 1});
    ExpectCanonical(byPixels);
    EXPECT_EQ(byPixels, byRuns);

    std::mt19937 rng(3);
    // A fixed seed, so the shuffled order is the same on every run.
    std::shuffle(runs.begin(), runs.end(), rng);
    Region shuffled;
    for (const RECT& r : runs) shuffled.AddRect(r);
    EXPECT_EQ(shuffled, byRuns);
    EXPECT_EQ(Region::FromRects(runs.data(), runs.size()), byRuns);
}

TEST(RegionShapes, EllipsesAndRoundRectsAreSymmetricAndConvex) {
    struct Case {
        int w, h, ew, eh; // ew, eh < 0: an ellipse
    };
    const Case cases[] = {{1, 1, -1, -1},  {2, 2, -1, -1},  {3, 3, -1, -1},  {5, 8, -1, -1},  {10, 10, -1, -1},
                          {11, 7, -1, -1}, {37, 100, -1, -1}, {2, 40, -1, -1}, {20, 10, 6, 4}, {20, 10, 7, 5},
                          {9, 30, 40, 40}, {30, 9, 12, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " corners " + std::to_string(c.ew) + "x" +
                     std::to_string(c.eh));
        // Shapes are placed at a negative left and a positive top, so no check can rely on
        // starting at the origin.
        const int left = -3, top = 5;
        const Region r = c.ew < 0 ? Region::Ellipse(left, top, left + c.w, top + c.h)
                                  : Region::RoundRect(left, top, left + c.w, top + c.h, c.ew, c.eh);
        ExpectCanonical(r);
        const RECT box = r.Bounds();
        EXPECT_TRUE(box.left >= left && box.top >= top && box.right <= left + c.w && box.bottom <= top + c.h);
        // Row y as one span; {0, 0} when empty.
        auto row = [&r](int y) {
            // BandAt gives the band containing row y, or null when nothing lies on that row.
            const Region::Band* band = r.BandAt(y);
            if (!band) return Region::Span{0, 0};
            EXPECT_EQ(band->count, 1u) << "row " << y << " is one span";
            return r.Spans()[band->first];
        };
        int previousWidth = 0;
        for (int y = top; y < top + c.h; ++y) {
            const Region::Span s = row(y);
            // Row y pairs with the row the same distance from the bottom: with top 5 and height 8,
            // row 5 pairs with row 12.
            EXPECT_EQ(s, row(2 * top + c.h - 1 - y)) << "row " << y << " mirrors its partner";
            if (s.x1 > s.x0) {
                // The margin on the left must equal the margin on the right.
                EXPECT_EQ(s.x0 - left, left + c.w - s.x1) << "row " << y << " is centred";
            }
            // Only the upper (h + 1) / 2 rows must not narrow: with height 8 those are rows 5 to
            // 8.
            if (y < top + (c.h + 1) / 2) {
                EXPECT_GE(s.x1 - s.x0, previousWidth) << "rows widen towards the middle";
            }
            previousWidth = s.x1 - s.x0;
        }
        // For an even height, top + h / 2 is the lower of the two middle rows.
        EXPECT_EQ(row(top + c.h / 2), (Region::Span{left, left + c.w})) << "the middle row spans the full width";
    }
}

TEST(RegionShapes, KnownPicturesAndDegenerateCorners) {
    EXPECT_EQ(Picture(Region::Ellipse(0, 0, 6, 4), 6, 4), ".####.\n"
                                                          "######\n"
                                                          "######\n"
                                                          ".####.\n");
    EXPECT_EQ(Picture(Region::Ellipse(0, 0, 10, 10), 10, 10), "...####...\n"
                                                              ".########.\n"
                                                              ".########.\n"
                                                              "##########\n"
                                                              "##########\n"
                                                              "##########\n"
                                                              "##########\n"
                                                              ".########.\n"
                                                              ".########.\n"
                                                              "...####...\n");
    EXPECT_EQ(Picture(Region::RoundRect(0, 0, 10, 6, 4, 4), 10, 6), ".########.\n"
                                                                   "##########\n"
                                                                   "##########\n"
                                                                   "##########\n"
                                                                   "##########\n"
                                                                   ".########.\n");
    const Region square(RECT{1, 2, 9, 7});
    // A corner size of zero in either direction gives the plain rectangle, and so does a corner
    // only one pixel high.
    EXPECT_EQ(Region::RoundRect(1, 2, 9, 7, 0, 5), square);
    EXPECT_EQ(Region::RoundRect(1, 2, 9, 7, 6, 1), square);
    // Corners larger than the 8 x 5 rectangle are clamped to it, which turns the round rect into
    // the ellipse.
    EXPECT_EQ(Region::RoundRect(1, 2, 9, 7, 100, 100), Region::Ellipse(1, 2, 9, 7)) << "corners clamp to the rect";
    EXPECT_TRUE(Region::Ellipse(5, 5, 5, 9).Empty());
    // A height beyond kMaxShapeRows throws length_error instead of building the shape.
    EXPECT_THROW(Region::Ellipse(0, 0, 4, Region::kMaxShapeRows + 2), std::length_error);
}

TEST_F(RegionHandles, RegionDataLayoutByteByByte) {
    // a ends up as two rectangles in band 0..5 and one full-width rectangle in band 5..8, three in
    // all.
    HRGN a = CreateRectRgn(0, 0, 10, 5), b = CreateRectRgn(20, 0, 30, 5), c = CreateRectRgn(0, 5, 30, 8);
    CombineRgn(a, a, b, RGN_OR);
    CombineRgn(a, a, c, RGN_OR);
    // The header words are size 32, type 1, count 3 and rectangle bytes 48 (3 x 16), then the
    // bounds. That makes 32 + 48 = 80 bytes.
    const std::vector<BYTE> want = Words({32, 1, 3, 48, /* bounds */ 0, 0, 30, 8, /* rectangles */ 0, 0, 10, 5, 20,
                                          0, 30, 5, 0, 5, 30, 8});
    EXPECT_EQ(GetRegionData(a, 0, nullptr), 80u);
    EXPECT_EQ(DataOf(a), want);

    std::vector<BYTE> buffer(100, 0xEE);
    auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
    // 79 is one byte short of the 80 needed.
    EXPECT_EQ(GetRegionData(a, 79, data), 0u) << "too small a buffer";
    EXPECT_EQ(buffer, std::vector<BYTE>(100, 0xEE)) << "and nothing written";
    EXPECT_EQ(GetRegionData(a, 100, data), 100u) << "success returns the size given";
    EXPECT_TRUE(std::equal(want.begin(), want.end(), buffer.begin()));
    EXPECT_EQ(data->rdh.nCount, 3u);
    EXPECT_EQ(data->rdh.rcBound, (RECT{0, 0, 30, 8}));

    SetRectRgn(b, 4, 4, 4, 4);
    // An empty region has zero count, zero rectangle bytes and all-zero bounds, 32 bytes in all.
    EXPECT_EQ(DataOf(b), Words({32, 1, 0, 0, 0, 0, 0, 0})) << "empty region";
    EXPECT_EQ(GetRegionData(nullptr, 0, nullptr), 0u);
    for (HRGN h : {a, b, c}) DeleteObject(h);
}

TEST_F(RegionHandles, RegionDataRoundTripsAndAcceptsAnyOrder) {
    HRGN shapes[] = {CreateEllipticRgn(0, 0, 31, 17), CreateRoundRectRgn(-5, -5, 40, 20, 9, 7),
                     CreateRectRgn(0, 0, 0, 0)};
    for (HRGN h : shapes) {
        const std::vector<BYTE> bytes = DataOf(h);
        // Each shape's data, the empty region's included, must rebuild into a region equal to the
        // original.
        HRGN copy = ExtCreateRegion(nullptr, DWORD(bytes.size()), reinterpret_cast<const RGNDATA*>(bytes.data()));
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(EqualRgn(copy, h));
        DeleteObject(copy);
        DeleteObject(h);
    }
    // Overlapping rectangles, bottom first, an empty one, and spare bytes at the end.
    std::vector<BYTE> bytes = Words({32, 1, 3, 0, 0, 0, 0, 0, 0, 4, 8, 6, 7, 7, 7, 9, 2, 0, 8, 6, 1, 2, 3, 4});
    // The header's byte size and bounds are zero here, and the parser still builds the region from
    // the rectangles. The zero-width 7,7,7,9 adds nothing, and the four spare words appear nowhere
    // in the result.
    const Region r = ParseRegionData(bytes.data(), bytes.size());
    // Rows 0 to 3 come from the 2..8 rectangle alone, and rows 4 and 5 add the full 0..8
    // rectangle.
    EXPECT_EQ(Picture(r, 8, 8), "..######\n"
                                "..######\n"
                                "..######\n"
                                "..######\n"
                                "########\n"
                                "########\n"
                                "........\n"
                                "........\n");
}

TEST_F(RegionHandles, MalformedRegionDataIsRejectedSayingWhere) {
    // Two rectangles: the header takes bytes 0 to 31, rectangle 0 is at byte 32 and rectangle 1 at
    // byte 48, each stored as left, top, right, bottom.
    const std::vector<BYTE> good = Words({32, 1, 2, 32, 0, 0, 10, 10, 0, 0, 5, 5, 5, 5, 10, 10});
    // Returns a copy of good with one 32-bit word overwritten at the given byte offset.
    auto with = [&](std::size_t byte, std::int64_t word) {
        std::vector<BYTE> b = good;
        const std::vector<BYTE> w = Words({word});
        std::copy(w.begin(), w.end(), b.begin() + std::ptrdiff_t(byte));
        return b;
    };
    struct Case {
        const char* name;
        std::vector<BYTE> bytes;
        const char* message;
    };
    // with(48, 11) puts rectangle 1's left past its right of 10, and with(36, 6) puts rectangle
    // 0's top past its bottom of 5. A count that is too high and a rectangle one byte short both
    // blame the count at byte 8.
    const Case cases[] = {
        {"no bytes", {}, "shorter than the 32-byte header"},
        {"a cut header", std::vector<BYTE>(good.begin(), good.begin() + 31), "shorter than the 32-byte header"},
        {"header size", with(0, 40), "at byte 0"},
        {"type", with(4, 2), "at byte 4"},
        {"count beyond the bytes", with(8, 3), "at byte 8"},
        {"absurd count", with(8, 0xFFFFFFFF), "at byte 8"},
        {"a cut rectangle", std::vector<BYTE>(good.begin(), good.end() - 1), "at byte 8"},
        {"inverted rectangle", with(48, 11), "rectangle 1 at byte 48 is inverted"},
        {"upside-down rectangle", with(36, 6), "rectangle 0 at byte 32 is inverted"},
        {"coordinate out of range", with(56, 0x7FFFFFFF), "rectangle 1 at byte 48 has a coordinate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both entry points must refuse the same bytes: ExtCreateRegion returns null, and
        // ParseRegionData throws a RegionDataError naming the place.
        EXPECT_EQ(ExtCreateRegion(nullptr, DWORD(c.bytes.size()), reinterpret_cast<const RGNDATA*>(c.bytes.data())),
                  nullptr);
        try {
            ParseRegionData(c.bytes.data(), c.bytes.size());
            ADD_FAILURE() << "accepted";
        } catch (const RegionDataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    const int anything = 0;
    // Any non-null transform is refused, even with valid data.
    EXPECT_EQ(ExtCreateRegion(reinterpret_cast<const XFORM*>(&anything), DWORD(good.size()),
                              reinterpret_cast<const RGNDATA*>(good.data())),
              nullptr)
        << "transforms are not supported";
    EXPECT_EQ(ExtCreateRegion(nullptr, 32, nullptr), nullptr);
}

TEST_F(RegionHandles, PointsAndRectanglesAtTheEdges) {
    // A 10 x 10 ring around a 4 x 4 hole at (13, 13).
    HRGN ring = CreateRectRgn(10, 10, 20, 20), hole = CreateRectRgn(13, 13, 17, 17);
    // Subtracting the hole from the middle makes the ring complex.
    EXPECT_EQ(CombineRgn(ring, ring, hole, RGN_DIFF), COMPLEXREGION);
    struct Point {
        int x, y;
        BOOL in;
    };
    // Right and bottom edges are exclusive, so (20,10) and (10,20) are out. The hole covers
    // columns 13 to 16, so (17,16) is back in the ring.
    for (const Point& p : {Point{10, 10, TRUE}, Point{19, 19, TRUE}, Point{20, 10, FALSE}, Point{10, 20, FALSE},
                           Point{9, 10, FALSE}, Point{10, 9, FALSE}, Point{12, 15, TRUE}, Point{13, 13, FALSE},
                           Point{16, 16, FALSE}, Point{17, 16, TRUE}})
        EXPECT_EQ(PtInRegion(ring, p.x, p.y), p.in) << p.x << "," << p.y;
    struct Rect {
        RECT r;
        BOOL in;
    };
    // A rectangle counts if it shares a pixel with the ring. {0,0,10,10} only meets the ring's
    // corner, and {14,14,14,30} has zero width and so no pixels. {13,13,18,14} reaches column 17,
    // and the inverted {25,25,12,12} still counts.
    for (const Rect& c : {Rect{{0, 0, 10, 10}, FALSE}, Rect{{0, 0, 11, 11}, TRUE}, Rect{{19, 19, 25, 25}, TRUE},
                          Rect{{20, 0, 30, 30}, FALSE}, Rect{{13, 13, 17, 17}, FALSE}, Rect{{13, 13, 18, 14}, TRUE},
                          Rect{{14, 14, 14, 30}, FALSE}, Rect{{25, 25, 12, 12}, TRUE}})
        EXPECT_EQ(RectInRegion(ring, &c.r), c.in)
            << c.r.left << "," << c.r.top << "," << c.r.right << "," << c.r.bottom;
    RECT box{};
    // The box covers the whole ring, because the hole does not shrink the bounds.
    EXPECT_EQ(GetRgnBox(ring, &box), COMPLEXREGION);
    EXPECT_EQ(box, (RECT{10, 10, 20, 20}));
    EXPECT_FALSE(PtInRegion(nullptr, 0, 0));
    DeleteObject(ring);
    DeleteObject(hole);
}

TEST_F(RegionHandles, CombineRgnResultsAliasingAndErrors) {
    HRGN a = CreateRectRgn(0, 0, 4, 4), b = CreateRectRgn(2, 2, 6, 6), d = CreateRectRgn(0, 0, 1, 1);
    // The overlap of the two squares is the single 2..4 square, so the result is SIMPLEREGION.
    EXPECT_EQ(CombineRgn(d, a, b, RGN_AND), SIMPLEREGION);
    EXPECT_EQ(CombineRgn(d, a, b, RGN_XOR), COMPLEXREGION);
    EXPECT_EQ(CombineRgn(d, a, a, RGN_DIFF), NULLREGION);
    EXPECT_EQ(CombineRgn(d, b, nullptr, RGN_COPY), SIMPLEREGION) << "copy ignores the second source";
    EXPECT_TRUE(EqualRgn(d, b));
    EXPECT_EQ(CombineRgn(a, a, a, RGN_XOR), NULLREGION) << "all three the same region";

    for (int bad : {0, 6, -1}) {
        // Modes outside RGN_AND to RGN_COPY return ERROR without touching the destination.
        EXPECT_EQ(CombineRgn(d, b, b, bad), ERROR);
        EXPECT_TRUE(EqualRgn(d, b)) << "left unchanged";
    }
    // OR needs both sources, so a null source or a null destination returns ERROR.
    EXPECT_EQ(CombineRgn(d, b, nullptr, RGN_OR), ERROR);
    EXPECT_EQ(CombineRgn(nullptr, b, b, RGN_OR), ERROR);

    // Built run by run through handles, either source being the destination.
    const std::string mask = ".##.#\n#####\n#...#\n";
    const Region want = FromPicture(mask);
    SetRectRgn(a, 0, 0, 0, 0);
    for (const RECT& r : want.Rects()) {
        HRGN run = CreateRectRgnIndirect(&r);
        // Odd rows pass the new run as the first source and a as the second; even rows do the
        // reverse. That way a serves as the destination and as either source.
        CombineRgn(a, r.top % 2 ? run : a, r.top % 2 ? a : run, RGN_OR);
        DeleteObject(run);
    }
    // a->region reads the Region held behind the handle, which lets it be compared structurally
    // with want.
    EXPECT_EQ(a->region, want);

    // Pixel (1,0) of the mask moves to (101,-7).
    EXPECT_EQ(OffsetRgn(a, 100, -7), COMPLEXREGION);
    EXPECT_TRUE(PtInRegion(a, 101, -7));
    // Shifting by INT_MAX goes past the coordinate range, so the offset fails.
    EXPECT_EQ(OffsetRgn(a, INT_MAX, 0), ERROR);
    EXPECT_TRUE(PtInRegion(a, 101, -7)) << "a failed offset leaves the region";

    SetRectRgn(b, 8, 9, 2, 3);
    RECT box{};
    EXPECT_EQ(GetRgnBox(b, &box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{2, 3, 8, 9})) << "swapped corners are put in order";
    SetRectRgn(b, 0, 0, 0, 5);
    EXPECT_EQ(GetRgnBox(b, &box), NULLREGION);
    EXPECT_EQ(box, (RECT{}));
    // The full int range is clamped to plus or minus kRegionCoordLimit on each side.
    SetRectRgn(b, INT_MIN, 0, INT_MAX, 1);
    GetRgnBox(b, &box);
    EXPECT_EQ(box, (RECT{-kRegionCoordLimit, 0, kRegionCoordLimit, 1})) << "coordinates are clamped";
    EXPECT_EQ(CreateEllipticRgn(0, 0, 10, INT_MAX), nullptr) << "absurd shapes fail";
    for (HRGN h : {a, b, d}) DeleteObject(h);
}

namespace {

// A white 32-bit picture in a memory DC; Picture() shows each pixel through a colour key.
struct Canvas {
    static constexpr int kW = 12, kH = 8;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = nullptr;
    Canvas() {
        BITMAPINFO info{};
        // A negative height makes the DIB top-down, so row 0 of the surface is the top row of the
        // picture.
        info.bmiHeader.biWidth = kW, info.bmiHeader.biHeight = -kH, info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        bmp = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        SelectObject(dc, bmp);
        HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
        // Painted with R2_COPYPEN, so every pixel starts white whatever mix mode a test sets
        // later.
        FillRectBrush(*dc, RECT{0, 0, kW, kH}, *white, R2_COPYPEN);
        DeleteObject(white);
    }
    ~Canvas() {
        DeleteDC(dc);
        DeleteObject(bmp);
    }
    static std::string Blank() {
        std::string s;
        for (int y = 0; y < kH; ++y) s += std::string(kW, '.') + "\n";
        return s;
    }
    // '.' white, '#' red, 'x' black, 'c' cyan, '?' anything else.
    std::string Picture() const {
        std::string s;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                // Reads the bitmap's surface directly rather than through the DC, so the viewport
                // and clip play no part.
                const COLORREF c = bmp->surface.Get(x, y);
                s += c == RGB(255, 255, 255) ? '.' : c == RGB(255, 0, 0) ? '#' : c == 0 ? 'x' : c == RGB(0, 255, 255) ? 'c' : '?';
            }
            s += '\n';
        }
        return s;
    }
};

// An L: a 6 x 2 bar over a 3 x 4 stem, at logical (1, 1).
HRGN MakeL() {
    // The bar covers x 1..6 on rows 1 and 2, and the stem covers x 1..3 on rows 3 to 6.
    HRGN l = CreateRectRgn(1, 1, 7, 3), stem = CreateRectRgn(1, 3, 4, 7);
    CombineRgn(l, l, stem, RGN_OR);
    DeleteObject(stem);
    return l;
}

} // namespace

TEST_F(RegionHandles, FillRgnPaintsLogicalCoordinatesThroughTheViewport) {
    Canvas c;
    HRGN l = MakeL();
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    SetViewportOrgEx(c.dc, 2, 1, nullptr);
    SetROP2(c.dc, R2_NOT); // FillRgn paints the brush as it is
    EXPECT_TRUE(FillRgn(c.dc, l, red));
    // The viewport origin (2,1) moves the L from logical (1,1) to device (3,2). The bar fills
    // columns 3 to 8 of rows 2 and 3.
    EXPECT_EQ(c.Picture(), "............\n"
                           "............\n"
                           "...######...\n"
                           "...######...\n"
                           "...###......\n"
                           "...###......\n"
                           "...###......\n"
                           "...###......\n");
    // A null brush or a null region makes FillRgn return FALSE.
    EXPECT_FALSE(FillRgn(c.dc, l, nullptr));
    EXPECT_FALSE(FillRgn(c.dc, nullptr, red));
    DeleteObject(red);
    DeleteObject(l);
}

TEST_F(RegionHandles, FrameRgnDrawsStrokesInsideTheBorder) {
    struct Case {
        int w, h;
        const char* picture;
    };
    // With width 0 only horizontal strokes appear: the bar's top, the bar's underside to the right
    // of the stem, and the stem's bottom. With 50 x 50 strokes the frame covers the whole L.
    const Case cases[] = {
        {1, 1, ".......\n.######\n.#..###\n.#.#...\n.#.#...\n.#.#...\n.###...\n"},
        {2, 1, ".......\n.######\n.##.###\n.###...\n.###...\n.###...\n.###...\n"},
        {1, 2, ".......\n.######\n.######\n.#.#...\n.#.#...\n.###...\n.###...\n"},
        {0, 1, ".......\n.######\n....###\n.......\n.......\n.......\n.###...\n"},
        {50, 50, ".......\n.######\n.######\n.###...\n.###...\n.###...\n.###...\n"},
    };
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HRGN l = MakeL();
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.w) + " x " + std::to_string(k.h));
        // A fresh canvas for each case, so strokes from one case do not pile onto the next.
        Canvas c;
        EXPECT_TRUE(FrameRgn(c.dc, l, red, k.w, k.h));
        std::string seen;
        // The L lies within the top-left 7 x 7 pixels. Each picture row is kW + 1 characters long
        // with its newline, so each row is cut to its first 7.
        for (std::size_t row = 0, at = 0; row < 7; ++row, at += Canvas::kW + 1)
            seen += c.Picture().substr(at, 7) + "\n";
        EXPECT_EQ(seen, k.picture);
    }
    DeleteObject(l);
    DeleteObject(red);
}

TEST_F(RegionHandles, PaintRgnUsesTheSelectedBrushAndMixModeAndInvertRgnInverts) {
    Canvas c;
    HRGN l = MakeL();
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(c.dc, red);
    SetROP2(c.dc, R2_XORPEN);
    EXPECT_TRUE(PaintRgn(c.dc, l));
    // White XOR red is (0, 255, 255), which the canvas shows as cyan.
    const std::string cyanL = "............\n"
                              ".cccccc.....\n"
                              ".cccccc.....\n"
                              ".ccc........\n"
                              ".ccc........\n"
                              ".ccc........\n"
                              ".ccc........\n"
                              "............\n";
    EXPECT_EQ(c.Picture(), cyanL) << "white xor red";
    EXPECT_TRUE(PaintRgn(c.dc, l));
    const std::string blank = Canvas::Blank();
    EXPECT_EQ(c.Picture(), blank) << "xor twice restores";
    // The old brush is selected back first, so the red brush is not selected when it is deleted.
    SelectObject(c.dc, old);
    DeleteObject(red);

    SetROP2(c.dc, R2_COPYPEN);
    HRGN bar = CreateRectRgn(0, 2, 12, 4);
    // Even with R2_COPYPEN set, InvertRgn turns white into black, and inverting twice brings white
    // back.
    EXPECT_TRUE(InvertRgn(c.dc, bar));
    EXPECT_EQ(c.Picture(), "............\n"
                           "............\n"
                           "xxxxxxxxxxxx\n"
                           "xxxxxxxxxxxx\n"
                           "............\n"
                           "............\n"
                           "............\n"
                           "............\n");
    EXPECT_TRUE(InvertRgn(c.dc, bar));
    EXPECT_EQ(c.Picture(), blank);
    DeleteObject(bar);
    DeleteObject(l);
}
