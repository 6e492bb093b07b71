// The labels: where their text and rims land, the grounds and effects beneath it, the cut-out,
// shadow and wave, over a striped parent with a lower sibling; input, resources and descriptions.
#include "controls/VXLabels.h"
#include "controls/support/scene.h"
#include "support/shots.h"
#include "graphics/EffBmp.h"
#include "graphics/GrUtils.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "platform/GdiObjects.h"

#include <cmath>
#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);

// The effect bitmap of a picture, changed by `f` and written back.
void Effect(TBitmap* b, const std::function<void(TEffectBmp&)>& f) {
    // Wraps the bitmap's handle in an effect bitmap, applies `f`, then draws the result onto the
    // bitmap's own canvas at (0,0), so the change ends up in `b`.
    auto e = TEffectBmp::CreateFromHandle(b->Handle());
    f(*e);
    e->Draw(b->Canvas()->Handle(), 0, 0);
}

COLORREF Mean(COLORREF a, COLORREF b) {
    // Each channel is averaged with truncation: lime (0,255,0) and yellow (255,255,0) give
    // (127,255,0).
    return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2, (GetBValue(a) + GetBValue(b)) / 2);
}

class Labels : public ControlScene {
protected:
    TvxLabel* MakeLabel(const std::string& caption) {
        // A 120 x 30 label at (20,20) with a white ground and black 16-pixel text, which the tests
        // then adjust.
        auto* l = Place(new TvxLabel(host), 20, 20, 120, 30);
        l->SetColor(clWhite);
        l->Font()->SetColor(clBlack);
        l->Font()->SetHeight(-16);
        l->SetCaption(caption);
        return l;
    }
};

} // namespace

// ---- TvxLabel --------------------------------------------------------------------------------

TEST_F(Labels, TheCaptionAndItsRimLandWhereTheAlignmentPutsThem) {
    auto* label = MakeLabel("Rim Wg");
    label->SetInnerColor(clRed);
    label->SetOuterColor(clBlue);
    struct Case {
        TAlignment alignment;
        bool text3D, inner, outer;
    } cases[] = {{taLeftJustify, true, true, true},   {taRightJustify, true, true, true}, {taCenter, true, true, true},
                 {taLeftJustify, true, false, true},  {taCenter, true, true, false},      {taRightJustify, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.alignment << " 3D " << c.text3D << c.inner << c.outer);
        label->SetAlignment(c.alignment);
        label->SetText3D(c.text3D);
        label->SetUseInnerColor(c.inner);
        label->SetUseOuterColor(c.outer);
        // Builds the reference picture over a white ground by drawing the caption with the
        // canvas's own text calls.
        auto expected = Expected(label, clWhite, [&](TCanvas* canvas) {
            const TSize s = canvas->TextExtent("Rim Wg");
            const int W = label->Width();
            // Left-aligned text starts 2 pixels in and right-aligned text ends 2 pixels before the
            // edge; centred text starts at W / 2 - cx / 2. For example, with W = 120 and a
            // 50-pixel caption, centred text starts at x = 35.
            const int x = c.alignment == taLeftJustify ? 2 : c.alignment == taRightJustify ? W - s.cx - 2 : W / 2 - s.cx / 2;
            const int y = label->Height() / 2 - s.cy / 2;
            // The inner rim is offset up and left and the outer rim down and right, each by one
            // pixel. The caption is drawn last, so it covers where the rims overlap it.
            if (c.text3D && c.inner) canvas->Font()->SetColor(clRed), canvas->TextOut(x - 1, y - 1, "Rim Wg");
            if (c.text3D && c.outer) canvas->Font()->SetColor(clBlue), canvas->TextOut(x + 1, y + 1, "Rim Wg");
            canvas->Font()->SetColor(clBlack);
            canvas->TextOut(x, y, "Rim Wg");
        });
        const Surface shot = Shot(label);
        EXPECT_EQ(Differences(shot, expected.get()), 0);
        // Red pixels appear only when Text3D and the inner rim are both on.
        EXPECT_EQ(Count(shot, RGB(255, 0, 0)) > 0, c.text3D && c.inner);
        // The size is printed on failure so an empty or clipped shot is easy to spot.
        EXPECT_GT(Count(shot, kBlack), 10) << shot.width << "x" << shot.height;
    }
}

