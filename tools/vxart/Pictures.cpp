// Whole pictures: the morphing window's day and night, the effect image's flower and the
// wallpapers of the wallpaper, grid, box and button windows (every wallpaper tiles seamlessly).
#include "Art.h"
#include "Keys.h"
#include "Noise.h"

#include <algorithm>
#include <cmath>

namespace {

// A full turn in radians, used for the petal angles and for the whole-cycle waves that keep every
// wallpaper periodic across its tile.
constexpr float kTwoPi = 6.2831853f;

// ---- the morphing window: one valley by day and by night -------------------------------------

constexpr int kSceneW = 240, kSceneH = 160;

// Gives the y of a ridge top at column x, sampling the noise along the scene's width at a fixed
// row 0.5. With noise 0 the top sits at base - height / 2, so base 120 and height 34 put it at y =
// 103.
float Ridge(float x, float base, float height, std::uint32_t seed) {
    const TileNoise n(seed, 3, 1);
    return base - height * (0.5f + 0.5f * n.Fractal(x / kSceneW, 0.5f, 4));
}

// One function draws both scenes, so day and night share the same hill outlines and lamp positions
// and differ only in colours and sky objects.
Picture Valley(bool night) {
    Picture p(kSceneW, kSceneH);
    // The sky gradient's pow 1.4 keeps the upper colour longer: at y = 80 the blend is 0.5^1.4 ≈
    // 0.38, not 0.5.
    const Rgb skyTop = night ? Rgb{8, 10, 34} : Rgb{70, 130, 210}, skyLow = night ? Rgb{40, 44, 96} : Rgb{250, 214, 160};
    for (int y = 0; y < kSceneH; ++y)
        for (int x = 0; x < kSceneW; ++x) p.At(x, y) = Mix(skyTop, skyLow, std::pow(float(y) / kSceneH, 1.4f));
    if (night) {
        // A fixed seed gives the same 70 stars on every run, all in the top 90 rows with radii
        // from 0.4 to 1.
        Dice dice(31);
        for (int i = 0; i < 70; ++i) {
            const float x = dice.Unit() * kSceneW, y = dice.Unit() * 90, r = 0.4f + 0.6f * dice.Unit();
            Fill(p, Circle(x, y, r), Mix(Rgb{160, 170, 220}, kWhite, dice.Unit()));
        }
        // The moon's halo goes down first. A circle shifted up and right is then cut from the disc
        // to leave a crescent.
        Halo(p, Circle(176, 40, 13), Rgb{200, 210, 255}, 18, 0.35f);
        Fill(p, Subtract(Circle(176, 40, 13), Circle(183, 35, 11)), Rgb{240, 236, 210});
    } else {
        Halo(p, Circle(70, 62, 13), Rgb{255, 240, 180}, 30, 0.6f);
        // A radial blend from the pale centre (distance 0) to the deep rim (distance 13).
        Fill(p, Circle(70, 62, 13), [](float x, float y) { return Mix(Rgb{255, 250, 220}, Rgb{255, 214, 110}, std::hypot(x - 70, y - 62) / 13); });
    }
    // Three ranges of hills, lighter with distance, their tops from tiling noise.
    const Rgb far = night ? Rgb{34, 40, 80} : Rgb{120, 150, 170}, mid = night ? Rgb{22, 30, 58} : Rgb{80, 140, 90},
              near = night ? Rgb{10, 16, 32} : Rgb{46, 104, 50};
    // Farther ranges have smaller bases, so they sit higher. They are filled first so each nearer
    // range covers the one behind it.
    const float bases[] = {96, 120, 146}, heights[] = {40, 34, 30};
    const Rgb colours[] = {far, mid, near};
    // The shape is ridge top minus y, which is negative below the ridge line. The paint darkens
    // with depth: for the far range the factor runs from 1.1 at y = 56 to 0.85 at the bottom, over
    // 104 rows.
    for (int r = 0; r < 3; ++r)
        Fill(p, [=](float x, float y) { return Ridge(x, bases[r], heights[r], 41 + r) - y; },
             [&](float, float y) { return Scale(colours[r], 1.1f - 0.25f * (y - bases[r] + heights[r]) / (kSceneH - bases[r] + heights[r])); });
    // Lit windows in the near valley at night, a glint of sun on its slope by day.
    Dice lamps(7);
    for (int i = 0; i < 9; ++i) {
        // These are the near range's base, height and seed (146, 30, 43), so each mark sits 6 to
        // 12 px below that ridge, with x in 20..220.
        const float x = 20 + lamps.Unit() * 200, y = Ridge(x, 146, 30, 43) + 6 + lamps.Unit() * 6;
        Fill(p, RoundRect(x, y, x + 3, y + 2.5f, 0.5f), night ? Rgb{255, 206, 110} : Rgb{220, 210, 190});
    }
    return p;
}

// ---- the effect image: a flower of glass petals ----------------------------------------------

Picture Flower() {
    constexpr int s = 160;
    Picture p(s, s);
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            // 113 is about the centre-to-corner distance (79.5 · √2 ≈ 112.4), so the glow runs
            // from 0 in the middle to just under 1 at the corners.
            const float d = std::hypot(x - 79.5f, y - 79.5f) / 113;
            p.At(x, y) = Mix(Rgb{250, 196, 120}, Rgb{120, 40, 110}, d);
        }
    const float c = 79.5f;
    // Ring 0 draws 12 long petals first. Ring 1 then draws 6 shorter ones on top, turned by half a
    // step (30°).
    for (int ring = 0; ring < 2; ++ring) {
        const int petals = ring ? 6 : 12;
        const float length = ring ? 44 : 70, turn = ring ? kTwoPi / 12 : 0;
        for (int i = 0; i < petals; ++i) {
            const float a = kTwoPi * i / petals + turn, ca = std::cos(a), sa = std::sin(a);
            // A petal: an ellipse along its angle, lit from the top left as a curved surface.
            const Shape petal = [=](float x, float y) {
                // The point is rotated into the petal's frame. u is shifted by half the length so
                // the ellipse starts at the centre and reaches out `length` along its angle.
                const float u = (x - c) * ca + (y - c) * sa - length / 2, v = -(x - c) * sa + (y - c) * ca;
                const float rx = length / 2, ry = length * (ring ? 0.26f : 0.2f);
                // The normalised ellipse radius minus 1, scaled by the smaller semi-axis. It is an
                // approximate distance, but its sign is exact, which is what Coverage tests.
                return (std::hypot(u / rx, v / ry) - 1) * std::min(rx, ry);
            };
            // The shadow comes before the fill so the petal covers its own shadow.
            DropShadow(p, petal, 2, 2, 0.25f);
            const Rgb tone = ring ? Rgb{250, 120, 150} : Rgb{200, 70, 160};
            Fill(p, petal, [&](float x, float y) {
                // u runs from 0 at the centre to 1 at the tip, and v measures across the petal's
                // width.
                const float u = ((x - c) * ca + (y - c) * sa) / length, v = (-(x - c) * sa + (y - c) * ca) / (length * 0.26f);
                // The normal tilts across the petal in proportion to v, so the side facing the top
                // left lights up like a curved blade.
                const float nx = -v * sa, ny = v * ca;
                // Whitening grows towards the tip, up to 25% at u = 1.
                return Mix(Scale(tone, Shade(nx, ny, 1)), kWhite, 0.25f * u);
            });
        }
    }
    // The dark disc is 1 px wider than the sphere and shows as a rim round it.
    Fill(p, Circle(c, c, 15), Rgb{110, 50, 10});
    Sphere(p, c, c, 14, Rgb{255, 200, 60});
    return p;
}

