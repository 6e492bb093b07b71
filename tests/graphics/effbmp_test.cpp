// TEffectBmp itself: memory layout, construction from sizes, handles and copies, pixel and row
// access, and drawing to a device context.
#include "graphics/EffBmp.h"
#include "host/Exceptions.h"

#include <gtest/gtest.h>
#include <cstring>
#include <vector>

namespace {

// A memory DC on a 32-bit top-down DIB section, filled with one colour.
struct Canvas {
    // The DC is made by the member initialiser before the constructor body runs, and the body then
    // selects the DIB section into it.
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = nullptr;
    Canvas(int w, int h, COLORREF fill) {
        BITMAPINFO info{};
        // The negative height makes the section top-down, so row 0 is the top row.
        info.bmiHeader.biWidth = w, info.bmiHeader.biHeight = -h, info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        bmp = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        SelectObject(dc, bmp);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) ::SetPixel(dc, x, y, fill);
    }
    ~Canvas() {
        // The DC is deleted before the bitmap, so the bitmap is no longer selected into any DC
        // when it is deleted.
        DeleteDC(dc);
        DeleteObject(bmp);
    }
};

// A pixel value in memory order that differs for every position.
std::uint32_t Tag(int x, int y) { return std::uint32_t(0x102030 + 0x010203 * x + 0x302010 * y) & 0xFFFFFF; }

// Writes Tag(x, y) into each pixel, so every position can be told apart afterwards.
void FillTagged(TEffectBmp& b) {
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) b.SetPixel(x, y, Tag(x, y));
}

} // namespace

TEST(EffectBmp, RowsArePaddedToFourBytesAndStartBlack) {
    struct Case {
        int width, rowBytes;
    };
    // Each row holds width * 3 bytes rounded up to a multiple of four. For example, 1 -> 3 -> 4, 5
    // -> 15 -> 16, 7 -> 21 -> 24, while 4 gives exactly 12.
    const Case cases[] = {{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {7, 24}};
    for (const Case& c : cases) {
        TEffectBmp b(c.width, 3);
        EXPECT_EQ(b.RowBytes(), c.rowBytes) << "width " << c.width;
        EXPECT_EQ(b.Size(), c.rowBytes * 3) << "width " << c.width;
        // Rows follow one another with no extra gap, so ScanLine(2) is two rows past Bits.
        EXPECT_EQ(b.ScanLine(2), b.Bits() + 2 * c.rowBytes);
        // The platform's description of the store agrees: a 24-bit top-down DIB section.
        DIBSECTION ds{};
        // GetObject fills the whole DIBSECTION and returns its size only for a DIB section.
        ASSERT_EQ(GetObject(b.Handle(), sizeof(ds), &ds), int(sizeof(ds)));
        EXPECT_EQ(ds.dsBm.bmBits, b.Bits());
        EXPECT_EQ(ds.dsBm.bmWidthBytes, c.rowBytes);
        EXPECT_EQ(ds.dsBm.bmBitsPixel, 24);
        EXPECT_EQ(b.Info().bmiHeader.biHeight, -3);
        EXPECT_EQ(b.Info().bmiHeader.biBitCount, 24);
        EXPECT_EQ(b.Info().bmiHeader.biCompression, BI_RGB);
        const std::vector<BYTE> zeros(std::size_t(b.Size()), 0);
        // Every byte starts at zero, the padding included.
        EXPECT_EQ(std::memcmp(b.Bits(), zeros.data(), zeros.size()), 0) << "width " << c.width;
    }
    EXPECT_EQ(TEffectBmp(1, 1).ClassName(), "TEffectBmp");
}

TEST(EffectBmp, PixelValuesHoldBlueInTheLowByte) {
    TEffectBmp b(3, 2);
    EXPECT_EQ(b.GetPixel(1, 1), 0u) << "black";
    // Pixel 1 starts at byte 3. The low byte of 0x0000FF lands first in memory, which is the blue
    // byte.
    b.SetPixel(1, 0, 0x0000FF);
    const BYTE* p = b.ScanLine(0) + 3;
    EXPECT_EQ(p[0], 0xFF);
    EXPECT_EQ(p[1], 0);
    EXPECT_EQ(p[2], 0);
    EXPECT_EQ(b.GetPixel(1, 0), 0x0000FFu);
    // The top byte is ignored.
    b.SetPixel(2, 1, 0xAA123456);
    EXPECT_EQ(b.GetPixel(2, 1), 0x123456u);
    // On a device the low byte shows as blue.
    Canvas canvas(3, 2, RGB(0, 0, 0));
    // 0x123456 appears on the device as red 0x12, green 0x34 and blue 0x56.
    b.Draw(canvas.dc, 0, 0);
    EXPECT_EQ(::GetPixel(canvas.dc, 1, 0), RGB(0, 0, 255));
    EXPECT_EQ(::GetPixel(canvas.dc, 2, 1), RGB(0x12, 0x34, 0x56));
}

TEST(EffectBmp, RowCopiesMoveWidthTimesThreeBytesAndLeaveThePadding) {
    TEffectBmp b(5, 2);  // 15 bytes of pixels, 1 of padding per row
    std::vector<BYTE> in(20, 0xEE);
    // The input bytes are 1..15 followed by 0xEE. Pixel 0 takes bytes 1, 2, 3 with the first byte
    // low, giving 0x030201, and pixel 4 takes 13, 14, 15, giving 0x0F0E0D.
    for (int i = 0; i < 15; ++i) in[i] = BYTE(i + 1);
    b.SetRow(1, in);
    EXPECT_EQ(b.GetPixel(0, 1), 0x030201u);
    EXPECT_EQ(b.GetPixel(4, 1), 0x0F0E0Du);
    // The 0xEE bytes beyond the 15th are not copied, so the padding stays 0.
    EXPECT_EQ(b.ScanLine(1)[15], 0) << "padding";
    EXPECT_EQ(b.GetPixel(0, 0), 0u);
    std::vector<BYTE> out(20, 0x77);
    b.GetRow(1, out);
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + 15, in.begin()));
    // GetRow writes only 15 bytes, so out[15] keeps its 0x77.
    EXPECT_EQ(out[15], 0x77);
}

