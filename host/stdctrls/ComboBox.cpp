/*
 * Implements a self-drawn combo box. The csDropDown and csSimple styles add a child TComboEdit
 * over the field, and a TComboDropDown list is created on first opening and reused. The control's
 * Text, the edit's text and FItemIndex are kept in step, with FSyncing suppressing the echo of
 * each programmatic change. The item list reports changes through the Item* methods, and keys go
 * through ComboKey, which opens, closes, navigates or directly changes the choice.
 */
#include "host/stdctrls/ComboBox.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls/ComboParts.h"
#include "host/stdctrls/FontMetrics.h"
#include "host/stdctrls/Published.h"
#include "platform/Backend.h"
#include "platform/Gdi.h"
#include "platform/GdiGuards.h"

#include <algorithm>

namespace {
constexpr int kButton = 16;  // width of the drop-down button

void Fill(HDC dc, const RECT& r, COLORREF c) {
    const UniqueGdi<HBRUSH> b(CreateSolidBrush(c));
    FillRect(dc, &r, b.get());
}

// The button's downward triangle, 7 pixels wide and 4 high for a 16 pixel button.
void DownArrow(HDC dc, const RECT& r, COLORREF ink) {
    // Rows scale with the smaller side of the rectangle, with at least one row.
    const int rows = std::max(1, (std::min(r.right - r.left, r.bottom - r.top) + 1) / 4);
    // Top is placed so the rows sit centred vertically around the middle.
    const int cx = (r.left + r.right) / 2, top = (r.top + r.bottom) / 2 - rows / 2;
    // Row i runs from cx-(rows-1-i) to cx+rows-i, so 4 rows give widths 7, 5, 3 and 1, all centred
    // on cx.
    for (int i = 0; i < rows; ++i) Fill(dc, {cx - (rows - 1 - i), top + i, cx + rows - i, top + i + 1}, ink);
}
} // namespace

VX_PLAIN_CLASS_INFO(TCustomComboBox)

const TClassInfo& TComboBox::StaticClass() {
    static const TClassInfo info = Unpublish(
        ClassOf<TComboBox>("TComboBox").Props({
            Prop("Style", &TComboBox::Style, &TComboBox::SetStyle).Default(csDropDown),
            Prop("DropDownCount", &TComboBox::DropDownCount, &TComboBox::SetDropDownCount).Default(8),
            Prop("ItemHeight", &TComboBox::StoredItemHeight, &TComboBox::SetItemHeight).Default(16),
            Prop("MaxLength", &TComboBox::MaxLength, &TComboBox::SetMaxLength).Default(0),
            Prop("Sorted", &TComboBox::Sorted, &TComboBox::SetSorted).Default(false),
            Prop("TabStop", &TComboBox::TabStop, &TComboBox::SetTabStop).Default(true),
            Prop("Items", &TComboBox::Items, &TComboBox::SetItems),
            Prop("Text", &TComboBox::Text, &TComboBox::SetText),
            Prop("OnChange", &TComboBox::OnChange, &TComboBox::SetOnChange),
            Prop("OnCloseUp", &TComboBox::OnCloseUp, &TComboBox::SetOnCloseUp),
            Prop("OnDrawItem", &TComboBox::OnDrawItem, &TComboBox::SetOnDrawItem),
            Prop("OnDropDown", &TComboBox::OnDropDown, &TComboBox::SetOnDropDown),
            Prop("OnMeasureItem", &TComboBox::OnMeasureItem, &TComboBox::SetOnMeasureItem),
        }),
        {"Caption"});
    return info;
}
VX_REGISTER_CLASS(TComboBox);

TCustomComboBox::TCustomComboBox(TComponent* AOwner)
    : TCustomControl(AOwner), FItems(std::make_unique<TListItems>(this)) {
    FControlStyle = {csCaptureMouse, csDoubleClicks, csSetCaption};
    SetColor(clWindow);
    SetTabStop(true);
    // SetBounds replaces the 21 with FieldHeight()+6, and UpdateEdit then places any edit the
    // style calls for inside the field.
    SetBounds(0, 0, 145, 21);
    UpdateEdit();
}

