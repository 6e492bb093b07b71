// TvxEffectImage: the reveal orders of its effects, their completion, and the control on the
// headless screen (sizes, placement, repaints, messages during a reveal, window descriptions).
#include "graphics/effects.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "host/Exceptions.h"
#include "host/graphics/Canvas.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/PixelRows.h"
#include "support/test_windows.h"

#include <gtest/gtest.h>
#include <cstring>

using effects::RunReveal;
using effects::TDirect;

namespace {

// For every pixel the number of the first shown frame it appears in, and the frames shown.
struct Frames {
    // A frame number is the value of shown at the call that first found the pixel lit.
    std::vector<int> first;  // -1: never shown
    int shown = 0, steps = 0;
    int w = 0;
    // The entries are stored row by row, w per row.
    int At(int x, int y) const { return first[std::size_t(y * w + x)]; }
    // The numbers as letters, 0-9 then a-z.
    Rows AsRows() const {
        Rows rows;
        for (std::size_t i = 0; i < first.size(); i += std::size_t(w)) {
            std::string row;
            for (std::size_t x = 0; x < std::size_t(w); ++x) {
                const int f = first[i + x];
                // For example, frame 12 prints as 'c', and a pixel never shown prints as '.'.
                row += f < 0 ? '.' : f < 10 ? char('0' + f) : char('a' + f - 10);
            }
            rows.push_back(row);
        }
        return rows;
    }
};

// The source is grey everywhere and the target starts black, so a target pixel counts as shown
// once it is non-zero.
Frames Reveal(TEffect effect, TDirect direct, int w, int h) {
    TEffectBmp source(w, h), target(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) source.SetPixel(x, y, 0x808080);
    Frames f;
    f.w = w;
    f.first.assign(std::size_t(w * h), -1);
    RunReveal(
        effect, direct, source, target,
        [&] {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (f.first[std::size_t(y * w + x)] < 0 && target.GetPixel(x, y)) f.first[std::size_t(y * w + x)] = f.shown;
            ++f.shown;
        },
        [&] { ++f.steps; });
    return f;
}

} // namespace

TEST(Reveal, FramesOfTheDiagonalTheRectangleAndTheCircle) {
    struct Case {
        const char* name;
        TEffect effect;
        TDirect direct;
        Rows frames;
    };
    const Case cases[] = {
        // After every odd anti-diagonal: (0, 0) first, (2, 1) last; backward the reverse, the
        // last diagonal (0, 0) shown by the closing step.
        {"diagonal", ieDiagonal, idForw, {"001", "011"}},
        {"diagonal back", ieDiagonal, idBack, {"322", "221"}},
        // Ring 0 is the centre pixel; after it every odd ring.
        {"rectangle", ieRect, idForw, {"22222", "21112", "21012", "21112", "22222"}},
        {"rectangle back", ieRect, idBack, {"11111", "11111", "11211", "11111", "11111"}},
        // A tall picture: the last ring (row 0) is an even one, shown by the closing step.
        {"tall rectangle", ieRect, idForw, {"222", "111", "101", "101", "101", "101"}},
        {"circle", ieCircle, idForw, {"32223", "21112", "21012", "21112", "32223"}},
        {"circle back", ieCircle, idBack, {"12221", "22322", "23432", "22322", "12221"}},
    };
    for (const Case& c : cases) {
        // Each case's picture size comes from its expected rows.
        const int w = int(c.frames[0].size()), h = int(c.frames.size());
        EXPECT_EQ(Reveal(c.effect, c.direct, w, h).AsRows(), c.frames) << c.name;
    }
    EXPECT_EQ(Reveal(ieDiagonal, idForw, 3, 2).steps, 6) << "one step per anti-diagonal 0 .. W + H";
}

