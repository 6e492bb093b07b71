// The four-sample blur of TEffectBmp, whole picture or through a mask.
//
// Pixel (x, y) becomes the channel-wise quarter of the sum of the samples (left, up),
// (left, down), (right, up) and (right, down), where up = y - a (or y near the top),
// down = y + a (or H - y near the bottom), left = x - a (or x near the left edge) and
// right = x + a (or W - x near the right edge). Pixels are replaced in place from the top-left,
// so later pixels sample earlier results. A row that is neither its own up nor its own down row
// samples only other rows, so it may be computed in any order; only the few rows near the edges
// that sample themselves run strictly left to right.
#include "graphics/EffBmp.h"
#include "graphics/EffBmpKernels.h"

#include <algorithm>
#include <vector>


namespace {

struct BlurRow {
    BYTE* cur;
    const BYTE* up;
    const BYTE* down;
    int width, amount;
    const BYTE* keep;  // masked blur: per byte 0 where the mask is black, 0xFF where the pixel stays
};

inline BYTE QuarterSum(const BlurRow& r, int left, int right, int c) {
    return BYTE((r.up[3 * left + c] + r.down[3 * left + c] + r.up[3 * right + c] + r.down[3 * right + c]) >> 2);
}

// Pixels [x0, x1) one after another, each reading the row as it is at that moment.
void BlurInOrder(const BlurRow& r, int x0, int x1) {
    for (int x = x0; x < x1; ++x) {
        if (r.keep && r.keep[3 * x]) continue;
        const int left = x - r.amount >= 0 ? x - r.amount : x;
        const int right = x + r.amount < r.width ? x + r.amount : r.width - x;
        for (int c = 0; c < 3; ++c) r.cur[3 * x + c] = QuarterSum(r, left, right, c);
    }
}

void Blur(const BlurRow& r) {
    const int w = r.width, a = r.amount;
    if (r.up == r.cur || r.down == r.cur) return BlurInOrder(r, 0, w);
    // Columns [a, w - a) have both offsets inside; the edges use the fall-backs.
    const int inner0 = std::min(a, w), inner1 = std::max(w - a, inner0);
    BlurInOrder(r, 0, inner0);
    effbmp::BlurBytes(r.cur, r.up, r.down, r.keep, 3 * inner0, 3 * inner1, 3 * a);
    BlurInOrder(r, inner1, w);
}

// The blur's sample distance, clamped so that every sample lies inside a w x h picture.
int ClampAmount(int amount, int w, int h) { return std::clamp(amount, 0, std::max(std::min(w, h) - 1, 0)); }

} // namespace

void TEffectBmp::QuadBlur(int amount) {
    const int w = FWidth, h = FHeight, a = ClampAmount(amount, FWidth, FHeight);
    if (a == 0) return;
    for (int y = 0; y < h; ++y) {
        const int up = y - a >= 0 ? y - a : y;
        const int down = y + a < h ? y + a : h - y;
        Blur({ScanLine(y), ScanLine(up), ScanLine(down), w, a, nullptr});
    }
}

void TEffectBmp::QuadBlurMasked(const TEffectBmp& mask, int amount) {
    const int w = FWidth, h = FHeight, a = ClampAmount(amount, FWidth, FHeight);
    if (a == 0 || mask.FWidth != w || mask.FHeight < h) return;
    // The mask row is read before its row changes, so a picture may serve as its own mask.
    std::vector<BYTE> keep(std::size_t(w) * 3);
    for (int y = 0; y < h; ++y) {
        effbmp::MaskRow(mask.ScanLine(y), keep.data(), w);
        const int up = y - a >= 0 ? y - a : y;
        const int down = y + a < h ? y + a : h - y;
        Blur({ScanLine(y), ScanLine(up), ScanLine(down), w, a, keep.data()});
    }
}
