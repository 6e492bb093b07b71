// Device-dependent bitmaps and DIB sections, and moving device-independent pixels in and out.
#include "GdiBitmaps.h"
#include "GdiBlit.h"
#include "GdiDC.h"
#include "gdi/Blitter.h"
#include "gdi/IndexedRows.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Reads the layout a BITMAPINFO describes into `fmt` (geometry, colour table, masks) without
// allocating pixels. False for layouts we do not handle.
bool ReadFormat(const BITMAPINFO* info, Surface& fmt) {
    if (!info) return false;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biWidth <= 0 || h.biHeight == 0) return false;
    const int bpp = h.biBitCount;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
    if (h.biCompression != BI_RGB && !(h.biCompression == BI_BITFIELDS && (bpp == 16 || bpp == 32))) return false;
    if (h.biHeight == INT32_MIN) return false;
    fmt = Surface::View(h.biWidth, std::abs(h.biHeight), bpp, h.biHeight < 0, nullptr);
    const BYTE* after = reinterpret_cast<const BYTE*>(info) + h.biSize;
    if (bpp <= 8) {
        const DWORD max = 1u << bpp;
        const DWORD n = h.biClrUsed && h.biClrUsed < max ? h.biClrUsed : max;
        fmt.colors.assign(n, RGBQUAD{});
        std::memcpy(fmt.colors.data(), after, n * sizeof(RGBQUAD));
    } else if (h.biCompression == BI_BITFIELDS) {
        std::memcpy(fmt.masks, after, sizeof(fmt.masks));
    }
    return true;
}

std::size_t ImageBytes(const Surface& fmt) { return std::size_t(fmt.stride) * std::size_t(fmt.height); }

BitmapObject* NewBitmap(int w, int h, int bpp, bool topDown, bool dib) {
    auto* b = new BitmapObject;
    if (!b->surface.Allocate(w, h, bpp, topDown)) {
        delete b;
        return nullptr;
    }
    b->isDib = dib;
    return b;
}

// Copies rows between two layouts: bytes as they are when both share the layout, else through
// 0x00RRGGBB values, with indexed sources looked up in a table made once.
class RowConverter {
public:
    RowConverter(const Surface& from, Surface& to) : from_(from), to_(to), width_(std::min(from.width, to.width)) {
        same_ = from.bpp == to.bpp && from.colors.size() == to.colors.size() &&
                std::memcmp(from.masks, to.masks, sizeof(from.masks)) == 0 &&
                (from.bpp > 8 || std::memcmp(from.colors.data(), to.colors.data(),
                                             from.colors.size() * sizeof(RGBQUAD)) == 0);
        if (!same_) rgb_.resize(std::size_t(width_));
        if (from.bpp <= 8)
            for (std::size_t i = 0; i < from.colors.size() && i < 256; ++i) {
                const RGBQUAD& c = from.colors[i];
                lut_[i] = DWORD(c.rgbBlue) | (DWORD(c.rgbGreen) << 8) | (DWORD(c.rgbRed) << 16);
                palette_.blue[i] = c.rgbBlue, palette_.green[i] = c.rgbGreen, palette_.red[i] = c.rgbRed;
            }
    }

    void Convert(int fy, int ty) {
        if (same_) {
            std::memcpy(to_.Row(ty), from_.Row(fy), std::size_t((width_ * from_.bpp + 7) / 8));
            return;
        }
        if (to_.bpp == 24 && from_.bpp <= 8) return IndexedRowTo24(from_.Row(fy), to_.Row(ty), width_, from_.bpp, palette_);
        if (from_.bpp == 8) {
            const BYTE* in = from_.Row(fy);
            for (int x = 0; x < width_; ++x) rgb_[std::size_t(x)] = lut_[in[x]];
        } else {
            from_.ReadRowRGB(fy, rgb_.data(), width_);
        }
        to_.WriteRowRGB(ty, rgb_.data(), width_);
    }

private:
    const Surface& from_;
    Surface& to_;
    int width_;
    bool same_;
    DWORD lut_[256] = {};
    IndexedPalette palette_;  // the same table by channel
    std::vector<DWORD> rgb_;
};

} // namespace

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT, void** bits, void*, DWORD) {
    if (bits) *bits = nullptr;
    Surface fmt;
    if (!ReadFormat(info, fmt)) return nullptr;
    BitmapObject* b = NewBitmap(fmt.width, fmt.height, fmt.bpp, fmt.topDown, true);
    if (!b) return nullptr;
    if (fmt.bpp <= 8) b->surface.colors = fmt.colors;
    std::memcpy(b->surface.masks, fmt.masks, sizeof(fmt.masks));
    if (bits) *bits = b->surface.bits;
    return b;
}

