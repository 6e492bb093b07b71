#include "graphics/RegionBuild.h"

#include "graphics/BMPUtils.h"
#include "host/ClassInfo.h"
#include "host/Exceptions.h"
#include "host/Streams.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "platform/GdiRegions.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <string>

VX_PLAIN_CLASS_INFO(TvxRegionType)

namespace {

constexpr std::size_t kHeaderBytes = 32, kRectBytes = 16;

void PutU32(BYTE* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = BYTE(v >> (8 * i));
}

// A zeroed block of `count` rectangles with the builders' header.
TRegionData EmptyBlock(std::size_t count, int width, int height) {
    TRegionData block(kHeaderBytes + kRectBytes * count, 0);
    PutU32(&block[0], kHeaderBytes);
    PutU32(&block[4], 1);  // rectangles
    PutU32(&block[8], std::uint32_t(count));
    PutU32(&block[24], std::uint32_t(width));
    PutU32(&block[28], std::uint32_t(height));
    return block;
}

// Writes the run (x0, y, x1, y + 1) at `at` and returns the place of the next one.
BYTE* PutRun(BYTE* at, int x0, int y, int x1) {
    PutU32(at, std::uint32_t(x0)), PutU32(at + 4, std::uint32_t(y));
    PutU32(at + 8, std::uint32_t(x1)), PutU32(at + 12, std::uint32_t(y + 1));
    return at + kRectBytes;
}

// The rectangles found, as a block.
TRegionData Block(const std::vector<RECT>& runs, int width, int height) {
    TRegionData block = EmptyBlock(runs.size(), width, height);
    BYTE* at = block.data() + kHeaderBytes;
    for (const RECT& r : runs) at = PutRun(at, r.left, r.top, r.right);
    return block;
}

// One rectangle per run of pixels that `inShape` accepts, row by row, left to right.
template <class InShape>
std::vector<RECT> Runs(const TFBitmap& picture, InShape inShape) {
    std::vector<RECT> runs;
    const int w = picture.Width();
    for (int y = 0; y < picture.Height(); ++y) {
        const BYTE* row = picture.Rows()[y];
        for (int x = 0; x < w;) {
            if (!inShape(row + 3 * x)) {
                ++x;
                continue;
            }
            int k = x;
            while (k < w && inShape(row + 3 * k)) ++k;
            runs.push_back(RECT{x, y, k, y + 1});
            x = k;
        }
    }
    return runs;
}

// A 1-bit picture read in place, 64 pixels a step. Masks of shaped windows are 1-bit and their
// runs are long: whole words that continue the pixel before them are skipped.
class OneBitMask {
public:
    // Nothing for pictures of other depths.
    static std::optional<OneBitMask> Of(TBitmap* mask) {
        DIBSECTION dib{};
        if (GetObject(mask->Handle(), sizeof dib, &dib) != int(sizeof dib) || dib.dsBm.bmBitsPixel != 1 ||
            !dib.dsBm.bmBits)
            return std::nullopt;
        RGBQUAD table[2]{};
        if (GetDIBColorTable(mask->Canvas()->Handle(), 0, 2, table) != 2) return std::nullopt;
        auto black = [&](int i) { return table[i].rgbRed == 0 && table[i].rgbGreen == 0 && table[i].rgbBlue == 0; };
        OneBitMask m;
        m.w = dib.dsBm.bmWidth, m.h = dib.dsBm.bmHeight, m.stride = dib.dsBm.bmWidthBytes;
        m.bottomUp = dib.dsBmih.biHeight > 0;
        m.bits = static_cast<const BYTE*>(dib.dsBm.bmBits);
        m.flip = black(1) ? 0 : ~std::uint64_t(0);
        m.allBlack = black(0) && black(1);
        return m;
    }

    int Width() const { return w; }
    int Height() const { return h; }

    // Calls run(x0, y, x1) for every horizontal run of black pixels, row by row, left to right.
    template <class Run>
    void Scan(Run run) const {
        if (allBlack) {
            for (int y = 0; y < h; ++y) run(0, y, w);
            return;
        }
        const int lastFullWord = w - 64;  // the last x0 whose word lies wholly inside the width
        for (int y = 0; y < h; ++y) {
            const BYTE* row = bits + std::size_t(bottomUp ? h - 1 - y : y) * std::size_t(stride);
            std::uint64_t before = 0;        // the pixel left of the word, at bit 63
            std::uint64_t unchanged = flip;  // the stored word that continues that pixel: no edge in it
            int start = 0;
            for (int x0 = 0; x0 < w; x0 += 64) {
                while (x0 <= lastFullWord && Load64(row + x0 / 8) == unchanged) x0 += 64;
                if (x0 >= w) break;
                std::uint64_t word = 0;  // the first pixel's byte first: big-endian
                std::memcpy(&word, row + x0 / 8, std::min<std::size_t>(8, std::size_t(stride - x0 / 8)));
                word = __builtin_bswap64(word) ^ flip;  // 1 for black, pixel x0 + i at bit 63 - i
                if (w - x0 < 64) word &= ~std::uint64_t(0) << (64 - (w - x0));  // past the width: not black
                // A bit for every pixel that differs from its left neighbour: where runs start and end.
                std::uint64_t edges = word ^ (word >> 1 | before);
                before = word << 63;
                unchanged = before ? ~flip : flip;
                while (edges) {
                    const int pos = std::countl_zero(edges);
                    if (word >> (63 - pos) & 1) start = x0 + pos;
                    else run(start, y, x0 + pos);
                    edges &= ~(std::uint64_t(1) << (63 - pos));
                }
            }
            if (before) run(start, y, w);  // a run to the row's end
        }
    }

private:
    static std::uint64_t Load64(const BYTE* at) {
        std::uint64_t v;
        std::memcpy(&v, at, 8);
        return v;
    }

