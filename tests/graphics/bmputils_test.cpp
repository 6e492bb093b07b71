// TFBitmap: the 24-bit top-down copy of a bitmap of any depth, its row table and its DC.
#include "graphics/BMPUtils.h"
#include "host/Exceptions.h"

#include <gtest/gtest.h>

namespace {

// The colour of pixel (x, y) of a test bitmap of the given depth (black and white for 1 bit).
COLORREF Tag(int x, int y, int depth) {
    // At one bit only black and white survive, so a checkerboard is used instead of graded
    // colours.
    if (depth == 1) return (x + y) % 2 ? RGB(255, 255, 255) : RGB(0, 0, 0);
    // For the sizes used here (x at most 4, y at most 2) every channel stays within 0..255. For
    // example, (4, 2) gives red 170, green 120 and blue 80.
    return RGB(10 + 40 * x, 20 + 50 * y, 200 - 30 * x);
}

// A device-dependent bitmap of the depth with the colours of Tag.
HBITMAP Tagged(int width, int height, int depth) {
    // The bitmap is created without bits and painted pixel by pixel through a memory DC, so the
    // platform converts each colour to the bitmap's depth.
    HBITMAP bmp = CreateBitmap(width, height, 1, UINT(depth), nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bmp);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) SetPixel(dc, x, y, Tag(x, y, depth));
    // The old bitmap is selected back before the DC is deleted, so the returned bitmap is not held
    // by any DC.
    SelectObject(dc, old);
    DeleteDC(dc);
    return bmp;
}

} // namespace

TEST(FBitmap, RowsArePaddedTopDownCopiesOfAnyDepth) {
    struct Case {
        int width, height, depth;
        std::uint32_t gap;
        int stride;
    };
    // The stride is width * 3 rounded up to four bytes, and the gap is the padding. For 5 pixels:
    // 15 -> 16, gap 1; for 4: 12, gap 0; for 3: 9 -> 12, gap 3; for 6: 18 -> 20, gap 2. The depth
    // does not matter because the copy is always 24-bit.
    const Case cases[] = {{5, 3, 32, 1, 16}, {4, 3, 24, 0, 12}, {3, 2, 16, 3, 12}, {6, 2, 1, 2, 20}};
    for (const Case& c : cases) {
        HBITMAP source = Tagged(c.width, c.height, c.depth);
        TFBitmap b(source);
        EXPECT_EQ(b.Width(), c.width);
        EXPECT_EQ(b.Height(), c.height);
        EXPECT_EQ(b.RowGap(), c.gap) << c.width;
        EXPECT_EQ(b.RowStride(), c.stride) << c.width;
        EXPECT_EQ(b.Size(), c.stride * c.height);
        EXPECT_EQ(b.Header().biHeight, -c.height) << "top-down";
        EXPECT_EQ(b.Info().bmiHeader.biBitCount, 24);
        for (int y = 0; y < c.height; ++y) {
            // The row table holds one pointer per row, and row y starts y * stride bytes after
            // Bits.
            ASSERT_EQ(b.Rows()[y], b.Bits() + y * c.stride);
            for (int x = 0; x < c.width; ++x) {
                // Each pixel is three bytes in blue, green, red order.
                const BYTE* p = b.ScanLine(y) + 3 * x;
                const COLORREF want = Tag(x, y, c.depth);
                // 16 bits keep 5 bits of each channel.
                const int slack = c.depth == 16 ? 7 : 0;
                // Five bits per channel leave steps of 8, so a 16-bit read may be off by up to 7.
                EXPECT_NEAR(p[0], GetBValue(want), slack) << c.depth << " bits at " << x << "," << y;
                EXPECT_NEAR(p[1], GetGValue(want), slack) << c.depth << " bits at " << x << "," << y;
                EXPECT_NEAR(p[2], GetRValue(want), slack) << c.depth << " bits at " << x << "," << y;
            }
        }
        DeleteObject(source);
    }
}

TEST(FBitmap, ItsDCDrawsIntoThePixelsAndTheSourceStaysApart) {
    HBITMAP source = Tagged(5, 3, 32);
    {
        TFBitmap b(source);
        // The copy's DC holds the copy's own bitmap, so drawing through it changes the bytes that
        // Rows points at.
        ASSERT_EQ(GetCurrentObject(b.DC(), OBJ_BITMAP), b.Handle());
        SetPixel(b.DC(), 4, 2, RGB(1, 2, 3));
        // Pixel 4 starts 3 * 4 = 12 bytes into row 2, and RGB(1, 2, 3) is stored as the bytes 3,
        // 2, 1.
        const BYTE* p = b.Rows()[2] + 12;
        EXPECT_EQ(p[0], 3);
        EXPECT_EQ(p[1], 2);
        EXPECT_EQ(p[2], 1);
    }
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, source);
    EXPECT_EQ(GetPixel(dc, 4, 2), Tag(4, 2, 32)) << "the copy is a copy";
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(source);
}

TEST(FBitmap, InvalidSourcesAndRowsAreRefused) {
    EXPECT_THROW(TFBitmap(nullptr), EInvalidGraphic);
    HBRUSH brush = CreateSolidBrush(0);
    // A brush handle cast to a bitmap handle is refused in the same way as a null handle.
    EXPECT_THROW(TFBitmap(reinterpret_cast<HBITMAP>(static_cast<HGDIOBJ>(brush))), EInvalidGraphic);
    DeleteObject(brush);

    HBITMAP one = Tagged(2, 2, 32);
    TFBitmap b(one);
    // A 2-row picture has rows 0 and 1 only, so both 2 and -1 lie outside it.
    EXPECT_THROW(b.ScanLine(2), EInvalidGraphicOperation);
    EXPECT_THROW(b.ScanLine(-1), EInvalidGraphicOperation);
    DeleteObject(one);
}
