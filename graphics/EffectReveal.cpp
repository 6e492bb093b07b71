/*
 * Copies one picture into a second of the same size in steps that depend on the effect. Reveal
 * holds both pixel buffers. It copies single pixels and clipped row or column runs at the same
 * byte offset in each, and records whether anything was copied since the last show. Each effect
 * walks its shapes through InOrder and closes every step with EndStep. RunReveal checks the sizes,
 * runs one effect and always ends with Finish.
 */
#include "graphics/EffectReveal.h"

#include "host/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace effects {
namespace {

// Nearest integer, halves to the even neighbour.
int RoundEven(double v) { return int(std::nearbyint(v)); }

// Calls f(i) for i = 0 .. last, or from last down to 0 going backward.
template <class F>
void InOrder(int last, TDirect direct, F f) {
    // Any value other than idForw runs backward.
    if (direct == idForw)
        for (int i = 0; i <= last; ++i) f(i);
    else
        for (int i = last; i >= 0; --i) f(i);
}

class Reveal {
public:
    // show and afterStep are kept by reference, so they must outlive the Reveal. Offsets in both
    // pictures are worked out with the source's row stride.
    Reveal(const TEffectBmp& source, TEffectBmp& target, const std::function<void()>& show,
           const std::function<void()>& afterStep)
        : w_(source.Width()), h_(source.Height()), stride_(std::size_t(source.RowBytes())), from_(source.Bits()),
          to_(target.Bits()), show_(show), afterStep_(afterStep) {}

    int W() const { return w_; }
    int H() const { return h_; }

    void Copy(int x, int y) {
        // The casts to unsigned reject negatives in the same compare: x = -1 becomes larger than
        // any width.
        if (unsigned(x) >= unsigned(w_) || unsigned(y) >= unsigned(h_)) return;
        const std::size_t at = std::size_t(y) * stride_ + std::size_t(x) * 3;
        std::memcpy(to_ + at, from_ + at, 3);
        dirty_ = true;
    }
    // Row y from x0 to x1, both included.
    void CopyRow(int y, int x0, int x1) {
        if (unsigned(y) >= unsigned(h_)) return;
        x0 = std::max(x0, 0), x1 = std::min(x1, w_ - 1);
        if (x0 > x1) return;
        const std::size_t at = std::size_t(y) * stride_ + std::size_t(x0) * 3;
        std::memcpy(to_ + at, from_ + at, std::size_t(x1 - x0 + 1) * 3);
        dirty_ = true;
    }
    // Column x from y0 to y1, both included.
    void CopyColumn(int x, int y0, int y1) {
        if (unsigned(x) >= unsigned(w_)) return;
        y0 = std::max(y0, 0), y1 = std::min(y1, h_ - 1);
        for (int y = y0; y <= y1; ++y) {
            const std::size_t at = std::size_t(y) * stride_ + std::size_t(x) * 3;
            std::memcpy(to_ + at, from_ + at, 3);
            dirty_ = true;
        }
    }
    void EndStep(bool shown) {
        if (shown) Show();
        if (afterStep_) afterStep_();
    }
    // Whatever the steps left uncopied or unshown.
    void Finish() {
        for (int y = 0; y < h_; ++y) {
            const std::size_t at = std::size_t(y) * stride_;
            // Rows that already match are skipped. A further show then follows only when some row
            // still differed or the last copies were never shown.
            if (std::memcmp(to_ + at, from_ + at, std::size_t(w_) * 3) == 0) continue;
            std::memcpy(to_ + at, from_ + at, std::size_t(w_) * 3);
            dirty_ = true;
        }
        if (dirty_) Show();
    }

private:
    void Show() {
        if (show_) show_();
        dirty_ = false;
    }

