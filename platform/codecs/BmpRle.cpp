#include "BmpRle.h"

#include "Bmp.h"
#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Moves x right by n, stopping at the right edge: pixels past it are clipped anyway.
int Advance(int x, int n, int width) {
    return n >= width - x ? width : x + n;
}

void SetNibble(BYTE* row, int x, BYTE v) {
    BYTE& b = row[x >> 1];
    b = (x & 1) ? BYTE((b & 0xF0) | v) : BYTE((b & 0x0F) | (v << 4));
}

// An encoded run: n pixels of v (8 bits) or of v's two nibbles in turn, high one first (4 bits).
void PutRun(BYTE* row, int x, int n, BYTE v, bool fourBit, int width) {
    const int count = std::min(n, width - x);
    if (count <= 0) return;
    if (!fourBit) {
        std::memset(row + x, v, std::size_t(count));
        return;
    }
    const BYTE pair[2] = {BYTE(v >> 4), BYTE(v & 0xF)};
    for (int i = 0; i < count; ++i)
        SetNibble(row, x + i, pair[i & 1]);
}

// An absolute run: n pixels taken from src.
void PutLiteral(BYTE* row, int x, int n, const BYTE* src, bool fourBit, int width) {
    const int count = std::min(n, width - x);
    if (count <= 0) return;
    if (!fourBit) {
        std::memcpy(row + x, src, std::size_t(count));
        return;
    }
    for (int i = 0; i < count; ++i)
        SetNibble(row, x + i, BYTE((i & 1) ? src[i >> 1] & 0xF : src[i >> 1] >> 4));
}

} // namespace

void ExpandRle(const BYTE* data, std::size_t size, std::size_t at, bool fourBit, Surface& out) {
    const int width = out.width, height = out.height;
    std::size_t p = at;
    int x = 0, y = 0;
    // Every step consumes input, so the loop ends; it also ends once the rows run out.
    while (y < height) {
        const std::size_t op = p;
        if (size - p < 2) throw BmpError("run-length data ends before the end-of-bitmap marker", op);
        const BYTE n = data[p], v = data[p + 1];
        p += 2;
        BYTE* row = out.bits + std::ptrdiff_t(y) * out.stride;
        if (n > 0) {
            PutRun(row, x, n, v, fourBit, width);
            x = Advance(x, n, width);
        } else if (v == 0) { // end of line
            x = 0;
            ++y;
        } else if (v == 1) { // end of bitmap
            return;
        } else if (v == 2) { // delta: right and on by the next two bytes
            if (size - p < 2)
                throw BmpError("run-length delta escape is cut short by the end of the file", op);
            x = Advance(x, data[p], width);
            y += data[p + 1];
            p += 2;
        } else { // absolute run of v pixels, padded to a 16-bit boundary
            const std::size_t bytes = fourBit ? (v + 1u) / 2 : v;
            if (size - p < bytes)
                throw BmpError("absolute run of " + std::to_string(v) + " pixels needs " +
                                   std::to_string(bytes) + " bytes but the file has " +
                                   std::to_string(size - p) + " left",
                               op);
            PutLiteral(row, x, v, data + p, fourBit, width);
            x = Advance(x, v, width);
            p += std::min(bytes + (bytes & 1), size - p);
        }
    }
}
