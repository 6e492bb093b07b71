// Text: font matching and metrics, measuring against drawn ink, TextOut alignment and backgrounds,
// ExtTextOut rectangles and spacing, DrawText layout (wrapping, alignment, prefixes, tabs,
// ellipses, clipping) and bad input.
#include "platform/Gdi.h"
#include "platform/codecs/Png.h"
#include "platform/text/FontMatch.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0),
                   kBlue = RGB(0, 0, 255);

// The CreateFontA parameters the tests vary, in the order aggregate initialisation fills them, so
// {face, height, weight, italic} sets the first four and the rest keep their defaults. A negative
// height asks for the em height, a positive one for the cell height.
struct FontRequest {
    const char* face = "Arial";
    int height = -16;
    int weight = FW_NORMAL;
    bool italic = false, underline = false, strikeOut = false;
    BYTE quality = DEFAULT_QUALITY;
    int width = 0;
};

// A white 32-bit (or `bpp`-bit) picture with a font selected, transparent background mode and black text.
struct Canvas {
    int width, height;
    // The DC is made in the member initialiser, before the constructor body selects a bitmap and a
    // font into it.
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = nullptr;
    HFONT font = nullptr;
    HGDIOBJ oldBmp = nullptr, oldFont = nullptr;

    Canvas(int w, int h, const FontRequest& f = {}, int bpp = 32) : width(w), height(h) {
        BITMAPINFO info{};
        info.bmiHeader.biWidth = w;
        // A negative height makes the section top-down, so picture row y is device row y.
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biBitCount = WORD(bpp);
        // No bits pointer is requested; pixels are read back through the bitmap object's surface
        // instead.
        bmp = CreateDIBSection(dc, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
        oldBmp = SelectObject(dc, bmp);
        // WHITENESS paints the whole picture white, the default ground for Ink.
        PatBlt(dc, 0, 0, w, h, WHITENESS);
        // Escapement, orientation, output precision, clip precision and pitch-and-family are all
        // zero; the charset is ANSI.
        font = CreateFontA(f.height, f.width, 0, 0, f.weight, f.italic, f.underline, f.strikeOut,
                           ANSI_CHARSET, 0, 0, f.quality, 0, f.face);
        oldFont = SelectObject(dc, font);
        // In transparent mode only glyph ink changes pixels, unless a test turns opaque mode on.
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, kBlack);
    }
    // The original objects go back in first so neither the font nor the bitmap is still selected
    // when deleted.
    ~Canvas() {
        SelectObject(dc, oldFont);
        SelectObject(dc, oldBmp);
        DeleteDC(dc);
        DeleteObject(font);
        DeleteObject(bmp);
    }

    // Reads the bitmap's own surface, so the DC's viewport origin and clipping play no part.
    COLORREF At(int x, int y) const { return bmp->surface.Get(x, y); }
    SIZE Extent(const std::string& s) const {
        SIZE size{};
        GetTextExtentPoint32A(dc, s.c_str(), int(s.size()), &size);
        return size;
    }
    TEXTMETRICA Metrics() const {
        TEXTMETRICA tm{};
        GetTextMetricsA(dc, &tm);
        return tm;
    }
    void Text(int x, int y, const std::string& s) const { TextOutA(dc, x, y, s.c_str(), int(s.size())); }

    // Bounding box of every pixel unlike `ground` inside `within`; empty when there is none.
    RECT Ink(RECT within, COLORREF ground = kWhite) const {
        // The box starts inverted so the first differing pixel sets all four edges; a lone pixel
        // at (3, 4) gives {3, 4, 4, 5}, right and bottom exclusive.
        RECT box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        // The scan is clamped to the picture, so a rectangle reaching past the edges is cut to it.
        for (int y = std::max(0, int(within.top)); y < std::min(height, int(within.bottom)); ++y)
            for (int x = std::max(0, int(within.left)); x < std::min(width, int(within.right)); ++x)
                if (At(x, y) != ground)
                    box = {std::min(box.left, LONG(x)), std::min(box.top, LONG(y)),
                           std::max(box.right, LONG(x + 1)), std::max(box.bottom, LONG(y + 1))};
        // When no pixel differs the box is still inverted, and the all-zero rectangle is returned
        // instead.
        return box.left == INT_MAX ? RECT{} : box;
    }
    RECT Ink() const { return Ink({0, 0, width, height}); }

    void Save(const std::string& name) const {
        std::filesystem::create_directories(VX_TEST_OUT);
        WritePng(bmp->surface, std::string(VX_TEST_OUT) + "/text-" + name + ".png");
    }
};

// Pixel-exact equality of two pictures of one size; saves both when they differ.
void ExpectSamePicture(const Canvas& got, const Canvas& want, const std::string& name) {
    // Every differing pixel is counted, but only the first in row order is named in the message.
    int differ = 0;
    std::string first;
    for (int y = 0; y < got.height; ++y)
        for (int x = 0; x < got.width; ++x)
            if (got.At(x, y) != want.At(x, y) && differ++ == 0)
                first = " first at (" + std::to_string(x) + "," + std::to_string(y) + ")";
    if (!differ) return;
    // Both pictures are written under VX_TEST_OUT, prefixed "text-" by Save.
    got.Save(name + "-got");
    want.Save(name + "-want");
    ADD_FAILURE() << name << ": " << differ << " pixels differ" << first;
}

RECT Offset(RECT r, int dx, int dy) {
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

} // namespace

