// Wide lines as filled areas: each segment becomes a quadrilateral, each join and cap a convex
// piece (a triangle, a mitre quadrilateral or a disc), and the union of the pieces is the
// stroke. Pixel (x, y) is covered when the point (x, y) is inside a piece, left and top edges
// inside, right and bottom edges outside, the same rule polygons are filled by; a horizontal
// line of width w along row y therefore covers the w rows centred on y.
#pragma once
#include "LineRaster.h"
#include "SpanSet.h"
#include <vector>

struct PointD {
    double x, y;
};

struct StrokeStyle {
    double width = 1;
    UINT endCap = 0;        // PS_ENDCAP_ROUND, PS_ENDCAP_SQUARE or PS_ENDCAP_FLAT
    UINT join = 0;          // PS_JOIN_ROUND, PS_JOIN_BEVEL or PS_JOIN_MITER
    double miterLimit = 10; // longest mitre, in widths; longer ones are bevelled
};

// Strokes the path through `points`, closed back to the first point when `closed` (joins
// everywhere, no caps). Repeated points are skipped; a path of a single point draws nothing.
// Only rows [rowMin, rowMax) are produced.
void StrokePath(const PointD* points, std::size_t count, bool closed, const StrokeStyle& style, int rowMin,
                int rowMax, SpanSet& out);

// Cuts a path into its dashes: runs of `pattern` measured in `unit`s of length along the path.
// Dashes outside `visible` are left out (and those crossing its edge cut there), so a long path
// costs what its visible part does; make `visible` the clip box grown by the pen's width.
std::vector<std::vector<PointD>> SplitIntoDashes(const PointD* points, std::size_t count, bool closed,
                                                 const DashPattern& pattern, double unit,
                                                 const RECT& visible);
