#include "graphics/KeyColorCopy.h"

#include "host/Exceptions.h"
#include "platform/GdiGuards.h"

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vxkey {
namespace {

[[noreturn]] void NoRoom(int width, int height) {
    throw EOutOfResources("Cannot make a work picture of " + std::to_string(width) + " x " + std::to_string(height) +
                          " pixels");
}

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
        bmp_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        if (bmp_ && bits) dc_.reset(CreateCompatibleDC(nullptr));
        if (!dc_) NoRoom(width, height);
        selected_.emplace(dc_.get(), bmp_.get());
        bits_ = static_cast<std::uint32_t*>(bits);
    }

    HDC DC() const { return dc_.get(); }
    std::uint32_t* Row(int y) const { return bits_ + std::size_t(y) * std::size_t(width_); }

private:
    int width_;
    UniqueGdi<HBITMAP> bmp_;
    UniqueDC dc_;
    std::optional<SelectedObject> selected_;
    std::uint32_t* bits_ = nullptr;
};

// Rows first .. first + count - 1 of a bitmap as 24 or 32-bit pixels, blue first: the DIB
// section's own memory where its layout allows, else a 32-bit copy of those rows.
class SourceRows {
public:
    SourceRows(HBITMAP bitmap, const BITMAP& bm, int first, int count) : first_(first) {
        DIBSECTION ds{};
        if (GetObject(bitmap, sizeof(ds), &ds) == int(sizeof(ds)) && ds.dsBm.bmBits && Plain(ds)) {
            bytes_ = ds.dsBm.bmBitsPixel / 8;
            stride_ = ds.dsBm.bmWidthBytes;
            base_ = static_cast<const BYTE*>(ds.dsBm.bmBits);
            if (ds.dsBmih.biHeight > 0) {  // bottom-up
                base_ += std::ptrdiff_t(bm.bmHeight - 1) * stride_;
                stride_ = -stride_;
            }
            return;
        }
        bytes_ = 4;
        stride_ = std::ptrdiff_t(bm.bmWidth) * 4;
        copy_.reset(new (std::nothrow) std::uint32_t[std::size_t(bm.bmWidth) * std::size_t(count)]);
        if (!copy_) NoRoom(bm.bmWidth, count);
        BITMAPINFO info{};
        info.bmiHeader.biWidth = bm.bmWidth;
        info.bmiHeader.biHeight = -bm.bmHeight;  // top-down; scan lines count from the bottom
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        if (GetDIBits(nullptr, bitmap, UINT(bm.bmHeight - first - count), UINT(count), copy_.get(), &info,
                      DIB_RGB_COLORS) != count)
            throw EInvalidGraphic("Cannot read the pixels of the bitmap");
        base_ = reinterpret_cast<const BYTE*>(copy_.get()) - std::ptrdiff_t(first) * stride_;
    }
    int Bytes() const { return bytes_; }
    const BYTE* Row(int y) const { return base_ + std::ptrdiff_t(y) * stride_; }

private:
    static bool Plain(const DIBSECTION& ds) {
        if (ds.dsBm.bmBitsPixel == 24) return true;
        return ds.dsBm.bmBitsPixel == 32 &&
               (ds.dsBmih.biCompression == BI_RGB ||
                (ds.dsBitfields[0] == 0xFF0000 && ds.dsBitfields[1] == 0xFF00 && ds.dsBitfields[2] == 0xFF));
    }

    int first_;
    int bytes_ = 4;
    std::ptrdiff_t stride_ = 0;
    const BYTE* base_ = nullptr;
    std::unique_ptr<std::uint32_t[]> copy_;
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
    const long long from = std::max<long long>(destStart, visibleFrom);
    const long long to = std::min<long long>((long long)destStart + destSize, visibleTo);
    for (int d = int(from); d < to; ++d) {
        const long long s = start + (long long)(d - (long long)destStart) * size / destSize;
        if (s < 0) continue;
        if (s >= limit) break;
        if (map.source.empty()) map.first = d;
        map.source.push_back(int(s));
    }
    return map;
}

