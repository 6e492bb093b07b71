/*
 * Helpers that copy rectangles out of scheme bitmaps onto a canvas. DrawPiece cuts each piece to
 * its picture first. DrawTile picks a tile from a strip through DrawPiece, and TileGraphic repeats
 * a graphic with plain canvas draws.
 */
#include "schemes/SchemePieces.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"

void DrawPiece(TCanvas* Canvas, TBitmap* Picture, RECT Source, RECT Dest) {
    const RECT whole{0, 0, Picture->Width(), Picture->Height()};
    RECT cut;
    // A piece that lies wholly outside the picture, or is empty, draws nothing.
    if (!IntersectRect(&cut, &Source, &whole)) return;
    if (!EqualRect(&cut, &Source)) {
        const bool stretched = Source.right - Source.left != Dest.right - Dest.left ||
                               Source.bottom - Source.top != Dest.bottom - Dest.top;
        if (stretched) return;
        // For a 1:1 copy, Dest moves and shrinks with the cut. For example, Source x 80 to 100 of
        // a 90-wide picture, with Dest x 0 to 20, becomes Source 80 to 90 onto Dest 0 to 10.
        OffsetRect(&Dest, cut.left - Source.left, cut.top - Source.top);
        Dest.right = Dest.left + (cut.right - cut.left), Dest.bottom = Dest.top + (cut.bottom - cut.top);
        Source = cut;
    }
    Canvas->CopyRect(Dest, Picture->Canvas(), Source);
}

void DrawTile(TCanvas* Canvas, TBitmap* Strip, int Index, int TileW, int TileH, int X, int Y) {
    DrawPiece(Canvas, Strip, RECT{Index * TileW, 0, (Index + 1) * TileW, TileH}, RECT{X, Y, X + TileW, Y + TileH});
}

void TileGraphic(TCanvas* Canvas, TGraphic* Graphic, int W, int H) {
    const int w = Graphic->Width(), h = Graphic->Height();
    if (w <= 0 || h <= 0) return;
    // The loops run to H/h and W/w inclusive, so the last row and column may draw past the area.
    // For example, W = 100 and w = 30 draw at x 0, 30, 60 and 90.
    for (int r = 0; r <= H / h; ++r)
        for (int c = 0; c <= W / w; ++c) Canvas->Draw(c * w, r * h, Graphic);
}