TCustomComboBox::~TCustomComboBox() {
    if (FDropped) CloseList(false);
    // The parts go while the box is whole: the edit tells it when it loses the focus.
    delete FEdit;
    FEdit = nullptr;
    delete FList;
    FItems.reset();
}

// ---- properties ---------------------------------------------------------------------------

void TCustomComboBox::SetStyle(TComboBoxStyle Value) {
    if (FStyle == Value) return;
    // The list's style is taken from FStyle when it opens, so an open list is closed first.
    if (FDropped) CloseList(false);
    FStyle = Value;
    UpdateEdit();
    // Re-applying the bounds recomputes the height, because FieldHeight depends on whether the box
    // is owner-drawn.
    SetBounds(Left(), Top(), Width(), Height());
    Invalidate();
}

void TCustomComboBox::UpdateEdit() {
    const bool wanted = FStyle == csDropDown || FStyle == csSimple;
    if (wanted && !FEdit) {
        FEdit = new TComboEdit(this);
        FEdit->SetMaxLength(FMaxLength);
        SetEditText(Text());
    } else if (!wanted && FEdit) {
        const bool focused = FEdit->Focused();
        delete FEdit;
        FEdit = nullptr;
        // FEdit is already null here, so SetFocus gives the focus to the box itself rather than to
        // an edit.
        if (focused) SetFocus();
    }
    if (!FEdit) return;
    const TRect f = FieldRect();
    FEdit->SetBounds(f.left, f.top, f.right - f.left, f.bottom - f.top);
}

// Outside owner drawing, the font height is measured once and cached (at least 1). CM_FONTCHANGED
// resets the cache to -1.
std::int32_t TCustomComboBox::ItemHeight() const {
    if (IsOwnerDrawn()) return FItemHeight;
    if (FFontHeight < 0) FFontHeight = std::max(1, MeasureFont(Font()).Height);
    return FFontHeight;
}

void TCustomComboBox::SetItemHeight(std::int32_t Value) {
    // Values outside 1..kMaxItemHeight are ignored without an error.
    if (Value <= 0 || Value > TCustomListBox::kMaxItemHeight || Value == FItemHeight) return;
    FItemHeight = Value;
    SetBounds(Left(), Top(), Width(), Height());
}

// For example, a font height of 13 gives a field of 15 and a box of 21.
int TCustomComboBox::FieldHeight() const { return IsOwnerDrawn() ? FItemHeight : ItemHeight() + 2; }

void TCustomComboBox::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // The box is as high as its field, whatever is asked.
    TCustomControl::SetBounds(ALeft, ATop, AWidth, FieldHeight() + 6);
    (void)AHeight;
    if (FEdit) {
        const TRect f = FieldRect();
        FEdit->SetBounds(f.left, f.top, f.right - f.left, f.bottom - f.top);
    }
}

void TCustomComboBox::SetSorted(bool Value) {
    if (FSorted == Value) return;
    FSorted = Value;
    if (!Value) return;
    // Sorting reorders the items, so the choice is found again by its text.
    const std::string chosen = FItemIndex >= 0 ? FItems->Strings(FItemIndex) : std::string();
    FItems->Sort();
    FItemIndex = FItemIndex >= 0 ? FItems->IndexOf(chosen) : -1;
}

void TCustomComboBox::SetMaxLength(std::int32_t Value) {
    // Negative lengths become 0.
    FMaxLength = std::max(0, Value);
    if (FEdit) FEdit->SetMaxLength(FMaxLength);
}

void TCustomComboBox::Clear() {
    FItems->Clear();
    SetText("");
}

void TCustomComboBox::SetItemIndex(int Value) {
    // An out-of-range index quietly becomes -1, which clears the choice and the text.
    if (Value < -1 || Value >= FItems->Count()) Value = -1;
    FItemIndex = Value;
    // FSyncing makes WndProc skip the CM_TEXTCHANGED this raises, so TextAssigned does not
    // re-match the text.
    FSyncing = true;
    TControl::SetText(Value >= 0 ? FItems->Strings(Value) : std::string());
    FSyncing = false;
    SetEditText(Text());
    Invalidate();
}

