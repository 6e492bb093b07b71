// TListSelection: which items of a list are selected, which one has the focus rectangle, and
// how clicks and keys change that in the three selection modes of a list box:
// - single: one item at most; it is the item index and the focus.
// - multiple (MultiSelect): a click or Space toggles an item; keys only move the focus.
// - extended (MultiSelect and ExtendedSelect): a click selects one item; Shift selects the range
//   from the anchor, Ctrl toggles one item or, with Shift, adds the range; keys select as clicks
//   do, Ctrl moves the focus alone.
// Also the first item shown (the top index).
#pragma once
#include <vector>

class TListSelection {
public:
    int Count() const { return int(FSelected.size()); }
    // Item list changes: the selection and the focus follow their items.
    void Insert(int Index);
    void Delete(int Index);
    void Clear();

    bool MultiSelect() const { return FMulti; }
    bool ExtendedSelect() const { return FExtended; }
    // Between single and multiple selection only the focused item stays selected (if it was);
    // between the two multiple modes the selection stays.
    void SetMode(bool Multi, bool Extended);

    // Single: the selected item or -1. Multiple: the focused item (-1 in an empty list).
    int ItemIndex() const;
    // Single: selects the item (-1 or an index out of range: none). Multiple: moves the focus.
    void SetItemIndex(int Index);
    // The item with the focus rectangle: the item index, else the last focused item, else 0.
    int FocusIndex() const;
    bool Selected(int Index) const;
    // Out-of-range indexes are ignored. Single mode: selecting makes it the item index.
    void SetSelected(int Index, bool Value);
    // -1 in single mode, as the classic list box answers.
    int SelCount() const;

    // What the user does; each returns whether the selection changed.
    bool Press(int Index, bool Shift, bool Ctrl);  // a click on an item
    bool DragTo(int Index);                         // the pointer moves to it, button down
    bool Navigate(int Index, bool Shift, bool Ctrl);  // a key moved the focus there
    bool Toggle(bool Ctrl);                          // Space

    int TopIndex() const { return FTop; }
    void SetTopIndex(int Index);
    // Scrolls as little as possible so that Index is among the `Page` items from the top.
    void MakeVisible(int Index, int Page);

private:
    bool Valid(int Index) const { return Index >= 0 && Index < Count(); }
    bool SelectOnly(int Index);
    bool SelectRange(int From, int To, bool KeepOthers);

    std::vector<char> FSelected;
    std::vector<char> FDragBase;  // extended mode: what stays selected beside the dragged range
    int FFocus = -1, FAnchor = -1, FTop = 0;
    bool FMulti = false, FExtended = true;
};