// Face names match without regard to case, unknown names fall back to DejaVu Sans, and an empty
// face is chosen by the pitch-and-family byte alone.
TEST(TextFonts, FaceNamesMapToInstalledFamilies) {
    struct Case {
        const char* face;
        BYTE pitchAndFamily;
        const char* family;
    };
    const Case cases[] = {
        {"Arial", 0, "Liberation Sans"},
        {"HELVETICA", 0, "Liberation Sans"},
        {"Times New Roman", 0, "Liberation Serif"},
        {"Courier New", 0, "Liberation Mono"},
        {"MS Sans Serif", 0, "DejaVu Sans"},
        {"Tahoma", 0, "DejaVu Sans"},
        {"System", 0, "DejaVu Sans"},
        {"No Such Face", 0, "DejaVu Sans"},
        {"dejavu serif", 0, "DejaVu Serif"},
        {"", FF_ROMAN, "Liberation Serif"},
        {"", FIXED_PITCH, "Liberation Mono"},
        {"", FF_SWISS, "DejaVu Sans"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InstalledFamilyFor(c.face, c.pitchAndFamily), c.family) << c.face;

    // Bold and italic come from the family's own bold and italic files, not from synthesis.
    LOGFONTA lf;
    // Only the face, weight and italic fields are set for the match.
    std::strcpy(lf.lfFaceName, "Arial");
    lf.lfWeight = FW_BOLD;
    lf.lfItalic = 1;
    const std::optional<FontFile> file = MatchFontFile(lf);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->family, "Liberation Sans");
    EXPECT_NE(file->path.find("BoldItalic"), std::string::npos) << file->path;
    EXPECT_FALSE(file->embolden || file->oblique);
}

// For a negative height the em, tmHeight minus tmInternalLeading, equals the request; for a
// positive one the whole cell, ascent plus descent, does.
TEST(TextFonts, NegativeHeightIsTheEmAndPositiveTheCell) {
    for (const char* face : {"Arial", "MS Sans Serif", "Times New Roman", "Courier New"}) {
        for (int height : {-11, -16, -40, 12, 16, 40}) {
            Canvas c(4, 4, {face, height});
            const TEXTMETRICA tm = c.Metrics();
            const std::string what = std::string(face) + " " + std::to_string(height);
            EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight) << what;
            if (height < 0)
                EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, -height) << what;
            else
                EXPECT_EQ(tm.tmHeight, height) << what;
            EXPECT_GT(tm.tmAveCharWidth, 0) << what;
            EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth) << what;
            // A string's measured height is the cell height, whatever its letters.
            EXPECT_EQ(c.Extent("Ag").cy, tm.tmHeight) << what;
        }
    }
    // A cell of 16 is smaller than an em of 16.
    Canvas cell(4, 4, {"Arial", 16}), em(4, 4, {"Arial", -16});
    // A 16-pixel cell holds an em smaller than 16, so the same text measures narrower.
    EXPECT_LT(cell.Extent("Hello").cx, em.Extent("Hello").cx);
}

TEST(TextFonts, MetricsReportTheLogicalFont) {
    Canvas c(4, 4, {"Courier New", -13, FW_BOLD, true, true, true});
    const TEXTMETRICA tm = c.Metrics();
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    EXPECT_TRUE(tm.tmItalic && tm.tmUnderlined && tm.tmStruckOut);
    // Courier New is fixed pitch, so this bit must be clear; Arial below must have it set.
    EXPECT_EQ(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0) << "set means variable pitch";
    // Fixed pitch makes narrow and wide letters measure the same.
    EXPECT_EQ(c.Extent("iiii").cx, c.Extent("WWWW").cx);
    char name[LF_FACESIZE];
    // The count includes the terminator: the 11 characters of "Courier New" plus one give 12.
    EXPECT_EQ(GetTextFaceA(c.dc, sizeof name, name), 12);
    EXPECT_STREQ(name, "Courier New");
    EXPECT_EQ(GetTextFaceA(c.dc, 0, nullptr), 12) << "size needed";
    // A 4-byte buffer gets 3 characters and a terminator, and the call reports 4.
    EXPECT_EQ(GetTextFaceA(c.dc, 4, name), 4);
    EXPECT_STREQ(name, "Cou");

    Canvas arial(4, 4, {"Arial"});
    EXPECT_NE(arial.Metrics().tmPitchAndFamily & TMPF_FIXED_PITCH, 0);

    // A width asks for that average character width: the glyphs stretch, the height stays.
    const int normalAverage = arial.Metrics().tmAveCharWidth;
    // The eighth field is the requested average character width, here twice Arial's own.
    Canvas wide(4, 4, {"Arial", -16, FW_NORMAL, false, false, false, DEFAULT_QUALITY, 2 * normalAverage});
    EXPECT_EQ(wide.Metrics().tmAveCharWidth, 2 * normalAverage);
    EXPECT_EQ(wide.Metrics().tmHeight, arial.Metrics().tmHeight);
    // The stretched text must measure within a tenth of twice the plain width.
    EXPECT_NEAR(wide.Extent("Stretched").cx, 2 * arial.Extent("Stretched").cx,
                arial.Extent("Stretched").cx / 10);
}