void TCustomComboBox::SetDroppedDown(bool Value) {
    if (Value) OpenList();
    else CloseList(false);
}

int TCustomComboBox::SelStart() const { return FEdit ? FEdit->SelStart() : 0; }
void TCustomComboBox::SetSelStart(int Value) {
    if (FEdit) FEdit->SetSelStart(Value);
}
int TCustomComboBox::SelLength() const { return FEdit ? FEdit->SelLength() : 0; }
void TCustomComboBox::SetSelLength(int Value) {
    if (FEdit) FEdit->SetSelLength(Value);
}
std::string TCustomComboBox::SelText() const { return FEdit ? FEdit->SelText() : std::string(); }
void TCustomComboBox::SelectAll() {
    if (FEdit) FEdit->SelectAll();
}

// The focus may be on the child edit and not on the box.
bool TCustomComboBox::HasFocus() const { return Focused() || (FEdit && FEdit->Focused()); }

void TCustomComboBox::SetFocus() {
    if (FEdit && CanFocus()) FEdit->SetFocus();
    else TCustomControl::SetFocus();
}

// ---- text ---------------------------------------------------------------------------------

void TCustomComboBox::SetEditText(const std::string& S) {
    if (!FEdit || FEdit->Text() == S) return;
    // FSyncing keeps EditChanged from treating this programmatic change as typing.
    FSyncing = true;
    FEdit->SetText(S);
    FSyncing = false;
    if (FEdit->Focused()) FEdit->SelectAll();
}

// Edits made by the user land here. FItemIndex becomes -1 even when the typed text equals an
// item's.
void TCustomComboBox::EditChanged() {
    if (FSyncing) return;
    // The user typed: the text no longer names a chosen item.
    FSyncing = true;
    TControl::SetText(FEdit->Text());
    FSyncing = false;
    FItemIndex = -1;
    Change();
}

// Runs when Text is set from outside, choosing the first item that CompareItemText finds equal.
void TCustomComboBox::TextAssigned() {
    const std::string given = Text();
    int match = -1;
    for (int i = 0; i < FItems->Count() && match < 0; ++i)
        if (CompareItemText(FItems->Strings(i), given) == 0) match = i;
    if (FEdit) {
        FItemIndex = match;
        SetEditText(given);
        return;
    }
    // A list-only box shows items only: a text that names none is refused (an empty one
    // clears the choice).
    if (match >= 0 || given.empty()) SetItemIndex(match);
    else SetItemIndex(FItemIndex);
}

void TCustomComboBox::Change() {
    if (FOnChange) FOnChange(this);
}

void TCustomComboBox::ChooseByUser(int Index) {
    // Choosing the current item again fires no Click or Change.
    if (Index < 0 || Index >= FItems->Count() || Index == FItemIndex) return;
    SetItemIndex(Index);
    if (FEdit) FEdit->SelectAll();
    Click();
    Change();
}

// ---- items --------------------------------------------------------------------------------

void TCustomComboBox::ItemInserted(int Index) {
    if (FDropped) CloseList(false);  // the open list shows the items as they were
    // The choice moves up with insertions at or before it. For example, with item 2 chosen,
    // inserting at 1 or at 2 makes it 3.
    if (FItemIndex >= Index) ++FItemIndex;
    Invalidate();
}

void TCustomComboBox::ItemDeleted(int Index) {
    if (FDropped) CloseList(false);
    // Deleting the chosen item clears the choice and, through SetItemIndex, the text.
    if (FItemIndex == Index) SetItemIndex(-1);
    else if (FItemIndex > Index) --FItemIndex;
    Invalidate();
}

void TCustomComboBox::ItemsCleared() {
    if (FDropped) CloseList(false);
    FItemIndex = -1;
    // Only a list-only box loses its text, while an edit keeps whatever was typed.
    if (!FEdit) TControl::SetText("");
    Invalidate();
}

