/*
 * TCustomGrid keeps the grid's state: counts and sizes in two TGridSizes, the fixed counts, the
 * view's top-left, the current cell, the anchor and the options. Layout is derived on demand from
 * Geometry and never cached. Setters check their input, change state and call Revalidate, which
 * settles the scroll bars, clamps the view and cells, and repaints. Keyboard, mouse, wheel and
 * scroll-bar input all end in FocusCell or MoveTopLeft, while the window procedure routes bar
 * presses and shifts mouse coordinates into the client area. An in-place editor is made on first
 * need and placed by UpdateEdit; virtual hooks let descendants supply text, veto cells and hear
 * about changes.
 */
#include "host/grids/Grids.h"

#include "host/ClassInfo.h"
#include "host/grids/InplaceEdit.h"
#include "host/stdctrls/Published.h"
#include "platform/Gdi.h"

#include <algorithm>

namespace {

// How close to a line the pointer must be to size a row or column.
constexpr int kSizingTolerance = 2;
// SetGridLineWidth clamps into 0 to this value.
constexpr int kMaxLineWidth = 255;
// F2 starts editing the current cell.
constexpr WORD kKeyF2 = 0x71;
// The classic thickness of a scroll bar.
constexpr int kBarSize = 16;

// WM_MOUSEWHEEL lies past this range, so its screen coordinates are never shifted by the client
// offset below.
bool IsMouse(UINT m) { return m >= WM_MOUSEFIRST && m <= WM_MBUTTONDBLCLK; }

// GET_X_LPARAM and GET_Y_LPARAM sign-extend, so negative positions under mouse capture survive the
// shift.
LPARAM Offset(LPARAM l, int dx, int dy) { return MAKELPARAM(GET_X_LPARAM(l) - dx, GET_Y_LPARAM(l) - dy); }

}  // namespace

// Built once on the first call, as C++ initialises a function-local static; Caption is not
// published for grids.
const TClassInfo& TCustomGrid::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c = Unpublish(ClassOf<TCustomGrid>("TCustomGrid"), {"Caption"}).Props({
            Prop("BorderStyle", &TCustomGrid::BorderStyle, &TCustomGrid::SetBorderStyle).Default(bsSingle),
            Prop("ColCount", &TCustomGrid::ColCount, &TCustomGrid::SetColCount).Default(5),
            Prop("DefaultColWidth", &TCustomGrid::DefaultColWidth, &TCustomGrid::SetDefaultColWidth).Default(64),
            Prop("DefaultDrawing", &TCustomGrid::DefaultDrawing, &TCustomGrid::SetDefaultDrawing).Default(true),
            Prop("DefaultRowHeight", &TCustomGrid::DefaultRowHeight, &TCustomGrid::SetDefaultRowHeight)
                .Default(24),
            ColorProp("FixedColor", &TCustomGrid::FixedColor, &TCustomGrid::SetFixedColor).Default(clBtnFace),
            Prop("FixedCols", &TCustomGrid::FixedCols, &TCustomGrid::SetFixedCols).Default(1),
            Prop("RowCount", &TCustomGrid::RowCount, &TCustomGrid::SetRowCount).Default(5),
            Prop("FixedRows", &TCustomGrid::FixedRows, &TCustomGrid::SetFixedRows).Default(1),
            Prop("GridLineWidth", &TCustomGrid::GridLineWidth, &TCustomGrid::SetGridLineWidth).Default(1),
            Prop("Options", &TCustomGrid::Options, &TCustomGrid::SetOptions)
                .Default(TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect}),
            Prop("ScrollBars", &TCustomGrid::ScrollBars, &TCustomGrid::SetScrollBars).Default(ssBoth),
            Prop("TabStop", &TCustomGrid::TabStop, &TCustomGrid::SetTabStop).Default(true),
        });
        // A grid has the window colour of its own.
        for (TPropInfo& p : c.props) {
            // The Color default matches the constructor's SetColor(clWindow), and ParentColor
            // defaults to false.
            if (p.name == "Color") p.hasDefault = true, p.defaultValue = std::int64_t(clWindow);
            if (p.name == "ParentColor") p.defaultValue = false;
        }
        return c;
    }();
    return info;
}

TCustomGrid::TCustomGrid(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle = {csCaptureMouse, csOpaque, csDoubleClicks};
    SetTabStop(true);
    SetColor(clWindow);
    // Both bars share BarScrolled, with the flag naming the axis.
    FHBar.OnScroll = [this](TScrollCode code, int pos) { BarScrolled(false, code, pos); };
    FVBar.OnScroll = [this](TScrollCode code, int pos) { BarScrolled(true, code, pos); };
    // A bar change repaints only that bar's rectangle, and only once a window exists.
    FHBar.OnChange = [this] { if (HandleAllocated()) InvalidateRect(Handle(), &FHBar.Bounds(), FALSE); };
    FVBar.OnChange = [this] { if (HandleAllocated()) InvalidateRect(Handle(), &FVBar.Bounds(), FALSE); };
    // This goes through the grid's own SetBounds, which revalidates when the size changes.
    SetBounds(0, 0, 320, 120);
}

TCustomGrid::~TCustomGrid() {
    // The editor goes first, unhooked, so that nothing it does on its way reaches a grid
    // that is half gone.
    if (TInplaceEdit* editor = FInplaceEdit) {
        FInplaceEdit = nullptr;
        editor->FGrid = nullptr;
        delete editor;
    }
}

// ---- checks and layout ------------------------------------------------------------------

void TCustomGrid::CheckCount(int Value) const {
    // Only the upper bound is checked here; the count setters raise smaller values to 1
    // themselves.
    if (Value > kMaxGridCount) throw EInvalidGridOperation(grid_errors::TooLarge);
}