// Drawing a string is drawing its pieces at their measured offsets, pixel for pixel, and the ink
// lies within the measured box.
TEST(TextOut, MeasuredWidthIsWhereDrawingContinues) {
    // Fonts of both height signs, bold and italic, each drawn whole and in pieces.
    const FontRequest fonts[] = {{"Arial", -11},
                                 {"Arial", 20, FW_BOLD},
                                 {"Times New Roman", -17, FW_NORMAL, true},
                                 {"MS Sans Serif", -13}};
    const std::string text = "Hello, World! Ag\xe9";
    for (const FontRequest& f : fonts) {
        const std::string name = std::string(f.face) + std::to_string(f.height);
        Canvas whole(220, 40, f), pieces(220, 40, f);
        whole.Text(10, 5, text);
        int x = 10;
        // The pieces split words and punctuation apart and each starts where the previous one's
        // measured extent ends, so any gap between measuring and drawing shows as differing
        // pixels.
        for (const std::string piece : {"Hel", "lo, W", "orld! ", "Ag\xe9"}) {
            pieces.Text(x, 5, piece);
            x += pieces.Extent(piece).cx;
        }
        ExpectSamePicture(pieces, whole, "pieces-" + name);
        // The pieces' extents must also add up to the whole string's extent.
        EXPECT_EQ(x - 10, whole.Extent(text).cx) << name;

        const RECT ink = whole.Ink();
        const int cx = whole.Extent(text).cx, h = whole.Metrics().tmHeight;
        // Ink may overhang one pixel left of the origin and past the measured width by one pixel,
        // or three for italic, but must reach to within three pixels of that width.
        EXPECT_GE(ink.left, 10 - 1) << name;
        EXPECT_LE(ink.right, 10 + cx + (f.italic ? 3 : 1)) << name;
        EXPECT_GE(ink.right, 10 + cx - 3) << name;
        EXPECT_GE(ink.top, 5) << name;
        EXPECT_LE(ink.bottom, 5 + h) << name;
    }
}

// The reference picture uses the default TA_LEFT | TA_TOP; every other alignment must give the
// same ink shifted by the offsets listed below.
TEST(TextOut, AlignmentPlacesTheReferencePoint) {
    Canvas top(200, 100, {"Arial", -20});
    top.Text(100, 50, "Hxg");
    const RECT at = top.Ink();
    const TEXTMETRICA tm = top.Metrics();
    const int cx = top.Extent("Hxg").cx;
    struct Case {
        UINT align;
        int dx, dy;
    };
    // With TA_CENTER the text starts half its width left of x; TA_BOTTOM lifts it by the whole
    // cell height and TA_BASELINE by the ascent.
    const Case cases[] = {
        {TA_LEFT | TA_TOP, 0, 0},
        {TA_RIGHT | TA_TOP, -cx, 0},
        {TA_CENTER | TA_TOP, -cx / 2, 0},
        {TA_LEFT | TA_BOTTOM, 0, -tm.tmHeight},
        {TA_LEFT | TA_BASELINE, 0, -tm.tmAscent},
        {TA_RIGHT | TA_BASELINE, -cx, -tm.tmAscent},
    };
    for (const Case& c : cases) {
        Canvas k(200, 100, {"Arial", -20});
        // SetTextAlign returns the previous alignment, which on a fresh DC is TA_LEFT | TA_TOP.
        EXPECT_EQ(SetTextAlign(k.dc, c.align), TA_LEFT | TA_TOP);
        EXPECT_EQ(GetTextAlign(k.dc), c.align);
        k.Text(100, 50, "Hxg");
        EXPECT_EQ(k.Ink(), Offset(at, c.dx, c.dy)) << "align " << c.align;
    }
    // The glyphs of "H" stand on the baseline.
    Canvas base(200, 100, {"Arial", -20});
    SetTextAlign(base.dc, TA_BASELINE);
    base.Text(100, 50, "H");
    // Ink bottom is exclusive, so 50 means the lowest ink row is 49, just above the baseline y.
    EXPECT_EQ(base.Ink().bottom, 50);
}

TEST(TextOut, UpdateCurrentPositionContinuesTheLine) {
    Canvas once(200, 40), twice(200, 40);
    once.Text(10, 5, "abcd");
    // With TA_UPDATECP the x and y given to TextOut are ignored: text starts at the current
    // position, which each call then advances.
    SetTextAlign(twice.dc, TA_UPDATECP);
    MoveToEx(twice.dc, 10, 5, nullptr);
    twice.Text(99, 99, "ab");
    twice.Text(99, 99, "cd");
    ExpectSamePicture(twice, once, "updatecp");
    POINT cp{};
    GetCurrentPositionEx(twice.dc, &cp);
    // After "ab" and "cd" the position stands at the start plus the width of "abcd", on the same
    // line.
    EXPECT_EQ(cp, (POINT{10 + once.Extent("abcd").cx, 5}));

    SetTextAlign(twice.dc, TA_UPDATECP | TA_RIGHT);
    twice.Text(0, 0, "ab");
    GetCurrentPositionEx(twice.dc, &cp);
    // Right-aligned text ends at the current position and leaves it at the text's left edge, moved
    // back by the width of "ab".
    EXPECT_EQ(cp.x, 10 + once.Extent("abcd").cx - once.Extent("ab").cx) << "right-aligned text moves it left";
}

TEST(TextOut, ViewportOriginMovesTheText) {
    Canvas moved(120, 40), plain(120, 40);
    // Origin (7, 3) plus logical point (5, 5) gives device point (12, 8), where plain draws.
    SetViewportOrgEx(moved.dc, 7, 3, nullptr);
    moved.Text(5, 5, "Origin");
    plain.Text(12, 8, "Origin");
    ExpectSamePicture(moved, plain, "origin");
}

// A black ground shows whether the cell was painted: opaque mode fills it blue, transparent mode
// leaves black between the red glyphs.
TEST(TextOut, OpaqueModeFillsTheCellAndTransparentLeavesIt) {
    for (int mode : {OPAQUE, TRANSPARENT}) {
        Canvas c(120, 40);
        SetBkMode(c.dc, mode);
        SetBkColor(c.dc, kBlue);
        SetTextColor(c.dc, kRed);
        PatBlt(c.dc, 0, 0, 120, 40, BLACKNESS);
        c.Text(10, 10, "ace");
        // The cell is the measured width by the font's full height, starting at the text origin.
        const RECT cell{10, 10, 10 + c.Extent("ace").cx, 10 + c.Metrics().tmHeight};
        // The cell's top row holds no ink of lowercase letters: only the background shows there.
        EXPECT_EQ(c.At(cell.left, cell.top), mode == OPAQUE ? kBlue : kBlack);
        EXPECT_EQ(c.At(cell.right - 1, cell.bottom - 1), mode == OPAQUE ? kBlue : kBlack);
        // In opaque mode everything non-black is exactly the cell; in transparent mode it is only
        // the glyph ink within the cell.
        EXPECT_EQ(c.Ink({0, 0, 120, 40}, kBlack), mode == OPAQUE ? cell : c.Ink(cell, kBlack));
        // Neither mode paints outside the cell.
        EXPECT_EQ(c.At(cell.left - 1, cell.top), kBlack);
        EXPECT_EQ(c.At(cell.right, cell.top), kBlack);
    }
}

