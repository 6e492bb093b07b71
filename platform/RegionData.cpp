// Region data, the stored form of a region: reading it (checked) and writing it. All fields are
// little-endian whatever the host, as stored regions are.
#include "GdiRegions.h"

#include <cstdint>
#include <exception>
#include <new>
#include <string>
#include <vector>

namespace {

// Stored region data has a 32-byte header followed by 16-byte rectangles.
constexpr std::size_t kHeaderBytes = sizeof(RGNDATAHEADER);
constexpr std::size_t kRectBytes = sizeof(RECT);

// Assembles the value low byte first, so the bytes 01 00 00 00 read as 1 on any host.
DWORD ReadU32(const BYTE* p) { return DWORD(p[0]) | DWORD(p[1]) << 8 | DWORD(p[2]) << 16 | DWORD(p[3]) << 24; }
// Reinterprets the 32 bits as signed, so FF FF FF FF reads as -1.
LONG ReadI32(const BYTE* p) { return LONG(ReadU32(p)); }

// Writes the low byte first and advances p past the four bytes.
void WriteU32(BYTE*& p, DWORD v) {
    for (int i = 0; i < 4; ++i) *p++ = BYTE(v >> (8 * i));
}
void WriteRect(BYTE*& p, const RECT& r) {
    for (LONG v : {r.left, r.top, r.right, r.bottom}) WriteU32(p, DWORD(v));
}

[[noreturn]] void Fail(const std::string& what) { throw RegionDataError("region data: " + what); }

std::string Str(std::uint64_t v) { return std::to_string(v); }

// Both limits are allowed.
bool InRange(LONG v) { return v >= -kRegionCoordLimit && v <= kRegionCoordLimit; }

} // namespace

// The header's region size and bounds are not trusted: they follow from the rectangles.
Region ParseRegionData(const void* data, std::size_t size) {
    // A null pointer counts as zero bytes, so it fails the header check below.
    if (!data) size = 0;
    if (size < kHeaderBytes) Fail(Str(size) + " bytes, shorter than the 32-byte header");
    const BYTE* p = static_cast<const BYTE*>(data);
    if (const DWORD headerSize = ReadU32(p); headerSize != kHeaderBytes)
        Fail("header size " + Str(headerSize) + " at byte 0, expected 32");
    if (const DWORD type = ReadU32(p + 4); type != RDH_RECTANGLES)
        Fail("type " + Str(type) + " at byte 4, expected 1 (rectangles)");
    const DWORD count = ReadU32(p + 8);
    // Computed in 64 bits so that count * 16 cannot wrap. Any bytes after the last rectangle are
    // ignored.
    const std::uint64_t needed = kHeaderBytes + std::uint64_t(count) * kRectBytes;
    if (needed > size)
        Fail("count " + Str(count) + " at byte 8 needs " + Str(needed) + " bytes, but there are " + Str(size));

    std::vector<RECT> rects(count);
    for (DWORD i = 0; i < count; ++i) {
        const std::size_t at = kHeaderBytes + std::size_t(i) * kRectBytes;
        const RECT r{ReadI32(p + at), ReadI32(p + at + 4), ReadI32(p + at + 8), ReadI32(p + at + 12)};
        // The message is built only for a bad rectangle: a mask's region has millions of good ones.
        auto where = [&] { return "rectangle " + Str(i) + " at byte " + Str(at); };
        if (!InRange(r.left) || !InRange(r.top) || !InRange(r.right) || !InRange(r.bottom))
            Fail(where() + " has a coordinate beyond +-" + Str(kRegionCoordLimit));
        // Empty rectangles, where left equals right or top equals bottom, pass this check.
        if (r.left > r.right || r.top > r.bottom)
            Fail(where() + " is inverted: (" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
                 std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")");
        rects[i] = r;
    }
    // FromRects may throw length_error when the combined region has too many rectangles. The error
    // is turned into a region-data message here.
    try {
        return Region::FromRects(rects.data(), rects.size());
    } catch (const std::length_error&) {
        Fail("the " + Str(count) + " rectangles make a region of more than " + Str(Region::kMaxRects) +
             " rectangles");
    }
}

// Transforms are not supported, and any exception from parsing, a failed allocation included,
// yields nullptr.
HRGN ExtCreateRegion(const XFORM* xform, DWORD bytes, const RGNDATA* data) {
    if (xform || !data) return nullptr;
    try {
        Region region = ParseRegionData(data, bytes);
        auto* h = new RegionObject;
        h->region = std::move(region);
        return h;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// A null buffer returns the size needed, and a buffer too small returns 0. On success the size
// given is returned, which may be more than was written. The header is followed by each band's
// spans as rectangles, in band order.
DWORD GetRegionData(HRGN rgn, DWORD bytes, RGNDATA* data) {
    if (!rgn) return 0;
    const Region& region = rgn->region;
    const DWORD rectBytes = DWORD(region.RectCount() * kRectBytes); // at most kMaxRects of them
    const DWORD needed = DWORD(kHeaderBytes) + rectBytes;
    if (!data) return needed;
    if (bytes < needed) return 0;

    BYTE* p = reinterpret_cast<BYTE*>(data);
    WriteU32(p, DWORD(kHeaderBytes));
    WriteU32(p, RDH_RECTANGLES);
    WriteU32(p, DWORD(region.RectCount()));
    WriteU32(p, rectBytes);
    WriteRect(p, region.Bounds());
    for (const Region::Band& band : region.Bands())
        for (std::uint32_t i = 0; i < band.count; ++i) {
            const Region::Span& s = region.Spans()[band.first + i];
            WriteRect(p, RECT{s.x0, band.top, s.x1, band.bottom});
        }
    return bytes;
}
