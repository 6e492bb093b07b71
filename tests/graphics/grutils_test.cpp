// Key-colour drawing (whole, part, stretched, clNone and clDefault), the transparent stretch
// copy, glyph strips, the bottom-left colour, bitmap part copies and the small helpers.
#include "graphics/GrUtils.h"
#include "host/Exceptions.h"
#include "host/graphics/Canvas.h"
#include "support/PixelRows.h"

#include <gtest/gtest.h>
#include <cstdint>

namespace {

// '.' grey marks untouched destination pixels; 'K' white is the key colour in most cases.
const Palette kColors = {{'.', RGB(128, 128, 128)}, {'K', RGB(255, 255, 255)}, {'R', RGB(255, 0, 0)},
                         {'G', RGB(0, 255, 0)},     {'B', RGB(0, 0, 255)},     {'Y', RGB(255, 255, 0)}};

// White is the key; the bottom-left pixel is white too, so clDefault picks it.
const Rows kGlyph = {
    "RKGK",
    "KRGG",
    "BBKY",
    "KKYY",
};

// `part` written over a destination of '.' from its top-left corner.
Rows Over(const Rows& part, int width = 10, int height = 10) {
    // Each row of `part` overwrites only the leading characters of its row, so an empty string ""
    // leaves that row all '.'.
    Rows all = Filled(width, height, '.');
    for (std::size_t y = 0; y < part.size(); ++y) all[y].replace(0, part[y].size(), part[y]);
    return all;
}

// A new 10 x 10 grey bitmap per case keeps earlier draws from leaking into later expectations.
struct Canvas10 {
    std::unique_ptr<TBitmap> bitmap = BitmapFromRows(Filled(10, 10, '.'), kColors);
    TCanvas* Canvas() { return bitmap->Canvas(); }
    // Seen reads the canvas back through kColors, so it only spells pixels whose colours are in
    // the palette.
    Rows Seen() { return RowsOf(Canvas()->Handle(), {0, 0, 10, 10}, kColors); }
};

} // namespace

// Each case draws the 4 x 4 glyph onto a fresh grey canvas. A w and h of 0 keep the source size,
// and an empty source rect means the whole glyph. For example, "stretched to twice the size" turns
// each source pixel into a 2 x 2 block at (1,1), so "RKGK" becomes ".RR..GG..". "A part beyond the
// edges" clips {2,2,9,9} to columns and rows 2 to 3, which gives "KY","YY" and then ".Y","YY" once
// white is dropped.
TEST(KeyColorDrawing, LeavesTheKeyOutWholePartAndStretched) {
    struct Case {
        const char* name;
        TColor key;
        TRect source;
        int x, y, w, h;
        Rows expect;  // from the destination's top-left corner; the rest stays '.'
    };
    // In "left and above", source (-1,-1) maps to destination (1,1), so the clipped glyph pixel
    // (0,0) lands at (2,2).
    const Case cases[] = {
        {"whole, white key", clWhite, {}, 1, 1, 0, 0, {"", ".R.G.", "..RGG", ".BB.Y", "...YY"}},
        {"whole, key of the bottom-left pixel", clDefault, {}, 1, 1, 0, 0, {"", ".R.G.", "..RGG", ".BB.Y", "...YY"}},
        {"a system colour resolves", SystemColor(COLOR_WINDOW), {}, 1, 1, 0, 0,
         {"", ".R.G.", "..RGG", ".BB.Y", "...YY"}},
        {"no key copies everything", clNone, {}, 1, 1, 0, 0, {"", ".RKGK", ".KRGG", ".BBKY", ".KKYY"}},
        {"no key, a part", clNone, {1, 1, 3, 3}, 1, 1, 0, 0, {"", ".RG", ".BK"}},
        {"a part", clWhite, {1, 1, 3, 3}, 1, 1, 0, 0, {"", ".RG", ".B."}},
        {"a part of zero width is the whole", clWhite, {0, 0, 0, 4}, 1, 1, 0, 0,
         {"", ".R.G.", "..RGG", ".BB.Y", "...YY"}},
        {"a part beyond the right and bottom edges is limited", clWhite, {2, 2, 9, 9}, 0, 0, 0, 0, {".Y", "YY"}},
        {"the part left and above the picture is left out", clWhite, {-1, -1, 2, 2}, 1, 1, 0, 0,
         {"", "....", "..R.", "...R"}},
        {"no key, stretched", clNone, {}, 0, 0, 8, 2, {"RRKKGGKK", "BBBBKKYY"}},
        {"stretched to twice the size", clWhite, {}, 1, 1, 8, 8,
         {"", ".RR..GG..", ".RR..GG..", "...RRGGGG", "...RRGGGG", ".BBBB..YY", ".BBBB..YY", ".....YYYY",
          ".....YYYY"}},
        {"shrunk to half the size", clWhite, {}, 1, 1, 2, 2, {"", ".RG", ".B."}},
        {"partly outside the destination", clWhite, {}, 8, 8, 0, 0,
         {"", "", "", "", "", "", "", "", "........R.", ".........R"}},
    };
    // One glyph serves every case; the last check proves no draw changed it.
    const auto glyph = BitmapFromRows(kGlyph, kColors);
    for (const Case& c : cases) {
        Canvas10 dest;
        DrawTransparentBmp(dest.Canvas(), c.x, c.y, c.key, glyph.get(), c.source, c.w, c.h);
        EXPECT_EQ(dest.Seen(), Over(c.expect)) << c.name;
    }
    // The picture itself is left as it was.
    EXPECT_EQ(RowsOf(glyph->Canvas()->Handle(), {0, 0, 4, 4}, kColors), kGlyph);
}