// Anti-aliased glyphs leave pixels that are neither black nor white; NONANTIALIASED_QUALITY must
// leave none.
TEST(TextOut, GlyphsAreGreyLevelUnlessAntiAliasingIsOff) {
    for (BYTE quality : {DEFAULT_QUALITY, NONANTIALIASED_QUALITY}) {
        Canvas c(120, 40, {"Arial", -15, FW_NORMAL, false, false, false, quality});
        c.Text(5, 5, "Wave & go");
        int greys = 0, ink = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const COLORREF p = c.At(x, y);
                ink += p == kBlack;
                greys += p != kBlack && p != kWhite;
            }
        EXPECT_GT(ink, 20);
        if (quality == NONANTIALIASED_QUALITY)
            EXPECT_EQ(greys, 0);
        else
            EXPECT_GT(greys, ink / 2) << "anti-aliased edges";
    }
}

// Each pixel of anti-aliased text in a 24 or 32-bit picture is its background moved towards the
// text colour by the glyph's coverage (read off white text on black), rounded to nearest.
TEST(TextOut, GreyEdgesMixTextAndBackgroundByCoverage) {
    // White text on black leaves each pixel's red channel equal to the glyph's coverage, 0 for
    // none and 255 for full.
    Canvas mask(120, 30);
    PatBlt(mask.dc, 0, 0, mask.width, mask.height, BLACKNESS);
    SetTextColor(mask.dc, kWhite);
    mask.Text(4, 4, "Wave & go");
    const COLORREF ink = RGB(30, 160, 240);
    // A background that changes with each pixel and stays within 0 to 255 across the 120 by 30
    // picture: 2x reaches 238, 8y reaches 232, 200 - x falls to 81.
    auto background = [](int x, int y) { return RGB(x * 2, y * 8, 200 - x); };
    // Moves d towards s by k/255 of the distance, rounded to nearest: integer division truncates
    // toward zero, so 127 is added when moving up and subtracted when moving down. For d = 0, s =
    // 160, k = 128: (20480 + 127) / 255 = 80.
    auto mix = [](int d, int s, int k) { return d + ((s - d) * k + (s > d ? 127 : -127)) / 255; };
    // Both 24 and 32-bit pictures must blend the same way.
    for (const int bpp : {24, 32}) {
        Canvas c(120, 30, {}, bpp);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) SetPixel(c.dc, x, y, background(x, y));
        SetTextColor(c.dc, ink);
        c.Text(4, 4, "Wave & go");
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const int k = GetRValue(mask.At(x, y));
                const COLORREF d = background(x, y);
                // Where the mask has no coverage the background must be untouched.
                const COLORREF want = k ? RGB(mix(GetRValue(d), GetRValue(ink), k), mix(GetGValue(d), GetGValue(ink), k),
                                              mix(GetBValue(d), GetBValue(ink), k))
                                        : d;
                ASSERT_EQ(c.At(x, y), want) << bpp << " bits, pixel " << x << ", " << y << ", coverage " << k;
                if (bpp == 32) {
                    // In a 32-bit picture the byte above the colour bytes must stay zero after
                    // blending.
                    ASSERT_EQ(c.bmp->surface.RawGet(x, y) >> 24, 0u) << "the fourth byte is not colour";
                }
            }
    }
}

TEST(TextOut, WeightSlantAndLinesChangeTheInk) {
    const std::string text = "Hill";
    Canvas plain(120, 40, {"Arial", -20});
    plain.Text(10, 5, text);
    const TEXTMETRICA tm = plain.Metrics();
    const int baseline = 5 + tm.tmAscent;
    // Total darkness measured on the red channel: white pixels add nothing, black ones 255.
    auto inkSum = [](const Canvas& c) {
        long sum = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                sum += 255 - GetRValue(c.At(x, y));
        return sum;
    };

    Canvas bold(120, 40, {"Arial", -20, FW_BOLD});
    bold.Text(10, 5, text);
    // Bold must put down at least a quarter more ink than the regular weight.
    EXPECT_GT(inkSum(bold), inkSum(plain) * 5 / 4);

    // Italic: the top of the "l" strokes lies right of their foot.
    Canvas italic(120, 40, {"Arial", -20, FW_NORMAL, true});
    italic.Text(10, 5, "l");
    const RECT l = italic.Ink();
    // The left edge of the top ink row must lie right of the left edge of the bottom ink row.
    EXPECT_GT(italic.Ink({0, l.top, 120, l.top + 1}).left, italic.Ink({0, l.bottom - 1, 120, l.bottom}).left);

    // Spaces carry no ink, so underline and strike-out alone show: one bar under, one over the
    // baseline, exactly as wide as the text.
    for (bool under : {true, false}) {
        Canvas c(120, 40, {"Arial", -20, FW_NORMAL, false, under, !under});
        // Four spaces advance but leave no glyph ink, so the only ink is the line.
        c.Text(10, 5, "    ");
        const RECT bar = c.Ink();
        EXPECT_EQ(bar.left, 10);
        EXPECT_EQ(bar.right, 10 + c.Extent("    ").cx);
        EXPECT_GE(bar.bottom - bar.top, 1);
        if (under) {
            // The underline lies at or below the baseline and within the cell.
            EXPECT_GT(bar.top, baseline - 1);
            EXPECT_LE(bar.bottom, 5 + tm.tmHeight);
        } else {
            // The strike-out lies above the baseline and below the internal leading at the top of
            // the cell.
            EXPECT_LT(bar.bottom, baseline);
            EXPECT_GT(bar.top, 5 + tm.tmInternalLeading);
        }
        // The bar's top row must be solid black across its width, with no grey edge.
        for (int x = bar.left; x < bar.right; ++x)
            EXPECT_EQ(c.At(x, bar.top), kBlack) << x;
    }
}

