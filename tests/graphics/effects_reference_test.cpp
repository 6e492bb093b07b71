// Every fast effect of TEffectBmp gives the bytes of its plain reference, on random pictures of
// odd sizes and random parameters, among them the factors whose products land on exact halves.
#include "platform/HighwayTargets.h"  // first: before any Highway header
#include "graphics/EffBmp.h"
#include "graphics/EffBmpKernels.h"
#include "graphics/EffBmpMath.h"
#include "host/Random.h"
#include "support/EffectReference.h"

#include <gtest/gtest.h>
#include <hwy/targets.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Picture = std::unique_ptr<TEffectBmp>;

Picture RandomPicture(int w, int h, std::mt19937& rng) {
    auto b = std::make_unique<TEffectBmp>(w, h);
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < 3 * w; ++i) b->ScanLine(y)[i] = BYTE(rng());
    return b;
}

void ExpectSameBytes(const TEffectBmp& got, const TEffectBmp& want, const std::string& what) {
    for (int y = 0; y < got.Height(); ++y) {
        const BYTE *g = got.ScanLine(y), *w = want.ScanLine(y);
        for (int i = 0; i < 3 * got.Width(); ++i)
            if (g[i] != w[i]) {
                ADD_FAILURE() << what << ": byte " << i << " of row " << y << " is " << int(g[i]) << ", want "
                              << int(w[i]);
                return;
            }
    }
}

struct Params {
    double factor;
    int amount, XDiv, YDiv, RatioVal;
    TColor color;
    TGradKind kind;
    RECT area;
    int sourceLeft, sourceTop;
};

// Factors with halves among their products (0.5, 0.25, 0.3 * 5 = 1.5 in doubles), limits and
// anything else.
Params RandomParams(int w, int h, std::mt19937& rng) {
    const double factors[] = {0.5, 0.25, 0.75, 0.3, 0.7, 1.0 / 3, 0.1, 0.0, 1.0, -0.2, 1.7};
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Params p;
    p.factor = pick(0, 2) ? factors[pick(0, 10)] : std::uniform_real_distribution<double>(0, 1)(rng);
    // Now and then amounts and waves far beyond a channel or the picture, to reach the clamps.
    const int hugeAmounts[] = {256, 513, 100000, INT32_MAX};
    p.amount = pick(0, 3) ? pick(-1, 60) : hugeAmounts[pick(0, 3)];
    p.XDiv = pick(-40, 40), p.YDiv = pick(-40, 40), p.RatioVal = pick(0, 3) ? pick(-20, 20) : pick(-3000, 3000);
    p.color = TColor(rng() & 0xFFFFFF);
    p.kind = TGradKind(pick(0, 5));
    p.area = {pick(-3, w), pick(-3, h), pick(-3, w + 2), pick(-3, h + 2)};
    p.sourceLeft = pick(-3, w), p.sourceTop = pick(-3, h);
    return p;
}

struct Effect {
    const char* name;
    std::function<void(TEffectBmp&, const TEffectBmp&, const Params&)> fast, plain;
};

