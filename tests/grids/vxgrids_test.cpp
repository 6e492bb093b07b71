// The transparent draw and string grids: background, lines, cell fills, focus frames, the
// transparent editor, scrolling over a fixed background, resources and descriptions.
#include "framework/Quillon.h"
#include "grids/VXGrids.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/graphics/Picture.h"
#include "support/forms_testing.h"
#include "support/stripes.h"

#include <memory>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kBlack = RGB(0, 0, 0),
                   kYellow = RGB(255, 255, 0), kFace = RGB(192, 192, 192), kWhite = RGB(255, 255, 255),
                   kGreen = RGB(0, 128, 0), kLime = RGB(0, 255, 0), kNavy = RGB(0, 0, 128), kFuchsia = RGB(255, 0, 255);

// Cells 64 x 24 with 1-pixel lines, no frame and no scroll bars, so client and window agree:
// column c starts at 65 c, row r at 25 r.
class VxGrids : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        // The stripes lie under every grid, so a transparent pixel can be told from a filled one.
        form = MakeForm({20, 20, 460, 340}, clWhite);
        stripes = new TStripes(form);
        stripes->SetBounds(0, 0, 440, 320);
        stripes->SetParent(form);
        form->Show();
        Settle();
    }
    template <class G>
    G* Make(int w = 330, int h = 130) {
        // With no border and no scroll bars, client and window coincide, and the column and row
        // positions from the class comment hold.
        auto* g = new G(form);
        g->SetBorderStyle(bsNone);
        g->SetScrollBars(ssNone);
        g->SetColor(clYellow);
        g->SetFixedColor(clGreen);
        // Make grids sit at (8, 8) within the stripes, which is why Beneath adds Left() to x.
        g->SetBounds(8, 8, w, h);
        g->SetParent(stripes);
        Settle();
        return g;
    }
    // The screen pixel at a grid's (x, y), and the stripe that lies beneath it.
    static COLORREF At(TControl* c, int x, int y) {
        const POINT o = c->ClientOrigin();
        return ScreenPixel(o.x + x, o.y + y);
    }
    // The stripes vary only along x, so the grid's Left within them plus x gives the colour under
    // grid pixel (x, y).
    static COLORREF Beneath(TControl* c, int x) { return TStripes::StripeAt(c->Left() + x); }
    static Surface Shot(TControl* c) {
        const POINT o = c->ClientOrigin();
        return Headless().CaptureScreen(RECT{o.x, o.y, o.x + c->Width(), o.y + c->Height()});
    }
    // A 10 x 10 white picture whose top-left pixel is fuchsia.
    TvxBitmap* Wall() {
        auto* w = new TvxBitmap(form);
        TBitmap b;
        b.SetSize(10, 10);
        b.Canvas()->Brush()->SetColor(clWhite);
        b.Canvas()->FillRect({0, 0, 10, 10});
        // The single fuchsia pixel marks where each tile starts.
        b.Canvas()->SetPixels(0, 0, clFuchsia);
        w->Bitmap()->Assign(&b);
        return w;
    }

    TForm* form = nullptr;
    TStripes* stripes = nullptr;
};

}  // namespace

TEST_F(VxGrids, DefaultsAreTheHostGridsWithTheAddedColours) {
    auto* g = new TvxStringGrid(form);
    EXPECT_EQ(g->ColCount(), 5);
    EXPECT_EQ(g->RowCount(), 5);
    EXPECT_EQ(g->Width(), 320);
    EXPECT_EQ(g->Height(), 120);
    EXPECT_EQ(g->WallPaper(), nullptr);
    EXPECT_FALSE(g->Transparent() || g->FixedTransparent() || g->TransparentSelect() || g->UseFrameFocus());
    EXPECT_EQ(g->SelectColor(), clHighlight);
    EXPECT_EQ(g->SelectTextColor(), clLime);
    EXPECT_EQ(g->LinesColor(), clBlack);
    EXPECT_EQ(g->InnerColor(), clBtnHighlight);
    EXPECT_EQ(g->OuterColor(), clBtnShadow);
    EXPECT_EQ(g->FocusFrameInnerColor(), clBtnHighlight);
    EXPECT_EQ(g->FocusFrameOuterColor(), clBtnShadow);
    EXPECT_EQ(g->EditColor(), clWindow);
}

