#include "graphics/KeyColorCopy.h"

#include "host/Exceptions.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace vxkey {
namespace {

// A 32-bit top-down DIB section in a memory DC of its own: rows of plain 0x00RRGGBB words.
class Dib32 {
public:
    Dib32(int width, int height) : width_(width) {
        BITMAPINFO info{};
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bmp_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        dc_ = bmp_ && bits ? CreateCompatibleDC(nullptr) : nullptr;
        if (!dc_) {
            if (bmp_) DeleteObject(bmp_);
            throw EOutOfResources("Cannot make a work picture of " + std::to_string(width) + " x " +
                                  std::to_string(height) + " pixels");
        }
        old_ = SelectObject(dc_, bmp_);
        bits_ = static_cast<std::uint32_t*>(bits);
    }
    ~Dib32() {
        SelectObject(dc_, old_);
        DeleteDC(dc_);
        DeleteObject(bmp_);
    }
    Dib32(const Dib32&) = delete;
    Dib32& operator=(const Dib32&) = delete;

    HDC DC() const { return dc_; }
    std::uint32_t* Row(int y) const { return bits_ + std::size_t(y) * std::size_t(width_); }

private:
    int width_;
    HBITMAP bmp_ = nullptr;
    HDC dc_ = nullptr;
    HGDIOBJ old_ = nullptr;
    std::uint32_t* bits_ = nullptr;
};

// One axis of the stretch: the destination positions [first, first + source.size()) that are
// visible and whose source positions (source[i], rising) lie inside the source picture.
struct AxisMap {
    int first = 0;
    std::vector<int> source;
};

// Destination offset i of a span `destSize` long takes source position start + i * size / destSize,
// the platform's nearest-neighbour rule.
AxisMap MapAxis(int destStart, int destSize, int visibleFrom, int visibleTo, int start, int size, int limit) {
    AxisMap map;
    const int from = std::max(destStart, visibleFrom), to = std::min(destStart + destSize, visibleTo);
    for (int d = from; d < to; ++d) {
        const int s = start + int((long long)(d - destStart) * size / destSize);
        if (s < 0) continue;
        if (s >= limit) break;
        if (map.source.empty()) map.first = d;
        map.source.push_back(s);
    }
    return map;
}

} // namespace

void KeyColorCopy(HDC dest, const Area& to, HDC source, int sourceWidth, int sourceHeight, const Area& area,
                  COLORREF key) {
    RECT clip;
    const int kind = GetClipBox(dest, &clip);
    if (kind == ERROR || kind == NULLREGION) return;
    const AxisMap cols = MapAxis(to.left, to.width, clip.left, clip.right, area.left, area.width, sourceWidth);
    const AxisMap rows = MapAxis(to.top, to.height, clip.top, clip.bottom, area.top, area.height, sourceHeight);
    if (cols.source.empty() || rows.source.empty()) return;

    // The source pixels that are reached, and the destination pixels beneath, as plain words.
    const int sx0 = cols.source.front(), sy0 = rows.source.front();
    const int sw = cols.source.back() - sx0 + 1, sh = rows.source.back() - sy0 + 1;
    const int w = int(cols.source.size()), h = int(rows.source.size());
    Dib32 from(sw, sh), onto(w, h);
    BitBlt(from.DC(), 0, 0, sw, sh, source, sx0, sy0, SRCCOPY);
    BitBlt(onto.DC(), 0, 0, w, h, dest, cols.first, rows.first, SRCCOPY);

    const std::uint32_t raw = std::uint32_t(GetRValue(key)) << 16 | std::uint32_t(GetGValue(key)) << 8 | GetBValue(key);
    const bool stretched = sw != w;
    std::vector<int> offsets;
    if (stretched)
        for (int s : cols.source) offsets.push_back(s - sx0);
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* in = from.Row(rows.source[std::size_t(y)] - sy0);
        std::uint32_t* out = onto.Row(y);
        if (!stretched) {
            for (int x = 0; x < w; ++x) {
                const std::uint32_t v = in[x] & 0xFFFFFF;
                out[x] = v != raw ? v : out[x];
            }
        } else {
            for (int x = 0; x < w; ++x) {
                const std::uint32_t v = in[offsets[std::size_t(x)]] & 0xFFFFFF;
                out[x] = v != raw ? v : out[x];
            }
        }
    }
    BitBlt(dest, cols.first, rows.first, w, h, onto.DC(), 0, 0, SRCCOPY);
}

} // namespace vxkey
