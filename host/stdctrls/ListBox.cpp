/*
 * Implements the list box declared in ListBox.h and registers TListBox's published properties,
 * with Caption hidden. The items live in a TListItems that reports each change back through
 * ItemInserted, ItemDeleted, ItemsCleared and ItemsChanged. The selection, focus and top index are
 * held by TListSelection. Layout is recomputed on each use and gives the item area, the rows and
 * which scroll bar is needed. ItemRect, ItemAtPos, MaxTopIndex, MakeVisible and the scrolling code
 * all build on it. Variable item heights are cached in FHeights (-1 until measured) and are
 * dropped whenever style, font, order or loading can change them.
 */
#include "host/stdctrls/ListBox.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls/FontMetrics.h"
#include "host/stdctrls/Published.h"
#include "platform/Gdi.h"
#include "platform/GdiGuards.h"

#include <algorithm>
#include <climits>

namespace {
// Thickness of the scroll bar. Layout takes it off the item area's right edge (one column) or
// bottom edge (columns).
constexpr int kBar = 16;

// Sizes that are never negative, so a box smaller than its border counts as 0 high or wide.
int RectHeight(const TRect& r) { return std::max(0, int(r.bottom - r.top)); }
int RectWidth(const TRect& r) { return std::max(0, int(r.right - r.left)); }
} // namespace

VX_PLAIN_CLASS_INFO(TCustomListBox)

const TClassInfo& TListBox::StaticClass() {
    // Built once, on the first call. ItemHeight is published through StoredItemHeight, so
    // FItemHeight is what gets stored, never the measured font height.
    static const TClassInfo info = Unpublish(
        ClassOf<TListBox>("TListBox").Props({
            Prop("BorderStyle", &TListBox::BorderStyle, &TListBox::SetBorderStyle).Default(bsSingle),
            Prop("Columns", &TListBox::Columns, &TListBox::SetColumns).Default(0),
            Prop("ExtendedSelect", &TListBox::ExtendedSelect, &TListBox::SetExtendedSelect).Default(true),
            Prop("IntegralHeight", &TListBox::IntegralHeight, &TListBox::SetIntegralHeight).Default(false),
            Prop("ItemHeight", &TListBox::StoredItemHeight, &TListBox::SetItemHeight).Default(16),
            Prop("Items", &TListBox::Items, &TListBox::SetItems),
            Prop("MultiSelect", &TListBox::MultiSelect, &TListBox::SetMultiSelect).Default(false),
            Prop("Sorted", &TListBox::Sorted, &TListBox::SetSorted).Default(false),
            Prop("Style", &TListBox::Style, &TListBox::SetStyle).Default(lbStandard),
            Prop("TabStop", &TListBox::TabStop, &TListBox::SetTabStop).Default(true),
            Prop("OnDrawItem", &TListBox::OnDrawItem, &TListBox::SetOnDrawItem),
            Prop("OnMeasureItem", &TListBox::OnMeasureItem, &TListBox::SetOnMeasureItem),
        }),
        {"Caption"});
    return info;
}
VX_REGISTER_CLASS(TListBox);

// The items are created before anything else and are given the box as their owner, so they can
// report back. Scroll-bar scrolls go to OnBarScroll, and any other bar change repaints.
TCustomListBox::TCustomListBox(TComponent* AOwner)
    : TCustomControl(AOwner), FItems(std::make_unique<TListItems>(this)) {
    FControlStyle = {csCaptureMouse, csDoubleClicks, csSetCaption};
    SetColor(clWindow);
    SetTabStop(true);
    SetBounds(0, 0, 121, 97);
    FBar.OnScroll = [this](TScrollCode code, int pos) { OnBarScroll(code, pos); };
    FBar.OnChange = [this] { Invalidate(); };
}

TCustomListBox::~TCustomListBox() {
    // The items go first, quietly: they must not tell a box that is half gone.
    FItems.reset();
}

// ---- properties ---------------------------------------------------------------------------