TEST_F(VxGrids, OpaqueGridFillsCellsAndDrawsEveryLineInLinesColor) {
    auto* g = Make<TvxDrawGrid>();
    g->SetLinesColor(clNavy);
    Settle();
    // (30, 12) is in fixed cell (0, 0) and (150, 60) is in cell (2, 2); x 64 is the line after
    // column 0 and y 74 the line after row 2.
    EXPECT_EQ(At(g, 30, 12), kGreen) << "fixed cell";
    EXPECT_EQ(At(g, 150, 60), kYellow) << "scrolling cell";
    EXPECT_EQ(At(g, 64, 12), kNavy) << "fixed vertical line";
    EXPECT_EQ(At(g, 150, 74), kNavy) << "scrolling horizontal line";
    EXPECT_EQ(At(g, 0, 0), kWhite) << "raised frame of a fixed cell: light top-left";
    EXPECT_EQ(At(g, 63, 23), RGB(128, 128, 128)) << "and dark bottom-right";
    // Five columns end at 325, so x 329 lies past the last column.
    EXPECT_EQ(At(g, 329, 129), kYellow) << "beyond the last column, filled with Color";
}

TEST_F(VxGrids, TransparentGridShowsTheParentInNormalCellsOnly) {
    auto* g = Make<TvxDrawGrid>();
    g->SetTransparent(true);
    Settle();
    EXPECT_EQ(At(g, 30, 12), kGreen) << "fixed cells are filled";
    // Several x values are checked so that more than one stripe is compared.
    EXPECT_EQ(At(g, 151, 60), Beneath(g, 151));
    EXPECT_EQ(At(g, 152, 60), Beneath(g, 152));
    EXPECT_EQ(At(g, 156, 60), Beneath(g, 156));
    // The lines are drawn in the default LinesColor, black.
    EXPECT_EQ(At(g, 150, 74), kBlack) << "lines stay";
    EXPECT_EQ(At(g, 329, 129), Beneath(g, 329)) << "nothing fills past the cells";

    g->SetFixedTransparent(true);
    Settle();
    // With FixedTransparent on, the fixed cells also show the stripes.
    EXPECT_EQ(At(g, 30, 12), Beneath(g, 30));
    EXPECT_EQ(At(g, 34, 12), Beneath(g, 34));
}

TEST_F(VxGrids, LinesWhoseOptionIsOffAreNotDrawn) {
    auto* g = Make<TvxDrawGrid>();
    g->SetTransparent(true);
    TGridOptions o = g->Options();
    o.Exclude(goHorzLine);
    g->SetOptions(o);
    Settle();
    EXPECT_EQ(At(g, 151, 74), Beneath(g, 151)) << "the background shows where the line was";
    // x 20 is in the fixed column and y 74 is on a horizontal line, yet the line is still expected
    // there in the fixed column.
    EXPECT_EQ(At(g, 20, 74), kBlack) << "the fixed column keeps its lines";
    // x 129 is the vertical line after column 1, which starts at 65.
    EXPECT_EQ(At(g, 129, 60), kBlack) << "vertical lines stay";
}

TEST_F(VxGrids, WallpaperTilesFromTheTopLeftUnderTheCells) {
    auto* g = Make<TvxDrawGrid>();
    TvxBitmap* wall = Wall();
    g->SetWallPaper(wall);
    Settle();
    // Tiles at multiples of 10: (150, 60) is a tile corner in a scrolling cell.
    EXPECT_EQ(At(g, 150, 60), kFuchsia);
    EXPECT_EQ(At(g, 151, 60), kWhite);
    // Tiles restart every 10 pixels from the grid's top-left, so (320, 120) starts a tile cut
    // short by the grid's edges.
    EXPECT_EQ(At(g, 320, 120), kFuchsia) << "the last tile row and column, clipped by the edges";
    EXPECT_EQ(At(g, 329, 129), kWhite);
    EXPECT_EQ(At(g, 30, 12), kGreen) << "fixed cells stay filled";

    // The test expects the grid to drop its reference when the bitmap is freed and to fill the
    // cells with Color again.
    delete wall;  // the grid forgets it and paints opaque again
    Settle();
    EXPECT_EQ(g->WallPaper(), nullptr);
    EXPECT_EQ(At(g, 150, 60), kYellow);
}