// Grounds with an empty caption: plain, half the parent, gradients over Color or the parent.
TEST_F(Labels, TheGroundIsColorThePartlyCoveredParentOrAGradient) {
    // The fixture places a lower sibling over this rectangle; its pixels appear in the probes
    // below.
    Beneath(TRect{0, 0, 60, 40});  // under the label's top-left corner
    auto* label = MakeLabel("");
    label->SetColor(clYellow);
    label->SetGradColor(clNavy);
    label->SetGradKind(gdBottom);
    const int W = label->Width(), H = label->Height();
    struct Case {
        bool transparent, middle, grad;
    } cases[] = {{false, false, false}, {true, false, false}, {true, true, false}, {false, false, true},
                 {true, false, true},   {false, true, true},  {true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "transparent " << c.transparent << " middle " << c.middle << " grad " << c.grad);
        label->SetTransparent(c.transparent);
        label->SetMiddleTransparent(c.middle);
        label->SetGradEffect(c.grad);
        // A transparent label starts from what lies beneath it, and an opaque one from yellow.
        auto expected = Expected(label, c.transparent ? clNone : clYellow);
        // Half transparency together with a gradient: a gradient made over the yellow ground at
        // the control's size is copied into a picture one pixel larger each way, then mixed half
        // into what lies beneath.
        if (c.transparent && c.middle && c.grad) {
            // A gradient of the control's own size, mixed half into the parent's picture.
            auto gradient = TEffectBmp(W + 1, H + 1);
            auto ground = Expected(label, clYellow);
            ground->SetSize(W, H);
            Effect(ground.get(), [](TEffectBmp& e) { e.GradientColor(clNavy, gdBottom); });
            gradient.CopyRect(*TEffectBmp::CreateFromHandle(ground->Handle()), RECT{0, 0, W - 1, H - 1}, 0, 0);
            Effect(expected.get(), [&](TEffectBmp& e) { e.MixBitmap(gradient); });
        } else if (c.grad) {
            Effect(expected.get(), [](TEffectBmp& e) { e.GradientColor(clNavy, gdBottom); });
        } else if (c.transparent && c.middle) {
            // Half transparency alone mixes yellow half into what lies beneath.
            Effect(expected.get(), [](TEffectBmp& e) { e.MixColor(clYellow); });
        }
        const Surface shot = Shot(label);
        EXPECT_EQ(Differences(shot, expected.get()), 0);
        if (c.transparent && c.middle && !c.grad) {
            // (5,5) lies over the lime sibling. (80,5) lies over the parent at x = 20 + 80 = 100,
            // so it shows that stripe averaged with yellow.
            EXPECT_EQ(shot.Get(5, 5), Mean(kLime, RGB(255, 255, 0))) << "the sibling beneath, half covered";
            EXPECT_EQ(shot.Get(80, 5), Mean(TStripes::At(100), RGB(255, 255, 0)));
        }
    }
}

TEST_F(Labels, ATransparentLabelShowsThePatternAndTheLowerSiblingAroundItsText) {
    Beneath(TRect{0, 0, 60, 40});
    auto* label = MakeLabel("Over");
    label->SetTransparent(true);
    label->SetText3D(false);
    auto expected = Expected(label, clNone, [&](TCanvas* canvas) {
        const TSize s = canvas->TextExtent("Over");
        // With Text3D off, only the caption is drawn: 2 pixels from the left edge and centred
        // vertically.
        canvas->TextOut(2, label->Height() / 2 - s.cy / 2, "Over");
    });
    const Surface shot = Shot(label);
    EXPECT_EQ(Differences(shot, expected.get()), 0);
    EXPECT_EQ(shot.Get(1, 1), kLime);
    // Label x = 100 is parent x = 120, so this probe shows the stripe there.
    EXPECT_EQ(shot.Get(100, 1), TStripes::At(120));
}

// ---- TvxTextLabel ----------------------------------------------------------------------------

TEST_F(Labels, TextLinesWrapAlignAndTakeTheirRimsInTheirRectangles) {
    auto* label = Place(new TvxTextLabel(host), 10, 10, 110, 70);
    label->SetColor(clWhite);
    label->Font()->SetColor(clBlack);
    label->SetTextInnerColor(clRed);
    label->SetTextOuterColor(clBlue);
    label->Lines()->Add("one\ttab");
    label->Lines()->Add("a line long enough to wrap around");
    // The two lines joined by CRLF, which is the text DrawText is given for the reference.
    const std::string text = "one\ttab\r\na line long enough to wrap around";
    for (TAlignment alignment : {taLeftJustify, taRightJustify, taCenter}) {
        for (bool rim : {false, true}) {
            SCOPED_TRACE(testing::Message() << alignment << " rim " << rim);
            label->SetAlignment(alignment);
            label->SetText3D(rim);
            const unsigned align = alignment == taLeftJustify ? DT_LEFT : alignment == taRightJustify ? DT_RIGHT : DT_CENTER;
            auto expected = Expected(label, clWhite, [&](TCanvas* canvas) {
                auto pass = [&](TRect r, TColor color, unsigned flags) {
                    canvas->Font()->SetColor(color);
                    canvas->TextExtent("");
                    // Each pass draws only its ink, so later passes lie over earlier ones without
                    // wiping them.
                    SetBkMode(canvas->Handle(), TRANSPARENT);
                    DrawTextA(canvas->Handle(), text.c_str(), -1, &r, DT_WORDBREAK | align | flags);
                };
                // Without the rim, one black pass fills the whole rectangle, and only this pass
                // expands tabs.
                if (!rim) return pass(TRect{0, 0, 110, 70}, clBlack, DT_EXPANDTABS);
                // With the rim there are three passes, each with its own rectangle: red in a
                // rectangle 2 pixels shorter at the right and bottom, blue in one moved 2 pixels
                // in at the left and top, and black in between, 1 pixel in on every side. None of
                // them expands tabs.
                pass(TRect{0, 0, 108, 68}, clRed, 0);
                pass(TRect{2, 2, 110, 70}, clBlue, 0);
                pass(TRect{1, 1, 109, 69}, clBlack, 0);
            });
            EXPECT_EQ(Differences(Shot(label), expected.get()), 0);
        }
    }
}

