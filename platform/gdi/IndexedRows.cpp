// The row expanders of IndexedRows.h, compiled once per instruction set. Up to 16 colours the
// table fits one vector register and each channel is a byte shuffle; 256 colours take the
// two-register byte permutes of AVX-512 VBMI, elsewhere the plain loop.
#include "platform/HighwayTargets.h"  // first: before any Highway header
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "platform/gdi/IndexedRows.cpp"
#include <hwy/foreach_target.h>  // must come before highway.h
#include <hwy/highway.h>

#include "IndexedRows.h"

HWY_BEFORE_NAMESPACE();
namespace indexed {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

#if HWY_TARGET != HWY_SCALAR
// 16 pixels of 4-bit indices to 48 bytes.
template <class D>
void Store16(D d, hn::Vec<D> index, hn::Vec<D> blue, hn::Vec<D> green, hn::Vec<D> red, BYTE* out) {
    hn::StoreInterleaved3(hn::TableLookupBytes(blue, index), hn::TableLookupBytes(green, index),
                          hn::TableLookupBytes(red, index), d, out);
}

// Pixels of 4 bits, 32 a step: a byte holds two, the first in its high half.
int Expand4(const BYTE* in, BYTE* out, int width, const IndexedPalette& p) {
    const hn::Full128<std::uint8_t> d;
    const auto blue = hn::LoadU(d, p.blue), green = hn::LoadU(d, p.green), red = hn::LoadU(d, p.red);
    int x = 0;
    for (; x + 32 <= width; x += 32) {
        const auto bytes = hn::LoadU(d, in + x / 2);
        const auto first = hn::ShiftRight<4>(bytes), second = hn::And(bytes, hn::Set(d, 0x0F));
        Store16(d, hn::InterleaveLower(d, first, second), blue, green, red, out + 3 * x);
        Store16(d, hn::InterleaveUpper(d, first, second), blue, green, red, out + 3 * x + 48);
    }
    return x;
}

// Pixels of 1 bit, 128 a step: each pair of bytes is spread over 16 lanes, one bit a lane.
int Expand1(const BYTE* in, BYTE* out, int width, const IndexedPalette& p) {
    const hn::Full128<std::uint8_t> d;
    alignas(16) static constexpr std::uint8_t kBit[16] = {128, 64, 32, 16, 8, 4, 2, 1, 128, 64, 32, 16, 8, 4, 2, 1};
    const auto bit = hn::Load(d, kBit);
    const auto blue0 = hn::Set(d, p.blue[0]), green0 = hn::Set(d, p.green[0]), red0 = hn::Set(d, p.red[0]);
    const auto blue1 = hn::Set(d, p.blue[1]), green1 = hn::Set(d, p.green[1]), red1 = hn::Set(d, p.red[1]);
    int x = 0;
    for (; x + 128 <= width; x += 128) {
        const auto bytes = hn::LoadU(d, in + x / 8);
        for (int k = 0; k < 8; ++k) {
            // Lanes 0-7 take byte 2k, lanes 8-15 byte 2k + 1.
            const auto pair = hn::Add(hn::ShiftRight<3>(hn::Iota(d, 0)), hn::Set(d, std::uint8_t(2 * k)));
            const auto set = hn::TestBit(hn::TableLookupBytes(bytes, pair), bit);
            hn::StoreInterleaved3(hn::IfThenElse(set, blue1, blue0), hn::IfThenElse(set, green1, green0),
                                  hn::IfThenElse(set, red1, red0), d, out + 3 * (x + 16 * k));
        }
    }
    return x;
}
#endif

#if HWY_TARGET == HWY_AVX3_DL
// Pixels of 8 bits, 64 a step: a channel's 256 entries are four registers; the low seven bits of
// an index pick from the first or the second pair, the high bit picks the pair.
int Expand8(const BYTE* in, BYTE* out, int width, const IndexedPalette& p) {
    const hn::Full512<std::uint8_t> d;
    struct Channel {
        __m512i t[4];
        explicit Channel(const BYTE* table) {
            for (int i = 0; i < 4; ++i) t[i] = _mm512_load_si512(table + 64 * i);
        }
        hn::Vec512<std::uint8_t> Look(__m512i index, __mmask64 high) const {
            return hn::Vec512<std::uint8_t>{_mm512_mask_blend_epi8(high, _mm512_permutex2var_epi8(t[0], index, t[1]),
                                                                    _mm512_permutex2var_epi8(t[2], index, t[3]))};
        }
    };
    const Channel blue(p.blue), green(p.green), red(p.red);
    int x = 0;
    for (; x + 64 <= width; x += 64) {
        const __m512i index = _mm512_loadu_si512(in + x);
        const __mmask64 high = _mm512_movepi8_mask(index);
        hn::StoreInterleaved3(blue.Look(index, high), green.Look(index, high), red.Look(index, high), d, out + 3 * x);
    }
    return x;
}
#else
int Expand8(const BYTE*, BYTE*, int, const IndexedPalette&) { return 0; }
#endif

void IndexedRowTo24(const BYTE* in, BYTE* out, int width, int bpp, const IndexedPalette& p) {
    int x = 0;
#if HWY_TARGET != HWY_SCALAR
    if (bpp == 4) x = Expand4(in, out, width, p);
    if (bpp == 1) x = Expand1(in, out, width, p);
#endif
    if (bpp == 8) x = Expand8(in, out, width, p);
    const int perByte = 8 / bpp, mask = (1 << bpp) - 1;
    for (; x < width; ++x) {
        const int index = (in[x / perByte] >> (8 - bpp - (x % perByte) * bpp)) & mask;
        out[3 * x] = p.blue[index], out[3 * x + 1] = p.green[index], out[3 * x + 2] = p.red[index];
    }
}

} // namespace HWY_NAMESPACE
} // namespace indexed
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace indexed {
HWY_EXPORT(IndexedRowTo24);
} // namespace indexed

void IndexedRowTo24(const BYTE* in, BYTE* out, int width, int bpp, const IndexedPalette& palette) {
    HWY_DYNAMIC_DISPATCH(indexed::IndexedRowTo24)(in, out, width, bpp, palette);
}
#endif
