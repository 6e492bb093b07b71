// Regions from masks: the runs of the three builders pixel by pixel, masks of every depth,
// and the stored "Region" property with its checks.
#include "graphics/RegionBuild.h"
#include "host/Exceptions.h"
#include "host/Streams.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "platform/GdiRegions.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// A picture from rows of text: '#' black, '.' white, 'r' red, 'g' green.
std::unique_ptr<TBitmap> Picture(const std::vector<std::string>& rows, TPixelFormat format = pf24bit) {
    auto b = std::make_unique<TBitmap>();
    b->SetPixelFormat(format);
    b->SetSize(int(rows.empty() ? 0 : rows[0].size()), int(rows.size()));
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < int(rows[y].size()); ++x) {
            const char c = rows[y][x];
            b->Canvas()->SetPixels(x, y, c == '#' ? clBlack : c == 'r' ? clRed : c == 'g' ? clLime : clWhite);
        }
    return b;
}

std::uint32_t U32(const TRegionData& d, std::size_t at) {
    std::uint32_t v;
    std::memcpy(&v, &d[at], 4);
    return v;
}

std::vector<RECT> Rects(const TRegionData& d) {
    std::vector<RECT> out;
    for (std::uint32_t i = 0; i < U32(d, 8); ++i) {
        RECT r;
        std::memcpy(&r, &d[32 + 16 * i], 16);
        out.push_back(r);
    }
    return out;
}

// Which pixels of a w x h area the region holds, as rows of '#' and '.'.
std::vector<std::string> Pixels(const TRegionData& d, int w, int h) {
    const UniqueGdi<HRGN> region = RegionFromData(d);
    std::vector<std::string> rows(h, std::string(w, '.'));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (region && PtInRegion(region.get(), x, y)) rows[y][x] = '#';
    return rows;
}

class RegionBuild : public ::testing::Test {
protected:
    void SetUp() override { Headless(); }
};

} // namespace

TEST_F(RegionBuild, BlackRunsBecomeOneRectangleEachInScanOrder) {
    const std::vector<std::string> mask = {
        ".##..#",
        "......",
        "###.##",  // black to the last pixel: the run ends at the width
    };
    const TRegionData d = MaskToRegionData(Picture(mask).get());
    ASSERT_EQ(d.size(), 32u + 16u * 4u);
    EXPECT_EQ(U32(d, 0), 32u);
    EXPECT_EQ(U32(d, 4), 1u);
    EXPECT_EQ(U32(d, 12), 0u) << "region size left 0";
    EXPECT_EQ(U32(d, 24), 6u);
    EXPECT_EQ(U32(d, 28), 3u);
    const std::vector<RECT> expected = {{1, 0, 3, 1}, {5, 0, 6, 1}, {0, 2, 3, 3}, {4, 2, 6, 3}};
    EXPECT_EQ(Rects(d), expected);
    EXPECT_EQ(Pixels(d, 6, 3), mask) << "the region is exactly the black pixels";
}

TEST_F(RegionBuild, EdgeMasks) {
    EXPECT_TRUE(MaskToRegionData(Picture({}).get()).empty()) << "no pixels, no block";
    EXPECT_TRUE(MaskToRegionData(nullptr).empty());

    const TRegionData white = MaskToRegionData(Picture({"...", "..."}).get());
    ASSERT_EQ(white.size(), 32u);
    EXPECT_EQ(U32(white, 8), 0u);
    EXPECT_EQ(Pixels(white, 3, 2), (std::vector<std::string>{"...", "..."})) << "an empty region";

    const TRegionData black = MaskToRegionData(Picture({"###", "###"}).get());
    EXPECT_EQ(Rects(black), (std::vector<RECT>{{0, 0, 3, 1}, {0, 1, 3, 2}}));

    const TRegionData one = MaskToRegionData(Picture({"#"}).get());
    EXPECT_EQ(Rects(one), (std::vector<RECT>{{0, 0, 1, 1}}));
}

TEST_F(RegionBuild, MasksOfEveryDepthGiveTheSameRegion) {
    const std::vector<std::string> mask = {"#..#.", ".###.", "#...#"};
    for (TPixelFormat format : {pf1bit, pf4bit, pf8bit, pf16bit, pf24bit, pf32bit}) {
        SCOPED_TRACE(int(format));
        EXPECT_EQ(Pixels(MaskToRegionData(Picture(mask, format).get()), 5, 3), mask);
    }
}

