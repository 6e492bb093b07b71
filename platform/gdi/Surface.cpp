/*
 * Converts colours between COLORREF and each depth's raw pixel encoding, and tracks who owns the
 * pixel memory. Allocate and View set the geometry, the default colour table and the channel
 * masks. Row maps a logical row to memory for either row order, and RawGet and RawSet pack pixels
 * there. Encode and Decode translate raw values, and Get and Set join the two steps. The row
 * conversions skip per-pixel decoding for 8-bit indexed, 24-bit and standard 32-bit layouts.
 */
#include "Surface.h"

#include <bit>
#include <cstring>

namespace {

// The sixteen classic colours, in the order of the standard 4-bit palette.
constexpr COLORREF kVga[16] = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

// RGBQUAD stores blue, green, red and then a reserved byte, hence this argument order.
RGBQUAD Quad(COLORREF c) { return RGBQUAD{GetBValue(c), GetGValue(c), GetRValue(c), 0}; }

// Depths above 8 bits get an empty table.
std::vector<RGBQUAD> DefaultColors(int bpp) {
    std::vector<RGBQUAD> t;
    if (bpp == 1) {
        t = {Quad(0x000000), Quad(0xFFFFFF)};
    } else if (bpp == 4) {
        for (COLORREF c : kVga) t.push_back(Quad(c));
    } else if (bpp == 8) {
        // The sixteen classic colours, then a 6 x 6 x 6 colour cube, then greys.
        for (COLORREF c : kVga) t.push_back(Quad(c));
        // Each channel steps by 51 from 0 to 255 (5 x 51), so the cube adds 216 entries after the
        // 16 classic colours.
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b) t.push_back(Quad(RGB(r * 51, g * 51, b * 51)));
        // The remaining 24 slots (256 - 16 - 216) become greys from 8 up to 238, in steps of 10.
        for (int i = 0; t.size() < 256; ++i) t.push_back(Quad(RGB(i * 10 + 8, i * 10 + 8, i * 10 + 8)));
    }
    return t;
}

// Extracts the channel under `mask` and scales it to 8 bits.
BYTE Channel(DWORD v, DWORD mask) {
    if (!mask) return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    DWORD c = (v & mask) >> shift;
    if (bits >= 8) return BYTE(c >> (bits - 8));
    // Replicate the high bits so that full scale maps to 255.
    DWORD out = 0;
    // Example for a 5-bit channel at full scale, c = 31: at = 3 adds 31 << 3 = 248, at = -2 adds
    // 31 >> 2 = 7, giving 255, while c = 0 still gives 0.
    for (int at = 8 - bits; at > -bits; at -= bits) out |= at >= 0 ? c << at : c >> -at;
    return BYTE(out);
}

// Works as the inverse of Channel, by truncation: 255 under mask 0x7C00 becomes 255 >> 3 = 31,
// then shifted left by 10 to 0x7C00.
DWORD Pack(BYTE c, DWORD mask) {
    if (!mask) return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    DWORD v = bits >= 8 ? DWORD(c) << (bits - 8) : DWORD(c) >> (8 - bits);
    return (v << shift) & mask;
}

} // namespace

Surface& Surface::operator=(const Surface& o) {
    if (this == &o) return *this;
    width = o.width, height = o.height, bpp = o.bpp, stride = o.stride, topDown = o.topDown;
    colors = o.colors;
    for (int i = 0; i < 3; ++i) masks[i] = o.masks[i];
    // Copies only stride x height bytes, so the result owns its pixels even when the source was a
    // view; a source without pixels leaves bits null.
    if (o.bits)
        storage.assign(o.bits, o.bits + o.ByteSize());
    else
        storage.clear();
    bits = o.bits ? storage.data() : nullptr;
    return *this;
}

Surface& Surface::operator=(Surface&& o) noexcept {
    if (this == &o) return *this;
    width = o.width, height = o.height, bpp = o.bpp, stride = o.stride, topDown = o.topDown;
    colors = std::move(o.colors);
    for (int i = 0; i < 3; ++i) masks[i] = o.masks[i];
    // Decided before the move, because afterwards o.storage no longer holds the buffer; a view
    // keeps pointing at the caller's memory.
    const bool owned = o.bits && o.bits == o.storage.data();
    storage = std::move(o.storage);
    bits = owned ? storage.data() : o.bits;
    o.bits = nullptr;
    o.width = o.height = 0;
    return *this;
}

