#include "PolygonFill.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// A non-horizontal edge, stored top to bottom, active on rows [top, bottom).
struct Edge {
    int top, bottom;
    std::int64_t x0, y0, dx, dy; // from (x0, y0), direction (dx, dy) with dy > 0
    int winding;                 // +1 downwards in the polygon's order, -1 upwards
};

struct Crossing {
    std::int64_t x; // first pixel column at or right of the crossing
    int winding;
};

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { // b > 0
    std::int64_t q = a / b;
    if (a % b > 0) ++q;
    return q;
}

} // namespace

void FillPolygons(const POINT* points, const int* counts, int polyCount, int fillMode, int rowMin, int rowMax,
                  SpanSet& out) {
    std::vector<Edge> edges;
    const POINT* poly = points;
    for (int p = 0; p < polyCount; poly += counts[p], ++p) {
        for (int i = 0; i < counts[p]; ++i) {
            POINT a = poly[i], b = poly[(i + 1) % counts[p]];
            if (a.y == b.y) continue;
            int winding = 1;
            if (a.y > b.y) std::swap(a, b), winding = -1;
            if (b.y <= rowMin || a.y >= rowMax) continue;
            edges.push_back({a.y, b.y, a.x, a.y, std::int64_t(b.x) - a.x, std::int64_t(b.y) - a.y, winding});
        }
    }
    if (edges.empty()) return;
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.top < b.top; });

    int top = std::max(rowMin, edges.front().top);
    int bottom = rowMin;
    for (const Edge& e : edges)
        bottom = std::max(bottom, e.bottom);
    bottom = std::min(bottom, rowMax);

    std::vector<const Edge*> active;
    std::vector<Crossing> crossings;
    std::size_t next = 0;
    for (int y = top; y < bottom; ++y) {
        while (next < edges.size() && edges[next].top <= y)
            active.push_back(&edges[next++]);
        std::erase_if(active, [y](const Edge* e) { return e->bottom <= y; });
        crossings.clear();
        for (const Edge* e : active) {
            // x = x0 + (y - y0) * dx / dy; the first pixel at or right of it.
            const std::int64_t x = e->x0 + CeilDiv((y - e->y0) * e->dx, e->dy);
            crossings.push_back({x, e->winding});
        }
        std::sort(crossings.begin(), crossings.end(),
                  [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
        int winding = 0;
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
            winding += fillMode == 2 ? crossings[i].winding : 1;
            const bool inside = fillMode == 2 ? winding != 0 : (winding & 1);
            if (inside) out.Add(y, int(crossings[i].x), int(crossings[i + 1].x));
        }
    }
}