void TCustomGrid::CheckIndex(int Index, int Count) const {
    if (Index < 0 || Index >= Count) throw EInvalidGridOperation(grid_errors::IndexOutOfRange);
}

POINT TCustomGrid::ClientOffset() const {
    // This 2-pixel offset matches the sunken edge that PaintWindow draws when there is a border.
    const int b = FBorderStyle == bsNone ? 0 : 2;
    return {b, b};
}

TRect TCustomGrid::BarsInner() const {
    const POINT o = ClientOffset();
    // The max keeps the inner rectangle from turning inside out when the control is smaller than
    // its border.
    return {o.x, o.y, std::max<LONG>(o.x, Width() - o.x), std::max<LONG>(o.y, Height() - o.y)};
}

// The client area starts at 0,0, and each shown bar takes kBarSize off its side.
TRect TCustomGrid::ClientRect() const {
    TRect inner = BarsInner();
    if (FShowV) inner.right = std::max(inner.left, inner.right - kBarSize);
    if (FShowH) inner.bottom = std::max(inner.top, inner.bottom - kBarSize);
    return {0, 0, inner.right - inner.left, inner.bottom - inner.top};
}

TGridGeometry TCustomGrid::Geometry() const {
    const TRect c = ClientRect();
    const bool vertLines = FOptions.Contains(goFixedVertLine) || FOptions.Contains(goVertLine);
    const bool horzLines = FOptions.Contains(goFixedHorzLine) || FOptions.Contains(goHorzLine);
    TGridGeometry g;
    // An axis whose fixed and normal line options are both off gets a line width of 0, so its
    // lines take no room.
    g.Cols = {&FColWidths, FFixedCols, FTopLeft.X, vertLines ? FGridLineWidth : 0, int(c.right)};
    g.Rows = {&FRowHeights, FFixedRows, FTopLeft.Y, horzLines ? FGridLineWidth : 0, int(c.bottom)};
    return g;
}

int TCustomGrid::VisibleColCount() const { return std::max(0, Geometry().Cols.VisibleCount()); }
int TCustomGrid::VisibleRowCount() const { return std::max(0, Geometry().Rows.VisibleCount()); }

TRect TCustomGrid::CellRect(int ACol, int ARow) const { return Geometry().CellRect(ACol, ARow); }

void TCustomGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const {
    const TGridCoord c = MouseCoord(X, Y);
    ACol = c.X, ARow = c.Y;
}

TGridCoord TCustomGrid::MouseCoord(int X, int Y) const { return Geometry().MouseToCell(X, Y); }

void TCustomGrid::UpdateScrollBars() {
    // A bar shows when its axis cannot show every cell; one bar takes room from the other
    // axis, so settle the two together.
    bool h = false, v = false;
    // One bar can call for the other: a horizontal bar shortens the rows, which may need a
    // vertical bar, which narrows the columns. The loop stops at the first pass whose needs match
    // what it assumed, and takes at most three passes.
    for (int pass = 0; pass < 3; ++pass) {
        FShowH = h, FShowV = v;
        TGridGeometry g = Geometry();
        // Needs are measured as if scrolled to the start, so they do not depend on the current
        // scroll.
        g.Cols.First = FFixedCols, g.Rows.First = FFixedRows;
        const bool needH = (FScrollBars == ssHorizontal || FScrollBars == ssBoth) && g.Cols.MaxFirst() > FFixedCols;
        const bool needV = (FScrollBars == ssVertical || FScrollBars == ssBoth) && g.Rows.MaxFirst() > FFixedRows;
        if (needH == h && needV == v) break;
        h = needH, v = needV;
    }
    FShowH = h, FShowV = v;
    const TRect inner = BarsInner();
    const TRect c = ClientRect();
    const POINT o = ClientOffset();
    FVBar.SetBounds(v ? TRect{o.x + c.right, inner.top, inner.right, o.y + c.bottom} : TRect{});
    FHBar.SetBounds(h ? TRect{inner.left, o.y + c.bottom, o.x + c.right, inner.bottom} : TRect{});
    const TGridGeometry g = Geometry();
    // Max is maxFirst + page - 1 so the thumb reaches maxFirst: with fixed 1, maxFirst 7 and page
    // 4, the range is 1 to 10 and the position runs up to 7.
    auto range = [](int fixed, int first, int maxFirst, int page) {
        TScrollRange r;
        r.Min = fixed;
        r.PageSize = std::max(1, page);
        r.Max = maxFirst + r.PageSize - 1;
        r.Position = first;
        return r;
    };
    FHBar.SetRange(range(FFixedCols, FTopLeft.X, g.Cols.MaxFirst(), g.Cols.VisibleCount()));
    FVBar.SetRange(range(FFixedRows, FTopLeft.Y, g.Rows.MaxFirst(), g.Rows.VisibleCount()));
}

// The bars are settled first so MaxFirst reflects the current client size. The view, current cell
// and anchor are then clamped, and the bars are set again because the clamp may have changed their
// positions.
void TCustomGrid::Revalidate() {
    UpdateScrollBars();
    const TGridGeometry g = Geometry();
    FTopLeft.X = std::clamp(FTopLeft.X, FFixedCols, std::max(FFixedCols, g.Cols.MaxFirst()));
    FTopLeft.Y = std::clamp(FTopLeft.Y, FFixedRows, std::max(FFixedRows, g.Rows.MaxFirst()));
    auto clampCell = [&](TGridCoord& c) {
        // The clamp relies on FixedCols < ColCount and FixedRows < RowCount, which the count and
        // fixed setters keep.
        c.X = std::clamp(c.X, FFixedCols, ColCount() - 1);
        c.Y = std::clamp(c.Y, FFixedRows, RowCount() - 1);
    };
    clampCell(FCurrent);
    clampCell(FAnchor);
    UpdateScrollBars();
    InvalidateGrid();
    if (FEditorMode) UpdateEdit();
}