const Effect kEffects[] = {
    {"Blend", [](auto& b, auto& o, auto& p) { b.Blend(o, p.factor); },
     [](auto& b, auto& o, auto& p) {
         reference::BlendRect(b, o, {0, 0, b.Width() - 1, b.Height() - 1}, p.factor, 0, 0);
     }},
    {"BlendRect", [](auto& b, auto& o, auto& p) { b.BlendRect(o, p.area, p.factor, p.sourceLeft, p.sourceTop); },
     [](auto& b, auto& o, auto& p) { reference::BlendRect(b, o, p.area, p.factor, p.sourceLeft, p.sourceTop); }},
    {"BlendRectWithItself", [](auto& b, auto&, auto& p) { b.BlendRect(b, p.area, p.factor, p.sourceLeft, p.sourceTop); },
     [](auto& b, auto&, auto& p) { reference::BlendRect(b, b, p.area, p.factor, p.sourceLeft, p.sourceTop); }},
    {"MixBitmap", [](auto& b, auto& o, auto&) { b.MixBitmap(o); },
     [](auto& b, auto& o, auto&) { reference::MixBitmap(b, o); }},
    {"GradientColor", [](auto& b, auto&, auto& p) { b.GradientColor(p.color, p.kind); },
     [](auto& b, auto&, auto& p) { reference::GradientColor(b, p.color, p.kind); }},
    {"GradientBitmap", [](auto& b, auto& o, auto& p) { b.GradientBitmap(o, p.kind); },
     [](auto& b, auto& o, auto& p) { reference::GradientBitmap(b, o, p.kind); }},
    {"MirrorHorizontal", [](auto& b, auto&, auto&) { b.MirrorHorizontal(); },
     [](auto& b, auto&, auto&) { reference::MirrorHorizontal(b); }},
    {"FlipVertical", [](auto& b, auto&, auto&) { b.FlipVertical(); },
     [](auto& b, auto&, auto&) { reference::FlipVertical(b); }},
    {"MixColor", [](auto& b, auto&, auto& p) { b.MixColor(p.color); },
     [](auto& b, auto&, auto& p) { reference::MixColorRect(b, p.color, {0, 0, b.Width() - 1, b.Height() - 1}); }},
    {"MixColorRect", [](auto& b, auto&, auto& p) { b.MixColorRect(p.color, p.area); },
     [](auto& b, auto&, auto& p) { reference::MixColorRect(b, p.color, p.area); }},
    {"CopyRect", [](auto& b, auto& o, auto& p) { b.CopyRect(o, p.area, p.sourceLeft, p.sourceTop); },
     [](auto& b, auto& o, auto& p) { reference::CopyRect(b, o, p.area, p.sourceLeft, p.sourceTop); }},
    {"CopyRectWithinItself", [](auto& b, auto&, auto& p) { b.CopyRect(b, p.area, p.sourceLeft, p.sourceTop); },
     [](auto& b, auto&, auto& p) { reference::CopyRect(b, b, p.area, p.sourceLeft, p.sourceTop); }},
    {"QuadBlur", [](auto& b, auto&, auto& p) { b.QuadBlur(p.amount); },
     [](auto& b, auto&, auto& p) {
         reference::QuadBlur(b, std::clamp(p.amount, 0, std::max(std::min(b.Width(), b.Height()) - 1, 0)), nullptr);
     }},
    {"QuadBlurMasked", [](auto& b, auto& o, auto& p) { b.QuadBlurMasked(o, p.amount); },
     [](auto& b, auto& o, auto& p) {
         reference::QuadBlur(b, std::clamp(p.amount, 0, std::max(std::min(b.Width(), b.Height()) - 1, 0)), &o);
     }},
    {"WaveDistort", [](auto& b, auto&, auto& p) { b.WaveDistort(p.XDiv, p.YDiv, p.RatioVal); },
     [](auto& b, auto&, auto& p) { reference::WaveDistort(b, p.XDiv, p.YDiv, p.RatioVal); }},
    {"AddNoise", [](auto& b, auto&, auto& p) { b.AddNoise(p.amount); },
     [](auto& b, auto&, auto& p) { reference::AddNoise(b, p.amount); }},
};

// A mask for the masked blur: black (blurred) in about half the places.
Picture RandomMask(int w, int h, std::mt19937& rng) {
    auto m = std::make_unique<TEffectBmp>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (rng() & 1) m->SetPixel(x, y, 0x000100u << (rng() % 3 * 8));
    return m;
}

// Every instruction set the processor offers has its own version of the row loops: each is checked.
template <class Check>
void ForEachInstructionSet(const Check& check) {
    for (const std::int64_t target : hwy::SupportedAndGeneratedTargets()) {
        hwy::SetSupportedTargetsForTest(target);
        check(std::string(hwy::TargetName(target)));
    }
    hwy::SetSupportedTargetsForTest(0);
}

} // namespace

TEST(EffectsReference, FastEffectsGiveTheBytesOfThePlainOnes) {
    const std::pair<int, int> sizes[] = {{1, 1}, {3, 7}, {17, 5}, {64, 3}, {300, 5}, {1000, 999}};
    std::mt19937 rng(20240611);
    ForEachInstructionSet([&](const std::string& target) {
        for (const Effect& e : kEffects)
            for (auto [w, h] : sizes)
                for (int run = 0; run < (w * h > 10000 ? 2 : 12); ++run) {
                    const Params p = RandomParams(w, h, rng);
                    auto fast = RandomPicture(w, h, rng);
                    const auto other = std::string(e.name).find("Masked") != std::string::npos
                                           ? RandomMask(w, h, rng)
                                           : RandomPicture(w, h, rng);
                    auto plain = TEffectBmp::CreateCopy(*fast);
                    const std::uint32_t seed = rng();
                    SetRandSeed(seed);
                    e.fast(*fast, *other, p);
                    const std::uint32_t seedAfterFast = RandSeed();
                    SetRandSeed(seed);
                    e.plain(*plain, *other, p);
                    const std::string what = target + " " + e.name + " " + std::to_string(w) + "x" +
                                             std::to_string(h) + " factor " + std::to_string(p.factor) + " amount " +
                                             std::to_string(p.amount) + " kind " + std::to_string(int(p.kind));
                    ExpectSameBytes(*fast, *plain, what);
                    EXPECT_EQ(seedAfterFast, RandSeed()) << what << ": the shared generator moved on differently";
                }
    });
}

