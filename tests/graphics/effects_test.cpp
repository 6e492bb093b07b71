// The pixel effects of TEffectBmp, checked pixel by pixel. Pixel values are written 0xRRGGBB,
// which is the memory order of GetPixel (blue in the low byte).
#include "graphics/EffBmp.h"
#include "host/Random.h"
#include "platform/codecs/Png.h"
#include "support/EffectReference.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <tuple>
#include <vector>

namespace {

using Picture = std::unique_ptr<TEffectBmp>;
using Pattern = std::function<std::uint32_t(int x, int y)>;

std::uint32_t Grey(int v) { return std::uint32_t(v) * 0x010101u; }

Picture Make(int w, int h, const Pattern& p) {
    auto b = std::make_unique<TEffectBmp>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b->SetPixel(x, y, p(x, y));
    return b;
}

Picture Plain(int w, int h, std::uint32_t v) {
    return Make(w, h, [v](int, int) { return v; });
}

// Every position a different value.
std::uint32_t Tag(int x, int y) { return std::uint32_t(0x102030 + 0x010203 * x + 0x302010 * y) & 0xFFFFFF; }

// Noise-like pixels that are the same in every run.
Pattern Scrambled(std::uint32_t salt) {
    return [salt](int x, int y) {
        std::uint32_t h = std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u ^ salt;
        h ^= h >> 13, h *= 0x5bd1e995u, h ^= h >> 15;
        return h & 0xFFFFFF;
    };
}

Pattern Snapshot(const TEffectBmp& b) {
    auto copy = std::shared_ptr<TEffectBmp>(TEffectBmp::CreateCopy(b));
    return [copy](int x, int y) { return copy->GetPixel(x, y); };
}

// Checks every pixel; on a mismatch lists the first few and saves what the test saw as a PNG.
void ExpectPixels(const TEffectBmp& b, const Pattern& want, const std::string& name) {
    std::ostringstream wrong;
    int bad = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.GetPixel(x, y) != want(x, y) && ++bad <= 4)
                wrong << " (" << x << "," << y << ") got " << std::hex << b.GetPixel(x, y) << " want "
                      << want(x, y) << std::dec;
    if (!bad) return;
    std::filesystem::create_directories(VX_TEST_OUT);
    auto copy = TEffectBmp::CreateCopy(b);
    WritePng(Surface::View(b.Width(), b.Height(), 24, true, copy->Bits()),
             std::string(VX_TEST_OUT) + "/effects_" + name + ".png");
    ADD_FAILURE() << name << ": " << bad << " pixels differ:" << wrong.str();
}

void ExpectSame(const TEffectBmp& a, const TEffectBmp& b, const std::string& name) {
    ASSERT_EQ(a.Width(), b.Width());
    ASSERT_EQ(a.Height(), b.Height());
    ExpectPixels(a, [&b](int x, int y) { return b.GetPixel(x, y); }, name);
}

} // namespace

// ---- moving pixels ----------------------------------------------------------------------

TEST(Effects, MirrorFlipAndBothTogetherTurnByHalf) {
    // Plain ints, not structured bindings: lambdas capture them with every compiler.
    for (const std::pair<int, int>& wh : {std::pair{1, 1}, std::pair{4, 3}, std::pair{5, 4}, std::pair{3, 1}, std::pair{2, 5}}) {
        const int w = wh.first, h = wh.second;
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        auto b = Make(w, h, Tag);
        b->MirrorHorizontal();
        ExpectPixels(*b, [w](int x, int y) { return Tag(w - 1 - x, y); }, "mirror_" + size);
        b = Make(w, h, Tag);
        b->FlipVertical();
        ExpectPixels(*b, [h](int x, int y) { return Tag(x, h - 1 - y); }, "flip_" + size);
        b->MirrorHorizontal();
        ExpectPixels(*b, [w, h](int x, int y) { return Tag(w - 1 - x, h - 1 - y); }, "turn_" + size);
    }
}

