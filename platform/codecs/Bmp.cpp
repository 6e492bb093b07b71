/*
 * Decodes a BMP image held in memory, or read whole from a file, into a Surface. DecodeBmpFile
 * loads the file into a buffer and hands it to DecodeBmp. DecodeBmp first runs ReadHeaders, which
 * checks the signature, header size, depth, compression, channel masks, colour-table extent and
 * pixel offset. It then checks the size of the pixel block against a byte limit before allocating
 * anything. Every header read goes through Bytes, whose Need throws a BmpError carrying the offset
 * of the failing field; DecodeBmpFile puts the file path in front of that message.
 */
#include "Bmp.h"

#include "BmpRle.h"
#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>

// The message reads "bad BMP at byte N: problem", and offset_ keeps N for callers.
BmpError::BmpError(const std::string& problem, std::size_t offset)
    : std::runtime_error("bad BMP at byte " + std::to_string(offset) + ": " + problem), offset_(offset) {}

// Wraps an error from the decoder with the file path and keeps its byte offset, so the message
// becomes "path: bad BMP at byte N: problem".
BmpError::BmpError(const std::string& path, const BmpError& inner)
    : std::runtime_error(path + ": " + inner.what()), offset_(inner.offset_) {}

// Used for file-level failures, such as open, size and read errors, that have no byte offset in
// the image.
BmpError::BmpError(const std::string& message) : std::runtime_error(message) {}

namespace {

// Header field offsets from the start of the file.
constexpr std::size_t kFileHeaderBytes = 14;
// The file header is 14 bytes, so the info header starts at 14, and the width field sits at 18 in
// both header forms.
constexpr std::size_t kOffBitsAt = 10, kHeaderSizeAt = 14, kWidthAt = 18;
// The core header has 2-byte fields: width at 18, height at 20, planes at 22 and bpp at 24.
constexpr std::size_t kCoreHeightAt = 20, kCoreBppAt = 24;
// The 40-byte-and-up header has a 4-byte width and height, so height is at 22, planes at 26, bpp
// at 28, compression at 30 and colours-used at 46; 54 is 14 + 40, just past a plain info header.
constexpr std::size_t kHeightAt = 22, kBppAt = 28, kCompressionAt = 30, kClrUsedAt = 46, kMasksAt = 54;

std::string Str(std::uint64_t v) {
    return std::to_string(v);
}

std::string Hex(DWORD v) {
    char s[16];
    std::snprintf(s, sizeof s, "0x%X", unsigned(v));
    return s;
}

// Bounds-checked little-endian access to the file.
struct Bytes {
    const BYTE* data;
    std::size_t size;

