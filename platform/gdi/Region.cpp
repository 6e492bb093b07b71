#include "Region.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Past every coordinate, so a sweep never mistakes an exhausted list for a real boundary.
constexpr std::int64_t kEnd = std::numeric_limits<std::int64_t>::max();

// A boolean operation as a truth table: bit (inA * 2 + inB) says whether the pixel is in.
constexpr unsigned kAnd = 0b1000, kOr = 0b1110, kXor = 0b0110, kDiff = 0b0100;

bool IsIn(unsigned table, bool inA, bool inB) { return (table >> (unsigned(inA) * 2 + unsigned(inB))) & 1; }

// Span i / 2's left (even i) or right (odd i) edge.
std::int64_t Edge(const Region::Span* s, std::size_t i) { return i & 1 ? s[i / 2].x1 : s[i / 2].x0; }

// Appends to `out` the spans of (a op b) over one band, walking the x edges of both lists:
// between two edges membership in a and in b is constant, and a span ends only where the
// result changes, so the output neither overlaps nor touches.
void CombineSpans(const Region::Span* a, std::size_t na, const Region::Span* b, std::size_t nb, unsigned table,
                  std::vector<Region::Span>& out) {
    std::size_t ia = 0, ib = 0;
    const std::size_t ea = 2 * na, eb = 2 * nb;
    bool inside = false;
    std::int64_t start = 0;
    while (ia < ea || ib < eb) {
        const std::int64_t xa = ia < ea ? Edge(a, ia) : kEnd;
        const std::int64_t xb = ib < eb ? Edge(b, ib) : kEnd;
        const std::int64_t x = std::min(xa, xb);
        if (xa == x) ++ia;
        if (xb == x) ++ib;
        const bool now = IsIn(table, ia & 1, ib & 1);
        if (now == inside) continue;
        if (now)
            start = x;
        else
            out.push_back({int(start), int(x)});
        inside = now;
    }
}

void CheckRoom(std::size_t spans) {
    if (spans > Region::kMaxRects)
        throw std::length_error("region of more than " + std::to_string(Region::kMaxRects) + " rectangles");
}

} // namespace

// Keeps the canonical form while bands are appended at the bottom.
class RegionBuilder {
public:
    // Merges the last band into the one above when they touch and hold the same spans. Compares
    // the last spans first: while a row grows run by run they differ until the row is complete.
    static void MergeLast(Region& r) {
        const std::size_t n = r.bands_.size();
        if (n < 2) return;
        Region::Band& prev = r.bands_[n - 2];
        const Region::Band& last = r.bands_[n - 1];
        if (prev.bottom != last.top || prev.count != last.count) return;
        const auto p = r.spans_.begin() + prev.first, l = r.spans_.begin() + last.first;
        if (p[prev.count - 1] != l[last.count - 1] || !std::equal(p, p + prev.count, l)) return;
        prev.bottom = last.bottom;
        r.spans_.resize(last.first);
        r.bands_.pop_back();
    }

    // Closes rows [top, bottom) holding spans_[first..]: nothing when there are none.
    static void CloseBand(Region& r, int top, int bottom, std::size_t first) {
        const std::size_t count = r.spans_.size() - first;
        if (count == 0) return;
        CheckRoom(r.spans_.size());
        r.bands_.push_back({top, bottom, std::uint32_t(first), std::uint32_t(count)});
        MergeLast(r);
    }

    static void ComputeBounds(Region& r) {
        if (r.bands_.empty()) {
            r.bounds_ = {};
            return;
        }
        RECT b{std::numeric_limits<int>::max(), r.bands_.front().top, std::numeric_limits<int>::min(),
               r.bands_.back().bottom};
        for (const Region::Band& band : r.bands_) {
            b.left = std::min(b.left, r.spans_[band.first].x0);
            b.right = std::max(b.right, r.spans_[band.first + band.count - 1].x1);
        }
        r.bounds_ = b;
    }