TEST(Reveal, SixteenColumnsSweepInEachStep) {
    // 150 wide: step s copies columns s, s + 10, ..., s + 150 and shows after every second one.
    struct Case {
        TDirect direct;
        int column, frame;
    };
    // Forward, columns 0 and 10 form step 0's first pair (frame 0) and 20 and 30 the next (frame
    // 1). Column 149 = 9 + 140 is the 15th column of step 9, in its eighth pair, so it is shown at
    // frame 9 * 8 + 7 = 79.
    const Case cases[] = {
        {idForw, 0, 0},   {idForw, 10, 0},  {idForw, 20, 1},  {idForw, 140, 7}, {idForw, 1, 8},
        {idForw, 11, 8},  {idForw, 9, 72},  {idForw, 149, 79}, {idBack, 11, 0}, {idBack, 10, 8},
        {idBack, 149, 23}, {idBack, 1, 80}, {idBack, 0, 88},
    };
    const Frames forw = Reveal(ieVertLine, idForw, 150, 2), back = Reveal(ieVertLine, idBack, 150, 2);
    // Both directions show 96 frames, twelve steps of eight shows.
    EXPECT_EQ(forw.shown, 12 * 8);
    EXPECT_EQ(back.shown, 12 * 8);
    for (const Case& c : cases) {
        const Frames& f = c.direct == idForw ? forw : back;
        EXPECT_EQ(f.At(c.column, 0), c.frame) << "column " << c.column << (c.direct == idForw ? "" : " back");
        EXPECT_EQ(f.At(c.column, 1), c.frame) << "whole columns";
    }
    // 100 wide: the steps reach column 97; the closing step shows the last two.
    const Frames narrow = Reveal(ieVertLine, idForw, 100, 1);
    EXPECT_EQ(narrow.At(97, 0), 63);
    EXPECT_EQ(narrow.At(98, 0), 64);
    EXPECT_EQ(narrow.At(99, 0), 64);
    EXPECT_EQ(narrow.shown, 65);
}

TEST(Reveal, RowsSweepAsColumnsDoTurnedRound) {
    for (TDirect d : {idForw, idBack}) {
        // The rows reveal of a 7 x 40 picture must equal the columns reveal of a 40 x 7 picture
        // with x and y swapped.
        const Frames rows = Reveal(ieHorzLine, d, 7, 40), cols = Reveal(ieVertLine, d, 40, 7);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 7; ++x) ASSERT_EQ(rows.At(x, y), cols.At(y, x)) << x << "," << y;
    }
}

TEST(Reveal, EveryRevealEndsOnTheWholePicture) {
    const SIZE sizes[] = {{1, 1}, {3, 6}, {6, 3}, {100, 7}, {7, 100}, {31, 17}};
    for (TEffect e : {ieNormal, ieCircle, ieDiagonal, ieVertLine, ieHorzLine, ieRect})
        for (TDirect d : {idForw, idBack})
            for (SIZE s : sizes) {
                const Frames f = Reveal(e, d, s.cx, s.cy);
                // No pixel may be left unshown, whatever the effect, direction or shape.
                for (int v : f.first) ASSERT_GE(v, 0) << e << " " << d << " " << s.cx << "x" << s.cy;
            }
    TEffectBmp a(2, 2), b(2, 3), none(0, 0);
    // A source and target of different sizes are refused.
    EXPECT_THROW(RunReveal(ieRect, idForw, a, b, [] {}), EInvalidGraphicOperation);
    int shows = 0;
    // An empty picture is never shown.
    RunReveal(ieCircle, idForw, none, none, [&] { ++shows; });
    EXPECT_EQ(shows, 0);
}

namespace {

// The top window's place on the screen. The image sits at (10, 20) inside it, which is where
// Screen captures.
constexpr POINT kAt{300, 200};
// The top window paints itself this red, so any part the image leaves alone reads as 'r'.
constexpr COLORREF kGround = RGB(255, 0, 0);

class TTopWindow : public TTestPopup {
public:
    using TTestPopup::TTestPopup;
    std::vector<UINT> heard;
    bool* imagePainting = nullptr;
    bool heardWhilePainting = false;