// The wave moves runs of pixels whole where the shifts lie away from halves; on and right beside
// a half each sum's own rounding decides, as in the plain loop.
TEST(EffectsReference, WaveShiftsOnAndBesideHalvesRoundAsThePlainLoop) {
    const double shifts[] = {0.5,  -0.5, 1.5,  -2.5, 2.5 + 1e-7, 2.5 - 1e-7, 3.5 + 0x1p-30, 0.49999999999999994,
                             1e9 + 0.5, 0.3, -1.7, 6.0, -0.2, 150.4};
    const std::pair<int, int> sizes[] = {{1, 1}, {5, 3}, {130, 40}, {300, 7}};
    std::mt19937 rng(7);
    auto pick = [&] { return shifts[rng() % std::size(shifts)]; };
    ForEachInstructionSet([&](const std::string& target) {
        for (auto [w, h] : sizes) {
            std::vector<double> rowShift(static_cast<std::size_t>(h)), columnShift(static_cast<std::size_t>(w));
            for (double& s : rowShift) s = pick();
            // Mostly a smooth wave, with the odd column on or beside a half.
            for (int x = 0; x < w; ++x) columnShift[x] = rng() % 8 ? 3 * std::sin(x / 7.0) : pick();
            auto fast = RandomPicture(w, h, rng);
            auto plain = TEffectBmp::CreateCopy(*fast);
            effbmp::WavePicture(fast->Bits(), fast->RowBytes(), w, h, rowShift.data(), columnShift.data());
            reference::Wave(*plain, rowShift.data(), columnShift.data());
            ExpectSameBytes(*fast, *plain, target + " wave " + std::to_string(w) + "x" + std::to_string(h));
        }
    });
}

// The gradients work in fixed point and fall back to doubles near rounding boundaries. Spans of
// a power of two (sides 3, 5, 9, 17, 33, 257, 1025, and twice that plus one for the centred
// kinds) give weights of short binary fractions, which put many sums on exact ties; centred
// gradients of even width weigh their outermost column above 1; plain and saturated pictures
// reach the ends of the channel. Random sizes cover any mix of whole vector
// blocks and a ragged end.
TEST(EffectsReference, GradientsGiveTheBytesOfThePlainOnesOnTiesAndAtTheEnds) {
    std::mt19937 rng(31);
    std::vector<std::pair<int, int>> sizes = {{1, 1},  {2, 1},  {3, 3},   {5, 5},   {9, 2},   {17, 17},
                                              {33, 4}, {35, 3}, {67, 66}, {257, 3}, {513, 2}, {1025, 2},
                                              {2, 257}, {3, 1025}, {22, 5}, {100, 1}};
    for (int k = 0; k < 12; ++k)
        sizes.emplace_back(int(rng() % 700) + 1, int(rng() % 40) + 1);
    auto filled = [&](int w, int h, int how) {
        auto b = RandomPicture(w, h, rng);
        if (how > 0)
            for (int y = 0; y < h; ++y) std::memset(b->ScanLine(y), how == 1 ? 0 : 255, std::size_t(3 * w));
        return b;
    };
    ForEachInstructionSet([&](const std::string& target) {
        for (auto [w, h] : sizes)
            for (int kind = gdRight; kind <= gdHCenter; ++kind)
                for (int how = 0; how < 3; ++how) {
                    const std::string what = target + " " + std::to_string(w) + "x" + std::to_string(h) + " kind " +
                                             std::to_string(kind) + " fill " + std::to_string(how);
                    const auto other = filled(w, h, 2 - how);
                    auto fast = filled(w, h, how);
                    auto plain = TEffectBmp::CreateCopy(*fast);
                    fast->GradientBitmap(*other, TGradKind(kind));
                    reference::GradientBitmap(*plain, *other, TGradKind(kind));
                    ExpectSameBytes(*fast, *plain, "GradientBitmap " + what);
                    const TColor colours[] = {clBlack, clWhite, TColor(rng() & 0xFFFFFF)};
                    fast->GradientColor(colours[how], TGradKind(kind));
                    reference::GradientColor(*plain, colours[how], TGradKind(kind));
                    ExpectSameBytes(*fast, *plain, "GradientColor " + what);
                }
    });
}

