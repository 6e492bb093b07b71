/*
 * Helpers the VX buttons share for glyph strips, faces and captions. TGlyphSoundParts owns a
 * button's glyph bitmap and its sounds, and measures frames through the free glyph functions.
 * Painting code measures the caption with CaptionSize, chooses a glyph frame with StateGlyphFrame,
 * and paints the face either through FaceEffect during the effect step or with BlendGradientFace.
 */
#include "controls/VXButtonsParts.h"

#include "controls/VXButtons.h"
#include "framework/wavctrl.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"

// ---- glyph strip and sounds --------------------------------------------------------------

TGlyphSoundParts::TGlyphSoundParts(TComponent* Owner) : FGlyph(std::make_unique<TBitmap>()), FSounds(Owner) {}
TGlyphSoundParts::~TGlyphSoundParts() = default;

int TGlyphSoundParts::FrameWidth(int NumGlyphs) const {
    return GlyphFrameWidth(FGlyph.get(), NumGlyphs);
}
int TGlyphSoundParts::FrameHeight() const {
    return GlyphFrameHeight(FGlyph.get());
}

int GlyphFrameWidth(TBitmap* Glyph, int NumGlyphs) {
    // The strip is split evenly: 100 pixels with 4 glyphs gives 25 each. A count below 1 gives 0
    // instead of dividing by it.
    return Glyph->Empty() || NumGlyphs < 1 ? 0 : Glyph->Width() / NumGlyphs;
}
int GlyphFrameHeight(TBitmap* Glyph) {
    return Glyph->Empty() ? 0 : Glyph->Height();
}

int StateGlyphFrame(bool Down, bool Hot, bool Enabled, int NumGlyphs) {
    // For example, with 4 frames a held button shows 3; with 3 frames a hot one shows 2; with 2
    // frames a disabled one shows 2. With 1 frame every state shows 1.
    if (Down && NumGlyphs > 3) return 3;
    if (Hot && NumGlyphs > 2) return 2;
    return Enabled ? 1 : NumGlyphs;
}

// ---- faces and captions ------------------------------------------------------------------

void BlendGradientFace(TBitmap* OffScreen, int W, int H, const TFaceLook& Look) {
    // A zero or negative size draws nothing.
    if (W <= 0 || H <= 0) return;
    TBitmap scratch;
    scratch.SetPixelFormat(pf24bit);
    scratch.SetSize(W, H);
    scratch.Canvas()->Brush()->SetColor(Look.Color);
    scratch.Canvas()->FillRect(TRect{0, 0, W, H});
    {
        // The effect wrapper over scratch is destroyed at the end of this block, before scratch is
        // stretched.
        const auto face = TEffectBmp::CreateFromHandle(scratch.Handle());
        face->GradientColor(Look.GradColor, Look.Kind);
        face->Draw(scratch.Canvas()->Handle(), 0, 0);
    }
    TBitmap enlarged;
    enlarged.SetPixelFormat(pf24bit);
    enlarged.SetSize(OffScreen->Width(), OffScreen->Height());
    // W and H set the gradient's resolution; the result is stretched to the whole off-screen size.
    enlarged.Canvas()->StretchDraw(TRect{0, 0, enlarged.Width(), enlarged.Height()}, &scratch);
    const auto picture = TEffectBmp::CreateFromHandle(OffScreen->Handle());
    picture->MixBitmap(*TEffectBmp::CreateFromHandle(enlarged.Handle()));
    picture->Draw(OffScreen->Canvas()->Handle(), 0, 0);
}

void FaceEffect(TEffectBmp& Bmp, const TFaceLook& Look) {
    // The gradient wins over the half-transparent mix; a transparent face without Middle gets no
    // effect at all.
    if (Look.Grad)
        Bmp.GradientColor(Look.GradColor, Look.Kind);
    else if (Look.Transparent && Look.Middle)
        Bmp.MixColor(Look.Color);
}

void DrawTextIn(TCanvas* Canvas, int X, int Y, const std::string& Text, TColor Color) {
    Canvas->Brush()->SetStyle(bsClear);
    Canvas->Font()->SetColor(Color);
    Canvas->TextOut(X, Y, Text);
}

void DrawLabelCaption(TCanvas* Canvas, int X, int Y, const std::string& Text, bool Hot, bool Glow,
                      TColor ActiveColor, TColor FontColor) {
    // The glow is two copies in ActiveColor, offset one pixel each way, with the sharp text drawn
    // last on top in FontColor.
    if (Hot && Glow) {
        DrawTextIn(Canvas, X - 1, Y - 1, Text, ActiveColor);
        DrawTextIn(Canvas, X + 1, Y + 1, Text, ActiveColor);
        DrawTextIn(Canvas, X, Y, Text, FontColor);
    } else {
        DrawTextIn(Canvas, X, Y, Text, Hot ? ActiveColor : FontColor);
    }
}

TSize CaptionSize(TCanvas* Canvas, const std::string& Text) {
    return Text.empty() ? TSize{0, 0} : Canvas->TextExtent(Text);
}
