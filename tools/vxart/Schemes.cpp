// The two scheme stores of the launcher: caption images, caption-button strip, frame tiles,
// panel-frame tiles, speed-button frames and (store 1 only) the wallpaper, in one palette each.
#include "Art.h"
#include "Glyphs.h"
#include "Noise.h"

#include <cmath>

namespace {

constexpr int kBar = 30; // caption bar height; below it the caption melts into the body

Rgb BarColour(const SchemePalette& s, float y) {
    const float t = std::clamp(y / kBar, 0.f, 1.f);
    Rgb c = Mix(s.captionTop, s.captionBottom, t);
    if (t < 0.45f) c = Mix(c, Rgb{255, 255, 255}, 0.22f * (1 - t / 0.45f)); // glass gloss
    return c;
}

// 240 x 48: left cap with an emblem, a middle that stretches (every column alike), right cap.
// The bottom row is the base colour, which the scheme reads at x = 110.
Picture Caption(const SchemePalette& s, bool active) {
    SchemePalette c = s;
    if (!active) {
        const Rgb grey{150, 152, 156};
        c.captionTop = Mix(s.captionTop, grey, 0.7f), c.captionBottom = Mix(s.captionBottom, grey, 0.6f);
        c.accent = Mix(s.accent, grey, 0.8f);
    }
    const int w = 240, h = 48;
    Picture p(w, h, c.base);
    for (int y = kBar; y < h; ++y) // the bar's shadow on the body, gone by the bottom row
        for (int x = 0; x < w; ++x) p.At(x, y) = Scale(c.base, 1 - 0.18f * std::pow(1 - float(y - kBar) / (h - 1 - kBar), 2.f));
    Shape bar = Union(RoundRect(0, 0, w, kBar, 9), RoundRect(0, 12, w, kBar, 0));
    Fill(p, bar, [&](float, float y) { return BarColour(c, y); });
    Fill(p, Intersect(bar, RoundRect(1, 1, w - 1, 2.2f, 0)), Mix(c.captionTop, Rgb{255, 255, 255}, 0.6f));
    Fill(p, RoundRect(0, kBar - 1, w, kBar, 0), c.dark);
    // The emblem: a ball set in a ring, lit from the top left.
    Fill(p, Circle(17, 15, 11), Mix(c.dark, c.captionBottom, 0.3f));
    Bevel(p, Subtract(Circle(17, 15, 10.4f), Circle(17, 15, 7.6f)), Mix(c.base, c.captionTop, 0.3f), 1.6f);
    Sphere(p, 17, 15, 7, c.accent);
    return p;
}

// Four 15 x 16 round buttons (close, minimise, restore, maximise), keyed on magenta.
Picture CaptionButtons(const SchemePalette& s) {
    return KeyedGlyph(60, 16, BarColour(s, 8), kMagenta, [&](Picture& p) {
        const Symbol order[] = {Symbol::Close, Symbol::Minimise, Symbol::Restore, Symbol::Maximise};
        for (int i = 0; i < 4; ++i) {
            const float cx = i * 15 + 7.5f, cy = 8;
            Fill(p, Circle(cx, cy, 7.1f), s.dark);
            Sphere(p, cx, cy, 6.3f, i == 0 ? s.close : Mix(s.captionTop, s.accent, 0.4f));
            Shape sym = SymbolShape(order[i], cx, cy, 3.2f);
            Fill(p, Grow(sym, 0.5f), Scale(s.dark, 0.8f));
            Fill(p, sym, Rgb{255, 255, 255});
        }
    });
}

// A raised frame round a hole, cut into its nine tiles: the corners, the four edges and the
// middle (unused), each tile `tw` x `th`.
Picture FrameSheet(const SchemePalette& s, int tw, int th, float bevel) {
    Picture p(3 * tw, 3 * th, s.dark);
    Shape band = Subtract(RoundRect(1, 1, 3 * tw - 1, 3 * th - 1, 0), RoundRect(tw - 1, th - 1, 2 * tw + 1, 2 * th + 1, 0));
    Bevel(p, band, Mix(s.base, s.captionTop, 0.35f), bevel);
    return p;
}

// Cuts tiles out of a frame sheet, by (column, row) of the sheet, into a strip.
Picture Strip(const Picture& sheet, int tw, int th, std::initializer_list<std::pair<int, int>> cells) {
    Picture strip(int(cells.size()) * tw, th);
    int i = 0;
    for (auto [col, row] : cells) strip.Paste(sheet.Crop(col * tw, row * th, tw, th), tw * i++, 0);
    return strip;
}

Picture Border(const SchemePalette& s) {
    // Bottom-left, bottom, bottom-right, right, left, top-left, top, top-right.
    return Strip(FrameSheet(s, 10, 10, 4.5f), 10, 10, {{0, 2}, {1, 2}, {2, 2}, {2, 1}, {0, 1}, {0, 0}, {1, 0}, {2, 0}});
}

Picture SmallBorder(const SchemePalette& s) {
    // Bottom-left, bottom, bottom-right, top-left, top, top-right, left, right.
    return Strip(FrameSheet(s, 6, 5, 2.2f), 6, 5, {{0, 2}, {1, 2}, {2, 2}, {0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}});
}

// Three 24 x 24 faces: normal, highlighted (accent glow), pressed (sunken).
Picture SpeedButton(const SchemePalette& s) {
    Picture p(72, 24, s.base);
    for (int f = 0; f < 3; ++f) {
        const float x = f * 24.f;
        Fill(p, RoundRect(x + 0.5f, 0.5f, x + 23.5f, 23.5f, 5), Mix(s.dark, s.base, 0.35f));
        const Rgb face = f == 1 ? Mix(s.base, s.accent, 0.35f) : f == 2 ? Scale(s.base, 0.88f) : Mix(s.base, Rgb{255, 255, 255}, 0.2f);
        Bevel(p, RoundRect(x + 1.5f, 1.5f, x + 22.5f, 22.5f, 4), face, 3.5f, f == 2);
    }
    return p;
}

// A quiet tiling texture of the body colour: soft mottling under a fine weave.
Picture Wallpaper(const SchemePalette& s) {
    const TileNoise n(17, 4, 4);
    Picture p(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float weave = 0.5f + 0.5f * std::cos(6.2831853f * x / 4) * std::cos(6.2831853f * y / 4);
            p.At(x, y) = Scale(s.base, 0.97f + 0.05f * n.Fractal(x / 64.f, y / 64.f, 4) + 0.02f * weave);
        }
    return p;
}

void AddStore(ArtList& l, const std::string& store, const SchemePalette& s, const std::string& look, bool wallpaper) {
    const std::string w = "TfrmMain", prefix = store == "qlSchemeStore1" ? "scheme1-" : "scheme2-";
    const std::vector<Rgb> key{kMagenta};
    l.push_back(PictureArt(prefix + "active-caption", w, store + ".ActiveCaption", look + " caption bar with an emblem, body colour below", 24, [s] { return Caption(s, true); }));
    l.push_back(PictureArt(prefix + "inactive-caption", w, store + ".InactiveCaption", "the same caption, greyed", 24, [s] { return Caption(s, false); }));
    l.push_back(PictureArt(prefix + "caption-buttons", w, store + ".CaptionButtons", "close, minimise, restore, maximise balls, magenta key", 8, [s] { return CaptionButtons(s); }, key));
    l.push_back(PictureArt(prefix + "border", w, store + ".Border", "eight 10 x 10 raised frame tiles", 8, [s] { return Border(s); }));
    l.push_back(PictureArt(prefix + "small-border", w, store + ".SmBorder", "eight 6 x 5 raised panel-frame tiles", 4, [s] { return SmallBorder(s); }));
    l.push_back(PictureArt(prefix + "speed-button", w, store + ".SpeedButton", "normal, highlighted, pressed 24 x 24 faces", 24, [s] { return SpeedButton(s); }));
    if (wallpaper) l.push_back(PictureArt(prefix + "wallpaper", w, store + ".WallPaper", "quiet woven texture of the body colour", 8, [s] { return Wallpaper(s); }));
}

} // namespace

void AddSchemeArt(ArtList& l) {
    AddStore(l, "qlSchemeStore1", kSteel, "steel-blue", true);
    AddStore(l, "qlSchemeStore2", kBronze, "bronze", false);
}
