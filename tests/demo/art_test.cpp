// The demo's art as the framework reads it: every picture has the size and depth its place
// needs and keeps the layout rules of its users (scheme strips and tiles, keyed glyphs, pure
// masks); every sound is accepted by the wave-sound service; the launcher holds them inline.
#include "demo/StartUp.h"
#include "demo/forms/ObjectsFormLayouts.h"
#include "framework/wavctrl.h"
#include "host/forms/Application.h"
#include "host/forms/Screen.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "platform/Sound.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// The art folder is found relative to the test data directory.
const std::string kArt = std::string(VX_TEST_DATA) + "/../../demo/art/";
// The key colour of the keyed glyphs and strips; the value reads the same in either byte order.
constexpr TColor kMagenta = 0xFF00FF;

// Loads name plus ".bmp" from the art folder.
std::unique_ptr<TBitmap> Load(const std::string& name) {
    auto b = std::make_unique<TBitmap>();
    b->LoadFromFile(kArt + name + ".bmp");
    return b;
}

// Reads one pixel as a TColor.
TColor At(TBitmap& b, int x, int y) { return b.Canvas()->Pixels(x, y); }

struct Expected {
    const char* name;
    int width, height;
    TPixelFormat format;
};

// Expected width, height and pixel format of each named picture.
const Expected kPictures[] = {
    {"launcher-marble", 320, 51, pf24bit},
    {"launcher-glyph-about", 16, 16, pf24bit},
    {"launcher-glyph-online", 16, 16, pf24bit},
    {"launcher-glyph-star", 16, 16, pf24bit},
    {"launcher-glyph-gear", 16, 16, pf24bit},
    {"launcher-glyph-heart", 16, 16, pf24bit},
    {"launcher-check", 42, 17, pf24bit},
    {"hint-main-glyph", 16, 17, pf24bit},
    {"hint-main-wallpaper", 150, 150, pf8bit},
    {"hint-ofp-wallpaper", 154, 46, pf8bit},
    {"hint-player-glyph", 20, 20, pf24bit},
    {"hint-player-wallpaper", 135, 57, pf24bit},
    {"hint-scan-wallpaper", 168, 50, pf24bit},
    {"scheme1-active-caption", 240, 48, pf24bit},
    {"scheme1-inactive-caption", 240, 48, pf24bit},
    {"scheme1-caption-buttons", 60, 16, pf8bit},
    {"scheme1-border", 80, 10, pf8bit},
    {"scheme1-small-border", 48, 5, pf4bit},
    {"scheme1-speed-button", 72, 24, pf24bit},
    {"scheme1-wallpaper", 64, 64, pf8bit},
    {"scheme2-active-caption", 240, 48, pf24bit},
    {"scheme2-inactive-caption", 240, 48, pf24bit},
    {"scheme2-caption-buttons", 60, 16, pf8bit},
    {"scheme2-border", 80, 10, pf8bit},
    {"scheme2-small-border", 48, 5, pf4bit},
    {"scheme2-speed-button", 72, 24, pf24bit},
    {"region-mask-title", 340, 244, pf1bit},
    {"region-mask-cloud", 340, 244, pf1bit},
    {"region-mask-porthole", 340, 244, pf1bit},
    {"region-skin-porthole", 340, 244, pf24bit},
    {"oldversion-mask", 276, 320, pf1bit},
    {"amain-mask", 250, 370, pf1bit},
    {"btns-mask", 400, 349, pf1bit},
    {"kinds-any", 96, 60, pf1bit},
    {"close-round", 25, 25, pf1bit},
    {"ofp-picture", 258, 163, pf24bit},
    {"ofp-active", 258, 163, pf24bit},
    {"ofp-mask", 258, 163, pf1bit},
    {"player-picture", 400, 199, pf24bit},
    {"player-active", 400, 398, pf24bit},
    {"player-mask", 400, 199, pf1bit},
    {"player-fonts", 110, 36, pf24bit},
    {"scan-picture", 320, 200, pf24bit},
    {"scan-active", 320, 232, pf24bit},
    {"scan-mask", 320, 200, pf1bit},
    {"bmp-check", 36, 18, pf24bit},
    {"bmp-radio", 36, 18, pf24bit},
    {"bmp-switch-on", 64, 30, pf24bit},
    {"bmp-switch-off", 64, 30, pf24bit},
    {"bmp-button-up", 72, 72, pf24bit},
    {"bmp-button-active", 72, 72, pf24bit},
    {"bmp-button-down", 72, 72, pf24bit},
    {"bmp-button-disabled", 72, 72, pf24bit},
    {"slider-h-ruler", 120, 12, pf24bit},
    {"slider-h-thumb", 30, 24, pf24bit},
    {"slider-v-ruler", 12, 120, pf24bit},
    {"slider-v-thumb", 48, 15, pf24bit},
    {"morph-close-up", 40, 40, pf24bit},
    {"morph-close-active", 40, 40, pf24bit},
    {"morph-close-down", 40, 40, pf24bit},
    {"morph-minimize-up", 40, 40, pf24bit},
    {"morph-minimize-active", 40, 40, pf24bit},
    {"morph-minimize-down", 40, 40, pf24bit},
    {"anim-gear", 256, 32, pf24bit},
    {"morph-day", 240, 160, pf24bit},
    {"morph-night", 240, 160, pf24bit},
    {"effect-flower", 160, 160, pf24bit},
    {"oldversion-wallpaper-1", 64, 64, pf24bit},
    {"oldversion-wallpaper-2", 64, 64, pf24bit},
    {"oldversion-wallpaper-3", 64, 64, pf24bit},
    {"oldversion-wallpaper-4", 64, 64, pf24bit},
    {"grids-wallpaper", 128, 128, pf8bit},
    {"boxs-wallpaper", 96, 96, pf24bit},
    {"btns-wallpaper", 64, 64, pf24bit},
};

} // namespace

