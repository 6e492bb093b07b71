// The launcher's own pictures: the buttons' marble, the tool-button glyphs, the caption check
// box and the four hints' wallpapers and glyphs.
#include "Art.h"
#include "Glyphs.h"
#include "Noise.h"

#include <cmath>

namespace {

// Grey-blue marble with pale veins. The veins follow sin(2 pi (2u + v) + turbulence): whole
// periods across the tile and tiling noise keep every edge seamless.
Picture Marble(int w, int h) {
    // Each noise tiles over its own lattice: cloud has 8 x 2 cells and crease has 6 x 2, with
    // different seeds.
    const TileNoise cloud(11, 8, 2), crease(23, 6, 2);
    const Rgb deep{78, 88, 104}, body{128, 138, 152}, vein{226, 230, 236};
    Picture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float u = float(x) / w, v = float(y) / h;
            // 2u + v makes two whole sine periods across and one down, so the phase matches at
            // opposite edges. The turbulence added to it tiles as well, so the veins stay
            // seamless.
            const float t = std::sin(6.2831853f * (2 * u + v) + 7.f * crease.Turbulence(u, v, 5));
            // The ninth power keeps only a narrow ridge where t is near zero: t = 0 gives 1, while
            // t = 0.2 gives 0.8^9 ≈ 0.13.
            const float veins = std::pow(1 - std::abs(t), 9.f);
            // This maps the fractal's rough -1 .. 1 to a 0 .. 1 blend; a gain of 0.55 keeps finer
            // octaves slightly stronger than the default.
            const float tone = 0.5f + 0.5f * cloud.Fractal(u, v, 5, 0.55f);
            // Veins are mixed in by at most 85%, so some of the body tone always shows through.
            p.At(x, y) = Mix(Mix(deep, body, tone), vein, 0.85f * veins);
        }
    return p;
}

// A tiling field of soft colour between two tones.
Picture Clouds(int w, int h, std::uint32_t seed, Rgb low, Rgb high, int cellsX, int cellsY) {
    const TileNoise n(seed, cellsX, cellsY);
    Picture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.At(x, y) = Mix(low, high, 0.5f + 0.6f * n.Fractal(float(x) / w, float(y) / h, 4));
    return p;
}

// Deep night blue, darker at the bottom, with faint diagonal ribs.
Picture NightRibs(int w, int h) {
    Picture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The cosine depends on x + y, so its crests run diagonally, one every 14 pixels.
            const float rib = 0.5f + 0.5f * std::cos(6.2831853f * float(x + y) / 14);
            // The gradient uses y / (h - 1), so the top row is the lighter blue and the bottom row
            // is exactly the darker one; the rib then scales brightness between 0.9 and 1.02.
            p.At(x, y) = Scale(Mix(Rgb{34, 40, 78}, Rgb{10, 12, 30}, float(y) / (h - 1)), 0.9f + 0.12f * rib);
        }
    return p;
}

// Brushed silver: fine horizontal streaks under a light from above.
Picture BrushedMetal(int w, int h) {
    // With 2 cells across and 40 down, the noise is stretched along x, which gives horizontal
    // streaks.
    const TileNoise streaks(5, 2, 40);
    Picture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The light runs from 1.08 at the top row to 0.86 at the bottom row.
            const float light = 1.08f - 0.22f * float(y) / (h - 1);
            const float s = 0.06f * streaks.Fractal(float(x) / w, float(y) / h, 3);
            p.At(x, y) = Scale(Rgb{196, 200, 206}, light + s);
        }
    return p;
}

// Pale glass: a light sky-to-white gradient crossed by one soft wave of light.
Picture GlassWave(int w, int h) {
    Picture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The wave's centre line makes one full period across the width, 18% of the height
            // either side of 45% down. For h = 50 it lies between y 13.5 and 31.5.
            const float wave = std::sin(6.2831853f * float(x) / w) * h * 0.18f + h * 0.45f;
            // A Gaussian fall-off from the centre line, with a width of 22% of the height.
            const float glow = std::exp(-std::pow((y - wave) / (h * 0.22f), 2.f));
            p.At(x, y) = Mix(Mix(Rgb{250, 252, 255}, Rgb{196, 218, 242}, float(y) / (h - 1)), Rgb{255, 255, 255}, 0.7f * glow);
        }
    return p;
}

// Two check frames of 21 x 17 (checked, unchecked): a sunken white box, a green tick.
Picture CheckGlyph() {
    // The glyph is 42 pixels wide so that two 21-pixel frames sit side by side; empty pixels
    // become magenta over the steel matte.
    return KeyedGlyph(42, 17, kSteel.base, kMagenta, [](Picture& p) {
        for (int frame = 0; frame < 2; ++frame) {
            // Frames start 4 pixels into their halves, at x = 4 and x = 25; only frame 0 gets the
            // tick, so it is the checked one.
            const float x = frame * 21 + 4;
            Fill(p, RoundRect(x - 0.5f, 1.5f, x + 14.5f, 16.5f, 3), Rgb{70, 80, 96});
            Bevel(p, RoundRect(x + 0.5f, 2.5f, x + 13.5f, 15.5f, 2.2f), Rgb{250, 250, 250}, 2.5f, true);
            if (frame == 0) {
                // The two strokes share the point (x + 6, 12), so they join into one tick.
                Shape tick = Union(Segment(x + 3.2f, 8.8f, x + 6, 12, 1.3f), Segment(x + 6, 12, x + 12.6f, 3.6f, 1.3f));
                Fill(p, Grow(tick, 0.6f), Rgb{20, 70, 30});
                Bevel(p, tick, Rgb{60, 190, 80}, 1.2f);
            }
        }
    });
}

