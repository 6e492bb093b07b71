// PNG through libpng: writing any Surface as 8-bit RGB, and reading a PNG into a 32-bit top-down
// Surface (alpha is dropped). Every failure is a std::runtime_error saying what went wrong.
#pragma once
#include "../gdi/Surface.h"
#include <cstddef>
#include <string>
#include <vector>

std::vector<BYTE> EncodePng(const Surface& surface);
// Throws std::runtime_error naming the path when the file cannot be written.
void WritePng(const Surface& surface, const std::string& path);

// The pixel buffer may take at most `maxPixelBytes`, so a tiny file cannot claim a huge picture.
Surface DecodePng(const BYTE* data, std::size_t size, std::size_t maxPixelBytes = Surface::kMaxBytes);