TEST_F(Labels, TabsAreExpandedOnlyWithoutTheRim) {
    auto* label = Place(new TvxTextLabel(host), 10, 10, 200, 30);
    label->SetColor(clWhite);
    label->Lines()->Add("a\tb");
    // Scans every pixel and returns the largest x that is not white, or -1 when there is no ink at
    // all.
    auto rightmostInk = [&] {
        const Surface shot = Shot(label);
        int right = -1;
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x)
                if (shot.Get(x, y) != kWhite) right = std::max(right, x);
        return right;
    };
    const int expanded = rightmostInk();
    label->SetText3D(true);
    // Turning the rim on drops tab expansion, so the "b" moves well to the left.
    EXPECT_GT(expanded, rightmostInk() + 10) << "the tab stop lies far right of a plain tab";
}

TEST_F(Labels, AHalfTransparentTextLabelMixesTheParentWithColor) {
    Beneath(TRect{0, 0, 30, 30});
    auto* label = Place(new TvxTextLabel(host), 10, 10, 60, 30);
    label->SetColor(clWhite);
    label->SetTransparent(true);
    label->SetMiddleTransparent(true);
    const Surface shot = Shot(label);
    // (2,2) lies over the lime sibling and (40,2) over the stripe at parent x 50. Each is half the
    // parent and half white.
    EXPECT_EQ(shot.Get(2, 2), Mean(kLime, kWhite));
    EXPECT_EQ(shot.Get(40, 2), Mean(TStripes::At(50), kWhite));
}

// ---- TvxBitLabel -----------------------------------------------------------------------------

namespace {

// A 4 x 3 wallpaper of twelve different colours, none of them white, grey or black.
COLORREF TileColor(int x, int y) { return RGB(40 + 50 * x, 30 + 60 * y, 200 - 10 * (x + 4 * y)); }

std::unique_ptr<TBitmap> Tiles() {
    // The bitmap is 24-bit so that each SetPixel keeps its exact colour; for example, tile (1,1)
    // is RGB(90, 90, 150).
    auto b = std::make_unique<TBitmap>();
    b->SetPixelFormat(pf24bit);
    b->SetSize(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) SetPixel(b->Canvas()->Handle(), x, y, TileColor(x, y));
    return b;
}

} // namespace

TEST_F(Labels, BitLabelLettersAreTheWallpaperTiledFromTheTextPicturesCorner) {
    auto* label = Place(new TvxBitLabel(host), 10, 10, 150, 50);
    label->SetColor(clGray);
    label->Font()->SetHeight(-24);
    label->Font()->SetStyle(TFontStyles{fsBold});
    label->SetCaption("MW");
    // The bitmap from Tiles() is destroyed at the end of this statement, yet later shots still
    // expect its tiles in the letters.
    label->SetWallpaper(Tiles().get());
    TSize text;
    {
        // Measures the caption with the label's font on a scratch bitmap, so the text picture's
        // size can be derived.
        TBitmap probe;
        probe.Canvas()->SetFont(label->Font());
        text = probe.Canvas()->TextExtent("MW");
    }
    // The text picture is the text extent plus 10 pixels each way.
    const int pw = text.cx + 10, ph = text.cy + 10, W = 150, H = 50;
    for (TAlignment alignment : {taLeftJustify, taRightJustify, taCenter}) {
        SCOPED_TRACE(alignment);
        label->SetAlignment(alignment);
        // The picture's corner is 1 pixel in when left-aligned, flush with the right edge when
        // right-aligned, and at W / 2 - pw / 2 when centred. The extra 5 on y0 follows from the
        // check below: tiling starts at y0, not at the picture's top.
        const int x0 = alignment == taLeftJustify ? 1 : alignment == taRightJustify ? W - pw : W / 2 - pw / 2;
        const int y0 = H / 2 - ph / 2 + 5;
        const Surface shot = Shot(label);
        int letters = 0, wrong = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const COLORREF c = shot.Get(x, y);
                if (c == RGB(128, 128, 128)) continue;
                ++letters;
                // A pixel that is not the grey ground must be a tile counted from (x0,y0) modulo 4
                // x 3; any ink to the left of or above that origin is wrong.
                wrong += x < x0 || y < y0 || c != TileColor((x - x0) % 4, (y - y0) % 3);
            }
        EXPECT_GT(letters, 50);
        EXPECT_EQ(wrong, 0) << "only wallpaper, in its place, reaches the control";
    }
}