TEST(Effects, WaveDistortTakesEachPixelFromItsRoundedSineOffset) {
    struct Case {
        int w, h, xDiv, yDiv, ratio;
        std::vector<std::pair<int, int>> from;  // the source of each pixel, row by row
    };
    const Case cases[] = {
        {5, 4, 1, 1, 1, {{0, 0}, {1, 1}, {2, 1}, {3, 0}, {4, 0},
                         {1, 1}, {2, 2}, {3, 2}, {4, 1}, {4, 0},
                         {1, 2}, {2, 3}, {3, 3}, {4, 2}, {4, 1},
                         {0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 2}}},
        {6, 5, 2, -3, -3, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0},
                           {1, 1}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {5, 0},
                           {2, 2}, {3, 1}, {4, 0}, {5, 0}, {5, 0}, {5, 0},
                           {3, 3}, {4, 2}, {5, 0}, {5, 0}, {5, 0}, {5, 1},
                           {3, 4}, {4, 3}, {5, 1}, {5, 1}, {5, 1}, {5, 2}}},
    };
    for (const Case& c : cases) {
        auto b = Make(c.w, c.h, Tag);
        b->WaveDistort(c.xDiv, c.yDiv, c.ratio);
        ExpectPixels(*b, [&c](int x, int y) {
            const auto [sx, sy] = c.from[std::size_t(y * c.w + x)];
            return Tag(sx, sy);
        }, "wave_" + std::to_string(c.w));
    }
    // No amplitude or a zero divisor: unchanged.
    for (auto [xDiv, yDiv, ratio] : {std::tuple{3, 4, 0}, std::tuple{0, 4, 5}, std::tuple{3, 0, 5}}) {
        auto b = Make(7, 6, Tag);
        b->WaveDistort(xDiv, yDiv, ratio);
        ExpectPixels(*b, Tag, "wave_unchanged");
    }
}

// ---- noise --------------------------------------------------------------------------------

TEST(Effects, SharedGeneratorFollowsTheClassicSequence) {
    SetRandSeed(0);
    EXPECT_EQ(Random(100), 0);            // seed 1
    EXPECT_EQ(RandSeed(), 1u);
    EXPECT_EQ(Random(1000), 31);          // seed 134775814: 134775814000 >> 32
    EXPECT_EQ(RandSeed(), 134775814u);
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
    const std::uint32_t s = RandSeed();
    EXPECT_DOUBLE_EQ(Random(), NextRandSeed(s) / 4294967296.0);
    // Skipping n draws lands where n draws do.
    for (std::uint64_t n : {0ULL, 1ULL, 2ULL, 7ULL, 1000ULL, 123457ULL}) {
        std::uint32_t stepped = 987654321u;
        for (std::uint64_t i = 0; i < n; ++i) stepped = NextRandSeed(stepped);
        EXPECT_EQ(SkipRandSeed(987654321u, n), stepped) << n;
    }
}

TEST(Effects, AddNoiseAddsDrawsInRedGreenBlueOrderAndClamps) {
    const std::uint32_t start = 20240229u;
    constexpr int w = 4, h = 3, n = 200;
    const Pattern source = [](int x, int y) { return x == 0 ? 0u : x == 1 ? 0xFFFFFFu : Tag(x, y); };
    // The expected picture, drawn from the generator by hand.
    std::vector<std::uint32_t> want;
    std::uint32_t seed = start;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t v = 0;
            for (int shift : {16, 8, 0}) {  // red, green, blue
                seed = seed * 134775813u + 1u;
                const int r = int((std::uint64_t(seed) * n) >> 32);
                const int channel = int(source(x, y) >> shift & 0xFF) + r - n / 2;
                v |= std::uint32_t(std::clamp(channel, 0, 255)) << shift;
            }
            want.push_back(v);
        }
    SetRandSeed(start);
    auto b = Make(w, h, source);
    b->AddNoise(n);
    ExpectPixels(*b, [&](int x, int y) { return want[std::size_t(y * w + x)]; }, "noise");
    EXPECT_EQ(RandSeed(), seed);
    // Amounts that add nothing still move the sequence on by three draws per pixel.
    for (int amount : {0, 1, -7}) {
        SetRandSeed(start);
        b = Make(w, h, source);
        b->AddNoise(amount);
        ExpectPixels(*b, source, "noise_none");
        EXPECT_EQ(RandSeed(), seed) << amount;
    }
}

