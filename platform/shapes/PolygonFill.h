// Scan conversion of polygons with integer vertices. Pixel (x, y) is inside when the point (x, y)
// is inside under the fill rule, points on left and top edges counting as inside and points on
// right and bottom edges as outside, so polygons that share an edge share no pixel and the
// square (0,0) (10,0) (10,10) (0,10) covers columns and rows 0..9. Intersections are exact:
// integer arithmetic, no rounding error.
#pragma once
#include "../WinTypes.h"
#include "SpanSet.h"

// The interior of `polyCount` polygons whose vertex counts are `counts`, their vertices one
// after another in `points`. `fillMode` is ALTERNATE (1: odd crossings) or WINDING (2: non-zero
// winding number). Only rows [rowMin, rowMax) are produced.
void FillPolygons(const POINT* points, const int* counts, int polyCount, int fillMode, int rowMin, int rowMax,
                  SpanSet& out);
