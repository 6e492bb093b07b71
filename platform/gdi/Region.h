// A region as y-x bands: horizontal bands, top to bottom, that do not overlap; inside each band,
// spans of x sorted left to right that neither overlap nor touch. Equal regions have equal
// representations, so comparison is structural. All coordinates: right and bottom exclusive.
#pragma once
#include "../WinTypes.h"
#include <cstddef>
#include <cstdint>
#include <vector>

// CombineRgn modes and results.
constexpr int RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5;
constexpr int ERROR = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3;

// Region and its operations throw std::length_error rather than build a region of more than
// Region::kMaxRects rectangles, so hostile input cannot exhaust memory.
class Region {
public:
    static constexpr std::size_t kMaxRects = std::size_t(1) << 22;

    struct Span {
        int x0, x1;
        friend bool operator==(const Span&, const Span&) = default;
    };
    struct Band {
        int top, bottom;
        std::uint32_t first, count; // spans[first .. first+count)
        friend bool operator==(const Band&, const Band&) = default;
    };

    Region() = default;
    explicit Region(const RECT& r);  // empty when r is empty

    // The pixels whose centres lie inside the shape, mirror-symmetric in both axes. Corner
    // ellipses larger than the rectangle are clamped to it; a corner of width or height <= 1 is
    // square. Throws std::length_error for corners taller than kMaxShapeRows.
    static constexpr int kMaxShapeRows = 1 << 20;
    static Region RoundRect(int left, int top, int right, int bottom, int ellipseW, int ellipseH);
    static Region Ellipse(int left, int top, int right, int bottom);
    // Union of arbitrary rectangles in any order.
    static Region FromRects(const RECT* rects, std::size_t count);
    // RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF or RGN_COPY (a); std::invalid_argument for others.
    static Region Combine(const Region& a, const Region& b, int mode);

    // Adds one rectangle. Amortised constant time for a mask scanned one run at a time, top to
    // bottom and left to right: a rectangle below the last band, or one that ends on the last
    // band's bottom row and lies right of its last span. A general union otherwise.
    void AddRect(const RECT& r);

    bool Empty() const { return bands_.empty(); }
    RECT Bounds() const { return bounds_; }
    bool Contains(int x, int y) const;
    bool Intersects(const RECT& r) const;
    void Offset(int dx, int dy);
    // NULLREGION, SIMPLEREGION (one rectangle) or COMPLEXREGION.
    int Complexity() const;
    std::size_t RectCount() const { return spans_.size(); }
    // The rectangles, band by band, left to right: the order region data lists them in.
    std::vector<RECT> Rects() const;

    const std::vector<Band>& Bands() const { return bands_; }
    const std::vector<Span>& Spans() const { return spans_; }
    // The band holding row y, or nullptr.
    const Band* BandAt(int y) const;

    friend bool operator==(const Region& a, const Region& b) {
        return a.bands_ == b.bands_ && a.spans_ == b.spans_;
    }

private:
    std::vector<Band> bands_;
    std::vector<Span> spans_;
    RECT bounds_{};
    friend class RegionBuilder;
};