TEST(EffectBmp, AccessOutsideThePictureIsRefused) {
    TEffectBmp b(4, 3);
    const struct {
        int x, y;
    } outside[] = {{-1, 0}, {4, 0}, {0, -1}, {0, 3}, {INT32_MIN, 1}};
    for (auto p : outside) {
        EXPECT_THROW(b.GetPixel(p.x, p.y), EInvalidGraphicOperation) << p.x << ", " << p.y;
        EXPECT_THROW(b.SetPixel(p.x, p.y, 0), EInvalidGraphicOperation) << p.x << ", " << p.y;
    }
    std::vector<BYTE> row(12);
    EXPECT_THROW(b.ScanLine(3), EInvalidGraphicOperation);
    EXPECT_THROW(b.GetRow(-1, row), EInvalidGraphicOperation);
    EXPECT_THROW(b.SetRow(3, row), EInvalidGraphicOperation);
    // A 4-pixel row needs 12 bytes, so a buffer of 11 is refused in both directions.
    std::vector<BYTE> shortRow(11);
    EXPECT_THROW(b.GetRow(0, shortRow), EInvalidGraphicOperation);
    EXPECT_THROW(b.SetRow(0, shortRow), EInvalidGraphicOperation);
}

TEST(EffectBmp, BadSizesRaiseClearErrors) {
    EXPECT_THROW(TEffectBmp(-1, 4), EInvalidGraphicOperation);
    EXPECT_THROW(TEffectBmp(4, -1), EInvalidGraphicOperation);
    // 3 * 2^30 bytes do not fit the signed 32-bit size.
    EXPECT_THROW(TEffectBmp(1 << 20, 1 << 10), EOutOfResources);
    EXPECT_THROW(TEffectBmp::CreateFromHandle(nullptr), EInvalidGraphic);
}

