// TButtonGlyph: the glyph and caption of a speed button. It owns the glyph picture (a strip of
// 1 to 4 cells: up, disabled, pressed, latched), builds one image per button state on first use
// and keeps it until the picture, the cell count or the system colours change, lays glyph and
// caption out in a client rectangle and draws them. It needs no scheme and no control.
#pragma once
#include "framework/VCLBaseButtons.h"
#include "host/Colors.h"
#include "host/graphics/Bitmap.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TCanvas;

VX_ENUM(TvxGlyphState, gsUp, gsDisabled, gsPressed, gsLatched)

// Where a layout puts the glyph and the caption, and the caption as it fits.
struct TGlyphLayout {
    TPoint GlyphPos;
    TRect TextBounds;
    std::string Text;
};

class TButtonGlyph {
public:
    TButtonGlyph();
    ~TButtonGlyph();
    TButtonGlyph(const TButtonGlyph&) = delete;
    TButtonGlyph& operator=(const TButtonGlyph&) = delete;

    // The picture; changing it (through this pointer too) clears the cache, takes the picture's
    // transparent colour, counts its cells when it is 1 to 4 squares wide, and reports a change.
    TBitmap* Glyph() const { return FOriginal.get(); }
    void SetGlyph(TBitmap* Value) { FOriginal->Assign(Value); }
    int NumGlyphs() const { return FNumGlyphs; }
    // 0 and the current value are ignored; above 4 is 4.
    void SetNumGlyphs(int Value);
    TColor TransparentColor() const { return FTransparentColor; }
    // Runs after every change of the picture.
    std::function<void()> OnChange;

    // Forgets every built image (the system colours changed).
    void Invalidate();
    // The image of State, built on first need; nullptr for an empty picture.
    TBitmap* Image(TvxGlyphState State);

    TGlyphLayout Layout(TCanvas* Canvas, const TRect& Client, const std::string& Caption, TLayout Where,
                        int Margin, int Spacing) const;
    // Glyph and caption of State in Client (the canvas's font gives the caption); returns the
    // caption's rectangle.
    TRect Draw(TCanvas* Canvas, const TRect& Client, const std::string& Caption, TLayout Where, int Margin,
               int Spacing, TvxGlyphState State);

private:
    void PictureChanged();
    TSize CellSize() const;
    std::unique_ptr<TBitmap> BuildImage(TvxGlyphState State);
    void DrawCaption(TCanvas* Canvas, const std::string& Text, TRect Bounds, TvxGlyphState State) const;

    std::unique_ptr<TBitmap> FOriginal;
    std::vector<std::unique_ptr<TBitmap>> FImages;
    int FIndexes[4] = {-1, -1, -1, -1};
    TColor FTransparentColor = TColor(0xFF00FF);
    int FNumGlyphs = 1;
};

// The 8 x 8 chequer that fills a latched plain button: button face, with the button highlight on
// every pixel whose column and row are both even or both odd. One picture serves every button
// holding a TDownPatternUse; it is made at first need and freed with the last holder.
class TDownPatternUse {
public:
    TDownPatternUse();
    ~TDownPatternUse();
    TDownPatternUse(const TDownPatternUse&) = delete;
    TDownPatternUse& operator=(const TDownPatternUse&) = delete;
    TBitmap* Bitmap() const;
};

// The face the platform draws for a plain speed button. A flat button shows an edge only while
// pressed or latched, hot, or designed; a latched button, unless flat and hot, is filled with the
// down pattern. Content shrinks to the face's inside.
struct TPlainFace {
    TvxGlyphState State;
    bool Flat, Hot, Designing;
};
void PaintPlainButtonFace(TCanvas* Canvas, TRect& Content, const TPlainFace& Face, const TDownPatternUse& Pattern);
