// BMP reading and writing: files written by ImageMagick, hand-made files for what it cannot write
// (run-length 4-bit, top-down, V4 headers, short palettes), round trips of every depth, and a
// table of malformed files that must each be refused with a helpful message.
#include "platform/codecs/Bmp.h"
#include "support/KnownPictures.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

std::string DataPath(const std::string& name) {
    return std::string(VX_TEST_DATA) + "/bmp/" + name;
}

Bytes ReadData(const std::string& name) {
    std::ifstream f(DataPath(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
}

DWORD Get32(const Bytes& b, std::size_t at) {
    DWORD v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}
void Put32(Bytes& b, std::size_t at, DWORD v) {
    std::memcpy(b.data() + at, &v, 4);
}
void Put16(Bytes& b, std::size_t at, WORD v) {
    std::memcpy(b.data() + at, &v, 2);
}

Surface Decode(const Bytes& b) {
    return DecodeBmp(b.data(), b.size());
}

// A file with a 40-byte header, a colour table and the given pixel bytes, `gap` bytes after the
// table.
Bytes MakeBmp(int width, int height, int bpp, DWORD compression, const std::vector<RGBQUAD>& palette,
              const Bytes& pixels, DWORD clrUsed = 0, std::size_t gap = 0) {
    const std::size_t offBits = 54 + palette.size() * 4 + gap;
    Bytes b(offBits, 0);
    b[0] = 'B', b[1] = 'M';
    Put32(b, 10, DWORD(offBits));
    Put32(b, 14, 40);
    Put32(b, 18, DWORD(width));
    Put32(b, 22, DWORD(height));
    Put16(b, 26, 1);
    Put16(b, 28, WORD(bpp));
    Put32(b, 30, compression);
    Put32(b, 46, clrUsed);
    for (std::size_t i = 0; i < palette.size(); ++i)
        std::memcpy(b.data() + 54 + 4 * i, &palette[i], 4);
    b.insert(b.end(), pixels.begin(), pixels.end());
    Put32(b, 2, DWORD(b.size()));
    return b;
}

std::vector<RGBQUAD> Greys(int n) {
    std::vector<RGBQUAD> p;
    for (int i = 0; i < n; ++i)
        p.push_back(RGBQUAD{BYTE(i * 16), BYTE(i * 16), BYTE(i * 16), 0});
    return p;
}

// The colour indices of an indexed picture, one string per row from the top, one hex digit each.
std::vector<std::string> Indices(const Surface& s) {
    std::vector<std::string> rows;
    for (int y = 0; y < s.height; ++y) {
        std::string r;
        for (int x = 0; x < s.width; ++x)
            r += "0123456789ABCDEF"[s.RawGet(x, y) & 0xF];
        rows.push_back(r);
    }
    return rows;
}

// The same picture stored top-down: rows reversed and the height negated.
Bytes ToTopDown(Bytes b) {
    const std::size_t off = Get32(b, 10);
    const LONG height = LONG(Get32(b, 22));
    const std::size_t rowBytes = (b.size() - off) / std::size_t(height);
    for (LONG y = 0; y < height / 2; ++y)
        std::swap_ranges(b.begin() + off + y * rowBytes, b.begin() + off + (y + 1) * rowBytes,
                         b.begin() + off + (height - 1 - y) * rowBytes);
    Put32(b, 22, DWORD(-height));
    return b;
}

// A V5 file cut down to the 108-byte V4 header, which lacks the colour profile fields.
Bytes ToV4(Bytes b) {
    b.erase(b.begin() + 14 + 108, b.begin() + 14 + 124);
    Put32(b, 14, 108);
    Put32(b, 10, Get32(b, 10) - 16);
    Put32(b, 2, DWORD(b.size()));
    return b;
}

struct FileCase {
    const char* file;
    int bpp;
    known::Pattern pattern;
};

// One file per header kind, depth and compression that ImageMagick writes (see the README there).
const FileCase kFiles[] = {
    {"mono-core.bmp", 1, known::Mono},      {"mono-info.bmp", 1, known::Mono},
    {"mono-v5.bmp", 1, known::Mono},        {"prim-4bit-core.bmp", 4, known::Prim},
    {"prim-4bit-info.bmp", 4, known::Prim}, {"many-8bit-core.bmp", 8, known::Many},
    {"many-8bit-info.bmp", 8, known::Many}, {"many-rle8-info.bmp", 8, known::Many},
    {"runs-rle8-info.bmp", 8, known::Runs}, {"runs-rle8-v5.bmp", 8, known::Runs},
    {"prim-555-v5.bmp", 16, known::Prim},   {"prim-565-v5.bmp", 16, known::Prim},
    {"rich-24-core.bmp", 24, known::Rich},  {"rich-24-info.bmp", 24, known::Rich},
    {"rich-32-info.bmp", 32, known::Rich},  {"rich-32-v5.bmp", 32, known::Rich},
};

TEST(BmpDecode, FilesWrittenByAnotherProgram) {
    for (const FileCase& c : kFiles) {
        const Surface s = DecodeBmpFile(DataPath(c.file));
        EXPECT_EQ(s.bpp, c.bpp) << c.file;
        EXPECT_FALSE(s.topDown) << c.file;
        known::ExpectPixels(s, c.pattern, c.file);
    }
}

TEST(BmpDecode, SixteenBitMasksAreKept) {
    const Surface s565 = DecodeBmpFile(DataPath("prim-565-v5.bmp"));
    EXPECT_EQ(s565.masks[0], 0xF800u);
    EXPECT_EQ(s565.masks[1], 0x07E0u);
    EXPECT_EQ(s565.masks[2], 0x001Fu);
    const Surface s555 = DecodeBmpFile(DataPath("prim-555-v5.bmp"));
    EXPECT_EQ(s555.masks[0], 0x7C00u);
}

TEST(BmpDecode, TopDownFilesKeepTheirRowOrder) {
    for (const char* file : {"mono-info.bmp", "prim-4bit-info.bmp", "many-8bit-info.bmp", "rich-24-info.bmp",
                             "rich-32-info.bmp", "prim-565-v5.bmp"}) {
        const FileCase& c = *std::find_if(std::begin(kFiles), std::end(kFiles),
                                          [&](const FileCase& f) { return std::strcmp(f.file, file) == 0; });
        const Surface s = Decode(ToTopDown(ReadData(file)));
        EXPECT_TRUE(s.topDown) << file;
        known::ExpectPixels(s, c.pattern, std::string("top-down-") + file);
    }
}

TEST(BmpDecode, V4Headers) {
    known::ExpectPixels(Decode(ToV4(ReadData("rich-32-v5.bmp"))), known::Rich, "v4-rich-32");
    const Surface s = Decode(ToV4(ReadData("prim-565-v5.bmp")));
    EXPECT_EQ(s.masks[1], 0x07E0u);
    known::ExpectPixels(s, known::Prim, "v4-prim-565");
}

// Encoded runs alternate their two nibbles; an odd absolute run is padded to a 16-bit boundary;
// runs past the right edge are clipped; a delta skips pixels, which stay index 0.
TEST(BmpDecode, Rle4) {
    const Bytes stream = {
        0x00, 0x05, 0xAB, 0xCD, 0xE0, 0x00, // absolute A B C D E, one byte of padding
        0x04, 0x12,                         // 1 2 1 2, only 1 2 fit
        0x00, 0x00,                         // end of line
        0x02, 0x77,                         // 7 7
        0x00, 0x02, 0x03, 0x01,             // delta: 3 right, 1 row on
        0x03, 0xF0,                         // F 0 F at x = 5, clipped to F 0
        0x00, 0x01,                         // end of bitmap
    };
    const Surface s = Decode(MakeBmp(7, 3, 4, BI_RLE4, Greys(16), stream));
    EXPECT_EQ(Indices(s), (std::vector<std::string>{"00000F0", "7700000", "ABCDE12"}));
    EXPECT_EQ(s.Get(0, 2), RGB(160, 160, 160));
}

// A delta past the right edge clips what follows on that row; one past the last row ends the
// picture without an end-of-bitmap marker.
TEST(BmpDecode, Rle8) {
    const Bytes stream = {
        0x03, 0x07, 0x00, 0x03, 0x01, 0x02, 0x03, 0x00, 0x00, 0x00, // 7 7 7 then 1 2 (3 clipped)
        0x00, 0x02, 0x04, 0x00, 0x02, 0x09, 0x00, 0x00,             // delta to x = 4, then 9 (one clipped)
        0x00, 0x02, 0xFF, 0x00, 0x01, 0x05, 0x00, 0x00,             // delta past the edge, 5 clipped
        0x01, 0x06, 0x00, 0x02, 0x00, 0x05,                         // 6, then a delta past the top
    };
    const Surface s = Decode(MakeBmp(5, 4, 8, BI_RLE8, Greys(16), stream));
    EXPECT_EQ(Indices(s), (std::vector<std::string>{"60000", "00000", "00009", "77712"}));
}

// Indices past a short colour table read as black; the pixel offset is honoured past a gap.
TEST(BmpDecode, ShortPaletteAndPixelOffset) {
    const std::vector<RGBQUAD> palette = {{0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}};
    const Surface s = Decode(MakeBmp(4, 1, 8, BI_RGB, palette, {0, 1, 2, 3}, 3, 10));
    EXPECT_EQ(s.colors.size(), 3u);
    EXPECT_EQ(s.Get(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(s.Get(1, 0), RGB(0, 255, 0));
    EXPECT_EQ(s.Get(2, 0), RGB(0, 0, 255));
    EXPECT_EQ(s.Get(3, 0), RGB(0, 0, 0));
}

// A picture of every depth, drawn through Set so that each depth stores what it can.
Surface Sample(int bpp, bool topDown, DWORD r = 0, DWORD g = 0, DWORD b = 0) {
    Surface s;
    EXPECT_TRUE(s.Allocate(9, 4, bpp, topDown));
    if (r | g | b) s.masks[0] = r, s.masks[1] = g, s.masks[2] = b;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            s.Set(x, y, RGB(28 * x, 60 * y, 255 - 20 * (x + y)));
    return s;
}

TEST(BmpEncode, RoundTripKeepsDepthAndPixels) {
    struct Case {
        int bpp;
        bool topDown;
        DWORD masks[3];
        DWORD compression;
    };
    const Case cases[] = {
        {1, false, {}, BI_RGB},
        {4, true, {}, BI_RGB},
        {8, false, {}, BI_RGB},
        {16, true, {}, BI_RGB},
        {16, false, {0xF800, 0x07E0, 0x001F}, BI_BITFIELDS},
        {24, true, {}, BI_RGB},
        {32, false, {}, BI_RGB},
        {32, true, {0x0000FF, 0x00FF00, 0xFF0000}, BI_BITFIELDS},
    };
    for (const Case& c : cases) {
        const Surface in = Sample(c.bpp, c.topDown, c.masks[0], c.masks[1], c.masks[2]);
        const Bytes file = EncodeBmp(in);
        ASSERT_GE(file.size(), 54u);
        EXPECT_EQ(Get32(file, 30), c.compression) << c.bpp;
        EXPECT_EQ(LONG(Get32(file, 22)), in.height) << "rows are stored bottom-up";
        const Surface out = Decode(file);
        EXPECT_EQ(out.bpp, c.bpp);
        EXPECT_EQ(std::memcmp(out.masks, in.masks, sizeof in.masks), 0) << c.bpp;
        for (int y = 0; y < in.height; ++y)
            for (int x = 0; x < in.width; ++x)
                ASSERT_EQ(out.Get(x, y), in.Get(x, y)) << c.bpp << " bpp at " << x << "," << y;
    }
}

TEST(BmpEncode, ShortPaletteIsWrittenAsIs) {
    Surface s;
    ASSERT_TRUE(s.Allocate(3, 1, 8, true));
    s.colors = {{1, 2, 3, 0}, {4, 5, 6, 0}};
    s.RawSet(1, 0, 1);
    const Bytes file = EncodeBmp(s);
    EXPECT_EQ(Get32(file, 46), 2u); // colours used
    EXPECT_EQ(Get32(file, 10), 54u + 8u);
    EXPECT_EQ(Decode(file).Get(1, 0), RGB(6, 5, 4));
}

TEST(BmpEncode, RefusesEmptySurface) {
    EXPECT_THROW(EncodeBmp(Surface{}), std::invalid_argument);
}

struct BadCase {
    const char* name;
    Bytes file;
    const char* message; // part of the error's text
    std::size_t offset;
};

Bytes Cut(Bytes b, std::size_t size) {
    b.resize(size);
    return b;
}
Bytes With32(Bytes b, std::size_t at, DWORD v) {
    Put32(b, at, v);
    return b;
}
Bytes With16(Bytes b, std::size_t at, WORD v) {
    Put16(b, at, v);
    return b;
}

std::vector<BadCase> BadFiles() {
    const Bytes rgb = MakeBmp(2, 2, 24, BI_RGB, {}, Bytes(16, 0x80));      // pixels from byte 54
    const Bytes grey = MakeBmp(2, 2, 8, BI_RGB, Greys(4), Bytes(8, 1), 4); // pixels from byte 70
    const Bytes fields =
        MakeBmp(2, 1, 16, BI_BITFIELDS, {{0, 0xF8, 0, 0}, {0xE0, 0x07, 0, 0}, {0x1F, 0, 0, 0}},
                Bytes(4, 0)); // masks as the three table entries
    const auto rle = [](const Bytes& stream) { return MakeBmp(4, 2, 8, BI_RLE8, Greys(2), stream); };
    return {
        {"empty file", {}, "truncated file: the file header", 0},
        {"cut file header", Cut(rgb, 10), "truncated file: the file header", 0},
        {"bad signature", With16(rgb, 0, 0x4142), "bad signature", 0},
        {"unknown header size", With32(rgb, 14, 20), "unsupported header size 20", 14},
        {"cut info header", Cut(rgb, 40), "40-byte header needs 40 bytes", 14},
        {"depth 7", With16(rgb, 28, 7), "unsupported depth of 7 bits", 28},
        {"JPEG compression", With32(rgb, 30, 4), "unsupported compression 4 (JPEG)", 30},
        {"RLE8 at 24 bits", With32(rgb, 30, BI_RLE8), "RLE8 does not go with 24 bits", 30},
        {"zero width", With32(rgb, 18, 0), "width 0 is not positive", 18},
        {"negative width", With32(rgb, 18, DWORD(-3)), "width -3 is not positive", 18},
        {"zero height", With32(rgb, 22, 0), "height is 0", 22},
        {"absurd size", With32(With32(rgb, 18, 100000), 22, 100000), "more than the limit", 18},
        {"lowest height", With32(rgb, 22, 0x80000000), "more than the limit", 18},
        // 64 MB of pixels that are not in the file: refused before anything is allocated.
        {"pixels not in file", With32(With32(grey, 18, 8000), 22, 8000), "truncated pixel data", 70},
        {"cut pixel data", Cut(rgb, rgb.size() - 1), "need 16 bytes but the file has 15", 54},
        {"offset past the end", With32(rgb, 10, 1000), "lies past the end of the file", 10},
        {"offset inside header", With32(rgb, 10, 30), "lies inside the headers", 10},
        {"offset inside masks", With32(fields, 10, 54), "lies inside the headers, which end at byte 66", 10},
        {"split mask", With32(fields, 54, 0xF0F0), "red mask 0xF0F0 is not one run of bits", 54},
        {"mask past 16 bits", With32(fields, 58, 0x3F000), "green mask 0x3F000 lies outside", 58},
        {"RLE without end", rle({0x02, 0x01}), "ends before the end-of-bitmap marker", 64},
        {"RLE cut absolute run", rle({0x02, 0x01, 0x00, 0x04, 0x01, 0x02}), "absolute run of 4 pixels", 64},
        {"RLE cut delta", rle({0x00, 0x02, 0x01}), "delta escape is cut short", 62},
    };
}

TEST(BmpDecode, MalformedFilesAreRefusedWithWhatAndWhere) {
    for (const BadCase& c : BadFiles()) {
        try {
            DecodeBmp(c.file.data(), c.file.size());
            ADD_FAILURE() << c.name << ": decoded";
        } catch (const BmpError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
            EXPECT_EQ(e.Offset(), c.offset) << c.name << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("at byte " + std::to_string(c.offset)), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
}

std::string BmpErrorFromFile(const std::string& name) {
    try {
        DecodeBmpFile(DataPath(name));
    } catch (const BmpError& e) {
        return e.what();
    }
    return "no error";
}

TEST(BmpDecode, FileErrorsNameTheFile) {
    EXPECT_NE(BmpErrorFromFile("no-such.bmp").find("no-such.bmp: cannot open"), std::string::npos);
    EXPECT_NE(BmpErrorFromFile("mono.ppm").find("mono.ppm: bad BMP at byte 0: bad signature"),
              std::string::npos);
}

TEST(BmpDecode, LowerPixelLimit) {
    const Bytes file = ReadData("rich-24-info.bmp");
    EXPECT_THROW(DecodeBmp(file.data(), file.size(), 100), BmpError);
    EXPECT_NO_THROW(DecodeBmp(file.data(), file.size(), 5 * 24));
}

} // namespace