TEST(DemoArt, EveryPictureHasTheSizeAndDepthOfItsPlace) {
    for (const Expected& e : kPictures) {
        SCOPED_TRACE(e.name);
        auto b = Load(e.name);
        EXPECT_EQ(b->Width(), e.width);
        EXPECT_EQ(b->Height(), e.height);
        EXPECT_EQ(b->PixelFormat(), e.format);
    }
    // The 29 and 39 pixel button kinds, seven of each, must be square.
    for (int size : {29, 39})
        for (int k = 1; k <= 7; ++k) {
            auto b = Load("kinds-" + std::to_string(size) + "-" + std::to_string(k));
            EXPECT_EQ(b->Width(), size);
            EXPECT_EQ(b->Height(), size);
        }
}

TEST(DemoArt, SchemeStoresKeepTheirStripLayouts) {
    TColor bases[2];
    for (int store = 1; store <= 2; ++store) {
        const std::string s = "scheme" + std::to_string(store) + "-";
        SCOPED_TRACE(s);
        for (const char* caption : {"active-caption", "inactive-caption"}) {
            auto c = Load(s + caption);
            // The middle (90 .. W - 111) is stretched: every column of it is alike.
            for (int y = 0; y < c->Height(); ++y)
                for (int x = 91; x <= c->Width() - 111; ++x) ASSERT_EQ(At(*c, x, y), At(*c, 90, y)) << x << "," << y;
        }
        // Each store's base colour is sampled at (110, 47) of its active caption, and the two
        // stores must differ.
        bases[store - 1] = At(*Load(s + "active-caption"), 110, 47);
        // Four 15 x 16 caption-button glyphs, each keyed by its own top-left pixel.
        auto buttons = Load(s + "caption-buttons");
        // Glyph i starts at x = 15 * i, so 4 glyphs fill the 60-pixel strip; its top-left pixel is
        // the key, and its centre (15i + 7, 8) is drawn.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(At(*buttons, 15 * i, 0), kMagenta);
            EXPECT_NE(At(*buttons, 15 * i + 7, 8), kMagenta);
        }
        // Edge tiles repeat without a seam: the top and bottom edges are alike in every
        // column, the left and right edges in every row.
        struct Edge {
            const char* strip;
            int tile, w, h;
            bool alongX;
        };
        // The border is 80 pixels wide, so 8 tiles of 10 by 10; the small border is 48 wide, so 8
        // tiles of 6 by 5.
        for (Edge e : {Edge{"border", 6, 10, 10, true}, Edge{"border", 1, 10, 10, true}, Edge{"border", 3, 10, 10, false},
                       Edge{"border", 4, 10, 10, false}, Edge{"small-border", 4, 6, 5, true}, Edge{"small-border", 1, 6, 5, true},
                       Edge{"small-border", 6, 6, 5, false}, Edge{"small-border", 7, 6, 5, false}}) {
            auto strip = Load(s + e.strip);
            for (int y = 0; y < e.h; ++y)
                for (int x = 0; x < e.w; ++x)
                    ASSERT_EQ(At(*strip, e.tile * e.w + x, y), e.alongX ? At(*strip, e.tile * e.w, y) : At(*strip, e.tile * e.w + x, 0))
                        << e.strip << " tile " << e.tile;
        }
        auto speed = Load(s + "speed-button");
        // The speed button strip holds three square frames, e.g. 72 = 3 * 24.
        EXPECT_EQ(speed->Width(), 3 * speed->Height());
    }
    EXPECT_NE(bases[0], bases[1]);
}