void TCustomListBox::SetStyle(TListBoxStyle Value) {
    if (FStyle == Value) return;
    FStyle = Value;
    // A new style can change every item's height. The measured heights are dropped, and SetBounds
    // runs again so IntegralHeight cuts to the new height.
    FHeights.assign(std::size_t(Count()), -1);
    SetBounds(Left(), Top(), Width(), Height());
    Invalidate();
}

void TCustomListBox::SetBorderStyle(TBorderStyle Value) {
    // Any value other than bsNone is held as bsSingle, so only the two styles occur.
    Value = Value == bsNone ? bsNone : bsSingle;
    if (FBorderStyle == Value) return;
    FBorderStyle = Value;
    Invalidate();
}

std::int32_t TCustomListBox::ItemHeight() const {
    if (FStyle != lbStandard) return FItemHeight;
    // Measured once and kept until CM_FONTCHANGED resets it to -1. It is at least 1, so the layout
    // can always divide by it.
    if (FFontHeight < 0) FFontHeight = std::max(1, MeasureFont(Font()).Height);
    return FFontHeight;
}

void TCustomListBox::SetItemHeight(std::int32_t Value) {
    // Values outside 1..kMaxItemHeight are ignored, so FItemHeight stays a usable divisor.
    if (Value <= 0 || Value > kMaxItemHeight || Value == FItemHeight) return;
    FItemHeight = Value;
    SetBounds(Left(), Top(), Width(), Height());
    Invalidate();
}

void TCustomListBox::SetColumns(std::int32_t Value) {
    // Negative counts become 0 (one column). Calling SetTopIndex with the current top re-clamps it
    // and, with columns, snaps it to a column's first item.
    Value = std::max(0, Value);
    if (FColumns == Value) return;
    FColumns = Value;
    FBar.SetKind(Value ? sbHorizontal : sbVertical);
    SetTopIndex(TopIndex());
    Invalidate();
}

void TCustomListBox::SetMultiSelect(bool Value) {
    FSelection.SetMode(Value, FExtendedSelect);
    Invalidate();
}

void TCustomListBox::SetExtendedSelect(bool Value) {
    FExtendedSelect = Value;
    // The flag is also kept here, so that SetMultiSelect can pass it along.
    FSelection.SetMode(FSelection.MultiSelect(), Value);
    Invalidate();
}

void TCustomListBox::SetSorted(bool Value) {
    if (FSorted == Value) return;
    FSorted = Value;
    // Turning sorting off keeps the current order as it is.
    if (!Value) return;
    // The items move: the selection starts afresh.
    FItems->Sort();
    FSelection.Clear();
    // Calling Insert once per index rebuilds the selection's per-item entries to match Count.
    for (int i = 0; i < Count(); ++i) FSelection.Insert(i);
    FHeights.assign(std::size_t(Count()), -1);
    Invalidate();
}

void TCustomListBox::SetIntegralHeight(bool Value) {
    if (FIntegralHeight == Value) return;
    FIntegralHeight = Value;
    SetBounds(Left(), Top(), Width(), Height());
}

void TCustomListBox::SetItemIndex(int Value) {
    // Any value goes to the selection, but only an existing item is scrolled into view.
    FSelection.SetItemIndex(Value);
    if (Value >= 0 && Value < Count()) MakeVisible(Value);
    Invalidate();
}

bool TCustomListBox::Selected(int Index) const {
    if (Index < 0 || Index >= Count()) throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return FSelection.Selected(Index);
}

void TCustomListBox::SetSelected(int Index, bool Value) {
    if (Index < 0 || Index >= Count()) throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    FSelection.SetSelected(Index, Value);
    Invalidate();
}

void TCustomListBox::SetTopIndex(int Value) {
    const TLayout l = Layout();
    // Clamped to 0..MaxTopIndex. With columns it is also snapped down to a column start: with 4
    // rows, 10 becomes 8.
    Value = std::clamp(Value, 0, MaxTopIndex(l));
    if (FColumns > 0) Value -= Value % std::max(1, l.rows);
    if (Value == TopIndex()) return;
    FSelection.SetTopIndex(Value);
    Invalidate();
}