TEST(TextOut, WindowsCharactersMapToTheirGlyphs) {
    Canvas e(60, 40, {"Arial", -20}), eAcute(60, 40, {"Arial", -20}), euro(60, 40, {"Arial", -20}),
        missing(60, 40, {"Arial", -20});
    e.Text(5, 5, "e");
    eAcute.Text(5, 5, "\xe9");
    euro.Text(5, 5, "\x80");
    missing.Text(5, 5, "\x81");
    // The accented letter shares the plain letter's bottom but reaches more than two pixels
    // higher.
    EXPECT_EQ(eAcute.Ink().bottom, e.Ink().bottom);
    EXPECT_LT(eAcute.Ink().top, e.Ink().top - 2) << "the accent sits above";
    EXPECT_NE(euro.Ink(), RECT{}) << "0x80 is the euro sign";
    // It must also differ from the picture drawn for byte 0x81.
    EXPECT_NE(euro.Ink(), missing.Ink());
}

TEST(ExtTextOut, OpaqueRectangleClippingAndSpacing) {
    // ETO_OPAQUE fills the rectangle with the background colour, also with no text at all.
    Canvas fill(40, 20);
    // ETO_OPAQUE fills with the background colour even though the canvas is in transparent mode.
    SetBkColor(fill.dc, kBlue);
    const RECT r{5, 4, 25, 14};
    EXPECT_TRUE(ExtTextOutA(fill.dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr));
    // With no string, the ink is exactly the rectangle.
    EXPECT_EQ(fill.Ink(), r);
    EXPECT_EQ(fill.At(5, 4), kBlue);

    // ETO_CLIPPED: what lies in the rectangle is the unclipped text; nothing lies outside.
    Canvas clipped(120, 40), unclipped(120, 40);
    const RECT window{20, 8, 60, 20};
    EXPECT_TRUE(ExtTextOutA(clipped.dc, 10, 5, ETO_CLIPPED, &window, "Clipping", 8, nullptr));
    unclipped.Text(10, 5, "Clipping");
    // The clipped picture's ink equals the unclipped ink inside the window, and every pixel inside
    // matches.
    EXPECT_EQ(clipped.Ink(), unclipped.Ink(window));
    for (int y = window.top; y < window.bottom; ++y)
        for (int x = window.left; x < window.right; ++x)
            ASSERT_EQ(clipped.At(x, y), unclipped.At(x, y));

    // Caller's advances place each character.
    Canvas spaced(120, 40), single(120, 40);
    // Each advance moves the next character's origin: a at 10, b at 10 + 30 = 40, c at 40 + 25 =
    // 65; the last advance places nothing.
    const INT dx[] = {30, 25, 1};
    EXPECT_TRUE(ExtTextOutA(spaced.dc, 10, 5, 0, nullptr, "abc", 3, dx));
    single.Text(10, 5, "a");
    single.Text(40, 5, "b");
    single.Text(65, 5, "c");
    ExpectSamePicture(spaced, single, "dx");
}

namespace {

// DrawText cases in a fixed-pitch font, rectangle widths in characters. `lines` is what each
// drawn line must look like, as TextOut draws it.
struct Layout {
    const char* text;
    UINT format;
    // Rectangle width in character cells, multiplied by the font's fixed advance.
    int widthChars;
    // One entry per line DrawText must produce; an empty string is a blank line that still counts
    // toward the height.
    std::vector<std::string> lines;
};

// Tabs expand to every eighth column by default, so b in "a\tb" lands at column 8; with DT_TABSTOP
// the tab size, 4 here, sits in bits 8 to 15. With DT_END_ELLIPSIS a line too wide keeps what fits
// followed by "...", and when nothing fits only "..." remains, wider than the box.
const Layout kLayouts[] = {
    {"aaa bbb ccc", DT_WORDBREAK, 7, {"aaa bbb", "ccc"}},
    {"aaa bbb ccc", DT_WORDBREAK, 6, {"aaa", "bbb", "ccc"}},
    {"aaa bbb ccc", DT_WORDBREAK, 11, {"aaa bbb ccc"}},
    {"aaa bbb ccc", 0, 4, {"aaa bbb ccc"}},                   // no wrapping without DT_WORDBREAK
    {"aaa    bbb", DT_WORDBREAK, 5, {"aaa", "bbb"}},          // the spaces at a wrap vanish
    {"aaaaaaaaaa bb", DT_WORDBREAK, 4, {"aaaaaaaaaa", "bb"}}, // a long word overflows
    {"ab\ncd ef", DT_WORDBREAK, 40, {"ab", "cd ef"}},
    {"ab\r\n\r\ncd", 0, 40, {"ab", "", "cd"}},
    {"ab\r\rcd", 0, 40, {"ab", "", "cd"}},
    {"ab\n", 0, 40, {"ab", ""}},
    {"ab\ncd", DT_SINGLELINE, 40, {"abcd"}},
    {"a&&b", 0, 40, {"a&b"}},
    {"a&&b", DT_NOPREFIX, 40, {"a&&b"}},
    {"a\tb", DT_EXPANDTABS, 40, {"a       b"}},
    {"ab\tc", DT_EXPANDTABS | DT_TABSTOP | (4 << 8), 40, {"ab  c"}},
    {"abcdefghij", DT_SINGLELINE | DT_END_ELLIPSIS, 6, {"abc..."}},
    {"abcdef", DT_SINGLELINE | DT_END_ELLIPSIS, 6, {"abcdef"}},
    {"abcd", DT_SINGLELINE | DT_END_ELLIPSIS, 2, {"..."}},
    {"abcdefghij\nxy", DT_END_ELLIPSIS, 6, {"abc...", "xy"}},
    {"aaa bbb ccc", DT_WORDBREAK | DT_CENTER, 9, {"aaa bbb", "ccc"}},
    {"aaa bbb ccc", DT_WORDBREAK | DT_RIGHT, 9, {"aaa bbb", "ccc"}},
};

// Renders a case for failure messages, showing line breaks and tabs as escapes so the message
// stays on one line.
std::string Describe(const Layout& l) {
    std::string s;
    for (const char* p = l.text; *p; ++p)
        s += *p == '\n' ? "\\n" : *p == '\r' ? "\\r" : *p == '\t' ? "\\t" : std::string(1, *p);
    return "\"" + s + "\" format " + std::to_string(l.format) + " width " + std::to_string(l.widthChars);
}

} // namespace

