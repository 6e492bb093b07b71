// The demo's art as the framework reads it: every picture has the size and depth its place
// needs and keeps the layout rules of its users (scheme strips and tiles, keyed glyphs, pure
// masks); every sound is accepted by the wave-sound service; the launcher holds them inline.
#include "demo/StartUp.h"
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

const std::string kArt = std::string(VX_TEST_DATA) + "/../../demo/art/";
constexpr TColor kMagenta = 0xFF00FF;

std::unique_ptr<TBitmap> Load(const std::string& name) {
    auto b = std::make_unique<TBitmap>();
    b->LoadFromFile(kArt + name + ".bmp");
    return b;
}

TColor At(TBitmap& b, int x, int y) { return b.Canvas()->Pixels(x, y); }

struct Expected {
    const char* name;
    int width, height;
    TPixelFormat format;
};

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
        bases[store - 1] = At(*Load(s + "active-caption"), 110, 47);
        // Four 15 x 16 caption-button glyphs, each keyed by its own top-left pixel.
        auto buttons = Load(s + "caption-buttons");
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
        EXPECT_EQ(speed->Width(), 3 * speed->Height());
    }
    EXPECT_NE(bases[0], bases[1]);
}

TEST(DemoArt, GlyphsAreKeyedByTheirBottomLeftPixel) {
    for (const char* name : {"launcher-glyph-about", "launcher-glyph-online", "launcher-glyph-star", "launcher-glyph-gear",
                             "launcher-glyph-heart", "hint-main-glyph", "hint-player-glyph"}) {
        SCOPED_TRACE(name);
        auto g = Load(name);
        EXPECT_EQ(At(*g, 0, g->Height() - 1), kMagenta);
        int drawn = 0;
        for (int y = 0; y < g->Height(); ++y)
            for (int x = 0; x < g->Width(); ++x) drawn += At(*g, x, y) != kMagenta;
        EXPECT_GT(drawn, g->Width() * g->Height() / 3);
    }
    auto check = Load("launcher-check"); // two frames: checked, unchecked
    EXPECT_EQ(At(*check, 0, 16), kMagenta);
    EXPECT_EQ(At(*check, 21, 16), kMagenta);
    EXPECT_NE(At(*check, 10, 8), At(*check, 31, 8));
}

TEST(DemoArt, MarbleTilesWithoutASeam) {
    auto m = Load("launcher-marble");
    auto diff = [&](int x0, int y0, int x1, int y1) {
        const TColor a = At(*m, x0, y0), b = At(*m, x1, y1);
        return std::abs(int(a & 255) - int(b & 255)) + std::abs(int(a >> 8 & 255) - int(b >> 8 & 255)) +
               std::abs(int(a >> 16 & 255) - int(b >> 16 & 255));
    };
    double inside = 0, acrossX = 0, acrossY = 0;
    for (int y = 0; y < 51; ++y) inside += diff(100, y, 101, y), acrossX += diff(319, y, 0, y);
    for (int x = 0; x < 320; ++x) acrossY += diff(x, 50, x, 0);
    EXPECT_LT(acrossX / 51, 3 * inside / 51 + 4);
    EXPECT_LT(acrossY / 320, 3 * inside / 51 + 4);
}

TEST(DemoArt, MasksArePureBlackAndWhite) {
    std::vector<std::string> buttons = {"kinds-any", "close-round"};
    for (int size : {29, 39})
        for (int k = 1; k <= 7; ++k) buttons.push_back("kinds-" + std::to_string(size) + "-" + std::to_string(k));
    for (int k = 1; k <= 6; ++k) buttons.push_back("kinds-text-" + std::to_string(k));
    std::vector<std::string> windows = {"region-mask-title", "region-mask-cloud", "region-mask-porthole", "oldversion-mask",
                                        "amain-mask", "btns-mask"};
    for (const auto* list : {&windows, &buttons})
        for (const std::string& name : *list) {
            SCOPED_TRACE(name);
            auto b = Load(name);
            int black = 0;
            for (int y = 0; y < b->Height(); ++y)
                for (int x = 0; x < b->Width(); ++x) {
                    const TColor c = At(*b, x, y);
                    ASSERT_TRUE(c == 0 || c == 0xFFFFFF) << x << "," << y;
                    black += c == 0;
                    // A region button keeps two white pixels round its shape for the bevel.
                    if (list == &buttons && (x < 2 || y < 2 || x >= b->Width() - 2 || y >= b->Height() - 2)) {
                        ASSERT_EQ(c, 0xFFFFFF) << x << "," << y;
                    }
                }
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
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
        const PcmSound pcm = ParseWave(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
        EXPECT_EQ(pcm.rate, s.rate);
        EXPECT_EQ(pcm.channels, 1);
        EXPECT_EQ(pcm.bits, 16);
        const std::size_t n = pcm.samples.size() / 2;
        EXPECT_LE(n * 1000, std::size_t(150 * s.rate));
        auto sample = [&](std::size_t i) { return std::int16_t(pcm.samples[2 * i] | pcm.samples[2 * i + 1] << 8); };
        int peak = 0;
        for (std::size_t i = 0; i < n; ++i) peak = std::max(peak, std::abs(int(sample(i))));
        EXPECT_NEAR(20 * std::log10(peak / 32768.0), -6, 0.5);
        EXPECT_LT(std::abs(sample(0)), 330); // faded in and out: no click at either end
        EXPECT_LT(std::abs(sample(n - 1)), 330);

        auto recorder = std::make_unique<RecordingSoundOutput>();
        RecordingSoundOutput* seen = recorder.get();
        SetSoundOutput(std::move(recorder));
        EXPECT_TRUE(sndPlaySoundA(bytes.data(), SND_MEMORY | SND_ASYNC, bytes.size()));
        ASSERT_EQ(seen->played.size(), 1u);
        EXPECT_EQ(seen->played[0].sound.samples, pcm.samples);
        SetSoundOutput(nullptr);
    }
}

// The launcher's description holds the sounds inline: its players play them.
TEST(DemoArt, TheLauncherStoresItsArtInline) {
    Headless();
    StartDemo();
    TCustomForm* main = Screen->Forms(0);
    auto recorder = std::make_unique<RecordingSoundOutput>();
    RecordingSoundOutput* seen = recorder.get();
    SetSoundOutput(std::move(recorder));
    for (const char* name : {"wavClick", "wavSwitch"}) dynamic_cast<TvxWavePlayer*>(main->FindComponent(name))->Play();
    ASSERT_EQ(seen->played.size(), 2u);
    EXPECT_EQ(seen->played[0].sound.rate, 22050);
    EXPECT_EQ(seen->played[1].sound.rate, 44100);
    SetSoundOutput(nullptr);
    Application->Shutdown();
    PumpMessages();
}