// ---- tints and averages -------------------------------------------------------------------

TEST(Effects, MixColorHalvesTheSumOfEachChannel) {
    struct Case {
        std::uint32_t pixel;
        TColor color;
        std::uint32_t want;
    };
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const Case cases[] = {
        {0x000000, clWhite, 0x7F7F7F},
        {0xFFFFFF, clBlack, 0x7F7F7F},
        {0x010203, TColor(0x1E140A), 0x050B10},  // red 1 + 10, green 2 + 20, blue 3 + 30
        {0xFFFFFF, clRed, 0xFF7F7F},
        {0x000000, clBtnFace, std::uint32_t(GetRValue(face) / 2 << 16 | GetGValue(face) / 2 << 8 | GetBValue(face) / 2)},
    };
    for (const Case& c : cases) {
        auto b = Plain(5, 3, c.pixel);
        b->MixColor(c.color);
        ExpectPixels(*b, [&c](int, int) { return c.want; }, "mixcolor");
    }
}

TEST(Effects, MixColorRectTintsTheInclusiveAreaInsideThePicture) {
    struct Case {
        RECT area;
        int x0, y0, x1, y1;  // the tinted pixels, inclusive; x1 < x0 for none
    };
    const Case cases[] = {
        {{1, 1, 3, 2}, 1, 1, 3, 2},
        {{2, 3, 2, 3}, 2, 3, 2, 3},       // one pixel
        {{-2, -2, 10, 1}, 0, 0, 5, 1},    // reaching out on three sides
        {{4, 2, 40, 40}, 4, 2, 5, 4},
        {{6, 0, 9, 4}, 0, 0, -1, -1},     // right of the picture
        {{3, 2, 1, 4}, 0, 0, -1, -1},     // right before left
    };
    for (const Case& c : cases) {
        auto b = Plain(6, 5, 0xFFFFFF);
        b->MixColorRect(clBlack, c.area);
        ExpectPixels(*b, [&c](int x, int y) {
            return x >= c.x0 && x <= c.x1 && y >= c.y0 && y <= c.y1 ? 0x7F7F7Fu : 0xFFFFFFu;
        }, "mixcolorrect");
    }
}

TEST(Effects, MixBitmapAveragesPicturesOfTheSameSize) {
    auto b = Plain(4, 3, 0x0A14C8);
    b->MixBitmap(*Plain(4, 3, 0x030401));
    ExpectPixels(*b, [](int, int) { return 0x060C64u; }, "mixbitmap");
    for (auto [w, h] : {std::pair{5, 3}, std::pair{4, 2}}) {
        b->MixBitmap(*Plain(w, h, 0));
        ExpectPixels(*b, [](int, int) { return 0x060C64u; }, "mixbitmap_size");
    }
}

// ---- blur -----------------------------------------------------------------------------------

TEST(Effects, QuadBlurSamplesFourPixelsInPlaceFromTheTopLeft) {
    const auto original = Make(10, 10, Scrambled(7));
    auto b = TEffectBmp::CreateCopy(*original);
    b->QuadBlur(2);
    auto quarter = [](std::uint32_t p, std::uint32_t q, std::uint32_t r, std::uint32_t s) {
        std::uint32_t v = 0;
        for (int shift : {0, 8, 16})
            v |= ((p >> shift & 0xFF) + (q >> shift & 0xFF) + (r >> shift & 0xFF) + (s >> shift & 0xFF)) / 4 << shift;
        return v;
    };
    auto O = [&](int x, int y) { return original->GetPixel(x, y); };
    auto R = [&](int x, int y) { return b->GetPixel(x, y); };
    // (0, 0): all four offsets reach the picture at the top-left only by falling back to itself.
    EXPECT_EQ(R(0, 0), quarter(O(0, 0), O(0, 2), O(2, 0), O(2, 2)));
    // (3, 0): left is (1, 0), already blurred in this row; up falls back to row 0.
    EXPECT_EQ(R(3, 0), quarter(R(1, 0), O(1, 2), O(5, 0), O(5, 2)));
    // (9, 9): down and right fall back to 10 - 9 = 1; all four samples were blurred before.
    EXPECT_EQ(R(9, 9), quarter(R(7, 7), R(7, 1), R(1, 7), R(1, 1)));
    // (5, 4): the plain case, two blurred samples above and two original ones below.
    EXPECT_EQ(R(5, 4), quarter(R(3, 2), R(7, 2), O(3, 6), O(7, 6)));
}

