// The row loops of EffBmpKernels.h, compiled once per instruction set. The arithmetic follows
// the plain loops step for step: widen the bytes to doubles, multiply, add (never fused: the
// build forbids contraction), round by the 1.5 * 2^52 shift, which leaves the whole number in
// the low 32 bits of the double, and narrow with saturation, which is the clamp to 0 .. 255.
#include "platform/HighwayTargets.h"  // first: before any Highway header
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "graphics/EffBmpKernels.cpp"
#include <hwy/foreach_target.h>  // must come before highway.h
#include <hwy/highway.h>

#include "graphics/EffBmpKernels.h"
#include "graphics/EffBmpMath.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <utility>

HWY_BEFORE_NAMESPACE();
namespace effbmp {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

#if HWY_TARGET != HWY_SCALAR
// The N bytes at a as doubles.
template <class D>
hn::Vec<D> Widened(D d, const BYTE* a) {
    const hn::Rebind<int32_t, D> di;
    const hn::Rebind<uint8_t, D> d8;
    return hn::PromoteTo(d, hn::PromoteTo(di, hn::LoadU(d8, a)));
}

// x + 1.5 * 2^52: the whole number nearest to x in the low 32 bits of a double.
template <class D>
hn::Vec<D> Shifted(D d, hn::Vec<D> x) {
    return hn::Add(x, hn::Set(d, 6755399441055744.0));
}

// keep * a + take * b for the N bytes at a and b, as the bits of doubles shifted by 1.5 * 2^52.
template <class D>
hn::Vec<D> Weighed(D d, const BYTE* a, const BYTE* b, hn::Vec<D> keep, hn::Vec<D> take) {
    return Shifted(d, hn::Add(hn::Mul(Widened(d, a), keep), hn::Mul(Widened(d, b), take)));
}

// Stores two vectors of shifted doubles as 2N clamped bytes.
template <class D>
void StoreChannels(D d, hn::Vec<D> lo, hn::Vec<D> hi, BYTE* out) {
    const hn::Repartition<int32_t, D> di;
    const hn::Rebind<uint8_t, decltype(di)> d8;
    const auto whole = hn::ConcatEven(di, hn::BitCast(di, hi), hn::BitCast(di, lo));
    hn::StoreU(hn::DemoteTo(d8, whole), d8, out);
}
#endif

void WeighRow(BYTE* row, const BYTE* with, int bytes, double keep, double take) {
    int i = 0;
#if HWY_TARGET != HWY_SCALAR
    const hn::ScalableTag<double> d;
    const int n = int(hn::Lanes(d));
    const auto k = hn::Set(d, keep), t = hn::Set(d, take);
    for (; i + 2 * n <= bytes; i += 2 * n)
        StoreChannels(d, Weighed(d, row + i, with + i, k, t), Weighed(d, row + i + n, with + i + n, k, t), row + i);
#endif
    for (; i < bytes; ++i) row[i] = RoundToChannel(keep * row[i] + take * with[i]);
}

void WeighRowPerByte(BYTE* row, const BYTE* with, const double* keep, const double* take, int bytes) {
    int i = 0;
#if HWY_TARGET != HWY_SCALAR
    const hn::ScalableTag<double> d;
    const int n = int(hn::Lanes(d));
    for (; i + 2 * n <= bytes; i += 2 * n) {
        const auto lo = Weighed(d, row + i, with + i, hn::LoadU(d, keep + i), hn::LoadU(d, take + i));
        const auto hi = Weighed(d, row + i + n, with + i + n, hn::LoadU(d, keep + i + n), hn::LoadU(d, take + i + n));
        StoreChannels(d, lo, hi, row + i);
    }
#endif
    for (; i < bytes; ++i) row[i] = RoundToChannel(keep[i] * row[i] + take[i] * with[i]);
}

void WeighRowAdding(BYTE* row, const double* keep, const double* add, int bytes) {
    int i = 0;
#if HWY_TARGET != HWY_SCALAR
    const hn::ScalableTag<double> d;
    const int n = int(hn::Lanes(d));
    for (; i + 2 * n <= bytes; i += 2 * n) {
        const auto lo = Shifted(d, hn::Add(hn::Mul(Widened(d, row + i), hn::LoadU(d, keep + i)), hn::LoadU(d, add + i)));
        const auto hi = Shifted(d, hn::Add(hn::Mul(Widened(d, row + i + n), hn::LoadU(d, keep + i + n)),
                                           hn::LoadU(d, add + i + n)));
        StoreChannels(d, lo, hi, row + i);
    }
#endif
    for (; i < bytes; ++i) row[i] = RoundToChannel(keep[i] * row[i] + add[i]);
}

// Byte j of a block of 16 pixels (48 bytes) read backwards by pixel: byte 3 * (15 - j / 3) + j % 3.
// kMirrorPick[k][v] picks, for the 16 bytes of output vector k, those that lie in input vector v
// (0x80, which gives 0, for the rest).
struct MirrorTables {
    uint8_t pick[3][3][16];
    constexpr MirrorTables() : pick{} {
        for (int j = 0; j < 48; ++j) {
            const int from = 3 * (15 - j / 3) + j % 3;
            for (int v = 0; v < 3; ++v) pick[j / 16][v][j % 16] = uint8_t(from / 16 == v ? from % 16 : 0x80);
        }
    }
};
alignas(16) constexpr MirrorTables kMirror;

#if HWY_TARGET != HWY_SCALAR
// Reverses the 16 pixels at `from` into `to` (48 bytes each, apart or the same).
template <class D>
void MirrorBlock(D d, const BYTE* from, BYTE* to) {
    const hn::Vec<D> in[3] = {hn::LoadU(d, from), hn::LoadU(d, from + 16), hn::LoadU(d, from + 32)};
    hn::Vec<D> out[3];
    for (int k = 0; k < 3; ++k) {
        out[k] = hn::Zero(d);
        for (int v = 0; v < 3; ++v)
            out[k] = hn::Or(out[k], hn::TableLookupBytesOr0(in[v], hn::LoadU(d, kMirror.pick[k][v])));
    }
    for (int k = 0; k < 3; ++k) hn::StoreU(out[k], d, to + 16 * k);
}
#endif

// Swaps blocks of 16 pixels from both ends, each reversed on the way; the middle goes pixel by pixel.
void MirrorRow(BYTE* row, int width) {
    int l = 0, r = width - 1;
#if HWY_TARGET != HWY_SCALAR
    const hn::Full128<uint8_t> d;
    alignas(16) BYTE spare[48];
    for (; r - l + 1 >= 32; l += 16, r -= 16) {
        BYTE* left = row + 3 * l;
        BYTE* right = row + 3 * (r - 15);
        MirrorBlock(d, left, spare);
        MirrorBlock(d, right, left);
        std::memcpy(right, spare, 48);
    }
#endif
    for (; l < r; ++l, --r)
        for (int c = 0; c < 3; ++c) std::swap(row[3 * l + c], row[3 * r + c]);
}

// Byte i of a row lies in the pixel whose bytes start at i - i % 3; a pixel's mask is set when any
// of its bytes is. A vector at i takes that from the three neighbour windows i - 2 .. i + 2.
void MaskRow(const BYTE* mask, BYTE* set, int width) {
    const int bytes = 3 * width;
    int i = 0;
    auto plain = [&](int to) {
        for (; i < to; ++i) {
            const BYTE* p = mask + (i - i % 3);
            set[i] = (p[0] | p[1] | p[2]) ? 0xFF : 0;
        }
    };
#if HWY_TARGET != HWY_SCALAR
    const hn::ScalableTag<uint8_t> d;
    const int n = int(hn::Lanes(d));
    alignas(64) static constexpr auto kPhase = [] {
        std::array<uint8_t, 3 * hn::MaxLanes(hn::ScalableTag<uint8_t>())> phase{};
        for (std::size_t j = 0; j < phase.size(); ++j) phase[j] = uint8_t(j % 3);
        return phase;
    }();
    plain(3);  // from byte 3 on the windows start inside the row; blocks of 3 vectors keep the phase
    for (; i + 3 * n + 2 <= bytes; i += 3 * n)
        for (int k = 0; k < 3; ++k) {
            const BYTE* p = mask + i + k * n;
            const auto m0 = hn::LoadU(d, p - 2), m1 = hn::LoadU(d, p - 1), m2 = hn::LoadU(d, p), m3 = hn::LoadU(d, p + 1),
                       m4 = hn::LoadU(d, p + 2);
            const auto mid = hn::Or(m1, m2);
            const auto phase = hn::LoadU(d, kPhase.data() + k * n);
            const auto any = hn::IfThenElse(hn::Eq(phase, hn::Zero(d)), hn::Or(m2, hn::Or(m3, m4)),
                                            hn::IfThenElse(hn::Eq(phase, hn::Set(d, 1)), hn::Or(mid, m3), hn::Or(m0, mid)));
            hn::StoreU(hn::VecFromMask(d, hn::Ne(any, hn::Zero(d))), d, set + i + k * n);
        }
#endif
    plain(bytes);
}

// Plain loops: in this target's instruction set the compiler vectorises them well.
void BlurBytes(BYTE* __restrict cur, const BYTE* __restrict up, const BYTE* __restrict down,
               const BYTE* __restrict keep, int from, int to, int offset) {
    if (!keep) {
        for (int i = from; i < to; ++i)
            cur[i] = BYTE((up[i - offset] + up[i + offset] + down[i - offset] + down[i + offset]) >> 2);
        return;
    }
    for (int i = from; i < to; ++i) {
        const BYTE blurred = BYTE((up[i - offset] + up[i + offset] + down[i - offset] + down[i + offset]) >> 2);
        cur[i] = BYTE((cur[i] & keep[i]) | (blurred & ~keep[i]));
    }
}

} // namespace HWY_NAMESPACE
} // namespace effbmp
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace effbmp {
HWY_EXPORT(WeighRow);
HWY_EXPORT(WeighRowPerByte);
HWY_EXPORT(WeighRowAdding);
HWY_EXPORT(MirrorRow);
HWY_EXPORT(MaskRow);
HWY_EXPORT(BlurBytes);

void WeighRow(BYTE* row, const BYTE* with, int bytes, double keep, double take) {
    HWY_DYNAMIC_DISPATCH(WeighRow)(row, with, bytes, keep, take);
}
void WeighRowPerByte(BYTE* row, const BYTE* with, const double* keep, const double* take, int bytes) {
    HWY_DYNAMIC_DISPATCH(WeighRowPerByte)(row, with, keep, take, bytes);
}
void WeighRowAdding(BYTE* row, const double* keep, const double* add, int bytes) {
    HWY_DYNAMIC_DISPATCH(WeighRowAdding)(row, keep, add, bytes);
}
void MirrorRow(BYTE* row, int width) { HWY_DYNAMIC_DISPATCH(MirrorRow)(row, width); }
void MaskRow(const BYTE* mask, BYTE* set, int width) { HWY_DYNAMIC_DISPATCH(MaskRow)(mask, set, width); }
void BlurBytes(BYTE* cur, const BYTE* up, const BYTE* down, const BYTE* keep, int from, int to, int offset) {
    HWY_DYNAMIC_DISPATCH(BlurBytes)(cur, up, down, keep, from, to, offset);
}
} // namespace effbmp
#endif
