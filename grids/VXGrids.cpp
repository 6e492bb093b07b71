// Registration of the transparent grids and the string grid's text.
#include "grids/VXGrids.h"

#include "framework/Quillon.h"
#include "host/ClassInfo.h"
#include "host/graphics/Canvas.h"
#include "platform/Gdi.h"
#include "platform/GdiGuards.h"

namespace {


// The properties the transparent grids add, in their published order.
template <class C>
TClassInfo WithLook(TClassInfo&& Info) {
    // C is the core type, so the member pointers refer to TvxGridCore. The defaults match that
    // class's in-class initialisers.
    return std::move(Info).Props({
        Prop("WallPaper", &C::WallPaper, &C::SetWallPaper),
        Prop("Transparent", &C::Transparent, &C::SetTransparent).Default(false),
        Prop("FixedTransparent", &C::FixedTransparent, &C::SetFixedTransparent).Default(false),
        Prop("TransparentSelect", &C::TransparentSelect, &C::SetTransparentSelect).Default(false),
        ColorProp("SelectColor", &C::SelectColor, &C::SetSelectColor).Default(clHighlight),
        ColorProp("SelectTextColor", &C::SelectTextColor, &C::SetSelectTextColor).Default(clLime),
        ColorProp("LinesColor", &C::LinesColor, &C::SetLinesColor).Default(clBlack),
        ColorProp("InnerColor", &C::InnerColor, &C::SetInnerColor).Default(clBtnHighlight),
        ColorProp("OuterColor", &C::OuterColor, &C::SetOuterColor).Default(clBtnShadow),
        Prop("UseFrameFocus", &C::UseFrameFocus, &C::SetUseFrameFocus).Default(false),
        ColorProp("FocusFrameInnerColor", &C::FocusFrameInnerColor, &C::SetFocusFrameInnerColor)
            .Default(clBtnHighlight),
        ColorProp("FocusFrameOuterColor", &C::FocusFrameOuterColor, &C::SetFocusFrameOuterColor)
            .Default(clBtnShadow),
        ColorProp("EditColor", &C::EditColor, &C::SetEditColor).Default(clWindow),
    });
}

}  // namespace

const TClassInfo& TvxDrawGrid::StaticClass() {
    // The host grid's class information is extended once, on the first call, with the look
    // properties.
    static const TClassInfo info = WithLook<TvxGridCore<TDrawGrid>>(ClassOf<TvxDrawGrid>("TvxDrawGrid"));
    return info;
}
VX_REGISTER_CLASS(TvxDrawGrid);

const TClassInfo& TvxStringGrid::StaticClass() {
    static const TClassInfo info = WithLook<TvxGridCore<TStringGrid>>(ClassOf<TvxStringGrid>("TvxStringGrid"));
    return info;
}
VX_REGISTER_CLASS(TvxStringGrid);

// The text is drawn with a hollow brush, so the fill already done by PaintCells, or the
// background, stays under it.
void TvxStringGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
    if (DefaultDrawing()) {
        TCanvas* canvas = Canvas();
        canvas->Brush()->SetStyle(bsClear);
        // Every selected cell gets SelectTextColor here, including the focused cell that
        // PaintCells gave the normal colours.
        if (AState.Contains(gdSelected)) canvas->Font()->SetColor(SelectTextColor());
        // The text is inset by 2 pixels and clipped 2 pixels short of the right and bottom: for a
        // cell 0,0,64,24 it starts at (2, 2) inside 0,0,62,22.
        const TRect clip{ARect.left, ARect.top, ARect.right - 2, ARect.bottom - 2};
        canvas->TextRect(clip, ARect.left + 2, ARect.top + 2, Cells(ACol, ARow));
    }
    // The base drawing runs after the text, even when default drawing is off.
    TDrawGrid::DrawCell(ACol, ARow, ARect, AState);
}