TEST_F(Labels, BitLabelRebuildsItsCutOutAfterChangesAndDrawsPlainRims) {
    auto* label = Place(new TvxBitLabel(host), 10, 10, 150, 50);
    label->SetColor(clGray);
    label->Font()->SetHeight(-24);
    const Surface empty = Shot(label);
    // With no wallpaper, nothing but the ground is drawn.
    EXPECT_EQ(Count(empty, RGB(128, 128, 128)), 150 * 50) << "no wallpaper, no caption";
    label->SetCaption("Hi");
    EXPECT_EQ(Count(Shot(label), RGB(128, 128, 128)), 150 * 50) << "still no wallpaper";

    label->SetWallpaper(Tiles().get());
    EXPECT_GT(Count(Shot(label), TileColor(1, 1)), 0);
    // Making one tile colour the transparent colour drops it from the rebuilt cut-out, so it no
    // longer reaches the control.
    label->SetTransparentColor(TileColor(1, 1));
    EXPECT_EQ(Count(Shot(label), TileColor(1, 1)), 0) << "the key colour is left out of the rebuilt cut-out";

    auto red = std::make_unique<TBitmap>();
    red->SetSize(2, 2);
    red->Canvas()->Brush()->SetColor(clRed);
    red->Canvas()->FillRect(TRect{0, 0, 2, 2});
    // A plain red 2 x 2 wallpaper, so the letter pixels can be counted by one colour.
    label->SetWallpaper(red.get());
    const int small = Count(Shot(label), RGB(255, 0, 0));
    EXPECT_GT(small, 20) << "a new wallpaper rebuilds the cut-out";
    label->Font()->SetHeight(-36);
    // The 36-pixel font must give more than one and a half times the red pixels of the 24-pixel
    // one.
    EXPECT_GT(Count(Shot(label), RGB(255, 0, 0)), small * 3 / 2) << "a new font rebuilds it";
    label->SetCaption("");
    EXPECT_EQ(Count(Shot(label), RGB(255, 0, 0)), 0);

    label->SetCaption("Hi");
    label->SetText3D(true);
    label->SetInnerColor(clYellow);
    label->SetOuterColor(clBlue);
    // With Text3D on, yellow inner and blue outer rims appear beside the wallpaper letters.
    const Surface rims = Shot(label);
    EXPECT_GT(Count(rims, RGB(255, 255, 0)), 0);
    EXPECT_GT(Count(rims, RGB(0, 0, 255)), 0);
    label->SetUseInnerColor(false);
    EXPECT_EQ(Count(Shot(label), RGB(255, 255, 0)), 0);
}

// ---- TvxShadowLabel --------------------------------------------------------------------------

TEST_F(Labels, TheShadowIsTheGroundHalvedUnderTheOffsetText) {
    // A 40 x 60 sibling under the label's left part, so a transparent shadow falls partly on it.
    Beneath(TRect{0, 0, 40, 60});
    auto* label = Place(new TvxShadowLabel(host), 10, 10, 140, 40);
    label->SetColor(clWhite);
    label->Font()->SetHeight(-20);
    label->SetCaption("Shade");
    const int W = 140, H = 40;
    struct Case {
        TAlignment alignment;
        int offset;
        bool blur, transparent;
    } cases[] = {{taLeftJustify, 0, false, false}, {taRightJustify, 3, false, false}, {taCenter, 5, false, true},
                 {taLeftJustify, 2, true, true},   {taRightJustify, 0, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.alignment << " offset " << c.offset << " blur " << c.blur);
        label->SetAlignment(c.alignment);
        label->SetShadowOffset(std::uint8_t(c.offset));
        label->SetBlurShadow(c.blur);
        label->SetTransparent(c.transparent);
        auto expected = Expected(label, c.transparent ? clNone : clWhite);
        const TSize s = expected->Canvas()->TextExtent("Shade");
        // Right-aligned text is moved in by the offset so its shadow still fits, and y is raised
        // by half the offset. For example, with offset 3 and a 60-pixel caption, right-aligned
        // text starts at 140 - 60 - 3 - 1 = 76.
        const int x = c.alignment == taLeftJustify ? 1 : c.alignment == taRightJustify ? W - s.cx - c.offset - 1 : W / 2 - s.cx / 2;
        const int y = H / 2 - s.cy / 2 - c.offset / 2;
        TBitmap mask;
        mask.SetPixelFormat(pf24bit);
        mask.SetSize(W + 1, H + 1);
        mask.Canvas()->Brush()->SetColor(clWhite);
        mask.Canvas()->FillRect(TRect{0, 0, W + 1, H + 1});
        mask.Canvas()->SetFont(label->Font());
        mask.Canvas()->Font()->SetColor(clBlack);
        mask.Canvas()->Brush()->SetStyle(bsClear);
        // The mask marks the shadow in black: the text at the offset plus one pixel further, or at
        // three positions from -1 to +1 when blurred.
        for (int i = c.blur ? -1 : 0; i <= 1; ++i) mask.Canvas()->TextOut(x + c.offset + i, y + c.offset + i, "Shade");
        const auto m = TEffectBmp::CreateFromHandle(mask.Handle());
        Effect(expected.get(), [&](TEffectBmp& p) {
            for (int py = 0; py <= H; ++py)
                for (int px = 0; px <= W; ++px)
                    if (m->GetPixel(px, py) == 0) {
                        const std::uint32_t v = p.GetPixel(px, py);
                        // Halves every channel: shifting right and masking with 0x7F7F7F drops the
                        // bit each channel would pass to its neighbour. White becomes 0x7F7F7F,
                        // which is (127,127,127).
                        p.SetPixel(px, py, (v >> 1) & 0x7F7F7F);
                    }
            // The blur is applied only where the mask marks the shadow.
            if (c.blur) p.QuadBlurMasked(*m, 1);
        });
        expected->Canvas()->Brush()->SetStyle(bsClear);
        // The caption is drawn last, unshadowed, over its own shadow.
        expected->Canvas()->TextOut(x, y, "Shade");
        const Surface shot = Shot(label);
        EXPECT_EQ(Differences(shot, expected.get()), 0);
        // An opaque ground halves to (127,127,127). Over a transparent label, the check counts the
        // two colours that halved red and blue give.
        const int darkened = c.transparent ? Count(shot, RGB(127, 0, 0)) + Count(shot, RGB(0, 0, 127))
                                           : Count(shot, RGB(127, 127, 127));
        // Blur spreads the halved ground, so exact colours are counted only without blur.
        if (!c.blur) {
            EXPECT_GT(darkened, 0) << "the ground, halved";
        }
    }
}