    // True when AddRect takes its constant-time path for `rect` (non-empty).
    static bool Appends(const Region& r, const RECT& rect) {
        if (r.bands_.empty()) return true;
        const Region::Band& last = r.bands_.back();
        return rect.top >= last.bottom ||
               (rect.bottom == last.bottom && rect.top >= last.top && rect.left >= r.spans_.back().x1);
    }

    // The region (a op b), sweeping both band lists top to bottom: between two band edges the
    // spans of a and of b are fixed, so each stretch of rows is one span combination.
    static Region Sweep(const Region& a, const Region& b, unsigned table) {
        Region out;
        const std::vector<Region::Band>& A = a.bands_;
        const std::vector<Region::Band>& B = b.bands_;
        std::size_t ia = 0, ib = 0;
        std::int64_t y = std::min(A.empty() ? kEnd : A[0].top, B.empty() ? kEnd : B[0].top);
        while (ia < A.size() || ib < B.size()) {
            const bool inA = ia < A.size() && A[ia].top <= y;
            const bool inB = ib < B.size() && B[ib].top <= y;
            std::int64_t next = kEnd;
            if (ia < A.size()) next = std::min<std::int64_t>(next, inA ? A[ia].bottom : A[ia].top);
            if (ib < B.size()) next = std::min<std::int64_t>(next, inB ? B[ib].bottom : B[ib].top);
            if (inA || inB) {
                const std::size_t first = out.spans_.size();
                CombineSpans(inA ? &a.spans_[A[ia].first] : nullptr, inA ? A[ia].count : 0,
                             inB ? &b.spans_[B[ib].first] : nullptr, inB ? B[ib].count : 0, table, out.spans_);
                CloseBand(out, int(y), int(next), first);
            }
            y = next;
            if (ia < A.size() && A[ia].bottom <= y) ++ia;
            if (ib < B.size() && B[ib].bottom <= y) ++ib;
        }
        ComputeBounds(out);
        return out;
    }
};

Region::Region(const RECT& r) {
    if (r.left >= r.right || r.top >= r.bottom) return;
    spans_.push_back({r.left, r.right});
    bands_.push_back({r.top, r.bottom, 0, 1});
    bounds_ = r;
}

Region Region::Combine(const Region& a, const Region& b, int mode) {
    switch (mode) {
    case RGN_AND: return RegionBuilder::Sweep(a, b, kAnd);
    case RGN_OR: return RegionBuilder::Sweep(a, b, kOr);
    case RGN_XOR: return RegionBuilder::Sweep(a, b, kXor);
    case RGN_DIFF: return RegionBuilder::Sweep(a, b, kDiff);
    case RGN_COPY: return a;
    default: throw std::invalid_argument("unknown region combination mode " + std::to_string(mode));
    }
}

void Region::AddRect(const RECT& r) {
    if (r.left >= r.right || r.top >= r.bottom) return;
    if (bands_.empty()) {
        *this = Region(r);
        return;
    }
    if (!RegionBuilder::Appends(*this, r)) {
        *this = Combine(*this, Region(r), RGN_OR);
        return;
    }
    CheckRoom(spans_.size() + bands_.back().count + 1);
    bounds_.left = std::min(bounds_.left, r.left);
    bounds_.right = std::max(bounds_.right, r.right);
    bounds_.bottom = std::max(bounds_.bottom, r.bottom);

    if (r.top >= bands_.back().bottom) {
        spans_.push_back({r.left, r.right});
        bands_.push_back({r.top, r.bottom, std::uint32_t(spans_.size() - 1), 1});
        RegionBuilder::MergeLast(*this);
        return;
    }
    if (r.top > bands_.back().top) {
        // The last band is taller than the new row: split it, and the new row starts as a copy.
        const Band last = bands_.back();
        if (spans_.capacity() < spans_.size() + last.count) // grow geometrically, then copy in place
            spans_.reserve(std::max(2 * spans_.capacity(), spans_.size() + last.count));
        for (std::uint32_t i = 0; i < last.count; ++i) spans_.push_back(spans_[last.first + i]);
        bands_.back().bottom = r.top;
        bands_.push_back({r.top, r.bottom, std::uint32_t(spans_.size() - last.count), last.count});
    }
    Span& tail = spans_.back();
    if (r.left == tail.x1) {
        tail.x1 = r.right;
    } else {
        spans_.push_back({r.left, r.right});
        ++bands_.back().count;
    }
    RegionBuilder::MergeLast(*this);
}

