// The row loops of TEffectBmp's effects that decide its speed. Each exists once per instruction
// set (SSE4, AVX2, AVX-512, plain C++) and the widest one the processor offers is chosen when
// first called, so the baseline x86-64 program runs everywhere. Every version gives the same
// bytes as the plain loop it stands for.
#pragma once
#include "platform/WinTypes.h"

#include <cstdint>
#include <vector>

namespace effbmp {

// row[i] = clamp(Round(keep * row[i] + take * with[i])) for i < bytes, the products and their
// sum in doubles, exact halves rounded to even. `with` is `row` itself or does not overlap it.
void WeighRow(BYTE* row, const BYTE* with, int bytes, double keep, double take);
// WeighRow in less time, the same bytes: in fixed point where that decides a byte, in doubles
// for the few bytes near a rounding boundary (see EffBmpBlendRows.cpp).
void BlendRow(BYTE* row, const BYTE* with, int bytes, double keep, double take);
// The same with a pair of weights per byte.
void WeighRowPerByte(BYTE* row, const BYTE* with, const double* keep, const double* take, int bytes);
// row[i] = clamp(Round(keep[i] * row[i] + add[i])): WeighRowPerByte with the products of the
// other row worked out before.
void WeighRowAdding(BYTE* row, const double* keep, const double* add, int bytes);

// Weights per byte of a row as WeighRowPerByte (keep, take) or WeighRowAdding (keep, take as the
// addends) takes them, with their images in 24-bit fixed point for GradeRowPerByte and
// GradeRowAdding and the bytes whose weights no image serves; made once per picture by the two
// functions below.
struct ByteWeights {
    std::vector<double> keep, take;
    std::vector<std::uint32_t> keepFixed, takeFixed;
    std::vector<int> beyond;
};
ByteWeights WeightsPerByte(std::vector<double> keep, std::vector<double> take);
ByteWeights WeightsAdding(std::vector<double> keep, std::vector<double> add);
// WeighRowPerByte, WeighRowAdding and WeighRow for the gradients, the same bytes in less time:
// each byte is worked out in fixed point, and in doubles only where the fixed-point sum lies too
// close to a rounding boundary to decide it (see EffBmpFixedRows.cpp).
void GradeRowPerByte(BYTE* row, const BYTE* with, const ByteWeights& weights, int bytes);
void GradeRowAdding(BYTE* row, const ByteWeights& weights, int bytes);
void GradeRow(BYTE* row, const BYTE* with, int bytes, double keep, double take);
// Reverses the order of the `width` 3-byte pixels of a row.
void MirrorRow(BYTE* row, int width);
// cur[i] = (up[i - offset] + up[i + offset] + down[i - offset] + down[i + offset]) / 4 for
// from <= i < to, except where keep[i] is 0xFF (keep may be null). cur is neither up nor down.
void BlurBytes(BYTE* cur, const BYTE* up, const BYTE* down, const BYTE* keep, int from, int to, int offset);
// set[i] = 0xFF where byte i of the row lies in a pixel whose mask pixel is not black, else 0.
void MaskRow(const BYTE* mask, BYTE* set, int width);
// AddNoise on the `width` pixels of a row from the generator state `seed`: each channel gains
// ScaleRandom(next seed, range) - half, clamped, drawn red, green, blue pixel by pixel. Returns
// the state after the row's 3 * width draws.
std::uint32_t NoiseRow(BYTE* row, int width, std::uint32_t seed, std::uint32_t range, int half);
// WaveDistort of a width x height picture with rows rowBytes apart: pixel (x, y) becomes the
// original pixel (clamp(Round(rowShift[y] + x)), clamp(Round(columnShift[x] + y))), each shift
// below 2^31 in size.
void WavePicture(BYTE* bits, int rowBytes, int width, int height, const double* rowShift, const double* columnShift);

} // namespace effbmp
