// The parts of a scroll bar: two square arrow buttons at the ends, the track between them and
// the thumb in the track, whose length shows the page against the range and whose place shows
// the position. A bar too short for its arrows shares its length between them and has no thumb;
// so does a bar whose page holds the whole range.
#pragma once
#include "host/Geometry.h"
#include "host/TypeInfo.h"

VX_ENUM(TScrollBarKind, sbHorizontal, sbVertical)

enum class TScrollPart { Nowhere, LineUp, LineDown, PageUp, PageDown, Thumb };

struct TScrollRange {
    int Min = 0, Max = 100, PageSize = 0, Position = 0;
    // The last position: the page ends at Max (never below Min).
    int MaxPosition() const {
        const long long last = PageSize > 1 ? (long long)Max - PageSize + 1 : Max;
        return int(last < Min ? Min : last);
    }
};

class TScrollGeometry {
public:
    static constexpr int MinThumb = 8;

    TScrollGeometry(const TRect& Bounds, TScrollBarKind Kind, const TScrollRange& Range);

    TRect FirstArrow() const { return Part(0, FArrow); }
    TRect SecondArrow() const { return Part(FLength - FArrow, FLength); }
    TRect Track() const { return Part(FArrow, FLength - FArrow); }
    bool HasThumb() const { return FThumbLength > 0; }
    TRect Thumb() const { return Part(FThumbStart, FThumbStart + FThumbLength); }
    // The track before and after the thumb.
    TRect PageBefore() const { return Part(FArrow, HasThumb() ? FThumbStart : FArrow); }
    TRect PageAfter() const { return Part(HasThumb() ? FThumbStart + FThumbLength : FLength - FArrow, FLength - FArrow); }
    TScrollPart HitTest(TPoint P) const;

    // Along the bar, from its top or left.
    int ThumbStart() const { return FThumbStart; }
    int Along(TPoint P) const { return FKind == sbVertical ? P.y - FBounds.top : P.x - FBounds.left; }
    // The position whose thumb starts at `Start` along the bar, within the range.
    int PositionAt(int Start) const;

private:
    TRect Part(int From, int To) const;

    TRect FBounds;
    TScrollBarKind FKind;
    TScrollRange FRange;
    int FLength = 0, FArrow = 0, FThumbStart = 0, FThumbLength = 0;
};
