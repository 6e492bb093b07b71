// Block transfers: raster operations, format conversions, stretching and clipping.
#include "platform/HighwayTargets.h"  // first: before any Highway header
#include "platform/Gdi.h"

#include <gtest/gtest.h>
#include <hwy/targets.h>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace {

// A memory DC holding a top-down DIB section of the given depth.
struct Dib {
    // The DC comes from the member initialiser, before the constructor body builds and selects the
    // section.
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = nullptr;
    // Keeps the DC's default bitmap; the destructor selects it back first, because a bitmap that
    // is still selected is not deleted.
    HGDIOBJ old = nullptr;
    Dib(int w, int h, int bpp) {
        struct {
            BITMAPINFOHEADER h;
            RGBQUAD colors[256];
        } info{};
        // A negative height makes the section top-down, so GetPixel row y is memory row y; the
        // tests that read surface.bits directly rely on this.
        info.h.biWidth = w, info.h.biHeight = -h, info.h.biBitCount = WORD(bpp);
        if (bpp <= 8) {
            // Let the section take the default table of its depth.
            HBITMAP probe = CreateBitmap(1, 1, 1, bpp, nullptr);
            HDC tmp = CreateCompatibleDC(nullptr);
            SelectObject(tmp, probe);
            for (int i = 0; i < (1 << bpp); ++i) info.colors[i] = probe->surface.colors[size_t(i)];
            DeleteDC(tmp);
            DeleteObject(probe);
        }
        // No bits pointer is requested; tests reach the pixels through bmp->surface.
        bmp = CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, nullptr, nullptr, 0);
        old = SelectObject(dc, bmp);
    }
    ~Dib() {
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bmp);
    }
    // Pixels are listed in row-major order: i % w is the column and i / w is the row, so {B, B, W,
    // W} with w = 2 makes row 0 black and row 1 white.
    void Set(std::initializer_list<COLORREF> pixels, int w) {
        int i = 0;
        for (COLORREF c : pixels) SetPixel(dc, i % w, i / w, c), ++i;
    }
    // Reads through GetPixel, so the result is a COLORREF whatever the depth.
    std::vector<COLORREF> Row(int y, int w) const {
        std::vector<COLORREF> out;
        for (int x = 0; x < w; ++x) out.push_back(GetPixel(dc, x, y));
        return out;
    }
};

// COLORREF keeps red in the low byte, so R is pure red and C = 0xFFFF00 is green plus blue, the
// bitwise inverse of R within 24 bits.
constexpr COLORREF B = 0x000000, W = 0xFFFFFF, R = 0x0000FF, C = 0xFFFF00;

struct RopCase {
    DWORD rop;
    const char* name;
    // The four results in row-major order, for the source, destination and brush described below.
    COLORREF expect[4];
};

// Source black, black, white, white over destination black, white, black, white, with a red brush.
const RopCase kRops[] = {
    {SRCCOPY, "SRCCOPY", {B, B, W, W}},         {SRCAND, "SRCAND", {B, B, B, W}},
    {SRCPAINT, "SRCPAINT", {B, W, W, W}},       {SRCINVERT, "SRCINVERT", {B, W, W, B}},
    {SRCERASE, "SRCERASE", {B, B, W, B}},       {NOTSRCCOPY, "NOTSRCCOPY", {W, W, B, B}},
    {NOTSRCERASE, "NOTSRCERASE", {W, B, B, B}}, {MERGECOPY, "MERGECOPY", {B, B, R, R}},
    {MERGEPAINT, "MERGEPAINT", {W, W, B, W}},   {PATCOPY, "PATCOPY", {R, R, R, R}},
    {PATPAINT, "PATPAINT", {W, W, R, W}},       {PATINVERT, "PATINVERT", {R, C, R, C}},
    {DSTINVERT, "DSTINVERT", {W, B, W, B}},     {BLACKNESS, "BLACKNESS", {B, B, B, B}},
    {WHITENESS, "WHITENESS", {W, W, W, W}},     {0x00E20746, "S ? P : D", {B, W, R, R}},
};

} // namespace

