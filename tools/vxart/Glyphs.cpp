/*
 * Helpers that paint on a Picture: keyed glyphs, 16-pixel icons and window or media symbols.
 * KeyedGlyph paints on a matte and then turns pixels that Same matches to the matte into the key
 * colour, so transparency comes from the key alone. A drawing must therefore avoid the matte
 * colour inside the glyph, or those pixels become key too. Each icon fills a 16 x 16 cell at (x,
 * y) centred on x + 8, y + 8, usually as a 6.6 radius face inside a 7.4 radius ink rim.
 * SymbolShape returns shapes around a centre with half-size k for callers to fill.
 */
#include "Glyphs.h"

#include <cmath>

void KeyOut(Picture& picture, Rgb matte, Rgb key) {
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (Same(picture.At(x, y), matte)) picture.At(x, y) = key;
}

Picture KeyedGlyph(int width, int height, Rgb matte, Rgb key, const std::function<void(Picture&)>& draw) {
    // The picture starts filled with the matte, so untouched pixels are the ones that get keyed.
    Picture p(width, height, matte);
    draw(p);
    KeyOut(p, matte, key);
    return p;
}

namespace {
const Rgb kInk{24, 28, 40};

// A dark rim just outside a shape keeps a light icon readable on any background.
void Outlined(Picture& p, const Shape& s, Rgb face, float bevel) {
    // The rim is 0.9 pixel wider than the shape and is painted first, so the bevelled face covers
    // all but the outer ring.
    Fill(p, Grow(s, 0.9f), Rgb{kInk.r, kInk.g, kInk.b});
    Bevel(p, s, face, bevel);
}
} // namespace

void InfoIcon(Picture& p, float x, float y) {
    Fill(p, Circle(x + 8, y + 8, 7.4f), kInk);
    Sphere(p, x + 8, y + 8, 6.6f, Rgb{40, 110, 220});
    Fill(p, Circle(x + 8, y + 4.6f, 1.3f), Rgb{255, 255, 255});
    Fill(p, RoundRect(x + 6.9f, y + 6.6f, x + 9.1f, y + 12.4f, 0.6f), Rgb{255, 255, 255});
}

void GlobeIcon(Picture& p, float x, float y) {
    const float cx = x + 8, cy = y + 8;
    Fill(p, Circle(cx, cy, 7.4f), kInk);
    Sphere(p, cx, cy, 6.6f, Rgb{40, 150, 200});
    const Rgb land{70, 170, 70};
    auto globe = Circle(cx, cy, 6.6f);
    // Two overlapping circles of land, clipped to the globe and shaded per pixel from their offset
    // to the centre (scaled by 7), so they follow the sphere's lighting.
    Fill(p, Intersect(globe, Union(Circle(cx - 2.5f, cy - 2, 2.6f), Circle(cx + 3, cy + 2.5f, 2.4f))),
         [&](float px, float py) { return Scale(land, Shade((px - cx) / 7, (py - cy) / 7, 0.7f)); });
    const Rgb line{230, 240, 255};
    // A ring from radius 5.9 to 6.6 draws the globe's outline.
    Fill(p, Intersect(globe, Subtract(Circle(cx, cy, 6.6f), Circle(cx, cy, 5.9f))), line);
    Fill(p, Intersect(globe, Segment(cx - 7, cy, cx + 7, cy, 0.35f)), line);
    // Gives a band 0.35 on either side of an ellipse with half-width w and half-height 6.6. With w
    // = 3.2, this draws two curved meridians through the poles.
    auto meridian = [&](float w) {
        return [=](float px, float py) { return std::abs(std::hypot((px - cx) / w, (py - cy) / 6.6f) - 1) * w - 0.35f; };
    };
    Fill(p, Intersect(globe, meridian(3.2f)), line);
    Fill(p, Intersect(globe, Segment(cx, cy - 7, cx, cy + 7, 0.35f)), line);
}

void StarIcon(Picture& p, float x, float y) {
    Outlined(p, Star(x + 8, y + 8.6f, 7.4f, 3.2f, 5), Rgb{250, 200, 40}, 2.2f);
}