// Nothing is validated or allocated here; masks for depths other than 16 and 32 keep their zero
// defaults.
Surface Surface::View(int w, int h, int depth, bool topDownRows, BYTE* pixels) {
    Surface s;
    s.width = w, s.height = h, s.bpp = depth, s.topDown = topDownRows;
    s.stride = StrideFor(w, depth);
    s.bits = pixels;
    s.colors = DefaultColors(depth);
    if (depth == 16) s.masks[0] = 0x7C00, s.masks[1] = 0x03E0, s.masks[2] = 0x001F;
    if (depth == 32) s.masks[0] = 0xFF0000, s.masks[1] = 0x00FF00, s.masks[2] = 0x0000FF;
    return s;
}

bool Surface::Allocate(int w, int h, int depth, bool topDownRows) {
    if (w <= 0 || h <= 0) return false;
    if (depth != 1 && depth != 4 && depth != 8 && depth != 16 && depth != 24 && depth != 32) return false;
    // Computed in size_t so that large widths cannot overflow int. Example: 3 pixels at 24 bpp is
    // 72 bits, rounded up to 3 words, which is 12 bytes.
    const std::size_t rowBytes = std::size_t(((std::size_t(w) * std::size_t(depth) + 31) / 32) * 4);
    // Checks rowBytes x h against the limit by division, so an overflowing product is never
    // formed.
    if (rowBytes > kMaxBytes || std::size_t(h) > kMaxBytes / rowBytes) return false;
    // Fields change only after every check passes, so a failed call leaves the surface as it was.
    width = w;
    height = h;
    bpp = depth;
    stride = int(rowBytes);
    topDown = topDownRows;
    storage.assign(rowBytes * std::size_t(h), 0);
    bits = storage.data();
    colors = DefaultColors(depth);
    if (depth == 16) {
        masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
    } else if (depth == 32) {
        masks[0] = 0xFF0000, masks[1] = 0x00FF00, masks[2] = 0x0000FF;
    } else {
        masks[0] = masks[1] = masks[2] = 0;
    }
    return true;
}

// x and y are not checked here; Contains tests them.
DWORD Surface::RawGet(int x, int y) const {
    const BYTE* row = Row(y);
    switch (bpp) {
    // Sub-byte pixels are packed most significant first: at 1 bpp, x = 0 is bit 7, and at 4 bpp an
    // even x is the high nibble.
    case 1: return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case 4: return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF;
    case 8: return row[x];
    case 16: return DWORD(row[2 * x]) | (DWORD(row[2 * x + 1]) << 8);
    case 24: return DWORD(row[3 * x]) | (DWORD(row[3 * x + 1]) << 8) | (DWORD(row[3 * x + 2]) << 16);
    default: {
        DWORD v;
        std::memcpy(&v, row + 4 * x, 4);
        return v;
    }
    }
}

void Surface::RawSet(int x, int y, DWORD v) {
    BYTE* row = Row(y);
    switch (bpp) {
    case 1: {
        const BYTE bit = BYTE(0x80 >> (x & 7));
        // The read-modify-write keeps the neighbouring pixels that share the byte.
        row[x >> 3] = (v & 1) ? (row[x >> 3] | bit) : (row[x >> 3] & ~bit);
        break;
    }
    case 4: {
        BYTE& b = row[x >> 1];
        b = (x & 1) ? BYTE((b & 0xF0) | (v & 0xF)) : BYTE((b & 0x0F) | ((v & 0xF) << 4));
        break;
    }
    case 8: row[x] = BYTE(v); break;
    case 16: row[2 * x] = BYTE(v), row[2 * x + 1] = BYTE(v >> 8); break;
    case 24: row[3 * x] = BYTE(v), row[3 * x + 1] = BYTE(v >> 8), row[3 * x + 2] = BYTE(v >> 16); break;
    default: std::memcpy(row + 4 * x, &v, 4); break;
    }
}

