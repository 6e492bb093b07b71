// Closed figures that are one run of pixels per row, symmetric about both axes of their box:
// rectangles, ellipses and rounded rectangles. Boxes are right and bottom exclusive and every
// figure touches all four sides of its box.
#pragma once
#include "../WinTypes.h"
#include "SpanSet.h"

class RowFigure {
  public:
    explicit RowFigure(const RECT& box) : box_(box) {}
    virtual ~RowFigure() = default;
    const RECT& Box() const { return box_; }
    bool Empty() const { return box_.right <= box_.left || box_.bottom <= box_.top; }
    // The run [x0, x1) of row y; false outside the figure.
    bool Row(int y, int& x0, int& x1) const;

  protected:
    // How far row y's run starts right of the box's left side (and ends left of its right side),
    // for rows inside the box.
    virtual int Inset(int y) const = 0;

  private:
    RECT box_;
};

// The ellipse through the centres of the pixels on the sides of its box. A pixel is inside when
// the curve passes beyond the half-way point towards the next pixel out, in either direction,
// which keeps the figure symmetric in x and y and lets the outline reach every side of the box,
// even for boxes one or two pixels thin.
class EllipseFigure : public RowFigure {
  public:
    explicit EllipseFigure(const RECT& box);

  protected:
    int Inset(int y) const override;

  private:
    long long a_, b_; // axes in half pixels: width - 1 and height - 1
};

// A rectangle whose corners are the quarters of an ellipse of cornerW x cornerH pixels, which
// is clamped to the box; corners of 0 are square.
class RoundRectFigure : public RowFigure {
  public:
    RoundRectFigure(const RECT& box, int cornerW, int cornerH);

  protected:
    int Inset(int y) const override;

  private:
    EllipseFigure corner_;
    int cornerH_;
};

// All pixels of the figure in rows [rowMin, rowMax).
void AddFigure(const RowFigure& f, int rowMin, int rowMax, SpanSet& out);
// The figure's one-pixel outline (the pixels with a side neighbour outside the figure) and the
// pixels inside it, in rows [rowMin, rowMax); either output may be nullptr.
void SplitOutline(const RowFigure& f, int rowMin, int rowMax, SpanSet* outline, SpanSet* inside);
// The pixels of `outer` that are not in `inner`.
void AddRing(const RowFigure& outer, const RowFigure& inner, int rowMin, int rowMax, SpanSet& out);
