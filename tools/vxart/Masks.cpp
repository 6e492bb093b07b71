// Masks of the shaped windows (shape exactly black on white, the region form's rule) and of
// the shaped buttons (anything but white is shape, with a white margin of at least two pixels
// for the bevel drawn round it). Outlines are decided by 4 x 4 supersampling, so they are smooth.
#include "Art.h"
#include "Keys.h"
#include "Noise.h"

#include <cmath>

namespace {

Shape Bubble(float w, float h) { // a body with a round title tab on its top left
    // The body starts 22 pixels down, while the tab spans y 0 to 60, so the tab rises above it and
    // merges where they overlap.
    return Union(RoundRect(0, 22, w, h, 26), RoundRect(10, 0, w * 0.62f, 60, 22));
}
Shape Cloud(float w, float h) {
    // The two circles scale with the height and the body with both sides. At 340 x 244 their radii
    // are about 102 and 110, and the body runs from x 41 and y 98 to the corner.
    return Union(Union(Circle(w * 0.3f, h * 0.55f, h * 0.42f), Circle(w * 0.62f, h * 0.45f, h * 0.45f)),
                 RoundRect(w * 0.12f, h * 0.4f, w, h, h * 0.3f));
}
Shape Porthole(float w, float h) { // a rounded plate with two round lobes at its sides
    // The lobes have radius 46 and centres 46 from each side, so at mid-height they touch x = 0
    // and x = w; the plate between them spans x 24 to w - 24.
    return Union(RoundRect(24, 0, w - 24, h, 30), Union(Circle(46, h / 2, 46), Circle(w - 46, h / 2, 46)));
}
Shape Octagonal(float w, float h) {
    const float c = 34;
    // The corners are cut 34 pixels along each edge, and all vertices keep 2 pixels from the
    // picture's border.
    return Grow(Polygon({c, 2, w - c, 2, w - 2, c, w - 2, h - c, w - c, h - 2, c, h - 2, 2, h - c, 2, c}), 0);
}
// The head circle of radius 62 at y 62 just reaches the top edge, and the body below starts at y
// 40, inside the circle.
Shape Capsule(float w, float h) { return Union(RoundRect(0, 40, w, h, 40), Circle(w / 2, 62, 62)); }
Shape WaveTop(float w, float h) {
    // The lambda is negative below the curve y = 22 + 10 sin(4πx / w), two waves across the width,
    // so the intersection keeps the rounded body below it and the top edge wanders between y 12
    // and 32.
    return Intersect(RoundRect(0, 0, w, h, 24), [=](float x, float y) { return 22 + 10 * std::sin(6.2831853f * x / w * 2) - y; });
}

// The stock button shapes inside a square of side s, a 2-pixel margin kept free.
Shape Stock(int kind, float s) {
    // r leaves a 2.5-pixel margin: for s = 29, c = 14.5 and r = 12, so the circle spans 2.5 to
    // 26.5.
    const float c = s / 2, r = s / 2 - 2.5f;
    switch (kind) {
    case 0: return Circle(c, c, r);
    case 1: return RoundRect(2.5f, 2.5f, s - 2.5f, s - 2.5f, s / 5);
    case 2: return Polygon({c, 2.5f, s - 2.5f, c, c, s - 2.5f, 2.5f, c});
    case 3: return Polygon({c, 2.5f, s - 2.5f, s - 3.5f, 2.5f, s - 3.5f});
    case 4: {
        std::vector<float> p;
        // Six vertices 60 degrees apart on radius r, starting at the rightmost point.
        for (int i = 0; i < 6; ++i) p.push_back(c + r * std::cos(1.0471976f * i)), p.push_back(c + r * std::sin(1.0471976f * i));
        return Polygon(p);
    }
    // The star is pushed half a pixel down and out.
    case 5: return Star(c, c + 0.5f, r + 0.5f, r * 0.45f, 5);
    // Kinds 6 and above draw the heart: two lobes above a downward triangle.
    default:
        return Union(Union(Circle(c - r * 0.45f, c - r * 0.25f, r * 0.52f), Circle(c + r * 0.45f, c - r * 0.25f, r * 0.52f)),
                     Polygon({c - r * 0.93f, c - r * 0.05f, c + r * 0.93f, c - r * 0.05f, c, c + r * 0.95f}));
    }
}
// Indexed by the same kind numbers as Stock, 0 to 6.
const char* const kStockNames[] = {"circle", "rounded square", "diamond", "triangle", "hexagon", "star", "heart"};

// Wide shapes for captioned buttons, 90 x 27.
Shape Wide(int kind) {
    const float w = 90, h = 27, m = 2.5f;
    switch (kind) {
    // A corner radius of half the inner height makes fully round ends.
    case 0: return RoundRect(m, m, w - m, h - m, (h - 2 * m) / 2);
    case 1: return Polygon({m, m, w - 16, m, w - m, h / 2, w - 16, h - m, m, h - m});
    case 2: return Polygon({m, h / 2, 16, m, w - m, m, w - m, h - m, 16, h - m});
    case 3: return Union(RoundRect(m, 8, w - m, h - m, 4), RoundRect(10, m, 50, 14, 4));
    case 4: return Polygon({m, m, w - 12, m, w - m, h / 2, w - 12, h - m, m, h - m, 12, h / 2});
    // The ticket's notches are circles of radius 5 centred on the left and right edges, cut out at
    // mid-height.
    default: return Subtract(RoundRect(m, m, w - m, h - m, 6), Union(Circle(m, h / 2, 5), Circle(w - m, h / 2, 5)));
    }
}
const char* const kWideNames[] = {"pill", "arrow right", "arrow left", "folder tab", "chevron ribbon", "ticket"};

// The skin of the third region example: brushed steel whose rim is lit along the outline.
Picture PortholeSkin() {
    const int w = 340, h = 244;
    // The skin starts white like the masks. The bevel lights the outline with a depth of 9, and
    // the loop below adds ±7% streaks only inside the shape.
    Picture p(w, h, kWhite);
    const TileNoise streaks(9, 3, 60);
    Shape s = Porthole(w, h);
    Bevel(p, s, Rgb{178, 184, 192}, 9);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (Inside(s, x, y)) p.At(x, y) = Scale(p.At(x, y), 1 + 0.07f * streaks.Fractal(float(x) / w, float(y) / h, 3));
    // Sunken blue portholes of radius 30, centred on the two lobes of radius 46.
    Bevel(p, Grow(Circle(46, h / 2, 30), 0), Rgb{60, 110, 170}, 6, true);
    Bevel(p, Grow(Circle(w - 46, h / 2, 30), 0), Rgb{60, 110, 170}, 6, true);
    return p;
}

} // namespace