// Without a source rect or size, the 4 x 4 glyph at x=6 fills columns 6 to 9 exactly.
TEST(KeyColorDrawing, WholePictureFormDrawsAtItsOwnSize) {
    Canvas10 dest;
    const auto glyph = BitmapFromRows(kGlyph, kColors);
    DrawTransparentBmp(dest.Canvas(), 6, 0, clWhite, glyph.get());
    Rows expect = Filled(10, 10, '.');
    expect[0] = "......R.G.", expect[1] = ".......RGG", expect[2] = "......BB.Y", expect[3] = "........YY";
    EXPECT_EQ(dest.Seen(), expect);
}

// One pass uses the glyph's own handle, which its canvas keeps selected. The other uses a separate
// DIB section copy that no DC holds. Both must give the same stretched rows.
TEST(KeyColorDrawing, StretchCopyReadsAHandleThatACanvasHolds) {
    const auto glyph = BitmapFromRows(kGlyph, kColors);  // its canvas holds the handle
    for (bool selectedElsewhere : {true, false}) {
        Canvas10 dest;
        HBITMAP source = glyph->Handle();
        HDC free = nullptr;
        if (!selectedElsewhere) {
            // A DIB section that no DC holds.
            BITMAPINFO info{};
            // A negative height makes the DIB top-down, so its row 0 is the glyph's top row.
            info.bmiHeader.biWidth = 4, info.bmiHeader.biHeight = -4, info.bmiHeader.biBitCount = 24;
            void* bits = nullptr;
            source = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
            free = CreateCompatibleDC(nullptr);
            // The old object is selected back after the copy, so the section is free again before
            // TransparentStretchBlt reads it.
            HGDIOBJ old = SelectObject(free, source);
            BitBlt(free, 0, 0, 4, 4, glyph->Canvas()->Handle(), 0, 0, SRCCOPY);
            SelectObject(free, old);
        }
        // 1, 1 is the destination corner and white the key; an 8 x 8 size doubles the glyph.
        TransparentStretchBlt(dest.Canvas()->Handle(), source, 1, 1, RGB(255, 255, 255), {}, 8, 8);
        // Destination row 1 is source row 0, "RKGK", doubled with the whites left out.
        EXPECT_EQ(dest.Seen()[1], ".RR..GG...") << selectedElsewhere;
        EXPECT_EQ(dest.Seen()[7], ".....YYYY.") << selectedElsewhere;
        // Only the DIB-section pass created objects, so only it frees them.
        if (free) {
            DeleteDC(free);
            DeleteObject(source);
        }
    }
    EXPECT_EQ(RowsOf(glyph->Canvas()->Handle(), {0, 0, 4, 4}, kColors), kGlyph);
}

// Each bad call must throw before touching the canvas, which the check after them confirms.
TEST(KeyColorDrawing, BadArgumentsAreRefused) {
    Canvas10 dest;
    const auto glyph = BitmapFromRows(kGlyph, kColors);
    EXPECT_THROW(DrawTransparentBmp(nullptr, 0, 0, clWhite, glyph.get()), EInvalidGraphicOperation);
    EXPECT_THROW(DrawTransparentBmp(dest.Canvas(), 0, 0, clWhite, nullptr), EInvalidGraphicOperation);
    EXPECT_THROW(DrawTransparentBmp(dest.Canvas(), 0, 0, clWhite, glyph.get(), {}, -4, 4), EInvalidGraphicOperation);
    // The part's right edge, 1, lies left of its left edge, 3.
    EXPECT_THROW(DrawTransparentBmp(dest.Canvas(), 0, 0, clNone, glyph.get(), {3, 0, 1, 2}, 0, 0),
                 EInvalidGraphicOperation);
    // The part's width does not fit in an int.
    EXPECT_THROW(DrawTransparentBmp(dest.Canvas(), 0, 0, clWhite, glyph.get(), {INT32_MIN, 0, INT32_MAX, 2}, 0, 0),
                 EInvalidGraphicOperation);
    EXPECT_THROW(CopyBitmapRect(dest.Canvas(), 0, 0, {2, 2, 0, 0}, glyph.get()), EInvalidGraphicOperation);
    // A null source bitmap raises EInvalidGraphic, a different exception from the others.
    EXPECT_THROW(TransparentStretchBlt(dest.Canvas()->Handle(), nullptr, 0, 0, 0, {}, 0, 0), EInvalidGraphic);
    EXPECT_EQ(dest.Seen(), Filled(10, 10, '.')) << "nothing drawn";
    // An empty picture draws nothing.
    TBitmap empty;
    DrawTransparentBmp(dest.Canvas(), 0, 0, clDefault, &empty);
    DrawTransparentBmp(dest.Canvas(), 0, 0, clNone, &empty);
    EXPECT_EQ(dest.Seen(), Filled(10, 10, '.'));
}

