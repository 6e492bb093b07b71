// Region data from untrusted bytes: it is either rejected with RegionDataError or read into a
// region that ExtCreateRegion accepts too and that GetRegionData writes back unchanged.
#include "platform/Gdi.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Region region;
    try {
        region = ParseRegionData(data, size);
    } catch (const RegionDataError&) {
        return 0;
    }
    HRGN h = ExtCreateRegion(nullptr, DWORD(size), reinterpret_cast<const RGNDATA*>(data));
    if (!h || !(h->region == region)) std::abort();
    std::vector<BYTE> written(GetRegionData(h, 0, nullptr));
    if (GetRegionData(h, DWORD(written.size()), reinterpret_cast<RGNDATA*>(written.data())) != written.size())
        std::abort();
    if (!(ParseRegionData(written.data(), written.size()) == region)) std::abort();
    DeleteObject(h);
    return 0;
}