void TCustomGrid::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Computed before the inherited call changes Width and Height; a pure move skips revalidation.
    const bool sized = AWidth != Width() || AHeight != Height();
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (sized) Revalidate();
}

// ---- properties -------------------------------------------------------------------------

void TCustomGrid::SetColCount(int Value) {
    CheckCount(Value);
    Value = std::max(1, Value);
    if (Value == ColCount()) return;
    // At least one scrolling column remains: with FixedCols 2, SetColCount(2) leaves FixedCols at
    // 1.
    if (Value <= FFixedCols) FFixedCols = Value - 1;
    ChangeSize(Value, RowCount());
}

void TCustomGrid::SetRowCount(int Value) {
    CheckCount(Value);
    Value = std::max(1, Value);
    if (Value == RowCount()) return;
    if (Value <= FFixedRows) FFixedRows = Value - 1;
    ChangeSize(ColCount(), Value);
}

// The sizes take the new counts before SizeChanged, so the hook sees the new counts alongside the
// old ones it is passed.
void TCustomGrid::ChangeSize(int NewColCount, int NewRowCount) {
    const int oldCols = ColCount(), oldRows = RowCount();
    FColWidths.SetCount(NewColCount);
    FRowHeights.SetCount(NewRowCount);
    SizeChanged(oldCols, oldRows);
    Revalidate();
}

void TCustomGrid::SetFixedCols(int Value) {
    if (Value < 0) throw EInvalidGridOperation(grid_errors::IndexOutOfRange);
    if (Value >= ColCount()) throw EInvalidGridOperation(grid_errors::FixedColTooBig);
    if (Value == FFixedCols) return;
    FFixedCols = Value;
    // A new fixed count sends the view, current cell and anchor to the first scrolling column.
    FTopLeft.X = FCurrent.X = FAnchor.X = Value;
    Revalidate();
}

void TCustomGrid::SetFixedRows(int Value) {
    if (Value < 0) throw EInvalidGridOperation(grid_errors::IndexOutOfRange);
    if (Value >= RowCount()) throw EInvalidGridOperation(grid_errors::FixedRowTooBig);
    if (Value == FFixedRows) return;
    FFixedRows = Value;
    FTopLeft.Y = FCurrent.Y = FAnchor.Y = Value;
    Revalidate();
}

void TCustomGrid::SetDefaultColWidth(int Value) {
    // This returns early only while no cell has its own size; otherwise SetDefault still runs and
    // clears every custom size.
    if (Value == FColWidths.Default() && !FColWidths.Custom()) return;
    // Any negative size means hidden, so negatives are stored as -1.
    FColWidths.SetDefault(std::max(-1, Value));
    SizesChanged(true);
}

void TCustomGrid::SetDefaultRowHeight(int Value) {
    if (Value == FRowHeights.Default() && !FRowHeights.Custom()) return;
    FRowHeights.SetDefault(std::max(-1, Value));
    SizesChanged(false);
}

int TCustomGrid::ColWidths(int Index) const {
    CheckIndex(Index, ColCount());
    return FColWidths.Size(Index);
}

void TCustomGrid::SetColWidths(int Index, int Value) {
    CheckIndex(Index, ColCount());
    Value = std::max(-1, Value);
    if (FColWidths.Size(Index) == Value) return;
    FColWidths.SetSize(Index, Value);
    SizesChanged(true);
}

int TCustomGrid::RowHeights(int Index) const {
    CheckIndex(Index, RowCount());
    return FRowHeights.Size(Index);
}

void TCustomGrid::SetRowHeights(int Index, int Value) {
    CheckIndex(Index, RowCount());
    Value = std::max(-1, Value);
    if (FRowHeights.Size(Index) == Value) return;
    FRowHeights.SetSize(Index, Value);
    SizesChanged(false);
}

// Revalidate runs before the hook, so a descendant sees the settled layout.
void TCustomGrid::SizesChanged(bool Cols) {
    Revalidate();
    if (Cols) ColWidthsChanged();
    else RowHeightsChanged();
}

void TCustomGrid::SetGridLineWidth(int Value) {
    Value = std::clamp(Value, 0, kMaxLineWidth);
    if (Value == FGridLineWidth) return;
    FGridLineWidth = Value;
    Revalidate();
}

void TCustomGrid::SetFixedColor(TColor Value) {
    if (Value == FFixedColor) return;
    FFixedColor = Value;
    InvalidateGrid();
}

void TCustomGrid::SetOptions(TGridOptions Value) {
    if (Value == FOptions) return;
    // The editor is hidden before the options change when goEditing goes away.
    if (!Value.Contains(goEditing)) HideEditor();
    FOptions = Value;
    // Row selection rules editor mode out, as CanEditShow refuses it anyway.
    if (FOptions.Contains(goRowSelect)) FEditorMode = false;
    Revalidate();
    // Otherwise UpdateEdit moves the editor, or hides it when the new options no longer allow it.
    if (FOptions.Contains(goAlwaysShowEditor) && FOptions.Contains(goEditing) && Focused()) ShowEditor();
    else UpdateEdit();
}

void TCustomGrid::SetDefaultDrawing(bool Value) {
    if (Value == FDefaultDrawing) return;
    FDefaultDrawing = Value;
    InvalidateGrid();
}