TEST(Effects, QuadBlurMatchesThePixelByPixelDefinition) {
    struct Case {
        int w, h, amount;
    };
    // Sizes where the fall-backs meet the row itself (h = 2y), amounts at the limit, thin pictures.
    const Case cases[] = {{10, 10, 2}, {17, 9, 4}, {33, 20, 1}, {8, 30, 7}, {5, 5, 4},
                          {64, 3, 2},  {12, 8, 5}, {2, 2, 1},   {31, 31, 15}, {40, 12, 11}};
    for (const Case& c : cases) {
        const std::string name = "blur_" + std::to_string(c.w) + "x" + std::to_string(c.h);
        auto fast = Make(c.w, c.h, Scrambled(std::uint32_t(c.w * 31 + c.h)));
        auto slow = TEffectBmp::CreateCopy(*fast);
        fast->QuadBlur(c.amount);
        reference::QuadBlur(*slow, c.amount, nullptr);
        ExpectSame(*fast, *slow, name);
        // Through a mask that is black in scattered places; and with the picture as its own mask.
        const auto mask = Make(c.w, c.h, [](int x, int y) { return (x * 7 + y * 3) % 5 < 2 ? 0u : 0x000100u; });
        fast = Make(c.w, c.h, Scrambled(3));
        slow = TEffectBmp::CreateCopy(*fast);
        fast->QuadBlurMasked(*mask, c.amount);
        reference::QuadBlur(*slow, c.amount, mask.get());
        ExpectSame(*fast, *slow, name + "_masked");
        fast = Make(c.w, c.h, [](int x, int y) { return (x + y) % 3 ? Tag(x, y) : 0u; });
        slow = TEffectBmp::CreateCopy(*fast);
        fast->QuadBlurMasked(*fast, c.amount);
        reference::QuadBlur(*slow, c.amount, slow.get());
        ExpectSame(*fast, *slow, name + "_self_masked");
    }
}

TEST(Effects, QuadBlurKeepsPlainPicturesAndClampsItsAmount) {
    for (int amount = 0; amount <= 12; ++amount) {
        auto b = Plain(10, 10, 0x336699);
        b->QuadBlur(amount);
        ExpectPixels(*b, [](int, int) { return 0x336699u; }, "blur_plain");
    }
    auto b = Make(10, 6, Tag);
    b->QuadBlur(0);
    ExpectPixels(*b, Tag, "blur_zero");
    b->QuadBlur(-3);
    ExpectPixels(*b, Tag, "blur_negative");
    // Too far for a picture 6 high: as far as it reaches, 5.
    auto limit = Make(10, 6, Tag);
    limit->QuadBlur(5);
    for (int amount : {6, 100, std::numeric_limits<int>::max()}) {
        b = Make(10, 6, Tag);
        b->QuadBlur(amount);
        ExpectSame(*b, *limit, "blur_clamped");
        b = Make(10, 6, Tag);
        b->QuadBlurMasked(*Plain(10, 6, 0), amount);
        ExpectSame(*b, *limit, "blur_masked_clamped");
    }
}

TEST(Effects, QuadBlurMaskedChangesOnlyWhereTheMaskIsBlack) {
    // No black in the mask, a mask of another width or a lower one: nothing changes.
    const struct {
        int w, h;
        std::uint32_t v;
    } unchanged[] = {{8, 6, 0x000001}, {8, 6, 0x010000}, {9, 6, 0}, {7, 6, 0}, {8, 5, 0}};
    for (auto m : unchanged) {
        auto b = Make(8, 6, Tag);
        b->QuadBlurMasked(*Plain(m.w, m.h, m.v), 2);
        ExpectPixels(*b, Tag, "masked_unchanged");
    }
    // A taller mask serves; only its top rows count. Its left half is black.
    auto b = Make(8, 6, Tag);
    auto whole = Make(8, 6, Tag);
    whole->QuadBlur(2);
    const auto mask = Make(8, 9, [](int x, int) { return x < 4 ? 0u : 0xFFFFFFu; });
    b->QuadBlurMasked(*mask, 2);
    for (int y = 0; y < 6; ++y)
        for (int x = 4; x < 8; ++x) EXPECT_EQ(b->GetPixel(x, y), Tag(x, y)) << x << ", " << y;
    EXPECT_EQ(b->GetPixel(0, 0), whole->GetPixel(0, 0)) << "the first pixel samples only unchanged ones";
    EXPECT_NE(b->GetPixel(1, 3), Tag(1, 3));
}