    int w_, h_;
    std::size_t stride_;
    const BYTE* from_;
    BYTE* to_;
    const std::function<void()>& show_;
    const std::function<void()>& afterStep_;
    bool dirty_ = false;
};

void Circle(Reveal& r, TDirect direct) {
    const int n = std::max(r.W(), r.H()) / 2;
    // Every ring walks the same angles: 0, 0.001, ... (a running sum) up to 2 pi.
    std::vector<double> cosines, sines;
    for (double t = 0; t <= 2 * std::numbers::pi; t += 0.001) {
        cosines.push_back(std::cos(t));
        sines.push_back(std::sin(t));
    }
    const int cx = r.W() / 2, cy = r.H() / 2;
    // Radii run to n + (n + 1) / 2 + 1, past the corners. For 100 x 60, n = 50 and rings 0 .. 76
    // are drawn around (50, 30); Copy drops the points that fall off the picture.
    InOrder(n + (n + 1) / 2 + 1, direct, [&](int ring) {
        for (std::size_t i = 0; i < cosines.size(); ++i)
            r.Copy(cx + RoundEven(ring * cosines[i]), cy + RoundEven(ring * sines[i]));
        r.EndStep(true);
    });
}

void Diagonal(Reveal& r, TDirect direct) {
    const int w = r.W(), h = r.H();
    // k runs two past w + h - 2, the last anti-diagonal that has pixels, so those last steps copy
    // nothing. For w = 3, h = 2, step k = 3 copies only (2, 1).
    InOrder(w + h, direct, [&](int k) {
        // The anti-diagonal (k - i, i), i = 0 .. k, where it lies inside the picture.
        for (int i = std::max(0, k - w + 1); i <= std::min(k, h - 1); ++i) r.Copy(k - i, i);
        r.EndStep(k % 2 == 1);
    });
}

void Lines(Reveal& r, TDirect direct, bool vertical) {
    // For width 100, a = 6, and the columns s + 6c with s up to 7 reach 97, leaving 98 and 99 to
    // Finish. Below 15, a = 0 and all sixteen lines of a step are line s.
    const int a = (vertical ? r.W() : r.H()) / 15;
    InOrder(a + 1, direct, [&](int s) {
        for (int c = 0; c <= 15; ++c) {
            if (vertical) r.CopyColumn(s + a * c, 0, r.H() - 1);
            else r.CopyRow(s + a * c, 0, r.W() - 1);
            // Each line is a step of its own, shown after odd c.
            r.EndStep(c % 2 == 1);
        }
    });
}

void Rectangles(Reveal& r, TDirect direct) {
    const int w = r.W(), h = r.H(), a = std::min(w, h);
    // For 10 x 6, ew = 4. Frame 0 is row 3, columns 3 .. 7; frame 1 is rows 2 .. 4, columns 2 ..
    // 8. Later frames run off the edges, where CopyRow and CopyColumn clip them.
    const int ew = w > h ? w - h : 0, eh = h >= w ? h - w : 0;
    InOrder(a / 2 + 1, direct, [&](int i) {
        const int top = h / 2 - i - eh / 2, left = w / 2 - i - ew / 2;
        const int right = left + ew + 2 * i, bottom = top + eh + 2 * i;
        r.CopyRow(top, left, right);
        r.CopyRow(bottom, left, right);
        r.CopyColumn(left, top, bottom);
        r.CopyColumn(right, top, bottom);
        r.EndStep(i == 0 || i % 2 == 1);
    });
}

} // namespace

void RunReveal(TEffect effect, TDirect direct, const TEffectBmp& source, TEffectBmp& target,
               const std::function<void()>& show, const std::function<void()>& afterStep) {
    if (source.Width() != target.Width() || source.Height() != target.Height())
        throw EInvalidGraphicOperation("A reveal needs two pictures of the same size");
    // Empty pictures return before any show or afterStep call.
    if (source.Width() == 0 || source.Height() == 0) return;
    Reveal r(source, target, show, afterStep);
    switch (effect) {
    case ieCircle: Circle(r, direct); break;
    case ieDiagonal: Diagonal(r, direct); break;
    case ieVertLine: Lines(r, direct, true); break;
    case ieHorzLine: Lines(r, direct, false); break;
    case ieRect: Rectangles(r, direct); break;
    case ieNormal: break;
    }
    r.Finish();
}

} // namespace effects
