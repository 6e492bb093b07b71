// BlendRow (see EffBmpKernels.h): WeighRow with one pair of weights, worked out in 16-bit fixed
// point. With the weights K = round(keep * 2^15) and T = round(take * 2^15), a byte's sum
// L = a * K + b * T lies within 255 * (1/2 + 1/2), plus the doubles' own rounding, of 2^15 times
// the double sum: less than M = 256. So wherever L + 2^14 lies M or more from a multiple of 2^15,
// the double sum lies on the same side of the same rounding boundary, is no tie, and its rounded
// value is the whole part of (L + 2^14) / 2^15; it also lies in 0 .. 255, so no clamp is needed.
//
// The other bytes (a tenth of them for a factor such as 0.3, whose decimal ties only the doubles
// decide, and a sixty-fourth more within M of a boundary) are not worked out where they lie:
// their pairs are packed densely into two side rows, those go through WeighRow once per chunk of
// the row, and the results are spread back into their places. The double work is then about a
// tenth of the row's instead of all of it. Factors such as 1/2, which put half the bytes on ties,
// would cost more that way: such a row goes on in doubles.
#include "platform/HighwayTargets.h" // first: before any Highway header
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "graphics/EffBmpBlendRows.cpp"
#include <hwy/foreach_target.h> // must come before highway.h
#include <hwy/highway.h>

#include "graphics/EffBmpKernels.h"
#include "graphics/EffBmpMath.h"

#include <bit>
#include <cstdint>

