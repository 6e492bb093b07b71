// Drawing steps the buttons of VXButtons share (private to the module).
#pragma once
#include "graphics/EffBmp.h"
#include "host/Colors.h"
#include "host/Geometry.h"

#include <string>

class TBitmap;
class TCanvas;

// The face of the speed and the focus button: half background and half Color, a gradient, or
// both blended.
struct TFaceLook {
    bool Transparent = false, Middle = false, Grad = false;
    TColor Color = clBlack, GradColor = clBlack;
    TGradKind Kind = gdRight;

    // Transparent, half transparent and gradient all at once: the gradient over Color is
    // blended into the background by BlendGradientFace, without ApplyEffects.
    bool Blended() const { return Transparent && Middle && Grad; }
};
// Blends a W x H picture of Color with the gradient, enlarged to the off-screen size, 50 % into
// the off-screen picture.
void BlendGradientFace(TBitmap* OffScreen, int W, int H, const TFaceLook& Look);
// The effect step of the face: the gradient, or half Color over a transparent background.
void FaceEffect(TEffectBmp& Bmp, const TFaceLook& Look);

// Stores Value in Field when it differs; true when it did (the setter then repaints).
template <class V> bool StoreChanged(V& Field, V Value) {
    if (Field == Value) return false;
    Field = Value;
    return true;
}

// The size of one frame of a glyph strip; 0 by 0 without a glyph.
int GlyphFrameWidth(TBitmap* Glyph, int NumGlyphs);
int GlyphFrameHeight(TBitmap* Glyph);
// The frame (from 1) a button's state shows: 3 held down with four frames, 2 hot with three or
// more, 1 enabled, else the last.
int StateGlyphFrame(bool Down, bool Hot, bool Enabled, int NumGlyphs);

// The caption of the label and the colour button at (X, Y), on a clear brush: while hot in
// ActiveColor, and with Glow once more one pixel up-left and down-right under the sharp one.
void DrawLabelCaption(TCanvas* Canvas, int X, int Y, const std::string& Text, bool Hot, bool Glow,
                      TColor ActiveColor, TColor FontColor);
// Text at (X, Y) in a colour, on a clear brush.
void DrawTextIn(TCanvas* Canvas, int X, int Y, const std::string& Text, TColor Color);
// The caption's size in the canvas's font; nothing for an empty caption.
TSize CaptionSize(TCanvas* Canvas, const std::string& Text);
