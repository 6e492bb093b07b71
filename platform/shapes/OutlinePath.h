// Where a pixel lies along the outline of a box figure, for laying a dash pattern along it.
// Positions count pixels the way a one-pixel pen steps: one per column where the outline is
// flat, one per row where it is steep. They start at the figure's east point and run
// counter-clockwise as seen on the screen. Each position is worked out from the pixel alone, so
// dashes do not move when only part of a figure is repainted.
#pragma once
#include "LineRaster.h"
#include "SpanSet.h"

class OutlinePath {
  public:
    // The outline of a rectangle whose corners are quarters of a cornerW x cornerH ellipse:
    // 0 x 0 for a plain rectangle, the box's own size for an ellipse.
    OutlinePath(const RECT& box, int cornerW, int cornerH);
    double Position(int x, int y) const;
    double Length() const { return 4 * quarter_; }

  private:
    double cx_, cy_;               // centre of the box (pixel centres)
    double straightX_, straightY_; // half lengths of the straight sides
    double a_, b_;                 // corner ellipse half axes
    double cornerX_, cornerY_;     // the corner's 45-degree point from the corner centre
    double quarter_;               // length of one quarter of the outline
};

// Splits outline pixels into dashes and gaps: a pixel is in a dash when its position less
// `start`, in the direction of the outline, falls on a drawn run of the pattern. Only columns
// [clipLeft, clipRight) are looked at.
void LayDashes(const SpanSet& outline, const OutlinePath& path, double start, const DashPattern& pattern,
               int clipLeft, int clipRight, SpanSet& on, SpanSet& gaps);