// ---- wallpapers -----------------------------------------------------------------------------

using Texture = std::function<Rgb(float u, float v)>; // u, v in 0 .. 1 across the tile

// u = x / w runs from 0 to (w - 1) / w and never reaches 1. A texture periodic over 0..1 therefore
// meets itself at the tile edges with no doubled column.
Picture Tile(int w, int h, const Texture& texture) {
    Picture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.At(x, y) = texture(float(x) / w, float(y) / h);
    return p;
}

Rgb Granite(float u, float v) {
    // Statics are built on the first call and kept for every later pixel and picture.
    static const TileNoise grain(51, 8, 8), speck(52, 16, 16);
    const float g = 0.5f + 0.5f * grain.Fractal(u, v, 4), s = speck.At(u, v);
    Rgb c = Mix(Rgb{70, 96, 84}, Rgb{150, 170, 156}, g);
    // Light specks ramp in over 1/6 of noise above 0.55, reaching full at about 0.72. Dark specks
    // do the same below -0.6.
    if (s > 0.55f) c = Mix(c, Rgb{236, 232, 220}, std::min(1.f, (s - 0.55f) * 6));
    if (s < -0.6f) c = Mix(c, Rgb{30, 36, 34}, std::min(1.f, (-0.6f - s) * 6));
    return c;
}

Rgb Linen(float u, float v) {
    static const TileNoise slub(61, 2, 16);
    const float warp = 0.5f + 0.5f * std::cos(kTwoPi * u * 32), weft = 0.5f + 0.5f * std::cos(kTwoPi * v * 32);
    // A 32 × 32 checker of cells chooses whether the warp or the weft thread lies on top.
    const bool over = (int(u * 32) + int(v * 32)) % 2;
    const float t = (over ? warp : weft) * 0.6f + 0.15f * slub.Fractal(u, v, 3);
    return Mix(Rgb{206, 196, 172}, Rgb{240, 234, 216}, t);
}