void TCustomGrid::SetScrollBars(TScrollStyle Value) {
    if (Value == FScrollBars) return;
    FScrollBars = Value;
    Revalidate();
}

void TCustomGrid::SetBorderStyle(TBorderStyle Value) {
    // Any style other than bsNone is stored as bsSingle.
    Value = Value == bsNone ? bsNone : bsSingle;
    if (Value == FBorderStyle) return;
    FBorderStyle = Value;
    Revalidate();
    // The whole window is repainted because the border lies outside the client area that
    // Revalidate repaints.
    Invalidate();
}

// ---- current cell, selection and view ---------------------------------------------------

TGridRect TCustomGrid::Selection() const {
    return SelectionOf(FAnchor, FCurrent, FOptions, FFixedCols, ColCount());
}

void TCustomGrid::SetSelection(const TGridRect& Value) {
    CheckIndex(Value.Left, ColCount());
    CheckIndex(Value.Right, ColCount());
    CheckIndex(Value.Top, RowCount());
    CheckIndex(Value.Bottom, RowCount());
    // The block must lie in the scrolling cells and be given in order; the anchor becomes its
    // top-left corner and the current cell its bottom-right.
    if (Value.Left < FFixedCols || Value.Top < FFixedRows || Value.Right < Value.Left || Value.Bottom < Value.Top)
        throw EInvalidGridOperation(grid_errors::IndexOutOfRange);
    const TGridRect old = Selection();
    FAnchor = {Value.Left, Value.Top};
    FCurrent = {Value.Right, Value.Bottom};
    SelectionMoved(old);
}

void TCustomGrid::SetCol(int Value) {
    if (Value < FFixedCols || Value >= ColCount()) throw EInvalidGridOperation(grid_errors::IndexOutOfRange);
    // This goes through FocusCell, so SelectCell can veto it silently and the range collapses to
    // the new cell.
    if (Value != FCurrent.X) FocusCell(Value, FCurrent.Y, true);
}

void TCustomGrid::SetRow(int Value) {
    if (Value < FFixedRows || Value >= RowCount()) throw EInvalidGridOperation(grid_errors::IndexOutOfRange);
    if (Value != FCurrent.Y) FocusCell(FCurrent.X, Value, true);
}

void TCustomGrid::SetTopRow(int Value) { MoveTopLeft(FTopLeft.X, Value); }
void TCustomGrid::SetLeftCol(int Value) { MoveTopLeft(Value, FTopLeft.Y); }

// The veto comes first, and a vetoed cell returns false with nothing changed. The old selection is
// captured before the move so SelectionMoved can compare against it. The editor is hidden, and
// Click and the always-shown editor are triggered, only when the cell really changes.
bool TCustomGrid::FocusCell(int ACol, int ARow, bool MoveAnchor) {
    if (!SelectCell(ACol, ARow)) return false;
    const TGridRect old = Selection();
    const bool moved = ACol != FCurrent.X || ARow != FCurrent.Y;
    if (moved) HideEditor();
    FCurrent = {ACol, ARow};
    // Without range selection the anchor always follows the current cell.
    if (MoveAnchor || !FOptions.Contains(goRangeSelect)) FAnchor = FCurrent;
    // Bring the cell into view (with row selection, only its row matters).
    const TGridGeometry g = Geometry();
    // With row selection the horizontal scroll is left as it is.
    const int left = FOptions.Contains(goRowSelect) ? FTopLeft.X : g.Cols.FirstToShow(ACol);
    MoveTopLeft(left, g.Rows.FirstToShow(ARow));
    SelectionMoved(old);
    if (moved) {
        Click();
        if (FOptions.Contains(goAlwaysShowEditor)) ShowEditor();
    }
    return true;
}

void TCustomGrid::SelectionMoved(const TGridRect& OldSelection) {
    // An unchanged block means only the focus moved, so only the current cell is repainted.
    if (!(OldSelection == Selection())) InvalidateGrid();
    else InvalidateCell(FCurrent.X, FCurrent.Y);
}

// This clamps to the scrollable range and returns before any hook when nothing changes. The bars
// are updated before the repaint, and the editor follows its cell.
void TCustomGrid::MoveTopLeft(int ALeft, int ATop) {
    const TGridGeometry g = Geometry();
    ALeft = std::clamp(ALeft, FFixedCols, std::max(FFixedCols, g.Cols.MaxFirst()));
    ATop = std::clamp(ATop, FFixedRows, std::max(FFixedRows, g.Rows.MaxFirst()));
    if (ALeft == FTopLeft.X && ATop == FTopLeft.Y) return;
    const TGridCoord old = FTopLeft;
    FTopLeft = {ALeft, ATop};
    UpdateScrollBars();
    TopLeftMoved(old);
    UpdateEdit();
    TopLeftChanged();
}

void TCustomGrid::TopLeftMoved(const TGridCoord&) {
    // The bars' thumbs moved too, and their bounds are already in window coordinates.
    InvalidateGrid();
    if (HandleAllocated()) {
        InvalidateRect(Handle(), &FHBar.Bounds(), FALSE);
        InvalidateRect(Handle(), &FVBar.Bounds(), FALSE);
    }
}

TGridNavState TCustomGrid::NavState() const {
    const TGridGeometry g = Geometry();
    TGridNavState s;
    s.Current = FCurrent;
    s.TopLeft = FTopLeft;
    s.ColCount = ColCount(), s.RowCount = RowCount();
    s.FixedCols = FFixedCols, s.FixedRows = FFixedRows;
    // Page sizes may be 0 here; NavigateByKey raises them to 1.
    s.PageCols = g.Cols.VisibleCount(), s.PageRows = g.Rows.VisibleCount();
    s.MaxLeftCol = g.Cols.MaxFirst(), s.MaxTopRow = g.Rows.MaxFirst();
    s.Options = FOptions;
    return s;
}

