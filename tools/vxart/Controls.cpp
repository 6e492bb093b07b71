// The bitmap controls' glyphs and pictures, the bitmap sliders' rulers and thumbs, the morph
// buttons' three looks and the animated image's strip. All are keyed on magenta at their
// bottom-left pixel (and, for thumbs, the pixel above it, which cuts their window region).
#include "Art.h"
#include "Glyphs.h"
#include "Keys.h"

#include <cmath>

namespace {

const Rgb kFace{212, 214, 218}; // the matte: the grey of the windows these sit on
const Rgb kInk{24, 28, 40};
const Rgb kBlue{50, 120, 220};

// ---- check box, radio button, switch, picture button -----------------------------------------

// Frame 1 checked, frame 2 unchecked; 18 x 18 each.
Picture CheckStrip() {
    return KeyedGlyph(36, 18, kFace, kMagenta, [](Picture& p) {
        for (int f = 0; f < 2; ++f) {
            const float x = f * 18.f;
            Fill(p, RoundRect(x + 1.5f, 1.5f, x + 16.5f, 16.5f, 4), kInk);
            Bevel(p, RoundRect(x + 2.5f, 2.5f, x + 15.5f, 15.5f, 3), f == 0 ? kBlue : Rgb{246, 247, 250}, 3, f == 1);
            if (f == 0) {
                const Shape tick = Union(Segment(x + 5, 9, x + 7.6f, 12, 1.3f), Segment(x + 7.6f, 12, x + 13, 5.5f, 1.3f));
                Fill(p, Grow(tick, 0.6f), Scale(kBlue, 0.45f));
                Fill(p, tick, kWhite);
            }
        }
    });
}

Picture RadioStrip() {
    return KeyedGlyph(36, 18, kFace, kMagenta, [](Picture& p) {
        for (int f = 0; f < 2; ++f) {
            const float cx = f * 18 + 9.f, cy = 9;
            Fill(p, Circle(cx, cy, 7.6f), kInk);
            Bevel(p, Circle(cx, cy, 6.8f), Rgb{246, 247, 250}, 3, true);
            if (f == 0) Sphere(p, cx, cy, 3.6f, kBlue);
        }
    });
}

// A 64 x 30 toggle: a green track with the knob at the right (on) or a grey one with the knob
// at the left (off).
Picture Switch(bool on) {
    return KeyedGlyph(64, 30, kFace, kMagenta, [on](Picture& p) {
        const Shape track = RoundRect(2.5f, 4.5f, 61.5f, 25.5f, 10.5f);
        Fill(p, Grow(track, 1), kInk);
        Bevel(p, track, on ? Rgb{70, 190, 100} : Rgb{150, 154, 162}, 4, true);
        const float kx = on ? 47 : 17;
        DropShadow(p, Circle(kx, 15, 12), 1.5f, 2, 0.35f);
        Fill(p, Circle(kx, 15, 12.6f), kInk);
        Bevel(p, Circle(kx, 15, 11.8f), Rgb{236, 238, 242}, 4);
        Fill(p, Subtract(Circle(kx, 15, 3.6f), Circle(kx, 15, 2.2f)), on ? Rgb{50, 160, 80} : Rgb{140, 144, 150});
    });
}

// A 72 x 72 round glass button with a power symbol; `look` 0 up, 1 active, 2 down, 3 disabled.
Picture PowerButton(int look) {
    return KeyedGlyph(72, 72, kFace, kMagenta, [look](Picture& p) {
        const Rgb colours[] = {kBlue, Rgb{60, 170, 250}, Rgb{36, 86, 170}, Rgb{150, 152, 158}};
        const float c = 35.5f + (look == 2 ? 1 : 0);
        if (look == 1) Halo(p, Circle(35.5f, 35.5f, 29), Rgb{120, 210, 255}, 5, 0.8f);
        if (look != 2) DropShadow(p, Circle(35.5f, 35.5f, 29), 2, 3, 0.4f);
        Fill(p, Circle(c, c, 30), kInk);
        Sphere(p, c, c, 29, colours[look]);
        const Shape power = Union(Subtract(Subtract(Circle(c, c + 1, 14), Circle(c, c + 1, 10.4f)), Polygon({c, c + 1, c - 9, c - 18, c + 9, c - 18})),
                                  RoundRect(c - 1.8f, c - 16, c + 1.8f, c + 1, 1.8f));
        Fill(p, Grow(power, 1), Scale(colours[look], 0.4f));
        Fill(p, power, look == 3 ? Rgb{210, 212, 216} : kWhite);
    });
}

// ---- slider rulers and thumbs -------------------------------------------------------------------

constexpr int kRulerLength = 120, kRulerBreadth = 12, kEdgeSize = 6;

// A sunken groove with round ends; every cut across its middle is alike, so it stretches.
Picture Ruler(bool vertical) {
    const int w = vertical ? kRulerBreadth : kRulerLength, h = vertical ? kRulerLength : kRulerBreadth;
    return KeyedGlyph(w, h, kFace, kMagenta, [&](Picture& p) {
        const Shape groove = vertical ? RoundRect(2, 1, 10, h - 1.f, 4) : RoundRect(1, 2, w - 1.f, 10, 4);
        Fill(p, groove, kInk);
        Bevel(p, Grow(groove, -1), Rgb{120, 126, 138}, 2.5f, true);
    });
}

// Two frames, up and down: a bevelled knob pointing at the groove (down for a horizontal
// slider, right for a vertical one), lit blue while held.
Picture SliderThumb(bool vertical) {
    const int along = 15, across = 24;
    const int w = vertical ? 2 * across : 2 * along, h = vertical ? along : across;
    return KeyedGlyph(w, h, kFace, kMagenta, [&](Picture& p) {
        for (int f = 0; f < 2; ++f) {
            const float o = float(f * (vertical ? across : along));
            // Chamfered at the back, so the key pixels at the bottom left stay free.
            const Shape knob = vertical ? Polygon({o + 4, 1.5f, o + 16, 1.5f, o + 22.5f, 7.5f, o + 16, 13.5f, o + 4, 13.5f, o + 1.5f, 11, o + 1.5f, 4})
                                        : Polygon({o + 1.5f, 1.5f, o + 13.5f, 1.5f, o + 13.5f, 16, o + 7.5f, 21.5f, o + 1.5f, 16});
            Fill(p, Grow(knob, 0.9f), kInk);
            Bevel(p, knob, f == 0 ? Rgb{214, 218, 226} : Rgb{110, 180, 250}, 3);
        }
    });
}

// ---- morph buttons --------------------------------------------------------------------------------

// A 40 x 40 ball with a symbol: graphite at rest, glowing in its colour under the mouse, pressed
// one pixel in and darker.
Picture MorphBall(Symbol s, Rgb colour, int look) {
    return KeyedGlyph(40, 40, kFace, kMagenta, [&](Picture& p) {
        const float c = 19.5f + (look == 2 ? 1 : 0);
        const Rgb ball = look == 0 ? Rgb{92, 98, 110} : look == 1 ? colour : Scale(colour, 0.7f);
        if (look == 1) Halo(p, Circle(19.5f, 19.5f, 16), Mix(colour, kWhite, 0.3f), 3.5f, 0.8f);
        Fill(p, Circle(c, c, 16.8f), kInk);
        Sphere(p, c, c, 16, ball);
        const Shape mark = SymbolShape(s, c, c, 6.5f);
        Fill(p, Grow(mark, 1), Scale(ball, 0.45f));
        Fill(p, mark, kWhite);
    });
}

// ---- the animated image ---------------------------------------------------------------------------

constexpr int kFrames = 8, kFrame = 32, kTeeth = 8;

// A gear turning by one tooth over the strip, so the last frame leads back into the first.
Picture GearStrip() {
    return KeyedGlyph(kFrames * kFrame, kFrame, kFace, kMagenta, [](Picture& p) {
        for (int f = 0; f < kFrames; ++f) {
            const float cx = f * kFrame + 15.5f, cy = 15.5f;
            const float turn = 6.2831853f / kTeeth * f / kFrames;
            const Shape gear = Subtract([=](float x, float y) {
                const float a = std::atan2(y - cy, x - cx) - turn, r = std::hypot(x - cx, y - cy);
                const float tooth = 0.5f + 0.5f * std::tanh(4 * std::cos(kTeeth * a));
                return r - (11 + 3.2f * tooth);
            }, Circle(cx, cy, 4));
            Fill(p, Grow(gear, 0.9f), kInk);
            Bevel(p, gear, Rgb{196, 170, 90}, 2.5f);
            Fill(p, Subtract(Circle(cx, cy, 8), Circle(cx, cy, 6.8f)), Rgb{150, 124, 60});
        }
    });
}

} // namespace

