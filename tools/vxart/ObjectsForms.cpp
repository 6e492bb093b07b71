// The three objects-form windows: each is one picture, a sheet of its objects' other looks and a
// mask, painted around the places in ObjectsFormLayouts.h so that every object lies on what it
// shows. The player also has the seven-segment glyph sheet of its labels.
#include "Art.h"
#include "Digits.h"
#include "Glyphs.h"
#include "Keys.h"

#include <cmath>

namespace {

using layout::Box;
constexpr float kTwoPi = 6.2831853f;

// A title band across the top: a grip of ridges after an emblem (when the band has its own),
// grey while the window is inactive and coloured while it is active.
void TitleBand(Picture& p, Box b, Rgb top, Rgb bottom, Rgb ridge, bool emblem = true) {
    // The gradient is weighted by (y - b.y) / b.h, so it runs from `top` on the band's first row
    // towards `bottom`.
    Fill(p, BoxShape(b), [&](float, float y) { return Mix(top, bottom, (y - b.y) / b.h); });
    // A one-pixel highlight along the top row and a one-pixel shadow along the bottom row frame
    // the band.
    Fill(p, BoxShape({b.x, b.y, b.w, 1}), Mix(top, kWhite, 0.35f));
    Fill(p, BoxShape({b.x, b.y + b.h - 1, b.w, 1}), Scale(bottom, 0.6f));
    // With an emblem, the ridges start 30 pixels in, clear of the emblem disc, which ends at x +
    // 21.5.
    const float grip = emblem ? 30.f : 10.f;
    // Ridges come every 4 pixels, from 7 below the top to 6 above the bottom; each is a dark line
    // over a light one. The launcher's 20-pixel band gets two, at y 13 and 17.
    for (float y = b.y + 7.f; y < b.y + b.h - 6; y += 4) {
        Fill(p, Segment(b.x + grip, y, b.x + b.w - 10.f, y, 0.5f), Scale(ridge, 0.7f));
        Fill(p, Segment(b.x + grip, y + 1, b.x + b.w - 10.f, y + 1, 0.5f), Mix(ridge, kWhite, 0.4f));
    }
    if (!emblem) return;
    Fill(p, Circle(b.x + 14.f, b.y + b.h / 2.f, 7.5f), Scale(bottom, 0.5f));
    Sphere(p, b.x + 14.f, b.y + b.h / 2.f, 6.5f, Mix(top, ridge, 0.5f));
}

SymbolAt Sym(Symbol s, float size) {
    // This binds the symbol and its size so that Key only has to supply the centre.
    return [=](float cx, float cy) { return SymbolShape(s, cx, cy, size); };
}

// ---- the objects-form launcher ----------------------------------------------------------

namespace ofp = layout::ofp;
const KeyStyle kNight{{8, 10, 26}, {52, 62, 108}, {110, 200, 255}, {214, 224, 250}};

// The one outline feeds the bevel, the inner fill and the mask, so the mask matches the painted
// plate.
Shape OfpOutline() { return RoundRect(0, 0, ofp::kWidth, ofp::kHeight, 18); }

SymbolAt Radar() {
    return [](float cx, float cy) {
        // Two thin rings, a sweep wedge clipped to the outer ring and a centre dot.
        Shape rings = Union(Subtract(Circle(cx, cy, 13), Circle(cx, cy, 11.4f)), Subtract(Circle(cx, cy, 7.6f), Circle(cx, cy, 6)));
        Shape sweep = Intersect(Circle(cx, cy, 13), Polygon({cx, cy, cx + 14, cy - 9, cx + 14, cy + 1}));
        return Union(Union(rings, sweep), Circle(cx, cy, 2));
    };
}
SymbolAt Info() {
    return [](float cx, float cy) {
        return Union(Circle(cx, cy - 8, 2.6f), RoundRect(cx - 2.3f, cy - 3.5f, cx + 2.3f, cy + 11, 1));
    };
}
SymbolAt Question() {
    return [](float cx, float cy) {
        Shape arc = Subtract(Circle(cx, cy - 5, 7.5f), Circle(cx, cy - 5, 3.9f));
        // The removed square, left of centre and from y - 5 to y + 4, opens the ring's lower left
        // into a hook; the stem and dot are then added below.
        arc = Subtract(arc, Polygon({cx - 9, cy - 5, cx, cy - 5, cx, cy + 4, cx - 9, cy + 4}));
        return Union(Union(arc, RoundRect(cx - 1.8f, cy + 1, cx + 1.8f, cy + 6, 0.6f)), Circle(cx, cy + 10, 2.2f));
    };
}
SymbolAt PlayBall() {
    // The play triangle, grown by one pixel and shifted one right, is cut out of the disc so it
    // shows the key face.
    return [](float cx, float cy) { return Subtract(Circle(cx, cy, 13), Grow(SymbolShape(Symbol::Play, cx + 1, cy, 7), 1)); };
}

Picture Ofp(bool lit) {
    Picture p(ofp::kWidth, ofp::kHeight, Rgb{10, 12, 30});
    Bevel(p, OfpOutline(), Rgb{30, 36, 70}, 5);
    // The interior is inset 5 pixels so the outer bevel stays visible as a frame.
    Fill(p, Grow(OfpOutline(), -5), [](float, float y) { return Mix(Rgb{40, 48, 92}, Rgb{14, 16, 40}, y / ofp::kHeight); });
    // No emblem here, so the grip starts 10 pixels in.
    TitleBand(p, {34, 6, 188, 20}, Rgb{70, 84, 140}, Rgb{30, 36, 74}, Rgb{120, 140, 200}, false);
    // The glass strip below the keys: a wave of light through deep blue.
    const Box strip{14, 118, 230, 30};
    Bevel(p, BoxShape(strip, 8), Rgb{18, 22, 48}, 3, true);
    Fill(p, Grow(BoxShape(strip, 8), -3), [&](float x, float y) {
        // The centre of the light wave sits 15 pixels into the strip, ±6 pixels, with 1.5 periods
        // across the strip's width.
        const float wave = strip.y + 15 + 6 * std::sin(kTwoPi * (x - strip.x) / strip.w * 1.5f);
        return Mix(Rgb{18, 22, 48}, Rgb{90, 170, 240}, 0.7f * std::exp(-std::pow((y - wave) / 3.f, 2.f)));
    });
    // All four keys share one look, so the active picture lights every key together.
    const Look look = lit ? Look::Lit : Look::Normal;
    Key(p, ofp::kPlayer, kNight, look, PlayBall());
    Key(p, ofp::kScan, kNight, look, Radar());
    Key(p, ofp::kAbout, kNight, look, Info());
    Key(p, ofp::kHelp, kNight, look, Question());
    const float lx = ofp::kLogo.x + 11, ly = ofp::kLogo.y + 11;
    // The halo goes first because it blends over the plate; the dark disc and ball then cover its
    // inner part, leaving a 3-pixel glow outside the ball.
    if (lit) Halo(p, Circle(lx, ly, 8), Rgb{255, 210, 90}, 3);
    Fill(p, Circle(lx, ly, 8.8f), Rgb{8, 10, 26});
    Sphere(p, lx, ly, 8, lit ? Rgb{255, 196, 60} : Rgb{196, 150, 60});
    const float cx = ofp::kClose.x + 10.5f, cy = ofp::kClose.y + 10.5f;
    // The close ball uses the same order: halo, dark rim, sphere, then a white cross.
    if (lit) Halo(p, Circle(cx, cy, 8), Rgb{255, 120, 100}, 2.5f);
    Fill(p, Circle(cx, cy, 8.6f), Rgb{8, 10, 26});
    Sphere(p, cx, cy, 7.8f, lit ? Rgb{240, 80, 64} : Rgb{176, 52, 46});
    Fill(p, SymbolShape(Symbol::Close, cx, cy, 3.2f), kWhite);
    return p;
}

// ---- the player imitation -----------------------------------------------------------------

namespace pl = layout::player;
const Rgb kBody{56, 60, 68}, kLcd{14, 30, 32}, kLcdGhost{26, 50, 50}, kLcdLit{120, 240, 212};
const KeyStyle kGraphite{{18, 20, 24}, {86, 92, 104}, {90, 220, 255}, {224, 230, 238}};

Shape PlayerOutline() { return RoundRect(0, 0, pl::kWidth, pl::kHeight, 14); }

// A seven-segment cell: every segment as a dim ghost, the character's own ones lit.
void LcdCell(Picture& p, char c, float x, float y) {
    // '8' covers every segment, so drawing it in the ghost colour shows the unlit segments, and
    // the character's segments then cover it.
    Fill(p, DigitShape('8', x, y, pl::kCellWidth, pl::kCellHeight), kLcdGhost);
    const Shape lit = DigitShape(c, x, y, pl::kCellWidth, pl::kCellHeight);
    Halo(p, lit, kLcdLit, 1.5f, 0.25f);
    Fill(p, lit, kLcdLit);
}
void LcdText(Picture& p, Box b, const char* ghosts) {
    // In the ghost string an '8' draws a blank cell, so "88:88" lights only the colon; cells step
    // by one cell width.
    for (int i = 0; ghosts[i]; ++i) LcdCell(p, ghosts[i] == '8' ? ' ' : ghosts[i], float(b.x + i * pl::kCellWidth), float(b.y));
}

SymbolAt Repeat() {
    return [](float cx, float cy) {
        // The ring loses a wedge at its upper right, and the arrowhead sits in that gap.
        Shape ring = Subtract(Subtract(Circle(cx, cy, 6.5f), Circle(cx, cy, 4.5f)), Polygon({cx, cy, cx + 8, cy - 8, cx + 8, cy}));
        return Union(ring, Polygon({cx + 2, cy - 9.5f, cx + 7, cy - 5.5f, cx + 2, cy - 1.5f}));
    };
}
SymbolAt Shuffle() {
    return [](float cx, float cy) {
        Shape lines = Union(Segment(cx - 8, cy - 4, cx + 4, cy + 4, 1), Segment(cx - 8, cy + 4, cx + 4, cy - 4, 1));
        return Union(lines, Union(Polygon({cx + 3, cy + 0.5f, cx + 8.5f, cy + 4, cx + 3, cy + 7.5f}),
                                  Polygon({cx + 3, cy - 7.5f, cx + 8.5f, cy - 4, cx + 3, cy - 0.5f})));
    };
}

// A toggle: an LED at its left, the symbol at its right.
void Toggle(Picture& p, Box b, bool on, const SymbolAt& symbol) {
    // The lambda ignores Key's x and puts the symbol 64% across the key, leaving the left part for
    // the LED.
    Key(p, b, kGraphite, Look::Normal, [&](float, float cy) { return symbol(b.x + b.w * 0.64f, cy); });
    const float lx = b.x + 11.f, ly = b.y + b.h / 2.f;
    Fill(p, Circle(lx, ly, 4.2f), Rgb{14, 16, 18});
    // The glow is drawn only when on; the socket of radius 4.2 stays behind it either way.
    if (on) Halo(p, Circle(lx, ly, 3.2f), Rgb{120, 255, 140}, 4);
    Sphere(p, lx, ly, 3.2f, on ? Rgb{90, 240, 110} : Rgb{30, 70, 40});
}

// A track: a sunken groove from the start to the end point, ticks under it.
void Track(Picture& p, int start, int end, int y) {
    // The groove reaches 5 pixels before the start and 6 past the end and is 7 pixels tall round
    // y.
    Bevel(p, RoundRect(start - 5.f, y - 3.f, end + 6.f, y + 4.f, 3.5f), Rgb{28, 30, 36}, 2.5f, true);
    for (int i = 0; i <= 10; ++i) {
        const float x = start + (end - start) * i / 10.f + 0.5f;
        // Eleven ticks across the span; i % 5 is zero at 0, 5 and 10, and those three reach y + 10
        // instead of y + 8.5.
        Fill(p, Segment(x, y + 7.f, x, y + (i % 5 ? 8.5f : 10.f), 0.5f), Rgb{120, 126, 138});
    }
}

void Thumb(Picture& p, Box b, bool pressed) {
    // The thumb first clears its box to the body colour, so it can be drawn over whatever the
    // sheet holds there.
    Fill(p, BoxShape(b), kBody);
    Fill(p, BoxShape(b, 5, 0.5f), Rgb{16, 18, 22});
    Bevel(p, BoxShape(b, 4, 1.5f), pressed ? Rgb{110, 210, 240} : Rgb{176, 182, 194}, 3);
    // Three grip lines, at the centre and 3 pixels above and below, in a darker shade of the face.
    for (int i = -1; i <= 1; ++i)
        Fill(p, Segment(b.x + 4.f, b.y + b.h / 2.f + 3 * i, b.x + b.w - 4.f, b.y + b.h / 2.f + 3 * i, 0.5f), Scale(pressed ? Rgb{110, 210, 240} : Rgb{176, 182, 194}, 0.6f));
}

// A level meter of LED segments, 3 pixels each with a 1-pixel gap, filled from the bottom.
void Meter(Picture& p, Box b, bool lit) {
    Fill(p, BoxShape(b), kLcd);
    // Segment tops step up 4 pixels from 3 above the bottom while they stay inside the box; i
    // counts from the bottom.
    for (int top = b.y + b.h - 3, i = 0; top >= b.y; top -= 4, ++i) {
        // With 8 segments, i = 0..3 is green (t < 0.55), i = 4 and 5 are yellow (0.57, 0.71), and
        // i = 6 and 7 are red (0.86, 1).
        const float t = float(i) / 7;
        const Rgb on = t < 0.55f ? Rgb{90, 230, 120} : t < 0.85f ? Rgb{240, 220, 80} : Rgb{250, 90, 70};
        // An unlit segment keeps 16% of its colour over the LCD background.
        Fill(p, BoxShape({b.x + 1, top, b.w - 2, 3}, 0.8f), lit ? on : Mix(kLcd, on, 0.16f));
    }
}

// A music note, quiet (frame 0) or sounding with two arcs of sound (frame 1).
void Note(Picture& p, float x, float y, bool sounding) {
    // Clearing the 18 x 18 cell first lets a frame replace whatever was drawn there.
    Fill(p, BoxShape({int(x), int(y), 18, 18}), kLcd);
    const Rgb ink = sounding ? kLcdLit : Mix(kLcdGhost, kLcdLit, 0.35f);
    Shape note = Union(Circle(x + 5, y + 13, 2.8f), Union(Segment(x + 7.4f, y + 13, x + 7.4f, y + 3, 0.7f), Segment(x + 7.4f, y + 3.2f, x + 11, y + 6, 0.9f)));
    if (sounding) {
        for (float r : {4.f, 7.f})
            Fill(p, Intersect(Subtract(Circle(x + 10, y + 11, r + 0.7f), Circle(x + 10, y + 11, r - 0.7f)), Polygon({x + 10, y + 11, x + 20, y + 3, x + 20, y + 17})), ink);
        Halo(p, note, kLcdLit, 2, 0.3f);
    }
    Fill(p, note, ink);
}

// The order follows the indices of pl::kButtons.
const Symbol kTransport[6] = {Symbol::Previous, Symbol::Play, Symbol::Pause, Symbol::Stop, Symbol::Next, Symbol::Eject};

// The player as it rests (band false) or lit; `pressed` gives the buttons their pressed look.
Picture PlayerBand(bool lit, bool pressed) {
    Picture p(pl::kWidth, pl::kHeight, Rgb{20, 22, 26});
    Bevel(p, PlayerOutline(), kBody, 4);
    // Pressed wins over lit, and only the lit, unpressed band gets the blue title.
    const Look look = pressed ? Look::Pressed : lit ? Look::Lit : Look::Normal;
    if (lit && !pressed)
        TitleBand(p, pl::kTitle, Rgb{70, 150, 210}, Rgb{24, 60, 104}, Rgb{140, 210, 250});
    else
        TitleBand(p, pl::kTitle, Rgb{100, 104, 112}, Rgb{50, 54, 60}, Rgb{150, 154, 162});
    // This flattens the top strip to the right of the title band.
    Fill(p, BoxShape({pl::kTitle.w, 0, pl::kWidth - pl::kTitle.w, pl::kTitle.h}), Rgb{40, 44, 50});
    Key(p, pl::kMinimize, kGraphite, look, Sym(Symbol::Minimise, 3.5f));
    Key(p, pl::kClose, kGraphite, look, Sym(Symbol::Close, 3.2f));
    // The display: flat where labels, meters and the animation are copied in.
    Fill(p, BoxShape(pl::kDisplay, 6, -1.5f), Rgb{12, 14, 16});
    Bevel(p, BoxShape(pl::kDisplay, 5), kLcd, 2, true);
    LcdText(p, pl::kTime, "88:88"), LcdText(p, pl::kTrack, "88"), LcdText(p, pl::kRate, "888");
    Note(p, float(pl::kAnimation.x), float(pl::kAnimation.y), false);
    for (int i = 0; i < 8; ++i) Meter(p, pl::kBar(i), lit);
    Track(p, pl::kTrackStart, pl::kTrackEnd, pl::kVolumeY);
    Track(p, pl::kTrackStart, pl::kTrackEnd, pl::kBalanceY);
    Track(p, pl::kSeekStart, pl::kSeekEnd, pl::kSeekY);
    Toggle(p, pl::kSwitches[0], lit, Repeat());
    Toggle(p, pl::kSwitches[1], lit, Shuffle());
    for (int i = 0; i < 6; ++i) Key(p, pl::kButtons[i], kGraphite, look, Sym(kTransport[i], 8));
    // Beside the buttons, the emblem: a speaker cone.
    Fill(p, Circle(370, 166, 15), Rgb{18, 20, 24});
    Bevel(p, Circle(370, 166, 14), Rgb{70, 74, 84}, 4, true);
    Sphere(p, 370, 166, 6, Rgb{110, 116, 128});
    return p;
}

Picture PlayerSheet() {
    // The lit band is pasted on top and the pressed band below it. The note frames and the two
    // thumbs are drawn after the pastes so they overwrite the sheet at their layout boxes.
    Picture p(pl::kWidth, 2 * pl::kBand);
    p.Paste(PlayerBand(true, false), 0, 0);
    p.Paste(PlayerBand(false, true), 0, pl::kBand);
    const Box strip = pl::kAnimationStrip;
    Note(p, float(strip.x), float(strip.y), false);
    // Frame 1, sounding, starts halfway across the animation strip.
    Note(p, float(strip.x + strip.w / 2), float(strip.y), true);
    Thumb(p, pl::kThumb, false);
    Thumb(p, pl::kThumbPressed, true);
    return p;
}

Picture PlayerFonts() {
    // Ten cells across and two rows; each row string ends at its terminating zero, and empty cells
    // keep the LCD background.
    Picture p(10 * pl::kCellWidth, 2 * pl::kCellHeight, kLcd);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; pl::kFontRows[row][i]; ++i)
            LcdCell(p, pl::kFontRows[row][i], float(i * pl::kCellWidth), float(row * pl::kCellHeight));
    return p;
}

