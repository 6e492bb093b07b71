/*
 * Holds the fixed dash tables for styled pens and turns a pattern into DashCursor's bit mask. The
 * cosmetic runs are in pixels, the geometric ones in multiples of the pen width. Both tables are
 * indexed by the pen kind less PS_DASH, so their order must follow the styles from PS_DASH through
 * PS_DASHDOTDOT.
 */
#include "LineRaster.h"

#include "../GdiObjects.h"

namespace {

constexpr DashPattern kCosmetic[] = {
    {{18, 6}, 2},            // PS_DASH
    {{3, 3}, 2},             // PS_DOT
    {{9, 6, 3, 6}, 4},       // PS_DASHDOT
    {{9, 3, 3, 3, 3, 3}, 6}, // PS_DASHDOTDOT
};
constexpr DashPattern kGeometric[] = {
    {{3, 1}, 2},
    {{1, 1}, 2},
    {{3, 1, 1, 1}, 4},
    {{3, 1, 1, 1, 1, 1}, 6},
};

} // namespace

const DashPattern* CosmeticDashes(UINT penKind) {
    return penKind >= PS_DASH && penKind <= PS_DASHDOTDOT ? &kCosmetic[penKind - PS_DASH] : nullptr;
}

const DashPattern* GeometricDashes(UINT penKind) {
    return penKind >= PS_DASH && penKind <= PS_DASHDOTDOT ? &kGeometric[penKind - PS_DASH] : nullptr;
}

DashCursor::DashCursor(const DashPattern* pattern) {
    if (!pattern) return;
    bool on = true;
    for (int i = 0; i < pattern->count; ++i, on = !on)
        for (int k = 0; k < pattern->runs[i]; ++k, ++period_)
            if (on) mask_ |= std::uint64_t(1) << period_;
}
