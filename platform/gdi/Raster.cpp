/*
 * Writes pixels into a DC's target surface. Spans are clipped into runs by ForEachClippedRun,
 * shifted by the DC origin and written by WriteRun, which has fast paths for plain 32-bit and
 * 24-bit surfaces and falls back to per-pixel Encode, Get and Set otherwise. Non-solid brushes are
 * resolved pixel by pixel through BrushColorAt. BlendSpan mixes a colour in by per-pixel coverage.
 */
#include "Raster.h"

#include <algorithm>
#include <cstring>

namespace {

bool IsPlain32(const Surface& s) {
    // Only 32-bit surfaces with the standard red, green and blue masks can take raw 0x00RRGGBB
    // words; other masks go through Encode.
    return s.bpp == 32 && s.masks[0] == 0xFF0000 && s.masks[1] == 0xFF00 && s.masks[2] == 0xFF;
}

// Raw 0x00RRGGBB for 24 and 32-bit pixels from a COLORREF.
DWORD ToRaw(COLORREF c) { return DWORD(GetBValue(c)) | (DWORD(GetGValue(c)) << 8) | (DWORD(GetRValue(c)) << 16); }

// The 8 x 8 hatch patterns: true where the hatch line is.
bool HatchBit(int hatch, int x, int y) {
    switch (hatch) {
    case 0: return y == 7;                         // HS_HORIZONTAL
    case 1: return x == 7;                         // HS_VERTICAL
    case 2: return x == y;                         // HS_FDIAGONAL, "\"
    case 3: return x + y == 7;                     // HS_BDIAGONAL, "/"
    case 4: return x == 7 || y == 7;               // HS_CROSS
    case 5: return x == y || x + y == 7;           // HS_DIAGCROSS
    default: return false;
    }
}

int Mod(int v, int m) {
    const int r = v % m;
    // C++ % keeps the dividend's sign, so -3 % 8 is -3; adding m gives 5, so hatches and patterns
    // stay continuous left of and above the brush origin.
    return r < 0 ? r + m : r;
}

// Writes colour c over target row ty, columns [tx0, tx1), combined by rop2.
void WriteRun(Surface& s, int ty, int tx0, int tx1, COLORREF c, int rop2) {
    if (rop2 == R2_NOP) return;
    // These four ignore the destination, so the colour is resolved once and the run becomes a
    // plain fill.
    const bool copy = rop2 == R2_COPYPEN || rop2 == R2_BLACK || rop2 == R2_WHITE || rop2 == R2_NOTCOPYPEN;
    if (copy) c = ApplyRop2(rop2, c, 0);
    BYTE* row = s.Row(ty);
    if (IsPlain32(s)) {
        auto* p = reinterpret_cast<DWORD*>(row) + tx0;
        const int n = tx1 - tx0;
        if (copy) {
            std::fill_n(p, n, ToRaw(c));
        } else {
            // Bitwise operations commute with the byte order, so they run on raw values.
            const DWORD pen = ToRaw(c);
            // Masking drops the destination's fourth byte; ApplyRop2 masks its result too, so the
            // stored fourth byte is 0.
            for (int i = 0; i < n; ++i) p[i] = (ApplyRop2(rop2, pen, p[i] & 0xFFFFFF));
        }
        return;
    }
    if (s.bpp == 24) {
        const DWORD pen = ToRaw(c);
        BYTE* p = row + 3 * tx0;
        for (int x = tx0; x < tx1; ++x, p += 3) {
            DWORD d = copy ? pen : ApplyRop2(rop2, pen, DWORD(p[0]) | (DWORD(p[1]) << 8) | (DWORD(p[2]) << 16));
            p[0] = BYTE(d), p[1] = BYTE(d >> 8), p[2] = BYTE(d >> 16);
        }
        return;
    }
    // For other depths, copies encode the colour once and store it raw; other operations read each
    // pixel back as a COLORREF, combine it and re-encode it.
    if (copy) {
        const DWORD v = s.Encode(c);
        for (int x = tx0; x < tx1; ++x) s.RawSet(x, ty, v);
        return;
    }
    for (int x = tx0; x < tx1; ++x) s.Set(x, ty, ApplyRop2(rop2, c, s.Get(x, ty)));
}

} // namespace

void FillSpan(DeviceContext& dc, int y, int x0, int x1, COLORREF c, int rop2) {
    Surface& s = *dc.target;
    // The clip is tested in the DC's coordinates, and the origin offset is applied only to the
    // surface row and columns written.
    const int ty = y + dc.origin.y, ox = dc.origin.x;
    ForEachClippedRun(dc, y, x0, x1, [&](int a, int b) { WriteRun(s, ty, a + ox, b + ox, c, rop2); });
}

void PlotPixel(DeviceContext& dc, int x, int y, COLORREF c, int rop2) { FillSpan(dc, y, x, x + 1, c, rop2); }

