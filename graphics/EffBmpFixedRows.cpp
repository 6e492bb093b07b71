// The gradients' row loops in fixed point (see EffBmpKernels.h). A byte's result is the rounded
// double sum keep * a + take * b (or keep * a + add); its fixed-point image L = a * K + b * T + A
// (K, T the weights times 2^24, A the addend plus 1/2 times 2^24, each rounded) differs from 2^24
// times (that sum + 1/2) by at most 255 * (1/2 + 1/2) plus the doubles' own rounding, less than
// 256. So wherever L lies 256 or more from a multiple of 2^24, the exact sum lies on the same side
// of the same rounding boundary, is no tie, and its rounded value is L's top byte. Only bytes whose
// L lies nearer than that are worked out in doubles. For weights such as steps of 1/999 no byte
// ever is; halves, quarters and other short fractions put many on exact ties, and a row that meets
// many of them goes on in doubles, about as fast as before.
//
// The bound needs weights in 0 .. 1 that add up to 1, and addends that keep the sum within a
// channel, so that L stays below 2^32 and no clamp is needed. The few bytes whose weights lie
// beyond that (the outermost column of a centred gradient of even width has a weight above 1)
// are worked out in doubles aside.
#include "platform/HighwayTargets.h" // first: before any Highway header
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "graphics/EffBmpFixedRows.cpp"
#include <hwy/foreach_target.h> // must come before highway.h
#include <hwy/highway.h>

#include "graphics/EffBmpKernels.h"
#include "graphics/EffBmpMath.h"

#include <bit>
#include <utility>

#ifndef VX_FIXED_ROWS_BOUNDS // once, not per instruction set
#define VX_FIXED_ROWS_BOUNDS
namespace effbmp {
namespace {
constexpr double kUlps = 0x1p-30;       // what running sums of weights may stray beyond 0 and 1
constexpr std::uint32_t kMargin = 256;  // bounds the error of a fixed-point sum
constexpr std::size_t kMostBeyond = 64; // bytes beyond the bound a row works out aside

// The fixed-point image of an addend, and of the half alone, with the margin added (FixedRow).
inline std::uint32_t AddendImage(double add) {
    return FixedAddend(add) + kMargin;
}

inline bool WeighsWithinBound(double keep, double take) {
    return keep >= 0 && take >= -kUlps && keep + take <= 1 + kUlps;
}
inline bool AddsWithinBound(double keep, double add) {
    return keep >= 0 && keep <= 1 + kUlps && add >= -kUlps && 255 * keep + add <= 255 + kUlps;
}
} // namespace
} // namespace effbmp
#endif