TEST(DrawText, LaysOutLinesAndMeasuresThem) {
    // A fixed-pitch font makes every expected line width its character count times one advance.
    const FontRequest mono{"Courier New", -16};
    for (const Layout& l : kLayouts) {
        Canvas got(420, 140, mono), want(420, 140, mono);
        const int c = got.Extent("a").cx, h = got.Metrics().tmHeight;
        const std::string what = Describe(l);
        // The box is as wide as the case asks and tall enough for every line, so height never
        // limits the layout.
        const RECT box{10, 6, 10 + l.widthChars * c, 130};

        // The tab size takes the byte that DT_CALCRECT and DT_NOCLIP live in.
        const bool tabStop = l.format & DT_TABSTOP;
        if (!tabStop) {
            RECT calc = box;
            // DT_CALCRECT returns the text height, line count times cell height.
            EXPECT_EQ(DrawTextA(got.dc, l.text, -1, &calc, l.format | DT_CALCRECT), int(l.lines.size()) * h)
                << what;
            int widest = 0;
            for (const std::string& line : l.lines)
                widest = std::max(widest, int(line.size()) * c);
            // The measured rectangle keeps its top-left corner and takes the widest line's width
            // and all lines' height; for "abcd" at width 2 that is three cells, wider than the
            // box.
            EXPECT_EQ(calc, (RECT{box.left, box.top, box.left + widest, box.top + int(l.lines.size()) * h}))
                << what;
            EXPECT_EQ(got.Ink(), RECT{}) << "DT_CALCRECT draws nothing: " << what;
        }

        RECT r = box;
        // DT_NOCLIP lets lines wider than the box draw whole, as TextOut draws them in the
        // expected picture; tab-stop cases leave it off because it shares the tab-size byte.
        EXPECT_EQ(DrawTextA(got.dc, l.text, -1, &r, l.format | (tabStop ? 0 : DT_NOCLIP)),
                  int(l.lines.size()) * h)
            << what;
        EXPECT_EQ(r, box) << "drawing leaves the rectangle alone";
        for (std::size_t i = 0; i < l.lines.size(); ++i) {
            const int lineWidth = int(l.lines[i].size()) * c;
            int x = box.left;
            // Centred lines start half the spare width in: in 9 cells, "aaa bbb" starts one cell
            // in and "ccc" three.
            if (l.format & DT_CENTER) x += (box.right - box.left - lineWidth) / 2;
            // Right-aligned lines end at the box's right edge.
            if (l.format & DT_RIGHT) x = box.right - lineWidth;
            want.Text(x, box.top + int(i) * h, l.lines[i]);
        }
        // Saved pictures are named by the case's index in kLayouts.
        ExpectSamePicture(got, want, "layout-" + std::to_string(&l - kLayouts));
    }
}

TEST(DrawText, SingleLineAlignsInTheRectangle) {
    const FontRequest font{"Arial", -15};
    Canvas probe(4, 4, font);
    // Text width and cell height are measured once on a small probe canvas with the same font.
    const int cx = probe.Extent("Hxg").cx, h = probe.Metrics().tmHeight;
    const RECT box{10, 10, 130, 60};
    struct Case {
        UINT format;
        int x, y;   // where TextOut draws the same
        int result; // DrawText's answer
    };
    // The box is 120 wide and 50 high. DrawText returns the bottom of the text relative to the box
    // top: h at the top, (50 - h) / 2 + h when centred vertically, and 50 at the bottom.
    const Case cases[] = {
        {DT_SINGLELINE, 10, 10, h},
        {DT_SINGLELINE | DT_CENTER, 10 + (120 - cx) / 2, 10, h},
        {DT_SINGLELINE | DT_RIGHT, 130 - cx, 10, h},
        {DT_SINGLELINE | DT_VCENTER, 10, 10 + (50 - h) / 2, (50 - h) / 2 + h},
        {DT_SINGLELINE | DT_BOTTOM, 10, 60 - h, 50},
        {DT_SINGLELINE | DT_BOTTOM | DT_RIGHT, 130 - cx, 60 - h, 50},
        {DT_VCENTER, 10, 10, h}, // vertical placement needs a single line
    };
    for (const Case& c : cases) {
        Canvas got(140, 70, font), want(140, 70, font);
        RECT r = box;
        EXPECT_EQ(DrawTextA(got.dc, "Hxg", 3, &r, c.format), c.result) << c.format;
        want.Text(c.x, c.y, "Hxg");
        ExpectSamePicture(got, want, "align-" + std::to_string(c.format));
    }
}

