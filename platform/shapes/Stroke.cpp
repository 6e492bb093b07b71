/*
 * Turns polylines into pixel spans for wide pens and cuts paths into dashes. StrokePath builds one
 * unit-direction Segment per edge and adds a convex quadrilateral for each segment through
 * AddConvex. It also adds a join piece between consecutive segments through AddJoin, plus discs or
 * lengthened ends for caps. All these overlapping pieces land in one SpanSet. SplitIntoDashes
 * clips each segment to a box and gives only the visible part to a DashWalker, which keeps the
 * pattern's phase by skipping the hidden lengths.
 */
#include "Stroke.h"

#include "../GdiObjects.h"
#include <algorithm>
#include <cmath>

namespace {

// Tolerance for coordinates that should be exact but come out of a square root or a division.
constexpr double kEps = 1e-7;

// The first pixel at or right of (below) v, kept well inside the int range.
int CeilPixel(double v) {
    // Subtracting kEps lets a value a hair above an integer, from rounding, land on that integer;
    // the clamp keeps the conversion to int defined for huge or infinite coordinates.
    return int(std::clamp(std::ceil(v - kEps), -1073741824.0, 1073741824.0));
}

// Pixels inside the convex polygon pts[0..n).
void AddConvex(const PointD* pts, int n, int rowMin, int rowMax, SpanSet& out) {
    double top = pts[0].y, bottom = pts[0].y;
    for (int i = 1; i < n; ++i)
        top = std::min(top, pts[i].y), bottom = std::max(bottom, pts[i].y);
    // Rows run from the first row at or below the top vertex up to, but not including, the first
    // row at or below the bottom one, which follows the top-inside, bottom-outside rule.
    const int y0 = std::max(rowMin, CeilPixel(top)), y1 = std::min(rowMax, CeilPixel(bottom));
    for (int y = y0; y < y1; ++y) {
        double left = INFINITY, right = -INFINITY;
        for (int i = 0; i < n; ++i) {
            const PointD a = pts[i], b = pts[(i + 1) % n];
            if (a.y == b.y) continue;
            const double lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
            // Edges whose y range misses the row by more than kEps are ignored; t is clamped, so a
            // row just beyond an edge's end uses that endpoint.
            if (y < lo - kEps || y > hi + kEps) continue;
            const double t = std::clamp((y - a.y) / (b.y - a.y), 0.0, 1.0);
            const double x = a.x + t * (b.x - a.x);
            left = std::min(left, x), right = std::max(right, x);
        }
        // A convex polygon's crossings on a row form one interval; columns ceil(left) up to
        // ceil(right) exclusive are covered, so a pixel exactly on the right edge is outside.
        if (left <= right) out.Add(y, CeilPixel(left), CeilPixel(right));
    }
}

void AddDisc(PointD c, double radius, int rowMin, int rowMax, SpanSet& out) {
    const int y0 = std::max(rowMin, CeilPixel(c.y - radius)), y1 = std::min(rowMax, CeilPixel(c.y + radius));
    for (int y = y0; y < y1; ++y) {
        const double dy = y - c.y, h2 = radius * radius - dy * dy;
        // A row that only touches the disc's top or bottom gets no pixels.
        if (h2 <= 0) continue;
        const double h = std::sqrt(h2);
        out.Add(y, CeilPixel(c.x - h), CeilPixel(c.x + h));
    }
}

PointD Add(PointD a, PointD b, double k = 1) {
    return {a.x + b.x * k, a.y + b.y * k};
}

struct Segment {
    PointD a, b;
    PointD dir, normal; // unit direction and its left-hand normal
};

void AddJoin(const Segment& in, const Segment& out, const StrokeStyle& style, int rowMin, int rowMax,
             SpanSet& spans) {
    const double half = style.width / 2;
    const PointD v = in.b;
    const double cross = in.dir.x * out.dir.y - in.dir.y * out.dir.x;
    const double dot = in.dir.x * out.dir.x + in.dir.y * out.dir.y;
    // A U-turn has cross near zero but dot negative, so it falls through and gets a join piece.
    if (std::fabs(cross) < 1e-12 && dot > 0) return; // straight on: the segments already meet
    if (style.join == PS_JOIN_ROUND) return AddDisc(v, half, rowMin, rowMax, spans);
    // in.normal and out.normal are left-hand normals, so p and q are the outer corners of the two
    // segment quadrilaterals at v.
    const double side = cross > 0 ? -1 : 1; // the outer side of the turn
    const PointD p = Add(v, in.normal, side * half), q = Add(v, out.normal, side * half);
    // A mitre's length is 1 / cos(theta / 2) widths for a turn of theta.
    const double cosHalf = std::sqrt(std::max(0.0, (1 + dot) / 2));
    if (style.join == PS_JOIN_MITER && cosHalf > 0 && 1 / cosHalf <= style.miterLimit) {
        // The normals' sum has length sqrt(2 + 2 dot), so m lies half / cosHalf from v; for a
        // right angle that is half * 1.414.
        const PointD m =
            Add(v, {in.normal.x + out.normal.x, in.normal.y + out.normal.y}, side * half / (1 + dot));
        const PointD quad[] = {v, p, m, q};
        return AddConvex(quad, 4, rowMin, rowMax, spans);
    }
    // Bevel: the triangle between the vertex and the two outer corners.
    const PointD tri[] = {v, p, q};
    AddConvex(tri, 3, rowMin, rowMax, spans);
}

} // namespace