void AddMaskArt(ArtList& l) {
    // The helper builds a black-on-white mask entry from a shape function called with the
    // picture's own size.
    auto window = [&l](std::string name, std::string form, std::string component, std::string about, int w, int h, Shape (*shape)(float, float)) {
        l.push_back(PictureArt(std::move(name), std::move(form), std::move(component), std::move(about), 1,
                               [=] { return WindowMask(w, h, shape(float(w), float(h))); }, {kBlack, kWhite}));
    };
    window("region-mask-title", "TfexRegion", "Mask1.Picture", "body with a round title tab", 340, 244, Bubble);
    window("region-mask-cloud", "TfexRegion", "Mask2.Picture", "a cloud of three lobes", 340, 244, Cloud);
    window("region-mask-porthole", "TfexRegion", "Mask3.Picture", "a plate with two round lobes", 340, 244, Porthole);
    l.push_back(PictureArt("region-skin-porthole", "TfexRegion", "Pic.Picture", "brushed steel skin of the lobed plate, blue portholes", 24, PortholeSkin));
    window("oldversion-mask", "TfrmOldVersion", "region form Mask", "an octagon with cut corners", 276, 320, Octagonal);
    window("amain-mask", "Tfmamain", "region form Mask", "a tall capsule with a round head", 250, 370, Capsule);
    window("btns-mask", "TFrmBtns", "region form Mask", "a rounded body with a wavy top", 400, 349, WaveTop);
    // 14 entries, kinds-29-1 to kinds-39-7; names count kinds from 1, while Stock counts from 0.
    for (int size : {29, 39})
        for (int k = 0; k < 7; ++k)
            l.push_back(PictureArt("kinds-" + std::to_string(size) + "-" + std::to_string(k + 1), "TfrmKinds",
                                   "region speed button Mask", std::string(kStockNames[k]) + " button shape", 1,
                                   [=] { return WindowMask(size, size, Stock(k, float(size))); }, {kBlack, kWhite}));
    for (int k = 0; k < 6; ++k)
        l.push_back(PictureArt("kinds-text-" + std::to_string(k + 1), "TfrmKinds", "region speed button Mask",
                               std::string(kWideNames[k]) + " shape for a captioned button", 1,
                               [=] { return WindowMask(90, 27, Wide(k)); }, {kBlack, kWhite}));
    // The 92 x 56 cloud is shrunk by 2.5 pixels and placed in a 96 x 60 picture, leaving a white
    // margin round it.
    l.push_back(PictureArt("kinds-any", "TfrmKinds", "\"Any Region\" button Mask", "a free cloud shape", 1,
                           [] { return WindowMask(96, 60, Grow(Cloud(92, 56), -2.5f)); }, {kBlack, kWhite}));
    // Stock 0 at size 25 is a circle of radius 10 centred at 12.5.
    l.push_back(PictureArt("close-round", "TfrmKinds, TfrmOldVersion", "\"Close\" region speed button Mask", "a round button", 1,
                           [] { return WindowMask(25, 25, Stock(0, 25)); }, {kBlack, kWhite}));
}