COLORREF BrushColorAt(const DeviceContext& dc, const BrushObject& brush, int x, int y) {
    switch (brush.style) {
    case 0: return brush.color; // BS_SOLID
    case 2: {                   // BS_HATCHED
        if (HatchBit(brush.hatch, Mod(x - dc.s.brushOrg.x, 8), Mod(y - dc.s.brushOrg.y, 8))) return brush.color;
        // bkMode 2 paints the gaps between hatch lines in the background colour; in any other
        // mode, CLR_INVALID tells callers to leave the destination alone.
        return dc.s.bkMode == 2 ? dc.s.bkColor : CLR_INVALID;
    }
    case 3: { // BS_PATTERN
        const Surface& p = brush.pattern;
        // An empty pattern falls back to the brush colour, which also keeps Mod from dividing by
        // zero.
        if (!p.width || !p.height) return brush.color;
        const int px = Mod(x - dc.s.brushOrg.x, p.width), py = Mod(y - dc.s.brushOrg.y, p.height);
        // A monochrome pattern takes the DC's colours: clear bits text, set bits background.
        if (p.IsMono()) return p.RawGet(px, py) ? dc.s.bkColor : dc.s.textColor;
        return p.Get(px, py);
    }
    default: return CLR_INVALID; // BS_NULL
    }
}

void FillSpanBrush(DeviceContext& dc, int y, int x0, int x1, const BrushObject& brush, int rop2) {
    // Style 1 is the null brush. Solid brushes skip the per-pixel colour lookup.
    if (brush.style == 1) return;
    if (brush.style == 0) return FillSpan(dc, y, x0, x1, brush.color, rop2);
    Surface& s = *dc.target;
    const int ty = y + dc.origin.y, ox = dc.origin.x;
    ForEachClippedRun(dc, y, x0, x1, [&](int a, int b) {
        for (int x = a; x < b; ++x) {
            const COLORREF c = BrushColorAt(dc, brush, x, y);
            // Each pixel is its own one-wide run because the colour may change every column;
            // CLR_INVALID leaves the destination untouched.
            if (c != CLR_INVALID) WriteRun(s, ty, x + ox, x + ox + 1, c, rop2);
        }
    });
}

void FillRectBrush(DeviceContext& dc, const RECT& r, const BrushObject& brush, int rop2) {
    if (brush.style == 1 || r.left >= r.right) return;
    // Only rows inside the clip's bounding box are visited; columns are left to the per-row clip.
    const RECT box = dc.Clip().Bounds();
    const int top = std::max(r.top, box.top), bottom = std::min(r.bottom, box.bottom);
    for (int y = top; y < bottom; ++y) FillSpanBrush(dc, y, r.left, r.right, brush, rop2);
}

void BlendSpan(DeviceContext& dc, int y, int x0, const BYTE* coverage, int n, COLORREF c) {
    Surface& s = *dc.target;
    const int ty = y + dc.origin.y, ox = dc.origin.x;
    const int cr = GetRValue(c), cg = GetGValue(c), cb = GetBValue(c);
    // Moves dst toward src by k/255, rounded to nearest: dst 0, src 255, k 128 gives (32640 + 127)
    // / 255 = 128. The ±127 follows the sign because division truncates toward zero.
    auto mix = [](int dst, int src, int k) { return dst + ((src - dst) * k + (src > dst ? 127 : -127)) / 255; };
    if (IsPlain32(s) || s.bpp == 24) {
        // Blue, green, red in memory order; a 32-bit pixel's fourth byte is cleared as by any write.
        const int bytes = s.bpp / 8;
        BYTE* row = s.Row(ty);
        ForEachClippedRun(dc, y, x0, x0 + n, [&](int a, int b) {
            for (int x = a; x < b; ++x) {
                const int k = coverage[x - x0];
                if (!k) continue;
                BYTE* p = row + std::ptrdiff_t(x + ox) * bytes;
                p[0] = BYTE(k == 255 ? cb : mix(p[0], cb, k));
                p[1] = BYTE(k == 255 ? cg : mix(p[1], cg, k));
                p[2] = BYTE(k == 255 ? cr : mix(p[2], cr, k));
                if (bytes == 4) p[3] = 0;
            }
        });
        return;
    }
    ForEachClippedRun(dc, y, x0, x0 + n, [&](int a, int b) {
        for (int x = a; x < b; ++x) {
            const int k = coverage[x - x0];
            if (!k) continue;
            const int tx = x + ox;
            if (k == 255) {
                WriteRun(s, ty, tx, tx + 1, c, R2_COPYPEN);
                continue;
            }
            const COLORREF d = s.Get(tx, ty);
            s.Set(tx, ty, RGB(mix(GetRValue(d), cr, k), mix(GetGValue(d), cg, k), mix(GetBValue(d), cb, k)));
        }
    });
}