Rgb Walnut(float u, float v) {
    static const TileNoise wobble(71, 2, 1), fibre(72, 1, 8);
    // Six rings across u, displaced by noise. The ring value is squared so the dark bands are
    // wider than the light ones.
    const float ring = 0.5f + 0.5f * std::sin(kTwoPi * (6 * u + 1.4f * wobble.Fractal(u, v, 3)));
    const float f = 0.5f + 0.5f * fibre.Fractal(u, v, 4);
    return Mix(Mix(Rgb{70, 40, 22}, Rgb{140, 88, 50}, ring * ring), Rgb{96, 60, 34}, 0.3f * f);
}

Rgb Water(float u, float v) {
    static const TileNoise swell(81, 3, 3);
    const float n = swell.Fractal(u, v, 4);
    // 1 - |sin| to the 6th leaves thin bright lines where the sine crosses zero. Its whole-number
    // frequencies (2, 2) keep it tiling, and the noise bends the lines.
    const float caustic = std::pow(1 - std::abs(std::sin(kTwoPi * (2 * u + 2 * v) + 5 * n)), 6.f);
    return Mix(Mix(Rgb{20, 80, 130}, Rgb{40, 140, 180}, 0.5f + 0.5f * n), Rgb{200, 240, 255}, 0.5f * caustic);
}

Rgb Paper(float u, float v) {
    static const TileNoise cloud(91, 4, 4);
    // In 128 units, a line falls wherever the remainder mod 16 is under 1. On a 128 px tile that
    // is a 1 px line every 16 px, on one edge only, so adjacent tiles keep even squares.
    const float grid = (std::fmod(u * 128, 16.f) < 1 || std::fmod(v * 128, 16.f) < 1) ? 1.f : 0.f;
    return Mix(Mix(Rgb{220, 230, 244}, Rgb{248, 250, 255}, 0.5f + 0.6f * cloud.Fractal(u, v, 4)), Rgb{170, 196, 228}, 0.5f * grid);
}

Rgb Leather(float u, float v) {
    static const TileNoise pebble(101, 12, 12), tone(102, 2, 2);
    // The brightness factor runs from 0.75 to 1.25 and caps once the turbulence reaches about
    // 0.45.
    const float cell = pebble.Turbulence(u, v, 2);
    return Scale(Mix(Rgb{120, 40, 36}, Rgb{150, 60, 46}, 0.5f + 0.5f * tone.Fractal(u, v, 3)), 0.75f + 0.5f * std::min(cell * 2.2f, 1.f));
}

// Carbon weave: bundles of 8 pixels crossing over and under, each lit along its round.
Rgb Carbon(float u, float v) {
    const float x = u * 64, y = v * 64;
    // A checker of 8 px cells alternates the bundle direction, giving over-and-under.
    const bool across = (int(x / 8) + int(y / 8)) % 2;
    const float t = across ? std::fmod(y, 8.f) / 8 : std::fmod(x, 8.f) / 8;
    // sin(πt) is 0 at both bundle edges and 1 in the middle; squaring it narrows the highlight.
    const float lit = std::sin(3.14159265f * t);
    return Mix(Rgb{22, 24, 28}, across ? Rgb{86, 92, 104} : Rgb{64, 68, 78}, lit * lit);
}

} // namespace

void AddPictureArt(ArtList& l) {
    l.push_back(PictureArt("morph-day", "TfrmMorph", "Image1.Picture (the morphing Source)", "a valley of green hills under a low sun", 24, [] { return Valley(false); }));
    l.push_back(PictureArt("morph-night", "TfrmMorph", "Image2.Picture (the morphing Dest)", "the same valley at night: moon, stars, lit windows", 24, [] { return Valley(true); }));
    l.push_back(PictureArt("effect-flower", "TfrmEffDemo", "Image.Picture", "a flower of glass petals on a sunset glow", 24, Flower));
    const char* holders[] = {"granite", "linen", "walnut", "water"};
    const Texture textures[] = {Granite, Linen, Walnut, Water};
    // Each lambda captures its texture by value, so it still holds one after the local arrays end.
    // Names number 1 to 4 in array order.
    for (int i = 0; i < 4; ++i)
        l.push_back(PictureArt("oldversion-wallpaper-" + std::to_string(i + 1), "TfrmOldVersion", "vxBitmap" + std::to_string(i + 1) + ".Bitmap",
                               std::string(holders[i]) + ", tiles seamlessly", 24, [t = textures[i]] { return Tile(64, 64, t); }));
    l.push_back(PictureArt("grids-wallpaper", "TfmGrids", "vxBitmap1.Bitmap", "pale blue squared paper, tiles seamlessly", 8, [] { return Tile(128, 128, Paper); }));
    l.push_back(PictureArt("boxs-wallpaper", "Tfmboxs", "vxBitmap1.Bitmap", "red pebbled leather, tiles seamlessly", 24, [] { return Tile(96, 96, Leather); }));
    l.push_back(PictureArt("btns-wallpaper", "TFrmBtns, Tafmbtns", "vxBitmap1.Bitmap", "carbon weave, tiles seamlessly", 24, [] { return Tile(64, 64, Carbon); }));
}
