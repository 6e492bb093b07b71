#include "Blitter.h"
#include "PixelPick.h"
#include "Raster.h"
#include "../GdiBlit.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>
#include <vector>

namespace {

bool IsPlain32(const Surface& s) {
    return s.bpp == 32 && s.masks[0] == 0xFF0000 && s.masks[1] == 0xFF00 && s.masks[2] == 0xFF;
}
bool IsPlain(const Surface& s) { return IsPlain32(s) || s.bpp == 24; }

// Raw 0x00RRGGBB of a 24 or 32-bit pixel, and back.
inline DWORD LoadRaw(const BYTE* row, int x, int bpp) {
    if (bpp == 32) {
        DWORD v;
        std::memcpy(&v, row + 4 * x, 4);
        return v & 0xFFFFFF;
    }
    const BYTE* p = row + 3 * x;
    return DWORD(p[0]) | (DWORD(p[1]) << 8) | (DWORD(p[2]) << 16);
}
inline void StoreRaw(BYTE* row, int x, int bpp, DWORD v) {
    if (bpp == 32) {
        std::memcpy(row + 4 * x, &v, 4);
        return;
    }
    BYTE* p = row + 3 * x;
    p[0] = BYTE(v), p[1] = BYTE(v >> 8), p[2] = BYTE(v >> 16);
}
inline COLORREF RawToColor(DWORD v) { return RGB(BYTE(v >> 16), BYTE(v >> 8), BYTE(v)); }
inline DWORD ColorToRaw(COLORREF c) { return DWORD(GetBValue(c)) | (DWORD(GetGValue(c)) << 8) | (DWORD(GetRValue(c)) << 16); }

// The common operations spelled out, so that their loops stay simple; the rest go by truth table.
inline DWORD Rop3(DWORD rop, DWORD p, DWORD s, DWORD d) {
    switch (rop) {
    case SRCCOPY: return s;
    case SRCAND: return s & d;
    case SRCPAINT: return s | d;
    case SRCINVERT: return s ^ d;
    case SRCERASE: return s & ~d & 0xFFFFFF;
    case NOTSRCCOPY: return ~s & 0xFFFFFF;
    case MERGEPAINT: return (~s | d) & 0xFFFFFF;
    case PATCOPY: return p;
    case PATINVERT: return p ^ d;
    case DSTINVERT: return ~d & 0xFFFFFF;
    case BLACKNESS: return 0;
    case WHITENESS: return 0xFFFFFF;
    default: return ApplyRop3(rop, p, s, d);
    }
}

inline int MapColumn(const SourceMap& m, int x) {
    if (!m.stretch) return x + m.x0;
    int i = x - m.dx;
    if (m.flipX) i = m.w - 1 - i;
    return m.sx + int((long long)i * m.sw / m.w);
}

int MapRow(const SourceMap& m, int y) {
    if (!m.stretch) return y + m.y0;
    int i = y - m.dy;
    if (m.flipY) i = m.h - 1 - i;
    return m.sy + int((long long)i * m.sh / m.h);
}

// One run of a same-depth or 24/32-bit blit: the operation and both depths are known at compile
// time, so the loop has no call and no switch per pixel. `cols` maps destination columns to
// source columns when stretching; otherwise source column = x + dx.
template <int InBytes, int OutBytes, class Op>
void FastRun(const BYTE* in, BYTE* out, int a, int b, int ox, int dx, const int* cols, Op op) {
    // cols holds the map from the run's destination column `a` on.
    for (int x = a; x < b; ++x) {
        const int sx = cols ? cols[x - a] : x + dx;
        DWORD s = 0, d;
        if (in) s = LoadRaw(in, sx, InBytes * 8);
        d = LoadRaw(out, x + ox, OutBytes * 8);
        StoreRaw(out, x + ox, OutBytes * 8, op(s, d));
    }
}

template <class Op>
void FastRunAny(int inBytes, int outBytes, const BYTE* in, BYTE* out, int a, int b, int ox, int dx, const int* cols, Op op) {
    if (outBytes == 4) {
        if (inBytes == 3) FastRun<3, 4>(in, out, a, b, ox, dx, cols, op);
        else FastRun<4, 4>(in, out, a, b, ox, dx, cols, op);
    } else {
        if (inBytes == 4) FastRun<4, 3>(in, out, a, b, ox, dx, cols, op);
        else FastRun<3, 3>(in, out, a, b, ox, dx, cols, op);
    }
}

void FastRunRop(DWORD rop, DWORD p, int inBytes, int outBytes, const BYTE* in, BYTE* out, int a, int b, int ox, int dx,
                const int* cols) {
    switch (rop) {
    case SRCCOPY: return FastRunAny(inBytes, outBytes, in, out, a, b, ox, dx, cols, [](DWORD s, DWORD) { return s; });
    case SRCAND: return FastRunAny(inBytes, outBytes, in, out, a, b, ox, dx, cols, [](DWORD s, DWORD d) { return s & d; });
    case SRCPAINT: return FastRunAny(inBytes, outBytes, in, out, a, b, ox, dx, cols, [](DWORD s, DWORD d) { return s | d; });
    case SRCINVERT: return FastRunAny(inBytes, outBytes, in, out, a, b, ox, dx, cols, [](DWORD s, DWORD d) { return s ^ d; });
    default:
        return FastRunAny(inBytes, outBytes, in, out, a, b, ox, dx, cols,
                          [rop, p](DWORD s, DWORD d) { return Rop3(rop, p, s, d); });
    }
}

// A constant result (a solid pattern, black or white) written along a run of plain pixels; a grey
// in 24 bits, white and black among them, is the same byte throughout.
void FillRun(BYTE* row, int a, int b, int bpp, DWORD v) {
    if (bpp == 24 && BYTE(v) == BYTE(v >> 8) && BYTE(v) == BYTE(v >> 16)) {
        std::memset(row + 3 * a, BYTE(v), size_t(b - a) * 3);
        return;
    }
    for (int x = a; x < b; ++x) StoreRaw(row, x, bpp, v);
}

void BytewiseRun(DWORD rop, const BYTE* __restrict in, BYTE* __restrict out, size_t n) {
    switch (rop) {
    case SRCAND: for (size_t i = 0; i < n; ++i) out[i] &= in[i]; break;
    case SRCPAINT: for (size_t i = 0; i < n; ++i) out[i] |= in[i]; break;
    default: for (size_t i = 0; i < n; ++i) out[i] ^= in[i]; break;
    }
}

} // namespace

