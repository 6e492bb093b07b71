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