// ---- row and column edits ---------------------------------------------------------------

void TCustomGrid::MoveColumn(int FromIndex, int ToIndex) {
    CheckIndex(FromIndex, ColCount());
    CheckIndex(ToIndex, ColCount());
    if (FromIndex == ToIndex) return;
    HideEditor();
    FColWidths.Move(FromIndex, ToIndex);
    ColumnMoved(FromIndex, ToIndex);
    Revalidate();
}

void TCustomGrid::MoveRow(int FromIndex, int ToIndex) {
    CheckIndex(FromIndex, RowCount());
    CheckIndex(ToIndex, RowCount());
    if (FromIndex == ToIndex) return;
    HideEditor();
    FRowHeights.Move(FromIndex, ToIndex);
    RowMoved(FromIndex, ToIndex);
    Revalidate();
}

void TCustomGrid::DeleteColumn(int ACol) {
    CheckIndex(ACol, ColCount());
    // At least one scrolling column must remain after the deletion.
    if (ColCount() - 1 <= FFixedCols) throw EInvalidGridOperation(grid_errors::TooManyDeleted);
    // The column goes last, and the count drops it.
    MoveColumn(ACol, ColCount() - 1);
    SetColCount(ColCount() - 1);
}

void TCustomGrid::DeleteRow(int ARow) {
    CheckIndex(ARow, RowCount());
    // At least one scrolling row must remain; the row is moved last and then the count drops it,
    // as for columns.
    if (RowCount() - 1 <= FFixedRows) throw EInvalidGridOperation(grid_errors::TooManyDeleted);
    MoveRow(ARow, RowCount() - 1);
    SetRowCount(RowCount() - 1);
}

// ---- hooks for descendants ------------------------------------------------------------

bool TCustomGrid::SelectCell(int, int) { return true; }
std::string TCustomGrid::GetEditText(int, int) { return std::string(); }
void TCustomGrid::SetEditText(int, int, const std::string&) {}
std::string TCustomGrid::GetEditMask(int, int) { return std::string(); }
void TCustomGrid::ColumnMoved(int, int) {}
void TCustomGrid::RowMoved(int, int) {}
void TCustomGrid::ColWidthsChanged() {}
void TCustomGrid::RowHeightsChanged() {}
void TCustomGrid::TopLeftChanged() {}
void TCustomGrid::SizeChanged(int, int) {}

// ---- invalidation ------------------------------------------------------------------------

void TCustomGrid::InvalidateClientRect(const TRect& Rect) {
    // Converts client coordinates to window ones, since the window includes the border; does
    // nothing before a handle exists.
    if (!HandleAllocated()) return;
    const POINT o = ClientOffset();
    TRect r = Rect;
    OffsetRect(&r, o.x, o.y);
    InvalidateRect(Handle(), &r, FALSE);
}

void TCustomGrid::InvalidateCell(int ACol, int ARow) {
    TRect r = CellRect(ACol, ARow);
    // With the lines around it, where the focus mark may reach.
    InflateRect(&r, FGridLineWidth, FGridLineWidth);
    InvalidateClientRect(r);
}

void TCustomGrid::InvalidateRow(int ARow) {
    const TRect c = ClientRect();
    // The cell gives only the row's vertical extent, which is then widened to the full client
    // width.
    TRect r = CellRect(FFixedCols > 0 ? 0 : FTopLeft.X, ARow);
    r.left = 0, r.right = c.right;
    InflateRect(&r, 0, FGridLineWidth);
    InvalidateClientRect(r);
}

void TCustomGrid::InvalidateCol(int ACol) {
    const TRect c = ClientRect();
    TRect r = CellRect(ACol, FFixedRows > 0 ? 0 : FTopLeft.Y);
    r.top = 0, r.bottom = c.bottom;
    InflateRect(&r, FGridLineWidth, 0);
    InvalidateClientRect(r);
}

void TCustomGrid::InvalidateGrid() { InvalidateClientRect(ClientRect()); }

// ---- the in-place editor -----------------------------------------------------------------

TInplaceEdit* TCustomGrid::CreateEditor() { return new TInplaceEdit(this); }

// The editor's own focus counts, so the editor stays while it holds the focus.
bool TCustomGrid::CanEditShow() {
    return FOptions.Contains(goEditing) && !FOptions.Contains(goRowSelect) && FEditorMode &&
           !ComponentState().Contains(csDesigning) && HandleAllocated() &&
           (FOptions.Contains(goAlwaysShowEditor) || Focused() ||
            (FInplaceEdit && FInplaceEdit->Focused()));
}

bool TCustomGrid::EditorShowing() const { return FInplaceEdit && FInplaceEdit->Visible() && FEditorMode; }

void TCustomGrid::SetEditorMode(bool Value) {
    if (Value) ShowEditor();
    else if (!FOptions.Contains(goAlwaysShowEditor)) HideEditor();
}

void TCustomGrid::ShowEditor() {
    if (!FOptions.Contains(goEditing) || FOptions.Contains(goRowSelect)) return;
    FEditorMode = true;
    UpdateEdit();
}

void TCustomGrid::ShowEditorChar(char Ch) {
    ShowEditor();
    if (!EditorShowing()) return;
    // The typed character replaces the editor's selected text.
    FInplaceEdit->SetSelText(std::string(1, Ch));
}