DWORD Surface::Encode(COLORREF c) const {
    switch (bpp) {
    case 1:
    case 4:
    case 8: {
        // Nearest entry of the colour table; exact matches win at once.
        const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
        // Uses squared RGB distance. The strict comparison makes the lowest index win ties, and an
        // empty table yields 0.
        DWORD best = 0;
        int bestDist = 1 << 30;
        for (std::size_t i = 0; i < colors.size(); ++i) {
            const int dr = colors[i].rgbRed - r, dg = colors[i].rgbGreen - g, db = colors[i].rgbBlue - b;
            const int d = dr * dr + dg * dg + db * db;
            if (d < bestDist) {
                bestDist = d, best = DWORD(i);
                if (!d) break;
            }
        }
        return best;
    }
    case 24: return DWORD(GetBValue(c)) | (DWORD(GetGValue(c)) << 8) | (DWORD(GetRValue(c)) << 16);
    default:
        // The standard 8-8-8 masks share the 24-bit layout; 16 bpp and any other masks go through
        // Pack one channel at a time.
        if (bpp == 32 && masks[0] == 0xFF0000 && masks[1] == 0xFF00 && masks[2] == 0xFF)
            return DWORD(GetBValue(c)) | (DWORD(GetGValue(c)) << 8) | (DWORD(GetRValue(c)) << 16);
        return Pack(GetRValue(c), masks[0]) | Pack(GetGValue(c), masks[1]) | Pack(GetBValue(c), masks[2]);
    }
}

COLORREF Surface::Decode(DWORD v) const {
    switch (bpp) {
    case 1:
    case 4:
    case 8: {
        if (v >= colors.size()) return 0;
        const RGBQUAD& q = colors[v];
        return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
    }
    case 24: return RGB(BYTE(v >> 16), BYTE(v >> 8), BYTE(v));
    default:
        if (bpp == 32 && masks[0] == 0xFF0000 && masks[1] == 0xFF00 && masks[2] == 0xFF)
            return RGB(BYTE(v >> 16), BYTE(v >> 8), BYTE(v));
        return RGB(Channel(v, masks[0]), Channel(v, masks[1]), Channel(v, masks[2]));
    }
}

namespace {
inline DWORD RgbOf(COLORREF c) { return DWORD(GetBValue(c)) | (DWORD(GetGValue(c)) << 8) | (DWORD(GetRValue(c)) << 16); }
inline COLORREF ColorOf(DWORD v) { return RGB(BYTE(v >> 16), BYTE(v >> 8), BYTE(v)); }
} // namespace

// count is not checked against width. The lookup table is rebuilt on each call, and indices beyond
// the colour table read as 0.
void Surface::ReadRowRGB(int y, DWORD* out, int count) const {
    const BYTE* row = Row(y);
    if (bpp <= 8) {
        DWORD lut[256] = {};
        for (std::size_t i = 0; i < colors.size() && i < 256; ++i)
            lut[i] = DWORD(colors[i].rgbBlue) | (DWORD(colors[i].rgbGreen) << 8) | (DWORD(colors[i].rgbRed) << 16);
        if (bpp == 8) {
            for (int x = 0; x < count; ++x) out[x] = lut[row[x]];
        } else {
            for (int x = 0; x < count; ++x) out[x] = lut[RawGet(x, y)];
        }
    } else if (bpp == 24) {
        for (int x = 0; x < count; ++x, row += 3) out[x] = DWORD(row[0]) | (DWORD(row[1]) << 8) | (DWORD(row[2]) << 16);
    } else if (bpp == 32 && masks[0] == 0xFF0000 && masks[1] == 0xFF00 && masks[2] == 0xFF) {
        std::memcpy(out, row, std::size_t(count) * 4);
        // Clears the top byte that memcpy carried over.
        for (int x = 0; x < count; ++x) out[x] &= 0xFFFFFF;
    } else {
        for (int x = 0; x < count; ++x) out[x] = RgbOf(Get(x, y));
    }
}

void Surface::WriteRowRGB(int y, const DWORD* in, int count) {
    BYTE* row = Row(y);
    if (bpp == 24) {
        for (int x = 0; x < count; ++x, row += 3) row[0] = BYTE(in[x]), row[1] = BYTE(in[x] >> 8), row[2] = BYTE(in[x] >> 16);
    } else if (bpp == 32 && masks[0] == 0xFF0000 && masks[1] == 0xFF00 && masks[2] == 0xFF) {
        // Copied as is, so the input's top byte lands in each pixel's unused byte.
        std::memcpy(row, in, std::size_t(count) * 4);
    } else {
        // Each pixel goes through Set; at indexed depths that means a colour-table search per
        // pixel.
        for (int x = 0; x < count; ++x) Set(x, y, ColorOf(in[x]));
    }
}