Picture BulbGlyph() {
    return KeyedGlyph(16, 17, Rgb{246, 236, 200}, kMagenta, [](Picture& p) {
        // A dark disc 0.8 larger than the sphere outlines the bulb; the grey cap below it starts
        // at y 11.
        Fill(p, Circle(8, 6.5f, 6.2f), Rgb{90, 70, 20});
        Sphere(p, 8, 6.5f, 5.4f, Rgb{255, 214, 60});
        Fill(p, RoundRect(5.2f, 11, 10.8f, 15.6f, 1.2f), Rgb{60, 60, 70});
        Bevel(p, RoundRect(5.8f, 11.4f, 10.2f, 15.2f, 1), Rgb{170, 176, 186}, 1.4f);
    });
}

Picture PlayGlyph() {
    return KeyedGlyph(20, 20, Rgb{196, 200, 206}, kMagenta, [](Picture& p) {
        // The same outline-then-sphere order as the bulb; the play triangle then gets its own
        // grown dark rim before its white fill.
        Fill(p, Circle(10, 10, 9.2f), Rgb{20, 50, 20});
        Sphere(p, 10, 10, 8.4f, Rgb{40, 170, 60});
        Shape play = Polygon({7.5f, 5.5f, 15, 10, 7.5f, 14.5f});
        Fill(p, Grow(play, 0.7f), Rgb{20, 70, 30});
        Fill(p, play, Rgb{255, 255, 255});
    });
}

Picture ToolGlyph(void (*icon)(Picture&, float, float)) {
    // The icon is drawn at the origin of its own 16 x 16 glyph, so each tool glyph is keyed and
    // matted the same way.
    return KeyedGlyph(16, 16, kSteel.base, kMagenta, [icon](Picture& p) { icon(p, 0, 0); });
}

} // namespace

// Each entry names the form and the component it fills and gives a generator for the picture. The
// keyed glyphs also list kMagenta, the colour their empty pixels are keyed to.
void AddLauncherArt(ArtList& l) {
    const std::string w = "TfrmMain";
    l.push_back(PictureArt("launcher-marble", w, "bmpMarble.Bitmap", "grey-blue marble with pale veins, tiles seamlessly", 24, [] { return Marble(320, 51); }));
    l.push_back(PictureArt("launcher-glyph-about", w, "qlSchemeButton1.Glyph", "an \"i\" on a blue ball", 24, [] { return ToolGlyph(InfoIcon); }, {kMagenta}));
    l.push_back(PictureArt("launcher-glyph-online", w, "qlSchemeButton2.Glyph", "a globe", 24, [] { return ToolGlyph(GlobeIcon); }, {kMagenta}));
    l.push_back(PictureArt("launcher-glyph-star", w, "qlSchemeButton3.Glyph", "a gold star", 24, [] { return ToolGlyph(StarIcon); }, {kMagenta}));
    l.push_back(PictureArt("launcher-glyph-gear", w, "qlSchemeButton4.Glyph", "a steel gear", 24, [] { return ToolGlyph(GearIcon); }, {kMagenta}));
    l.push_back(PictureArt("launcher-glyph-heart", w, "qlSchemeButton5.Glyph", "a red heart", 24, [] { return ToolGlyph(HeartIcon); }, {kMagenta}));
    l.push_back(PictureArt("launcher-check", w, "cbCaption.CheckGlyph", "checked and unchecked box, 21 x 17 each", 24, CheckGlyph, {kMagenta}));
    l.push_back(PictureArt("hint-main-glyph", w, "MainFormHint.Glyph", "a light bulb", 24, BulbGlyph, {kMagenta}));
    // A 3 x 3 lattice seeded with 3, so the 150-pixel square repeats seamlessly in both
    // directions.
    l.push_back(PictureArt("hint-main-wallpaper", w, "vxBitmap1.Bitmap", "pale parchment clouds, tiles seamlessly", 8,
                 [] { return Clouds(150, 150, 3, Rgb{238, 222, 176}, Rgb{255, 250, 228}, 3, 3); }));
    l.push_back(PictureArt("hint-ofp-wallpaper", w, "OFPDemoHintBitmap.Bitmap", "night blue with faint diagonal ribs", 8, [] { return NightRibs(154, 46); }));
    l.push_back(PictureArt("hint-player-glyph", w, "PlayerHint.Glyph", "a green play ball", 24, PlayGlyph, {kMagenta}));
    l.push_back(PictureArt("hint-player-wallpaper", w, "PlayerHintBitMap.Bitmap", "brushed silver", 24, [] { return BrushedMetal(135, 57); }));
    l.push_back(PictureArt("hint-scan-wallpaper", w, "SCHintBitMap.Bitmap", "pale blue glass with a wave of light", 24, [] { return GlassWave(168, 50); }));
}