TEST_F(VxGrids, EmptyWallpaperDrawsNothingAndKeepsCellsFilled) {
    auto* g = Make<TvxDrawGrid>();
    g->SetWallPaper(new TvxBitmap(form));
    Settle();
    EXPECT_EQ(At(g, 150, 60), kYellow);
}

TEST_F(VxGrids, SelectedCellsFollowTransparentSelect) {
    struct Case {
        bool transparent, transparentSelect;
        bool filled;
    } cases[] = {{false, false, true}, {false, true, true}, {true, false, true}, {true, true, false}};
    for (const Case& c : cases) {
        auto* g = Make<TvxDrawGrid>();
        g->SetSelectColor(clNavy);
        g->SetTransparent(c.transparent);
        g->SetTransparentSelect(c.transparentSelect);
        // (100, 40) is in cell (1, 1): column 1 spans 65..128 and row 1 spans 25..49.
        g->SetSelection({1, 1, 2, 2});  // (2, 2) is current; (1, 1) selected, not focused
        Settle();
        const COLORREF expected = c.filled ? kNavy : Beneath(g, 100);
        EXPECT_EQ(At(g, 100, 40), expected) << c.transparent << c.transparentSelect;
        // Each grid is deleted, so the next one lies on the stripes alone.
        delete g;
    }
}

TEST_F(VxGrids, FocusedCellGetsTheTwoColourFrame) {
    auto* g = Make<TvxDrawGrid>();
    g->SetUseFrameFocus(true);
    g->SetFocusFrameInnerColor(clRed);
    g->SetFocusFrameOuterColor(clBlue);
    g->SetFocus();
    Settle();
    // After SetFocus the current cell is (1, 1), the first cell that is not fixed.
    const TRect r = g->CellRect(1, 1);
    EXPECT_EQ(At(g, r.left, r.top), kRed);
    EXPECT_EQ(At(g, r.right - 1, r.bottom - 1), kBlue);
    // Inside the frame the cell keeps its yellow fill.
    EXPECT_EQ(At(g, r.left + 5, r.top + 5), kYellow);
}

TEST_F(VxGrids, StringGridTextUsesSelectTextColorOverTheBackground) {
    auto* g = Make<TvxStringGrid>();
    g->SetTransparent(true);
    g->Font()->SetColor(clBlack);
    g->Font()->SetStyle({fsBold});
    // Bold capital M gives enough text pixels for the counts below.
    g->SetCells(2, 1, "MMMM");
    g->SetCells(1, 2, "MMMM");
    g->SetTransparentSelect(true);
    g->SetSelection({2, 1, 2, 1});
    Settle();
    auto count = [&](int c, int r, COLORREF colour) {
        const TRect rect = g->CellRect(c, r);
        // The shot is taken again on every call, after all settling is done.
        const Surface shot = Shot(g);
        int n = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) n += shot.Get(x, y) == colour;
        return n;
    };
    // Selected text uses SelectTextColor, clLime by default, instead of the font's black.
    EXPECT_GT(count(2, 1, kLime), 10) << "selected text in SelectTextColor (lime)";
    EXPECT_EQ(count(2, 1, kBlack), 0);
    EXPECT_EQ(count(1, 2, kLime), 0);
    EXPECT_GT(count(1, 2, kBlack), 10);
    // Text starts 2 pixels in: the first two columns of the cell show the background.
    const TRect r = g->CellRect(1, 2);
    // Column r.left + 1 lies in the two-pixel margin before the text starts.
    for (int y = r.top; y < r.bottom; ++y) EXPECT_EQ(At(g, r.left + 1, y), Beneath(g, r.left + 1));
}