// Strips of frames side by side, each frame keyed by its own bottom-left pixel and drawn on
// (a third of it at least is not the key).
TEST(DemoArt, GlyphsAndStripsAreKeyedByTheirBottomLeftPixel) {
    struct Strip {
        const char* name;
        int frames;
    };
    for (Strip s : {Strip{"launcher-glyph-about", 1}, Strip{"launcher-glyph-online", 1}, Strip{"launcher-glyph-star", 1},
                    Strip{"launcher-glyph-gear", 1}, Strip{"launcher-glyph-heart", 1}, Strip{"hint-main-glyph", 1},
                    Strip{"hint-player-glyph", 1}, Strip{"launcher-check", 2}, Strip{"bmp-check", 2}, Strip{"bmp-radio", 2},
                    Strip{"bmp-switch-on", 1}, Strip{"bmp-switch-off", 1}, Strip{"bmp-button-up", 1}, Strip{"bmp-button-active", 1},
                    Strip{"bmp-button-down", 1}, Strip{"bmp-button-disabled", 1}, Strip{"slider-h-thumb", 2},
                    Strip{"slider-v-thumb", 2}, Strip{"morph-close-up", 1}, Strip{"morph-close-active", 1},
                    Strip{"morph-close-down", 1}, Strip{"morph-minimize-up", 1}, Strip{"morph-minimize-active", 1},
                    Strip{"morph-minimize-down", 1}, Strip{"anim-gear", 8}}) {
        SCOPED_TRACE(s.name);
        auto g = Load(s.name);
        // The width has to split evenly into frames before the frame width w is taken.
        ASSERT_EQ(g->Width() % s.frames, 0);
        const int w = g->Width() / s.frames, h = g->Height();
        for (int f = 0; f < s.frames; ++f) {
            // The key of frame f is its bottom-left pixel at (f * w, h - 1).
            EXPECT_EQ(At(*g, f * w, h - 1), kMagenta) << "frame " << f;
            int drawn = 0;
            for (int y = 0; y < h; ++y)
                for (int x = f * w; x < (f + 1) * w; ++x) drawn += At(*g, x, y) != kMagenta;
            // More than a third of the frame must differ from the key; a 16 by 16 glyph needs more
            // than 85 such pixels.
            EXPECT_GT(drawn, w * h / 3) << "frame " << f;
        }
    }
    // Check frames differ between checked and unchecked; the animated image's frames are square.
    auto check = Load("launcher-check");
    // The 42-pixel check strip holds two frames of 21, so x = 10 and x = 31 are the same point in
    // each frame.
    EXPECT_NE(At(*check, 10, 8), At(*check, 31, 8));
    auto gear = Load("anim-gear");
    // 256 = 8 * 32, so the eight gear frames are square.
    EXPECT_EQ(gear->Width(), 8 * gear->Height());
    // A thumb's window region is keyed by the pixel above its bottom-left one.
    for (const char* name : {"slider-h-thumb", "slider-v-thumb"}) {
        auto thumb = Load(name);
        EXPECT_EQ(At(*thumb, 0, thumb->Height() - 2), kMagenta) << name;
    }
}

