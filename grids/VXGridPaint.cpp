// Painting of the transparent grids: background, lines, cells and focus marks.
#include "grids/VXGrids.h"

#include "framework/Quillon.h"
#include "graphics/vxutils.h"
#include "host/graphics/Canvas.h"
#include "host/grids/GridPaintSteps.h"
#include "platform/Gdi.h"
#include "platform/GdiGuards.h"

#include <algorithm>

using grid_paint::FillSolid;
using grid_paint::ForEachShown;
using grid_paint::Meets;

// A null or zero-sized graphic counts as no wallpaper, so the tiling loop never divides by zero.
template <class Base>
TGraphic* TvxGridCore<Base>::WallGraphic() const {
    if (!FWallPaper) return nullptr;
    TGraphic* g = FWallPaper->Bitmap()->Graphic();
    return g && g->Width() > 0 && g->Height() > 0 ? g : nullptr;
}

template <class Base>
void TvxGridCore<Base>::Paint() {
    // The geometry and clip are read once and shared by the steps. The steps run in order because
    // each one paints over the previous.
    const TGridGeometry g = this->Geometry();
    const TRect clip = this->Canvas()->ClipRect();
    PaintBackground();
    PaintLines(g);
    PaintCells(g, clip);

    const TGridOptions options = this->Options();
    // With row select, the focus mark spans the visible part of the selected rows once, instead of
    // one mark per cell.
    if (options.Contains(goRowSelect) && this->DefaultDrawing() && this->Focused() &&
        !this->ComponentState().Contains(csDesigning)) {
        const TGridRect sel = this->Selection();
        TCellSpan top, bottom;
        // Selected rows 2..9 with rows 4..7 visible give one frame from the top of row 4 to the
        // bottom of row 7.
        const int firstRow = std::max(sel.Top, g.Rows.First), lastRow = std::min(sel.Bottom, g.Rows.LastVisible());
        if (firstRow <= lastRow && g.Rows.Span(firstRow, top) && g.Rows.Span(lastRow, bottom)) {
            const int right = std::min(g.Cols.GridEnd(), g.Cols.ClientExtent);
            // The frame starts after the fixed columns and ends at the grid's or the client's
            // right edge, whichever is nearer.
            PaintFocus({std::min(g.Cols.FixedExtent(), right), top.Start, right, bottom.End});
        }
    }

    // A transparent or wallpapered grid leaves the area past the last cell as its background;
    // otherwise two fills in Color cover the strip to the right of the cells and the full strip
    // below them.
    if (FTransparent || WallGraphic()) return;
    const TRect c = this->ClientRect();
    const int colsEnd = g.Cols.GridEnd(), rowsEnd = g.Rows.GridEnd();
    FillSolid(this->Canvas()->Handle(), {colsEnd, 0, c.right, rowsEnd}, this->Color());
    FillSolid(this->Canvas()->Handle(), {0, rowsEnd, c.right, c.bottom}, this->Color());
}

template <class Base>
void TvxGridCore<Base>::PaintBackground() {
    TCanvas* canvas = this->Canvas();
    if (FTransparent) {
        // The canvas origin is the client area's corner; the background starts at the window's.
        const POINT o = this->ClientOffset();
        {
            const SavedDC saved(canvas->Handle());
            OffsetViewportOrgEx(canvas->Handle(), -o.x, -o.y, nullptr);
            PaintParentBackground(this, canvas);
        }
        canvas->Refresh();
        return;
    }
    TGraphic* wall = WallGraphic();
    if (!wall) return;
    const int pw = wall->Width(), ph = wall->Height();
    const TRect c = this->ClientRect();
    // The counts include a partial tile at the end: a client 250 wide with tiles 100 wide draws
    // tiles at 0, 100 and 200.
    for (int j = 0; j <= c.bottom / ph; ++j)
        for (int i = 0; i <= c.right / pw; ++i) canvas->Draw(i * pw, j * ph, wall);
}

template <class Base>
void TvxGridCore<Base>::PaintLines(const TGridGeometry& G) {
    HDC dc = this->Canvas()->Handle();
    const TGridOptions options = this->Options();
    const int vw = G.Cols.LineWidth, hw = G.Rows.LineWidth;
    const int colsFixed = std::min(G.Cols.FixedExtent(), G.Cols.ClientExtent), colsEnd = G.Cols.GridEnd();
    const int rowsFixed = std::min(G.Rows.FixedExtent(), G.Rows.ClientExtent), rowsEnd = G.Rows.GridEnd();
    // A line whose option is off is not drawn: the background shows between the cells.
    auto line = [&](const TRect& r, TGridOption option) {
        if (options.Contains(option)) FillSolid(dc, r, FLinesColor);
    };
    if (vw > 0)
        ForEachShown(G.Cols, [&](int i, const TCellSpan& s) {
            // Above the non-fixed rows, a vertical line follows goFixedVertLine. Below them, it
            // follows that option only beside a fixed column, and goVertLine beside any other.
            line({s.End, 0, s.End + vw, rowsFixed}, goFixedVertLine);
            line({s.End, rowsFixed, s.End + vw, rowsEnd}, i < G.Cols.Fixed ? goFixedVertLine : goVertLine);
        });
    if (hw > 0)
        ForEachShown(G.Rows, [&](int j, const TCellSpan& s) {
            line({0, s.End, colsFixed, s.End + hw}, goFixedHorzLine);
            // Horizontal lines follow the same rule, with columns and rows swapped.
            line({colsFixed, s.End, colsEnd, s.End + hw}, j < G.Rows.Fixed ? goFixedHorzLine : goHorzLine);
        });
}

