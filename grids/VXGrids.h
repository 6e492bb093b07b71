// Draw and string grids that paint over their parent's background or over a tiled wallpaper,
// with their own colours for lines, selection, the raised frame of fixed cells and the focus
// frame, and an in-place editor that is transparent over such a grid.
//
// The grid mechanics (geometry, scrolling, selection, sizing, moving, keys, editing, streaming
// of sizes, the string grid's sparse cells) are the host grids'; TvxGridCore adds the painting
// on top of either of them.
//
// Painting order: background (parent or wallpaper tiles), lines in LinesColor for the kinds the
// options switch on, then the cells. Cells of a transparent or wallpapered grid are not filled
// unless fixed (and FixedTransparent is off) or selected (and TransparentSelect is off).
// Scrolling never moves pixels: the host grid paints the whole grid again, so the cells are
// drawn anew over the unmoved background and nothing smears.
#pragma once
#include "host/grids/DrawGrid.h"
#include "host/grids/InplaceEdit.h"
#include "host/grids/StringGrid.h"
#include "host/stdctrls/MaskEdit.h"

class TGraphic;
class TvxBitmap;

// What the in-place editor asks the grid it edits in.
class TvxEditHost {
public:
    virtual bool EditTransparent() const = 0;
    virtual TColor EditColor() const = 0;

protected:
    ~TvxEditHost() = default;
};

// Paints what an edit's parent shows at its place, for an edit in transparent mode.
void PaintEditOverParent(TCustomEdit* Edit);

// A masked edit whose text can stand on its parent's background.
class TvxTransparentMaskEdit : public TMaskEdit {
    VX_CLASS(TvxTransparentMaskEdit, TMaskEdit)

    using TMaskEdit::TMaskEdit;

    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);

protected:
    void PaintBackground(const TRect& Rect) override;
    void Change() override;

private:
    bool FTransparent = false;
};

// The cell editor: without border and tab stop; in transparent mode it paints the grid's
// picture under it instead of its colour.
class TvxInplaceEdit : public TInplaceEdit {
    VX_CLASS(TvxInplaceEdit, TInplaceEdit)

    explicit TvxInplaceEdit(TComponent* AOwner);

    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);

    // Takes the grid's transparency and EditColor each time it shows.
    void Move(const TRect& Loc) override;

protected:
    void PaintBackground(const TRect& Rect) override;
    void Change() override;

private:
    bool FTransparent = false;
};

template <class Base>
class TvxGridCore : public Base, public TvxEditHost {
public:
    explicit TvxGridCore(TComponent* AOwner);
    ~TvxGridCore() override;

    // Tiled under the cells when the grid is not transparent; borrowed.
    TvxBitmap* WallPaper() const { return FWallPaper; }
    void SetWallPaper(TvxBitmap* Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    bool FixedTransparent() const { return FFixedTransparent; }
    void SetFixedTransparent(bool Value);
    bool TransparentSelect() const { return FTransparentSelect; }
    void SetTransparentSelect(bool Value);
    TColor SelectColor() const { return FSelectColor; }
    void SetSelectColor(TColor Value);
    TColor SelectTextColor() const { return FSelectTextColor; }
    void SetSelectTextColor(TColor Value);
    TColor LinesColor() const { return FLinesColor; }
    void SetLinesColor(TColor Value);
    TColor InnerColor() const { return FInnerColor; }
    void SetInnerColor(TColor Value);
    TColor OuterColor() const { return FOuterColor; }
    void SetOuterColor(TColor Value);
    bool UseFrameFocus() const { return FUseFrameFocus; }
    void SetUseFrameFocus(bool Value);
    TColor FocusFrameInnerColor() const { return FFocusFrameInnerColor; }
    void SetFocusFrameInnerColor(TColor Value);
    TColor FocusFrameOuterColor() const { return FFocusFrameOuterColor; }
    void SetFocusFrameOuterColor(TColor Value);
    TColor EditColor() const override { return FEditColor; }
    void SetEditColor(TColor Value);

    bool EditTransparent() const override { return FTransparent || FWallPaper; }
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

protected:
    void Paint() override;
    TInplaceEdit* CreateEditor() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // The wallpaper's picture when it holds one of some size.
    TGraphic* WallGraphic() const;

private:
    template <class T>
    void Change(T& Field, T Value);
    void PaintBackground();
    void PaintLines(const TGridGeometry& G);
    void PaintCells(const TGridGeometry& G, const TRect& Clip);
    void PaintFocus(const TRect& Rect);

    TvxBitmap* FWallPaper = nullptr;
    bool FTransparent = false, FFixedTransparent = false, FTransparentSelect = false;
    TColor FSelectColor = clHighlight, FSelectTextColor = clLime, FLinesColor = clBlack;
    TColor FInnerColor = clBtnHighlight, FOuterColor = clBtnShadow;
    bool FUseFrameFocus = false;
    TColor FFocusFrameInnerColor = clBtnHighlight, FFocusFrameOuterColor = clBtnShadow;
    TColor FEditColor = clWindow;
};

extern template class TvxGridCore<TDrawGrid>;
extern template class TvxGridCore<TStringGrid>;

class TvxDrawGrid : public TvxGridCore<TDrawGrid> {
    VX_CLASS(TvxDrawGrid, TDrawGrid)

    explicit TvxDrawGrid(TComponent* AOwner) : TvxGridCore(AOwner) {}
};

class TvxStringGrid : public TvxGridCore<TStringGrid> {
    VX_CLASS(TvxStringGrid, TStringGrid)

    explicit TvxStringGrid(TComponent* AOwner) : TvxGridCore(AOwner) {}

protected:
    // The text in SelectTextColor for a selected cell, over the cell (hollow brush), then OnDrawCell.
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
};
