// The glyph-and-caption holder on its own, on both effect roots: its setters keep the strip's
// image count within the limit its user gives, ignore a margin below -1 and repaint only on a
// change; a copy of the glyph is kept; the layout with the own settings uses one image of the
// strip; the image drawn follows the number asked for and the shift.
#include "framework/GlyphCaption.h"
#include "host/forms/Form.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "support/forms_testing.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

// A holder that counts its paints and draws image `image` of its strip, laid out in the whole
// control with no caption.
template <class Base>
class TProbe : public TGlyphCaptionCore<Base> {
public:
    TProbe(TComponent* AOwner, TNumGlyphs MaxGlyphs) : TGlyphCaptionCore<Base>(AOwner, MaxGlyphs) {}
    int paints = 0, image = 1, shift = 0;

protected:
    void DrawContent() override {
        ++paints;
        this->LayoutGlyphAndCaption(TRect{0, 0, this->Width(), this->Height()}, 0, 0);
        this->DrawGlyphImage(this->OffScreen()->Canvas(), image, shift);
    }
};

// The holders sit at (10, 10) of a white form whose client area starts at (200, 100) of the screen.
class GlyphCaption : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        form = MakeForm({200, 100, 320, 180}, clWhite);
        form->Show();
        Settle();
    }
    template <class P>
    P* Make(TNumGlyphs maxGlyphs) {
        auto* p = new P(form, maxGlyphs);
        p->SetBounds(10, 10, 40, 30);
        p->SetColor(clWhite);
        p->SetParent(form);
        Settle();
        return p;
    }
    // Runs the same check on a windowless and a windowed holder.
    template <class Check>
    void OnBothRoots(TNumGlyphs maxGlyphs, Check check) {
        {
            SCOPED_TRACE("windowless");
            check(Make<TProbe<TEffectGControl>>(maxGlyphs));
        }
        {
            SCOPED_TRACE("windowed");
            check(Make<TProbe<TEffectCControl>>(maxGlyphs));
        }
    }
    TForm* form = nullptr;
};

// A strip of three 8 x 8 images: red, green, blue, each keyed by a white bottom-left pixel.
void FillStrip(TBitmap& strip) {
    strip.SetSize(24, 8);
    const TColor colours[] = {clRed, clLime, clBlue};
    for (int i = 0; i < 3; ++i) {
        strip.Canvas()->Brush()->SetColor(colours[i]);
        strip.Canvas()->FillRect({i * 8, 0, i * 8 + 8, 8});
        strip.Canvas()->SetPixels(i * 8, 7, clWhite);
    }
}

} // namespace

TEST_F(GlyphCaption, SettersKeepTheRangeAndRepaintOnlyOnAChange) {
    OnBothRoots(3, [](auto* p) {
        EXPECT_EQ(p->NumGlyphs(), 1);
        EXPECT_EQ(p->Layout(), blGlyphLeft);
        EXPECT_EQ(p->Margin(), -1);
        EXPECT_EQ(p->Spacing(), 0);
        struct Case {
            const char* what;
            std::function<void()> set;
            std::function<int()> get;
            int want;
            bool repaints;
        } cases[] = {
            {"NumGlyphs 2", [&] { p->SetNumGlyphs(2); }, [&] { return int(p->NumGlyphs()); }, 2, true},
            {"NumGlyphs 2 again", [&] { p->SetNumGlyphs(2); }, [&] { return int(p->NumGlyphs()); }, 2, false},
            {"NumGlyphs over the limit", [&] { p->SetNumGlyphs(9); }, [&] { return int(p->NumGlyphs()); }, 3, true},
            {"NumGlyphs 0", [&] { p->SetNumGlyphs(0); }, [&] { return int(p->NumGlyphs()); }, 1, true},
            {"Layout", [&] { p->SetLayout(blGlyphTop); }, [&] { return int(p->Layout()); }, int(blGlyphTop), true},
            {"Layout again", [&] { p->SetLayout(blGlyphTop); }, [&] { return int(p->Layout()); }, int(blGlyphTop),
             false},
            {"Margin 4", [&] { p->SetMargin(4); }, [&] { return p->Margin(); }, 4, true},
            {"Margin below -1", [&] { p->SetMargin(-5); }, [&] { return p->Margin(); }, 4, false},
            {"Margin -1", [&] { p->SetMargin(-1); }, [&] { return p->Margin(); }, -1, true},
            {"Spacing -2", [&] { p->SetSpacing(-2); }, [&] { return p->Spacing(); }, -2, true},
            {"Spacing again", [&] { p->SetSpacing(-2); }, [&] { return p->Spacing(); }, -2, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const int before = p->paints;
            c.set();
            Settle();
            EXPECT_EQ(c.get(), c.want);
            EXPECT_EQ(p->paints > before, c.repaints);
        }
    });
}

TEST_F(GlyphCaption, KeepsACopyOfTheGlyphAndDrawsTheImageAskedFor) {
    OnBothRoots(4, [](auto* p) {
        TBitmap strip;
        FillStrip(strip);
        p->SetGlyph(&strip);
        strip.SetSize(1, 1);
        ASSERT_EQ(p->Glyph()->Width(), 24) << "a copy";
        p->SetNumGlyphs(3);
        p->SetMargin(0);
        Settle();
        // Margin 0 on the left, centred upright: the 8 x 8 image at (0, 11) of the 40 x 30 holder.
        EXPECT_EQ(p->Places().GlyphX, 0);
        EXPECT_EQ(p->Places().GlyphY, 11);
        const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
        for (int image = 1; image <= 3; ++image) {
            SCOPED_TRACE(image);
            p->image = image;
            p->Invalidate();
            Settle();
            EXPECT_EQ(ScreenPixel(210 + 4, 110 + 11 + 3), colours[image - 1]);
        }
        EXPECT_EQ(ScreenPixel(210, 110 + 11 + 7), RGB(255, 255, 255)) << "the key colour is left out";
        p->shift = 1;
        p->Invalidate();
        Settle();
        EXPECT_EQ(ScreenPixel(210, 110 + 11), RGB(255, 255, 255)) << "moved right and down";
        EXPECT_EQ(ScreenPixel(210 + 8, 110 + 11 + 8), RGB(0, 0, 255));
    });
}