HBITMAP CreateBitmap(int width, int height, UINT, UINT bitsPerPixel, const void* bits) {
    if (width < 0 || height < 0) return nullptr;
    if (!width || !height) return NewBitmap(1, 1, 1, true, false);
    int bpp = int(bitsPerPixel);
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) bpp = 32;
    BitmapObject* b = NewBitmap(width, height, bpp, true, false);
    if (!b || !bits) return b;
    // The caller's rows are 2-byte aligned.
    const std::size_t inStride = std::size_t(((width * bpp + 15) / 16) * 2);
    const std::size_t rowBytes = std::size_t((width * bpp + 7) / 8);
    for (int y = 0; y < height; ++y)
        std::memcpy(b->surface.Row(y), static_cast<const BYTE*>(bits) + inStride * std::size_t(y), rowBytes);
    return b;
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    if (!dc || width < 0 || height < 0) return nullptr;
    if (!width || !height) return NewBitmap(1, 1, 1, true, false);
    const Surface* like = dc->target;
    if (!dc->isMemory || !like) return NewBitmap(width, height, 32, true, false);
    BitmapObject* b = NewBitmap(width, height, like->bpp, true, dc->s.bitmap && dc->s.bitmap->isDib);
    if (!b) return nullptr;
    b->surface.colors = like->colors;
    std::memcpy(b->surface.masks, like->masks, sizeof(like->masks));
    return b;
}

int GetDIBits(HDC, HBITMAP bmp, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT) {
    if (!bmp || !info || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER)) return 0;
    const Surface& from = bmp->surface;
    BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biBitCount == 0) {
        // Describe the bitmap itself; no colour table.
        h.biWidth = from.width;
        h.biHeight = from.height;
        h.biPlanes = 1;
        h.biBitCount = WORD(from.bpp);
        h.biCompression = BI_RGB;
        h.biSizeImage = DWORD(from.ByteSize());
        h.biClrUsed = 0;
        return from.height;
    }
    Surface fmt;
    const LONG askedHeight = h.biHeight;
    if (h.biHeight == 0 || h.biWidth <= 0) return 0;
    h.biCompression = h.biCompression == BI_BITFIELDS ? BI_BITFIELDS : BI_RGB;
    h.biClrUsed = 0;
    if (!ReadFormat(info, fmt)) return 0;
    // Indexed output uses the bitmap's own table when the depths match, else the default one.
    Surface out = Surface::View(h.biWidth, std::abs(askedHeight), h.biBitCount, askedHeight < 0, nullptr);
    if (h.biBitCount <= 8 && from.bpp == h.biBitCount) out.colors = from.colors;
    if (h.biCompression == BI_BITFIELDS) std::memcpy(out.masks, fmt.masks, sizeof(out.masks));
    h.biSizeImage = DWORD(ImageBytes(out));
    if (h.biBitCount <= 8) std::memcpy(info->bmiColors, out.colors.data(), out.colors.size() * sizeof(RGBQUAD));
    if (h.biCompression == BI_BITFIELDS) std::memcpy(info->bmiColors, out.masks, sizeof(out.masks));
    if (!bits) return from.height;

    // Scan lines count from the bottom of the bitmap: scan s is bitmap row height-1-s.
    // Scan lines are the bitmap's; the buffer holds the ones asked for.
    if (start >= UINT(from.height)) return 0;
    lines = std::min(lines, UINT(from.height) - start);
    // The caller's buffer holds just `lines` rows.
    Surface band = Surface::View(out.width, int(lines), out.bpp, out.topDown, static_cast<BYTE*>(bits));
    band.colors = out.colors;
    std::memcpy(band.masks, out.masks, sizeof(out.masks));
    int copied = 0;
    RowConverter convert(from, band);
    for (UINT i = 0; i < lines; ++i) {
        const int row = from.height - 1 - int(start + i);
        if (row < 0) continue;
        // In the band's own top-to-bottom order, scan start+i is row lines-1-i.
        convert.Convert(row, int(lines) - 1 - int(i));
        ++copied;
    }
    return copied;
}

namespace {

// A view of caller memory holding `lines` scan lines of the image `info` describes, starting at
// scan `start` (scans count from the bottom of the image).
bool BandView(const BITMAPINFO* info, const void* bits, UINT lines, Surface& band) {
    if (!bits || !ReadFormat(info, band)) return false;
    const Surface fmt = std::move(band);
    band = Surface::View(fmt.width, int(std::min<UINT>(lines, UINT(fmt.height))), fmt.bpp, fmt.topDown,
                         static_cast<BYTE*>(const_cast<void*>(bits)));
    band.colors = fmt.colors;
    std::memcpy(band.masks, fmt.masks, sizeof(fmt.masks));
    return band.height > 0;
}

} // namespace

