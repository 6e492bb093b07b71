/*
 * Places a glyph image and a caption inside a rectangle and stores the glyph settings for a
 * control on either effect base. Each setter either copies into the owned strip or goes through
 * Store, and every change repaints flicker-free. A descendant fills FPlace with
 * LayoutGlyphAndCaption during a paint, then calls DrawGlyphImage to draw one image at that place.
 */
#include "framework/GlyphCaption.h"

#include "graphics/GrUtils.h"
#include "host/graphics/Bitmap.h"

#include <algorithm>

void PlaceGlyphAndCaption(TGlyphCaptionPlace& P, TLayout Layout, const TRect& R, int GW, int GH, int TW, int TH,
                          int M, int S) {
    // hw and hh are half of the whole run (glyph, spacing, caption) across and down, so the
    // centred placements straddle the centre.
    const int cx = R.left + (R.right - R.left) / 2, cy = R.top + (R.bottom - R.top) / 2;
    const int hw = (GW + S + TW) / 2, hh = (GH + S + TH) / 2;
    const bool centred = M == -1;
    switch (Layout) {
    case blGlyphLeft:
        // Centred example with R 0 to 100 wide, GW 16, S 4, TW 40: cx 50 and hw 30 put the glyph
        // at 20 to 36 and the caption at 50 + 30 - 40 = 40, just past the 4-pixel gap.
        P = centred ? TGlyphCaptionPlace{cx - hw, cy - GH / 2, cx + hw - TW, cy - TH / 2}
                    : TGlyphCaptionPlace{R.left + M, cy - GH / 2, R.left + M + GW + S, cy - TH / 2};
        break;
    case blGlyphRight:
        // Mirrors the left case: the glyph takes the right end, and the caption's x is the left
        // edge of the whole run.
        P = centred ? TGlyphCaptionPlace{cx + hw - GW, cy - GH / 2, cx - hw, cy - TH / 2}
                    : TGlyphCaptionPlace{R.right - GW - M, cy - GH / 2, R.right - GW - M - S - TW, cy - TH / 2};
        break;
    case blGlyphTop:
        P = centred ? TGlyphCaptionPlace{cx - GW / 2, cy - hh, cx - TW / 2, cy + hh - TH}
                    : TGlyphCaptionPlace{cx - GW / 2, R.top + M, cx - TW / 2, R.top + M + GH + S};
        break;
    case blGlyphBottom:
        P = centred ? TGlyphCaptionPlace{cx - GW / 2, cy + hh - GH, cx - TW / 2, cy - hh}
                    : TGlyphCaptionPlace{cx - GW / 2, R.bottom - GH - M, cx - TW / 2, R.bottom - GH - M - S - TH};
        break;
    default: break;
    }
}

template <class Base>
TGlyphCaptionCore<Base>::TGlyphCaptionCore(TComponent* AOwner, TNumGlyphs MaxGlyphs)
    : Base(AOwner), FGlyph(std::make_unique<TBitmap>()), FMaxGlyphs(MaxGlyphs) {}

template <class Base>
TGlyphCaptionCore<Base>::~TGlyphCaptionCore() = default;

template <class Base>
void TGlyphCaptionCore<Base>::SetGlyph(TBitmap* Value) {
    FGlyph->Assign(Value);
    this->RepaintFlickerFree();
}

template <class Base>
template <class T>
void TGlyphCaptionCore<Base>::Store(T& Field, T Value) {
    if (Field == Value) return;
    Field = Value;
    this->RepaintFlickerFree();
}

template <class Base>
void TGlyphCaptionCore<Base>::SetNumGlyphs(TNumGlyphs Value) {
    // With MaxGlyphs 4, a request for 0 becomes 1 and one for 9 becomes 4; a clamped value equal
    // to the current one does not repaint.
    Store(FNumGlyphs, std::clamp<TNumGlyphs>(Value, 1, FMaxGlyphs));
}

template <class Base>
void TGlyphCaptionCore<Base>::SetLayout(TLayout Value) {
    Store(FLayout, Value);
}

template <class Base>
void TGlyphCaptionCore<Base>::SetMargin(int Value) {
    if (Value >= -1) Store(FMargin, Value);
}

template <class Base>
void TGlyphCaptionCore<Base>::SetSpacing(int Value) {
    Store(FSpacing, Value);
}

template <class Base>
void TGlyphCaptionCore<Base>::LayoutGlyphAndCaption(TLayout Layout, const TRect& Bounds, int GlyphWidth,
                                                    int GlyphHeight, int CaptionWidth, int CaptionHeight,
                                                    int Margin, int Spacing) {
    PlaceGlyphAndCaption(FPlace, Layout, Bounds, GlyphWidth, GlyphHeight, CaptionWidth, CaptionHeight, Margin,
                         Spacing);
}

template <class Base>
void TGlyphCaptionCore<Base>::LayoutGlyphAndCaption(const TRect& Bounds, int CaptionWidth, int CaptionHeight) {
    LayoutGlyphAndCaption(FLayout, Bounds, GlyphImageWidth(), GlyphImageHeight(), CaptionWidth, CaptionHeight,
                          FMargin, FSpacing);
}

template <class Base>
int TGlyphCaptionCore<Base>::GlyphImageWidth() const {
    // Integer division: a 50-pixel strip of 4 images gives 12-pixel images, and the 2 leftover
    // pixels are never drawn.
    return FGlyph->Empty() ? 0 : FGlyph->Width() / FNumGlyphs;
}

template <class Base>
int TGlyphCaptionCore<Base>::GlyphImageHeight() const {
    return FGlyph->Empty() ? 0 : FGlyph->Height();
}

template <class Base>
void TGlyphCaptionCore<Base>::DrawGlyphImage(TCanvas* Canvas, int Image, int Shift) const {
    // Uses the stored places, so LayoutGlyphAndCaption must run earlier in the same paint, or the
    // glyph lands where the last layout put it.
    DrawGlyphFrame(Canvas, FPlace.GlyphX + Shift, FPlace.GlyphY + Shift, FNumGlyphs, Image, FGlyph.get());
}

// Explicit instantiations for both effect bases; the header's extern declarations stop other units
// from instantiating these members.
template class TGlyphCaptionCore<TEffectGControl>;
template class TGlyphCaptionCore<TEffectCControl>;