void TCustomGrid::HideEditor() {
    FEditorMode = false;
    if (!FInplaceEdit || !FInplaceEdit->Visible()) return;
    const bool hadFocus = FInplaceEdit->Focused();
    FInplaceEdit->Hide();
    // Focus goes back to the grid so that keyboard focus does not stay on a hidden window.
    if (hadFocus && CanFocus()) SetFocus();
}

void TCustomGrid::UpdateEdit() {
    // Hiding or moving the editor can lead back here through focus changes. The guard stops that,
    // and Done clears the flag on every exit, exceptions included.
    if (FInEditUpdate) return;
    FInEditUpdate = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{FInEditUpdate};
    const TRect cell = CellRect(FCurrent.X, FCurrent.Y);
    // No editor is shown where editing is not allowed or the cell's rectangle is empty.
    if (!CanEditShow() || cell.right <= cell.left || cell.bottom <= cell.top) {
        if (FInplaceEdit && FInplaceEdit->Visible()) {
            const bool hadFocus = FInplaceEdit->Focused();
            FInplaceEdit->Hide();
            if (hadFocus && CanFocus()) SetFocus();
        }
        return;
    }
    if (!FInplaceEdit) {
        FInplaceEdit = CreateEditor();
        FInplaceEdit->SetParent(this);
    }
    // Contents are loaded only when the editor becomes visible, so text being typed survives
    // repositioning while scrolling.
    if (!FInplaceEdit->Visible()) FInplaceEdit->UpdateContents();
    const POINT o = ClientOffset();
    TRect r = cell;
    // The editor is a child window placed in window coordinates, hence the border offset.
    OffsetRect(&r, o.x, o.y);
    FInplaceEdit->Move(r);
}

void TCustomGrid::UpdateText() {
    if (FInplaceEdit) SetEditText(FCurrent.X, FCurrent.Y, FInplaceEdit->Text());
}

// ---- keyboard ------------------------------------------------------------------------------

void TCustomGrid::KeyDown(WORD& Key, TShiftState Shift) {
    TCustomControl::KeyDown(Key, Shift);
    // A Key zeroed by the inherited handling means the key is already consumed.
    if (!Key) return;
    // F2 or Enter without modifiers opens the editor with the caret at the end; if the editor
    // already shows, the key passes on.
    if ((Key == kKeyF2 || Key == VK_RETURN) && Shift.Empty() && FOptions.Contains(goEditing)) {
        if (!EditorShowing()) {
            ShowEditor();
            if (EditorShowing()) FInplaceEdit->SetSelStart(int(FInplaceEdit->Text().size()));
            Key = 0;
        }
        return;
    }
    const TGridKeyMove m = NavigateByKey(Key, Shift, NavState());
    if (!m.Handled) return;
    Key = 0;
    // The view moves first, so FocusCell scrolls further only when the cell is still out of view,
    // and a page move keeps the cell's screen position. Extend keeps the anchor where it is.
    MoveTopLeft(m.TopLeft.X, m.TopLeft.Y);
    if (!(m.Current == FCurrent)) FocusCell(m.Current.X, m.Current.Y, !m.Extend);
}

void TCustomGrid::KeyPress(char& Key) {
    TCustomControl::KeyPress(Key);
    if (!Key) return;
    if (EditorShowing()) {
        // Typed before the editor took the focus: it belongs to the editor all the same.
        FInplaceEdit->Perform(WM_CHAR, WPARAM(static_cast<unsigned char>(Key)), 0);
        Key = 0;
        return;
    }
    const unsigned char ch = static_cast<unsigned char>(Key);
    // Control characters below 32 never open the editor.
    if (ch >= 32 && FOptions.Contains(goEditing) && CanEditAcceptKey(Key)) {
        ShowEditorChar(Key);
        Key = 0;
    }
}

void TCustomGrid::DoExit() {
    TCustomControl::DoExit();
    // Focus gone to the editor is still the grid's.
    HWND now = GetFocus();
    if (FInplaceEdit && FInplaceEdit->HandleAllocated() && now == FInplaceEdit->Handle()) return;
    if (!FOptions.Contains(goAlwaysShowEditor)) HideEditor();
    // Repaints the current cell so the focus mark goes away.
    InvalidateCell(FCurrent.X, FCurrent.Y);
}

// ---- mouse ------------------------------------------------------------------------------

void TCustomGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    FLastMouse = {X, Y};
    // Taken before SetFocus, so a click on the current cell opens the editor only when the grid
    // already had focus; a first click just focuses.
    const bool hadFocus = Focused() || (FInplaceEdit && FInplaceEdit->Focused());
    if (!ComponentState().Contains(csDesigning) && CanFocus() && !Focused()) SetFocus();
    if (Button == mbLeft && !Shift.Contains(ssDouble)) {
        const TGridGeometry g = Geometry();
        const TGridCoord cell = g.MouseToCell(X, Y);
        // Column lines size only from within the fixed rows, and row lines only from within the
        // fixed columns. The checks run in order of priority: column sizing, row sizing, moving,
        // then selecting.
        const bool inFixedRows = Y < g.Rows.FixedExtent(), inFixedCols = X < g.Cols.FixedExtent();
        int line = -1;
        if (FOptions.Contains(goColSizing) && inFixedRows && (line = g.Cols.SizingLine(X, kSizingTolerance)) >= 0) {
            FGridState = gsColSizing;
            FSizingIndex = line;
            TCellSpan s;
            g.Cols.Span(line, s);
            // The grab offset keeps the line under the pointer. For example, a line ending at 100
            // grabbed at 101 gives an offset of 1; moving to 131 with a span start of 36 makes the
            // width 131 - 1 - 36 = 94.
            FSizingOffset = X - s.End;
        } else if (FOptions.Contains(goRowSizing) && inFixedCols &&
                   (line = g.Rows.SizingLine(Y, kSizingTolerance)) >= 0) {
            FGridState = gsRowSizing;
            FSizingIndex = line;
            TCellSpan s;
            g.Rows.Span(line, s);
            FSizingOffset = Y - s.End;
        } else if (cell.X < 0) {
            // Outside the cells.
        } else if (cell.Y < FFixedRows && cell.X >= FFixedCols && FOptions.Contains(goColMoving)) {
            FGridState = gsColMoving;
            FMoveIndex = FMovePos = cell.X;
        } else if (cell.X < FFixedCols && cell.Y >= FFixedRows && FOptions.Contains(goRowMoving)) {
            FGridState = gsRowMoving;
            FMoveIndex = FMovePos = cell.Y;
        } else if (cell.X >= FFixedCols && cell.Y >= FFixedRows) {
            if (hadFocus && cell == FCurrent && FOptions.Contains(goEditing) && !Shift.Contains(ssShift)) {
                ShowEditor();
            } else {
                const bool extend = Shift.Contains(ssShift) && FOptions.Contains(goRangeSelect);
                FocusCell(cell.X, cell.Y, !extend);
                // Later moves extend the selection from here until release.
                FGridState = gsSelecting;
            }
        }
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TCustomGrid::MouseMove(TShiftState Shift, int X, int Y) {
    const TGridGeometry g = Geometry();
    // FLastMouse is updated on every way out of the method, after gsSelecting has compared against
    // it.
    struct Remember {
        POINT& last;
        int x, y;
        ~Remember() { last = {x, y}; }
    } remember{FLastMouse, X, Y};
    switch (FGridState) {
    case gsSelecting: {
        // A move that is no move (the view may have scrolled under a still pointer) selects nothing.
        if (X == FLastMouse.x && Y == FLastMouse.y) break;
        // Past the edge, the next cell beyond it: the view follows the pointer out.
        const TRect c = ClientRect();
        int col = g.Cols.CellAt(std::clamp<int>(X, 0, c.right - 1));
        int row = g.Rows.CellAt(std::clamp<int>(Y, 0, c.bottom - 1));
        // Past the right edge the column is one after the last one shown, capped at the last
        // column; past the left edge it is the one before the view's first, floored at FFixedCols.
        // For example, with FTopLeft.X 5 and X < 0 the column is 4.
        if (X >= c.right && col >= 0) col = std::min(col + 1, ColCount() - 1);
        if (Y >= c.bottom && row >= 0) row = std::min(row + 1, RowCount() - 1);
        if (X < 0 && col >= FFixedCols) col = std::max(FFixedCols, FTopLeft.X - 1);
        if (Y < 0 && row >= FFixedRows) row = std::max(FFixedRows, FTopLeft.Y - 1);
        // A pointer over the fixed area or outside the cells lands on the first visible scrolling
        // cell instead.
        if (col < FFixedCols || row < FFixedRows) {
            col = std::max(col, FTopLeft.X);
            row = std::max(row, FTopLeft.Y);
        }
        if (FOptions.Contains(goRangeSelect) && !(TGridCoord{col, row} == FCurrent)) FocusCell(col, row, false);
        break;
    }
    case gsColSizing:
    case gsRowSizing: {
        const bool cols = FGridState == gsColSizing;
        TCellSpan s;
        if ((cols ? g.Cols : g.Rows).Span(FSizingIndex, s)) {
            // The size never drops below 1, so a drag cannot hide a cell. Each move goes through
            // the setter and revalidates.
            const int size = std::max(1, (cols ? X : Y) - FSizingOffset - s.Start);
            if (cols) SetColWidths(FSizingIndex, size);
            else SetRowHeights(FSizingIndex, size);
        }
        break;
    }
    case gsColMoving:
    case gsRowMoving: {
        const bool cols = FGridState == gsColMoving;
        const int at = cols ? g.Cols.CellAt(X) : g.Rows.CellAt(Y);
        // Only scrolling positions count; over the fixed cells or outside them, the last position
        // is kept.
        if (at >= (cols ? FFixedCols : FFixedRows)) FMovePos = at;
        break;
    }
    default: {
        // Show where a line can be dragged.
        const bool colLine = FOptions.Contains(goColSizing) && Y < g.Rows.FixedExtent() &&
                             g.Cols.SizingLine(X, kSizingTolerance) >= 0;
        const bool rowLine = !colLine && FOptions.Contains(goRowSizing) && X < g.Cols.FixedExtent() &&
                             g.Rows.SizingLine(Y, kSizingTolerance) >= 0;
        if (colLine) SetCursorShape(PointerShape::SizeWE);
        else if (rowLine) SetCursorShape(PointerShape::SizeNS);
        break;
    }
    }
    TCustomControl::MouseMove(Shift, X, Y);
}

void TCustomGrid::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // The state is reset before moving, and all indices go back to -1 afterwards.
    const TGridState state = FGridState;
    FGridState = gsNormal;
    if (state == gsColMoving && FMovePos != FMoveIndex) MoveColumn(FMoveIndex, FMovePos);
    if (state == gsRowMoving && FMovePos != FMoveIndex) MoveRow(FMoveIndex, FMovePos);
    FMoveIndex = FMovePos = FSizingIndex = -1;
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TCustomGrid::DblClick() {
    if (FOptions.Contains(goEditing) && !FOptions.Contains(goRowSelect)) ShowEditor();
    TCustomControl::DblClick();
}

// ---- scroll bars ------------------------------------------------------------------------

void TCustomGrid::BarScrolled(bool Vertical, TScrollCode Code, int Pos) {
    const TGridGeometry g = Geometry();
    const int first = Vertical ? FTopLeft.Y : FTopLeft.X;
    const int page = std::max(1, (Vertical ? g.Rows : g.Cols).VisibleCount());
    int to = first;
    switch (Code) {
    case scLineUp: to = first - 1; break;
    case scLineDown: to = first + 1; break;
    case scPageUp: to = first - page; break;
    case scPageDown: to = first + page; break;
    case scTrack:
        // Without thumb tracking, drag steps are ignored and only the final scPosition moves the
        // view.
        if (!FOptions.Contains(goThumbTracking)) return;
        to = Pos;
        break;
    case scPosition: to = Pos; break;
    // Both ends are pushed past any valid index, and MoveTopLeft clamps them to the fixed count
    // and to MaxFirst.
    case scTop: to = 0; break;
    case scBottom: to = RowCount() + ColCount(); break;
    default: return;
    }
    if (Vertical) MoveTopLeft(FTopLeft.X, to);
    else MoveTopLeft(to, FTopLeft.Y);
}

// ---- messages ------------------------------------------------------------------------------

void TCustomGrid::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case WM_GETDLGCODE:
        // Tab is wanted only with goTabs, matching NavigateByKey.
        Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | (FOptions.Contains(goTabs) ? DLGC_WANTTAB : 0);
        return;
    case WM_ERASEBKGND:
        // Painting covers every pixel.
        Message.Result = 1;
        return;
    case WM_SETFOCUS:
        TCustomControl::WndProc(Message);
        if (FOptions.Contains(goAlwaysShowEditor) && FOptions.Contains(goEditing)) ShowEditor();
        InvalidateCell(FCurrent.X, FCurrent.Y);
        return;
    case WM_MOUSEWHEEL: {
        const int delta = short(HIWORD(Message.WParam));
        // The wheel moves the current row one step, down for a negative delta, within the
        // scrolling rows; the view follows through FocusCell.
        const int row = std::clamp(FCurrent.Y + (delta < 0 ? 1 : -1), FFixedRows, RowCount() - 1);
        if (delta != 0 && row != FCurrent.Y) FocusCell(FCurrent.X, row, true);
        Message.Result = 1;
        return;
    }
    default: break;
    }
    if (IsMouse(Message.Msg)) {
        const POINT p{Message.XPos(), Message.YPos()};
        // The scroll bars take their presses and keep the mouse until the release.
        if (FBarDown) {
            if (Message.Msg == WM_MOUSEMOVE) FBarDown->MouseMove(p);
            if (Message.Msg == WM_LBUTTONUP) {
                TControlScrollBar* bar = FBarDown;
                FBarDown = nullptr;
                bar->MouseUp(p);
                ReleaseCapture();
            }
            return;
        }
        if (Message.Msg == WM_LBUTTONDOWN || Message.Msg == WM_LBUTTONDBLCLK) {
            for (TControlScrollBar* bar : {&FVBar, &FHBar}) {
                // Only bars that are showing are tested, the vertical one first.
                if ((bar == &FVBar ? FShowV : FShowH) && bar->MouseDown(p)) {
                    FBarDown = bar;
                    // Capture keeps drags that leave the window reaching the bar.
                    SetCapture(Handle());
                    return;
                }
            }
        }
        // Everything else sees client coordinates.
        const POINT o = ClientOffset();
        // The inherited handling and MouseDown see the same coordinates that Geometry uses.
        Message.LParam = Offset(Message.LParam, o.x, o.y);
    }
    // Capture taken by another window in mid-drag cancels the bar; LParam names the window gaining
    // capture.
    if (Message.Msg == WM_CAPTURECHANGED && FBarDown && reinterpret_cast<HWND>(Message.LParam) != Handle()) {
        FBarDown->Cancel();
        FBarDown = nullptr;
    }
    TCustomControl::WndProc(Message);
}