int SetDIBits(HDC, HBITMAP bmp, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT) {
    if (!bmp) return 0;
    Surface band;
    if (!BandView(info, bits, lines, band)) return 0;
    Surface& to = bmp->surface;
    int written = 0;
    RowConverter convert(band, to);
    for (int i = 0; i < band.height; ++i) {
        const int row = to.height - 1 - int(start) - i;
        if (row < 0) break;
        convert.Convert(band.height - 1 - i, row);
        ++written;
    }
    return written;
}

int SetDIBitsToDevice(HDC dc, int xDest, int yDest, DWORD w, DWORD h, int xSrc, int ySrc, UINT startScan,
                      UINT lines, const void* bits, const BITMAPINFO* info, UINT) {
    if (!dc || !dc->target) return 0;
    Surface band;
    if (!BandView(info, bits, lines, band)) return 0;
    const int fullHeight = std::abs(info->bmiHeader.biHeight);
    // The source rectangle in top-to-bottom rows of the whole image: bottom-up images measure ySrc
    // from their lower-left corner.
    const int srcTop = band.topDown ? ySrc : fullHeight - ySrc - int(h);
    // The band holds scans [startScan, startScan + lines): whole-image row r is band row
    // r - (fullHeight - startScan - band.height) for bottom-up images, r - startScan for top-down.
    const int bandTop = band.topDown ? int(startScan) : fullHeight - int(startScan) - band.height;
    const POINT d = dc->ToDevice(xDest, yDest);
    SourceMap map;
    map.x0 = xSrc - d.x;
    map.y0 = srcTop - bandTop - d.y;
    BlitSource src;
    src.surface = &band;
    BlitPixels(*dc, RECT{d.x, d.y, d.x + LONG(w), d.y + LONG(h)}, src, map, SRCCOPY);
    return band.height;
}

int StretchDIBits(HDC dc, int xDest, int yDest, int wDest, int hDest, int xSrc, int ySrc, int wSrc, int hSrc,
                  const void* bits, const BITMAPINFO* info, UINT, DWORD rop) {
    if (!dc || !dc->target || !info) return 0;
    Surface band;
    if (!BandView(info, bits, UINT(std::abs(info->bmiHeader.biHeight)), band)) return 0;
    if (!wDest || !hDest || !wSrc || !hSrc) return 0;
    const bool flipX = (wDest < 0) != (wSrc < 0), flipY = (hDest < 0) != (hSrc < 0);
    if (wDest < 0) xDest += wDest + 1, wDest = -wDest;
    if (hDest < 0) yDest += hDest + 1, hDest = -hDest;
    if (wSrc < 0) xSrc += wSrc + 1, wSrc = -wSrc;
    if (hSrc < 0) ySrc += hSrc + 1, hSrc = -hSrc;
    const POINT d = dc->ToDevice(xDest, yDest);
    SourceMap map;
    map.stretch = true;
    map.dx = d.x, map.dy = d.y, map.w = wDest, map.h = hDest;
    map.sx = xSrc, map.sw = wSrc, map.sh = hSrc;
    // Bottom-up images measure ySrc from their lower-left corner.
    map.sy = band.topDown ? ySrc : band.height - ySrc - hSrc;
    map.flipX = flipX, map.flipY = flipY;
    BlitSource src;
    src.surface = &band;
    BlitPixels(*dc, RECT{d.x, d.y, d.x + wDest, d.y + hDest}, src, map, rop);
    return hSrc;
}

UINT GetDIBColorTable(HDC dc, UINT start, UINT count, RGBQUAD* colors) {
    if (!dc || !dc->s.bitmap || !dc->s.bitmap->isDib || !colors) return 0;
    const auto& table = dc->s.bitmap->surface.colors;
    if (start >= table.size()) return 0;
    count = std::min<UINT>(count, UINT(table.size()) - start);
    std::memcpy(colors, table.data() + start, count * sizeof(RGBQUAD));
    return count;
}

UINT SetDIBColorTable(HDC dc, UINT start, UINT count, const RGBQUAD* colors) {
    if (!dc || !dc->s.bitmap || !dc->s.bitmap->isDib || !colors) return 0;
    auto& table = dc->s.bitmap->surface.colors;
    if (start >= table.size()) return 0;
    count = std::min<UINT>(count, UINT(table.size()) - start);
    std::memcpy(table.data() + start, colors, count * sizeof(RGBQUAD));
    return count;
}