// ---- TvxWaveLabel ----------------------------------------------------------------------------

TEST_F(Labels, TheWaveMovesEveryPixelOfTheStraightTextBySines) {
    auto* label = Place(new TvxWaveLabel(host), 10, 10, 160, 40);
    label->SetColor(clWhite);
    label->Font()->SetHeight(-22);
    label->SetCaption("Waves");
    label->SetTextX(6);
    label->SetTextY(6);
    const Surface straight = Shot(label);
    EXPECT_GT(Count(straight, kBlack), 20);
    auto expected = Expected(label, clWhite, [](TCanvas* canvas) { canvas->TextOut(6, 6, "Waves"); });
    // With no divisors set, the text is drawn straight at (TextX, TextY).
    EXPECT_EQ(Differences(straight, expected.get()), 0) << "no divisors: the text at (TextX, TextY)";

    label->SetXDiv(7);
    label->SetYDiv(5);
    // The divisors alone bend nothing while RatioVal is 0.
    EXPECT_EQ(Differences(Shot(label), expected.get()), 0) << "RatioVal 0: straight";
    label->SetRatioVal(3);
    const Surface bent = Shot(label);
    int compared = 0, wrong = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 160; ++x) {
            // Each bent pixel is the straight pixel displaced by 3 sin(y / 5) horizontally and 3
            // sin(x / 7) vertically, rounded and clamped. At y = 8, sin 1.6 ≈ 1 gives a horizontal
            // shift of 3.
            const int sx = std::clamp(int(std::nearbyint(x + 3 * std::sin(y / 5.0))), 0, 199);
            const int sy = std::clamp(int(std::nearbyint(y + 3 * std::sin(x / 7.0))), 0, 39);
            // Source columns past the straight shot's 160-pixel width cannot be compared and are
            // skipped.
            if (sx >= 160) continue;
            ++compared;
            wrong += bent.Get(x, y) != straight.Get(sx, sy);
        }
    // At least 6000 of the 6400 pixels must have been compared.
    EXPECT_GT(compared, 6000);
    EXPECT_EQ(wrong, 0);
    EXPECT_NE(Differences(bent, expected.get()), 0);
}

TEST_F(Labels, AWaveLabelDropsItsGroundAndShowsWhatLiesBeneath) {
    Beneath(TRect{0, 0, 40, 60});
    auto* label = Place(new TvxWaveLabel(host), 10, 10, 160, 40);
    label->SetColor(clWhite);
    label->Font()->SetHeight(-22);
    label->SetCaption("Waves");
    label->SetUseOuterColor(true);
    label->SetOuterColor(clYellow);
    label->SetTransparent(true);
    auto expected = Expected(label, clNone, [](TCanvas* canvas) {
        // The reference has the yellow outer rim one pixel down and right of the black caption at
        // (1,1).
        canvas->Font()->SetColor(clYellow);
        canvas->TextOut(2, 2, "Waves");
        canvas->Font()->SetColor(clBlack);
        canvas->TextOut(1, 1, "Waves");
    });
    // Smoothed letter edges were blended with white in the scratch picture: compare only pixels
    // that are pure backdrop or pure ink there.
    const Surface shot = Shot(label);
    HDC dc = expected->Canvas()->Handle();
    int wrong = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 160; ++x) {
            const COLORREF want = GetPixel(dc, x, y);
            // Backdrop takes parent coordinates, so the label's (x,y) becomes (10 + x, 10 + y).
            if (want == Backdrop(10 + x, 10 + y) || want == kBlack || want == RGB(255, 255, 0)) wrong += shot.Get(x, y) != want;
        }
    EXPECT_EQ(wrong, 0);
    // No white remains, so the white ground colour is not drawn anywhere.
    EXPECT_EQ(Count(shot, kWhite), 0) << "the ground is left out";
}

// ---- kept pictures ---------------------------------------------------------------------------

namespace {

// A named change applied to a label that has already painted.
template <class L>
struct Change {
    const char* what;
    std::function<void(L*)> apply;
};

} // namespace