// Each depth and operation gets fresh pictures, so one case's result cannot feed into the next.
// The 8-bit destination can match only if its default table holds the exact expected colours.
TEST(Blit, EveryRasterOperationOnTwoByTwoPixels) {
    for (int dstBpp : {32, 24, 8}) {
        for (const RopCase& c : kRops) {
            Dib src(2, 2, 24), dst(2, 2, dstBpp);
            src.Set({B, B, W, W}, 2);
            dst.Set({B, W, B, W}, 2);
            // The brush is the pattern for the operations that use one: PATCOPY gives red
            // everywhere, and PATINVERT over white gives red XOR white, which is C.
            HBRUSH red = CreateSolidBrush(R);
            HGDIOBJ oldBrush = SelectObject(dst.dc, red);
            ASSERT_TRUE(BitBlt(dst.dc, 0, 0, 2, 2, src.dc, 0, 0, c.rop));
            std::vector<COLORREF> got = dst.Row(0, 2), second = dst.Row(1, 2);
            got.insert(got.end(), second.begin(), second.end());
            EXPECT_EQ(got, std::vector<COLORREF>(c.expect, c.expect + 4)) << c.name << " into " << dstBpp << " bpp";
            // The old brush goes back in before the red one is deleted.
            SelectObject(dst.dc, oldBrush);
            DeleteObject(red);
        }
    }
}

TEST(Blit, ColourToMonochromeUsesTheSourceBackground) {
    Dib src(3, 1, 32);
    src.Set({R, W, B}, 3);
    // On a colour-to-monochrome copy, pixels equal to the source DC's background colour become 1
    // (white) and all others become 0 (black).
    SetBkColor(src.dc, R);
    HDC mono = CreateCompatibleDC(nullptr);
    HBITMAP mask = CreateBitmap(3, 1, 1, 1, nullptr);
    HGDIOBJ old = SelectObject(mono, mask);
    BitBlt(mono, 0, 0, 3, 1, src.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(mono, 0, 0), W) << "the background colour becomes white";
    EXPECT_EQ(GetPixel(mono, 1, 0), B) << "every other colour black, white included";
    EXPECT_EQ(GetPixel(mono, 2, 0), B);

    // And back: white bits take the destination's background colour, black bits its text colour.
    Dib dst(3, 1, 32);
    // On the way back, 0 bits take the text colour and 1 bits the background colour: red became
    // white and then (200, 100, 50), while white and black both became black and then (1, 2, 3).
    SetTextColor(dst.dc, RGB(1, 2, 3));
    SetBkColor(dst.dc, RGB(200, 100, 50));
    BitBlt(dst.dc, 0, 0, 3, 1, mono, 0, 0, SRCCOPY);
    EXPECT_EQ(dst.Row(0, 3), (std::vector<COLORREF>{RGB(200, 100, 50), RGB(1, 2, 3), RGB(1, 2, 3)}));
    SelectObject(mono, old);
    DeleteObject(mask);
    DeleteDC(mono);
}

TEST(Blit, StretchDoublesHalvesAndMirrors) {
    Dib src(2, 2, 32);
    const COLORREF a = RGB(255, 0, 0), b = RGB(0, 255, 0), c = RGB(0, 0, 255), d = RGB(9, 9, 9);
    src.Set({a, b, c, d}, 2);
    Dib big(4, 4, 32);
    // Doubling makes each source pixel cover 2 by 2 destination pixels.
    ASSERT_TRUE(StretchBlt(big.dc, 0, 0, 4, 4, src.dc, 0, 0, 2, 2, SRCCOPY));
    EXPECT_EQ(big.Row(0, 4), (std::vector<COLORREF>{a, a, b, b}));
    EXPECT_EQ(big.Row(1, 4), (std::vector<COLORREF>{a, a, b, b}));
    EXPECT_EQ(big.Row(3, 4), (std::vector<COLORREF>{c, c, d, d}));

    Dib small(1, 1, 32);
    // Halving 2 by 2 into 1 by 1 keeps the source pixel at 0, 0.
    StretchBlt(small.dc, 0, 0, 1, 1, src.dc, 0, 0, 2, 2, SRCCOPY);
    EXPECT_EQ(GetPixel(small.dc, 0, 0), a) << "halving keeps the first of each pair";

    Dib mirror(2, 2, 32);
    // A width of -2 starting at x 1 runs right to left, so source column 0 lands at x 1 and column
    // 1 at x 0.
    StretchBlt(mirror.dc, 1, 0, -2, 2, src.dc, 0, 0, 2, 2, SRCCOPY);
    EXPECT_EQ(mirror.Row(0, 2), (std::vector<COLORREF>{b, a}));
}

