// Group boxes: an etched frame with the caption set into its top edge, holding other controls.
// TRadioGroup fills its box with a radio button per item of Items, in Columns columns, and
// keeps the chosen one's index in ItemIndex.
#pragma once
#include <memory>
#include "host/Strings.h"
#include "host/controls/GraphicControl.h"

#include <vector>

class TRadioButton;

class TCustomGroupBox : public TCustomControl {
    VX_CLASS(TCustomGroupBox, TCustomControl)

    explicit TCustomGroupBox(TComponent* AOwner);
    // Below the caption and inside the frame.
    void AdjustClientRect(RECT& Rect) override;
    void WndProc(TMessage& Message) override;

protected:
    void Paint() override;
};

class TGroupBox : public TCustomGroupBox {
    VX_CLASS(TGroupBox, TCustomGroupBox)
    using TCustomGroupBox::TCustomGroupBox;
};

class TCustomRadioGroup : public TCustomGroupBox {
    VX_CLASS(TCustomRadioGroup, TCustomGroupBox)

    explicit TCustomRadioGroup(TComponent* AOwner);
    ~TCustomRadioGroup() override;

    TStrings* Items() const { return FItems.get(); }
    void SetItems(TStrings* Value) { FItems->Assign(Value); }
    // 1 to 16.
    int Columns() const { return FColumns; }
    void SetColumns(int Value);
    // -1 for none; values past the items are clamped. A change fires OnClick (not while the
    // group is read from a description).
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int Value);
    // The radio button showing an item.
    TRadioButton* Buttons(int Index) const { return FButtons.at(std::size_t(Index)); }

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void WndProc(TMessage& Message) override;

protected:
    void Loaded() override;
    // The buttons' places: column by column, each an equal share of the box.
    void ArrangeButtons();

private:
    void ItemsChanged();
    void UpdateButtons();
    void ButtonClicked(TRadioButton* Button);

    std::unique_ptr<TStringList> FItems;
    std::vector<TRadioButton*> FButtons;
    int FColumns = 1, FItemIndex = -1;
    bool FUpdating = false;
};

class TRadioGroup : public TCustomRadioGroup {
    VX_CLASS(TRadioGroup, TCustomRadioGroup)
    using TCustomRadioGroup::TCustomRadioGroup;
};