TEST(EffectBmp, FreesEveryPlatformObjectItCreates) {
    // The counts are taken before the block and compared after every object in it is destroyed,
    // failed constructions included.
    const int bitmaps = GdiLiveObjects(GdiKind::Bitmap), dcs = GdiLiveObjects(GdiKind::DC);
    {
        Canvas canvas(8, 6, RGB(1, 2, 3));
        TEffectBmp b(8, 6);
        const auto read = TEffectBmp::CreateFromHandle(canvas.bmp);
        const auto copy = TEffectBmp::CreateCopy(*read);
        // An effect runs on the copy inside the block, so any platform objects it makes are
        // counted too.
        copy->WaveDistort(2, 3, 4);
        EXPECT_THROW(TEffectBmp::CreateFromHandle(nullptr), EInvalidGraphic);
        EXPECT_THROW(TEffectBmp(-2, 2), EInvalidGraphicOperation);
    }
    EXPECT_EQ(GdiLiveObjects(GdiKind::Bitmap), bitmaps);
    EXPECT_EQ(GdiLiveObjects(GdiKind::DC), dcs);
}

TEST(EffectBmp, EmptyPicturesDoNothing) {
    for (auto [w, h] : {std::pair{0, 4}, std::pair{4, 0}, std::pair{0, 0}}) {
        TEffectBmp b(w, h);
        EXPECT_EQ(b.Size(), 0);
        // An empty picture has no platform bitmap at all.
        EXPECT_EQ(b.Handle(), nullptr);
        Canvas canvas(4, 4, RGB(9, 9, 9));
        b.Draw(canvas.dc, 0, 0);
        // Drawing an empty picture leaves the canvas at its fill colour.
        EXPECT_EQ(::GetPixel(canvas.dc, 0, 0), RGB(9, 9, 9));
        TEffectBmp other(w, h);
        b.MirrorHorizontal();
        b.FlipVertical();
        b.AddNoise(10);
        b.MixColor(clWhite);
        b.MixColorRect(clWhite, RECT{0, 0, 3, 3});
        b.QuadBlur(1);
        b.QuadBlurMasked(other, 1);
        b.WaveDistort(3, 3, 2);
        b.MixBitmap(other);
        // Runs every TGradKind value from gdRight through gdHCenter.
        for (int k = gdRight; k <= gdHCenter; ++k) b.GradientColor(clRed, TGradKind(k));
        b.GradientBitmap(other, gdLeft);
        b.Blend(other, 0.5);
        b.BlendRect(other, RECT{0, 0, 3, 3}, 0.5, 0, 0);
        b.CopyRect(other, RECT{0, 0, 3, 3}, 0, 0);
        EXPECT_EQ(TEffectBmp::CreateCopy(b)->Size(), 0);
    }
}

TEST(EffectBmp, CreateFromHandleReadsAnyDepthWithRowZeroOnTop) {
    // A 16-colour bottom-up DIB section: the first row in memory is the bottom one.
    constexpr int w = 5, h = 3;
    struct {
        BITMAPINFOHEADER h;
        RGBQUAD colors[16];
    } info{};
    // A positive height makes the section bottom-up, and biClrUsed = 16 gives the full 4-bit
    // colour table.
    info.h.biWidth = w, info.h.biHeight = h, info.h.biBitCount = 4, info.h.biClrUsed = 16;
    // Each colour has blue 16i, green 255 - 8i and red 5i, so all 16 entries differ.
    for (int i = 0; i < 16; ++i) info.colors[i] = {BYTE(16 * i), BYTE(255 - 8 * i), BYTE(5 * i), 0};
    void* raw = nullptr;
    HBITMAP source = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &raw, nullptr, 0);
    ASSERT_NE(source, nullptr);
    // For example, (4, 2) uses (4 + 10) % 16 = 14.
    auto index = [](int x, int y) { return (x + 5 * y) % 16; };  // y counted from the top
    auto* bytes = static_cast<BYTE*>(raw);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Five 4-bit pixels take 3 bytes, padded to 4. The row counted y from the top sits at
            // memory row h - 1 - y.
            BYTE& b = bytes[4 * (h - 1 - y) + x / 2];  // rows of 4 bytes, bottom row first
            // An even x fills the high nibble and an odd x the low one, and the other nibble of
            // the byte is kept.
            b = BYTE(x % 2 ? (b & 0xF0) | index(x, y) : (b & 0x0F) | index(x, y) << 4);
        }

    const auto e = TEffectBmp::CreateFromHandle(source);
    ASSERT_EQ(e->Width(), w);
    ASSERT_EQ(e->Height(), h);
    // The copy is 24-bit whatever the source depth, so 5 * 3 = 15 is padded to 16.
    EXPECT_EQ(e->RowBytes(), 16);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const RGBQUAD c = info.colors[index(x, y)];
            EXPECT_EQ(e->GetPixel(x, y), std::uint32_t(c.rgbBlue | c.rgbGreen << 8 | c.rgbRed << 16))
                << x << ", " << y;
        }
    // The source is left free: a memory DC takes it and it can be deleted.
    HDC dc = CreateCompatibleDC(nullptr);
    // A bitmap can be selected into only one DC at a time, so this selection succeeding shows the
    // read left the source unselected.
    EXPECT_NE(SelectObject(dc, source), nullptr);
    DeleteDC(dc);
    EXPECT_TRUE(DeleteObject(source));
}