void TCustomListBox::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Applies only to fixed heights, and not while loading (Loaded calls this again). Example:
    // single border 4, item 16, height 97 → inside 93 → 5 items → 84. A height below one item
    // gives 4 + 16 = 20.
    if (FIntegralHeight && FStyle != lbOwnerDrawVariable && !ComponentState().Contains(csLoading)) {
        const int border = FBorderStyle == bsSingle ? 4 : 0;
        const int h = ItemHeight();
        const int inside = std::max(h, AHeight - border);
        AHeight = border + inside / h * h;
    }
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

// ---- geometry -----------------------------------------------------------------------------

TRect TCustomListBox::InnerRect() const {
    TRect r{0, 0, Width(), Height()};
    // Two pixels a side, the width of the sunken edge Paint draws.
    if (FBorderStyle == bsSingle) InflateRect(&r, -2, -2);
    return r;
}

int TCustomListBox::HeightOf(int Index) {
    // Index must be an item. If the cache size is wrong it is rebuilt whole, losing every measured
    // height.
    if (FStyle != lbOwnerDrawVariable) return ItemHeight();
    if (FHeights.size() != std::size_t(Count())) FHeights.assign(std::size_t(Count()), -1);
    int& h = FHeights[std::size_t(Index)];
    if (h < 0) {
        // OnMeasureItem starts from FItemHeight. Its result is clamped, so 0 becomes 1.
        int measured = FItemHeight;
        MeasureItem(Index, measured);
        h = std::clamp(measured, 1, kMaxItemHeight);
    }
    return h;
}

TCustomListBox::TLayout TCustomListBox::Layout() {
    TLayout l;
    const TRect in = InnerRect();
    l.items = in;
    const int n = Count();
    if (FColumns > 0) {
        const int h = ItemHeight();
        // The horizontal bar is needed when the items take more columns than are shown. Example:
        // inside 93 high, item 16, 20 items, 2 columns → 5 rows → 4 columns, so there is a bar and
        // rows become (93 - 16) / 16 = 4.
        int rows = std::max(1, RectHeight(in) / h);
        if ((n + rows - 1) / rows > FColumns) {
            l.hbar = true;
            l.items.bottom = std::max(l.items.top, l.items.bottom - kBar);
            rows = std::max(1, RectHeight(l.items) / h);
        }
        l.rows = rows;
        l.columnWidth = std::max(1, RectWidth(in) / FColumns);
        return l;
    }
    int total = 0;
    // Summing stops once the inner height is passed, so a long list is not measured in full just
    // to decide on the bar.
    for (int i = 0; i < n && total <= RectHeight(in); ++i) total += HeightOf(i);
    if (total > RectHeight(in)) {
        l.vbar = true;
        l.items.right = std::max(l.items.left, l.items.right - kBar);
    }
    // Whole items shown from the top.
    int used = 0, rows = 0;
    for (int i = TopIndex(); i < n; ++i) {
        used += HeightOf(i);
        if (used > RectHeight(l.items)) break;
        ++rows;
    }
    // Fixed heights count a full page even near the end of the list. Variable heights count only
    // the whole items from the top.
    if (FStyle != lbOwnerDrawVariable) rows = RectHeight(l.items) / ItemHeight();
    l.rows = std::max(1, rows);
    return l;
}

// The largest top index that still fills the area.
int TCustomListBox::MaxTopIndex(const TLayout& L) {
    const int n = Count();
    if (n == 0) return 0;
    if (FColumns > 0) {
        const int columns = (n + L.rows - 1) / L.rows, visible = std::max(1, RectWidth(L.items) / L.columnWidth);
        // Example: 20 items in 4 rows make 5 columns; with 2 visible the result is 3 * 4 = 12.
        return std::max(0, columns - visible) * L.rows;
    }
    if (FStyle != lbOwnerDrawVariable) return std::max(0, n - std::max(1, RectHeight(L.items) / ItemHeight()));
    int used = 0, top = n;
    while (top > 0 && used + HeightOf(top - 1) <= RectHeight(L.items)) used += HeightOf(--top);
    return std::min(top, n - 1);
}