void AddControlArt(ArtList& l) {
    const std::vector<Rgb> key{kMagenta};
    auto add = [&](std::string name, std::string window, std::string component, std::string about, std::function<Picture()> draw) {
        l.push_back(PictureArt(std::move(name), std::move(window), std::move(component), std::move(about), 24, std::move(draw), key));
    };
    add("bmp-check", "Tfmbmpctrls", "vxBMPCheckBox.CheckGlyph", "checked (blue, white tick) and unchecked box, 18 x 18 each", CheckStrip);
    add("bmp-radio", "Tfmbmpctrls", "vxBMPRadioButton.CheckGlyph", "chosen (blue ball) and empty round well, 18 x 18 each", RadioStrip);
    add("bmp-switch-on", "Tfmbmpctrls", "vxBMPSwitch.OnGlyph", "green toggle, knob at the right", [] { return Switch(true); });
    add("bmp-switch-off", "Tfmbmpctrls", "vxBMPSwitch.OffGlyph", "grey toggle, knob at the left", [] { return Switch(false); });
    const char* looks[] = {"UpGlyph", "ActiveGlyph", "DownGlyph", "UnEnGlyph"};
    const char* names[] = {"up", "active", "down", "disabled"};
    const char* abouts[] = {"blue glass power button", "the same glowing", "the same pressed in", "the same greyed"};
    for (int i = 0; i < 4; ++i)
        add(std::string("bmp-button-") + names[i], "Tfmbmpctrls", std::string("vxBMPButton.") + looks[i], abouts[i], [i] { return PowerButton(i); });
    add("slider-h-ruler", "Tfmbmpctrls", "vxBMPSlider.ImageHRuler", "sunken groove, round ends of 6 (EdgeSize 6)", [] { return Ruler(false); });
    add("slider-h-thumb", "Tfmbmpctrls", "vxBMPSlider.ImageHThumb", "up and held knob pointing down, 15 x 24 each", [] { return SliderThumb(false); });
    add("slider-v-ruler", "Tfmbmpctrls", "vxBMPSlider.ImageVRuler", "sunken groove, round ends of 6 (EdgeSize 6)", [] { return Ruler(true); });
    add("slider-v-thumb", "Tfmbmpctrls", "vxBMPSlider.ImageVThumb", "up and held knob pointing right, 24 x 15 each", [] { return SliderThumb(true); });
    struct Morph {
        const char* name;
        Symbol symbol;
        Rgb colour;
        const char* buttons;
    };
    for (Morph m : {Morph{"close", Symbol::Close, Rgb{220, 60, 50}, "vxMorphButton1, 3"}, Morph{"minimize", Symbol::Minimise, Rgb{50, 130, 230}, "vxMorphButton2, 4"}})
        for (int i = 0; i < 3; ++i)
            add(std::string("morph-") + m.name + "-" + names[i], "Tafmbtns", std::string(m.buttons) + " " + looks[i],
                std::string(i == 0 ? "graphite ball with a " : i == 1 ? "glowing ball with a " : "pressed ball with a ") + m.name + " mark",
                [m, i] { return MorphBall(m.symbol, m.colour, i); });
    add("anim-gear", "Tfmanio", "vxAniImage.Glyph", "a brass gear turning one tooth in 8 frames of 32 x 32", GearStrip);
}
