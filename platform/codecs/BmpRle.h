// Expansion of run-length encoded BMP pixels (4 and 8 bits per pixel).
#pragma once
#include "../gdi/Surface.h"
#include <cstddef>

// Expands the stream that starts at byte `at` of `data` into the zeroed rows of `out`, in stream
// order: the stream's first row is the first row in memory, whichever way up the picture is.
// Pixels the stream never reaches stay index 0; runs and deltas that pass the right edge or the
// last row are clipped. Throws BmpError when the stream ends early.
void ExpandRle(const BYTE* data, std::size_t size, std::size_t at, bool fourBit, Surface& out);