// Whole items shown from the current top, not a full page.
int TCustomListBox::PageItems() { return Layout().rows; }

TRect TCustomListBox::ItemRect(int Index) {
    const TLayout l = Layout();
    const int top = TopIndex();
    if (FColumns > 0) {
        const int h = ItemHeight();
        // The column is counted from the top item's column. Example: rows 4, top 8, index 13 →
        // column 1, row 1.
        const int col = Index / l.rows - top / l.rows, row = Index % l.rows;
        const int x = l.items.left + col * l.columnWidth, y = l.items.top + row * h;
        return {x, y, x + l.columnWidth, y + h};
    }
    // Far from the top the sum is cut where no screen reaches, so it cannot overflow.
    constexpr std::int64_t far = 1 << 24;
    std::int64_t y = l.items.top;
    // Items above the top get a negative y: the heights from Index up to the top are subtracted.
    if (Index >= top)
        for (int k = top; k < Index && y < far; ++k) y += HeightOf(k);
    else
        for (int k = Index; k < top && y > -far; ++k) y -= HeightOf(k);
    // A non-item index, such as 0 in an empty list for the focus rectangle, gets the fixed height.
    const int h = Index >= 0 && Index < Count() ? HeightOf(Index) : ItemHeight();
    return {l.items.left, int(y), l.items.right, int(y + h)};
}

int TCustomListBox::ItemAtPos(TPoint Pos, bool Existing) {
    const TLayout l = Layout();
    if (!PtInRect(&l.items, Pos)) return -1;
    const int n = Count(), top = TopIndex();
    int index = n;
    if (FColumns > 0) {
        // A point in the partial row under the last whole row leaves the index at n.
        const int row = (Pos.y - l.items.top) / ItemHeight();
        if (row < l.rows) index = top + (Pos.x - l.items.left) / l.columnWidth * l.rows + row;
    } else {
        int y = l.items.top;
        // Walks down from the top, summing heights until the point lies above an item's bottom.
        for (int k = top; k < n; ++k) {
            y += HeightOf(k);
            if (Pos.y < y) {
                index = k;
                break;
            }
        }
    }
    // Past the last item: -1 when only existing items count, else Count.
    if (index >= n) return Existing ? -1 : n;
    return index;
}

void TCustomListBox::MakeVisible(int Index) {
    if (Index < 0 || Index >= Count()) return;
    const TLayout l = Layout();
    int top = TopIndex();
    if (FColumns > 0) {
        // Scrolls by whole columns, just far enough that the item's column lies in [first, first +
        // visible).
        const int col = Index / l.rows, visible = std::max(1, RectWidth(l.items) / l.columnWidth);
        int first = top / l.rows;
        if (col < first) first = col;
        else if (col >= first + visible) first = col - visible + 1;
        top = first * l.rows;
    } else if (Index < top) {
        top = Index;
    } else {
        // Move down until the item's bottom is inside (the item itself stays the top at least).
        auto bottom = [&](int from) {
            int y = 0;
            for (int k = from; k <= Index; ++k) y += HeightOf(k);
            return y;
        };
        while (top < Index && bottom(top) > RectHeight(l.items)) ++top;
    }
    SetTopIndex(top);
}

void TCustomListBox::UpdateScrollBars(const TLayout& L) {
    const TRect in = InnerRect();
    const int n = Count();
    // The vertical bar counts items and the horizontal one counts columns. The positions
    // OnBarScroll receives are therefore item or column numbers. With no bar, its bounds and range
    // are left alone.
    if (L.vbar) {
        FBar.SetBounds({L.items.right, in.top, in.right, in.bottom});
        FBar.SetRange({0, std::max(0, n - 1), L.rows, TopIndex()});
    } else if (L.hbar) {
        const int columns = (n + L.rows - 1) / L.rows, visible = std::max(1, RectWidth(L.items) / L.columnWidth);
        FBar.SetBounds({in.left, L.items.bottom, in.right, in.bottom});
        FBar.SetRange({0, std::max(0, columns - 1), visible, TopIndex() / L.rows});
    }
    FBar.SetEnabled(Enabled());
}