// The slider stretches a ruler by repeating its middle, so every cut across the middle is alike.
TEST(DemoArt, RulersStretchAlongTheirMiddle) {
    // The first and last 6 pixels along the ruler are its ends; every cut between them must equal
    // the cut at 6.
    constexpr int kEdgeSize = 6;
    for (bool vertical : {false, true}) {
        auto r = Load(vertical ? "slider-v-ruler" : "slider-h-ruler");
        const int length = vertical ? r->Height() : r->Width(), breadth = vertical ? r->Width() : r->Height();
        for (int a = kEdgeSize; a < length - kEdgeSize; ++a)
            for (int b = 0; b < breadth; ++b) {
                const TColor here = vertical ? At(*r, b, a) : At(*r, a, b), first = vertical ? At(*r, b, kEdgeSize) : At(*r, kEdgeSize, b);
                ASSERT_EQ(here, first) << (vertical ? "vertical " : "horizontal ") << a << "," << b;
            }
        // Both rulers are also keyed by their bottom-left pixel.
        EXPECT_EQ(At(*r, 0, r->Height() - 1), kMagenta);
    }
}

// Every object of the objects-form windows lies inside the window's shape (a title band may
// lose the window's round corners) and on something drawn: its lit look differs from its
// resting look where the object is.
TEST(DemoArt, ObjectsFormSheetsHoldEveryObjectsLooks) {
    using layout::Box;
    // Counts the pixels that differ between two boxes of the same size, which may lie in different
    // pictures.
    auto differs = [](TBitmap& a, Box ra, TBitmap& b, Box rb) {
        int n = 0;
        for (int y = 0; y < ra.h; ++y)
            for (int x = 0; x < ra.w; ++x) n += At(a, ra.x + x, ra.y + y) != At(b, rb.x + x, rb.y + y);
        return n;
    };
    // Black mask pixels are the window's inside; 95 percent of the box must be black, which leaves
    // room for the corners that a title band loses.
    auto inside = [](TBitmap& mask, Box r) {
        int in = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) in += At(mask, x, y) == 0;
        return in >= r.w * r.h * 95 / 100;
    };
    struct Form {
        const char* prefix;
        std::vector<Box> lit;     // a lit look at the object's own place in the active sheet
        std::vector<Box> pressed; // a pressed look one band further down
        // The distance down the active sheet from an object's lit look to its pressed look.
        int band;
    };
    namespace o = layout::ofp;
    namespace p = layout::player;
    namespace s = layout::scan;
    std::vector<Box> playerLit = {p::kTitle, p::kMinimize, p::kClose, p::kSwitches[0], p::kSwitches[1]};
    std::vector<Box> playerPressed = {p::kMinimize, p::kClose};
    // Every player button has both a lit look and a pressed look.
    for (Box b : p::kButtons) playerLit.push_back(b), playerPressed.push_back(b);
    for (int i = 0; i < 8; ++i) playerLit.push_back(p::kBar(i));
    // The ofp and scan windows have no pressed looks in the sheet, so their band is unused.
    const Form forms[] = {{"ofp-", {o::kPlayer, o::kScan, o::kAbout, o::kHelp, o::kLogo, o::kClose}, {}, 0},
                          {"player-", playerLit, playerPressed, p::kBand},
                          {"scan-", {s::kTitle, s::kMinimize, s::kClose}, {}, 0}};
    for (const Form& f : forms) {
        SCOPED_TRACE(f.prefix);
        auto picture = Load(std::string(f.prefix) + "picture"), active = Load(std::string(f.prefix) + "active");
        auto mask = Load(std::string(f.prefix) + "mask");
        for (Box b : f.lit) {
            EXPECT_TRUE(inside(*mask, b)) << b.x << "," << b.y;
            // More than an eighth of the box must differ between the resting and lit looks.
            EXPECT_GT(differs(*picture, b, *active, b), b.w * b.h / 8) << b.x << "," << b.y;
        }
        for (Box b : f.pressed) EXPECT_GT(differs(*picture, b, *active, b.Down(f.band)), b.w * b.h / 8) << b.x << "," << b.y;
    }
    // The scanning window's pressed keys lie where its sheet says.
    auto scanPicture = Load("scan-picture"), scanActive = Load("scan-active");
    // The scan window's pressed keys sit at their own Down boxes rather than a band below.
    EXPECT_GT(differs(*scanPicture, s::kClose, *scanActive, s::kCloseDown), s::kClose.w * s::kClose.h / 8);
    EXPECT_GT(differs(*scanPicture, s::kMinimize, *scanActive, s::kMinimizeDown), s::kMinimize.w * s::kMinimize.h / 8);
    // The player's labels, note frames and thumbs are copied as whole cells, so their grounds are
    // those of the picture beneath: the display's for glyphs and frames, the body's for thumbs.
    auto player = Load("player-picture"), sheet = Load("player-active"), fonts = Load("player-fonts");
    // The display's ground colour is taken at the time readout's top-left corner.
    const TColor lcd = At(*player, p::kTime.x, p::kTime.y);
    EXPECT_EQ(At(*fonts, 0, 0), lcd);
    EXPECT_EQ(At(*fonts, fonts->Width() - 1, fonts->Height() - 1), lcd);
    EXPECT_EQ(At(*sheet, p::kAnimationStrip.x, p::kAnimationStrip.y), lcd);
    // Two neighbouring 18 by 18 animation frames must differ in more than 20 pixels.
    EXPECT_GT(differs(*sheet, {p::kAnimationStrip.x, p::kAnimationStrip.y, 18, 18}, *sheet, {p::kAnimationStrip.x + 18, p::kAnimationStrip.y, 18, 18}), 20);
    // Both thumbs' top-left pixels must match the body colour found 6 pixels before the track
    // start and 9 pixels above the volume line.
    for (Box t : {p::kThumb, p::kThumbPressed}) EXPECT_EQ(At(*sheet, t.x, t.y), At(*player, p::kTrackStart - 6, p::kVolumeY - 9));
    // The fonts sheet is a grid of 10 cells across and 2 rows.
    EXPECT_EQ(fonts->Width(), 10 * p::kCellWidth);
    EXPECT_EQ(fonts->Height(), 2 * p::kCellHeight);
}