    void WndProc(TMessage& m) override {
        // Records whether the posted message arrived while the image was inside its Paint, which
        // happens only if messages are handled during a reveal.
        if (m.Msg == WM_USER + 7) heardWhilePainting = imagePainting && *imagePainting;
        TTestPopup::WndProc(m);
    }

protected:
    void Paint() override {
        Canvas()->Brush()->SetColor(clRed);
        const RECT r = ClientRect();
        // The whole client area is filled so every pixel around the image has a known colour.
        Canvas()->FillRect(r);
    }
};

class TCountedImage : public TvxEffectImage {
public:
    using TvxEffectImage::TvxEffectImage;
    int paints = 0;
    bool painting = false;
    HWND postTo = nullptr;  // gets a message at the start of every paint

protected:
    void Paint() override {
        ++paints;
        // The message is posted before painting starts, so it can be handled during this paint
        // only if the paint itself handles messages.
        if (postTo) PostMessageA(postTo, WM_USER + 7, 0, 0);
        painting = true;
        TvxEffectImage::Paint();
        painting = false;
    }
};

// Screen maps each colour back to its letter. The blue, green, yellow and cyan quarters, red
// ground and black are all distinct.
const Palette kQuarters = {{'A', RGB(0, 0, 255)}, {'B', RGB(0, 255, 0)}, {'C', RGB(255, 255, 0)},
                           {'D', RGB(0, 255, 255)}, {'r', kGround}, {'k', RGB(0, 0, 0)}};

// A picture of four quarters A B / C D.
std::unique_ptr<TBitmap> Quarters(int w, int h) {
    Rows rows;
    for (int y = 0; y < h; ++y) {
        std::string row;
        // The quarters split at w / 2 and h / 2.
        for (int x = 0; x < w; ++x) row += y < h / 2 ? (x < w / 2 ? 'A' : 'B') : (x < w / 2 ? 'C' : 'D');
        rows.push_back(row);
    }
    return BitmapFromRows(rows, kQuarters);
}

class EffectImage : public ::testing::Test {
protected:
    void SetUp() override {
        Headless();
        top = new TTopWindow(nullptr);
        top->SetBounds(kAt.x, kAt.y, 200, 150);
        top->HandleNeeded();
        ShowWindow(top->Handle(), SW_SHOW);
        image = new TCountedImage(top);
        image->SetLeft(10);
        image->SetTop(20);
        image->SetParent(top);
        // Lets the top window see the image's painting flag when the posted message arrives.
        top->imagePainting = &image->painting;
        // Handles the pending messages so the windows are shown and painted before a test starts.
        PumpMessages();
    }
    void TearDown() override {
        delete top;
        PumpMessages();
    }
    // The screen at the image's place.
    Rows Screen(int w, int h) {
        PumpMessages();
        // The capture area is in screen coordinates: the top window's place plus the image's
        // offset of (10, 20).
        const RECT area{kAt.x + 10, kAt.y + 20, kAt.x + 10 + w, kAt.y + 20 + h};
        const Surface s = Headless().CaptureScreen(area);
        Rows rows;
        for (int y = 0; y < h; ++y) {
            std::string row;
            for (int x = 0; x < w; ++x) {
                char letter = '?';
                for (const auto& [name, colour] : kQuarters)
                    if (colour == s.Get(x, y)) letter = name;
                row += letter;
            }
            rows.push_back(row);
        }
        return rows;
    }
    TTopWindow* top = nullptr;
    TCountedImage* image = nullptr;
};

} // namespace