HWY_BEFORE_NAMESPACE();
namespace effbmp {
namespace HWY_NAMESPACE {

#if HWY_TARGET == HWY_AVX3_DL
namespace blend {
constexpr int kFraction = 15;                   // fractional bits of the weights
constexpr int kMargin = 256;                    // bounds the error of a fixed-point sum
constexpr int kChunk = 4096;                    // bytes whose side rows are worked out at once
constexpr int kNearLow = 9;                     // 2^9 = 2M: L + 2^14 + M is near a boundary when its
                                                // bits 9 .. 14 are all 0
constexpr std::int32_t kLargestWeight = 0x7FFF; // the weights are signed 16-bit words

// The four sums of a 64-byte block, s[j] holding those of bytes 4i + j in 32-bit lane i, each
// L + 2^14 + M: words of a (the even bytes masked, the odd ones shifted down) times K in the
// low or the high word of each lane, plus the same of b times T.
struct Sums {
    __m512i s[4];
    Sums(__m512i a, __m512i b, __m512i kLow, __m512i kHigh, __m512i tLow, __m512i tHigh, __m512i addend) {
        const __m512i low = _mm512_set1_epi16(0xFF);
        const __m512i aw[2] = {_mm512_and_si512(a, low), _mm512_srli_epi16(a, 8)};
        const __m512i bw[2] = {_mm512_and_si512(b, low), _mm512_srli_epi16(b, 8)};
        for (int odd = 0; odd < 2; ++odd) {
            s[odd] = _mm512_add_epi32(_mm512_add_epi32(_mm512_madd_epi16(aw[odd], kLow), _mm512_madd_epi16(bw[odd], tLow)),
                                      addend);
            s[2 + odd] = _mm512_add_epi32(
                _mm512_add_epi32(_mm512_madd_epi16(aw[odd], kHigh), _mm512_madd_epi16(bw[odd], tHigh)), addend);
        }
    }
    // Byte 4i + j of the result: for each j, s[j] shifted so that bit `bit` lands on bit 8j,
    // picked byte by byte.
    __m512i BytesFrom(int bit) const {
        const __m512i byte0 = _mm512_set1_epi32(0xFF), byte1 = _mm512_set1_epi32(0xFF00),
                      byte2 = _mm512_set1_epi32(0xFF0000);
        auto placed = [&](int j) {
            const int by = 8 * j - bit;
            return by >= 0 ? _mm512_sll_epi32(s[j], _mm_cvtsi32_si128(by)) : _mm512_srl_epi32(s[j], _mm_cvtsi32_si128(-by));
        };
        __m512i out = placed(3);
        out = _mm512_ternarylogic_epi32(byte2, placed(2), out, 0xCA); // byte2 ? placed(2) : out
        out = _mm512_ternarylogic_epi32(byte1, placed(1), out, 0xCA);
        return _mm512_ternarylogic_epi32(byte0, placed(0), out, 0xCA);
    }
};
static_assert(2 * kMargin == 1 << kNearLow);
} // namespace blend

void BlendRow(BYTE* row, const BYTE* with, int bytes, double keep, double take) {
    using namespace blend;
    const double k = RoundHalfEven(keep * (1 << kFraction)), t = RoundHalfEven(take * (1 << kFraction));
    // The bound needs weights in 0 .. 1 that add up to 1 at most, each a 16-bit word.
    if (!(keep >= 0 && take >= 0 && keep + take <= 1 + 0x1p-30 && k <= kLargestWeight && t <= kLargestWeight))
        return effbmp::WeighRow(row, with, bytes, keep, take);
    const __m512i kLow = _mm512_set1_epi32(int(k)), kHigh = _mm512_set1_epi32(int(k) << 16);
    const __m512i tLow = _mm512_set1_epi32(int(t)), tHigh = _mm512_set1_epi32(int(t) << 16);
    const __m512i addend = _mm512_set1_epi32((1 << (kFraction - 1)) + kMargin);
    const __m512i nearBits = _mm512_set1_epi8((1 << (kFraction - kNearLow)) - 1);
    // The pairs of the bytes near a boundary, packed, with room for a whole vector stored at the end.
    alignas(64) BYTE sideA[kChunk + 64], sideB[kChunk + 64];
    __mmask64 near[kChunk / 64];
    int packedBefore = 0;
    for (int from = 0, to = 0; from < bytes; from = to) {
        to = from + kChunk < bytes ? from + kChunk : bytes;
        int packed = 0;
        bool rest = false; // the rest of the row goes through doubles
        for (int i = from, block = 0; i < to; i += 64, ++block) {
            // Factors such as 1/2 put a large share of the bytes on ties (half of them for 1/2): once
            // more than a quarter so far, from the ninth block on, doubles throughout cost less.
            if (i >= 8 * 64 && 4 * (packedBefore + packed) > i) {
                to = i;
                rest = true;
                break;
            }
            const __mmask64 valid = to - i >= 64 ? ~__mmask64(0) : (__mmask64(1) << (to - i)) - 1;
            // Both are read before the block is stored: `with` may be the row itself.
            const __m512i a = _mm512_maskz_loadu_epi8(valid, row + i), b = _mm512_maskz_loadu_epi8(valid, with + i);
            const Sums sums(a, b, kLow, kHigh, tLow, tHigh, addend);
            // Bits 9 .. 14 of each sum brought to the low bits of its byte.
            const __mmask64 close = _mm512_mask_testn_epi8_mask(valid, sums.BytesFrom(kNearLow), nearBits);
            near[block] = close;
            if (close) {
                _mm512_storeu_si512(sideA + packed, _mm512_maskz_compress_epi8(close, a));
                _mm512_storeu_si512(sideB + packed, _mm512_maskz_compress_epi8(close, b));
                packed += std::popcount(close);
            }
            _mm512_mask_storeu_epi8(row + i, valid, sums.BytesFrom(kFraction));
        }
        if (packed) {
            packedBefore += packed;
            effbmp::WeighRow(sideA, sideB, packed, keep, take);
            packed = 0;
            for (int i = from, block = 0; i < to; i += 64, ++block)
                if (const __mmask64 close = near[block]) {
                    const __m512i exact = _mm512_maskz_expand_epi8(close, _mm512_loadu_si512(sideA + packed));
                    _mm512_mask_storeu_epi8(row + i, close, exact);
                    packed += std::popcount(close);
                }
        }
        if (rest) return effbmp::WeighRow(row + to, with + to, bytes - to, keep, take);
    }
}
#else
// Without AVX-512's byte compress and expand the double loop stays.
void BlendRow(BYTE* row, const BYTE* with, int bytes, double keep, double take) {
    effbmp::WeighRow(row, with, bytes, keep, take);
}
#endif

} // namespace HWY_NAMESPACE
} // namespace effbmp
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace effbmp {
HWY_EXPORT(BlendRow);

void BlendRow(BYTE* row, const BYTE* with, int bytes, double keep, double take) {
    HWY_DYNAMIC_DISPATCH(BlendRow)(row, with, bytes, keep, take);
}
} // namespace effbmp
#endif