// ---- the scanning demonstration -------------------------------------------------------------

namespace sc = layout::scan;
// The rim and the ink both use the dark steel, the face is lightened by 20%, and the glow is the
// accent.
const KeyStyle kSteelKey{kSteel.dark, Mix(kSteel.base, kWhite, 0.2f), kSteel.accent, kSteel.dark};

Shape ScanOutline() { return RoundRect(0, 0, sc::kWidth, sc::kHeight, 12); }

Picture ScanBand(bool lit, bool pressed) {
    Picture p(sc::kWidth, sc::kHeight, kSteel.dark);
    Bevel(p, ScanOutline(), kSteel.base, 4);
    if (lit && !pressed)
        TitleBand(p, sc::kTitle, kSteel.captionTop, kSteel.captionBottom, kSteel.accent);
    else
        TitleBand(p, sc::kTitle, Rgb{168, 172, 180}, Rgb{104, 108, 116}, Rgb{200, 204, 210});
    Fill(p, BoxShape({sc::kTitle.w, 0, sc::kWidth - sc::kTitle.w, sc::kTitle.h}), Mix(kSteel.base, kSteel.dark, 0.5f));
    const Look look = pressed ? Look::Pressed : lit ? Look::Lit : Look::Normal;
    Key(p, sc::kMinimize, kSteelKey, look, Sym(Symbol::Minimise, 3.5f));
    Key(p, sc::kClose, kSteelKey, look, Sym(Symbol::Close, 3.2f));
    // The desk the scanned controls sit and move on: sunken, with a dotted layout grid.
    Bevel(p, BoxShape(sc::kDesk, 6), Mix(kSteel.base, kWhite, 0.35f), 3, true);
    // Grid dots come every 8 pixels, starting 8 in and stopping 4 before the far edges; they are
    // set as single pixels, with no anti-aliasing.
    for (int y = sc::kDesk.y + 8; y < sc::kDesk.y + sc::kDesk.h - 4; y += 8)
        for (int x = sc::kDesk.x + 8; x < sc::kDesk.x + sc::kDesk.w - 4; x += 8) p.At(x, y) = Mix(kSteel.base, kSteel.dark, 0.25f);
    return p;
}

