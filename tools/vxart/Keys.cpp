/*
 * Draws the pieces that whole-window pictures share: rounded keys, soft halos and window masks.
 * Key fills a rim, bevels a face inset inside it, then gets its mark from the caller's SymbolAt at
 * the key centre and draws the mark last. Halo blends over pixels that are already drawn, so it
 * must come after whatever lies beneath it.
 */
#include "Keys.h"

#include <algorithm>
#include <cmath>

Shape BoxShape(layout::Box b, float radius, float inset) {
    return RoundRect(b.x + inset, b.y + inset, b.x + b.w - inset, b.y + b.h - inset, radius);
}

void Halo(Picture& p, const Shape& shape, Rgb colour, float radius, float strength) {
    Fill(p, Grow(shape, radius), [&](float x, float y) {
        // Dividing the shape's value by the radius gives d, from 0 at the outline to 1 at the
        // radius. The weight falls as (1 - d)², so with radius 4 a value of 2 gives d = 0.5 and a
        // quarter of `strength`.
        const float d = std::clamp(shape(x, y) / radius, 0.f, 1.f);
        return Mix(p.At(int(x), int(y)), colour, strength * (1 - d) * (1 - d));
    });
}

void Key(Picture& p, layout::Box b, const KeyStyle& s, Look look, const SymbolAt& symbol) {
    const float radius = std::min(b.w, b.h) * 0.24f;
    Fill(p, BoxShape(b, radius, 0.5f), s.rim);
    const Rgb face = look == Look::Lit ? Mix(s.face, s.glow, 0.3f) : look == Look::Pressed ? Scale(s.face, 0.82f) : s.face;
    // The face sits 1.5 pixels in, with a corner one pixel tighter, so a ring of the rim drawn at
    // 0.5 stays visible round it; the last argument sinks the bevel for the pressed look.
    Bevel(p, BoxShape(b, radius - 1, 1.5f), face, std::min(b.w, b.h) * 0.14f, look == Look::Pressed);
    const float shift = look == Look::Pressed ? 1.f : 0.f;
    const Shape mark = symbol(b.x + b.w / 2.f + shift, b.y + b.h / 2.f + shift);
    if (look == Look::Lit) Halo(p, mark, s.glow, 4, 0.8f);
    // A darker outline, grown by 0.8, goes under the mark so the mark reads against the face.
    Fill(p, Grow(mark, 0.8f), Scale(s.rim, 0.8f));
    Fill(p, mark, look == Look::Lit ? Mix(s.glow, kWhite, 0.5f) : s.ink);
}

Picture WindowMask(int w, int h, const Shape& shape) {
    Picture p(w, h, kWhite);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (Inside(shape, x, y)) p.At(x, y) = kBlack;
    return p;
}
