// The effect control bases: the composed picture over the parent's wallpaper and the
// windowless controls beneath, the effect round trip, and when the picture is repainted.
#include "framework/VCLBase.h"
#include "graphics/EffBmp.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "platform/Gdi.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/test_windows.h"

#include <gtest/gtest.h>

namespace {

// Every expected pixel is one of these pure colours, so a wrong layer shows up as a plainly
// different value.
constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kLime = RGB(0, 255, 0),
                   kYellow = RGB(255, 255, 0), kWhite = RGB(255, 255, 255);

// A top-level window whose wallpaper is red left of x = 60 and blue from there.
class TWallpaper : public TTestPopup {
public:
    using TTestPopup::TTestPopup;

protected:
    // The probe spans wallpaper x 40..80 across the split at 60, so probe x < 20 lies over red and
    // probe x >= 20 lies over blue: probe x 30 is wallpaper x 70.
    void Paint() override {
        Canvas()->Brush()->SetColor(clRed);
        Canvas()->FillRect(TRect{0, 0, 60, Height()});
        Canvas()->Brush()->SetColor(clBlue);
        Canvas()->FillRect(TRect{60, 0, Width(), Height()});
    }
};

using TBlock = TColorBlock<TGraphicControl>;
using TWindowedBlock = TColorBlock<TCustomControl>;

// Draws a white dot at (2, 2); with `mirror` it then mirrors the composed picture.
template <class Base>
class TProbe : public Base {
public:
    using Base::Base;
    // paints counts DrawContent calls, so tests can tell whether a change caused a repaint without
    // looking at the screen.
    int paints = 0;
    bool mirror = false;

protected:
    void DrawContent() override {
        ++paints;
        ::SetPixel(this->OffScreen()->Canvas()->Handle(), 2, 2, kWhite);
        // With mirror set, the composed picture goes through ApplyEffects, and the
        // EffectsChangeTheComposedPicture test checks the mirrored result.
        if (mirror) this->ApplyEffects();
    }
    void DoEffects() override { this->EffectBmp()->MirrorHorizontal(); }
};
using TGProbe = TProbe<TEffectGControl>;
using TCProbe = TProbe<TEffectCControl>;

// A memory picture of a control's size that a control paints itself into.
class Shot {
public:
    // The memory DC is compatible with the display and sized to the control. A windowed control
    // paints through PaintWindow, and a windowless one receives WM_PAINT with the DC in wParam.
    explicit Shot(TControl* c) {
        HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
        dc_ = CreateCompatibleDC(screen);
        bmp_ = CreateCompatibleBitmap(screen, c->Width(), c->Height());
        DeleteDC(screen);
        SelectObject(dc_, bmp_);
        if (auto* w = dynamic_cast<TWinControl*>(c)) w->PaintWindow(dc_);
        else c->Perform(WM_PAINT, WPARAM(dc_), 0);
    }
    ~Shot() {
        // The DC is deleted before the bitmap selected into it, because GDI does not free a bitmap
        // that is still selected into a DC.
        DeleteDC(dc_);
        DeleteObject(bmp_);
    }
    COLORREF operator()(int x, int y) const { return GetPixel(dc_, x, y); }
    HDC dc_;
    HBITMAP bmp_;
};

COLORREF ScreenPixel(int x, int y) { return Headless().CaptureScreen(RECT{x, y, x + 1, y + 1}).Get(0, 0); }

class EffectBases : public ::testing::Test {
protected:
    void SetUp() override {
        Headless();
        top = new TWallpaper(nullptr);
        // The window sits at screen (200, 100), and a probe at (40, 10) in it starts at screen
        // (240, 110), which the ScreenPixel arithmetic below uses.
        top->SetBounds(200, 100, 120, 80);
        top->HandleNeeded();
        ShowWindow(top->Handle(), SW_SHOW);
    }
    void TearDown() override {
        delete top;
        // Messages left over from the destroyed window are drained so they cannot reach the next
        // test.
        PumpMessages();
    }
    template <class C>
    C* Place(C* c, RECT r, TColor color) {
        c->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
        c->SetColor(color);
        c->SetParent(top);
        return c;
    }
    TWallpaper* top;
};

} // namespace