TEST_F(VxGrids, ScrollingRepaintsOverTheBackgroundWithoutSmearing) {
    auto make = [&](int top) {
        auto* g = Make<TvxStringGrid>();
        g->SetRowCount(30);
        g->SetTransparent(true);
        // Wide and narrow texts alternate, so text left behind after scrolling would differ from a
        // fresh paint.
        for (int r = 1; r < 30; ++r) g->SetCells(1, r, r % 2 ? "WWWWW" : "i");
        g->SetTopRow(top);
        Settle();
        return g;
    };
    TvxStringGrid* scrolled = make(1);
    scrolled->SetTopRow(2);
    Settle();
    const Surface after = Shot(scrolled);
    // Deleted first, so the fresh grid is made at the same place over the same stripes.
    delete scrolled;
    TvxStringGrid* fresh = make(2);
    const Surface expected = Shot(fresh);
    int differ = 0;
    for (int y = 0; y < fresh->Height(); ++y)
        for (int x = 0; x < fresh->Width(); ++x) differ += after.Get(x, y) != expected.Get(x, y);
    EXPECT_EQ(differ, 0);
}

TEST_F(VxGrids, ClicksAndKeysMoveTheSelectionOverTheBackground) {
    auto* g = Make<TvxDrawGrid>();
    g->SetTransparent(true);
    g->SetSelectColor(clNavy);
    // goDrawFocusSelected fills the focused cell with SelectColor as well.
    g->SetOptions(g->Options() + TGridOptions{goDrawFocusSelected});
    const POINT o = g->ClientOrigin();
    // Screen point (150, 60) of the grid lies in cell (2, 2).
    InjectMouseButton({o.x + 150, o.y + 60}, 0, true);
    Settle();
    InjectMouseButton({o.x + 150, o.y + 60}, 0, false);
    Settle();
    EXPECT_EQ(g->Col(), 2);
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(At(g, 152, 62), kNavy);
    // (100, 40) is in cell (1, 1), the starting current cell.
    EXPECT_EQ(At(g, 100, 40), Beneath(g, 100)) << "the cell left behind shows the background again";
    InjectKey(VK_DOWN, true);
    Settle();
    InjectKey(VK_DOWN, false);
    Settle();
    EXPECT_EQ(g->Row(), 3);
    EXPECT_EQ(At(g, 152, 62), Beneath(g, 152));
    // Row 3 spans y 75..99, so 87 lies within it.
    EXPECT_EQ(At(g, 152, 87), kNavy);
}

TEST_F(VxGrids, EditorIsTransparentOverATransparentGridAndTakesEditColor) {
    auto* g = Make<TvxStringGrid>();
    g->SetTransparent(true);
    g->SetEditColor(clNavy);
    TGridOptions o = g->Options();
    o.Include(goEditing);
    g->SetOptions(o);
    g->SetFocus();
    Settle();
    g->SetEditorMode(true);
    Settle();
    auto* edit = dynamic_cast<TvxInplaceEdit*>(g->InplaceEditor());
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->Visible());
    EXPECT_TRUE(edit->Transparent());
    EXPECT_EQ(edit->Color(), clNavy);
    const TRect r = g->CellRect(1, 1);
    EXPECT_EQ(At(g, r.left + 30, r.top + 12), Beneath(g, r.left + 30)) << "the background shows through";

    // Transparency is expected to be taken from the grid each time the editor is shown again,
    // hence the off-and-on toggle.
    g->SetTransparent(false);
    g->SetEditorMode(false);
    g->SetEditorMode(true);
    Settle();
    EXPECT_FALSE(edit->Transparent());
    EXPECT_EQ(At(g, r.left + 30, r.top + 12), kNavy);
}

TEST_F(VxGrids, TransparentMaskEditShowsItsParentBehindTheText) {
    auto* edit = new TvxTransparentMaskEdit(form);
    edit->SetBorderStyle(bsNone);
    edit->SetColor(clYellow);
    edit->SetBounds(8, 200, 120, 24);
    edit->SetParent(stripes);
    edit->SetText("ab");
    Settle();
    EXPECT_EQ(At(edit, 100, 12), kYellow);
    edit->SetTransparent(true);
    Settle();
    // x 100 and 104 lie right of the short text, so they show the stripes beneath.
    EXPECT_EQ(At(edit, 100, 12), Beneath(edit, 100));
    EXPECT_EQ(At(edit, 104, 12), Beneath(edit, 104));
    edit->SetText("abc");  // typing repaints over the background, not over the old text
    Settle();
    EXPECT_EQ(At(edit, 100, 12), Beneath(edit, 100));

    // Reading back the written description must keep Transparent, and a second write must give the
    // same text.
    std::unique_ptr<TComponent> copy(CreateFromDescription(WriteDescription(edit), "edit", nullptr));
    EXPECT_TRUE(static_cast<TvxTransparentMaskEdit*>(copy.get())->Transparent());
    const std::string text = WriteDescription(copy.get());
    std::unique_ptr<TComponent> again(CreateFromDescription(text, "edit", nullptr));
    EXPECT_EQ(WriteDescription(again.get()), text);
}

