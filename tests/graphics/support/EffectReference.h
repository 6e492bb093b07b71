// The pixel effects of TEffectBmp written the plain way: one channel at a time, in the order the
// effects are defined, with std::nearbyint for rounding. The library's fast versions must give
// exactly these bytes.
#pragma once
#include "graphics/EffBmp.h"

namespace reference {

void MirrorHorizontal(TEffectBmp& b);
void FlipVertical(TEffectBmp& b);
void AddNoise(TEffectBmp& b, int amount);
void MixColorRect(TEffectBmp& b, TColor color, const RECT& area);
// The blur at a sample distance `a` already clamped to the picture; through `mask` when given.
void QuadBlur(TEffectBmp& b, int a, const TEffectBmp* mask);
void WaveDistort(TEffectBmp& b, int XDiv, int YDiv, int RatioVal);
// Pixel (x, y) takes the old pixel (Round(rowShift[y] + x), Round(columnShift[x] + y)), clamped.
void Wave(TEffectBmp& b, const double* rowShift, const double* columnShift);
void MixBitmap(TEffectBmp& b, const TEffectBmp& other);
void GradientColor(TEffectBmp& b, TColor color, TGradKind kind);
void GradientBitmap(TEffectBmp& b, const TEffectBmp& other, TGradKind kind);
void BlendRect(TEffectBmp& b, const TEffectBmp& source, const RECT& area, double factor, int sourceLeft,
               int sourceTop);
void CopyRect(TEffectBmp& b, const TEffectBmp& source, const RECT& area, int sourceLeft, int sourceTop);

} // namespace reference