void TCustomListBox::OnBarScroll(TScrollCode Code, int Pos) {
    const TLayout l = Layout();
    // With columns, one step is a whole column (rows items), and a page is the number of visible
    // columns.
    const int unit = FColumns > 0 ? l.rows : 1;
    const int page = FColumns > 0 ? std::max(1, RectWidth(l.items) / l.columnWidth) : l.rows;
    const int at = TopIndex() / unit;
    int to = at;
    switch (Code) {
    case scLineUp: to = at - 1; break;
    case scLineDown: to = at + 1; break;
    case scPageUp: to = at - page; break;
    case scPageDown: to = at + page; break;
    case scTrack: case scPosition: to = Pos; break;
    case scTop: to = 0; break;
    // SetTopIndex clamps this to the last top. Halving INT_MAX keeps the later multiplication by
    // unit within int range.
    case scBottom: to = INT_MAX / 2 / unit; break;
    // Other scroll codes change nothing.
    default: return;
    }
    SetTopIndex(std::max(0, to) * unit);
}

// ---- items --------------------------------------------------------------------------------

void TCustomListBox::ItemInserted(int Index) {
    FSelection.Insert(Index);
    // An unmeasured entry is added only when the cache matched the old count. Otherwise HeightOf
    // rebuilds the cache when it next runs.
    if (FStyle == lbOwnerDrawVariable && FHeights.size() + 1 == std::size_t(Count()))
        FHeights.insert(FHeights.begin() + Index, -1);
    Invalidate();
}

void TCustomListBox::ItemDeleted(int Index) {
    FSelection.Delete(Index);
    if (std::size_t(Index) < FHeights.size()) FHeights.erase(FHeights.begin() + Index);
    // The list is shorter now, so the top is clamped again.
    SetTopIndex(TopIndex());
    Invalidate();
}

void TCustomListBox::ItemsCleared() {
    FSelection.Clear();
    FHeights.clear();
    Invalidate();
}

void TCustomListBox::ItemsChanged(int Index) {
    // A changed item is measured again when next needed. Index -1 only repaints.
    if (Index >= 0 && std::size_t(Index) < FHeights.size()) FHeights[std::size_t(Index)] = -1;
    Invalidate();
}

void TCustomListBox::Loaded() {
    TCustomControl::Loaded();
    FHeights.assign(std::size_t(Count()), -1);
    // SetBounds skipped the integral cut while loading; it is applied now.
    SetBounds(Left(), Top(), Width(), Height());
}

// ---- drawing ------------------------------------------------------------------------------

void TCustomListBox::MeasureItem(int Index, int& Height) {
    // Without a handler, Height keeps the value the caller passed in (FItemHeight from HeightOf).
    if (FOnMeasureItem) FOnMeasureItem(this, Index, Height);
}

void TCustomListBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
    if (FStyle != lbStandard && FOnDrawItem) return FOnDrawItem(this, Index, Rect, State);
    Canvas()->FillRect(Rect);
    if (Index < Count()) Canvas()->TextOut(Rect.left + 2, Rect.top, FItems->Strings(Index));
}

void TCustomListBox::CNDrawItem(TDrawItemStruct& Item) {
    // DrawListItem does the setup and the focus rectangle around the call to DrawItem.
    DrawListItem(*this, Item, [&] { DrawItem(Item.itemID, Item.rcItem, Item.itemState); });
}

