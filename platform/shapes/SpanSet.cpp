/*
 * Implements the span-set operations: appending, sorting into row-then-column order, merging into
 * a union, and subtracting. Append clears merged_, and Merge sets it, so a Merge on an already
 * merged set returns at once. Subtract merges both sets first, which lets it walk them together in
 * one forward pass.
 */
#include "SpanSet.h"

#include <algorithm>
#include <cstdint>

void SpanSet::Append(const SpanSet& other) {
    if (other.spans_.empty()) return;
    spans_.insert(spans_.end(), other.spans_.begin(), other.spans_.end());
    merged_ = false;
}

void SpanSet::Merge() {
    if (merged_) return;
    SortByRow();
    std::size_t out = 0;
    for (const PixelSpan& s : spans_) {
        // After sorting by row and then x0, a run overlaps or touches the previous output run only
        // when it starts at or before that run's end; for example, [2,5) followed by [5,8) becomes
        // [2,8).
        if (out && spans_[out - 1].y == s.y && s.x0 <= spans_[out - 1].x1)
            spans_[out - 1].x1 = std::max(spans_[out - 1].x1, s.x1);
        else
            spans_[out++] = s;
    }
    spans_.resize(out);
    merged_ = true;
}

void SpanSet::SortByRow() {
    const auto byX = [](const PixelSpan& a, const PixelSpan& b) { return a.x0 < b.x0; };
    const auto [lo, hi] = std::minmax_element(
        spans_.begin(), spans_.end(), [](const PixelSpan& a, const PixelSpan& b) { return a.y < b.y; });
    if (lo == spans_.end()) return;
    const std::size_t rows = std::size_t(std::int64_t(hi->y) - lo->y) + 1;
    // When the row range is far wider than the number of runs (more than four per run plus 64),
    // the per-row arrays would be large, so a comparison sort is used instead.
    if (rows > 4 * spans_.size() + 64) {
        std::sort(spans_.begin(), spans_.end(),
                  [&](const PixelSpan& a, const PixelSpan& b) { return a.y != b.y ? a.y < b.y : byX(a, b); });
        return;
    }
    // Figures give spans for a bounded band of rows: count them into rows, then sort each row.
    const int top = lo->y;
    // Counting sort: start[r + 1] first counts row r's runs, and the prefix sums then make
    // start[r] the offset of row r in sorted.
    std::vector<std::size_t> start(rows + 1, 0);
    for (const PixelSpan& s : spans_)
        ++start[std::size_t(s.y - top) + 1];
    for (std::size_t r = 0; r < rows; ++r)
        start[r + 1] += start[r];
    std::vector<PixelSpan> sorted(spans_.size());
    std::vector<std::size_t> next(start.begin(), start.end() - 1);
    for (const PixelSpan& s : spans_)
        sorted[next[std::size_t(s.y - top)]++] = s;
    for (std::size_t r = 0; r < rows; ++r)
        if (start[r + 1] - start[r] > 1)
            std::sort(sorted.begin() + std::ptrdiff_t(start[r]),
                      sorted.begin() + std::ptrdiff_t(start[r + 1]), byX);
    spans_.swap(sorted);
}

void SpanSet::Subtract(SpanSet& other) {
    Merge();
    other.Merge();
    if (spans_.empty() || other.spans_.empty()) return;
    std::vector<PixelSpan> result;
    result.reserve(spans_.size());
    auto cut = other.spans_.begin();
    for (PixelSpan s : spans_) {
        // Both lists are in row and column order, so cut only moves forward, past cutters in
        // earlier rows or ending at or before s begins.
        while (cut != other.spans_.end() && (cut->y < s.y || (cut->y == s.y && cut->x1 <= s.x0)))
            ++cut;
        // The cutting runs of this row that reach into s, left to right.
        for (auto c = cut; c != other.spans_.end() && c->y == s.y && c->x0 < s.x1; ++c) {
            // Keeps the part of s left of this cutter and resumes after it; for example, s=[0,10)
            // cut by [3,5) and [7,8) yields [0,3), [5,7) and [8,10).
            if (c->x0 > s.x0) result.push_back({s.y, s.x0, c->x0});
            s.x0 = std::max(s.x0, c->x1);
            if (s.x0 >= s.x1) break;
        }
        if (s.x0 < s.x1) result.push_back(s);
    }
    spans_.swap(result);
}