TEST_F(RegionBuild, OneBitMasksReadInPlaceGiveTheRunsOfTheFullCopy) {
    // Widths around the 64-pixel steps of the in-place scan, runs across them and to the end.
    std::uint32_t seed = 7;
    for (int width : {1, 63, 64, 65, 150, 200, 300}) {
        SCOPED_TRACE(width);
        std::vector<std::string> rows(5, std::string(std::size_t(width), '.'));
        for (auto& row : rows)
            for (char& c : row) {
                seed = seed * 1103515245u + 12345u;
                c = (seed >> 16) % 7 < 4 ? '#' : '.';
            }
        rows[1].assign(std::size_t(width), '#');
        // Long runs, where whole words are skipped: white then black to the end, and all white.
        rows[3] = std::string(std::size_t(width / 2), '.') + std::string(std::size_t(width - width / 2), '#');
        rows[4].assign(std::size_t(width), '.');
        const TRegionData oneBit = MaskToRegionData(Picture(rows, pf1bit).get());
        EXPECT_EQ(oneBit, MaskToRegionData(Picture(rows, pf24bit).get()));
        EXPECT_EQ(Pixels(oneBit, width, 5), rows);
    }
}

TEST_F(RegionBuild, ColorKeyTakesTheKeyFromTheSecondRowFromTheBottom) {
    // The key is red (column 0 of row 1 of 3): white and green belong to the shape.
    const TRegionData d = ColorKeyToRegionData(Picture({"rg.r", "rrgr", "...."}).get());
    EXPECT_EQ(Pixels(d, 4, 3), (std::vector<std::string>{".##.", "..#.", "####"}));
    // One row: the key lies outside the picture, every pixel belongs.
    const TRegionData row = ColorKeyToRegionData(Picture({"r.g"}).get());
    EXPECT_EQ(Rects(row), (std::vector<RECT>{{0, 0, 3, 1}}));
}

TEST_F(RegionBuild, ColumnRegionKeepsEveryNonWhitePixel) {
    const std::vector<std::string> mask = {
        "#...r",
        "#.#..",
        "..#.g",  // column 4: two runs, the second reaching the bottom row
        "#.#.g",
    };
    const TRegionData d = MaskToColumnRegionData(Picture(mask).get());
    std::vector<std::string> expected = mask;
    for (auto& row : expected)
        for (char& c : row) c = c == '.' ? '.' : '#';
    EXPECT_EQ(Pixels(d, 5, 4), expected) << "empty columns 1 and 3 removed whole";
}

TEST_F(RegionBuild, TheRegionPropertyRoundTripsAndRefusesWhatItCannotTrust) {
    const TRegionData built = MaskToRegionData(Picture({".##.", "####"}).get());
    const UniqueGdi<HRGN> region = RegionFromData(built);
    TMemoryStream stream;
    WriteRegionProperty(stream, region.get());
    stream.SetPosition(0);
    const UniqueGdi<HRGN> back = RegionFromData(ReadRegionProperty(stream));
    EXPECT_TRUE(EqualRgn(region.get(), back.get()));

    TMemoryStream none;
    WriteRegionProperty(none, nullptr);
    EXPECT_EQ(none.Size(), 4) << "no region: the length 0 alone";
    none.SetPosition(0);
    EXPECT_TRUE(ReadRegionProperty(none).empty());

    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
    } cases[] = {
        {"a length beyond the stream", {0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3}},
        {"a header cut short", {4, 0, 0, 0, 32, 0, 0, 0}},
        {"more rectangles than bytes", [] {
             std::vector<BYTE> b(36, 0);
             b[0] = 32, b[4] = 32, b[8] = 1, b[12] = 200;  // N = 32, count 200
             return b;
         }()},
    };
    for (const Case& c : cases) {
        TMemoryStream bad;
        bad.WriteBuffer(c.bytes.data(), std::int64_t(c.bytes.size()));
        bad.SetPosition(0);
        EXPECT_THROW(ReadRegionProperty(bad), EReadError) << c.what;
    }
}