TEST(EffectBmp, CreateFromHandleReadsABitmapSelectedIntoADC) {
    // canvas.bmp stays selected into canvas.dc while it is read.
    Canvas canvas(6, 4, RGB(10, 20, 30));
    ::SetPixel(canvas.dc, 5, 0, RGB(200, 100, 50));
    const auto e = TEffectBmp::CreateFromHandle(canvas.bmp);
    // RGB(10, 20, 30) reads as 0x0A141E, with red in the high byte and blue in the low.
    EXPECT_EQ(e->GetPixel(0, 3), 0x0A141Eu);
    EXPECT_EQ(e->GetPixel(5, 0), 0xC86432u);
    // The DC still holds and draws into its bitmap.
    ::SetPixel(canvas.dc, 0, 0, RGB(1, 2, 3));
    EXPECT_EQ(::GetPixel(canvas.dc, 0, 0), RGB(1, 2, 3));
}

TEST(EffectBmp, CreateCopyIsIndependent) {
    TEffectBmp source(5, 4);
    FillTagged(source);
    const auto copy = TEffectBmp::CreateCopy(source);
    ASSERT_EQ(copy->Width(), 5);
    ASSERT_EQ(copy->Height(), 4);
    // The copy has its own bitmap rather than sharing the source's.
    ASSERT_NE(copy->Handle(), source.Handle());
    EXPECT_EQ(std::memcmp(copy->Bits(), source.Bits(), std::size_t(source.Size())), 0);
    copy->SetPixel(2, 3, 0xFFFFFF);
    // Changes to the copy, a single pixel and a whole-picture effect, must leave the source's
    // pixels as they were.
    copy->MixColor(clBlack);
    EXPECT_EQ(source.GetPixel(2, 3), Tag(2, 3));
    EXPECT_EQ(source.GetPixel(0, 0), Tag(0, 0));
}

TEST(EffectBmp, DrawCopiesThePictureAndLeavesTheRestUntouched) {
    TEffectBmp b(5, 4);
    FillTagged(b);
    const COLORREF around = RGB(1, 2, 3);
    Canvas canvas(40, 40, around);
    b.Draw(canvas.dc, 10, 20);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // The picture covers x 10..14 and y 20..23.
            const bool inside = x >= 10 && x < 15 && y >= 20 && y < 24;
            const std::uint32_t t = inside ? Tag(x - 10, y - 20) : 0;
            // RGB keeps only the low byte of each argument, so t >> 16, t >> 8 and t pick out red,
            // green and blue.
            const COLORREF want = inside ? RGB(t >> 16, t >> 8, t) : around;
            ASSERT_EQ(::GetPixel(canvas.dc, x, y), want) << x << ", " << y;
        }
    // Partly off the surface: the visible part is drawn, nothing else.
    b.Draw(canvas.dc, 37, -2);
    // Drawn at (37, -2), surface pixel (39, 0) shows picture pixel (2, 2), and column 36 lies left
    // of the picture.
    EXPECT_EQ(::GetPixel(canvas.dc, 39, 0), RGB(Tag(2, 2) >> 16, Tag(2, 2) >> 8, Tag(2, 2)));
    EXPECT_EQ(::GetPixel(canvas.dc, 36, 0), around);
}