TEST_F(EffectImage, StartsAs105SquareAndAutoSizeTakesThePictureSize) {
    EXPECT_EQ(image->Width(), 105);
    EXPECT_EQ(image->Height(), 105);
    EXPECT_TRUE(image->ControlStyle().Contains(csReplicatable));
    EXPECT_EQ(image->Effect(), ieNormal);
    EXPECT_EQ(image->Direct(), idForw);
    const auto picture = Quarters(239, 118);
    image->Picture()->SetGraphic(picture.get());
    EXPECT_EQ(image->Width(), 105) << "no AutoSize";
    image->SetAutoSize(true);
    // AutoSize takes the picture's size and leaves the position where it was.
    EXPECT_EQ(image->Width(), 239);
    EXPECT_EQ(image->Height(), 118);
    EXPECT_EQ(image->Left(), 10);
    const auto small = Quarters(30, 12);
    image->Picture()->SetGraphic(small.get());
    EXPECT_EQ(image->Width(), 30) << "AutoSize follows the picture";
    EXPECT_EQ(image->Height(), 12);
    image->Picture()->SetGraphic(nullptr);
    EXPECT_EQ(image->Width(), 30) << "an empty picture keeps the size";
}

TEST_F(EffectImage, DestinationIsStretchedCentredOrAtTheCorner) {
    struct Case {
        bool stretch, center;
        int pw, ph;
        TRect expect;
    };
    // Centring offsets are (control - picture) / 2 with truncation toward zero: (105 - 40) / 2 =
    // 32 and (105 - 30) / 2 = 37; for 200 x 150, -95 / 2 = -47 and -45 / 2 = -22. Stretching
    // always fills the whole 105 x 105 control.
    const Case cases[] = {
        {false, false, 40, 30, {0, 0, 40, 30}},
        {false, true, 40, 30, {32, 37, 72, 67}},
        {false, true, 200, 150, {-47, -22, 153, 128}},  // larger than the control: negative offsets
        {true, false, 40, 30, {0, 0, 105, 105}},
        {true, true, 200, 150, {0, 0, 105, 105}},
    };
    for (const Case& c : cases) {
        const auto picture = Quarters(c.pw, c.ph);
        image->Picture()->SetGraphic(picture.get());
        image->SetStretch(c.stretch);
        image->SetCenter(c.center);
        EXPECT_EQ(image->DestRect(), c.expect) << c.stretch << c.center << " " << c.pw;
    }
}

TEST_F(EffectImage, NormalDrawingStretchesAndCentres) {
    image->SetBounds(10, 20, 20, 20);
    const auto tiny = Quarters(2, 2);
    image->Picture()->SetGraphic(tiny.get());
    image->SetStretch(true);
    const Rows stretched = Screen(20, 20);
    // Stretched to 20 x 20, each of the 2 x 2 pixels covers a 10 x 10 block.
    EXPECT_EQ(stretched[0], std::string(10, 'A') + std::string(10, 'B'));
    EXPECT_EQ(stretched[19], std::string(10, 'C') + std::string(10, 'D'));

    const auto big = Quarters(50, 50);
    image->Picture()->SetGraphic(big.get());
    image->SetStretch(false);
    image->SetCenter(true);  // offsets -15: the control shows the picture's pixels 15 .. 34
    const Rows centred = Screen(20, 20);
    // Screen row 9 is picture row 24, the last A/B row, and screen row 10 is picture row 25, the
    // first C/D row.
    EXPECT_EQ(centred[9], std::string(10, 'A') + std::string(10, 'B'));
    EXPECT_EQ(centred[10], std::string(10, 'C') + std::string(10, 'D'));
}