Region Region::FromRects(const RECT* rects, std::size_t count) {
    // Rectangles arriving in scan order go straight in; each break in that order starts a new
    // part, and parts of equal rank are united as in a merge sort, so any order stays
    // O(n log n) with O(log n) parts alive.
    struct Part {
        Region region;
        int rank;
    };
    std::vector<Part> stack;
    Region current;
    auto push = [&stack](Region&& r) {
        stack.push_back({std::move(r), 0});
        while (stack.size() >= 2 && stack[stack.size() - 2].rank == stack.back().rank) {
            Part top = std::move(stack.back());
            stack.pop_back();
            stack.back().region = Combine(stack.back().region, top.region, RGN_OR);
            ++stack.back().rank;
        }
    };
    for (std::size_t i = 0; i < count; ++i) {
        const RECT& r = rects[i];
        if (r.left >= r.right || r.top >= r.bottom) continue;
        if (!RegionBuilder::Appends(current, r)) push(std::exchange(current, Region()));
        current.AddRect(r);
    }
    Region result = std::move(current);
    while (!stack.empty()) {
        result = Combine(stack.back().region, result, RGN_OR);
        stack.pop_back();
    }
    return result;
}

const Region::Band* Region::BandAt(int y) const {
    auto it = std::upper_bound(bands_.begin(), bands_.end(), y,
                               [](int row, const Band& b) { return row < b.bottom; });
    return it != bands_.end() && it->top <= y ? &*it : nullptr;
}

bool Region::Contains(int x, int y) const {
    const Band* band = BandAt(y);
    if (!band) return false;
    const auto first = spans_.begin() + band->first, last = first + band->count;
    auto it = std::upper_bound(first, last, x, [](int col, const Span& s) { return col < s.x1; });
    return it != last && it->x0 <= x;
}

bool Region::Intersects(const RECT& r) const {
    if (r.left >= r.right || r.top >= r.bottom) return false;
    if (r.right <= bounds_.left || r.left >= bounds_.right) return false;
    auto band = std::upper_bound(bands_.begin(), bands_.end(), r.top,
                                 [](int row, const Band& b) { return row < b.bottom; });
    for (; band != bands_.end() && band->top < r.bottom; ++band) {
        const auto first = spans_.begin() + band->first, last = first + band->count;
        auto it = std::upper_bound(first, last, r.left, [](int col, const Span& s) { return col < s.x1; });
        if (it != last && it->x0 < r.right) return true;
    }
    return false;
}

void Region::Offset(int dx, int dy) {
    if (bands_.empty()) return;
    for (Band& b : bands_) b.top += dy, b.bottom += dy;
    for (Span& s : spans_) s.x0 += dx, s.x1 += dx;
    bounds_ = {bounds_.left + dx, bounds_.top + dy, bounds_.right + dx, bounds_.bottom + dy};
}

int Region::Complexity() const {
    if (spans_.empty()) return NULLREGION;
    return spans_.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

std::vector<RECT> Region::Rects() const {
    std::vector<RECT> out;
    out.reserve(spans_.size());
    for (const Band& b : bands_)
        for (std::uint32_t i = 0; i < b.count; ++i)
            out.push_back({spans_[b.first + i].x0, b.top, spans_[b.first + i].x1, b.bottom});
    return out;
}