// Across the seams of a tiled wallpaper neighbours differ no more than they do inside it.
TEST(DemoArt, WallpapersTileWithoutASeam) {
    for (const char* name : {"launcher-marble", "oldversion-wallpaper-1", "oldversion-wallpaper-2", "oldversion-wallpaper-3",
                             "oldversion-wallpaper-4", "grids-wallpaper", "boxs-wallpaper", "btns-wallpaper"}) {
        SCOPED_TRACE(name);
        auto m = Load(name);
        const int w = m->Width(), h = m->Height();
        // The distance between two pixels is the sum of the absolute differences of their three
        // 8-bit channels.
        auto diff = [&](int x0, int y0, int x1, int y1) {
            const TColor a = At(*m, x0, y0), b = At(*m, x1, y1);
            return std::abs(int(a & 255) - int(b & 255)) + std::abs(int(a >> 8 & 255) - int(b >> 8 & 255)) +
                   std::abs(int(a >> 16 & 255) - int(b >> 16 & 255));
        };
        double insideX = 0, insideY = 0, acrossX = 0, acrossY = 0;
        // The inside sum compares the two middle columns; the across sum compares the last column
        // with the first, the seam a horizontal tiling makes.
        for (int y = 0; y < h; ++y) insideX += diff(w / 2 - 1, y, w / 2, y), acrossX += diff(w - 1, y, 0, y);
        for (int x = 0; x < w; ++x) insideY += diff(x, h / 2 - 1, x, h / 2), acrossY += diff(x, h - 1, x, 0);
        // The mean step across the seam must stay below three times the mean step inside plus 4;
        // with an inside mean of 2, the seam must stay below 10.
        EXPECT_LT(acrossX / h, 3 * insideX / h + 4);
        EXPECT_LT(acrossY / w, 3 * insideY / w + 4);
    }
}