void GearIcon(Picture& p, float x, float y) {
    const float cx = x + 8, cy = y + 8;
    Shape teeth = [=](float px, float py) {
        const float a = std::atan2(py - cy, px - cx), r = std::hypot(px - cx, py - cy);
        // A hard switch between radius 7 and 5.4, where cos(8a) exceeds 0.2, cuts eight
        // square-edged teeth.
        const float tooth = std::cos(8 * a) > 0.2f ? 7.0f : 5.4f;
        return r - tooth;
    };
    Outlined(p, Subtract(teeth, Circle(cx, cy, 2.2f)), Rgb{160, 170, 186}, 1.8f);
}

void HeartIcon(Picture& p, float x, float y) {
    // Two lobes and a downward triangle whose top edge lies inside the lobes, so the union has no
    // gap.
    Shape heart = Union(Union(Circle(x + 5.2f, y + 6, 3.6f), Circle(x + 10.8f, y + 6, 3.6f)),
                        Polygon({x + 1.8f, y + 7.2f, x + 14.2f, y + 7.2f, x + 8, y + 14.2f}));
    Outlined(p, heart, Rgb{220, 40, 60}, 2.2f);
}

Shape SymbolShape(Symbol s, float cx, float cy, float k) {
    switch (s) {
    case Symbol::Close:
        return Union(Segment(cx - k, cy - k, cx + k, cy + k, 0.9f), Segment(cx - k, cy + k, cx + k, cy - k, 0.9f));
    // A 1.8-pixel bar along the bottom edge of the k box.
    case Symbol::Minimise: return RoundRect(cx - k, cy + k - 1.8f, cx + k, cy + k, 0.3f);
    case Symbol::Maximise:
        // The inner cut starts 2.2 below the top but only 1.1 from the other sides, which leaves a
        // thicker top bar.
        return Subtract(RoundRect(cx - k, cy - k, cx + k, cy + k, 0.3f), RoundRect(cx - k + 1.1f, cy - k + 2.2f, cx + k - 1.1f, cy + k - 1.1f, 0));
    case Symbol::Restore: {
        auto frame = [](float l, float t, float r, float b) {
            return Subtract(RoundRect(l, t, r, b, 0.3f), RoundRect(l + 1, t + 2, r - 1, b - 1, 0));
        };
        // Two frames offset by 2.5. The back frame is trimmed by the front frame's whole
        // rectangle, so it shows only where it sticks out.
        return Union(frame(cx - k, cy - k + 2.5f, cx + k - 2.5f, cy + k), Subtract(frame(cx - k + 2.5f, cy - k, cx + k, cy + k - 2.5f), RoundRect(cx - k, cy - k + 2.5f, cx + k - 2.5f, cy + k, 0)));
    }
    case Symbol::Play: return Polygon({cx - k * 0.7f, cy - k, cx + k, cy, cx - k * 0.7f, cy + k});
    case Symbol::Pause: return Union(RoundRect(cx - k * 0.8f, cy - k, cx - k * 0.2f, cy + k, 0.6f), RoundRect(cx + k * 0.2f, cy - k, cx + k * 0.8f, cy + k, 0.6f));
    case Symbol::Stop: return RoundRect(cx - k * 0.85f, cy - k * 0.85f, cx + k * 0.85f, cy + k * 0.85f, 1);
    case Symbol::Previous:
        return Union(RoundRect(cx - k, cy - k * 0.8f, cx - k * 0.72f, cy + k * 0.8f, 0.3f),
                     Union(Polygon({cx - k * 0.72f, cy, cx + k * 0.1f, cy - k * 0.8f, cx + k * 0.1f, cy + k * 0.8f}),
                           Polygon({cx + k * 0.1f, cy, cx + k, cy - k * 0.8f, cx + k, cy + k * 0.8f})));
    case Symbol::Next:
        return Union(RoundRect(cx + k * 0.72f, cy - k * 0.8f, cx + k, cy + k * 0.8f, 0.3f),
                     Union(Polygon({cx + k * 0.72f, cy, cx - k * 0.1f, cy - k * 0.8f, cx - k * 0.1f, cy + k * 0.8f}),
                           Polygon({cx - k * 0.1f, cy, cx - k, cy - k * 0.8f, cx - k, cy + k * 0.8f})));
    case Symbol::Eject:
        return Union(Polygon({cx, cy - k, cx + k, cy + k * 0.25f, cx - k, cy + k * 0.25f}), RoundRect(cx - k, cy + k * 0.5f, cx + k, cy + k, 0.4f));
    }
    // A value that no case handles gets a zero-radius circle.
    return Circle(cx, cy, 0);
}