void TCustomComboBox::ItemsChanged(int Index) {
    // Re-applying the index refreshes the shown text when the chosen item's string changed.
    if (Index >= 0 && Index == FItemIndex) SetItemIndex(Index);
    Invalidate();
}

// ---- the list -----------------------------------------------------------------------------

void TCustomComboBox::DropDown() {
    if (FOnDropDown) FOnDropDown(this);
}

void TCustomComboBox::CloseUp() {
    if (FOnCloseUp) FOnCloseUp(this);
}

void TCustomComboBox::OpenList() {
    // The list needs a window handle and a showing box to attach to.
    if (FDropped || !HandleAllocated() || !Showing()) return;
    // OnDropDown fires before the items are copied to the list, so the handler can still fill
    // them.
    DropDown();
    if (!FList) FList = new TComboDropDown(this);
    FList->SetFont(Font());
    FList->SetStyle(FStyle == csOwnerDrawVariable ? lbOwnerDrawVariable
                    : IsOwnerDrawn()              ? lbOwnerDrawFixed
                                                  : lbStandard);
    FList->SetItemHeight(FItemHeight);
    FList->Items()->Assign(FItems.get());
    FList->SetItemIndex(FItemIndex);
    // As many items as DropDownCount allows, under the box or, without room there, above it.
    const int n = std::clamp(FItems->Count(), 1, FDropDownCount);
    int height = 2;
    for (int i = 0; i < n; ++i) {
        int h = ItemHeight();
        if (FStyle == csOwnerDrawVariable && i < FItems->Count()) MeasureItem(i, h);
        height += std::clamp(h, 1, int(TCustomListBox::kMaxItemHeight));
    }
    const POINT below = ClientToScreen({0, Height()});
    const SIZE screen = CurrentBackend().ScreenSize();
    // The list is capped at the screen height, but never below one item plus its border.
    height = std::min(height, std::max(2 + ItemHeight(), int(screen.cy)));
    int y = below.y;
    // below.y-Height() is the box's top on screen, so the list opens above only when it fits there
    // in full.
    if (y + height > screen.cy && below.y - Height() - height >= 0) y = below.y - Height() - height;
    FList->SetBounds(below.x, y, Width(), height);
    FList->SetItemIndex(FItemIndex);
    HWND list = FList->Handle();
    // Showing the list without activating it keeps the keyboard focus in the box.
    SetWindowPos(list, HWND_TOPMOST, below.x, y, Width(), height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    FDropped = true;
    // With the capture on the list, mouse input goes to the list while it is open.
    SetCaptureControl(FList);
    Invalidate();
}

void TCustomComboBox::CloseList(bool Accept) {
    if (!FDropped) return;
    // FDropped is cleared first so that calls made during closing return at once.
    FDropped = false;
    FButtonDown = false;
    if (GetCaptureControl() == FList) SetCaptureControl(nullptr);
    if (FList->HandleAllocated()) {
        if (GetCapture() == FList->Handle()) ReleaseCapture();
        ShowWindow(FList->Handle(), SW_HIDE);
    }
    // The choice is read only after hiding, and it is applied only when Accept is set.
    const int chosen = FList->ItemIndex();
    Invalidate();
    if (Accept) ChooseByUser(chosen);
    // CloseUp fires on every close, after any choice has been made.
    CloseUp();
}

// Returns true when the key was consumed, and KeyDown then zeroes it. Closing with F4 or
// Alt+Up/Down accepts the list's choice.
bool TCustomComboBox::ComboKey(WORD Key, TShiftState Shift) {
    const bool alt = Shift.Contains(ssAlt);
    if (Key == VK_F4 || (alt && (Key == VK_DOWN || Key == VK_UP))) {
        if (FDropped) CloseList(true);
        else OpenList();
        return true;
    }
    if (FDropped) {
        switch (Key) {
        case VK_RETURN: CloseList(true); return true;
        case VK_ESCAPE: CloseList(false); return true;
        case VK_UP: case VK_DOWN: case VK_PRIOR: case VK_NEXT: return FList->Navigate(Key);
        // With an edit present, Home and End are left for moving the edit's caret.
        case VK_HOME: case VK_END: return FEdit ? false : FList->Navigate(Key);
        default: return false;
        }
    }
    const int n = FItems->Count();
    int to;
    switch (Key) {
    case VK_UP: to = FItemIndex - 1; break;
    case VK_DOWN: to = FItemIndex + 1; break;
    // Page keys move by one less than a full list page. For example, index 3 with DropDownCount 8
    // goes to 10, which is clamped to n-1.
    case VK_PRIOR: to = FItemIndex - (FDropDownCount - 1); break;
    case VK_NEXT: to = FItemIndex + (FDropDownCount - 1); break;
    case VK_LEFT: if (FEdit) return false; to = FItemIndex - 1; break;
    case VK_RIGHT: if (FEdit) return false; to = FItemIndex + 1; break;
    case VK_HOME: if (FEdit) return false; to = 0; break;
    case VK_END: if (FEdit) return false; to = n - 1; break;
    default: return false;
    }
    // With nothing chosen, every key but End picks item 0. The key counts as handled even when the
    // list is empty.
    if (n > 0) ChooseByUser(FItemIndex < 0 && Key != VK_END ? 0 : std::clamp(to, 0, n - 1));
    return true;
}

// ---- drawing ------------------------------------------------------------------------------

TRect TCustomComboBox::ButtonRect() const { return {Width() - 2 - kButton, 2, Width() - 2, Height() - 2}; }

TRect TCustomComboBox::FieldRect() const {
    const TRect b = ButtonRect();
    // The field is inset 3 pixels and ends 1 pixel left of the button, and max keeps it from
    // turning negative on a narrow box.
    return {3, 3, std::max(3, int(b.left) - 1), std::max(3, Height() - 3)};
}

void TCustomComboBox::MeasureItem(int Index, int& Height) {
    if (FOnMeasureItem) FOnMeasureItem(this, Index, Height);
}

void TCustomComboBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
    // An owner-draw handler replaces the default drawing entirely.
    if (IsOwnerDrawn() && FOnDrawItem) return FOnDrawItem(this, Index, Rect, State);
    TCanvas* c = Canvas();
    c->FillRect(Rect);
    // The rectangle is filled first, so index -1 (nothing chosen) shows an empty field.
    if (Index < 0 || Index >= FItems->Count()) return;
    const std::string& text = FItems->Strings(Index);
    // In the box's field the text sits in the middle; in the list at the top of its item.
    const int y = State.Contains(odComboBoxEdit) ? Rect.top + (Rect.bottom - Rect.top - c->TextHeight(text)) / 2 : Rect.top;
    c->TextOut(Rect.left + 2, y, text);
}

