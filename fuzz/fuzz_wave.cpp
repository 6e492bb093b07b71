// Wave images from outside: ParseWave must refuse what is malformed without reading outside.
#include "platform/Sound.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        ParseWave(data, size);
    } catch (const WaveFormatError&) {
    }
    return 0;
}
