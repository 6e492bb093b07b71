// Horizontal runs of pixels collected while a figure is rasterised. Figures are built from
// pieces that may overlap (the segments and joins of a wide line, an outline and its fill);
// merging the runs before painting writes every pixel once, which keeps XOR and the other
// non-idempotent raster operations reversible.
#pragma once
#include <vector>

struct PixelSpan {
    int y, x0, x1; // row y, columns [x0, x1)
    friend bool operator==(const PixelSpan&, const PixelSpan&) = default;
};

class SpanSet {
  public:
    void Add(int y, int x0, int x1) {
        if (x0 < x1) spans_.push_back({y, x0, x1}), merged_ = false;
    }
    // One pixel; extends the last run when it continues it, as lines mostly do.
    void AddPixel(int x, int y) {
        if (!spans_.empty()) {
            PixelSpan& last = spans_.back();
            if (last.y == y && last.x1 == x) return void(++last.x1);
            if (last.y == y && last.x0 == x + 1) return void(--last.x0);
        }
        Add(y, x, x + 1);
    }
    void Append(const SpanSet& other);
    void Clear() { spans_.clear(), merged_ = true; }

    // Sorts the runs by row and column and joins those that overlap or touch: the union.
    void Merge();
    // Removes the pixels of `other` from this set; both are merged first.
    void Subtract(SpanSet& other);

    bool Empty() const { return spans_.empty(); }
    const std::vector<PixelSpan>& Spans() const { return spans_; }

  private:
    void SortByRow();

    std::vector<PixelSpan> spans_;
    bool merged_ = true;
};
