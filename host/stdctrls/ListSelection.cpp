/*
 * Keeps one 0 or 1 flag per item in a vector that runs parallel to the list, together with the
 * focus, the anchor for range selection and the top index. Insert, Delete and Clear must be called
 * as the item list changes, so that the vector keeps the list's length and the indexes stay on
 * their items. Press, DragTo, Navigate and Toggle turn clicks and keys into selection changes
 * according to the mode flags. In extended mode Press records FDragBase, which DragTo reuses until
 * a list change or Navigate clears it.
 */
#include "host/stdctrls/ListSelection.h"

#include <algorithm>

void TListSelection::Insert(int Index) {
    // Clamping lets Insert append at Count(). A focus or anchor at or after the new slot moves
    // down so it stays on its item; the top index moves only when it lies strictly after the slot,
    // so an insertion at the top row shows the new item.
    Index = std::clamp(Index, 0, Count());
    FSelected.insert(FSelected.begin() + Index, 0);
    // A drag base recorded earlier no longer lines up with the items, so it is dropped; its size
    // then differs from the list and DragTo stops extending.
    FDragBase.clear();
    if (FFocus >= Index) ++FFocus;
    if (FAnchor >= Index) ++FAnchor;
    if (FTop > Index) ++FTop;
}

void TListSelection::Delete(int Index) {
    if (!Valid(Index)) return;
    FSelected.erase(FSelected.begin() + Index);
    FDragBase.clear();
    // An index after the deleted item moves up by one, and an index left past the new end is
    // pulled back to the last item, or to -1 when the list is empty. Example: with 5 items, focus
    // 4, deleting 4 leaves focus at 4, which is then clamped to 3.
    auto follow = [&](int& i) {
        if (i > Index) --i;
        if (i >= Count()) i = Count() - 1;
    };
    follow(FFocus);
    follow(FAnchor);
    if (FTop > Index) --FTop;
    // Keeps the top index in 0..Count()-1, or at 0 for an empty list.
    FTop = std::clamp(FTop, 0, std::max(0, Count() - 1));
}

void TListSelection::Clear() {
    FSelected.clear();
    FDragBase.clear();
    FFocus = FAnchor = -1;
    FTop = 0;
}

void TListSelection::SetMode(bool Multi, bool Extended) {
    if (Multi == FMulti && Extended == FExtended) return;
    const bool keepAll = Multi && FMulti;  // between the two multiple modes
    const int keep = Valid(FFocus) && FSelected[std::size_t(FFocus)] ? FFocus : -1;
    FMulti = Multi, FExtended = Extended;
    // keep was read under the old mode. Moving into or out of single mode clears every flag except
    // the focused item's, and only if that item was selected.
    if (keepAll) return;
    std::fill(FSelected.begin(), FSelected.end(), 0);
    if (keep >= 0) FSelected[std::size_t(keep)] = 1;
}

int TListSelection::ItemIndex() const {
    // Multiple mode reports the focus even when it is unselected, falling back to 0 in a non-empty
    // list.
    if (FMulti) return Valid(FFocus) ? FFocus : (Count() ? 0 : -1);
    return Valid(FFocus) && FSelected[std::size_t(FFocus)] ? FFocus : -1;
}

void TListSelection::SetItemIndex(int Index) {
    if (FMulti) {
        if (Valid(Index)) FFocus = FAnchor = Index;
        return;
    }
    if (!Valid(Index)) {
        // An invalid index deselects everything but leaves the focus and the anchor where they
        // were.
        std::fill(FSelected.begin(), FSelected.end(), 0);
        return;
    }
    SelectOnly(Index);
    FFocus = FAnchor = Index;
}

int TListSelection::FocusIndex() const {
    if (!Count()) return -1;
    return Valid(FFocus) ? FFocus : 0;
}

bool TListSelection::Selected(int Index) const { return Valid(Index) && FSelected[std::size_t(Index)]; }

void TListSelection::SetSelected(int Index, bool Value) {
    if (!Valid(Index)) return;
    if (FMulti) {
        FSelected[std::size_t(Index)] = Value;
    } else if (Value) {
        SetItemIndex(Index);
    } else if (ItemIndex() == Index) {
        FSelected[std::size_t(Index)] = 0;
    }
}

int TListSelection::SelCount() const {
    if (!FMulti) return -1;
    // Counts the flags set to 1; the code only ever stores 0 or 1 in them.
    return int(std::count(FSelected.begin(), FSelected.end(), 1));
}

bool TListSelection::SelectOnly(int Index) {
    bool changed = false;
    for (int i = 0; i < Count(); ++i) {
        const char want = i == Index;
        changed |= FSelected[std::size_t(i)] != want;
        FSelected[std::size_t(i)] = want;
    }
    return changed;
}