template <int Bytes>
inline std::uint32_t Load(const BYTE* p) {
    if constexpr (Bytes == 4) {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        return v & 0xFFFFFF;
    } else {
        return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16;
    }
}

// Every source pixel that is not the key replaces the destination pixel; `columns` holds the
// source byte offset of each destination column, or is empty for a 1:1 run from `first`.
template <int Bytes>
void Compose(const SourceRows& from, const AxisMap& rows, const std::vector<std::size_t>& columns, std::size_t first,
             const Dib32& onto, int w, std::uint32_t key) {
    for (std::size_t y = 0; y < rows.source.size(); ++y) {
        const BYTE* in = from.Row(rows.source[y]);
        std::uint32_t* out = onto.Row(int(y));
        if (columns.empty()) {
            const BYTE* run = in + first;
            for (int x = 0; x < w; ++x) {
                const std::uint32_t v = Load<Bytes>(run + std::size_t(x) * Bytes);
                out[x] = v != key ? v : out[x];
            }
        } else {
            for (int x = 0; x < w; ++x) {
                const std::uint32_t v = Load<Bytes>(in + columns[std::size_t(x)]);
                out[x] = v != key ? v : out[x];
            }
        }
    }
}

BITMAP Describe(HBITMAP bitmap) {
    BITMAP bm{};
    if (!bitmap || GetObjectType(bitmap) != OBJ_BITMAP || !GetObject(bitmap, sizeof(bm), &bm)) bm = BITMAP{};
    return bm;
}

} // namespace

void KeyColorCopy(HDC dest, const Area& to, HBITMAP source, const Area& area, COLORREF key) {
    const BITMAP bm = Describe(source);
    RECT clip;
    const int kind = GetClipBox(dest, &clip);
    if (kind == ERROR || kind == NULLREGION || bm.bmWidth <= 0 || bm.bmHeight <= 0) return;
    const AxisMap cols = MapAxis(to.left, to.width, clip.left, clip.right, area.left, area.width, bm.bmWidth);
    const AxisMap rows = MapAxis(to.top, to.height, clip.top, clip.bottom, area.top, area.height, bm.bmHeight);
    if (cols.source.empty() || rows.source.empty()) return;

    const int sy0 = rows.source.front(), sh = rows.source.back() - sy0 + 1;
    const SourceRows from(source, bm, sy0, sh);
    // The destination pixels beneath, as plain words.
    const int w = int(cols.source.size()), h = int(rows.source.size());
    const Dib32 onto(w, h);
    BitBlt(onto.DC(), 0, 0, w, h, dest, cols.first, rows.first, SRCCOPY);

    const std::uint32_t raw = std::uint32_t(GetRValue(key)) << 16 | std::uint32_t(GetGValue(key)) << 8 | GetBValue(key);
    // Rising positions spanning as many columns as there are are consecutive: a 1:1 run.
    const bool oneToOne = cols.source.back() - cols.source.front() + 1 == w;
    std::vector<std::size_t> columns;
    if (!oneToOne)
        for (int s : cols.source) columns.push_back(std::size_t(s) * std::size_t(from.Bytes()));
    const std::size_t first = std::size_t(cols.source.front()) * std::size_t(from.Bytes());
    if (from.Bytes() == 3) Compose<3>(from, rows, columns, first, onto, w, raw);
    else Compose<4>(from, rows, columns, first, onto, w, raw);
    BitBlt(dest, cols.first, rows.first, w, h, onto.DC(), 0, 0, SRCCOPY);
}

COLORREF BitmapPixel(HBITMAP bitmap, int x, int y) {
    const BITMAP bm = Describe(bitmap);
    if (x < 0 || y < 0 || x >= bm.bmWidth || y >= bm.bmHeight) return CLR_INVALID;
    const SourceRows row(bitmap, bm, y, 1);
    const std::uint32_t v = row.Bytes() == 3 ? Load<3>(row.Row(y) + 3 * std::size_t(x))
                                             : Load<4>(row.Row(y) + 4 * std::size_t(x));
    return RGB(BYTE(v >> 16), BYTE(v >> 8), BYTE(v));
}

} // namespace vxkey