// A label keeps the picture its effect makes. Each input of that picture, changed after a
// paint, must show at once, and exactly as on a label that never painted before the change.
class KeptLabelPictures : public Labels {
protected:
    void SetUp() override {
        Labels::SetUp();
        // A lime sibling under the label's left part, used by the transparent shadow cases.
        beneath = Place(new TColorBlock<TGraphicControl>(host), 0, 0, 40, 60);
        beneath->SetColor(clLime);
    }
    void TearDown() override {
        // Restores the button face colour the test may have changed, so it does not carry over to
        // later tests.
        SetSysColors(1, &kFaceIndex, &face);
        Labels::TearDown();
    }
    template <class L>
    void ExpectEveryChangeShows(const std::function<void(L*)>& setUp, const std::vector<Change<L>>& changes) {
        // Setters repaint at once, so the label painted first with the change is given its
        // settings before it has a parent.
        auto make = [&](const std::function<void(L*)>& change) {
            // Builds a label with the shared settings. Given a change, it applies the change
            // before the label has a parent, so its first paint already includes it.
            auto* l = new L(host);
            l->SetBounds(10, 10, 140, 40);
            if (!change) l->SetParent(host);
            l->SetColor(clWhite);
            l->Font()->SetColor(clBlack);
            l->Font()->SetHeight(-20);
            setUp(l);
            if (change) change(l), l->SetParent(host);
            return l;
        };
        for (const Change<L>& c : changes) {
            SCOPED_TRACE(c.what);
            // `kept` is painted before the change and again after it; `fresh` is painted only with
            // the change. The change must alter the picture and match the fresh one exactly.
            L* kept = make({});
            const Surface before = Shot(kept);
            c.apply(kept);
            const Surface after = Shot(kept);
            // Each label is deleted before the next is made, so the shots do not overlap on the
            // parent.
            delete kept;
            L* fresh = make(c.apply);
            const Surface wanted = Shot(fresh);
            delete fresh;
            EXPECT_GT(Changed(after, before), 0) << "the change shows";
            EXPECT_EQ(Changed(after, wanted), 0) << "as on a label painted first with it";
            // A change may have altered the system colour or the sibling; both are reset before
            // the next case.
            SetSysColors(1, &kFaceIndex, &face);
            beneath->SetColor(clLime);
        }
    }
    // The face colour of the system turned green; the label repaints as after a colour change.
    template <class L>
    static Change<L> GreenSystemFace() {
        // Changes the system face colour for the whole system and invalidates the label, as a
        // colour change would.
        return {"a system colour", [](L* l) {
                    const COLORREF green = RGB(0, 160, 0);
                    SetSysColors(1, &kFaceIndex, &green);
                    l->Invalidate();
                }};
    }

    static constexpr int kFaceIndex = COLOR_BTNFACE;
    // The face colour in effect when the fixture is built; it is restored after every case and at
    // teardown.
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    TColorBlock<TGraphicControl>* beneath = nullptr;
};

TEST_F(KeptLabelPictures, AWaveLabelShowsEveryChangeOfItsBentText) {
    using W = TvxWaveLabel;
    // Every input of the bent text is listed, including the bounds and transparency, and each must
    // rebuild the kept picture.
    ExpectEveryChangeShows<W>(
        [](W* l) {
            l->SetCaption("Waves");
            l->SetTextX(6), l->SetTextY(6);
            l->SetXDiv(7), l->SetYDiv(5), l->SetRatioVal(3);
            l->SetUseInnerColor(true), l->SetInnerColor(clRed);
            l->SetOuterColor(clYellow);
        },
        {{"caption", [](W* l) { l->SetCaption("Wavy"); }},
         {"font name", [](W* l) { l->Font()->SetName("Courier New"); }},
         {"font size", [](W* l) { l->Font()->SetHeight(-16); }},
         {"font style", [](W* l) { l->Font()->SetStyle({fsBold}); }},
         {"font colour", [](W* l) { l->Font()->SetColor(clNavy); }},
         {"text x", [](W* l) { l->SetTextX(9); }},
         {"text y", [](W* l) { l->SetTextY(3); }},
         {"x divisor", [](W* l) { l->SetXDiv(4); }},
         {"y divisor", [](W* l) { l->SetYDiv(9); }},
         {"amplitude", [](W* l) { l->SetRatioVal(5); }},
         {"ground colour", [](W* l) { l->SetColor(clSilver); }},
         {"inner rim off", [](W* l) { l->SetUseInnerColor(false); }},
         {"inner rim colour", [](W* l) { l->SetInnerColor(clGreen); }},
         {"outer rim on", [](W* l) { l->SetUseOuterColor(true); }},
         {"width", [](W* l) { l->SetBounds(10, 10, 120, 40); }},
         {"height", [](W* l) { l->SetBounds(10, 10, 140, 30); }},
         {"transparent", [](W* l) { l->SetTransparent(true); }}});
    // Colours are kept resolved: a system colour that changes draws the text afresh.
    for (bool ground : {false, true}) {
        // The system face colour is tested once as the ground colour and once as the font colour.
        ExpectEveryChangeShows<W>(
            [ground](W* l) {
                l->SetCaption("Waves");
                l->SetXDiv(7), l->SetYDiv(5), l->SetRatioVal(3);
                if (ground) l->SetColor(clBtnFace);
                else l->Font()->SetColor(clBtnFace);
            },
            {GreenSystemFace<W>()});
    }
}