// ---- gradients ------------------------------------------------------------------------------

TEST(Effects, GradientColorWeighsEachPixelByItsDistanceFromTheFullLine) {
    struct Case {
        const char* name;
        int w, h;
        std::uint32_t pixel;
        TColor color;
        TGradKind kind;
        std::vector<std::uint32_t> want;  // row by row
    };
    const Case cases[] = {
        // Weights 0, 0.25, 0.5, 0.75, 1: Round(63.75) = 64, Round(127.5) = 128, Round(191.25) = 191.
        {"left", 5, 1, 0xFFFFFF, clRed, gdLeft, {0xFF0000, 0xFF4040, 0xFF8080, 0xFFBFBF, 0xFFFFFF}},
        {"right", 5, 1, 0xFFFFFF, clRed, gdRight, {0xFFFFFF, 0xFFBFBF, 0xFF8080, 0xFF4040, 0xFF0000}},
        {"top", 1, 5, 0xFFFFFF, clBlue, gdTop, {0x0000FF, 0x4040FF, 0x8080FF, 0xBFBFFF, 0xFFFFFF}},
        {"bottom", 1, 5, 0xFFFFFF, clBlue, gdBottom, {0xFFFFFF, 0xBFBFFF, 0x8080FF, 0x4040FF, 0x0000FF}},
        // Width 10: step 1/4 for both runs; column 0 gets weight 1.25 (240 * 1.25 - 40 * 0.25 = 290,
        // clamped), the right edge only 0.75.
        {"vcenter10", 10, 1, Grey(240), TColor(0x282828), gdVCenter,
         {Grey(255), Grey(240), Grey(190), Grey(140), Grey(90), Grey(40), Grey(40), Grey(90), Grey(140), Grey(190)}},
        {"vcenter5", 5, 1, Grey(240), TColor(0x282828), gdVCenter, {Grey(240), Grey(140), Grey(40), Grey(40), Grey(140)}},
        {"hcenter10", 1, 10, Grey(240), TColor(0x282828), gdHCenter,
         {Grey(240), Grey(190), Grey(140), Grey(90), Grey(40), Grey(40), Grey(90), Grey(140), Grey(190), Grey(240)}},
        {"hcenter5", 1, 5, Grey(240), TColor(0x282828), gdHCenter, {Grey(140), Grey(40), Grey(40), Grey(140), Grey(240)}},
        // The weight is a running sum: at column 7 of 11 it is 0.1 added seven times, just below
        // 0.7, where 7 * 0.1 lies just above; white over black then rounds 76.50000000000001 up.
        {"running", 11, 1, 0x000000, clWhite, gdLeft,
         {Grey(255), Grey(230), Grey(204), Grey(178), Grey(153), Grey(128), Grey(102), Grey(77), Grey(51), Grey(26),
          Grey(0)}},
    };
    for (const Case& c : cases) {
        auto b = Plain(c.w, c.h, c.pixel);
        b->GradientColor(c.color, c.kind);
        ExpectPixels(*b, [&c](int x, int y) { return c.want[std::size_t(y * c.w + x)]; }, c.name);
        // Every row (or column) of a larger picture follows the same weights.
        auto big = Plain(c.w == 1 ? 3 : c.w, c.h == 1 ? 4 : c.h, c.pixel);
        big->GradientColor(c.color, c.kind);
        ExpectPixels(*big, [&c](int x, int y) { return c.want[std::size_t(c.w == 1 ? y : x)]; },
                     std::string(c.name) + "_wide");
    }
}

