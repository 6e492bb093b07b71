// PickColors32 of PixelPick.h, compiled once per instruction set.
#include "platform/HighwayTargets.h"  // first: before any Highway header
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "platform/gdi/PixelPick.cpp"
#include <hwy/foreach_target.h>  // must come before highway.h
#include <hwy/highway.h>

#include "PixelPick.h"

#include <cstring>

HWY_BEFORE_NAMESPACE();
namespace pixelpick {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// Vectors whose columns run on by one or two pixels (halving) read them whole; others gather.
void PickColors32(const BYTE* in, [[maybe_unused]] int inWidth, BYTE* out, const int* columns, int count) {
    int i = 0;
#if HWY_TARGET != HWY_SCALAR
    const hn::ScalableTag<std::int32_t> d;
    const int n = int(hn::Lanes(d));
    // Byte offsets, so that rows need no 4-byte alignment.
    const auto* base = reinterpret_cast<const std::int32_t*>(in);
    const auto colour = hn::Set(d, 0x00FFFFFF);
    const auto step1 = hn::Iota(d, 0), step2 = hn::Add(step1, step1);
    for (; i + n <= count; i += n) {
        const auto wanted = hn::LoadU(d, columns + i);
        const int first = columns[i];
        hn::Vec<decltype(d)> pixels;
        if (first + 2 * n <= inWidth && hn::AllTrue(d, hn::Eq(wanted, hn::Add(hn::Set(d, first), step2))))
            pixels = hn::ConcatEven(d, hn::LoadU(d, base + first + n), hn::LoadU(d, base + first));
        else if (first + n <= inWidth && hn::AllTrue(d, hn::Eq(wanted, hn::Add(hn::Set(d, first), step1))))
            pixels = hn::LoadU(d, base + first);
        else
            pixels = hn::GatherOffset(d, base, hn::ShiftLeft<2>(wanted));
        hn::StoreU(hn::And(pixels, colour), d, reinterpret_cast<std::int32_t*>(out) + i);
    }
#endif
    for (; i < count; ++i) {
        std::memcpy(out + 4 * i, in + 4 * std::size_t(columns[i]), 3);
        out[4 * i + 3] = 0;
    }
}

} // namespace HWY_NAMESPACE
} // namespace pixelpick
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace pixelpick {
HWY_EXPORT(PickColors32);
} // namespace pixelpick

void PickColors32(const BYTE* in, [[maybe_unused]] int inWidth, BYTE* out, const int* columns, int count) {
    HWY_DYNAMIC_DISPATCH(pixelpick::PickColors32)(in, inWidth, out, columns, count);
}
#endif