    void Need(std::size_t at, std::uint64_t n, const std::string& what) const {
        // Tests at > size before subtracting, so size - at cannot wrap; for example, size 100, at
        // 96 and n 8 throws because 8 > 4.
        if (at > size || n > size - at)
            throw BmpError("truncated file: the " + what + " needs " + Str(n) + " bytes but the file has " +
                               Str(at > size ? 0 : size - at) + " from here",
                           at);
    }
    // Little-endian: bytes 0x34, 0x12 give 0x1234.
    WORD U16(std::size_t at) const { return WORD(data[at] | (data[at + 1] << 8)); }
    DWORD U32(std::size_t at) const {
        return DWORD(data[at]) | (DWORD(data[at + 1]) << 8) | (DWORD(data[at + 2]) << 16) |
               (DWORD(data[at + 3]) << 24);
    }
};

// What the headers say about the pixels.
struct Layout {
    std::int64_t width = 0, height = 0; // height negative: top-down
    int bpp = 0;
    DWORD compression = BI_RGB;
    std::size_t paletteAt = 0, paletteEntryBytes = 4, paletteCount = 0;
    std::size_t pixelsAt = 0; // where the pixel data starts
    DWORD masks[3] = {0, 0, 0};
    bool hasMasks = false;
};

const char* CompressionName(DWORD c) {
    switch (c) {
    case BI_RLE8:
        return "RLE8";
    case BI_RLE4:
        return "RLE4";
    case BI_BITFIELDS:
        return "BITFIELDS";
    case 4:
        return "JPEG";
    case 5:
        return "PNG";
    case 6:
        return "ALPHABITFIELDS";
    default:
        return nullptr;
    }
}

bool IsHeaderSizeKnown(DWORD n) {
    return n == 12 || n == 40 || n == 52 || n == 56 || n == 108 || n == 124;
}

// The masks of a BITFIELDS picture: each one a single run of bits inside the pixel.
void ReadMasks(const Bytes& in, Layout& l) {
    static const char* const kNames[3] = {"red", "green", "blue"};
    in.Need(kMasksAt, 12, "channel masks");
    for (int i = 0; i < 3; ++i)
        l.masks[i] = in.U32(kMasksAt + 4 * i);
    // When all three masks are zero, hasMasks stays false and the surface keeps its default masks.
    if (!l.masks[0] && !l.masks[1] && !l.masks[2]) return; // no masks: the depth's defaults
    for (int i = 0; i < 3; ++i) {
        const DWORD m = l.masks[i];
        // Shifts the mask so its lowest set bit is bit 0; it is one run only if run + 1 is a power
        // of two, so 0x0F0 gives 0xF (passes) and 0x0A gives 0x5 (5 & 6 = 4, rejected); a zero
        // mask gives run 0 and passes.
        const DWORD run = m ? m >> std::countr_zero(m) : 0;
        if ((run & (run + 1)) != 0)
            throw BmpError(std::string(kNames[i]) + " mask " + Hex(m) + " is not one run of bits",
                           kMasksAt + 4 * i);
        if (l.bpp == 16 && (m >> 16) != 0)
            throw BmpError(std::string(kNames[i]) + " mask " + Hex(m) + " lies outside a 16-bit pixel",
                           kMasksAt + 4 * i);
    }
    l.hasMasks = true;
}

void CheckDepthAndCompression(const Layout& l, std::size_t bppAt) {
    const int b = l.bpp;
    if (b != 1 && b != 4 && b != 8 && b != 16 && b != 24 && b != 32)
        throw BmpError("unsupported depth of " + Str(b) + " bits per pixel", bppAt);
    const DWORD c = l.compression;
    // RLE8 goes only with 8 bits, RLE4 only with 4 bits, and BITFIELDS only with 16 or 32 bits;
    // BI_RGB goes with any depth.
    const bool fits = c == BI_RGB || (c == BI_RLE8 && b == 8) || (c == BI_RLE4 && b == 4) ||
                      (c == BI_BITFIELDS && (b == 16 || b == 32));
    if (fits) return;
    const char* name = CompressionName(c);
    // These three codes always have a name, so name is not null here; only the depth is wrong.
    if (c == BI_RLE8 || c == BI_RLE4 || c == BI_BITFIELDS)
        throw BmpError(std::string("compression ") + name + " does not go with " + Str(b) + " bits per pixel",
                       kCompressionAt);
    throw BmpError("unsupported compression " + Str(c) + (name ? std::string(" (") + name + ")" : ""),
                   kCompressionAt);
}

Layout ReadHeaders(const Bytes& in) {
    in.Need(0, kFileHeaderBytes, "file header");
    if (in.data[0] != 'B' || in.data[1] != 'M')
        throw BmpError("bad signature, a BMP file starts with \"BM\"", 0);
    in.Need(kHeaderSizeAt, 4, "header size");
    const DWORD headerBytes = in.U32(kHeaderSizeAt);
    if (!IsHeaderSizeKnown(headerBytes))
        throw BmpError("unsupported header size " + Str(headerBytes), kHeaderSizeAt);
    in.Need(kHeaderSizeAt, headerBytes, Str(headerBytes) + "-byte header");

    Layout l;
    std::size_t bppAt;
    l.paletteAt = kHeaderSizeAt + headerBytes;
    if (headerBytes == 12) { // core header: 16-bit sizes, 3-byte colour entries, no compression
        l.width = in.U16(kWidthAt);
        l.height = in.U16(kCoreHeightAt);
        l.bpp = in.U16(kCoreBppAt);
        bppAt = kCoreBppAt;
        l.paletteEntryBytes = 3;
        if (l.height == 0) throw BmpError("height is 0", kCoreHeightAt);
    } else {
        // The casts through LONG make a stored 0xFFFFFF9C read as -100, a top-down picture; a
        // negative width is rejected below.
        l.width = LONG(in.U32(kWidthAt));
        l.height = LONG(in.U32(kHeightAt));
        l.bpp = in.U16(kBppAt);
        bppAt = kBppAt;
        l.compression = in.U32(kCompressionAt);
        if (l.height == 0) throw BmpError("height is 0", kHeightAt);
    }
    if (l.width <= 0) throw BmpError("width " + std::to_string(l.width) + " is not positive", kWidthAt);
    CheckDepthAndCompression(l, bppAt);

    if (l.compression == BI_BITFIELDS) {
        ReadMasks(in, l);
        // A 40-byte header has no room for the masks, so they follow it at 54, and the colour
        // table starts at 66 instead of 54.
        if (headerBytes == 40) l.paletteAt += 12; // the masks follow a plain info header
    }
    if (l.bpp <= 8) {
        const std::size_t full = std::size_t(1) << l.bpp;
        const DWORD used = headerBytes == 12 ? 0 : in.U32(kClrUsedAt);
        // An 8-bit picture with colours-used 0 or 300 gets 256 entries, and one with 16 gets 16;
        // the core header has no such field.
        l.paletteCount = used == 0 || used > full ? full : used;
    }
    const DWORD offBits = in.U32(kOffBitsAt);
    if (offBits < l.paletteAt)
        throw BmpError("pixel data offset " + Str(offBits) + " lies inside the headers, which end at byte " +
                           Str(l.paletteAt),
                       kOffBitsAt);
    // With both checks passed, paletteAt <= offBits <= size, so the subtractions below cannot
    // wrap.
    if (offBits > in.size)
        throw BmpError("pixel data offset " + Str(offBits) + " lies past the end of the file at byte " +
                           Str(in.size),
                       kOffBitsAt);
    // A colour table cut short by the pixel data keeps the entries before it.
    l.paletteCount = std::min<std::size_t>(l.paletteCount, (offBits - l.paletteAt) / l.paletteEntryBytes);
    // For example, paletteAt 54, offBits 118 and 4-byte entries leave room for at most 16 entries.
    in.Need(l.paletteAt, std::uint64_t(l.paletteCount) * l.paletteEntryBytes, "colour table");
    l.pixelsAt = offBits;
    return l;
}

std::vector<RGBQUAD> ReadPalette(const Bytes& in, const Layout& l) {
    std::vector<RGBQUAD> colors(l.paletteCount);
    for (std::size_t i = 0; i < l.paletteCount; ++i) {
        const BYTE* e = in.data + l.paletteAt + i * l.paletteEntryBytes;
        // Both entry sizes store blue, green, red first, so the same three bytes are read and the
        // fourth byte is zeroed.
        colors[i] = RGBQUAD{e[0], e[1], e[2], 0};
    }
    return colors;
}

} // namespace