// The probe lies at (40, 10, 80, 50) of the wallpaper; a sibling at (0, 0, 60, 30) overlaps its
// top-left corner. Probe pixels: (5, 5) over the sibling, (5, 30) over red, (30, 30) over blue.
TEST_F(EffectBases, ThePictureStartsFromWhatLiesBeneathOnlyWhenTransparent) {
    // At probe (5, 5), the wallpaper point (45, 15) lies inside the sibling's (0, 0, 60, 30), so
    // only that pixel can show the sibling. Only a windowless sibling placed before the probe
    // shows through.
    enum Sibling { kNone, kLowerWindowless, kHigherWindowless, kLowerWindowed };
    struct Case {
        const char* what;
        bool windowed, transparent;
        Sibling sibling;
        COLORREF at5x5, at5x30, at30x30;
    } cases[] = {
        {"opaque shows its colour", false, false, kNone, kLime, kLime, kLime},
        {"transparent shows the wallpaper", false, true, kNone, kRed, kRed, kBlue},
        {"a lower windowless sibling shows", false, true, kLowerWindowless, kYellow, kRed, kBlue},
        {"a higher windowless sibling does not", false, true, kHigherWindowless, kRed, kRed, kBlue},
        {"a windowed sibling does not", false, true, kLowerWindowed, kRed, kRed, kBlue},
        {"windowed opaque", true, false, kNone, kLime, kLime, kLime},
        {"windowed transparent", true, true, kLowerWindowless, kYellow, kRed, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RECT siblingPlace{0, 0, 60, 30};
        TControl* sibling = nullptr;
        if (c.sibling == kLowerWindowless) sibling = Place(new TBlock(nullptr), siblingPlace, clYellow);
        if (c.sibling == kLowerWindowed) sibling = Place(new TWindowedBlock(nullptr), siblingPlace, clYellow);
        TControl* probe;
        if (c.windowed) probe = Place(new TCProbe(nullptr), {40, 10, 80, 50}, clLime);
        else probe = Place(new TGProbe(nullptr), {40, 10, 80, 50}, clLime);
        if (c.sibling == kHigherWindowless) sibling = Place(new TBlock(nullptr), siblingPlace, clYellow);
        if (c.transparent) {
            if (c.windowed) static_cast<TCProbe*>(probe)->SetTransparent(true);
            else static_cast<TGProbe*>(probe)->SetTransparent(true);
        }
        {
            Shot shot(probe);
            EXPECT_EQ(shot(5, 5), c.at5x5);
            EXPECT_EQ(shot(5, 30), c.at5x30);
            EXPECT_EQ(shot(30, 30), c.at30x30);
            EXPECT_EQ(shot(2, 2), kWhite) << "the content is drawn over the background";
        }
        // Both controls are deleted each round, so every case starts with only the wallpaper
        // beneath.
        delete probe;
        delete sibling;
    }
}

TEST_F(EffectBases, TheScreenShowsTheWallpaperThroughATransparentControlAtItsNewPlace) {
    auto* probe = Place(new TGProbe(nullptr), {40, 10, 80, 50}, clLime);
    probe->SetTransparent(true);
    PumpMessages();
    EXPECT_EQ(ScreenPixel(240 + 30, 110 + 30), kBlue);
    EXPECT_EQ(ScreenPixel(240 + 2, 110 + 2), kWhite);

    probe->paints = 0;
    // After moving to x = 0, probe pixel (30, 30) lies over wallpaper x 30, which is red, so the
    // screen must show the background of the new place.
    probe->SetLeft(0);
    EXPECT_GE(probe->paints, 1) << "a transparent control repaints when moved";
    PumpMessages();
    EXPECT_EQ(ScreenPixel(200 + 30, 110 + 30), kRed) << "the background of the new place";

    probe->SetTransparent(false);
    PumpMessages();
    probe->paints = 0;
    probe->SetLeft(40);
    // With transparency off, the move itself calls no DrawContent; paints is checked before the
    // messages are pumped.
    EXPECT_EQ(probe->paints, 0) << "an opaque move adds no repaint of its own";
    PumpMessages();
    EXPECT_EQ(ScreenPixel(240 + 30, 110 + 30), kLime);

    // A windowed one hears the move from its window.
    auto* windowed = Place(new TCProbe(nullptr), {40, 10, 80, 50}, clLime);
    windowed->SetTransparent(true);
    PumpMessages();
    windowed->paints = 0;
    windowed->SetLeft(0);
    EXPECT_GE(windowed->paints, 1);
    PumpMessages();
    EXPECT_EQ(ScreenPixel(200 + 30, 110 + 30), kRed);
    EXPECT_EQ(ScreenPixel(200 + 2, 110 + 2), kWhite);
    delete windowed;
}

TEST_F(EffectBases, TransparentSwitchesRepaintAndOnlyTheWindowlessBaseDropsOpaque) {
    auto* g = Place(new TGProbe(nullptr), {0, 0, 20, 20}, clLime);
    auto* c = Place(new TCProbe(nullptr), {40, 0, 60, 20}, clLime);
    PumpMessages();
    // The windowless probe starts out with csOpaque; the loop then shows it tracking !Transparent,
    // while the windowed probe keeps csOpaque throughout.
    EXPECT_TRUE(g->ControlStyle().Contains(csOpaque));
    for (bool value : {true, false, true}) {
        g->paints = c->paints = 0;
        g->SetTransparent(value);
        c->SetTransparent(value);
        PumpMessages();
        EXPECT_GE(g->paints, 1);
        EXPECT_GE(c->paints, 1);
        EXPECT_EQ(g->ControlStyle().Contains(csOpaque), !value);
        EXPECT_TRUE(c->ControlStyle().Contains(csOpaque));
    }
}

TEST_F(EffectBases, EffectsChangeTheComposedPicture) {
    auto* probe = Place(new TGProbe(nullptr), {40, 10, 80, 50}, clLime);
    probe->mirror = true;
    Shot shot(probe);
    // The picture is one pixel wider than the control: x = 2 mirrors to 41 - 1 - 2.
    EXPECT_EQ(shot(38, 2), kWhite);
    EXPECT_EQ(shot(2, 2), kLime);
}

TEST_F(EffectBases, TheWindowedBaseIsNeverErased) {
    auto* probe = Place(new TCProbe(nullptr), {0, 0, 20, 20}, clLime);
    Shot shot(probe);
    // A yellow pixel is painted into the shot first. Erasing returns 1 and leaves it in place, so
    // the windowed base reports the erase as handled without painting anything.
    SetPixel(shot.dc_, 4, 4, kYellow);
    EXPECT_EQ(probe->Perform(WM_ERASEBKGND, WPARAM(shot.dc_), 0), 1);
    EXPECT_EQ(shot(4, 4), kYellow);
}

// The same cases on both roots: one implementation, so one behaviour.
template <class Probe>
class BothEffectBases : public EffectBases {};
using TheTwoRoots = ::testing::Types<TGProbe, TCProbe>;
TYPED_TEST_SUITE(BothEffectBases, TheTwoRoots);

// Each root is checked the same way: a repaint that counts at once and leaves csOpaque as it was,
// no repaint for an unchanged Transparent, the right background, and the mirror effect.
TYPED_TEST(BothEffectBases, ComposeRepaintFlickerFreeAndTakeEffectsAlike) {
    auto* probe = this->Place(new TypeParam(nullptr), {40, 10, 80, 50}, clLime);
    PumpMessages();
    for (bool transparent : {false, true}) {
        SCOPED_TRACE(transparent);
        probe->SetTransparent(transparent);
        PumpMessages();
        const bool opaque = probe->ControlStyle().Contains(csOpaque);
        probe->paints = 0;
        // paints is read with no message pump in between, so the repaint must happen inside this
        // call.
        FlickerFreeRepaint(probe);
        EXPECT_GE(probe->paints, 1) << "repainted at once";
        EXPECT_EQ(probe->ControlStyle().Contains(csOpaque), opaque) << "the style is as it was";

        probe->paints = 0;
        probe->SetTransparent(transparent);
        PumpMessages();
        EXPECT_EQ(probe->paints, 0) << "an unchanged value repaints nothing";

        Shot shot(probe);
        EXPECT_EQ(shot(30, 30), transparent ? kBlue : kLime);
        EXPECT_EQ(shot(2, 2), kWhite);
    }
    probe->mirror = true;
    Shot mirrored(probe);
    EXPECT_EQ(mirrored(38, 2), kWhite) << "the effect step changed the composed picture";
}