void StrokePath(const PointD* points, std::size_t count, bool closed, const StrokeStyle& style, int rowMin,
                int rowMax, SpanSet& out) {
    std::vector<Segment> segs;
    const double half = style.width / 2;
    std::vector<PointD> pts;
    // Consecutive equal points are dropped so that no segment has zero length, which would divide
    // by zero in dir.
    for (std::size_t i = 0; i < count; ++i)
        if (pts.empty() || points[i].x != pts.back().x || points[i].y != pts.back().y)
            pts.push_back(points[i]);
    // A closed path that repeats its first point at the end loses the copy; otherwise that copy
    // would give a zero-length closing segment.
    if (closed && pts.size() > 1 && pts.front().x == pts.back().x && pts.front().y == pts.back().y)
        pts.pop_back();
    if (pts.size() < 2) return;
    const std::size_t n = closed ? pts.size() : pts.size() - 1;
    for (std::size_t i = 0; i < n; ++i) {
        const PointD a = pts[i], b = pts[(i + 1) % pts.size()];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        const PointD dir{(b.x - a.x) / len, (b.y - a.y) / len};
        segs.push_back({a, b, dir, {-dir.y, dir.x}});
    }
    for (std::size_t i = 0; i < segs.size(); ++i) {
        Segment s = segs[i];
        // Square caps lengthen only the copies used for the end quadrilaterals, by half the width;
        // joins still use the unextended segs.
        if (!closed && style.endCap == PS_ENDCAP_SQUARE) {
            if (i == 0) s.a = Add(s.a, s.dir, -half);
            if (i + 1 == segs.size()) s.b = Add(s.b, s.dir, half);
        }
        const PointD quad[] = {Add(s.a, s.normal, half), Add(s.b, s.normal, half), Add(s.b, s.normal, -half),
                               Add(s.a, s.normal, -half)};
        AddConvex(quad, 4, rowMin, rowMax, out);
        // An open path gets a join after every segment but its last; a closed one also joins the
        // last segment to the first.
        if (closed || i + 1 < segs.size())
            AddJoin(segs[i], segs[(i + 1) % segs.size()], style, rowMin, rowMax, out);
    }
    // Flat caps add nothing, and closed paths have no caps.
    if (!closed && style.endCap == PS_ENDCAP_ROUND) {
        AddDisc(segs.front().a, half, rowMin, rowMax, out);
        AddDisc(segs.back().b, half, rowMin, rowMax, out);
    }
}

namespace {

// Walks a path's length through a dash pattern, collecting the drawn runs as polylines.
class DashWalker {
  public:
    DashWalker(const DashPattern& pattern, double unit) : pattern_(pattern), unit_(unit) {
        period_ = pattern.Period() * unit;
        left_ = pattern.runs[0] * unit;
    }