TEST(Effects, GradientOverASinglePixelSpanGivesThePureColour) {
    const struct {
        TGradKind kind;
        int w, h;
    } cases[] = {{gdLeft, 1, 3}, {gdRight, 1, 3}, {gdTop, 3, 1}, {gdBottom, 3, 1},
                 {gdVCenter, 2, 2}, {gdVCenter, 1, 1}, {gdHCenter, 2, 2}, {gdHCenter, 3, 1}};
    for (auto c : cases) {
        auto b = Make(c.w, c.h, Tag);
        b->GradientColor(clLime, c.kind);
        ExpectPixels(*b, [](int, int) { return 0x00FF00u; }, "single_" + std::to_string(int(c.kind)));
        b = Make(c.w, c.h, Tag);
        b->GradientBitmap(*Plain(c.w, c.h, 0x123456), c.kind);
        ExpectPixels(*b, [](int, int) { return 0x123456u; }, "single_bitmap_" + std::to_string(int(c.kind)));
    }
}

TEST(Effects, GradientsIgnoreUnknownKindsAndOtherSizes) {
    EXPECT_EQ(int(gdHCenter), 5);
    EXPECT_EQ(EnumInfo<TGradKind>().Name(gdVCenter), "gdVCenter");
    auto b = Make(6, 4, Tag);
    b->GradientColor(clRed, TGradKind(6));
    b->GradientBitmap(*Plain(6, 4, 0), TGradKind(200));
    b->GradientBitmap(*Plain(6, 5, 0), gdLeft);
    b->GradientBitmap(*Plain(5, 4, 0), gdTop);
    ExpectPixels(*b, Tag, "gradient_unchanged");
}

TEST(Effects, GradientBitmapFadesInTheOtherPicture) {
    auto b = Plain(5, 2, 0xFFFFFF);
    b->GradientBitmap(*Plain(5, 2, 0x000000), gdLeft);
    const std::uint32_t want[] = {Grey(0), Grey(64), Grey(128), Grey(191), Grey(255)};
    ExpectPixels(*b, [&want](int x, int) { return want[x]; }, "gradient_bitmap");
    // Where the weight is 0 the other picture shows as it is, pixel by pixel.
    b = Make(4, 3, Tag);
    b->GradientBitmap(*Make(4, 3, Scrambled(5)), gdBottom);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(b->GetPixel(x, 2), Scrambled(5)(x, 2));
    for (int x = 0; x < 4; ++x) EXPECT_EQ(b->GetPixel(x, 0), Tag(x, 0));
}

// ---- blends and copies ----------------------------------------------------------------------

TEST(Effects, BlendWeighsAndRoundsHalvesToEven) {
    struct Case {
        int a, b;
        double factor;
        int want;
    };
    const Case cases[] = {
        {0, 255, 0.5, 128},   // 127.5
        {1, 2, 0.5, 2},       // 1.5
        {2, 3, 0.5, 2},       // 2.5
        {0, 255, 0.25, 64},   // 63.75
        {10, 200, 0.0, 10},
        {10, 200, 1.0, 200},
        {10, 200, 1.5, 200},  // as 1
        {10, 200, -1.0, 10},  // as 0
        {10, 200, std::nan(""), 10},
        {10, 200, std::numeric_limits<double>::infinity(), 200},
    };
    for (const Case& c : cases) {
        auto b = Plain(3, 2, Grey(c.a));
        b->Blend(*Plain(3, 2, Grey(c.b)), c.factor);
        ExpectPixels(*b, [&c](int, int) { return Grey(c.want); }, "blend");
    }
    auto b = Make(3, 2, Tag);
    b->Blend(*Plain(3, 3, 0), 0.5);
    b->Blend(*Plain(2, 2, 0), 0.5);
    ExpectPixels(*b, Tag, "blend_size");
}