bool TListSelection::SelectRange(int From, int To, bool KeepOthers) {
    if (From > To) std::swap(From, To);
    bool changed = false;
    for (int i = 0; i < Count(); ++i) {
        const bool inRange = i >= From && i <= To;
        // KeepOthers decides whether items outside the range keep their flag or are cleared.
        // Example: From 5, To 2 is swapped and selects 2..5.
        const char want = inRange ? 1 : KeepOthers ? FSelected[std::size_t(i)] : 0;
        changed |= FSelected[std::size_t(i)] != want;
        FSelected[std::size_t(i)] = want;
    }
    return changed;
}

bool TListSelection::Press(int Index, bool Shift, bool Ctrl) {
    if (!Valid(Index)) return false;
    bool changed;
    if (!FMulti) {
        changed = SelectOnly(Index);
        FAnchor = Index;
    } else if (!FExtended) {
        FSelected[std::size_t(Index)] ^= 1;
        changed = true;
        FAnchor = Index;
    } else {
        // With no valid anchor, Shift acts as a plain click.
        if (!Valid(FAnchor) || !Shift) {
            if (Ctrl) FSelected[std::size_t(Index)] ^= 1, changed = true;
            else changed = SelectOnly(Index);
            FAnchor = Index;
        } else {
            // Shift with Ctrl adds the range to the selection, and Shift alone replaces the
            // selection. The anchor stays put, so repeated Shift clicks pivot around it.
            changed = SelectRange(FAnchor, Index, Ctrl);
        }
        // A drag from here moves the range; the rest of the selection stays as it was.
        FDragBase = FSelected;
        // The base is the selection with the span from the anchor to the clicked item cleared, so
        // DragTo can lay the range over it again. Only a Ctrl click that leaves its item
        // unselected skips the clearing.
        const int a = std::min(FAnchor, Index), b = std::max(FAnchor, Index);
        if (Shift || !Ctrl || FSelected[std::size_t(Index)])
            for (int i = a; i <= b; ++i) FDragBase[std::size_t(i)] = 0;
    }
    FFocus = Index;
    return changed;
}

bool TListSelection::DragTo(int Index) {
    // Moves that stay on the focused item return at once, so repeated moves over one item do
    // nothing.
    if (!Valid(Index) || Index == FFocus) return false;
    FFocus = Index;
    if (!FMulti) return SelectOnly(Index);
    // Plain multiple mode does not select by dragging, and without a base from Press a drag only
    // moves the focus.
    if (!FExtended || FDragBase.size() != FSelected.size() || !Valid(FAnchor)) return false;
    const std::vector<char> before = FSelected;
    // Each move starts again from the base, so dragging back shrinks the range. Example: with
    // anchor 2, a drag to 6 and then to 4 gives items 5 and 6 back their base flags.
    FSelected = FDragBase;
    SelectRange(FAnchor, Index, true);
    return FSelected != before;
}

bool TListSelection::Navigate(int Index, bool Shift, bool Ctrl) {
    if (!Valid(Index)) return false;
    FDragBase.clear();
    if (!FMulti) {
        FFocus = FAnchor = Index;
        return SelectOnly(Index);
    }
    // Ctrl without Shift, or plain multiple mode, moves only the focus.
    if (!FExtended || (Ctrl && !Shift)) {
        FFocus = Index;
        return false;
    }
    // A missing anchor is taken from the focus, so Shift with an arrow extends from where the
    // focus was.
    if (!Valid(FAnchor)) FAnchor = Valid(FFocus) ? FFocus : Index;
    FFocus = Index;
    if (Shift) return SelectRange(FAnchor, Index, Ctrl);
    FAnchor = Index;
    return SelectOnly(Index);
}

bool TListSelection::Toggle(bool Ctrl) {
    const int i = FocusIndex();
    if (!Valid(i)) return false;
    FFocus = FAnchor = i;
    // Space toggles in plain multiple mode, or with Ctrl in extended mode; otherwise it selects
    // only the focused item.
    if (FMulti && (!FExtended || Ctrl)) {
        FSelected[std::size_t(i)] ^= 1;
        return true;
    }
    return SelectOnly(i);
}

void TListSelection::SetTopIndex(int Index) { FTop = std::clamp(Index, 0, std::max(0, Count() - 1)); }

void TListSelection::MakeVisible(int Index, int Page) {
    if (!Valid(Index)) return;
    Page = std::max(Page, 1);
    // Example: with top 10 and page 5, index 17 is at least 15, so the top becomes 13 and 17 is
    // the last row shown.
    if (Index < FTop) FTop = Index;
    else if (Index >= FTop + Page) FTop = Index - Page + 1;
}
