// Copying pieces of a scheme's pictures: the rectangles come from the scheme's layout, the
// pictures from outside, so a piece is cut to the picture it is taken from.
#pragma once
#include "platform/Gdi.h"

class TBitmap;
class TGraphic;
class TCanvas;

// Copies Source of Picture to Dest (stretched when the sizes differ). A piece reaching out of
// the picture is cut to it when copied 1:1 and left out when stretched.
void DrawPiece(TCanvas* Canvas, TBitmap* Picture, RECT Source, RECT Dest);
// Tile Index of a strip of TileW x TileH tiles, at (X, Y).
void DrawTile(TCanvas* Canvas, TBitmap* Strip, int Index, int TileW, int TileH, int X, int Y);
// Graphic tiled from (0, 0) over W x H; nothing for a graphic without pixels.
void TileGraphic(TCanvas* Canvas, TGraphic* Graphic, int W, int H);