TEST(Blit, OverlappingCopyWithinOneBitmap) {
    Dib pic(4, 1, 32);
    pic.Set({RGB(1, 0, 0), RGB(2, 0, 0), RGB(3, 0, 0), RGB(4, 0, 0)}, 4);
    // Shifting right by one within the same bitmap must give 1, 1, 2, 3: each source pixel is read
    // before it is overwritten, not smeared into 1, 1, 1, 1.
    BitBlt(pic.dc, 1, 0, 3, 1, pic.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(pic.Row(0, 4), (std::vector<COLORREF>{RGB(1, 0, 0), RGB(1, 0, 0), RGB(2, 0, 0), RGB(3, 0, 0)}));
}

TEST(Blit, HonoursClipViewportAndSourceBounds) {
    Dib src(2, 2, 32);
    src.Set({W, W, W, W}, 2);
    Dib dst(4, 4, 32);
    SetViewportOrgEx(dst.dc, 1, 1, nullptr);
    IntersectClipRect(dst.dc, 0, 0, 1, 3); // logical: device columns 1, rows 1..3
    // The 3 by 3 request is larger than the 2 by 2 source, so only two source rows exist: inside
    // the clip, device rows 1 and 2 turn white and row 3 stays black.
    BitBlt(dst.dc, 0, 0, 3, 3, src.dc, 0, 0, SRCCOPY);
    // The viewport and clip are reset before reading, so the checks below use device coordinates
    // with no clip in the way.
    SetViewportOrgEx(dst.dc, 0, 0, nullptr);
    SelectClipRgn(dst.dc, nullptr);
    EXPECT_EQ(dst.Row(0, 4), (std::vector<COLORREF>{B, B, B, B}));
    EXPECT_EQ(dst.Row(1, 4), (std::vector<COLORREF>{B, W, B, B}));
    EXPECT_EQ(dst.Row(2, 4), (std::vector<COLORREF>{B, W, B, B}));
    EXPECT_EQ(dst.Row(3, 4), (std::vector<COLORREF>{B, B, B, B})) << "no source row 2 exists";
}

// Solid, white and black fills write whole runs at once: they stop at the clip in every depth.
TEST(Blit, ConstantFillsKeepToTheClip) {
    for (int bpp : {32, 24}) {
        for (DWORD rop : {PATCOPY, WHITENESS}) {
            SCOPED_TRACE(bpp);
            Dib dst(5, 2, bpp);
            HBRUSH red = CreateSolidBrush(R);
            HGDIOBJ oldBrush = SelectObject(dst.dc, red);
            // Clips to x 1 to 3 of row 0 only, so of the 5 by 2 fill, only those three pixels
            // change.
            IntersectClipRect(dst.dc, 1, 0, 4, 1);
            PatBlt(dst.dc, 0, 0, 5, 2, rop);
            SelectClipRgn(dst.dc, nullptr);
            const COLORREF f = rop == PATCOPY ? R : W;
            EXPECT_EQ(dst.Row(0, 5), (std::vector<COLORREF>{B, f, f, f, B}));
            EXPECT_EQ(dst.Row(1, 5), (std::vector<COLORREF>{B, B, B, B, B}));
            SelectObject(dst.dc, oldBrush);
            DeleteObject(red);
        }
    }
}

TEST(Blit, PatBltWithHatchAlignsToTheBrushOrigin) {
    Dib dst(8, 8, 32);
    // A vertical hatch draws one line per 8-pixel pattern; the transparent background below leaves
    // the other columns untouched, so only the line turns red.
    HBRUSH hatch = CreateHatchBrush(HS_VERTICAL, R);
    SelectObject(dst.dc, hatch);
    SetBkMode(dst.dc, TRANSPARENT);
    SetBrushOrgEx(dst.dc, 3, 0, nullptr);
    PatBlt(dst.dc, 0, 0, 8, 8, PATCOPY);
    int lineColumn = -1, count = 0;
    for (int x = 0; x < 8; ++x)
        if (GetPixel(dst.dc, x, 0) == R) lineColumn = x, ++count;
    EXPECT_EQ(count, 1);
    // An origin moved by 3 moves the line with it: a line found at x = 2 gives (2 - 3 + 8) % 8 =
    // 7, its column in the unshifted pattern.
    EXPECT_EQ((lineColumn - 3 + 8) % 8, 7) << "the pattern moves with the brush origin";
    // The stock brush is selected before the hatch is deleted.
    SelectObject(dst.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(hatch);
}

// Stretched copies between 32-bit pictures at ratios that double, halve, mirror or neither, whole
// and through a clip that splits each row in two: every pixel inside the clip is the source pixel
// its position maps to (the fourth byte cleared), every pixel outside keeps its colour, on each
// instruction set.
TEST(Blit, StretchedCopiesPickTheMappedPixelAtAnyRatio) {
    struct Case {
        int sw, sh, w, h;
    };
    // Source width and height, then destination width and height. 37 to 74 doubles, 80 to 40
    // halves, 33 to 50 is neither, 40 to -80 mirrors while doubling, and 1 by 1 to 45 repeats one
    // pixel.
    const Case cases[] = {{37, 5, 74, 10}, {80, 6, 40, 3}, {33, 7, 50, 11}, {64, 3, 21, 5}, {40, 4, -80, 8}, {1, 1, 45, 2}};
    std::mt19937 rng(3);
    for (const std::int64_t target : hwy::SupportedAndGeneratedTargets()) {
        hwy::SetSupportedTargetsForTest(target);
        for (const Case& c : cases)
            for (const bool split : {false, true}) {
                Dib src(c.sw, c.sh, 32);
                auto* in = reinterpret_cast<DWORD*>(src.bmp->surface.bits);
                // The random values fill the fourth byte too, which the copy must clear.
                for (int i = 0; i < c.sw * c.sh; ++i) in[i] = DWORD(rng());
                const int w = std::abs(c.w), h = c.h;
                Dib dst(w, h, 32);
                // Filling with white first lets pixels outside the clip be checked against
                // 0xFFFFFF.
                PatBlt(dst.dc, 0, 0, w, h, WHITENESS);
                // The clip keeps columns [0, w/3) and [w/2, w): at w = 74 that is 0 to 23 and 37
                // to 73, leaving 13 columns in between.
                HRGN clip = CreateRectRgn(0, 0, w / 3, h), right = CreateRectRgn(w / 2, 0, w, h);
                CombineRgn(clip, clip, right, RGN_OR);
                if (split) SelectClipRgn(dst.dc, clip);
                // A negative width starts the copy at the rightmost column and runs leftwards.
                const int x0 = c.w < 0 ? w - 1 : 0;
                ASSERT_TRUE(StretchBlt(dst.dc, x0, 0, c.w, h, src.dc, 0, 0, c.sw, c.sh, SRCCOPY));
                const auto* out = reinterpret_cast<const DWORD*>(dst.bmp->surface.bits);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const bool inside = !split || x < w / 3 || x >= w / 2;
                        const int i = c.w < 0 ? w - 1 - x : x;
                        // Nearest-pixel mapping that rounds down: for 33 to 50, x = 49 takes
                        // source column 49 * 33 / 50 = 32. The mask clears the fourth byte.
                        const DWORD want = inside ? in[(y * c.sh / h) * c.sw + i * c.sw / w] & 0xFFFFFF : 0xFFFFFF;
                        ASSERT_EQ(out[y * w + x], want) << hwy::TargetName(target) << ": pixel " << x << ", " << y
                                                        << " of " << c.sw << "x" << c.sh << " to " << c.w << "x" << h
                                                        << (split ? " through a split clip" : "");
                    }
                DeleteObject(right);
                DeleteObject(clip);
            }
    }
    hwy::SetSupportedTargetsForTest(0);
}

// Indexed pictures (1, 4 and 8 bits, and a monochrome bitmap that takes the destination's text
// and background colours) copied, stretched and combined into 24 and 32-bit pictures: every
// pixel is its index's colour combined with what was there, the fourth byte cleared.
TEST(Blit, IndexedSourcesGoThroughTheirColourTable) {
    struct Op {
        DWORD rop;
        DWORD (*combine)(DWORD s, DWORD d);
    };
    // Each operation is paired with its effect on 0x00RRGGBB values, which the expected pixels are
    // computed with.
    const Op ops[] = {{SRCCOPY, [](DWORD s, DWORD) { return s; }},
                      {SRCAND, [](DWORD s, DWORD d) { return s & d; }},
                      {SRCINVERT, [](DWORD s, DWORD d) { return s ^ d; }},
                      {NOTSRCCOPY, [](DWORD s, DWORD) { return ~s & 0xFFFFFF; }}};
    const COLORREF text = RGB(1, 2, 3), back = RGB(200, 100, 50);
    std::mt19937 rng(5);
    for (const int srcBpp : {1, 4, 8, 0})  // 0: a monochrome device bitmap
        for (const int dstBpp : {24, 32})
            for (const Op& op : ops)
                for (const bool stretch : {false, true}) {
                    // Stretching takes 13 by 5 to 29 by 9, neither ratio a whole number.
                    const int sw = 13, sh = 5, w = stretch ? 29 : sw, h = stretch ? 9 : sh;
                    // The Dib frees itself through unique_ptr; the monochrome case's DC and bitmap
                    // are made by hand and freed at the end of the iteration.
                    std::unique_ptr<Dib> dib;
                    HDC srcDc = nullptr;
                    HBITMAP ddb = nullptr;
                    HGDIOBJ oldDdb = nullptr;
                    if (srcBpp) {
                        dib = std::make_unique<Dib>(sw, sh, srcBpp);
                        srcDc = dib->dc;
                    } else {
                        srcDc = CreateCompatibleDC(nullptr);
                        ddb = CreateBitmap(sw, sh, 1, 1, nullptr);
                        oldDdb = SelectObject(srcDc, ddb);
                    }
                    const Surface& in = srcBpp ? dib->bmp->surface : ddb->surface;
                    for (int y = 0; y < sh; ++y)
                        for (std::size_t i = 0; i < std::size_t(in.stride); ++i) in.Row(y)[i] = BYTE(rng());
                    // The expected colour of source pixel x, y as 0x00RRGGBB: indexed pictures go
                    // through their table, while the monochrome bitmap gives the destination's
                    // background colour for 1 and its text colour for 0.
                    auto sourceRaw = [&](int x, int y) -> DWORD {
                        const DWORD index = in.RawGet(x, y);
                        const COLORREF c = srcBpp ? RGB(in.colors[index].rgbRed, in.colors[index].rgbGreen,
                                                        in.colors[index].rgbBlue)
                                                  : index ? back : text;
                        // COLORREF keeps red lowest; this reorders it to blue lowest, the layout
                        // RawGet returns for the destination.
                        return DWORD(GetBValue(c)) | DWORD(GetGValue(c)) << 8 | DWORD(GetRValue(c)) << 16;
                    };
                    Dib dst(w, h, dstBpp);
                    SetTextColor(dst.dc, text);
                    SetBkColor(dst.dc, back);
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x) SetPixel(dst.dc, x, y, RGB(x * 8, y * 20, 90));
                    ASSERT_TRUE(StretchBlt(dst.dc, 0, 0, w, h, srcDc, 0, 0, sw, sh, op.rop));
                    const Surface& out = dst.bmp->surface;
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x) {
                            // Rebuilds what SetPixel stored: blue 90, green y * 20 and red x * 8.
                            const DWORD d = DWORD(90) | DWORD(y * 20) << 8 | DWORD(x * 8) << 16;
                            // Destination x takes source column x * sw / w, rounded down: for 13
                            // to 29, x = 28 maps to 364 / 29 = 12.
                            const DWORD want = op.combine(sourceRaw(x * sw / w, y * sh / h), d);
                            ASSERT_EQ(out.RawGet(x, y), want) << "pixel " << x << ", " << y << " from " << srcBpp
                                                              << " bits into " << dstBpp << ", rop " << std::hex
                                                              << op.rop << (stretch ? ", stretched" : "");
                        }
                    // Only the monochrome case holds a hand-made DC and bitmap.
                    if (ddb) {
                        SelectObject(srcDc, oldDdb);
                        DeleteObject(ddb);
                        DeleteDC(srcDc);
                    }
                }
}
