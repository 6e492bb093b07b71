// Painting of TCustomGrid in the classic look: black lines between fixed cells, silver ones
// between the others, raised fixed cells, the selection in the highlight colours and a dotted
// focus rectangle round the current cell.
#include "host/grids/Grids.h"

#include "host/grids/InplaceEdit.h"
#include "host/graphics/Canvas.h"
#include "host/grids/GridPaintSteps.h"
#include "platform/Gdi.h"
#include "platform/GdiGuards.h"

#include <algorithm>

using grid_paint::FillSolid;
using grid_paint::ForEachShown;
using grid_paint::Meets;

// Paints what lies outside the cells in window coordinates: the sunken border and any shown scroll
// bars. Then it moves the origin and clip to the client area so that the inherited painting draws
// cells in client coordinates.
void TCustomGrid::PaintWindow(HDC DC) {
    // The frame and the scroll bars are in window coordinates; the cells in client ones.
    if (FBorderStyle != bsNone) {
        RECT r{0, 0, Width(), Height()};
        DrawEdge(DC, &r, EDGE_SUNKEN, BF_RECT);
    }
    if (FShowH) FHBar.Paint(DC);
    if (FShowV) FVBar.Paint(DC);
    const POINT o = ClientOffset();
    const TRect c = ClientRect();
    // The corner below the vertical bar and right of the horizontal one belongs to neither bar, so
    // it is filled here.
    if (FShowH && FShowV) FillSolid(DC, {o.x + c.right, o.y + c.bottom, FVBar.Bounds().right, FHBar.Bounds().bottom}, clBtnFace);
    const SavedDC saved(DC);
    OffsetViewportOrgEx(DC, o.x, o.y, nullptr);
    // The clip keeps cell painting off the border and the bars.
    IntersectClipRect(DC, 0, 0, c.right, c.bottom);
    TCustomControl::PaintWindow(DC);
}

// Lines first, then cells over them, then the row-selection mark, and last the area beyond the
// grid's last column and row.
void TCustomGrid::Paint() {
    const TGridGeometry g = Geometry();
    const TRect clip = Canvas()->ClipRect();
    PaintLines(g);
    PaintCells(g, clip);

    // Row selection: one focus mark round the selected rows.
    if (FOptions.Contains(goRowSelect) && FDefaultDrawing && Focused() && !ComponentState().Contains(csDesigning)) {
        const TGridRect sel = Selection();
        TCellSpan top, bottom;
        // Only the selected rows that are on screen are used, so the mark is cut at the view's
        // first and last visible rows.
        const int firstRow = std::max(sel.Top, g.Rows.First), lastRow = std::min(sel.Bottom, g.Rows.LastVisible());
        if (firstRow <= lastRow && g.Rows.Span(firstRow, top) && g.Rows.Span(lastRow, bottom)) {
            // The mark runs from the end of the fixed columns to the end of the last column or the
            // client edge, whichever is nearer.
            const int right = std::min(g.Cols.GridEnd(), g.Cols.ClientExtent);
            PaintFocusMark({std::min(g.Cols.FixedExtent(), right), top.Start, right, bottom.End});
        }
    }

    // Beyond the last column and row.
    const TRect c = ClientRect();
    const int colsEnd = g.Cols.GridEnd(), rowsEnd = g.Rows.GridEnd();
    // The first fill is right of the last column down to the last row; the second is the full
    // width below it. They do not overlap, and FillSolid skips either one when it is empty.
    FillSolid(Canvas()->Handle(), {colsEnd, 0, c.right, rowsEnd}, Color());
    FillSolid(Canvas()->Handle(), {0, rowsEnd, c.right, c.bottom}, Color());
}

// Each shown cell's line is the strip just past its span's end, as wide as LineWidth. Vertical
// lines are split at the fixed rows' bottom, and horizontal ones at the fixed columns' edge, so
// that the header part and the body part can take different colours.
void TCustomGrid::PaintLines(const TGridGeometry& G) {
    HDC dc = Canvas()->Handle();
    const int vw = G.Cols.LineWidth, hw = G.Rows.LineWidth;
    // Capped at the client extent, so header lines stop at the client edge when the fixed cells
    // are wider than it.
    const int colsFixed = std::min(G.Cols.FixedExtent(), G.Cols.ClientExtent), colsEnd = G.Cols.GridEnd();
    const int rowsFixed = std::min(G.Rows.FixedExtent(), G.Rows.ClientExtent), rowsEnd = G.Rows.GridEnd();
    // Lines touching fixed cells are black; the others silver (grey on a silver grid). A line
    // whose option is off takes the colour of the cells around it.
    const TColor normal = ColorToRGB(Color()) == ColorToRGB(clSilver) ? clGray : clSilver;
    auto colour = [&](bool fixedArea, TGridOption option) {
        if (FOptions.Contains(option)) return fixedArea ? TColor(clBlack) : normal;
        return fixedArea ? FFixedColor : Color();
    };
    if (vw > 0)
        ForEachShown(G.Cols, [&](int i, const TCellSpan& s) {
            const bool fixedCol = i < G.Cols.Fixed;
            FillSolid(dc, {s.End, 0, s.End + vw, rowsFixed}, colour(true, goFixedVertLine));
            FillSolid(dc, {s.End, rowsFixed, s.End + vw, rowsEnd},
                      colour(fixedCol, fixedCol ? goFixedVertLine : goVertLine));
        });
    if (hw > 0)
        ForEachShown(G.Rows, [&](int j, const TCellSpan& s) {
            const bool fixedRow = j < G.Rows.Fixed;
            FillSolid(dc, {0, s.End, colsFixed, s.End + hw}, colour(true, goFixedHorzLine));
            FillSolid(dc, {colsFixed, s.End, colsEnd, s.End + hw},
                      colour(fixedRow, fixedRow ? goFixedHorzLine : goHorzLine));
        });
}