TEST_F(KeptLabelPictures, AShadowLabelShowsEveryChangeOfItsShadowAndGround) {
    using S = TvxShadowLabel;
    ExpectEveryChangeShows<S>(
        [](S* l) {
            l->SetCaption("Shade");
            l->SetAlignment(taRightJustify);
            l->SetShadowOffset(3);
            l->SetBlurShadow(true);
        },
        {{"caption", [](S* l) { l->SetCaption("Shadow"); }},
         {"font name", [](S* l) { l->Font()->SetName("Courier New"); }},
         {"font size", [](S* l) { l->Font()->SetHeight(-16); }},
         {"font style", [](S* l) { l->Font()->SetStyle({fsItalic}); }},
         {"font colour", [](S* l) { l->Font()->SetColor(clNavy); }},
         {"alignment", [](S* l) { l->SetAlignment(taCenter); }},
         {"offset", [](S* l) { l->SetShadowOffset(5); }},
         {"blur", [](S* l) { l->SetBlurShadow(false); }},
         {"ground colour", [](S* l) { l->SetColor(clSilver); }},
         {"width", [](S* l) { l->SetBounds(10, 10, 120, 40); }},
         {"height", [](S* l) { l->SetBounds(10, 10, 140, 30); }},
         {"transparent", [](S* l) { l->SetTransparent(true); }},
         {"system ground colour", [](S* l) {
              // The ground uses the system colour before that colour changes, so the kept shadow
              // over it must follow.
              l->SetColor(clBtnFace);
              GreenSystemFace<S>().apply(l);
          }}});
    // Over a transparent label's ground the shadow follows what lies beneath.
    ExpectEveryChangeShows<S>(
        [](S* l) {
            l->SetCaption("Shade");
            l->SetShadowOffset(3);
            l->SetBlurShadow(true);
            l->SetTransparent(true);
        },
        {{"a sibling beneath", [this](S*) { beneath->SetColor(clYellow); }},
         {"a move over the parent's stripes", [](S* l) { l->SetBounds(14, 10, 140, 40); }}});
}

// ---- every label -----------------------------------------------------------------------------

namespace {

std::unique_ptr<TBitmap> Painted(int w, int h, TColor color) {
    // A plain bitmap of one colour, used as a wallpaper.
    auto b = std::make_unique<TBitmap>();
    b->SetSize(w, h);
    b->Canvas()->Brush()->SetColor(color);
    b->Canvas()->FillRect(TRect{0, 0, w, h});
    return b;
}

// One label of each class, with text and the settings that make it draw all it can.
std::vector<TGraphicControl*> EveryLabel(TWinControl* parent) {
    // Each label gets the settings that make it draw its most parts, before it has a parent.
    auto* label = new TvxLabel(parent);
    label->SetGradEffect(true);
    auto* text = new TvxTextLabel(parent);
    text->Lines()->Add("two\tlines");
    text->Lines()->Add("of text");
    text->SetText3D(true);
    auto* bit = new TvxBitLabel(parent);
    // The temporary wallpaper is destroyed at the end of this statement.
    bit->SetWallpaper(Painted(5, 5, clRed).get());
    bit->SetText3D(true);
    auto* shadow = new TvxShadowLabel(parent);
    shadow->SetBlurShadow(true);
    shadow->SetShadowOffset(2);
    auto* wave = new TvxWaveLabel(parent);
    wave->SetXDiv(3), wave->SetYDiv(4), wave->SetRatioVal(2);
    std::vector<TGraphicControl*> all{label, text, bit, shadow, wave};
    // The caption and the parent are set last, after all other settings.
    for (TGraphicControl* c : all) {
        c->SetCaption("Caption");
        c->SetParent(parent);
    }
    return all;
}

} // namespace

TEST_F(Labels, EveryLabelTakesClicksThroughTheHostsMouseEvents) {
    const std::vector<TGraphicControl*> all = EveryLabel(host);
    // Stacked 25 pixels apart, so clicking at y + 10 hits only label i.
    for (std::size_t i = 0; i < all.size(); ++i) all[i]->SetBounds(10, 25 * int(i), 80, 20);
    int y = 0;
    for (TGraphicControl* c : all) {
        SCOPED_TRACE(c->ClassName());
        std::vector<std::string> events;
        c->SetOnMouseDown([&](TObject*, TMouseButton, TShiftState, int, int) { events.push_back("down"); });
        c->SetOnMouseUp([&](TObject*, TMouseButton, TShiftState, int, int) { events.push_back("up"); });
        c->SetOnClick([&](TObject*) { events.push_back("click"); });
        Click(20, y + 10);
        // Handlers run in the order press, click, release.
        EXPECT_EQ(events, (std::vector<std::string>{"down", "click", "up"}));
        y += 25;
    }
}

TEST_F(Labels, PaintingAndFreeingEveryLabelLeavesNoDrawingObjectBehind) {
    Settle();
    // A snapshot of the live drawing objects after settling, to compare once everything has been
    // freed.
    const std::vector<int> before = LiveObjects();
    {
        auto* panel = Place(new TColorBlock<TCustomControl>(host), 0, 0, 200, 140);
        int y = 0;
        for (TGraphicControl* c : EveryLabel(panel)) {
            c->SetBounds(5, y, 120, 24);
            y += 26;
            // y after the step is 26, 52, 78, 104, 130, so only the second and fourth labels, the
            // text and shadow labels, are transparent.
            if (auto* e = dynamic_cast<TEffectGControl*>(c)) e->SetTransparent(y % 52 == 0);
        }
        Settle();
        // Deleting the panel frees the labels it owns.
        delete panel;
        Settle();
    }
    EXPECT_EQ(LiveObjects(), before);
}