// The row loops themselves, on weights chosen to land sums on, beside and far from rounding
// boundaries: a few close bytes in a block are worked out alone, a block with many goes through
// doubles, and a row full of them goes on in doubles. Weights a few ulps or more beyond 1 clamp.
TEST(EffectsReference, FixedPointRowsGiveTheBytesOfTheDoubleSums) {
    struct Pattern {
        const char* name;
        std::function<double(int)> keep;
    };
    const Pattern patterns[] = {
        {"steps of 1/999", [](int i) { return (i / 3) / 999.0; }},
        {"halves", [](int) { return 0.5; }},
        {"quarters", [](int i) { return (i % 5) / 4.0; }},
        {"a half now and then", [](int i) { return i % 97 == 5 ? 0.5 : (i % 300) / 301.0; }},
        {"beside a half", [](int i) { return 0.5 + (i % 2 ? 0x1p-30 : -0x1p-30); }},
        {"ends", [](int i) { return i % 3 == 0 ? 1.0 : i % 3 == 1 ? 1.0 + 0x1p-52 : 0.0; }},
        {"beyond 1 now and then", [](int i) { return (i % 50 + 1) / 49.0; }},
        {"beyond 1 throughout", [](int i) { return (i % 3 + 50) / 49.0; }},
        {"scattered", [](int i) { return double(std::uint32_t(i) * 2654435761u % 1000003) / 1000003; }},
    };
    const int lengths[] = {1, 63, 64, 65, 200, 3001};
    std::mt19937 rng(999);
    ForEachInstructionSet([&](const std::string& target) {
        for (const Pattern& p : patterns)
            for (int bytes : lengths) {
                std::vector<BYTE> row(static_cast<std::size_t>(bytes) + 1), with = row, colour = row;
                std::vector<double> keep, take, add;
                for (int i = 0; i < bytes; ++i) {
                    row[i] = BYTE(rng()), with[i] = BYTE(rng()), colour[i] = BYTE(rng() % 3 ? rng() : 255);
                    keep.push_back(p.keep(i)), take.push_back(1.0 - keep.back()), add.push_back(take.back() * colour[i]);
                }
                const auto weights = effbmp::WeightsPerByte(keep, take), adding = effbmp::WeightsAdding(keep, add);
                auto plain = [&](double keep, BYTE a, double add) {
                    return BYTE(std::clamp(std::nearbyint(keep * a + add), 0.0, 255.0));
                };
                const std::string what = target + " " + p.name + " " + std::to_string(bytes) + " bytes";
                std::vector<BYTE> perByte = row, added = row, uniform = row;
                effbmp::GradeRowPerByte(perByte.data(), with.data(), weights, bytes);
                effbmp::GradeRowAdding(added.data(), adding, bytes);
                const double k = p.keep(bytes / 2);
                effbmp::GradeRow(uniform.data(), with.data(), bytes, k, 1.0 - k);
                for (int i = 0; i < bytes; ++i) {
                    ASSERT_EQ(perByte[i], plain(weights.keep[i], row[i], weights.take[i] * with[i]))
                        << what << ": per byte, byte " << i;
                    ASSERT_EQ(added[i], plain(adding.keep[i], row[i], adding.take[i])) << what << ": adding, byte " << i;
                    ASSERT_EQ(uniform[i], plain(k, row[i], (1.0 - k) * with[i])) << what << ": one weight, byte " << i;
                }
                EXPECT_EQ(perByte[bytes], row[bytes]) << what << ": wrote past the row";
            }
    });
}

