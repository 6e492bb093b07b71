// Angular and straight cuts through figures, for arcs, pies and chords, in exact integer
// arithmetic. Points are in doubled pixel coordinates (2x, 2y), so that the centre of a box
// with an even side is still a lattice point. Angles run counter-clockwise as seen on the
// screen (from east towards north, y growing downwards).
#pragma once
#include "SpanSet.h"
#include <cstdint>

// The points p with cross(dir, p - apex) >= 0: left of the directed line, as seen on the screen.
struct HalfPlane {
    std::int64_t apexX, apexY, dirX, dirY; // doubled coordinates
    // The columns [x0, x1) of row y inside; may be empty.
    void RowRange(int y, std::int64_t& x0, std::int64_t& x1) const;
};

// The points swept counter-clockwise from the ray apex + start to the ray apex + end, both rays
// included. Rays of one direction sweep the whole plane, as the documented calls draw a whole
// ellipse then; a zero direction points east.
class Wedge {
  public:
    Wedge(std::int64_t apexX, std::int64_t apexY, std::int64_t startX, std::int64_t startY, std::int64_t endX,
          std::int64_t endY);
    bool Whole() const { return whole_; }
    bool Wide() const { return wide_; } // sweeps more than half a turn
    // Adds the parts of row y's run [x0, x1) inside the wedge.
    void Clip(int y, int x0, int x1, SpanSet& out) const;

  private:
    HalfPlane fromStart_, toEnd_;
    bool whole_ = false, wide_ = false;
};

// Keeps the pixels of `in` inside the wedge, adding them to `out`.
void ClipToWedge(const SpanSet& in, const Wedge& w, SpanSet& out);
// Keeps the pixels of `in` inside the half-plane, adding them to `out`.
void ClipToHalfPlane(const SpanSet& in, const HalfPlane& h, SpanSet& out);
