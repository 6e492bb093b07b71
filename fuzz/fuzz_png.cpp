// Feeds arbitrary bytes to the PNG reader; whatever it accepts must survive a write and a re-read
// with the same pixels.
#include "platform/codecs/Png.h"

#include <cstdlib>
#include <stdexcept>

namespace {
constexpr std::size_t kMaxPixelBytes = std::size_t(1) << 20;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Surface s;
    try {
        s = DecodePng(data, size, kMaxPixelBytes);
    } catch (const std::runtime_error&) {
        return 0;
    }
    const std::vector<BYTE> file = EncodePng(s);
    const Surface again = DecodePng(file.data(), file.size(), kMaxPixelBytes);
    if (again.width != s.width || again.height != s.height) std::abort();
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            if (again.Get(x, y) != s.Get(x, y)) std::abort();
    return 0;
}