    // Follows the path from a to b, which the walker is at.
    void Walk(PointD a, PointD b) {
        double len = std::hypot(b.x - a.x, b.y - a.y);
        if (current_.empty()) current_.push_back(a);
        // Each pass finishes the current run; for example, with runs {3,1}, unit 1, and a segment
        // from x=0 to x=5, the dash [0,3] is recorded, the gap covers 3 to 4, and a new dash
        // starts at 4 with 2 units left.
        while (len >= left_) {
            const double k = left_ / len;
            a = {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k};
            len -= left_;
            if (on_) current_.push_back(a);
            NextRun(a);
        }
        // left_ keeps what remains of the run, so the next segment carries the pattern on across
        // the vertex.
        left_ -= len;
        if (on_) current_.push_back(b);
    }

    // Moves `length` along without drawing (a part that cannot be seen), ending any dash, and
    // continues at `to`.
    void Skip(double length, PointD to) {
        EndDash();
        // Reduces the hidden length modulo period_ before stepping through the runs one by one.
        length = std::fmod(length, period_);
        while (length >= left_)
            length -= left_, NextRun(to);
        left_ -= length;
        // The path resumes at to, and it is drawn from there if the walker is in a drawn run.
        current_.assign(1, to);
    }

    std::vector<std::vector<PointD>> Finish() {
        EndDash();
        return std::move(dashes_);
    }

  private:
    void EndDash() {
        // Only a drawn run with at least two points becomes a dash.
        if (on_ && current_.size() > 1) dashes_.push_back(current_);
        current_.clear();
    }

    void NextRun(PointD at) {
        if (on_ && current_.size() > 1) dashes_.push_back(current_);
        current_.assign(1, at);
        on_ = !on_;
        run_ = (run_ + 1) % pattern_.count;
        left_ = pattern_.runs[run_] * unit_;
    }

    const DashPattern& pattern_;
    double unit_, period_, left_;
    int run_ = 0;
    // The walk starts in the first run, drawing.
    bool on_ = true;
    std::vector<PointD> current_;
    std::vector<std::vector<PointD>> dashes_;
};

// The part [t0, t1] of the segment a-b inside `box`; false when none is.
bool ClipSegment(PointD a, PointD b, const RECT& box, double& t0, double& t1) {
    // Clips one axis at a time: each axis narrows [t0, t1] to the parameters where that coordinate
    // is inside the box.
    t0 = 0, t1 = 1;
    const double d[2] = {b.x - a.x, b.y - a.y}, p[2] = {a.x, a.y};
    const double lo[2] = {double(box.left), double(box.top)}, hi[2] = {double(box.right), double(box.bottom)};
    for (int k = 0; k < 2; ++k) {
        // A segment parallel to this axis is either wholly outside the box or leaves the range
        // unchanged.
        if (d[k] == 0) {
            if (p[k] < lo[k] || p[k] > hi[k]) return false;
            continue;
        }
        double ta = (lo[k] - p[k]) / d[k], tb = (hi[k] - p[k]) / d[k];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta), t1 = std::min(t1, tb);
    }
    return t0 <= t1;
}

} // namespace

std::vector<std::vector<PointD>> SplitIntoDashes(const PointD* points, std::size_t count, bool closed,
                                                 const DashPattern& pattern, double unit,
                                                 const RECT& visible) {
    // Fewer than two points, or a non-positive unit, yields no dashes.
    if (count < 2 || unit <= 0) return {};
    DashWalker walker(pattern, unit);
    const std::size_t n = closed ? count : count - 1;
    for (std::size_t i = 0; i < n; ++i) {
        const PointD a = points[i], b = points[(i + 1) % count];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        double t0, t1;
        if (!ClipSegment(a, b, visible, t0, t1)) {
            walker.Skip(len, b);
            continue;
        }
        const PointD in{a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0};
        const PointD out{a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1};
        // The hidden lengths before and after the visible part still move the pattern on, so
        // dashes keep their place along the whole path.
        if (t0 > 0) walker.Skip(len * t0, in);
        walker.Walk(in, out);
        if (t1 < 1) walker.Skip(len * (1 - t1), b);
    }
    return walker.Finish();
}