// Zero, negative and tiny sizes and captions far wider than the control paint without fault.
TEST_F(Labels, AnySizeAndAnyCaptionLengthPaintsWithoutFault) {
    const std::vector<TGraphicControl*> all = EveryLabel(host);
    const std::string wide(400, 'W');
    // Zero, negative, one-pixel and very narrow or very flat sizes.
    for (TRect r : {TRect{0, 0, 0, 0}, TRect{0, 0, -5, -7}, TRect{0, 0, 1, 1}, TRect{0, 0, 3, 40}, TRect{0, 0, 60, 2}}) {
        for (const std::string& caption : {std::string(), wide}) {
            for (TGraphicControl* c : all) {
                SCOPED_TRACE(testing::Message() << c->ClassName() << " " << r.right << "x" << r.bottom << " " << caption.size());
                c->SetBounds(10, 10, r.right, r.bottom);
                c->SetCaption(caption);
                // The text label paints its Lines, so they get the same caption.
                if (auto* t = dynamic_cast<TvxTextLabel*>(c)) t->Lines()->SetText(caption);
                EXPECT_NO_THROW(Settle());
            }
        }
    }
}

TEST(LabelsDescription, ReadsAndWritesBackByteForByte) {
    Headless();
    const char* text =
        "object Labels: TForm\n"
        "  Left = 0\n"
        "  Top = 0\n"
        "  ClientWidth = 320\n"
        "  ClientHeight = 240\n"
        "  object L1: TvxLabel\n"
        "    Left = 4\n"
        "    Top = 4\n"
        "    Width = 65\n"
        "    Height = 17\n"
        "    Caption = 'Rim'\n"
        "    Transparent = True\n"
        "    MiddleTransparent = True\n"
        "    GradColor = clNavy\n"
        "    GradEffect = True\n"
        "    GradKind = gdVCenter\n"
        "    InnerColor = clRed\n"
        "    UseOuterColor = False\n"
        "    Alignment = taCenter\n"
        "  end\n"
        "  object L2: TvxTextLabel\n"
        "    Left = 4\n"
        "    Top = 24\n"
        "    Width = 50\n"
        "    Height = 25\n"
        "    Transparent = False\n"
        "    Lines.Strings = (\n"
        "      'two'#9'lines'\n"
        "      'of text')\n"
        "    TextOuterColor = clWhite\n"
        "    Text3D = True\n"
        "  end\n"
        "  object L3: TvxBitLabel\n"
        "    Left = 4\n"
        "    Top = 54\n"
        "    Width = 60\n"
        "    Height = 20\n"
        "    Caption = 'Bits'\n"
        "    Transparent = False\n"
        "    Text3D = True\n"
        "    TransparentColor = clFuchsia\n"
        "    Wallpaper.Data = {\n"
        "      46000000424D4600000000000000360000002800000002000000020000000100\n"
        "      20000000000010000000C40E0000C40E000000000000000000000000FF000000\n"
        "      FF000000FF000000FF00}\n"
        "  end\n"
        "  object L4: TvxShadowLabel\n"
        "    Left = 4\n"
        "    Top = 80\n"
        "    Width = 65\n"
        "    Height = 17\n"
        "    Caption = 'Shade'\n"
        "    Transparent = False\n"
        "    Alignment = taRightJustify\n"
        "    BlurShadow = True\n"
        "    ShadowOffset = 2\n"
        "  end\n"
        "  object L5: TvxWaveLabel\n"
        "    Left = 4\n"
        "    Top = 100\n"
        "    Width = 65\n"
        "    Height = 17\n"
        "    Caption = 'Wave'\n"
        "    Transparent = False\n"
        "    UseInnerColor = True\n"
        "    XDiv = 3\n"
        "    YDiv = -4\n"
        "    RatioVal = 2\n"
        "    TextX = -3\n"
        "    TextY = 0\n"
        "  end\n"
        "end\n";
    std::unique_ptr<TComponent> form(CreateFromDescription(text, "labels.vxform", nullptr));
    auto* wave = dynamic_cast<TvxWaveLabel*>(form->FindComponent("L5"));
    ASSERT_NE(wave, nullptr);
    // A negative divisor is read back unchanged.
    EXPECT_EQ(wave->YDiv(), -4);
    auto* bit = dynamic_cast<TvxBitLabel*>(form->FindComponent("L3"));
    ASSERT_NE(bit, nullptr);
    // The wallpaper comes from the Data block and is 2 pixels wide.
    EXPECT_EQ(bit->Wallpaper()->Width(), 2);
    EXPECT_EQ(dynamic_cast<TvxTextLabel*>(form->FindComponent("L2"))->Lines()->Count(), 2);
    // The text written back must equal the text read in, byte for byte.
    EXPECT_EQ(WriteDescription(form.get()), text);
}