TEST(Effects, BlendRectMixesTheAreaWithTheShiftedSource) {
    struct Case {
        RECT area;
        int sx, sy;
        int x0, y0, x1, y1;  // the changed pixels, inclusive
    };
    // The source is 4 x 4; the destination 6 x 5.
    const Case cases[] = {
        {{1, 1, 3, 2}, 1, 0, 1, 1, 3, 2},
        {{-1, -1, 10, 10}, 0, 0, 0, 0, 2, 2},  // clipped by both pictures
        {{4, 3, 8, 8}, 2, 2, 4, 3, 5, 4},
        {{0, 0, 2, 2}, 5, 0, 0, 0, -1, -1},   // source area outside the source
    };
    for (const Case& c : cases) {
        auto b = Make(6, 5, Tag);
        auto source = Make(4, 4, Scrambled(9));
        b->BlendRect(*source, c.area, 1.0, c.sx, c.sy);
        ExpectPixels(*b, [&](int x, int y) {
            const bool in = x >= c.x0 && x <= c.x1 && y >= c.y0 && y <= c.y1;
            return in ? source->GetPixel(c.sx + x - c.area.left, c.sy + y - c.area.top) : Tag(x, y);
        }, "blendrect");
    }
    // Half and half, rounding as Blend does.
    auto b = Plain(4, 4, Grey(2));
    b->BlendRect(*Plain(4, 4, Grey(3)), RECT{0, 0, 1, 3}, 0.5, 2, 0);
    ExpectPixels(*b, [](int, int) { return Grey(2); }, "blendrect_half");
    b->BlendRect(*Plain(4, 4, Grey(255)), RECT{2, 0, 3, 3}, 2.0, 0, 0);
    ExpectPixels(*b, [](int x, int) { return Grey(x < 2 ? 2 : 255); }, "blendrect_limit");
    // Within one picture every pixel blends with the picture as it was.
    b = Make(6, 5, Scrambled(4));
    auto separate = Make(6, 5, Scrambled(4));
    separate->BlendRect(*TEffectBmp::CreateCopy(*separate), RECT{1, 1, 5, 4}, 0.5, 0, 0);
    b->BlendRect(*b, RECT{1, 1, 5, 4}, 0.5, 0, 0);
    ExpectSame(*b, *separate, "blendrect_self");
}

TEST(Effects, CopyRectCopiesOnlyWhatLiesInsideBothPictures) {
    struct Case {
        RECT area;
        int sx, sy;
        int x0, y0, x1, y1;  // the copied pixels, inclusive
    };
    // The source is 10 x 10; the destination 6 x 5.
    const Case cases[] = {
        {{1, 1, 2, 3}, 4, 5, 1, 1, 2, 3},
        {{3, 2, 9, 9}, 0, 0, 3, 2, 5, 4},     // beyond the right and bottom edges
        {{-2, 0, 1, 1}, 0, 0, 0, 0, 1, 1},    // left of the picture
        {{0, 0, 5, 4}, 8, 8, 0, 0, 1, 1},     // source area beyond the source
        {{0, 0, 5, 4}, -3, 0, 3, 0, 5, 4},
        {{2, 2, 1, 1}, 0, 0, 0, 0, -1, -1},   // empty
    };
    for (const Case& c : cases) {
        auto b = Make(6, 5, Tag);
        auto source = Make(10, 10, Scrambled(2));
        b->CopyRect(*source, c.area, c.sx, c.sy);
        ExpectPixels(*b, [&](int x, int y) {
            const bool in = x >= c.x0 && x <= c.x1 && y >= c.y0 && y <= c.y1;
            return in ? source->GetPixel(c.sx + x - c.area.left, c.sy + y - c.area.top) : Tag(x, y);
        }, "copyrect");
    }
    // Within one picture, overlapping areas copy the picture as it was, in either direction.
    struct Move {
        int left, top, sx, sy;
    };
    for (const Move& m : {Move{1, 1, 0, 0}, Move{0, 0, 1, 1}, Move{0, 2, 0, 0}, Move{1, 0, 0, 0}}) {
        const int left = m.left, top = m.top, sx = m.sx, sy = m.sy;
        auto b = Make(6, 5, Tag);
        const Pattern before = Snapshot(*b);
        b->CopyRect(*b, RECT{left, top, left + 4, top + 3}, sx, sy);
        ExpectPixels(*b, [&](int x, int y) {
            const bool in = x >= left && x <= left + 4 && y >= top && y <= top + 3;
            return in ? before(sx + x - left, sy + y - top) : Tag(x, y);
        }, "copyrect_self");
    }
}