void TCustomListBox::Paint() {
    HDC dc = Canvas()->Handle();
    RECT all{0, 0, Width(), Height()};
    // The whole control is filled with its colour before the border, the bar and the items.
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(all);
    if (FBorderStyle == bsSingle) DrawEdge(dc, &all, EDGE_SUNKEN, BF_RECT);
    const TLayout l = Layout();
    // The bar is placed and ranged from the same layout the items are drawn with.
    UpdateScrollBars(l);
    if (l.vbar || l.hbar) FBar.Paint(dc);

    // The canvas's tools must not be selected in a saved state, or they could not be freed.
    Canvas()->Refresh();
    const SavedDC saved(dc);
    // Inside the saved DC state, the clip keeps items off the border and the bar.
    IntersectClipRect(dc, l.items.left, l.items.top, l.items.right, l.items.bottom);
    const int n = Count();
    const bool focus = ShowsFocus();
    TOwnerDrawState common;
    if (!Enabled()) common = {odDisabled, odGrayed};
    // An empty focused list still shows where focus is, with a focus-only item (-1) in the first
    // item's place.
    if (n == 0 && focus) {
        TDrawItemStruct item{-1, common + TOwnerDrawState{odFocused}, dc, ItemRect(0)};
        CNDrawItem(item);
    }
    for (int i = TopIndex(); i < n; ++i) {
        const TRect r = ItemRect(i);
        // Items are drawn in order, so the first one starting below (or, with columns, right of)
        // the area ends the loop.
        if (r.top >= l.items.bottom || r.left >= l.items.right) break;
        TOwnerDrawState state = common;
        if (FSelection.Selected(i)) state.Include(odSelected);
        if (focus && i == FSelection.FocusIndex()) state.Include(odFocused);
        TDrawItemStruct item{i, state, dc, r};
        CNDrawItem(item);
    }
    Canvas()->Refresh();
}

// ---- input --------------------------------------------------------------------------------

bool TCustomListBox::SelectByUser(int Index, bool Shift, bool Ctrl, bool Drag) {
    const int focus = FSelection.FocusIndex();
    // A drag extends the selection. A press applies Shift and Ctrl. The result reports a change of
    // selection or of focus.
    const bool changed = Drag ? FSelection.DragTo(Index) : FSelection.Press(Index, Shift, Ctrl);
    MakeVisible(Index);
    Invalidate();
    return changed || focus != FSelection.FocusIndex();
}

bool TCustomListBox::NavigateKey(WORD Key, TShiftState Shift) {
    const int n = Count();
    const int focus = FSelection.FocusIndex();
    // A page is one item less than the whole items shown, so one item stays in view.
    const int page = std::max(1, PageItems() - 1);
    // With columns, Left and Right move a whole column (rows items). Otherwise they move one item.
    const int column = FColumns > 0 ? Layout().rows : 1;
    int to;
    switch (Key) {
    case VK_UP: to = focus - 1; break;
    case VK_DOWN: to = focus + 1; break;
    case VK_LEFT: to = focus - column; break;
    case VK_RIGHT: to = focus + column; break;
    case VK_PRIOR: to = focus - page; break;
    case VK_NEXT: to = focus + page; break;
    case VK_HOME: to = 0; break;
    case VK_END: to = n - 1; break;
    default: return false;
    }
    // In an empty list the key is consumed but changes nothing.
    if (n == 0) return true;
    // Nothing chosen yet: the first key chooses the first item (or the last for End).
    if (!FSelection.MultiSelect() && FSelection.ItemIndex() < 0 && Key != VK_END) to = 0;
    to = std::clamp(to, 0, n - 1);
    const bool changed = FSelection.Navigate(to, Shift.Contains(ssShift), Shift.Contains(ssCtrl));
    MakeVisible(to);
    Invalidate();
    if (changed || focus != to) Click();
    return true;
}

void TCustomListBox::KeyDown(WORD& Key, TShiftState Shift) {
    // The inherited handler may zero Key to consume it.
    TCustomControl::KeyDown(Key, Shift);
    if (!Key) return;
    if (Key == VK_SPACE) {
        // Space toggles the focused item, with Ctrl passed along; Click fires only on a change.
        if (FSelection.Toggle(Shift.Contains(ssCtrl))) Click();
        Invalidate();
        return;
    }
    NavigateKey(Key, Shift);
}

