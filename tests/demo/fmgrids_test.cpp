// The grids window: the draw grid's cell painter, the check boxes that set both grids'
// transparency and row selection (refreshing the effect panel above them), and the effect panel
// whose wave label swings on the timer while it shows.
#include "controls/VXCtrls.h"
#include "controls/VXLabels.h"
#include "demo/demo_pixels.h"
#include "grids/VXGrids.h"
#include "host/controls/Timer.h"
#include "host/stdctrls2/Buttons.h"

namespace {

// Cell rectangles are inside the grids' sunken frame of two pixels.
constexpr int kFrame = 2;

COLORREF GridPixel(TCustomGrid* g, int x, int y) { return PixelOf(g, kFrame + x, kFrame + y); }

class GridsWindow : public WindowTest<fmGrids> {
protected:
    static COLORREF CellPixel(TCustomGrid* g, int col, int row, int dx, int dy) {
        const TRect r = g->CellRect(col, row);
        return GridPixel(g, dx < 0 ? r.right + dx : r.left + dx, dy < 0 ? r.bottom + dy : r.top + dy);
    }
    static COLORREF CellMiddle(TCustomGrid* g, int col, int row) {
        const TRect r = g->CellRect(col, row);
        return GridPixel(g, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
};

} // namespace

TEST_F(GridsWindow, TheDrawGridsCellPainter) {
    TvxDrawGrid* g = fmGrids->vxDrawGrid1;
    const TRect fixed = g->CellRect(0, 2);
    const int midY = (fixed.top + fixed.bottom) / 2, midX = (fixed.left + fixed.right) / 2;
    // The fixed cell's ellipse touches its rectangle inset by 20 left and right, 5 top and bottom.
    EXPECT_EQ(GridPixel(g, fixed.left + 20, midY), RGB(0, 0, 0));
    EXPECT_EQ(GridPixel(g, midX, fixed.top + 5), RGB(0, 0, 0));
    EXPECT_NE(GridPixel(g, fixed.left + 19, midY), RGB(0, 0, 0));
    EXPECT_NE(GridPixel(g, midX, midY), RGB(0, 0, 0)) << "hollow";

    // Other cells: a rectangle inset by 5, by column parity and selection. (1, 1) is selected.
    struct Case {
        int col, row;
        COLORREF outline;
    } cases[] = {{1, 1, RGB(255, 0, 0)}, {1, 2, RGB(0, 255, 0)}, {2, 2, RGB(255, 255, 0)}, {3, 4, RGB(0, 255, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col * 10 + c.row);
        EXPECT_EQ(CellPixel(g, c.col, c.row, 5, 5), c.outline);
        EXPECT_EQ(CellPixel(g, c.col, c.row, -6, -6), c.outline);
        EXPECT_NE(CellPixel(g, c.col, c.row, 4, 4), c.outline);
    }
    const TRect pick = g->CellRect(2, 3);
    Click(g, kFrame + (pick.left + pick.right) / 2, kFrame + (pick.top + pick.bottom) / 2);
    EXPECT_EQ(CellPixel(g, 2, 3, 5, 5), RGB(0, 0, 255)) << "an even column, selected";
    EXPECT_EQ(CellPixel(g, 1, 1, 5, 5), RGB(0, 255, 0)) << "no longer selected";
}

TEST_F(GridsWindow, TheTransparencyBoxesSetBothGrids) {
    TvxDrawGrid* d = fmGrids->vxDrawGrid1;
    TvxStringGrid* s = fmGrids->vxStringGrid1;
    const COLORREF desk = PixelOf(d->Parent(), 2, 2);

    // A fixed cell is filled; see-through with "Fixed transparent" (the paper shows).
    EXPECT_EQ(CellPixel(s, 0, 3, 3, 3), ColorToRGB(clBtnFace));
    Click(fmGrids->cbFixedTransparent);
    EXPECT_TRUE(d->FixedTransparent());
    EXPECT_TRUE(s->FixedTransparent());
    EXPECT_NE(CellPixel(s, 0, 3, 3, 3), ColorToRGB(clBtnFace));

    // The selected cell is filled in SelectColor; see-through with "Transparent select".
    EXPECT_EQ(CellPixel(s, 1, 1, 3, 3), ColorToRGB(clTeal));
    Click(fmGrids->cbTransparentSelect);
    EXPECT_TRUE(d->TransparentSelect());
    EXPECT_TRUE(s->TransparentSelect());
    EXPECT_NE(CellPixel(s, 1, 1, 3, 3), ColorToRGB(clTeal));

    // "Transparent": the desk they stand on instead of the paper under the cells.
    EXPECT_NE(CellMiddle(d, 2, 2), desk);
    Click(fmGrids->cbTransparent);
    EXPECT_TRUE(d->Transparent());
    EXPECT_TRUE(s->Transparent());
    EXPECT_EQ(CellMiddle(d, 2, 2), desk);
    EXPECT_EQ(CellPixel(s, 2, 5, 3, 3), desk);
    Click(fmGrids->cbTransparent);
    EXPECT_FALSE(s->Transparent());
    EXPECT_NE(CellMiddle(d, 2, 2), desk);
}

TEST_F(GridsWindow, RowSelectionAndEditingFromEachGridsOwnOptions) {
    TvxDrawGrid* d = fmGrids->vxDrawGrid1;
    TvxStringGrid* s = fmGrids->vxStringGrid1;
    TGridOptions own = d->Options();
    own.Exclude(goEditing).Include(goColSizing);
    d->SetOptions(own);

    Click(fmGrids->cbRowSelect);
    EXPECT_TRUE(d->Options().Contains(goRowSelect));
    EXPECT_TRUE(s->Options().Contains(goRowSelect));
    EXPECT_FALSE(d->Options().Contains(goEditing)) << "ticking adds row selection only";
    EXPECT_EQ(CellPixel(s, 3, 1, 3, 3), ColorToRGB(clTeal)) << "the whole row is selected";

    Click(fmGrids->cbRowSelect);
    EXPECT_EQ(d->Options(), TGridOptions(own).Include(goEditing));
    EXPECT_FALSE(s->Options().Contains(goRowSelect));
    EXPECT_TRUE(s->Options().Contains(goEditing));
    EXPECT_TRUE(s->Options().Contains(goHorzLine)) << "the rest of its options stay";
}

TEST_F(GridsWindow, TheEffectPanelSwingsTheWaveWhileItShows) {
    EXPECT_EQ(fmGrids->WL->XDiv(), 22);
    EXPECT_FALSE(fmGrids->ERP->Visible());
    EXPECT_FALSE(fmGrids->Timer1->Enabled());

    Click(fmGrids->btnShowPanel);
    EXPECT_TRUE(fmGrids->ERP->Visible());
    EXPECT_FALSE(fmGrids->vxDrawGrid1->Enabled());
    EXPECT_FALSE(fmGrids->vxStringGrid1->Enabled());
    EXPECT_TRUE(fmGrids->Timer1->Enabled());

    std::vector<int> seen;
    for (int tick = 0; tick < 18; ++tick) {
        Headless().Advance(300);
        seen.push_back(fmGrids->WL->XDiv());
    }
    EXPECT_EQ(seen, (std::vector<int>{20, 18, 16, 14, 12, 10, 8, 6, 8, 10, 12, 14, 16, 18, 20, 22, 20, 18}));

    // The four boxes refresh the panel, which shows the grids beneath it.
    const COLORREF before = PixelOf(fmGrids->ERP, 12, 40);
    Click(fmGrids->cbTransparent);
    EXPECT_NE(PixelOf(fmGrids->ERP, 12, 40), before);

    fmGrids->Close();
    Settle();
    Headless().Advance(300);
    EXPECT_EQ(fmGrids->WL->XDiv(), 16) << "hidden, the timer runs on";

    Open(fmGrids);
    Click(fmGrids->btnHide);
    EXPECT_FALSE(fmGrids->ERP->Visible());
    EXPECT_TRUE(fmGrids->vxDrawGrid1->Enabled());
    EXPECT_TRUE(fmGrids->vxStringGrid1->Enabled());
    EXPECT_FALSE(fmGrids->Timer1->Enabled());
    Headless().Advance(3000);
    EXPECT_EQ(fmGrids->WL->XDiv(), 16);

    Click(fmGrids->btnShowPanel);
    EXPECT_TRUE(fmGrids->ERP->Visible());
    Click(fmGrids->btnShowPanel);
    EXPECT_FALSE(fmGrids->ERP->Visible());
    EXPECT_TRUE(fmGrids->vxDrawGrid1->Enabled());
    EXPECT_FALSE(fmGrids->Timer1->Enabled());
}