TEST(DemoArt, MasksArePureBlackAndWhite) {
    std::vector<std::string> buttons = {"kinds-any", "close-round"};
    for (int size : {29, 39})
        for (int k = 1; k <= 7; ++k) buttons.push_back("kinds-" + std::to_string(size) + "-" + std::to_string(k));
    // The six text button kinds are masks too, so they get the same black-and-white and border
    // checks.
    for (int k = 1; k <= 6; ++k) buttons.push_back("kinds-text-" + std::to_string(k));
    std::vector<std::string> windows = {"region-mask-title", "region-mask-cloud", "region-mask-porthole", "oldversion-mask",
                                        "amain-mask", "btns-mask", "ofp-mask", "player-mask", "scan-mask"};
    for (const auto* list : {&windows, &buttons})
        for (const std::string& name : *list) {
            SCOPED_TRACE(name);
            auto b = Load(name);
            int black = 0;
            for (int y = 0; y < b->Height(); ++y)
                for (int x = 0; x < b->Width(); ++x) {
                    const TColor c = At(*b, x, y);
                    // Every mask pixel must be exactly black or exactly white.
                    ASSERT_TRUE(c == 0 || c == 0xFFFFFF) << x << "," << y;
                    black += c == 0;
                    // A region button keeps two white pixels round its shape for the bevel.
                    if (list == &buttons && (x < 2 || y < 2 || x >= b->Width() - 2 || y >= b->Height() - 2)) {
                        ASSERT_EQ(c, 0xFFFFFF) << x << "," << y;
                    }
                }
            // More than a fifth of each mask must be black.
            EXPECT_GT(black, b->Width() * b->Height() / 5);
        }
}

TEST(DemoArt, SoundsAreShortCleanAndPlayable) {
    struct Sound {
        const char* name;
        int rate;
    };
    for (Sound s : {Sound{"launcher-click", 22050}, Sound{"launcher-switch", 44100}}) {
        SCOPED_TRACE(s.name);
        std::ifstream in(kArt + s.name + ".wav", std::ios::binary);
        // The whole WAV file is read into memory as raw bytes.
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
        const PcmSound pcm = ParseWave(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
        EXPECT_EQ(pcm.rate, s.rate);
        EXPECT_EQ(pcm.channels, 1);
        EXPECT_EQ(pcm.bits, 16);
        // The sound is 16-bit mono, so there are two bytes per sample.
        const std::size_t n = pcm.samples.size() / 2;
        // At most 150 ms of sound; at 22050 Hz that is 3307 samples.
        EXPECT_LE(n * 1000, std::size_t(150 * s.rate));
        // Each sample is built little-endian from two bytes and read as signed.
        auto sample = [&](std::size_t i) { return std::int16_t(pcm.samples[2 * i] | pcm.samples[2 * i + 1] << 8); };
        int peak = 0;
        for (std::size_t i = 0; i < n; ++i) peak = std::max(peak, std::abs(int(sample(i))));
        // The peak must be about -6 dB of full scale, about half of 32768, within 0.5 dB.
        EXPECT_NEAR(20 * std::log10(peak / 32768.0), -6, 0.5);
        EXPECT_LT(std::abs(sample(0)), 330); // faded in and out: no click at either end
        EXPECT_LT(std::abs(sample(n - 1)), 330);

        // A recorder is installed as the sound output, with a raw pointer kept because ownership
        // moves to SetSoundOutput.
        auto recorder = std::make_unique<RecordingSoundOutput>();
        RecordingSoundOutput* seen = recorder.get();
        SetSoundOutput(std::move(recorder));
        // With SND_MEMORY the buffer holds the whole file, which must be played exactly as parsed.
        EXPECT_TRUE(sndPlaySoundA(bytes.data(), SND_MEMORY | SND_ASYNC, bytes.size()));
        ASSERT_EQ(seen->played.size(), 1u);
        EXPECT_EQ(seen->played[0].sound.samples, pcm.samples);
        // Passing nullptr removes the recorder before the next sound or test.
        SetSoundOutput(nullptr);
    }
}

// The launcher's description holds the sounds inline: its players play them.
TEST(DemoArt, TheLauncherStoresItsArtInline) {
    Headless();
    // After the demo starts, the first form on the screen is the launcher, which owns the two wave
    // players.
    StartDemo();
    TCustomForm* main = Screen->Forms(0);
    auto recorder = std::make_unique<RecordingSoundOutput>();
    RecordingSoundOutput* seen = recorder.get();
    SetSoundOutput(std::move(recorder));
    for (const char* name : {"wavClick", "wavSwitch"}) dynamic_cast<TvxWavePlayer*>(main->FindComponent(name))->Play();
    ASSERT_EQ(seen->played.size(), 2u);
    EXPECT_EQ(seen->played[0].sound.rate, 22050);
    // Both players must play their inline data at the rates of the files they were made from.
    EXPECT_EQ(seen->played[1].sound.rate, 44100);
    SetSoundOutput(nullptr);
    // The application is shut down and its pending messages pumped, so the demo's windows do not
    // outlive the test.
    Application->Shutdown();
    PumpMessages();
}