void TCustomComboBox::CNDrawItem(TDrawItemStruct& Item) {
    DrawListItem(*this, Item, [&] { DrawItem(Item.itemID, Item.rcItem, Item.itemState); });
}

void TCustomComboBox::Paint() {
    HDC dc = Canvas()->Handle();
    RECT all{0, 0, Width(), Height()};
    Fill(dc, all, ColorToRGB(Color()));
    DrawEdge(dc, &all, EDGE_SUNKEN, BF_RECT);
    RECT button = ButtonRect();
    const bool pushed = FButtonDown;
    // When pushed, the button face looks flat and the arrow shifts 1 pixel down and right.
    DrawFrameControl(dc, &button, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED | DFCS_FLAT : 0));
    if (pushed) OffsetRect(&button, 1, 1);
    if (Enabled()) {
        DownArrow(dc, button, GetSysColor(COLOR_BTNTEXT));
    } else {
        RECT shade = button;
        // A disabled arrow is drawn twice, a highlight offset by 1 pixel under a shadow, for an
        // embossed look.
        OffsetRect(&shade, 1, 1);
        DownArrow(dc, shade, GetSysColor(COLOR_BTNHIGHLIGHT));
        DownArrow(dc, button, GetSysColor(COLOR_BTNSHADOW));
    }
    if (FEdit) return;  // the edit shows the text
    // The selected look appears only while the box has the focus and the list is closed.
    const bool focused = HasFocus() && !FDropped;
    TOwnerDrawState state{odComboBoxEdit};
    if (focused) state += TOwnerDrawState{odSelected, odFocused};
    if (!Enabled()) state += TOwnerDrawState{odDisabled, odGrayed};
    TDrawItemStruct item{FItemIndex, state, dc, FieldRect()};
    CNDrawItem(item);
}