// ---- streaming ------------------------------------------------------------------------------

void TCustomGrid::ReadSizes(TReader& Reader, bool Cols) {
    // Sizes for as many rows (columns) as the grid has; what is beyond is ignored.
    Reader.ReadListBegin();
    int i = 0;
    while (!Reader.EndOfList()) {
        const std::int64_t v = Reader.ReadInteger();
        // Stored values are clamped into -1 to the int maximum.
        const int size = int(std::clamp<std::int64_t>(v, -1, 0x7FFFFFFF));
        // Writing to TGridSizes directly skips a revalidation per entry, and one Revalidate runs
        // at the end; the counts must already be read.
        if (Cols && i < ColCount()) FColWidths.SetSize(i, size);
        if (!Cols && i < RowCount()) FRowHeights.SetSize(i, size);
        ++i;
    }
    Reader.ReadListEnd();
    Revalidate();
}

void TCustomGrid::WriteSizes(TWriter& Writer, bool Cols) const {
    const TGridSizes& s = Cols ? FColWidths : FRowHeights;
    Writer.WriteListBegin();
    // Every cell's size is written, default ones included.
    for (int i = 0; i < s.Count(); ++i) Writer.WriteInteger(s.Size(i));
    Writer.WriteListEnd();
}

void TCustomGrid::DefineProperties(TFiler& Filer) {
    TCustomControl::DefineProperties(Filer);
    Filer.DefineProperty(
        "ColWidths", [this](TReader& r) { ReadSizes(r, true); }, [this](TWriter& w) { WriteSizes(w, true); },
        FColWidths.Custom());
    Filer.DefineProperty(
        "RowHeights", [this](TReader& r) { ReadSizes(r, false); }, [this](TWriter& w) { WriteSizes(w, false); },
        FRowHeights.Custom());
}
