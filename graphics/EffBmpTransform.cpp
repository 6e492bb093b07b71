// Effects that move pixels: MirrorHorizontal, FlipVertical and WaveDistort.
#include "graphics/EffBmp.h"
#include "graphics/EffBmpKernels.h"
#include "graphics/EffBmpMath.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using namespace effbmp;

void TEffectBmp::MirrorHorizontal() {
    for (int y = 0; y < FHeight; ++y) MirrorRow(ScanLine(y), FWidth);
}

void TEffectBmp::FlipVertical() {
    if (Empty()) return;
    const std::size_t bytes = std::size_t(FWidth) * 3;
    std::vector<BYTE> spare(bytes);
    for (int top = 0, bottom = FHeight - 1; top < bottom; ++top, --bottom) {
        std::memcpy(spare.data(), ScanLine(top), bytes);
        std::memcpy(ScanLine(top), ScanLine(bottom), bytes);
        std::memcpy(ScanLine(bottom), spare.data(), bytes);
    }
}

// Pixel (x, y) takes the original pixel (Round(RatioVal * sin(y / YDiv) + x), Round(RatioVal *
// sin(x / XDiv) + y)), each coordinate clamped into the picture. The sines depend on one
// coordinate each, so they are worked out once per row and once per column.
void TEffectBmp::WaveDistort(int XDiv, int YDiv, int RatioVal) {
    if (XDiv == 0 || YDiv == 0 || FSize == 0) return;
    const int w = FWidth, h = FHeight;
    const auto source = CreateCopy(*this);
    std::vector<double> shiftOfRow(static_cast<std::size_t>(h)), shiftOfColumn(static_cast<std::size_t>(w));
    for (int y = 0; y < h; ++y) shiftOfRow[y] = RatioVal * std::sin(double(y) / YDiv);
    for (int x = 0; x < w; ++x) shiftOfColumn[x] = RatioVal * std::sin(double(x) / XDiv);
    // Rows of the copy, so that a source row is found without a multiplication.
    std::vector<const BYTE*> rows(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) rows[y] = source->ScanLine(y);

    const double lastX = w - 1, lastY = h - 1;
    for (int y = 0; y < h; ++y) {
        BYTE* out = ScanLine(y);
        const double rowShift = shiftOfRow[y];
        for (int x = 0; x < w; ++x) {
            const int sx = int(std::clamp(RoundHalfEven(rowShift + x), 0.0, lastX));
            const int sy = int(std::clamp(RoundHalfEven(shiftOfColumn[x] + y), 0.0, lastY));
            const BYTE* in = rows[sy] + 3 * sx;
            out[3 * x] = in[0], out[3 * x + 1] = in[1], out[3 * x + 2] = in[2];
        }
    }
}
