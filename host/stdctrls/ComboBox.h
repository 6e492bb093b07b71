// TCustomComboBox and TComboBox: a box showing one item, with a button that drops the list of
// items down under it in a window of its own (topmost, never activated). csDropDown edits the
// text in the box; csDropDownList and the owner-drawn styles show the chosen item only. The list
// closes when an item is chosen (click, Enter), on Escape, on a click anywhere else and when the
// box loses the focus. Up and Down choose the previous and next item without the list; F4 and
// Alt+Down open and close it.
//
// Events: OnDropDown before the list opens, OnCloseUp after it closed; OnClick and OnChange when
// the user chooses an item, OnChange also when the user edits the text.
#pragma once
#include "host/controls/GraphicControl.h"
#include "host/stdctrls/ListItems.h"
#include "host/stdctrls/OwnerDraw.h"

#include <memory>

VX_ENUM(TComboBoxStyle, csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable)

class TComboDropDown;
class TComboEdit;

class TCustomComboBox : public TCustomControl, public TListItemsOwner {
    VX_CLASS(TCustomComboBox, TCustomControl)

    explicit TCustomComboBox(TComponent* AOwner);
    ~TCustomComboBox() override;

    TStrings* Items() const { return FItems.get(); }
    void SetItems(TStrings* Value) { FItems->Assign(Value); }
    void Clear();

    // csSimple is taken as csDropDown: the list drops down instead of staying open.
    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle Value);
    // The chosen item, -1 for none; setting it shows the item's text.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int Value);
    // Owner-drawn styles: the height of their items (and of the box's field), 1 to 255; the
    // other styles take the font's height.
    std::int32_t ItemHeight() const;
    void SetItemHeight(std::int32_t Value);
    std::int32_t StoredItemHeight() const { return FItemHeight; }
    // Items the dropped list shows without scrolling (at least 1).
    std::int32_t DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(std::int32_t Value) { FDropDownCount = Value < 1 ? 1 : Value; }
    bool DroppedDown() const { return FDropped; }
    void SetDroppedDown(bool Value);
    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    // The edited text's limit (csDropDown), 0 for none.
    std::int32_t MaxLength() const { return FMaxLength; }
    void SetMaxLength(std::int32_t Value);
    // The edited text's selection (csDropDown).
    int SelStart() const;
    void SetSelStart(int Value);
    int SelLength() const;
    void SetSelLength(int Value);
    std::string SelText() const;
    void SelectAll();

    // The box or its edit has the focus.
    bool HasFocus() const;
    void SetFocus() override;

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }
    const TNotifyEvent& OnDropDown() const { return FOnDropDown; }
    void SetOnDropDown(const TNotifyEvent& Value) { FOnDropDown = Value; }
    const TNotifyEvent& OnCloseUp() const { return FOnCloseUp; }
    void SetOnCloseUp(const TNotifyEvent& Value) { FOnCloseUp = Value; }
    const TDrawItemEvent& OnDrawItem() const { return FOnDrawItem; }
    void SetOnDrawItem(const TDrawItemEvent& Value) { FOnDrawItem = Value; }
    const TMeasureItemEvent& OnMeasureItem() const { return FOnMeasureItem; }
    void SetOnMeasureItem(const TMeasureItemEvent& Value) { FOnMeasureItem = Value; }

    void WndProc(TMessage& Message) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

    void ItemInserted(int Index) override;
    void ItemDeleted(int Index) override;
    void ItemsCleared() override;
    void ItemsChanged(int Index) override;
    bool ItemsSorted() const override { return FSorted; }

protected:
    virtual void Change();
    // OnDropDown and OnCloseUp.
    virtual void DropDown();
    virtual void CloseUp();
    // Item drawing, for the field and for the dropped list (whose device context comes with the
    // request): the selection colours for a selected item, DrawItem, then the focus rectangle.
    virtual void CNDrawItem(TDrawItemStruct& DrawItem);
    // OnDrawItem for the owner-drawn styles, else the item's text on the brush colour.
    virtual void DrawItem(int Index, TRect Rect, TOwnerDrawState State);
    virtual void MeasureItem(int Index, int& Height);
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

    bool IsOwnerDrawn() const { return FStyle == csOwnerDrawFixed || FStyle == csOwnerDrawVariable; }
    bool HasEdit() const { return FEdit != nullptr; }
    TRect ButtonRect() const;
    TRect FieldRect() const;

private:
    friend class TComboDropDown;
    friend class TComboEdit;

    void OpenList();
    // Closes the list; with Accept the item it shows becomes the chosen one.
    void CloseList(bool Accept);
    // The user chose an item: the text follows, then OnClick and OnChange.
    void ChooseByUser(int Index);
    // The keys of the box (also those typed in its edit); true when taken.
    bool ComboKey(WORD Key, TShiftState Shift);
    void EditChanged();
    void SetEditText(const std::string& S);
    void TextAssigned();
    void UpdateEdit();
    int FieldHeight() const;

    std::unique_ptr<TListItems> FItems;
    TComboEdit* FEdit = nullptr;
    TComboDropDown* FList = nullptr;
    TComboBoxStyle FStyle = csDropDown;
    int FItemIndex = -1;
    std::int32_t FItemHeight = 16, FDropDownCount = 8, FMaxLength = 0;
    mutable int FFontHeight = -1;
    bool FSorted = false, FDropped = false, FSyncing = false, FButtonDown = false;
    TNotifyEvent FOnChange, FOnDropDown, FOnCloseUp;
    TDrawItemEvent FOnDrawItem;
    TMeasureItemEvent FOnMeasureItem;
};

class TComboBox : public TCustomComboBox {
    VX_CLASS(TComboBox, TCustomComboBox)
    using TCustomComboBox::TCustomComboBox;
};