// A frame patch: a bevelled ring 6 pixels wide round a 12 x 12 hole.
void FramePatch(Picture& p, Box b, Rgb face, Rgb glow, bool lit) {
    // The ring is the rounded box minus the box inset by sc::kEdge on every side.
    const Shape ring = Subtract(BoxShape(b, 3), BoxShape(b, 1, float(sc::kEdge)));
    Fill(p, ring, kSteel.dark);
    // The bevel is inset one pixel so that the dark ring shows as its edge.
    Bevel(p, Grow(ring, -1), face, 2.5f);
    // When lit, a one-pixel band between insets 2.5 and 3.5 glows inside the bevel.
    if (lit) Fill(p, Subtract(BoxShape(b, 2, 2.5f), BoxShape(b, 1, 3.5f)), glow);
}

Picture ScanSheet() {
    Picture p(sc::kWidth, sc::kSheetHeight, kSteel.dark);
    p.Paste(ScanBand(true, false), 0, 0);
    const Picture down = ScanBand(false, true);
    // Only the two caption keys are cropped from the pressed band and pasted into the sheet, both
    // at the down row's y; comparing x to kMinimize.x chooses the target x.
    for (Box b : {sc::kMinimize, sc::kClose}) p.Paste(down.Crop(b.x, b.y, b.w, b.h), b.x == sc::kMinimize.x ? sc::kMinimizeDown.x : sc::kCloseDown.x, sc::kMinimizeDown.y);
    FramePatch(p, sc::kNormalFrame, Mix(kSteel.base, kSteel.dark, 0.2f), kSteel.accent, false);
    FramePatch(p, sc::kActiveFrame, Mix(kSteel.base, kSteel.accent, 0.45f), Rgb{255, 200, 90}, true);
    return p;
}

} // namespace

