// A glyph strip beside a caption: the strip, the side the glyph takes, margin and spacing, and
// where glyph and caption go inside a rectangle. The button bases and button-like headers (the
// open box's) share it on top of either effect base; it knows nothing of hot or pressed.
#pragma once
#include "framework/VCLBase.h"
#include "host/Geometry.h"

#include <cstdint>
#include <memory>

class TBitmap;
class TCanvas;

VX_ENUM(TLayout, blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom)
using TNumGlyphs = std::uint8_t;

// Where glyph and caption go inside Bounds. Margin -1 centres them together; a layout outside
// the four leaves the four places as they are.
struct TGlyphCaptionPlace {
    int GlyphX = 0, GlyphY = 0, CaptionX = 0, CaptionY = 0;
};
void PlaceGlyphAndCaption(TGlyphCaptionPlace& Place, TLayout Layout, const TRect& Bounds, int GlyphWidth,
                          int GlyphHeight, int CaptionWidth, int CaptionHeight, int Margin, int Spacing);

template <class Base>
class TGlyphCaptionCore : public Base {
public:
    // MaxGlyphs: how many images the strip may hold (NumGlyphs is kept within 1 .. MaxGlyphs).
    TGlyphCaptionCore(TComponent* AOwner, TNumGlyphs MaxGlyphs);
    ~TGlyphCaptionCore() override;

    // A strip of NumGlyphs equal images side by side; the setter keeps a copy.
    TBitmap* Glyph() const { return FGlyph.get(); }
    void SetGlyph(TBitmap* Value);
    TNumGlyphs NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(TNumGlyphs Value);
    TLayout Layout() const { return FLayout; }
    void SetLayout(TLayout Value);
    // Pixels between the edge and the glyph; -1 centres glyph and caption together. A value
    // below -1 is ignored.
    int Margin() const { return FMargin; }
    void SetMargin(int Value);
    // Pixels between glyph and caption.
    int Spacing() const { return FSpacing; }
    void SetSpacing(int Value);

    TGlyphCaptionPlace Places() const { return FPlace; }

protected:
    // Places glyph and caption (see PlaceGlyphAndCaption) into FPlace.
    void LayoutGlyphAndCaption(TLayout Layout, const TRect& Bounds, int GlyphWidth, int GlyphHeight,
                               int CaptionWidth, int CaptionHeight, int Margin, int Spacing);
    // The same with one image of the strip and the own Layout, Margin and Spacing.
    void LayoutGlyphAndCaption(const TRect& Bounds, int CaptionWidth, int CaptionHeight);
    // One image of the strip: 0 by 0 without a glyph.
    int GlyphImageWidth() const;
    int GlyphImageHeight() const;
    // Draws image Image (from 1) of the strip at the glyph's place, Shift pixels right and down,
    // leaving out the colour of the image's bottom-left pixel.
    void DrawGlyphImage(TCanvas* Canvas, int Image, int Shift = 0) const;

    TGlyphCaptionPlace FPlace;

private:
    // Stores a changed value and repaints; an unchanged one does nothing.
    template <class T>
    void Store(T& Field, T Value);

    std::unique_ptr<TBitmap> FGlyph;
    const TNumGlyphs FMaxGlyphs;
    TNumGlyphs FNumGlyphs = 1;
    TLayout FLayout = blGlyphLeft;
    int FMargin = -1, FSpacing = 0;
};

extern template class TGlyphCaptionCore<TEffectGControl>;
extern template class TGlyphCaptionCore<TEffectCControl>;