// Frames are numbered from 1 and each is 64 / frames wide. So {4,2,16} draws columns 16 to 31, and
// {2,2,32} is 32 wide but checked only over the 20 destination columns.
TEST(GlyphStrip, DrawsOneFrameWithoutItsBottomLeftColour) {
    // 64 x 16: every column its own colour, the bottom row the key.
    TBitmap strip;
    strip.SetSize(64, 16);
    HDC s = strip.Canvas()->Handle();
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 16; ++y) SetPixel(s, x, y, y == 15 ? RGB(1, 200, 200) : RGB(x * 4, y * 16, 50));
    struct Case {
        int frames, frame, firstColumn;  // -1: nothing drawn
    };
    const Case cases[] = {{4, 2, 16}, {4, 1, 0}, {4, 4, 48}, {2, 2, 32}, {4, 5, -1}, {4, 0, -1}, {0, 1, -1}, {65, 1, -1}};
    for (const Case& c : cases) {
        TBitmap dest;
        dest.SetSize(20, 16);
        HDC d = dest.Canvas()->Handle();
        PatBlt(d, 0, 0, 20, 16, BLACKNESS);
        DrawGlyphFrame(dest.Canvas(), 0, 0, c.frames, c.frame, &strip);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 20; ++x) {
                // Cases with no drawing short-circuit on firstColumn -1, so 64 / 0 is never
                // evaluated for frames 0. Row 15 is the key and stays black.
                const bool drawn = c.firstColumn >= 0 && y < 15 && x < 64 / c.frames;
                const COLORREF want = drawn ? GetPixel(s, c.firstColumn + x, y) : RGB(0, 0, 0);
                ASSERT_EQ(GetPixel(d, x, y), want) << c.frames << " frames, frame " << c.frame << " at " << x << "," << y;
            }
    }
    // A null glyph must not throw.
    DrawGlyphFrame(strip.Canvas(), 0, 0, 1, 1, nullptr);  // no glyph: nothing
}

TEST(BitmapHelpers, BottomLeftColourPartCopyAndIntegers) {
    const auto glyph = BitmapFromRows(kGlyph, kColors);
    // The colour comes from pixel (0, height - 1); for {"GG","RG"} that is R.
    EXPECT_EQ(BottomLeftColor(glyph.get()), clWhite);
    const auto red = BitmapFromRows({"GG", "RG"}, kColors);
    EXPECT_EQ(BottomLeftColor(red.get()), clRed);
    TBitmap empty;
    // An empty picture has no bottom-left pixel and gives -1.
    EXPECT_EQ(BottomLeftColor(&empty), -1);

    Canvas10 dest;
    // The copy keeps white: source columns 1 to 3 of rows 1 to 2, "RGG" and "BKY", land at (5,1).
    CopyBitmapRect(dest.Canvas(), 5, 1, {1, 1, 4, 3}, glyph.get());
    EXPECT_EQ(dest.Seen(), Over({"", ".....RGG", ".....BKY"}));

    EXPECT_EQ(Larger(-3, 2), 2);
    EXPECT_EQ(Smaller(-3, 2), -3);
    // The width is right minus left, 9 - 2 = 7.
    EXPECT_EQ(RectWidth({2, 5, 9, 6}), 7);
    EXPECT_EQ(RectHeight({2, 5, 9, 6}), 1);
    struct Case {
        TPoint p;
        bool inside;
    };
    // PointInRect counts the right and bottom edges as inside: (6,8) passes, (7,5) and (4,9) fail.
    const TRect r{2, 3, 6, 8};
    for (const Case& c : {Case{{2, 3}, true}, Case{{6, 8}, true}, Case{{4, 5}, true}, Case{{1, 5}, false},
                          Case{{7, 5}, false}, Case{{4, 2}, false}, Case{{4, 9}, false}})
        EXPECT_EQ(PointInRect(c.p, r), c.inside) << c.p.x << "," << c.p.y;
}
