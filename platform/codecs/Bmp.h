// Reading and writing BMP files. The reader takes 1, 4, 8, 16, 24 and 32 bits per pixel,
// uncompressed, run-length encoded (4 and 8 bits) or with channel masks (16 and 32 bits), behind a
// core (12-byte), info (40-byte) or later (52, 56, 108, 124-byte) header. The rows keep the file's
// order, so a bottom-up file gives a bottom-up Surface. Files come from outside: anything malformed
// throws BmpError saying what is wrong and where, and nothing is read or written out of bounds.
#pragma once
#include "../gdi/Surface.h"
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

class BmpError : public std::runtime_error {
  public:
    // `offset` is the byte of the file the problem was found at.
    BmpError(const std::string& problem, std::size_t offset);
    // The same problem, reported for a named file.
    BmpError(const std::string& path, const BmpError& inner);
    // A file that cannot be read at all.
    explicit BmpError(const std::string& message);

    std::size_t Offset() const { return offset_; }

  private:
    std::size_t offset_ = 0;
};

// Decodes a whole BMP file. The pixel buffer may take at most `maxPixelBytes`: callers that handle
// untrusted files can lower it below the Surface limit.
Surface DecodeBmp(const BYTE* data, std::size_t size, std::size_t maxPixelBytes = Surface::kMaxBytes);
Surface DecodeBmpFile(const std::string& path);

// A BITMAPFILEHEADER, a BITMAPINFOHEADER, the colour table (up to 8 bits) or the channel masks
// (16 and 32 bits, only when they differ from the depth's defaults), then the rows bottom-up.
// The depth is kept. Throws std::invalid_argument for a Surface without valid pixels.
std::vector<BYTE> EncodeBmp(const Surface& surface);