void AddObjectsFormArt(ArtList& l) {
    const std::vector<Rgb> mask{kBlack, kWhite};
    l.push_back(PictureArt("ofp-picture", "TOFPForm", "ObjectsForm.Picture", "night-blue plate: four keys (player, scan, about, help), emblem, close ball", 24, [] { return Ofp(false); }));
    l.push_back(PictureArt("ofp-active", "TOFPForm", "ObjectsForm.ActivePicture", "the same with every key, the emblem and the close ball lit", 24, [] { return Ofp(true); }));
    // Each mask is drawn from the same outline function as its picture, in black on white.
    l.push_back(PictureArt("ofp-mask", "TOFPForm", "ObjectsForm.Mask", "a plate with round corners", 1,
                           [] { return WindowMask(ofp::kWidth, ofp::kHeight, OfpOutline()); }, mask));
    l.push_back(PictureArt("player-picture", "TOFForm", "ObjectsForm.Picture", "graphite player: display, meters, three tracks, toggles, transport keys", 24, [] { return PlayerBand(false, false); }));
    l.push_back(PictureArt("player-active", "TOFForm", "ObjectsForm.ActivePicture", "lit looks above; pressed keys, note frames and thumbs below", 24, PlayerSheet));
    l.push_back(PictureArt("player-mask", "TOFForm", "ObjectsForm.Mask", "a plate with round corners", 1,
                           [] { return WindowMask(pl::kWidth, pl::kHeight, PlayerOutline()); }, mask));
    l.push_back(PictureArt("player-fonts", "TOFForm", "ObjectsForm.FontsPicture", "seven-segment cells 11 x 18: \"0123456789\" over \":- \"", 24, PlayerFonts));
    l.push_back(PictureArt("scan-picture", "TSCForm", "ObjectsForm.Picture", "steel window: greyed title, caption keys, a dotted desk", 24, [] { return ScanBand(false, false); }));
    l.push_back(PictureArt("scan-active", "TSCForm", "ObjectsForm.ActivePicture", "lit title and keys; pressed keys and the two 24 x 24 frame patches below", 24, ScanSheet));
    l.push_back(PictureArt("scan-mask", "TSCForm", "ObjectsForm.Mask", "a plate with round corners", 1,
                           [] { return WindowMask(sc::kWidth, sc::kHeight, ScanOutline()); }, mask));
}
