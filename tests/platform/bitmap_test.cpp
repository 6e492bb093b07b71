// Bitmaps and DIB sections: layouts, queries and device-independent transfers.
#include "platform/HighwayTargets.h"  // first: before any Highway header
#include "platform/Gdi.h"

#include <gtest/gtest.h>
#include <hwy/targets.h>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

// Holds a header followed by room for a full 256-entry colour table, so tests can fill the table
// in place and pass the whole block wherever a BITMAPINFO is expected.
struct Info {
    BITMAPINFOHEADER h;
    RGBQUAD colors[256];
};

// Only size, width, height, one plane and depth are set; compression, colours used and the table
// stay zero from the value-initialisation. A negative height asks for a top-down picture.
Info MakeInfo(int w, int h, int bpp) {
    Info i{};
    i.h.biSize = sizeof(BITMAPINFOHEADER);
    i.h.biWidth = w;
    i.h.biHeight = h;
    i.h.biPlanes = 1;
    i.h.biBitCount = WORD(bpp);
    return i;
}

// Works because the header comes first in Info, just as it does in BITMAPINFO.
BITMAPINFO* AsInfo(Info& i) { return reinterpret_cast<BITMAPINFO*>(&i); }

} // namespace

TEST(Bitmaps, DibSectionLayoutForEveryDepth) {
    struct Case {
        int bpp, width, stride;
    };
    // Rows are padded to 4 bytes: a 5-pixel 24-bit row takes 15 + 1 bytes; 4 pixels of 24 bits take 12.
    const Case cases[] = {{1, 5, 4}, {4, 9, 8}, {8, 5, 8}, {16, 3, 8}, {24, 5, 16}, {24, 4, 12}, {32, 3, 12}};
    // The stride is the row's bits rounded up to a multiple of 32: 9 pixels of 4 bits are 36 bits,
    // so 8 bytes; 3 pixels of 16 bits are 6 bytes, also 8.
    for (const Case& c : cases) {
        // Height -2 makes a top-down section, yet GetObject reports its height as the positive 2.
        Info info = MakeInfo(c.width, -2, c.bpp);
        void* bits = nullptr;
        HBITMAP b = CreateDIBSection(nullptr, AsInfo(info), DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_NE(b, nullptr) << c.bpp;
        ASSERT_NE(bits, nullptr);
        DIBSECTION ds{};
        // A buffer the size of DIBSECTION gets the section form, and the call returns the number
        // of bytes written.
        ASSERT_EQ(GetObject(b, sizeof(ds), &ds), int(sizeof(ds)));
        EXPECT_EQ(ds.dsBm.bmWidthBytes, c.stride) << c.bpp << " bpp, width " << c.width;
        EXPECT_EQ(ds.dsBm.bmBitsPixel, c.bpp);
        EXPECT_EQ(ds.dsBm.bmWidth, c.width);
        EXPECT_EQ(ds.dsBm.bmHeight, 2);
        // bmBits is the same pointer CreateDIBSection handed back through its out-parameter.
        EXPECT_EQ(ds.dsBm.bmBits, bits);
        EXPECT_TRUE(DeleteObject(b));
    }
}

TEST(Bitmaps, RejectsBadHeadersAndAbsurdSizes) {
    // 7 is not a valid bit count, so the section is refused.
    Info bad = MakeInfo(4, 4, 7);
    EXPECT_EQ(CreateDIBSection(nullptr, AsInfo(bad), DIB_RGB_COLORS, nullptr, nullptr, 0), nullptr);
    // 2^20 by 2^20 pixels at 4 bytes each is 2^42 bytes, far past anything the call will allocate.
    Info huge = MakeInfo(1 << 20, 1 << 20, 32);
    // The out pointer starts non-null, so the check below shows that a refused call writes nullptr
    // into it.
    void* bits = reinterpret_cast<void*>(1);
    EXPECT_EQ(CreateDIBSection(nullptr, AsInfo(huge), DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
    EXPECT_EQ(CreateDIBSection(nullptr, nullptr, DIB_RGB_COLORS, nullptr, nullptr, 0), nullptr);
}

// The same SetPixel on the top row must land in the first memory row for a negative height and in
// the last for a positive one.
TEST(Bitmaps, TopDownAndBottomUpRowsMapToTheSamePicture) {
    for (int height : {-3, 3}) {
        Info info = MakeInfo(2, height, 24);
        void* raw = nullptr;
        HBITMAP b = CreateDIBSection(nullptr, AsInfo(info), DIB_RGB_COLORS, &raw, nullptr, 0);
        HDC dc = CreateCompatibleDC(nullptr);
        SelectObject(dc, b);
        SetPixel(dc, 1, 0, RGB(10, 20, 30)); // top row
        auto* bytes = static_cast<BYTE*>(raw);
        // 2 pixels of 24 bits are 6 bytes, padded to 8; bottom-up with three rows puts the top row
        // last, at 2 * 8 = 16.
        const int topRowOffset = height < 0 ? 0 : 2 * 8; // stride 8, three rows
        // Pixel x = 1 starts at byte 3, and each pixel's bytes run blue, green, red.
        EXPECT_EQ(bytes[topRowOffset + 3], 30) << "blue first";
        EXPECT_EQ(bytes[topRowOffset + 4], 20);
        EXPECT_EQ(bytes[topRowOffset + 5], 10);
        EXPECT_EQ(GetPixel(dc, 1, 0), RGB(10, 20, 30));
        DeleteDC(dc);
        DeleteObject(b);
    }
}

TEST(Bitmaps, GetDIBitsConvertsAnyDepthTo24BitsAndBack) {
    // An 8-bit picture with a private palette.
    Info info = MakeInfo(3, -2, 8);
    // biClrUsed of 3 limits the table to the three entries set below.
    info.h.biClrUsed = 3;
    // RGBQUAD order is blue, green, red, reserved, so {0, 0, 255, 0} is red.
    info.colors[0] = {0, 0, 255, 0};   // red
    info.colors[1] = {0, 255, 0, 0};   // green
    info.colors[2] = {255, 0, 0, 0};   // blue
    void* raw = nullptr;
    HBITMAP b = CreateDIBSection(nullptr, AsInfo(info), DIB_RGB_COLORS, &raw, nullptr, 0);
    auto* idx = static_cast<BYTE*>(raw);
    const BYTE pattern[2][3] = {{0, 1, 2}, {2, 1, 0}};
    // Each 3-byte row of indices is padded to a 4-byte stride, so row y starts at y * 4.
    for (int y = 0; y < 2; ++y) std::memcpy(idx + y * 4, pattern[y], 3);

    Info out = MakeInfo(3, -2, 24);
    // 3 pixels of 3 bytes are 9, padded to 12 per row, for two rows.
    std::vector<BYTE> rgb(2 * 12);
    HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    // GetDIBits returns the number of scan lines copied; the format of the copy comes from the out
    // header, not from the bitmap or the DC.
    ASSERT_EQ(GetDIBits(screen, b, 0, 2, rgb.data(), AsInfo(out), DIB_RGB_COLORS), 2);
    const BYTE expectTop[9] = {0, 0, 255, 0, 255, 0, 255, 0, 0}; // B, G, R per pixel
    EXPECT_EQ(std::memcmp(rgb.data(), expectTop, 9), 0);
    // The second row holds indices 2, 1, 0, so its first pixel is blue and its first byte, the
    // blue one, is 255.
    EXPECT_EQ(rgb[12 + 0], 255) << "second row starts blue";

    // Back: write 24-bit pixels into the 8-bit picture, which maps them to its palette.
    rgb[0] = 255, rgb[2] = 0; // first pixel becomes blue
    // Only the first pixel changed, from red to blue, so its index should become 2, the blue
    // entry.
    ASSERT_EQ(SetDIBits(screen, b, 0, 2, rgb.data(), AsInfo(out), DIB_RGB_COLORS), 2);
    // idx[0] is the first pixel of the top row because the section is top-down.
    EXPECT_EQ(idx[0], 2);
    // A band of scan lines from the bottom: scan 1 of two is the top row (red, green, blue).
    Info band = MakeInfo(3, -1, 24);
    std::vector<BYTE> top(12);
    // The band header describes a single top-down row, so the 12-byte buffer holds exactly one
    // padded row.
    ASSERT_EQ(GetDIBits(screen, b, 1, 1, top.data(), AsInfo(band), DIB_RGB_COLORS), 1);
    // top[0] is the blue byte of pixel 0.
    EXPECT_EQ(top[0], 255) << "the first pixel was set to blue above";
    // Pixel 1 (bytes 3 to 5) is green, so its red byte is 0; pixel 2 (bytes 6 to 8) is blue, so
    // its green byte is 0 and its blue byte 255.
    EXPECT_EQ(top[5], 0);
    EXPECT_EQ(top[7], 0) << "third pixel blue";
    EXPECT_EQ(top[6], 255);
    // The header query form reports the bitmap's own format.
    Info query{};
    query.h.biSize = sizeof(BITMAPINFOHEADER);
    EXPECT_EQ(GetDIBits(screen, b, 0, 2, nullptr, AsInfo(query), DIB_RGB_COLORS), 2);
    EXPECT_EQ(query.h.biBitCount, 8);
    EXPECT_EQ(query.h.biWidth, 3);
    DeleteDC(screen);
    DeleteObject(b);
}

TEST(Bitmaps, SetDIBitsToDeviceMeasuresBottomUpSourcesFromTheLowerLeft) {
    // A bottom-up 2 x 3 picture; memory rows hold the bottom row first.
    Info info = MakeInfo(2, 3, 32);
    // Read as little-endian 32-bit pixels, the low byte is blue, so the rows are blue at the
    // bottom, green in the middle and red at the top.
    const DWORD rows[3][2] = {{0x0000FF, 0x0000FF}, {0x00FF00, 0x00FF00}, {0xFF0000, 0xFF0000}}; // bottom..top
    Info dstInfo = MakeInfo(4, -4, 32);
    void* dstBits = nullptr;
    HBITMAP dst = CreateDIBSection(nullptr, AsInfo(dstInfo), DIB_RGB_COLORS, &dstBits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, dst);
    // One row high, ySrc 1 from the bottom: the middle (green) row.
    EXPECT_EQ(SetDIBitsToDevice(dc, 1, 1, 2, 1, 0, 1, 0, 3, rows, AsInfo(info), DIB_RGB_COLORS), 3);
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(0, 255, 0));
    // The pixels to the left of and below the drawn span stay black from the fresh section, so
    // only a 2 by 1 block was written.
    EXPECT_EQ(GetPixel(dc, 0, 1), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 1, 2), RGB(0, 0, 0));
    DeleteDC(dc);
    DeleteObject(dst);
}

TEST(Bitmaps, SelectionRulesAndAccounting) {
    // Counts are taken first, so the final checks show that every bitmap and DC made here was
    // released.
    const int bitmaps = GdiLiveObjects(GdiKind::Bitmap), dcs = GdiLiveObjects(GdiKind::DC);
    HDC a = CreateCompatibleDC(nullptr), b = CreateCompatibleDC(nullptr);
    // A memory DC made from nullptr holds a 1-bit default bitmap, so a bitmap compatible with it
    // is monochrome; one made from the display DC is 32-bit.
    HBITMAP mono = CreateCompatibleBitmap(a, 8, 8);
    BITMAP bm{};
    GetObject(mono, sizeof(bm), &bm);
    EXPECT_EQ(bm.bmBitsPixel, 1) << "a fresh memory DC is monochrome";
    HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    HBITMAP colour = CreateCompatibleBitmap(screen, 8, 8);
    GetObject(colour, sizeof(bm), &bm);
    EXPECT_EQ(bm.bmBitsPixel, 32);

    HGDIOBJ old = SelectObject(a, colour);
    // Selecting into a fresh memory DC returns its default bitmap, which must be put back before
    // the colour bitmap can be deleted.
    EXPECT_EQ(old, GetDefaultBitmap());
    // The bitmap is already in DC a, so b refuses it and SelectObject returns null.
    EXPECT_EQ(SelectObject(b, colour), nullptr) << "a bitmap is selected into one DC at a time";
    EXPECT_FALSE(DeleteObject(colour)) << "selected objects are not deleted";
    SelectObject(a, old);
    EXPECT_TRUE(DeleteObject(colour));
    EXPECT_TRUE(DeleteObject(mono));
    // DeleteObject on a stock object returns true, but the object stays usable, as the type query
    // shows.
    EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_BRUSH))) << "stock objects report success and stay";
    EXPECT_EQ(GetObjectType(GetStockObject(BLACK_BRUSH)), OBJ_BRUSH);
    DeleteDC(a), DeleteDC(b), DeleteDC(screen);
    EXPECT_EQ(GdiLiveObjects(GdiKind::Bitmap), bitmaps);
    EXPECT_EQ(GdiLiveObjects(GdiKind::DC), dcs);
}

