// Effects that move pixels: MirrorHorizontal, FlipVertical and WaveDistort.
#include "graphics/EffBmp.h"
#include "graphics/EffBmpKernels.h"
#include "graphics/EffBmpMath.h"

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
    std::vector<double> shiftOfRow(static_cast<std::size_t>(h)), shiftOfColumn(static_cast<std::size_t>(w));
    for (int y = 0; y < h; ++y) shiftOfRow[y] = RatioVal * std::sin(double(y) / YDiv);
    for (int x = 0; x < w; ++x) shiftOfColumn[x] = RatioVal * std::sin(double(x) / XDiv);
    WavePicture(FBits, FRowBytes, w, h, shiftOfRow.data(), shiftOfColumn.data());
}
