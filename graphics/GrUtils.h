// Drawing pictures with one colour left out (the key colour), frames of glyph strips, parts of
// bitmaps, and the small integer and rectangle helpers the controls share.
//
// Key colours: any TColor (system colours are resolved, the palette-relative flag $02000000 is
// dropped); clNone: no key, every pixel is copied; clDefault: the colour of the picture's
// bottom-left pixel. Stretching follows the platform's nearest-neighbour rule.
#pragma once
#include "host/Colors.h"
#include "host/Geometry.h"
#include "platform/Gdi.h"

class TBitmap;
class TCanvas;

// Draws `Source` of `Bitmap` at (X, Y), stretched to Width x Height when both are non-zero,
// else at its own size, leaving out the pixels of KeyColor. A Source of zero width or height
// stands for the whole picture. Parts of Source outside the picture are left out. A Source or
// a size turned round (negative) or beyond the int range raises EInvalidGraphicOperation, as
// does a missing canvas or bitmap.
void DrawTransparentBmp(TCanvas* Canvas, int X, int Y, TColor KeyColor, TBitmap* Bitmap, const TRect& Source,
                        int Width, int Height);
// The whole picture at its own size.
void DrawTransparentBmp(TCanvas* Canvas, int X, int Y, TColor KeyColor, TBitmap* Bitmap);

// Copies SourceRect of the bitmap `Source` onto `Dest` at (X, Y), stretched to Width x Height
// (its own size where either is 0), leaving out the pixels of KeyColor (plain RGB). The source
// area is SourceRect limited to the picture's right and bottom edges, or the whole picture when
// that leaves no width or no height. `Source` is unchanged. EInvalidGraphic for a handle that is
// not a bitmap; EInvalidGraphicOperation for sizes turned round or beyond the int range.
void TransparentStretchBlt(HDC Dest, HBITMAP Source, int X, int Y, COLORREF KeyColor, const TRect& SourceRect,
                           int Width, int Height);

// Draws frame GlyphNum (counted from 1) of a strip of NumGlyphs frames side by side in `Glyph`,
// leaving out the colour of the frame's bottom-left pixel. Nothing is drawn for an empty strip
// or a frame number outside 1 .. NumGlyphs, or when the frames are less than a pixel wide.
void DrawGlyphFrame(TCanvas* Canvas, int X, int Y, int NumGlyphs, int GlyphNum, TBitmap* Glyph);

// The colour of the pixel (0, Height - 1), as a canvas reports it (-1 when the picture is empty).
TColor BottomLeftColor(TBitmap* Bitmap);

// Copies `Source` of the bitmap to the rectangle of the same size at (X, Y), with the canvas's
// CopyMode. EInvalidGraphicOperation for a Source turned round.
void CopyBitmapRect(TCanvas* Canvas, int X, int Y, const TRect& Source, TBitmap* Bitmap);

inline int Larger(int A, int B) { return A > B ? A : B; }
inline int Smaller(int A, int B) { return A < B ? A : B; }
inline int RectWidth(const TRect& R) { return R.right - R.left; }
inline int RectHeight(const TRect& R) { return R.bottom - R.top; }
// Every edge counts as inside: Left <= x <= Right and Top <= y <= Bottom.
inline bool PointInRect(const TPoint& P, const TRect& R) {
    return R.left <= P.x && P.x <= R.right && R.top <= P.y && P.y <= R.bottom;
}
