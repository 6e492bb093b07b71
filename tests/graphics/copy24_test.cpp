// The 24-bit copy that TEffectBmp and TFBitmap are filled by: a read that falls short raises
// an error rather than leaving the store as it was.
#include "graphics/Copy24.h"
#include "host/Exceptions.h"
#include "platform/GdiGuards.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

BITMAPINFO Layout24(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

} // namespace

TEST(Copy24, FillsTheStoreTopDownOrRefusesAShortRead) {
    const DWORD pixels[2 * 2] = {0x102030, 0x405060, 0x708090, 0xA0B0C0};  // top row first
    const UniqueGdi<HBITMAP> source(CreateBitmap(2, 2, 1, 32, pixels));
    ASSERT_TRUE(source);
    EXPECT_EQ(DescribeBitmap(source.get()).bmWidth, 2);

    std::vector<BYTE> store(2 * 8, 0xEE);  // rows of 6 bytes and 2 of padding
    CopyPixels24(source.get(), Layout24(2, 2), store.data());
    const std::vector<BYTE> expected{0x30, 0x20, 0x10, 0x60, 0x50, 0x40, 0xEE, 0xEE,
                                     0x90, 0x80, 0x70, 0xC0, 0xB0, 0xA0, 0xEE, 0xEE};
    EXPECT_EQ(store, expected);

    struct Case {
        const char* what;
        BITMAPINFO layout;
    } cases[] = {
        {"a store taller than the source", Layout24(2, 3)},
        {"a description the platform cannot read", [] {
             BITMAPINFO bad = Layout24(2, 2);
             bad.bmiHeader.biSize = 0;
             return bad;
         }()},
    };
    for (const Case& c : cases) {
        std::vector<BYTE> tall(3 * 8);
        EXPECT_THROW(CopyPixels24(source.get(), c.layout, tall.data()), EInvalidGraphic) << c.what;
    }
    EXPECT_THROW(DescribeBitmap(nullptr), EInvalidGraphic);
}