Surface DecodeBmp(const BYTE* data, std::size_t size, std::size_t maxPixelBytes) {
    // Null data is treated as an empty file, so the file-header check throws a truncation error.
    const Bytes in{data, data ? size : 0};
    const Layout l = ReadHeaders(in);
    const std::uint64_t rows = std::uint64_t(l.height < 0 ? -l.height : l.height);
    // Rows are padded to whole 4-byte words: 3 pixels at 24 bits is 72 bits, (72 + 31) / 32 * 4 =
    // 12 bytes.
    const std::uint64_t rowBytes = (std::uint64_t(l.width) * std::uint64_t(l.bpp) + 31) / 32 * 4;
    const std::size_t limit = std::min(maxPixelBytes, Surface::kMaxBytes);
    // The division avoids overflowing rows * rowBytes, and rowBytes is at least 4 because width
    // and bpp are positive; rows must also fit the int that Allocate takes.
    if (rows > INT32_MAX || rowBytes > limit || rows > limit / rowBytes)
        throw BmpError(std::to_string(l.width) + " x " + Str(rows) + " pixels at " + Str(l.bpp) +
                           " bits per pixel need more than the limit of " + Str(limit) + " bytes",
                       kWidthAt);
    const std::uint64_t pixelBytes = rowBytes * rows;
    // Run-length data has no fixed size, so it is not checked here; ExpandRle receives the file
    // size together with the start offset.
    const bool runLength = l.compression == BI_RLE8 || l.compression == BI_RLE4;
    // Uncompressed pixels must all be in the file before anything is allocated for them.
    if (!runLength && pixelBytes > in.size - l.pixelsAt)
        throw BmpError("truncated pixel data: " + std::to_string(l.width) + " x " + Str(rows) +
                           " pixels at " + Str(l.bpp) + " bits per pixel need " + Str(pixelBytes) +
                           " bytes but the file has " + Str(in.size - l.pixelsAt) + " from here",
                       l.pixelsAt);

    Surface s;
    // The last argument marks the picture as top-down when the stored height was negative.
    if (!s.Allocate(int(l.width), int(rows), l.bpp, l.height < 0))
        throw BmpError("cannot hold " + std::to_string(l.width) + " x " + Str(rows) + " pixels", kWidthAt);
    if (l.bpp <= 8) s.colors = ReadPalette(in, l);
    if (l.hasMasks) std::copy(l.masks, l.masks + 3, s.masks);
    if (runLength)
        ExpandRle(in.data, in.size, l.pixelsAt, l.compression == BI_RLE4, s);
    else
        std::memcpy(s.bits, in.data + l.pixelsAt, std::size_t(pixelBytes));
    return s;
}

Surface DecodeBmpFile(const std::string& path) {
    // Opening at the end (ate) lets tellg report the file length.
    std::ifstream f(path, std::ios::binary | std::ios::ate);
    if (!f) throw BmpError(path + ": cannot open: " + std::strerror(errno));
    const std::streamoff length = f.tellg();
    // Nothing larger can hold a picture we would agree to allocate.
    constexpr std::streamoff kMaxFileBytes = std::streamoff(Surface::kMaxBytes) + (1 << 20);
    // The cap is the largest surface plus 1 MiB (1 << 20) for headers and colour table; a failed
    // tellg gives -1 and is rejected too.
    if (length < 0 || length > kMaxFileBytes)
        throw BmpError(path + ": file of " + std::to_string(length) + " bytes is too large for a picture");
    std::vector<BYTE> bytes(static_cast<std::size_t>(length));
    f.seekg(0);
    if (!f.read(reinterpret_cast<char*>(bytes.data()), length)) throw BmpError(path + ": read error");
    try {
        // Uses DecodeBmp's default pixel limit.
        return DecodeBmp(bytes.data(), bytes.size());
    } catch (const BmpError& e) {
        // Only decoder errors get the path prepended here; the file errors above already carry it
        // and are thrown outside the try.
        throw BmpError(path, e);
    }
}
