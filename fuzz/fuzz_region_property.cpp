// Feeds arbitrary bytes to the reader of the stored "Region" property; whatever it accepts must
// make a region whose own data reads back as the same region.
#include "graphics/RegionBuild.h"
#include "host/Exceptions.h"
#include "host/Streams.h"
#include "platform/GdiRegions.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TMemoryStream stream;
    stream.WriteBuffer(data, std::int64_t(size));
    stream.SetPosition(0);
    TRegionData block;
    try {
        block = ReadRegionProperty(stream);
    } catch (const EReadError&) {
        return 0;
    }
    const UniqueGdi<HRGN> region = RegionFromData(block);
    if (block.empty()) {
        if (region) std::abort();  // length 0 means no region
        return 0;
    }
    TMemoryStream written;
    WriteRegionProperty(written, region.get());
    written.SetPosition(0);
    const UniqueGdi<HRGN> again = RegionFromData(ReadRegionProperty(written));
    if (!EqualRgn(region.get(), again.get())) std::abort();
    return 0;
}
