// TCustomListBox and TListBox: a scrolling list of items to choose from, drawn by the box
// (lbStandard) or by its owner, all items one height (lbOwnerDrawFixed) or each its own
// (lbOwnerDrawVariable), in one column or in newspaper columns (Columns). One item, or with
// MultiSelect any number, is selected by clicks and keys as TListSelection describes; OnClick
// tells of what the user chose. A vertical scroll bar appears when the items do not fit (a
// horizontal one for columns).
#pragma once
#include "host/controls/ControlTypes.h"
#include "host/controls/GraphicControl.h"
#include "host/stdctrls/ControlScrollBar.h"
#include "host/stdctrls/ListItems.h"
#include "host/stdctrls/ListSelection.h"
#include "host/stdctrls/OwnerDraw.h"

#include <memory>
#include <vector>

VX_ENUM(TListBoxStyle, lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable)

class TCustomListBox : public TCustomControl, public TListItemsOwner {
    VX_CLASS(TCustomListBox, TCustomControl)

    // Items are at most this high, as in the classic list box.
    static constexpr std::int32_t kMaxItemHeight = 255;

    explicit TCustomListBox(TComponent* AOwner);
    ~TCustomListBox() override;

    TStrings* Items() const { return FItems.get(); }
    void SetItems(TStrings* Value) { FItems->Assign(Value); }
    int Count() const { return FItems->Count(); }
    void Clear() { FItems->Clear(); }

    TListBoxStyle Style() const { return FStyle; }
    void SetStyle(TListBoxStyle Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    // The standard style's items are as high as the font; the owner-drawn ones ItemHeight
    // (1 to kMaxItemHeight; other values are ignored).
    std::int32_t ItemHeight() const;
    void SetItemHeight(std::int32_t Value);
    // What is stored: the owner-drawn styles' height.
    std::int32_t StoredItemHeight() const { return FItemHeight; }
    // 0: one column that scrolls vertically; n: n columns across the box.
    std::int32_t Columns() const { return FColumns; }
    void SetColumns(std::int32_t Value);
    bool MultiSelect() const { return FSelection.MultiSelect(); }
    void SetMultiSelect(bool Value);
    bool ExtendedSelect() const { return FExtendedSelect; }
    void SetExtendedSelect(bool Value);
    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    // The height is cut to whole items (fixed heights only).
    bool IntegralHeight() const { return FIntegralHeight; }
    void SetIntegralHeight(bool Value);

    // The selected item (single selection) or the focused one (MultiSelect); -1 for none.
    int ItemIndex() const { return FSelection.ItemIndex(); }
    void SetItemIndex(int Value);
    // EListError for an index outside the items.
    bool Selected(int Index) const;
    void SetSelected(int Index, bool Value);
    // -1 without MultiSelect.
    int SelCount() const { return FSelection.SelCount(); }
    int TopIndex() const { return FSelection.TopIndex(); }
    void SetTopIndex(int Value);
    // The item under a point of the control: -1 outside the items, or with Existing false
    // Count below the last one.
    int ItemAtPos(TPoint Pos, bool Existing);
    TRect ItemRect(int Index);

    const TDrawItemEvent& OnDrawItem() const { return FOnDrawItem; }
    void SetOnDrawItem(const TDrawItemEvent& Value) { FOnDrawItem = Value; }
    const TMeasureItemEvent& OnMeasureItem() const { return FOnMeasureItem; }
    void SetOnMeasureItem(const TMeasureItemEvent& Value) { FOnMeasureItem = Value; }

    void WndProc(TMessage& Message) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

    // TListItemsOwner.
    void ItemInserted(int Index) override;
    void ItemDeleted(int Index) override;
    void ItemsCleared() override;
    void ItemsChanged(int Index) override;
    bool ItemsSorted() const override { return FSorted; }

protected:
    // One item to draw: sets up the canvas on the request's device context (the selection
    // colours for a selected item), lets DrawItem draw it, then the focus rectangle.
    virtual void CNDrawItem(TDrawItemStruct& DrawItem);
    // OnDrawItem for the owner-drawn styles, else the item's text on the brush colour.
    virtual void DrawItem(int Index, TRect Rect, TOwnerDrawState State);
    // The height of an item of the variable style (OnMeasureItem may change it).
    virtual void MeasureItem(int Index, int& Height);
    // The area inside the border.
    virtual TRect InnerRect() const;
    // The item with the focus shows it.
    virtual bool ShowsFocus() const { return Focused(); }
    // A click gives the box the focus.
    virtual bool FocusOnClick() const { return true; }
    // The user chose: keys, clicks and drags report here.
    bool SelectByUser(int Index, bool Shift, bool Ctrl, bool Drag);
    // Moves the focus by a key (Up, Down, Page Up, ...); true when the key is one of them.
    bool NavigateKey(WORD Key, TShiftState Shift);
    // Makes an item visible by scrolling as little as possible.
    void MakeVisible(int Index);
    void Paint() override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
// Xlib's KeyPress event macro must not rename this method in a program that includes it first.
#pragma push_macro("KeyPress")
#undef KeyPress
    void KeyPress(char& Key) override;
#pragma pop_macro("KeyPress")
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void DoEnter() override;
    void DoExit() override;
    void Loaded() override;

    TListSelection& Selection() { return FSelection; }

private:
    struct TLayout {
        TRect items;          // where items are drawn
        int rows = 0;         // items per column (columns) or whole items shown (one column)
        int columnWidth = 0;  // columns only
        bool vbar = false, hbar = false;
    };
    TLayout Layout();
    int HeightOf(int Index);
    int MaxTopIndex(const TLayout& L);
    void UpdateScrollBars(const TLayout& L);
    void OnBarScroll(TScrollCode Code, int Pos);
    int PageItems();

    std::unique_ptr<TListItems> FItems;
    TListSelection FSelection;
    std::vector<int> FHeights;  // variable style: measured heights, -1 until measured
    TListBoxStyle FStyle = lbStandard;
    TBorderStyle FBorderStyle = bsSingle;
    std::int32_t FItemHeight = 16, FColumns = 0;
    bool FSorted = false, FIntegralHeight = false, FExtendedSelect = true;
    mutable int FFontHeight = -1;
    bool FTracking = false;
    int FPressed = -1;  // the item a press landed on
    TControlScrollBar FBar{sbVertical};
    bool FBarDown = false;
    TDrawItemEvent FOnDrawItem;
    TMeasureItemEvent FOnMeasureItem;
};

class TListBox : public TCustomListBox {
    VX_CLASS(TListBox, TCustomListBox)
    using TCustomListBox::TCustomListBox;
};
