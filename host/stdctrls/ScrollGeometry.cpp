/*
 * Works out the pixel layout of a scroll bar from its bounds, orientation and range, then answers
 * which part a point falls on and which position a thumb offset stands for. The constructor fixes
 * the arrow size, thumb length and thumb start once. HitTest, PositionAt and the part rectangles
 * only read those fields, so a new geometry must be built whenever the bounds or the range change.
 */
#include "host/stdctrls/ScrollGeometry.h"

#include <algorithm>
#include <cstdint>

namespace {
// a * b / c rounded to the nearest integer, for c > 0; the result fits where a <= c or b <= c.
std::int64_t MulDivRound(std::int64_t a, std::int64_t b, std::int64_t c) {
    const double q = double(a) * double(b) / double(c);  // 64-bit products of 32-bit ranges could overflow
    // Rounds half away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    return std::int64_t(q >= 0 ? q + 0.5 : q - 0.5);
}
} // namespace

TScrollGeometry::TScrollGeometry(const TRect& Bounds, TScrollBarKind Kind, const TScrollRange& Range)
    : FBounds(Bounds), FKind(Kind), FRange(Range) {
    const int w = std::max(0, int(Bounds.right - Bounds.left)), h = std::max(0, int(Bounds.bottom - Bounds.top));
    FLength = Kind == sbVertical ? h : w;
    const int thickness = Kind == sbVertical ? w : h;
    // A bar shorter than two thicknesses gives each arrow half its length: 17 thick and 20 long
    // gives arrows of 10 and no track.
    FArrow = FLength < 2 * thickness ? FLength / 2 : thickness;
    const int track = FLength - 2 * FArrow;
    const std::int64_t span = std::int64_t(FRange.MaxPosition()) - FRange.Min;
    // When the page covers the whole range, or there is no track, FThumbLength stays 0 and the bar
    // has no thumb.
    if (span <= 0 || track <= 0) return;
    std::int64_t thumb = thickness;
    if (FRange.PageSize > 0)
        thumb = MulDivRound(track, FRange.PageSize, std::int64_t(FRange.Max) - FRange.Min + 1);
    thumb = std::max<std::int64_t>(thumb, MinThumb);
    // A thumb that would fill the track is not shown, so HasThumb stays false.
    if (thumb >= track) return;
    FThumbLength = int(thumb);
    const std::int64_t pos = std::clamp(FRange.Position, FRange.Min, FRange.MaxPosition());
    // Example: track 100, thumb 20, range 0 to 100 with no page gives a span of 100, and position
    // 50 starts the thumb at FArrow + 40.
    FThumbStart = FArrow + int(MulDivRound(pos - FRange.Min, track - thumb, span));
}

TRect TScrollGeometry::Part(int From, int To) const {
    if (FKind == sbVertical) return {FBounds.left, FBounds.top + From, FBounds.right, FBounds.top + To};
    return {FBounds.left + From, FBounds.top, FBounds.left + To, FBounds.bottom};
}

TScrollPart TScrollGeometry::HitTest(TPoint P) const {
    if (P.x < FBounds.left || P.x >= FBounds.right || P.y < FBounds.top || P.y >= FBounds.bottom)
        return TScrollPart::Nowhere;
    const int a = Along(P);
    if (a < FArrow) return TScrollPart::LineUp;
    if (a >= FLength - FArrow) return TScrollPart::LineDown;
    if (!HasThumb()) return TScrollPart::Nowhere;
    if (a < FThumbStart) return TScrollPart::PageUp;
    if (a >= FThumbStart + FThumbLength) return TScrollPart::PageDown;
    return TScrollPart::Thumb;
}

int TScrollGeometry::PositionAt(int Start) const {
    if (!HasThumb()) return FRange.Min;
    const int free = FLength - 2 * FArrow - FThumbLength;
    const std::int64_t span = std::int64_t(FRange.MaxPosition()) - FRange.Min;
    // Start is clamped into the free track, so dragging past either end gives Min or MaxPosition.
    const int offset = std::clamp(Start - FArrow, 0, free);
    return int(FRange.Min + (free > 0 ? MulDivRound(offset, span, free) : 0));
}