void TCustomListBox::KeyPress(char& Key) {
    TCustomControl::KeyPress(Key);
    const auto c = static_cast<unsigned char>(Key);
    // Control characters, space and DEL do not search.
    if (c <= ' ' || c == 127 || Count() == 0) return;
    // The next item that starts with the character, going round.
    const int n = Count(), from = FSelection.FocusIndex();
    const std::string key(1, Key);
    // The search starts after the focused item and wraps, so the focused item is checked last.
    // Example: 5 items, focus 3 → 4, 0, 1, 2, 3. With no focus (-1) it runs 0..4.
    for (int step = 1; step <= n; ++step) {
        const int i = (from + step) % n;
        if (CompareItemText(FItems->Strings(i).substr(0, 1), key) == 0) {
            const bool changed = FSelection.Navigate(i, false, false);
            MakeVisible(i);
            Invalidate();
            if (changed || from != i) Click();
            return;
        }
    }
}

void TCustomListBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft) return;
    if (FocusOnClick() && !Focused() && CanFocus()) SetFocus();
    const TLayout l = Layout();
    // The bar's bounds are refreshed first, so its hit test matches the current layout.
    UpdateScrollBars(l);
    if ((l.vbar || l.hbar) && FBar.MouseDown({X, Y})) {
        FBarDown = true;
        return;
    }
    FPressed = ItemAtPos({X, Y}, true);
    // A press off the items selects nothing and starts no tracking.
    if (FPressed < 0) return;
    SelectByUser(FPressed, Shift.Contains(ssShift), Shift.Contains(ssCtrl), false);
    FTracking = true;
}

void TCustomListBox::MouseMove(TShiftState Shift, int X, int Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    if (FBarDown) return FBar.MouseMove({X, Y});
    if (!FTracking || Count() == 0) return;
    // Above or below the items the selection runs on, scrolling.
    const TLayout l = Layout();
    int index;
    if (Y < l.items.top) index = TopIndex() - 1;
    else if (Y >= l.items.bottom) index = ItemAtPos({l.items.left, l.items.bottom - 1}, false) + 1;
    else index = ItemAtPos({std::clamp(X, int(l.items.left), int(l.items.right) - 1), Y}, false);
    // ItemAtPos can return Count, and the top can be 0; both are clamped.
    index = std::clamp(index, 0, Count() - 1);
    SelectByUser(index, false, false, true);
}

void TCustomListBox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (Button != mbLeft) return;
    if (FBarDown) {
        FBarDown = false;
        return FBar.MouseUp({X, Y});
    }
    // Click fires once, on release, for a press that landed on an item.
    const bool clicked = FTracking && FPressed >= 0;
    FTracking = false;
    FPressed = -1;
    if (clicked) Click();
}

void TCustomListBox::DoEnter() {
    TCustomControl::DoEnter();
    // Repaints so the focus rectangle appears or disappears.
    Invalidate();
}

void TCustomListBox::DoExit() {
    TCustomControl::DoExit();
    Invalidate();
}

void TCustomListBox::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    // Arrow keys and characters come to the box instead of moving focus through the dialog.
    case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS; return;
    case WM_MOUSEWHEEL: {
        const int unit = FColumns > 0 ? Layout().rows : 1;
        // The signed wheel delta counts 120 per notch. Each notch scrolls three items (or three
        // columns): delta 120 → top - 3, delta -240 → top + 6.
        SetTopIndex(TopIndex() - 3 * unit * short(HIWORD(Message.WParam)) / 120);
        return;
    }
    case WM_CAPTURECHANGED:
        // When capture is lost, a bar drag or selection drag in progress ends without a release.
        FBar.Cancel();
        FBarDown = FTracking = false;
        break;
    case CM_FONTCHANGED:
        // The font height is remeasured on its next use, and variable heights are dropped. The
        // message still goes on to the base handler.
        FFontHeight = -1;
        FHeights.assign(std::size_t(Count()), -1);
        break;
    default: break;
    }
    TCustomControl::WndProc(Message);
}
