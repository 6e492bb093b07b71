/*
 * Builds a whole BMP file in one zero-filled buffer. EncodeBmp checks the surface, sizes the row
 * padding, colour table and optional mask block, writes the file and info headers with Put16 and
 * Put32 (both little-endian), and then copies the rows in reverse order. AreDefaultMasks decides
 * whether a 16- or 32-bit surface needs the BI_BITFIELDS mask block.
 */
#include "Bmp.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

void Put16(BYTE* p, WORD v) {
    p[0] = BYTE(v);
    p[1] = BYTE(v >> 8);
}

void Put32(BYTE* p, DWORD v) {
    for (int i = 0; i < 4; ++i)
        p[i] = BYTE(v >> (8 * i));
}

// Masks that the depth implies without BI_BITFIELDS; none at all means the same.
bool AreDefaultMasks(const Surface& s) {
    const DWORD* m = s.masks;
    if (!m[0] && !m[1] && !m[2]) return true;
    if (s.bpp == 16) return m[0] == 0x7C00 && m[1] == 0x03E0 && m[2] == 0x001F;
    return m[0] == 0xFF0000 && m[1] == 0x00FF00 && m[2] == 0x0000FF;
}

} // namespace

std::vector<BYTE> EncodeBmp(const Surface& s) {
    const int b = s.bpp;
    if (!s.bits || s.width <= 0 || s.height <= 0 ||
        (b != 1 && b != 4 && b != 8 && b != 16 && b != 24 && b != 32))
        throw std::invalid_argument("EncodeBmp: the surface holds no pixels of a supported depth");
    // Each file row is padded to a multiple of four bytes: 5 pixels at 4 bits is 20 bits, and (20
    // + 31) / 32 * 4 gives 4 bytes.
    const std::uint64_t rowBytes = (std::uint64_t(s.width) * std::uint64_t(b) + 31) / 32 * 4;
    if (std::uint64_t(s.stride) < rowBytes)
        throw std::invalid_argument("EncodeBmp: the surface's stride is shorter than its rows");

    const bool withMasks = (b == 16 || b == 32) && !AreDefaultMasks(s);
    std::size_t entries = 0;
    DWORD clrUsed = 0;
    if (b <= 8) {
        const std::size_t full = std::size_t(1) << b;
        const std::size_t own = std::min(s.colors.size(), full);
        // With 16 colours at 8 bits, full is 256 and entries is 16, so clrUsed is 16; with 256 or
        // more colours clrUsed stays 0, which means a full table.
        entries = own ? own : full; // an empty table is written as a black one
        clrUsed = entries == full ? 0 : DWORD(entries);
    }
    const std::size_t offBits = 14 + 40 + (withMasks ? 12 : 0) + entries * 4;
    const std::uint64_t pixelBytes = rowBytes * std::uint64_t(s.height);
    // The file-size and offset fields are 32 bits wide, so the whole file must fit in them.
    if (offBits + pixelBytes > UINT32_MAX)
        throw std::invalid_argument("EncodeBmp: the picture is too large for a BMP file");

    // The zero fill leaves the reserved header fields, each colour's fourth byte and any row
    // padding at 0.
    std::vector<BYTE> out(offBits + std::size_t(pixelBytes), 0);
    BYTE* p = out.data();
    p[0] = 'B', p[1] = 'M';
    Put32(p + 2, DWORD(out.size()));
    Put32(p + 10, DWORD(offBits));
    Put32(p + 14, 40);
    Put32(p + 18, DWORD(s.width));
    Put32(p + 22, DWORD(s.height)); // positive: bottom-up
    Put16(p + 26, 1);
    Put16(p + 28, WORD(b));
    Put32(p + 30, withMasks ? BI_BITFIELDS : BI_RGB);
    Put32(p + 34, DWORD(pixelBytes));
    Put32(p + 38, 3780); // 96 dots per inch
    Put32(p + 42, 3780);
    Put32(p + 46, clrUsed);
    BYTE* q = p + 54;
    if (withMasks) {
        for (int i = 0; i < 3; ++i, q += 4)
            Put32(q, s.masks[i]);
    }
    for (std::size_t i = 0; i < entries; ++i, q += 4) {
        // This skip only happens for an empty palette, so its entries stay black from the zero
        // fill.
        if (i >= s.colors.size()) continue;
        q[0] = s.colors[i].rgbBlue, q[1] = s.colors[i].rgbGreen, q[2] = s.colors[i].rgbRed;
    }
    // The file runs bottom-up, so file row y comes from surface row height - 1 - y. Only rowBytes
    // are copied, and any extra stride is dropped.
    for (int y = 0; y < s.height; ++y)
        std::memcpy(q + std::size_t(y) * rowBytes, s.Row(s.height - 1 - y), std::size_t(rowBytes));
    return out;
}