TEST_F(VxGrids, CreatingPaintingAndFreeingLeavesNoDrawingObjects) {
    // Counted before anything is made, so the grid, its wallpaper, focus frame and transparent
    // painting must all give their drawing objects back.
    const int before = LiveDrawingObjects();
    auto* g = Make<TvxStringGrid>();
    TvxBitmap* wall = Wall();
    g->SetWallPaper(wall);
    g->SetCells(1, 1, "text");
    g->SetUseFrameFocus(true);
    g->SetFocus();
    Settle();
    g->SetWallPaper(nullptr);
    g->SetTransparent(true);
    Settle();
    delete g;
    delete wall;
    Settle();
    EXPECT_EQ(LiveDrawingObjects(), before);
}

TEST_F(VxGrids, BadCountsAreRefusedAsByTheHostGrid) {
    auto* g = Make<TvxStringGrid>();
    g->SetTransparent(true);
    // Both a huge row count and a cell outside the grid are expected to throw.
    EXPECT_THROW(g->SetRowCount(1 << 30), EInvalidGridOperation);
    EXPECT_THROW(g->SetCells(9, 9, "x"), EInvalidGridOperation);
    // Counts of 0 leave one row and one column, and that cell is neither fixed nor anything but
    // current.
    g->SetRowCount(0);  // one cell left, no longer fixed: it is the current one
    g->SetColCount(0);
    Settle();
    EXPECT_EQ(g->RowCount(), 1);
    EXPECT_EQ(g->FixedCols(), 0);
    // The single cell is expected filled navy, while points outside it show the stripes.
    EXPECT_EQ(At(g, 30, 12), kNavy);
    EXPECT_EQ(At(g, 100, 60), Beneath(g, 100));
    EXPECT_EQ(At(g, 30, 60), Beneath(g, 30));
}

TEST(VxGridDescriptions, ReadAndWriteBackByteForByte) {
    Headless();
    const std::string text =
        "object F: TForm\n"
        "  Left = 0\n  Top = 0\n  ClientWidth = 400\n  ClientHeight = 300\n"
        "  object W: TvxBitmap\n  end\n"
        "  object G: TvxStringGrid\n"
        "    Left = 8\n    Top = 8\n    Width = 320\n    Height = 120\n    TabOrder = 0\n"
        "    WallPaper = W\n    FixedTransparent = True\n    TransparentSelect = True\n"
        "    SelectColor = clNavy\n    LinesColor = clRed\n    UseFrameFocus = True\n    EditColor = clYellow\n"
        "  end\n"
        "  object D: TvxDrawGrid\n"
        "    Left = 8\n    Top = 140\n    Width = 320\n    Height = 120\n    TabOrder = 1\n"
        "    Transparent = True\n    SelectTextColor = clWhite\n    InnerColor = clLime\n    OuterColor = clBlue\n"
        "    FocusFrameInnerColor = clRed\n    FocusFrameOuterColor = clBlack\n"
        "  end\n"
        "end\n";
    std::unique_ptr<TComponent> made(CreateFromDescription(text, "grids.vxform", nullptr));
    ASSERT_NE(made, nullptr);
    auto* g = static_cast<TvxStringGrid*>(made->FindComponent("G"));
    // The WallPaper line names W, and reading it resolves to the W component itself.
    EXPECT_EQ(g->WallPaper(), made->FindComponent("W"));
    EXPECT_EQ(g->LinesColor(), clRed);
    // Writing back must reproduce the text byte for byte, in the same property order and with
    // defaults left out.
    EXPECT_EQ(WriteDescription(made.get()), text);
}