TEST_F(EffectImage, ARevealEndsOnThePictureAtItsOwnSizeAndHandlesMessagesMeanwhile) {
    image->SetBounds(10, 20, 40, 30);
    const auto picture = Quarters(20, 10);
    image->Picture()->SetGraphic(picture.get());
    image->SetStretch(true);  // reveals ignore it
    image->postTo = top->Handle();
    Rows expect = Filled(40, 30, 'r');
    // The expected screen has the 20 x 10 picture at the top left at its own size, with the rest
    // in the ground red.
    for (int y = 0; y < 10; ++y) expect[std::size_t(y)].replace(0, 20, std::string(10, y < 5 ? 'A' : 'C') + std::string(10, y < 5 ? 'B' : 'D'));
    for (TEffect e : {ieCircle, ieDiagonal, ieVertLine, ieHorzLine, ieRect})
        for (TDirect d : {idForw, idBack}) {
            image->SetEffect(e);
            image->SetDirect(d);
            top->heardWhilePainting = false;
            // Screen handles the pending messages first, which runs the paint and the reveal with
            // it.
            EXPECT_EQ(Screen(40, 30), expect) << e << " " << d;
            // heardWhilePainting is true only if the posted message was handled while the image
            // was still inside its Paint.
            EXPECT_TRUE(top->heardWhilePainting) << "messages are handled between the steps";
        }
    // An empty picture reveals nothing.
    image->Picture()->SetGraphic(nullptr);
    // With no picture the image draws nothing, and only the ground red shows.
    EXPECT_EQ(Screen(40, 30), Filled(40, 30, 'r'));
}

TEST_F(EffectImage, SettersRepaintAsTheyShould) {
    const auto picture = Quarters(20, 10);
    image->Picture()->SetGraphic(picture.get());
    PumpMessages();
    const Rows before = Screen(30, 15);
    struct Case {
        const char* name;
        std::function<void()> change;
        int paints;
    };
    // Transparent and Center repaint only on a change; Effect, Direct and AutoSize repaint even
    // when unchanged; IncrementalDisplay never repaints.
    const Case cases[] = {
        {"Transparent changes", [&] { image->SetTransparent(true); }, 1},
        {"Transparent unchanged", [&] { image->SetTransparent(true); }, 0},
        {"Effect, even unchanged", [&] { image->SetEffect(ieNormal); }, 1},
        {"Direct, even unchanged", [&] { image->SetDirect(idForw); }, 1},
        {"Center unchanged", [&] { image->SetCenter(false); }, 0},
        {"AutoSize, even unchanged", [&] { image->SetAutoSize(false); }, 1},
        {"IncrementalDisplay is only kept", [&] { image->SetIncrementalDisplay(true); }, 0},
    };
    for (const Case& c : cases) {
        PumpMessages();
        const int paints = image->paints;
        c.change();
        PumpMessages();
        EXPECT_EQ(image->paints - paints, c.paints) << c.name;
        // None of these changes alters what is shown.
        EXPECT_EQ(Screen(30, 15), before) << c.name << ": drawn the same";
    }
    EXPECT_TRUE(image->Transparent());
    EXPECT_TRUE(image->IncrementalDisplay());
}

TEST(EffectImageDescription, IsCreatedAndWrittenByName) {
    Headless();
    const char* text =
        "object Image1: TvxEffectImage\n"
        "  Left = 8\n"
        "  Top = 16\n"
        "  Width = 239\n"
        "  Height = 118\n"
        "  Direct = idBack\n"
        "  Effect = ieDiagonal\n"
        "  Stretch = True\n"
        "  IncrementalDisplay = True\n"
        "end\n";
    std::unique_ptr<TComponent> made(CreateFromDescription(text, "test", nullptr));
    auto* image = dynamic_cast<TvxEffectImage*>(made.get());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Direct(), idBack);
    EXPECT_EQ(image->Effect(), ieDiagonal);
    EXPECT_TRUE(image->Stretch());
    // Center is absent from the text and reads as false.
    EXPECT_FALSE(image->Center());
    EXPECT_TRUE(image->IncrementalDisplay());
    EXPECT_EQ(image->Width(), 239);
    // Writing reproduces the text exactly, so Center, left false, is not written, and the
    // properties come out in the order shown here.
    EXPECT_EQ(WriteDescription(image), text);
}