// ---- input --------------------------------------------------------------------------------

void TCustomComboBox::KeyDown(WORD& Key, TShiftState Shift) {
    // The inherited handler runs first and may zero Key, which skips ComboKey.
    TCustomControl::KeyDown(Key, Shift);
    if (Key && ComboKey(Key, Shift)) Key = 0;
}

void TCustomComboBox::KeyPress(char& Key) {
    TCustomControl::KeyPress(Key);
    const auto c = static_cast<unsigned char>(Key);
    // Control characters and DEL do not search.
    if (FEdit || c <= ' ' || c == 127) return;
    // A list-only box chooses the next item that starts with the character.
    const int n = FItems->Count();
    const std::string key(1, Key);
    const int from = FDropped ? FList->ItemIndex() : FItemIndex;
    for (int step = 1; step <= n; ++step) {
        // The search starts just after the current item and wraps around. For example, with n=5
        // and from=3 it tries 4, 0, 1, 2, 3. An empty list never reaches the modulo.
        const int i = ((from < 0 ? -1 : from) + step + n) % n;
        if (CompareItemText(FItems->Strings(i).substr(0, 1), key) != 0) continue;
        // While the list is open, only its highlight moves, and the choice is made when the list
        // closes.
        if (FDropped) FList->SetItemIndex(i);
        else ChooseByUser(i);
        return;
    }
}

void TCustomComboBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft) return;
    if (!HasFocus() && CanFocus()) SetFocus();
    const TRect b = ButtonRect();
    // With an edit, only the button opens the list, but a list-only box opens anywhere. Each click
    // toggles the list.
    if (FEdit && !PtInRect(&b, {X, Y})) return;
    FButtonDown = true;
    Invalidate();
    if (FDropped) CloseList(false);
    else OpenList();
}

void TCustomComboBox::MouseMove(TShiftState Shift, int X, int Y) { TCustomControl::MouseMove(Shift, X, Y); }

void TCustomComboBox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (Button == mbLeft && FButtonDown) {
        // The pushed look lasts until the left button is released.
        FButtonDown = false;
        Invalidate();
    }
}

void TCustomComboBox::DoEnter() {
    TCustomControl::DoEnter();
    Invalidate();
}

void TCustomComboBox::DoExit() {
    // Focus leaving the box closes the list without taking its highlight.
    CloseList(false);
    TCustomControl::DoExit();
    Invalidate();
}

void TCustomComboBox::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case WM_GETDLGCODE:
        // All keys are asked for while the list is open, so Enter and Escape reach ComboKey
        // instead of the dialog.
        Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | (FDropped ? DLGC_WANTALLKEYS : 0);
        return;
    case WM_MOUSEWHEEL:
        // The wheel scrolls an open list and is swallowed otherwise.
        if (FDropped) FList->Perform(Message.Msg, Message.WParam, Message.LParam);
        return;
    case CM_TEXTCHANGED:
        if (!FSyncing) TextAssigned();
        break;
    case CM_FONTCHANGED:
        FFontHeight = -1;
        // The inherited handler applies the new font before the box is resized to the new field
        // height.
        TCustomControl::WndProc(Message);
        SetBounds(Left(), Top(), Width(), Height());
        return;
    case CM_VISIBLECHANGED:
    case CM_ENABLEDCHANGED:
        // Hiding or disabling the box closes the list without a choice.
        CloseList(false);
        break;
    default: break;
    }
    TCustomControl::WndProc(Message);
}