template <class Base>
void TvxGridCore<Base>::PaintCells(const TGridGeometry& G, const TRect& Clip) {
    TCanvas* canvas = this->Canvas();
    const TGridOptions options = this->Options();
    const TGridRect sel = this->Selection();
    const bool focused = this->Focused();
    const bool designing = this->ComponentState().Contains(csDesigning);
    // While the editor is showing, it covers the current cell, which is then skipped below.
    const bool editing = options.Contains(goEditing) && this->EditorShowing() && !designing;
    const bool fixedLines = options.Contains(goFixedVertLine) || options.Contains(goFixedHorzLine);
    const bool highlightFocused = options.Contains(goDrawFocusSelected) || options.Contains(goRowSelect);
    // No per-cell mark is drawn with row select, since Paint marks the whole row, or when the
    // editor is always shown.
    const bool markFocus = this->DefaultDrawing() && !designing && !options.Contains(goRowSelect) &&
                           !(options.Contains(goEditing) && options.Contains(goAlwaysShowEditor));
    const bool seeThrough = FTransparent || WallGraphic();
    ForEachShown(G.Rows, [&](int r, const TCellSpan& y) {
        ForEachShown(G.Cols, [&](int c, const TCellSpan& x) {
            const TRect rect{x.Start, y.Start, x.End, y.End};
            if (!Meets(rect, Clip)) return;
            TGridDrawState state;
            const bool fixed = r < G.Rows.Fixed || c < G.Cols.Fixed;
            if (fixed) state.Include(gdFixed);
            else {
                if (sel.Contains(c, r)) state.Include(gdSelected);
                if (focused && c == this->Col() && r == this->Row()) state.Include(gdFocused);
            }
            if (!fixed && c == this->Col() && r == this->Row() && editing) return;
            if (this->DefaultDrawing() || designing) {
                canvas->Font()->Assign(this->Font());
                // In a transparent or wallpapered grid, a plain cell is not filled and the
                // background shows; a fixed cell is filled unless FixedTransparent is on.
                bool fill = !seeThrough || (fixed && !FFixedTransparent);
                // The focused cell takes the selection colours only with goDrawFocusSelected or
                // goRowSelect.
                if (state.Contains(gdSelected) && (!state.Contains(gdFocused) || highlightFocused)) {
                    canvas->Brush()->SetColor(FSelectColor);
                    canvas->Font()->SetColor(FSelectTextColor);
                    // A selected cell is filled unless TransparentSelect is on.
                    fill = fill || !FTransparentSelect;
                } else {
                    canvas->Brush()->SetColor(fixed ? this->FixedColor() : this->Color());
                }
                if (fill) canvas->FillRect(rect);
            }
            this->DrawCell(c, r, rect, state);
            if (fixed && this->DefaultDrawing() && fixedLines) {
                TRect edge = rect;
                // With only horizontal fixed lines, the frame stretches right over the missing
                // vertical line; with only vertical ones, it stretches down over the missing
                // horizontal line.
                if (!options.Contains(goFixedVertLine)) edge.right += G.Cols.LineWidth;
                else if (!options.Contains(goFixedHorzLine)) edge.bottom += G.Rows.LineWidth;
                DrawFrame3D(canvas, edge, FInnerColor, FOuterColor, 1);
            }
            if (state.Contains(gdFocused) && markFocus) PaintFocus(rect);
        });
    });
}

template <class Base>
void TvxGridCore<Base>::PaintFocus(const TRect& Rect) {
    // The frame uses the two focus colours; otherwise the host grid draws its own focus mark.
    if (FUseFrameFocus) DrawFrame3D(this->Canvas(), Rect, FFocusFrameInnerColor, FFocusFrameOuterColor, 1);
    else this->PaintFocusMark(Rect);
}

// The rest of the class is instantiated with its setters.
#define VX_PAINT_MEMBERS(B)                                                         \
    template void TvxGridCore<B>::Paint();                                          \
    template TGraphic* TvxGridCore<B>::WallGraphic() const;                         \
    template void TvxGridCore<B>::PaintBackground();                                \
    template void TvxGridCore<B>::PaintLines(const TGridGeometry&);                 \
    template void TvxGridCore<B>::PaintCells(const TGridGeometry&, const TRect&);   \
    template void TvxGridCore<B>::PaintFocus(const TRect&);
// These are emitted for both grid bases, matching the instantiations of the rest of the class.
VX_PAINT_MEMBERS(TDrawGrid)
VX_PAINT_MEMBERS(TStringGrid)