// CreateBitmap rows are padded to 16 bits, so a 3-pixel monochrome row takes 2 bytes and the
// second row starts at bits[2].
TEST(Bitmaps, CreateBitmapTakesWordAlignedRows) {
    const BYTE bits[4] = {0xA0, 0x00, 0x40, 0x00}; // 3 x 2 monochrome: rows 101, 010
    HBITMAP b = CreateBitmap(3, 2, 1, 1, bits);
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, b);
    // A set bit reads as white and a clear bit as black.
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(255, 255, 255));
    DeleteDC(dc);
    DeleteObject(b);
}

// Indexed pictures of every width around the vector steps, with random tables (some shorter than
// the depth allows: the missing entries read black), give each pixel its table entry, whichever
// instruction set the processor offers.
TEST(Bitmaps, GetDIBitsExpandsIndexedPixelsThroughTheirTable) {
    // A fixed seed makes a failure repeat with the same tables and pixels.
    std::mt19937 rng(14);
    HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    // Each target that Highway built and the processor supports is forced in turn, and every one
    // is checked against the same per-pixel reference below.
    for (const std::int64_t target : hwy::SupportedAndGeneratedTargets()) {
        hwy::SetSupportedTargetsForTest(target);
        for (const int bpp : {1, 4, 8})
            for (const int w : {1, 5, 31, 33, 64, 127, 129, 130, 257, 300}) {
                const int h = 3, entries = 1 << bpp;
                Info info = MakeInfo(w, -h, bpp);
                // Half the time the table is full; otherwise it holds 1 to entries colours, so
                // higher indices must read black.
                info.h.biClrUsed = DWORD(rng() % 2 ? entries : 1 + int(rng() % entries));
                // Entries past biClrUsed are filled too, so reading past the table would give a
                // random colour rather than the expected black.
                for (int i = 0; i < entries; ++i)
                    info.colors[i] = {BYTE(rng()), BYTE(rng()), BYTE(rng()), 0};
                void* raw = nullptr;
                HBITMAP b = CreateDIBSection(nullptr, AsInfo(info), DIB_RGB_COLORS, &raw, nullptr, 0);
                ASSERT_TRUE(b);
                // Both strides round the row's bits up to 32: at w = 5, 4-bit input is 20 bits, so
                // 4 bytes, and 24-bit output is 15 bytes, so 16.
                const int inStride = ((w * bpp + 31) / 32) * 4, outStride = ((w * 24 + 31) / 32) * 4;
                auto* in = static_cast<BYTE*>(raw);
                // The padding bytes are random too, so anything past the width must be ignored.
                for (int i = 0; i < inStride * h; ++i) in[i] = BYTE(rng());

                Info out = MakeInfo(w, -h, 24);
                std::vector<BYTE> rgb(std::size_t(outStride * h));
                ASSERT_EQ(GetDIBits(screen, b, 0, UINT(h), rgb.data(), AsInfo(out), DIB_RGB_COLORS), h);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const BYTE* row = in + y * inStride;
                        // Pixels are packed most significant bits first: at 4 bits and x = 3, byte
                        // 1 is shifted by 8 - 4 - 12 % 8 = 0, which leaves its low nibble.
                        const int index = (row[x * bpp / 8] >> (8 - bpp - x * bpp % 8)) & (entries - 1);
                        // An index at or past biClrUsed expects black, the zero RGBQUAD.
                        const RGBQUAD c = index < int(info.h.biClrUsed) ? info.colors[index] : RGBQUAD{};
                        const BYTE* got = rgb.data() + y * outStride + 3 * x;
                        ASSERT_TRUE(got[0] == c.rgbBlue && got[1] == c.rgbGreen && got[2] == c.rgbRed)
                            << hwy::TargetName(target) << ": " << bpp << "-bit pixel " << x << " of row " << y
                            << " of a " << w << "-pixel row, index " << index;
                    }
                DeleteObject(b);
            }
    }
    // Passing 0 ends the forcing, so later tests run on the processor's own choice of target.
    hwy::SetSupportedTargetsForTest(0);
    DeleteDC(screen);
}