BlitSource SourceOf(const DeviceContext& src) {
    BlitSource b;
    b.surface = src.target;
    b.monoTakesDcColors = !(src.s.bitmap && src.s.bitmap->isDib);
    b.bkColor = src.s.bkColor;
    return b;
}

BOOL BlitPixels(DeviceContext& dst, const RECT& r, const DeviceContext* src, const SourceMap& map, DWORD rop) {
    return BlitPixels(dst, r, src ? SourceOf(*src) : BlitSource{}, map, rop);
}

BOOL BlitPixels(DeviceContext& dst, const RECT& r, const BlitSource& source, const SourceMap& mapIn, DWORD rop) {
    if (!dst.target) return FALSE;
    if (r.left >= r.right || r.top >= r.bottom) return TRUE;
    Surface& out = *dst.target;
    const bool useS = RopUsesSource(rop) && source.surface;
    const bool useP = RopUsesPattern(rop);
    const bool useD = RopUsesDest(rop);
    const BrushObject* brush = dst.s.brush;

    // A copy within one surface reads a snapshot, so overlapping rectangles behave.
    std::optional<Surface> snapshot;
    const Surface* in = useS ? source.surface : nullptr;
    if (in == &out) {
        snapshot.emplace(out);
        in = &*snapshot;
    }
    SourceMap map = mapIn;

    const bool inMono = in && in->IsMono();
    const bool outMono = out.IsMono();
    // Colour of a source pixel as the destination sees it.
    auto sourceColor = [&](int sx, int sy) -> COLORREF {
        if (inMono && !outMono && source.monoTakesDcColors)
            return in->RawGet(sx, sy) ? dst.s.bkColor : dst.s.textColor;
        const COLORREF c = in->Get(sx, sy);
        if (outMono && !inMono) return c == source.bkColor ? 0xFFFFFF : 0;
        return c;
    };
    const bool fast = (!in || (IsPlain(*in) && !outMono)) && IsPlain(out);
    const bool solidPattern = !useP || !brush || brush->style == 0;
    const DWORD solidP = brush && brush->style == 0 ? ColorToRaw(brush->color) : 0;
    const int ox = dst.origin.x, oy = dst.origin.y;

    // Stretching maps each destination column once, not once per row.
    std::vector<int> cols;
    if (useS && map.stretch)
        for (int x = r.left; x < r.right; ++x) cols.push_back(MapColumn(map, x));

    // A stretched copy between 32-bit pictures repeats a run of the row above when it reads the
    // same source row (every other row when doubling): that run is copied.
    struct {
        int y = INT_MIN, sy = 0, a = 0, b = 0;
    } lastPick;
    const bool pick = fast && rop == SRCCOPY && map.stretch && useS && in->bpp == 32 && out.bpp == 32;

    const RECT box = dst.Clip().Bounds();
    const int top = std::max(r.top, box.top), bottom = std::min(r.bottom, box.bottom);
    for (int y = top; y < bottom; ++y) {
        int sy = 0;
        if (useS) {
            sy = MapRow(map, y);
            if (sy < 0 || sy >= in->height) continue;
        }
        BYTE* outRow = out.Row(y + oy);
        const BYTE* inRow = useS ? in->Row(sy) : nullptr;
        ForEachClippedRun(dst, y, r.left, r.right, [&](int a, int b) {
            if (useS) {
                // Keep to the columns that exist in the source.
                while (a < b && (MapColumn(map, a) < 0 || MapColumn(map, a) >= in->width)) ++a;
                while (b > a && (MapColumn(map, b - 1) < 0 || MapColumn(map, b - 1) >= in->width)) --b;
                if (a >= b) return;
            }
            if (pick) {
                BYTE* to = outRow + (a + ox) * 4;
                if (lastPick.y == y - 1 && lastPick.sy == sy && lastPick.a == a && lastPick.b == b)
                    std::memcpy(to, out.Row(y - 1 + oy) + (a + ox) * 4, size_t(b - a) * 4);
                else
                    PickColors32(inRow, in->width, to, cols.data() + (a - r.left), b - a);
                lastPick = {y, sy, a, b};
                return;
            }
            if (fast && rop == SRCCOPY && !map.stretch && in->bpp == out.bpp) {
                const int bytes = out.bpp / 8;
                std::memcpy(outRow + (a + ox) * bytes, inRow + MapColumn(map, a) * bytes, size_t(b - a) * bytes);
                return;
            }
            if (fast && !map.stretch && useS && in->bpp == out.bpp &&
                (rop == SRCAND || rop == SRCPAINT || rop == SRCINVERT)) {
                // Bitwise operations between equal layouts work byte by byte, which vectorises.
                const int bytes = out.bpp / 8;
                BytewiseRun(rop, inRow + (a + map.x0) * bytes, outRow + (a + ox) * bytes, size_t(b - a) * bytes);
                return;
            }
            if (fast && solidPattern && !useS && !useD) {
                FillRun(outRow, a + ox, b + ox, out.bpp, Rop3(rop, solidP, 0, 0));
                return;
            }
            if (fast && solidPattern) {
                FastRunRop(rop, solidP, useS ? in->bpp / 8 : 4, out.bpp / 8, inRow, outRow, a, b, ox,
                           map.stretch ? 0 : map.x0, map.stretch ? cols.data() + (a - r.left) : nullptr);
                return;
            }
            for (int x = a; x < b; ++x) {
                COLORREF p = 0;
                if (useP && brush) {
                    p = BrushColorAt(dst, *brush, x, y);
                    if (p == CLR_INVALID) p = dst.s.bkColor;
                }
                const COLORREF s = useS ? sourceColor(MapColumn(map, x), sy) : 0;
                const COLORREF d = useD ? out.Get(x + ox, y + oy) : 0;
                out.Set(x + ox, y + oy, Rop3(rop, p, s, d));
            }
        });
    }
    return TRUE;
}