// Draws every shown cell that meets the clip, fixed ones first on each axis. For each cell it
// builds the draw state, fills the background, hands the cell to DrawCell, and then adds the
// raised header edge and the focus rectangle.
void TCustomGrid::PaintCells(const TGridGeometry& G, const TRect& Clip) {
    TCanvas* canvas = Canvas();
    const TGridRect sel = Selection();
    const bool focused = Focused();
    const bool designing = ComponentState().Contains(csDesigning);
    // The editor covers the current cell, so that cell is skipped entirely further down.
    const bool editing = FOptions.Contains(goEditing) && EditorShowing() && !designing;
    const bool fixedLines = FOptions.Contains(goFixedVertLine) || FOptions.Contains(goFixedHorzLine);
    // With either option a focused selected cell keeps the highlight; otherwise the focused cell
    // inside a selected block shows in the normal colour.
    const bool highlightFocused = FOptions.Contains(goDrawFocusSelected) || FOptions.Contains(goRowSelect);
    // There are no per-cell focus marks with row selection, where Paint draws one around the rows,
    // or when the editor is always shown.
    const bool markFocus = FDefaultDrawing && !designing && !FOptions.Contains(goRowSelect) &&
                           !(FOptions.Contains(goEditing) && FOptions.Contains(goAlwaysShowEditor));
    ForEachShown(G.Rows, [&](int r, const TCellSpan& y) {
        ForEachShown(G.Cols, [&](int c, const TCellSpan& x) {
            const TRect rect{x.Start, y.Start, x.End, y.End};
            if (!Meets(rect, Clip)) return;
            TGridDrawState state;
            // A cell in a fixed row or a fixed column is fixed, and is never selected or focused.
            const bool fixed = r < G.Rows.Fixed || c < G.Cols.Fixed;
            if (fixed) state.Include(gdFixed);
            else {
                if (sel.Contains(c, r)) state.Include(gdSelected);
                if (focused && c == FCurrent.X && r == FCurrent.Y) state.Include(gdFocused);
            }
            const bool isCurrent = !fixed && c == FCurrent.X && r == FCurrent.Y;
            if (isCurrent && editing) return;
            // In design mode the background is filled even with DefaultDrawing off.
            if (FDefaultDrawing || designing) {
                canvas->Font()->Assign(Font());
                if (fixed) {
                    canvas->Brush()->SetColor(FFixedColor);
                } else if (state.Contains(gdSelected) && (!state.Contains(gdFocused) || highlightFocused)) {
                    canvas->Brush()->SetColor(clHighlight);
                    canvas->Font()->SetColor(clHighlightText);
                } else {
                    canvas->Brush()->SetColor(Color());
                }
                canvas->FillRect(rect);
            }
            DrawCell(c, r, rect, state);
            if (fixed && FDefaultDrawing && fixedLines) {
                // The raised edge of a header cell reaches over a missing line.
                RECT edge = rect;
                // Only one side is widened; both lines cannot be off here because fixedLines needs
                // one of them. For example, with the vertical fixed line off and a width of 1, the
                // edge grows 1 pixel to the right.
                if (!FOptions.Contains(goFixedVertLine)) edge.right += G.Cols.LineWidth;
                else if (!FOptions.Contains(goFixedHorzLine)) edge.bottom += G.Rows.LineWidth;
                DrawEdge(canvas->Handle(), &edge, BDR_RAISEDINNER, BF_RECT);
            }
            if (state.Contains(gdFocused) && markFocus) PaintFocusMark(rect);
        });
    });
}

// DrawFocusRect draws by XOR, so each pass draws the mark exactly once over freshly filled cells.
void TCustomGrid::PaintFocusMark(const TRect& Rect) {
    Canvas()->Brush()->SetColor(Color());
    Canvas()->DrawFocusRect(Rect);
}