    const BYTE* bits = nullptr;
    int w = 0, h = 0, stride = 0;
    bool bottomUp = false, allBlack = false;
    std::uint64_t flip = 0;
};

// Writes the runs straight into the block as they are found: no list of rectangles that is
// copied again. Room for two runs a row is made at once, which holds a shaped window's mask;
// beyond that the block grows geometrically.
TRegionData OneBitBlock(const OneBitMask& mask) {
    TRegionData block = EmptyBlock(0, mask.Width(), mask.Height());
    block.reserve(kHeaderBytes + kRectBytes * 2 * std::size_t(mask.Height()));
    mask.Scan([&block](int x0, int y, int x1) {
        const std::size_t at = block.size();
        block.resize(at + kRectBytes);
        PutRun(block.data() + at, x0, y, x1);
    });
    PutU32(&block[8], std::uint32_t((block.size() - kHeaderBytes) / kRectBytes));
    return block;
}

bool HasPixels(TBitmap* bitmap) { return bitmap && !bitmap->Empty() && bitmap->Width() > 0 && bitmap->Height() > 0; }

std::uint32_t Colour(const BYTE* p) { return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16; }

TRegionData DataOf(HRGN region) {
    const DWORD size = GetRegionData(region, 0, nullptr);
    TRegionData data(size);
    if (size == 0 || GetRegionData(region, size, reinterpret_cast<RGNDATA*>(data.data())) != size)
        throw EOutOfResources("Cannot read the data of a region");
    return data;
}

} // namespace

TRegionData MaskToRegionData(TBitmap* Mask) {
    if (!HasPixels(Mask)) return {};
    if (const auto oneBit = OneBitMask::Of(Mask)) return OneBitBlock(*oneBit);
    const TFBitmap copy(Mask->Handle());
    const auto runs = Runs(copy, [](const BYTE* p) { return p[0] + p[1] + p[2] == 0; });
    return Block(runs, copy.Width(), copy.Height());
}

TRegionData ColorKeyToRegionData(TBitmap* Picture) {
    if (!HasPixels(Picture)) return {};
    const TFBitmap copy(Picture->Handle());
    const int keyRow = copy.Height() - 2;
    // 24-bit colours never exceed 0xFFFFFF: outside the picture the key matches no pixel.
    const std::uint32_t key = keyRow >= 0 ? Colour(copy.Rows()[keyRow]) : 0xFFFFFFFFu;
    const auto runs = Runs(copy, [key](const BYTE* p) { return Colour(p) != key; });
    return Block(runs, copy.Width(), copy.Height());
}

TRegionData MaskToColumnRegionData(TBitmap* Mask) {
    if (!HasPixels(Mask)) return {};
    const TFBitmap copy(Mask->Handle());
    const int w = copy.Width(), h = copy.Height();
    const UniqueGdi<HRGN> region(CreateRectRgn(0, 0, w, h));
    auto cut = [&](int x, int top, int bottom) {
        if (top >= bottom) return;
        const UniqueGdi<HRGN> gap(CreateRectRgn(x, top, x + 1, bottom));
        CombineRgn(region.get(), region.get(), gap.get(), RGN_DIFF);
    };
    auto white = [&](int x, int y) {
        const BYTE* p = copy.Rows()[y] + 3 * x;
        return p[0] == 255 && p[1] == 255 && p[2] == 255;
    };
    for (int x = 0; x < w; ++x) {
        int last = 0;
        for (int j = 0; j < h;) {
            if (white(x, j)) {
                ++j;
                continue;
            }
            cut(x, last, j);  // the white gap above this run
            int k = j;
            while (k < h && !white(x, k)) ++k;
            last = j = k;
        }
        cut(x, last, h);  // the white tail, or the whole column when it has no run
    }
    return DataOf(region.get());
}

void WriteRegionProperty(TStream& Stream, HRGN Region) {
    const TRegionData data = Region ? DataOf(Region) : TRegionData{};
    BYTE length[4];
    PutU32(length, std::uint32_t(data.size()));
    Stream.WriteBuffer(length, 4);
    if (!data.empty()) Stream.WriteBuffer(data.data(), std::int64_t(data.size()));
}

TRegionData ReadRegionProperty(TStream& Stream) {
    BYTE length[4];
    Stream.ReadBuffer(length, 4);
    const std::uint32_t n = std::uint32_t(length[0]) | std::uint32_t(length[1]) << 8 |
                            std::uint32_t(length[2]) << 16 | std::uint32_t(length[3]) << 24;
    if (n == 0) return {};
    const std::int64_t left = Stream.Size() - Stream.Position();
    if (std::int64_t(n) > left)
        throw EReadError("Region: the stored length " + std::to_string(n) + " exceeds the " + std::to_string(left) +
                         " bytes that follow it");
    TRegionData data(n);
    Stream.ReadBuffer(data.data(), n);
    try {
        ParseRegionData(data.data(), data.size());
    } catch (const RegionDataError& e) {
        throw EReadError(std::string("Region: ") + e.what());
    }
    return data;
}

UniqueGdi<HRGN> RegionFromData(const TRegionData& Data) {
    if (Data.empty()) return nullptr;
    UniqueGdi<HRGN> region(ExtCreateRegion(nullptr, DWORD(Data.size()), reinterpret_cast<const RGNDATA*>(Data.data())));
    if (!region) throw EOutOfResources("Cannot make a region from its data");
    return region;
}
