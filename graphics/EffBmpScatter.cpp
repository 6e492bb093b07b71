// The row loops of AddNoise and WaveDistort (see EffBmpKernels.h), compiled once per instruction
// set. Both work on whole pixels in vectors of 32-bit lanes and finish a row with the plain loop.
#include "platform/HighwayTargets.h"  // first: before any Highway header
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "graphics/EffBmpScatter.cpp"
#include <hwy/foreach_target.h>  // must come before highway.h
#include <hwy/highway.h>

#include "graphics/EffBmpKernels.h"
#include "graphics/EffBmpMath.h"
#include "host/Random.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

HWY_BEFORE_NAMESPACE();
namespace effbmp {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// One pixel of noise: draws for red, green and blue, which lie at bytes 2, 1 and 0.
inline std::uint32_t NoisePixel(BYTE* p, std::uint32_t seed, std::uint32_t range, int half) {
    for (int c = 2; c >= 0; --c) {
        seed = NextRandSeed(seed);
        p[c] = BYTE(std::clamp(int(p[c]) + (int(ScaleRandom(seed, range)) - half), 0, 255));
    }
    return seed;
}

// For byte b of a run of whole pixels, the jump from the seed before the run to the seed of the
// draw that byte takes: pixel b / 3 draws its bytes 2, 1, 0 in that order.
constexpr int kNoiseJumpBytes = 48;  // three vectors of the widest target's 16 lanes
struct NoiseJumps {
    std::uint32_t mul[kNoiseJumpBytes], add[kNoiseJumpBytes];
    constexpr NoiseJumps() : mul{}, add{} {
        for (int b = 0; b < kNoiseJumpBytes; ++b) {
            const TRandJump j = RandJump(std::uint64_t(3 * (b / 3) + 2 - b % 3 + 1));
            mul[b] = j.Mul, add[b] = j.Add;
        }
    }
};
constexpr NoiseJumps kNoiseJumps;

#if HWY_TARGET != HWY_SCALAR
// ScaleRandom lane by lane: the high half of seed * range.
template <class D>
hn::Vec<D> ScaleRandoms(D d, hn::Vec<D> seed, hn::Vec<D> range) {
    const hn::Repartition<std::uint64_t, D> d64;
    const auto even = hn::ShiftRight<32>(hn::MulEven(seed, range));
    const auto odd = hn::MulEven(hn::BitCast(d, hn::ShiftRight<32>(hn::BitCast(d64, seed))), range);
    return hn::OddEven(hn::BitCast(d, odd), hn::BitCast(d, even));
}
#endif

// Every lane of a block of N pixels holds the seed of its own draw; a block on, each seed has
// moved 3N draws, which is one multiply and add per lane.
std::uint32_t NoiseRow(BYTE* row, int width, std::uint32_t seed, std::uint32_t range, int half) {
    int x = 0;
#if HWY_TARGET != HWY_SCALAR
    const hn::ScalableTag<std::uint32_t> du;
    const hn::RebindToSigned<decltype(du)> di;
    const hn::Rebind<std::uint8_t, decltype(du)> d8;
    const int n = int(hn::Lanes(du));
    static_assert(3 * hn::MaxLanes(hn::ScalableTag<std::uint32_t>()) <= kNoiseJumpBytes);
    if (width >= n) {
        const TRandJump block = RandJump(std::uint64_t(3 * n));
        const auto blockMul = hn::Set(du, block.Mul), blockAdd = hn::Set(du, block.Add);
        const auto vrange = hn::Set(du, range);
        const auto vhalf = hn::Set(di, half), vmax = hn::Set(di, 255);
        hn::Vec<decltype(du)> seeds[3];
        for (int v = 0; v < 3; ++v)
            seeds[v] = hn::Add(hn::Mul(hn::LoadU(du, kNoiseJumps.mul + v * n), hn::Set(du, seed)),
                               hn::LoadU(du, kNoiseJumps.add + v * n));
        for (; x + n <= width; x += n, seed = block(seed)) {
            BYTE* p = row + 3 * x;
            for (int v = 0; v < 3; ++v, p += n) {
                const auto noise = hn::Sub(hn::BitCast(di, ScaleRandoms(du, seeds[v], vrange)), vhalf);
                // Capped at 255 before narrowing: the narrowing saturates below but not reliably above.
                const auto sum = hn::Min(hn::Add(hn::PromoteTo(di, hn::LoadU(d8, p)), noise), vmax);
                hn::StoreU(hn::DemoteTo(d8, sum), d8, p);
                seeds[v] = hn::Add(hn::Mul(seeds[v], blockMul), blockAdd);
            }
        }
    }
#endif
    for (; x < width; ++x) seed = NoisePixel(row + 3 * x, seed, range, half);
    return seed;
}

// Pixels [x, end) of row y, each worked out as WavePicture defines it. A vector gathers each
// source pixel as four bytes, of which the fourth is dropped.
void WaveSpan(BYTE* out, const BYTE* source, int rowBytes, int width, int height, int y, double rowShift,
              const double* columnShift, int x, int end) {
    const double lastX = width - 1, lastY = height - 1;
#if HWY_TARGET != HWY_SCALAR
    const hn::ScalableTag<std::int32_t> di;
    const hn::RebindToUnsigned<decltype(di)> du;
    const hn::Repartition<double, decltype(di)> dd;
    const hn::Rebind<std::int32_t, decltype(dd)> dh;
    const hn::Rebind<std::uint8_t, decltype(di)> d8;
    const int n = int(hn::Lanes(di)), m = int(hn::Lanes(dd));
    const auto zero = hn::Zero(dd), right = hn::Set(dd, lastX), bottom = hn::Set(dd, lastY);
    const auto shift = hn::Set(dd, rowShift), row = hn::Set(dd, double(y));
    auto place = [&](hn::Vec<decltype(dd)> v, hn::Vec<decltype(dd)> last) {
        return hn::DemoteTo(dh, hn::Min(hn::Max(hn::Round(v), zero), last));
    };
    const auto stride = hn::Set(di, rowBytes), three = hn::Set(di, 3);
    const auto* base = reinterpret_cast<const std::int32_t*>(source);
    for (; x + n <= end; x += n) {
        const auto sx = hn::Combine(di, place(hn::Add(shift, hn::Iota(dd, double(x + m))), right),
                                    place(hn::Add(shift, hn::Iota(dd, double(x))), right));
        const auto sy = hn::Combine(di, place(hn::Add(hn::LoadU(dd, columnShift + x + m), row), bottom),
                                    place(hn::Add(hn::LoadU(dd, columnShift + x), row), bottom));
        const auto offset = hn::Add(hn::Mul(sy, stride), hn::Mul(sx, three));
        const auto pixel = hn::BitCast(du, hn::GatherOffset(di, base, offset));
        // Each byte masked and narrowed with saturation: Highway 1.0's TruncateTo picks the wrong
        // bytes on AVX-512 VBMI.
        const auto byte = hn::Set(du, 0xFF);
        auto channel = [&](hn::Vec<decltype(du)> v) { return hn::DemoteTo(d8, hn::BitCast(di, hn::And(v, byte))); };
        hn::StoreInterleaved3(channel(pixel), channel(hn::ShiftRight<8>(pixel)), channel(hn::ShiftRight<16>(pixel)), d8,
                              out + 3 * x);
    }
#endif
    for (; x < end; ++x) {
        const int sx = int(std::clamp(RoundHalfEven(rowShift + x), 0.0, lastX));
        const int sy = int(std::clamp(RoundHalfEven(columnShift[x] + y), 0.0, lastY));
        const BYTE* in = source + std::size_t(sy) * std::size_t(rowBytes) + 3 * std::size_t(sx);
        out[3 * x] = in[0], out[3 * x + 1] = in[1], out[3 * x + 2] = in[2];
    }
}

// Round(s + i) = Round(s) + i for every whole i below 2^31 when s (below 2^31 in size) lies this
// far from a half: s + i is rounded to a step of at most 2^-21, which cannot reach the half.
inline bool FarFromHalf(double s) { return std::fabs(s - std::floor(s) - 0.5) > 0x1p-20; }

#if HWY_TARGET != HWY_SCALAR
// A run of bytes of a row whose columns all lie far from a half: the rows they read, relative to
// the row they are in, span `low` .. `high`.
struct WaveChunk {
    int low = 0, high = 0;
    bool even = false;  // every column regular and at most kChunkRows rows to choose from
};
constexpr int kChunkRows = 8;
constexpr std::uint8_t kIrregular = 0;  // a column offset is stored + 128, never 0
#endif

// Far from halves, a row only shifts every pixel sideways by Round(its shift) and each column
// picks a row at the same distance Round(column shift) for all rows. Runs of a vector's bytes
// that read whole rows at a few such distances are put together from those rows with byte
// selects; runs near the edges, where clamping applies, and runs with columns near halves are
// worked out pixel by pixel.
void WavePicture(BYTE* bits, int rowBytes, int width, int height, const double* rowShift,
                 const double* columnShift) {
    const std::size_t size = std::size_t(rowBytes) * std::size_t(height);
    const auto source = std::make_unique_for_overwrite<BYTE[]>(size + 1);  // gathers read 4 bytes a pixel
    std::memcpy(source.get(), bits, size);
    source[size] = 0;
    const BYTE* from = source.get();
#if HWY_TARGET != HWY_SCALAR
    const hn::ScalableTag<std::uint8_t> d8;
    const int n = int(hn::Lanes(d8)), bytes = 3 * width, chunks = bytes / n;
    std::vector<std::uint8_t> offsetOfByte(static_cast<std::size_t>(bytes));
    for (int x = 0; x < width; ++x) {
        const double s = columnShift[x], rounded = std::floor(s + 0.5);
        const std::uint8_t v = FarFromHalf(s) && std::fabs(rounded) <= 127 ? std::uint8_t(int(rounded) + 128) : kIrregular;
        std::fill_n(offsetOfByte.begin() + 3 * x, 3, v);
    }
    std::vector<WaveChunk> chunk(static_cast<std::size_t>(chunks));
    for (int c = 0; c < chunks; ++c) {
        const auto first = offsetOfByte.begin() + c * n;
        const auto [low, high] = std::minmax_element(first, first + n);
        chunk[c] = {int(*low) - 128, int(*high) - 128, *low != kIrregular && *high - *low <= kChunkRows};
    }
#endif
    for (int y = 0; y < height; ++y) {
        BYTE* out = bits + std::size_t(y) * std::size_t(rowBytes);
        int done = 0;
#if HWY_TARGET != HWY_SCALAR
        if (FarFromHalf(rowShift[y])) {
            const long long k = (long long)std::floor(rowShift[y] + 0.5);
            for (int c = 0; c < chunks; ++c) {
                const int i = c * n, firstPixel = i / 3, lastPixel = (i + n - 1) / 3;
                const WaveChunk& ch = chunk[c];
                if (!ch.even || firstPixel + k < 0 || lastPixel + k >= width) {
                    WaveSpan(out, from, rowBytes, width, height, y, rowShift[y], columnShift, firstPixel, lastPixel + 1);
                    continue;
                }
                const auto offsets = hn::LoadU(d8, offsetOfByte.data() + i);
                auto picked = hn::Zero(d8);
                for (int d = ch.low; d <= ch.high; ++d) {
                    const int sy = std::clamp(y + d, 0, height - 1);
                    const BYTE* in = from + std::size_t(sy) * std::size_t(rowBytes) + std::size_t(i + 3 * k);
                    picked = hn::IfThenElse(hn::Eq(offsets, hn::Set(d8, std::uint8_t(d + 128))), hn::LoadU(d8, in), picked);
                }
                hn::StoreU(picked, d8, out + i);
            }
            done = chunks * n / 3;
        }
#endif
        WaveSpan(out, from, rowBytes, width, height, y, rowShift[y], columnShift, done, width);
    }
}

} // namespace HWY_NAMESPACE
} // namespace effbmp
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace effbmp {
HWY_EXPORT(NoiseRow);
HWY_EXPORT(WavePicture);

std::uint32_t NoiseRow(BYTE* row, int width, std::uint32_t seed, std::uint32_t range, int half) {
    return HWY_DYNAMIC_DISPATCH(NoiseRow)(row, width, seed, range, half);
}
void WavePicture(BYTE* bits, int rowBytes, int width, int height, const double* rowShift,
                 const double* columnShift) {
    HWY_DYNAMIC_DISPATCH(WavePicture)(bits, rowBytes, width, height, rowShift, columnShift);
}
} // namespace effbmp
#endif