// Blend's row loop works in fixed point and redoes in doubles the bytes near a rounding boundary,
// a chunk of the row at a time. Factors whose products land on decimal or binary ties, the ulps
// beside them, the ends and factors too near them for 16-bit weights; rows shorter than a vector,
// ragged ends and rows across chunks; pairs that put every byte on a tie of 1/2; a row blended
// with itself.
TEST(EffectsReference, BlendRowGivesTheBytesOfTheDoubleSums) {
    std::vector<double> factors = {0, 1, 0.5, 1.0 / 3, 2.0 / 3, 0x1p-17, 1 - 0x1p-17, 0x1p-15, 1 - 0x1p-15};
    for (int tenth = 1; tenth < 10; ++tenth) factors.push_back(tenth / 10.0);
    std::mt19937 rng(35);
    for (int k = 0; k < 6; ++k) factors.push_back(std::uniform_real_distribution<double>(0, 1)(rng));
    for (std::size_t k = 0, n = factors.size(); k < n; ++k)
        for (double toward : {0.0, 1.0})
            if (factors[k] != toward) factors.push_back(std::nextafter(factors[k], toward));
    const int lengths[] = {1, 3, 189, 192, 195, 4095, 4097, 8192 + 100};
    enum Fill { kRandom, kOddSums, kEnds, kItself };
    ForEachInstructionSet([&](const std::string& target) {
        for (double f : factors)
            for (int bytes : lengths)
                for (Fill fill : {kRandom, kOddSums, kEnds, kItself}) {
                    std::vector<BYTE> row(static_cast<std::size_t>(bytes) + 1), with = row;
                    for (int i = 0; i <= bytes; ++i) {
                        row[i] = BYTE(fill == kEnds ? (rng() & 1) * 255 : rng());
                        with[i] = fill == kOddSums ? BYTE(row[i] ^ 1) : fill == kEnds ? BYTE(~row[i]) : BYTE(rng());
                    }
                    if (fill == kItself) with = row;
                    std::vector<BYTE> got = row;
                    effbmp::BlendRow(got.data(), fill == kItself ? got.data() : with.data(), bytes, 1.0 - f, f);
                    const std::string what = target + " factor " + std::to_string(f) + " " + std::to_string(bytes) +
                                             " bytes, fill " + std::to_string(int(fill));
                    for (int i = 0; i < bytes; ++i)
                        ASSERT_EQ(got[i], BYTE(std::clamp(std::nearbyint((1.0 - f) * row[i] + f * with[i]), 0.0, 255.0)))
                            << what << ": byte " << i;
                    EXPECT_EQ(got[bytes], row[bytes]) << what << ": wrote past the row";
                }
    });
}

// The same through Blend and BlendRect on pictures, BlendRect from offsets into the source.
TEST(EffectsReference, BlendAndBlendRectGiveThePlainBytesOnPictures) {
    struct Case {
        int w, h;
        double factor;
        RECT area;
        int sourceLeft, sourceTop;
    };
    const Case cases[] = {
        {1, 1, 0.3, {0, 0, 0, 0}, 0, 0},           {3, 7, 0.7, {1, 2, 2, 6}, 0, 1},
        {63, 4, 0.3, {0, 0, 62, 3}, 0, 0},         {64, 4, 0.5, {5, 1, 63, 3}, 3, 0},
        {65, 4, 1.0 / 3, {-2, 0, 70, 3}, 0, 0},    {1000, 999, 0.3, {0, 0, 999, 998}, 0, 0},
        {1000, 999, 0.6180339887, {17, 5, 990, 700}, 1, 9},
    };
    std::mt19937 rng(3535);
    ForEachInstructionSet([&](const std::string& target) {
        for (const Case& c : cases) {
            const auto source = RandomPicture(c.w, c.h, rng);
            auto blended = RandomPicture(c.w, c.h, rng);
            auto rect = TEffectBmp::CreateCopy(*blended), plain = TEffectBmp::CreateCopy(*blended),
                 plainRect = TEffectBmp::CreateCopy(*blended);
            blended->Blend(*source, c.factor);
            reference::BlendRect(*plain, *source, {0, 0, c.w - 1, c.h - 1}, c.factor, 0, 0);
            rect->BlendRect(*source, c.area, c.factor, c.sourceLeft, c.sourceTop);
            reference::BlendRect(*plainRect, *source, c.area, c.factor, c.sourceLeft, c.sourceTop);
            const std::string what = target + " " + std::to_string(c.w) + "x" + std::to_string(c.h) + " factor " +
                                     std::to_string(c.factor);
            ExpectSameBytes(*blended, *plain, "Blend " + what);
            ExpectSameBytes(*rect, *plainRect, "BlendRect " + what);
        }
    });
}
