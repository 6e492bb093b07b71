// Feeds arbitrary bytes to the BMP reader; whatever it accepts must survive a write and a re-read
// with the same pixels.
#include "platform/codecs/Bmp.h"

#include <cstdlib>

namespace {
// Keeps each input cheap: a tiny run-length file may otherwise claim a gigabyte of pixels.
constexpr std::size_t kMaxPixelBytes = std::size_t(1) << 20;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Surface s;
    try {
        s = DecodeBmp(data, size, kMaxPixelBytes);
    } catch (const BmpError&) {
        return 0;
    }
    const std::vector<BYTE> file = EncodeBmp(s);
    const Surface again = DecodeBmp(file.data(), file.size(), kMaxPixelBytes);
    if (again.width != s.width || again.height != s.height || again.bpp != s.bpp) std::abort();
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            if (again.Get(x, y) != s.Get(x, y)) std::abort();
    return 0;
}
