/*
 * Lays out each axis by walking cell sizes from the start of the fixed cells or from First, each
 * cell taking its size plus LineWidth and hidden cells, with negative sizes, taking nothing. Sums
 * run in long long and most walks stop once past ClientExtent, so work is bounded by what shows.
 * TGridGeometry pairs a column axis with a row axis.
 */
#include "host/grids/GridGeometry.h"

#include <algorithm>

int TGridAxis::Size(int Index) const { return std::max(0, Sizes->Size(Index)); }

long long TGridAxis::Advance(int Index) const {
    const int size = Sizes->Size(Index);
    // Size 20 with LineWidth 1 advances 21; a hidden cell advances 0.
    return size < 0 ? 0 : (long long)size + LineWidth;
}

int TGridAxis::FixedExtent() const {
    // Sums stop once past the client: a huge fixed area must not cost a walk over every cell.
    long long pos = 0;
    for (int i = 0; i < Fixed && i < Count() && pos <= ClientExtent; ++i) pos += Advance(i);
    // The clamp keeps a huge fixed area just past the client and within int range, so callers
    // still see it as beyond.
    return int(std::min<long long>(pos, ClientExtent + 1LL + LineWidth));
}

bool TGridAxis::Span(int Index, TCellSpan& S) const {
    if (Index < 0 || Index >= Count() || Sizes->Size(Index) < 0) return false;
    long long pos;
    if (Index < Fixed) {
        pos = 0;
        for (int i = 0; i < Index && pos < ClientExtent; ++i) pos += Advance(i);
    } else if (Index >= First) {
        pos = FixedExtent();
        for (int i = First; i < Index && pos < ClientExtent; ++i) pos += Advance(i);
    } else {
        return false;
    }
    if (pos >= ClientExtent) return false;
    S.Start = int(pos);
    // Clamped to the int maximum because a huge cell size added to pos could overflow.
    S.End = int(std::min<long long>(pos + Size(Index), 0x7FFFFFFF));
    return true;
}

int TGridAxis::LastVisible() const {
    long long pos = FixedExtent();
    int i = First;
    while (i < Count() && pos < ClientExtent) pos += Advance(i++);
    return i - 1;
}

int TGridAxis::LastFullyVisible() const {
    long long pos = FixedExtent();
    int i = First;
    while (i < Count() && pos + Size(i) <= ClientExtent) pos += Advance(i++);
    return i - 1;
}

int TGridAxis::GridEnd() const {
    long long pos = FixedExtent();
    for (int i = First; i < Count() && pos < ClientExtent; ++i) pos += Advance(i);
    return int(std::min<long long>(pos, ClientExtent));
}

int TGridAxis::CellAt(int Pos) const {
    if (Pos < 0 || Pos >= ClientExtent) return -1;
    long long pos = 0;
    for (int i = 0; i < Fixed && i < Count(); ++i) {
        pos += Advance(i);
        if (Pos < pos) return i;
        if (pos > ClientExtent) return -1;
    }
    for (int i = First; i < Count(); ++i) {
        pos += Advance(i);
        if (Pos < pos) return i;
        if (pos > ClientExtent) return -1;
    }
    return -1;
}

int TGridAxis::FirstEndingAt(int Index) const {
    const long long room = ClientExtent - FixedExtent();
    long long used = Size(Index);
    int first = Index;
    while (first - 1 >= Fixed && used + Advance(first - 1) <= room) used += Advance(--first);
    return first;
}

int TGridAxis::MaxFirst() const {
    if (Count() <= Fixed) return Fixed;
    return std::max(Fixed, FirstEndingAt(Count() - 1));
}

int TGridAxis::FirstToShow(int Index) const {
    if (Index < Fixed) return First;
    if (Index < First) return Index;
    if (Index <= LastFullyVisible()) return First;
    return std::max(First, FirstEndingAt(Index));
}

int TGridAxis::SizingLine(int Pos, int Tolerance) const {
    int found = -1;
    auto consider = [&](int i, long long start) {
        if (Sizes->Size(i) < 0) return;
        const long long end = start + Size(i);
        // Later cells overwrite found, so where two zones overlap the later cell wins.
        if (Pos >= end - Tolerance && Pos < end + LineWidth + Tolerance) found = i;
    };
    long long pos = 0;
    for (int i = 0; i < Fixed && i < Count() && pos <= ClientExtent; ++i) {
        consider(i, pos);
        pos += Advance(i);
    }
    for (int i = First; i < Count() && pos <= ClientExtent; ++i) {
        consider(i, pos);
        pos += Advance(i);
    }
    return found;
}

TRect TGridGeometry::CellRect(int ACol, int ARow) const {
    TCellSpan x, y;
    if (!Cols.Span(ACol, x) || !Rows.Span(ARow, y)) return {0, 0, 0, 0};
    return {x.Start, y.Start, std::min(x.End, Cols.ClientExtent), std::min(y.End, Rows.ClientExtent)};
}

TGridCoord TGridGeometry::MouseToCell(int X, int Y) const {
    const int c = Cols.CellAt(X), r = Rows.CellAt(Y);
    if (c < 0 || r < 0) return {-1, -1};
    return {c, r};
}