TEST(DrawText, PrefixUnderlinesTheNextCharacter) {
    const FontRequest font{"Arial", -20};
    Canvas got(200, 40, font), plain(200, 40, font);
    RECT r{10, 5, 190, 35};
    // The ampersand is dropped and the following a is underlined.
    DrawTextA(got.dc, "S&ave", -1, &r, DT_SINGLELINE);
    plain.Text(10, 5, "Save");
    const TEXTMETRICA tm = plain.Metrics();
    const int underX = 10 + plain.Extent("S").cx, underRight = underX + plain.Extent("a").cx;

    // Outside the underline's columns and below the baseline's ink, both pictures agree...
    RECT changed{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    // Bounding box of every pixel where the prefixed drawing differs from plain "Save"; it starts
    // inverted like Ink.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x)
            if (got.At(x, y) != plain.At(x, y))
                changed = {std::min(changed.left, LONG(x)), std::min(changed.top, LONG(y)),
                           std::max(changed.right, LONG(x + 1)), std::max(changed.bottom, LONG(y + 1))};
    // The change spans exactly the columns of the a, from the end of "S" to the end of "Sa".
    ASSERT_EQ(changed.left, underX);
    ASSERT_EQ(changed.right, underRight);
    ASSERT_GE(changed.top, 5 + tm.tmAscent) << "below the baseline";
    ASSERT_LE(changed.bottom, 5 + tm.tmHeight);
    // ...and the underline is a solid bar under the "a".
    for (int x = underX; x < underRight; ++x)
        EXPECT_EQ(got.At(x, changed.bottom - 1), kBlack) << x;

    // Measuring leaves the "&" out.
    RECT calc{0, 0, 1, 0};
    // The starting rectangle, one wide and zero high, is replaced by the measured size from its
    // left edge.
    DrawTextA(got.dc, "S&ave", -1, &calc, DT_CALCRECT);
    EXPECT_EQ(calc.right, plain.Extent("Save").cx);

    // Only the prefixes vanish with DT_HIDEPREFIX; DT_NOPREFIX draws them.
    Canvas hidden(200, 40, font), literal(200, 40, font), amp(200, 40, font);
    // The rectangle r is reused; drawing leaves it unchanged.
    DrawTextA(hidden.dc, "S&ave", -1, &r, DT_HIDEPREFIX);
    ExpectSamePicture(hidden, plain, "hideprefix");
    DrawTextA(literal.dc, "S&ave", -1, &r, DT_NOPREFIX);
    amp.Text(10, 5, "S&ave");
    ExpectSamePicture(literal, amp, "noprefix");
}

TEST(DrawText, ClipsToTheRectangleUnlessToldNot) {
    const RECT box{10, 10, 40, 22};
    // Format 0 clips the text to the box; DT_NOCLIP lets it overflow as TextOut would.
    for (UINT format : {UINT(0), DT_NOCLIP}) {
        Canvas got(120, 40), unclipped(120, 40);
        RECT r = box;
        DrawTextA(got.dc, "Overflowing", -1, &r, format);
        unclipped.Text(10, 10, "Overflowing");
        EXPECT_EQ(got.Ink(), format == DT_NOCLIP ? unclipped.Ink() : unclipped.Ink(box)) << format;
    }
    // The clip rectangle follows the viewport origin too.
    Canvas moved(120, 40), plain(120, 40);
    // With origin (20, 5) the box is clipped at its shifted device position, matching a plain DC
    // given the shifted box.
    SetViewportOrgEx(moved.dc, 20, 5, nullptr);
    RECT r = box;
    DrawTextA(moved.dc, "Overflowing", -1, &r, 0);
    RECT shifted = Offset(box, 20, 5);
    DrawTextA(plain.dc, "Overflowing", -1, &shifted, 0);
    ExpectSamePicture(moved, plain, "drawtext-origin");
}

TEST(DrawText, OpaqueModeFillsEachLineCell) {
    // Opaque DrawText fills a background cell per line, as wide as that line's text rather than
    // the rectangle.
    Canvas c(200, 60, {"Courier New", -16});
    SetBkMode(c.dc, OPAQUE);
    SetBkColor(c.dc, kBlue);
    PatBlt(c.dc, 0, 0, 200, 60, BLACKNESS);
    RECT r{10, 5, 190, 55};
    DrawTextA(c.dc, "ab\nabcd", -1, &r, 0);
    const int cw = c.Extent("a").cx, h = c.Metrics().tmHeight;
    // Line one is two characters: its last cell column is blue and the next one black.
    EXPECT_EQ(c.At(10 + 2 * cw - 1, 5), kBlue);
    EXPECT_EQ(c.At(10 + 2 * cw, 5), kBlack) << "the first line's cell ends after two characters";
    // Line two, four characters, lies one cell height lower.
    EXPECT_EQ(c.At(10 + 4 * cw - 1, 5 + h), kBlue);
    // Below the two lines nothing is painted.
    EXPECT_EQ(c.At(10, 5 + 2 * h), kBlack);
}

TEST(Text, BadInputFailsCleanly) {
    Canvas c(40, 20);
    SIZE size{};
    TEXTMETRICA tm{};
    RECT r{0, 0, 40, 20};
    EXPECT_FALSE(TextOutA(nullptr, 0, 0, "a", 1));
    EXPECT_FALSE(TextOutA(c.dc, 0, 0, "a", -1)) << "TextOut takes no terminator convention";
    EXPECT_FALSE(TextOutA(c.dc, 0, 0, nullptr, 3));
    // A zero count needs no string.
    EXPECT_TRUE(TextOutA(c.dc, 0, 0, nullptr, 0));
    // Glyph-index output is refused.
    EXPECT_FALSE(ExtTextOutA(c.dc, 0, 0, ETO_GLYPH_INDEX, nullptr, "a", 1, nullptr));
    EXPECT_FALSE(GetTextExtentPoint32A(c.dc, "a", -1, &size));
    EXPECT_FALSE(GetTextExtentPoint32A(c.dc, "a", 1, nullptr));
    EXPECT_FALSE(GetTextExtentPoint32A(nullptr, "a", 1, &size));
    // An empty string measures zero wide and one cell high.
    EXPECT_TRUE(GetTextExtentPoint32A(c.dc, "", 0, &size));
    EXPECT_EQ(size, (SIZE{0, c.Metrics().tmHeight}));
    EXPECT_FALSE(GetTextMetricsA(nullptr, &tm));
    EXPECT_FALSE(GetTextMetricsA(c.dc, nullptr));
    EXPECT_EQ(GetTextFaceA(nullptr, 4, nullptr), 0);
    EXPECT_EQ(SetTextAlign(nullptr, TA_RIGHT), GDI_ERROR);
    EXPECT_EQ(GetTextAlign(nullptr), GDI_ERROR);
    EXPECT_EQ(DrawTextA(nullptr, "a", 1, &r, 0), 0);
    EXPECT_EQ(DrawTextA(c.dc, "a", 1, nullptr, 0), 0);
    EXPECT_EQ(DrawTextA(c.dc, nullptr, 1, &r, 0), 0);
    // Only -1 means a terminated string; other negative counts fail.
    EXPECT_EQ(DrawTextA(c.dc, "a", -2, &r, 0), 0);
    RECT empty{5, 5, 50, 50};
    // Measuring an empty string returns height 0 and collapses the rectangle onto its top-left
    // corner.
    EXPECT_EQ(DrawTextA(c.dc, "", -1, &empty, DT_CALCRECT), 0);
    EXPECT_EQ(empty, (RECT{5, 5, 5, 5}));

    // Every failing CreateFont call below must leave the count of live fonts unchanged.
    const int fontsBefore = GdiLiveObjects(GdiKind::Font);
    EXPECT_EQ(CreateFontIndirectA(nullptr), nullptr);
    // The rejected requests: a face name longer than the field, heights of -100000 and INT_MIN, a
    // width of INT_MAX, and weight 5000.
    EXPECT_EQ(CreateFontA(-12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "A face name far too long for the field"),
              nullptr);
    EXPECT_EQ(CreateFontA(-100000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"), nullptr);
    EXPECT_EQ(CreateFontA(INT_MIN, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"), nullptr);
    EXPECT_EQ(CreateFontA(-12, INT_MAX, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"), nullptr);
    EXPECT_EQ(CreateFontA(-12, 0, 0, 0, 5000, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"), nullptr);
    LOGFONTA unterminated;
    // The face field holds no terminator anywhere in it, and the structure must be refused.
    std::memset(unterminated.lfFaceName, 'x', LF_FACESIZE);
    EXPECT_EQ(CreateFontIndirectA(&unterminated), nullptr);
    EXPECT_EQ(GdiLiveObjects(GdiKind::Font), fontsBefore);

    // Far-away coordinates, extreme advances and rectangles draw nothing visible and do not fail.
    const INT huge[] = {INT_MAX, INT_MAX, INT_MIN};
    EXPECT_TRUE(TextOutA(c.dc, INT_MAX, INT_MIN, "abc", 3));
    EXPECT_TRUE(ExtTextOutA(c.dc, INT_MIN, INT_MAX, ETO_OPAQUE | ETO_CLIPPED, &r, "abc", 3, huge));
    // With TA_UPDATECP and right and bottom alignment the text must end at the current position,
    // here INT_MIN on both axes.
    SetTextAlign(c.dc, TA_RIGHT | TA_BOTTOM | TA_UPDATECP);
    MoveToEx(c.dc, INT_MIN, INT_MIN, nullptr);
    EXPECT_TRUE(TextOutA(c.dc, 0, 0, "abc", 3));
    RECT everything{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    // Conflicting flags on a rectangle spanning every int still return a positive height.
    EXPECT_GT(
        DrawTextA(c.dc, "a b c", -1, &everything, DT_WORDBREAK | DT_CENTER | DT_VCENTER | DT_SINGLELINE), 0);
    RECT inverted{30, 30, -30, -30};
    // The inverted rectangle has negative width, so each of the three words gets its own line: 3
    // times tmHeight.
    EXPECT_EQ(DrawTextA(c.dc, "a b c", -1, &inverted, DT_WORDBREAK | DT_CALCRECT), 3 * c.Metrics().tmHeight)
        << "no room: one word per line";
}

TEST(Text, FontsAreCountedAndAnUnknownFaceStillDraws) {
    const int before = GdiLiveObjects(GdiKind::Font);
    {
        // An unknown face still creates a font, counted while the canvas holds it and gone once
        // its destructor deletes it.
        Canvas c(80, 30, {"No Such Face", -14});
        EXPECT_EQ(GdiLiveObjects(GdiKind::Font), before + 1);
        c.Text(2, 2, "Text");
        EXPECT_NE(c.Ink(), RECT{});
    }
    EXPECT_EQ(GdiLiveObjects(GdiKind::Font), before);
    // The stock system font is bold and 16 pixels high.
    HDC dc = CreateCompatibleDC(nullptr);
    TEXTMETRICA tm{};
    // A fresh DC, with no font selected by the test, reports the stock system font's metrics.
    ASSERT_TRUE(GetTextMetricsA(dc, &tm));
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    DeleteDC(dc);
}
