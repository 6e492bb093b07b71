// Image list data from window descriptions: malformed data must be refused with EReadError,
// without reading outside what is there or claiming memory without bound.
#include "host/Streams.h"
#include "host/stdctrls2/ImageList.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TMemoryStream stream;
    stream.WriteBuffer(data, std::int64_t(size));
    stream.SetPosition(0);
    TImageList list(nullptr);
    try {
        list.ReadData(stream);
    } catch (const EReadError&) {
    }
    return 0;
}