HWY_BEFORE_NAMESPACE();
namespace effbmp {
namespace HWY_NAMESPACE {

#if HWY_TARGET == HWY_AVX3_DL
constexpr std::uint32_t kNearBoundary = 0xFFFE00; // the bits of L + kMargin that are 0 near a boundary

// Byte j (j < 32) picks byte 3, the whole part, of 32-bit lane j of two vectors.
struct TopBytes {
    alignas(64) std::uint8_t index[64];
    constexpr TopBytes() : index{} {
        for (int j = 0; j < 64; ++j)
            index[j] = std::uint8_t((4 * j + 3) & 127);
    }
};
constexpr TopBytes kTopBytes;

// The 16 bytes at p as 32-bit lanes; only the lanes of `valid` are read.
template <bool kTail> __m512i Widened(const BYTE* p, __mmask16 valid) {
    if constexpr (kTail)
        return _mm512_cvtepu8_epi32(_mm_maskz_loadu_epi8(valid, p));
    else
        return _mm512_cvtepu8_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}
template <bool kTail> __m512i Loaded(const std::uint32_t* p, __mmask16 valid) {
    if constexpr (kTail)
        return _mm512_maskz_loadu_epi32(valid, p);
    else
        return _mm512_loadu_si512(p);
}

// The row loop shared by the three kinds of weights. `fixedSums(i, valid)` gives L + kMargin
// for the 16 bytes from i, whose top byte is L's wherever L lies far from a boundary; `exact(i)`
// gives byte i's result in doubles, `inDoubles(from, count)` works out a run of bytes in doubles.
// Both read the row as it was, so a block's bytes are stored only when all of them are known.
template <class FixedSums, class Exact, class InDoubles>
void FixedRow(BYTE* row, int bytes, const FixedSums& fixedSums, const Exact& exact,
              const InDoubles& inDoubles) {
    const __m512i topBytes = _mm512_load_si512(kTopBytes.index), near = _mm512_set1_epi32(int(kNearBoundary));
    int blocks = 0, redone = 0;
    auto block = [&]<bool kTail>(int i, int count) {
        const __mmask64 valid = kTail ? (__mmask64(1) << count) - 1 : ~__mmask64(0); // a tail is shorter
        const __mmask16 lanes[4] = {__mmask16(valid), __mmask16(valid >> 16), __mmask16(valid >> 32),
                                    __mmask16(valid >> 48)};
        __m512i sum[4];
        // On whole blocks, the lanes far from a boundary in all four vectors.
        __mmask16 far = 0xFFFF;
        for (int k = 0; k < 4; ++k) {
            sum[k] = fixedSums.template operator()<kTail>(i + 16 * k, lanes[k]);
            if (!kTail) far = _mm512_mask_test_epi32_mask(far, sum[k], near);
        }
        const __m512i low = _mm512_permutex2var_epi8(sum[0], topBytes, sum[1]);
        const __m512i high = _mm512_permutex2var_epi8(sum[2], topBytes, sum[3]);
        const __m512i out = _mm512_inserti64x4(low, _mm512_castsi512_si256(high), 1);
        if (!kTail && far == 0xFFFF) {
            _mm512_mask_storeu_epi8(row + i, valid, out);
            return;
        }
        __mmask64 close = 0;
        for (int k = 0; k < 4; ++k)
            close |= __mmask64(_mm512_mask_testn_epi32_mask(lanes[k], sum[k], near)) << (16 * k);
        if (std::popcount(close) > 4) {
            inDoubles(i, count);
            ++redone;
            return;
        }
        alignas(64) BYTE bytesOut[64];
        _mm512_store_si512(bytesOut, out);
        for (__mmask64 m = close; m; m &= m - 1) {
            const int j = std::countr_zero(m);
            bytesOut[j] = exact(i + j);
        }
        _mm512_mask_storeu_epi8(row + i, valid, _mm512_load_si512(bytesOut));
    };
    int i = 0;
    for (; i + 64 <= bytes; i += 64, ++blocks) {
        // Weights that put many sums on ties (halves, quarters) would cost both ways: a row goes on
        // in doubles once more than a quarter of its blocks so far (8 or more) needed them.
        if (blocks >= 8 && 4 * redone > blocks) {
            inDoubles(i, bytes - i);
            return;
        }
        block.template operator()<false>(i, 64);
    }
    if (i < bytes) block.template operator()<true>(i, bytes - i);
}

// FixedRow, with the bytes whose weights lie beyond the bound worked out in doubles before it
// overwrites the row and put in after it; with too many of them the row is worked out in doubles.
template <class Exact, class Sums, class InDoubles>
void BesideBeyond(BYTE* row, int bytes, const ByteWeights& w, const Exact& exact, const Sums& sums,
                  const InDoubles& inDoubles) {
    if (w.beyond.size() > kMostBeyond) return inDoubles(0, bytes);
    BYTE done[kMostBeyond];
    for (std::size_t k = 0; k < w.beyond.size(); ++k)
        if (w.beyond[k] < bytes) done[k] = exact(w.beyond[k]);
    FixedRow(row, bytes, sums, exact, inDoubles);
    for (std::size_t k = 0; k < w.beyond.size(); ++k)
        if (w.beyond[k] < bytes) row[w.beyond[k]] = done[k];
}

void GradeRowPerByte(BYTE* row, const BYTE* with, const ByteWeights& w, int bytes) {
    const std::uint32_t *keep = w.keepFixed.data(), *take = w.takeFixed.data();
    const __m512i half = _mm512_set1_epi32(int(AddendImage(0)));
    auto exact = [&](int i) { return RoundToChannel(w.keep[i] * row[i] + w.take[i] * with[i]); };
    auto inDoubles = [&](int from, int count) {
        effbmp::WeighRowPerByte(row + from, with + from, w.keep.data() + from, w.take.data() + from, count);
    };
    auto sums = [&]<bool kTail>(int i, __mmask16 lanes) {
        const __m512i a = _mm512_mullo_epi32(Widened<kTail>(row + i, lanes), Loaded<kTail>(keep + i, lanes));
        const __m512i b = _mm512_mullo_epi32(Widened<kTail>(with + i, lanes), Loaded<kTail>(take + i, lanes));
        return _mm512_add_epi32(_mm512_add_epi32(a, b), half);
    };
    BesideBeyond(row, bytes, w, exact, sums, inDoubles);
}

void GradeRowAdding(BYTE* row, const ByteWeights& w, int bytes) {
    const std::uint32_t *keep = w.keepFixed.data(), *add = w.takeFixed.data();
    auto exact = [&](int i) { return RoundToChannel(w.keep[i] * row[i] + w.take[i]); };
    auto inDoubles = [&](int from, int count) {
        effbmp::WeighRowAdding(row + from, w.keep.data() + from, w.take.data() + from, count);
    };
    auto sums = [&]<bool kTail>(int i, __mmask16 lanes) {
        const __m512i a = _mm512_mullo_epi32(Widened<kTail>(row + i, lanes), Loaded<kTail>(keep + i, lanes));
        return _mm512_add_epi32(a, Loaded<kTail>(add + i, lanes));
    };
    BesideBeyond(row, bytes, w, exact, sums, inDoubles);
}

void GradeRow(BYTE* row, const BYTE* with, int bytes, double keep, double take) {
    if (!WeighsWithinBound(keep, take)) {
        effbmp::WeighRow(row, with, bytes, keep, take);
        return;
    }
    const __m512i k = _mm512_set1_epi32(int(FixedWeight(keep))),
                  t = _mm512_set1_epi32(int(FixedWeight(take)));
    const __m512i half = _mm512_set1_epi32(int(AddendImage(0)));
    FixedRow(
        row, bytes,
        [&]<bool kTail>(int i, __mmask16 lanes) {
            const __m512i a = _mm512_mullo_epi32(Widened<kTail>(row + i, lanes), k);
            const __m512i b = _mm512_mullo_epi32(Widened<kTail>(with + i, lanes), t);
            return _mm512_add_epi32(_mm512_add_epi32(a, b), half);
        },
        [&](int i) { return RoundToChannel(keep * row[i] + take * with[i]); },
        [&](int from, int count) { effbmp::WeighRow(row + from, with + from, count, keep, take); });
}
#else
// Without AVX-512's byte permutes the double loops stay.
void GradeRowPerByte(BYTE* row, const BYTE* with, const ByteWeights& w, int bytes) {
    effbmp::WeighRowPerByte(row, with, w.keep.data(), w.take.data(), bytes);
}
void GradeRowAdding(BYTE* row, const ByteWeights& w, int bytes) {
    effbmp::WeighRowAdding(row, w.keep.data(), w.take.data(), bytes);
}
void GradeRow(BYTE* row, const BYTE* with, int bytes, double keep, double take) {
    effbmp::WeighRow(row, with, bytes, keep, take);
}
#endif

} // namespace HWY_NAMESPACE
} // namespace effbmp
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace effbmp {

namespace {
// The images of keep and take for the bytes whose pair is `within` the bound, 0 for the others.
template <class Within, class TakeImage>
ByteWeights Weights(std::vector<double> keep, std::vector<double> take, const Within& within,
                    const TakeImage& takeImage) {
    ByteWeights w{std::move(keep), std::move(take), {}, {}, {}};
    for (std::size_t i = 0; i < w.keep.size(); ++i) {
        const bool in = within(w.keep[i], w.take[i]);
        w.keepFixed.push_back(in ? FixedWeight(w.keep[i]) : 0);
        w.takeFixed.push_back(in ? takeImage(w.take[i]) : 0);
        if (!in) w.beyond.push_back(int(i));
    }
    return w;
}
} // namespace

ByteWeights WeightsPerByte(std::vector<double> keep, std::vector<double> take) {
    return Weights(std::move(keep), std::move(take), WeighsWithinBound, FixedWeight);
}
ByteWeights WeightsAdding(std::vector<double> keep, std::vector<double> add) {
    return Weights(std::move(keep), std::move(add), AddsWithinBound, AddendImage);
}

HWY_EXPORT(GradeRowPerByte);
HWY_EXPORT(GradeRowAdding);
HWY_EXPORT(GradeRow);

void GradeRowPerByte(BYTE* row, const BYTE* with, const ByteWeights& weights, int bytes) {
    HWY_DYNAMIC_DISPATCH(GradeRowPerByte)(row, with, weights, bytes);
}
void GradeRowAdding(BYTE* row, const ByteWeights& weights, int bytes) {
    HWY_DYNAMIC_DISPATCH(GradeRowAdding)(row, weights, bytes);
}
void GradeRow(BYTE* row, const BYTE* with, int bytes, double keep, double take) {
    HWY_DYNAMIC_DISPATCH(GradeRow)(row, with, bytes, keep, take);
}
} // namespace effbmp
#endif
