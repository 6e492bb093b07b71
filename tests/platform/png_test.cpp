// PNG writing and reading: files written by ImageMagick, round trips from every depth, and
// malformed files refused with an exception rather than a crash or a leak.
#include "platform/codecs/Png.h"
#include "support/KnownPictures.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

// Reads a whole file from the png folder under VX_TEST_DATA. A file that fails to open reads as no
// bytes at all.
Bytes ReadData(const std::string& name) {
    std::ifstream f(std::string(VX_TEST_DATA) + "/png/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
}

Surface Decode(const Bytes& b) {
    return DecodePng(b.data(), b.size());
}

// Returns the message of the runtime_error that DecodePng throws, or "no error". Callers search it
// for a fragment rather than matching it whole.
std::string ErrorOf(const Bytes& b, std::size_t limit = Surface::kMaxBytes) {
    try {
        DecodePng(b.data(), b.size(), limit);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

TEST(PngDecode, FilesWrittenByAnotherProgram) {
    const struct {
        const char* file;
        known::Pattern pattern;
    } cases[] = {
        {"rich-rgb8.png", known::Rich},    {"rich-rgba16-interlaced.png", known::Rich},
        {"prim-palette.png", known::Prim}, {"mono-grey1.png", known::Mono},
        {"runs-grey8.png", known::Runs},
    };
    // Whatever the file's format (8-bit RGB, interlaced 16-bit RGBA, palette, 1-bit or 8-bit
    // grey), the decoder returns a top-down 32-bit surface.
    for (const auto& c : cases) {
        const Surface s = Decode(ReadData(c.file));
        EXPECT_EQ(s.bpp, 32) << c.file;
        EXPECT_TRUE(s.topDown) << c.file;
        known::ExpectPixels(s, c.pattern, c.file);
    }
}

TEST(PngEncode, EveryDepthRoundTripsAsEightBitRgb) {
    const struct {
        int bpp;
        DWORD masks[3];
    } cases[] = {{1, {}},
                 {4, {}},
                 {8, {}},
                 {16, {}},
                 {16, {0xF800, 0x07E0, 0x001F}},
                 {24, {}},
                 {32, {}},
                 {32, {0x0000FF, 0x00FF00, 0xFF0000}}};
    for (const auto& c : cases) {
        Surface in;
        // Nine columns by four rows, so a row of 1-bit or 4-bit pixels ends partway through a
        // byte.
        ASSERT_TRUE(in.Allocate(9, 4, c.bpp, c.bpp != 8));
        // Cases that list masks overwrite the surface's masks: 5-6-5 for 16 bits, and red in the
        // low byte for 32 bits.
        if (c.masks[0]) std::copy(c.masks, c.masks + 3, in.masks);
        for (int y = 0; y < in.height; ++y)
            for (int x = 0; x < in.width; ++x)
                in.Set(x, y, RGB(28 * x, 60 * y, 255 - 20 * (x + y)));
        const Bytes png = EncodePng(in);
        // After the 8-byte signature and the header chunk's length and type come width (16),
        // height (20), bit depth (24) and colour type (25). Checking the size above 26 keeps both
        // indices in range.
        ASSERT_GT(png.size(), 26u);
        EXPECT_EQ(png[24], 8) << "bit depth";
        EXPECT_EQ(png[25], 2) << "colour type RGB";
        const Surface out = Decode(png);
        for (int y = 0; y < in.height; ++y)
            for (int x = 0; x < in.width; ++x)
                ASSERT_EQ(out.Get(x, y), in.Get(x, y)) << c.bpp << " bpp at " << x << "," << y;
    }
}

TEST(PngEncode, WritePngWritesTheFileOrNamesThePath) {
    Surface s;
    ASSERT_TRUE(s.Allocate(2, 2, 24, true));
    s.Set(1, 0, RGB(10, 20, 30));
    const std::string path = ::testing::TempDir() + "vx_png_test.png";
    WritePng(s, path);
    std::ifstream f(path, std::ios::binary);
    const Bytes written{std::istreambuf_iterator<char>(f), {}};
    EXPECT_EQ(Decode(written).Get(1, 0), RGB(10, 20, 30));
    std::remove(path.c_str());

    // A directory that does not exist makes the write fail, and the message must name the path.
    const std::string bad = "/nonexistent-dir/x.png";
    try {
        WritePng(s, bad);
        ADD_FAILURE() << "wrote " << bad;
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
    }
    // A default Surface has no pixels to encode.
    EXPECT_THROW(EncodePng(Surface{}), std::invalid_argument);
}

// PNG's CRC-32, computed bit by bit with the reflected polynomial. It starts from all ones and is
// inverted at the end.
DWORD Crc(const BYTE* p, std::size_t n) {
    DWORD c = 0xFFFFFFFF;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320 ^ (c >> 1) : c >> 1;
    }
    return ~c;
}

// PNG stores integers big-endian, with the most significant byte first.
void PutBig32(Bytes& b, std::size_t at, DWORD v) {
    for (int i = 0; i < 4; ++i)
        b[at + std::size_t(i)] = BYTE(v >> (24 - 8 * i));
}

// The header chunk with another size and a matching checksum.
Bytes WithSize(Bytes b, DWORD width, DWORD height) {
    // Width and height sit at bytes 16 and 20. The CRC at byte 29 covers the 4-byte chunk type at
    // 12 plus its 13 data bytes, 17 bytes in all.
    PutBig32(b, 16, width);
    PutBig32(b, 20, height);
    PutBig32(b, 29, Crc(b.data() + 12, 17));
    return b;
}

TEST(PngDecode, MalformedFilesThrow) {
    const Bytes good = ReadData("rich-rgb8.png");
    ASSERT_GT(good.size(), 100u);
    Bytes badCrc = good;
    // Flips one bit of the height without updating the CRC, so only the checksum check can catch
    // it.
    badCrc[20] ^= 1;
    const struct {
        const char* name;
        Bytes file;
        const char* message;
    } cases[] = {
        {"empty", {}, "truncated file"},
        {"not a PNG", Bytes(good.begin() + 1, good.end()), "bad PNG near byte 8"},
        {"header checksum", badCrc, "CRC error"},
        {"cut in the pixels", Bytes(good.begin(), good.begin() + 60), "truncated file"},
        {"zero width", WithSize(good, 0, 5), "bad PNG"},
        {"huge picture", WithSize(good, 60000, 60000), "more than the limit"},
    };
    for (const auto& c : cases)
        EXPECT_NE(ErrorOf(c.file).find(c.message), std::string::npos) << c.name << ": " << ErrorOf(c.file);
    // A decoded surface has 32 bits per pixel, so the 7 x 5 file needs 140 bytes. A limit of 100
    // is therefore refused, and the message gives both figures.
    EXPECT_NE(ErrorOf(good, 100).find("7 x 5 pixels need more than the limit of 100 bytes"),
              std::string::npos);
}

} // namespace
