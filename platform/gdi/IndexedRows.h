// Indexed pixels (1, 4 or 8 bits, the first pixel in the high bits of a byte) expanded to 24-bit
// rows through their colour table, in vectors where the processor has them.
#pragma once
#include "../WinTypes.h"

// A colour table split by channel, 256 entries whatever the depth (unused entries black).
struct IndexedPalette {
    alignas(64) BYTE blue[256] = {};
    alignas(64) BYTE green[256] = {};
    alignas(64) BYTE red[256] = {};
};

// Writes `width` 3-byte pixels (blue, green, red) to `out` for the `width` pixels of `bpp` bits at `in`.
void IndexedRowTo24(const BYTE* in, BYTE* out, int width, int bpp, const IndexedPalette& palette);
