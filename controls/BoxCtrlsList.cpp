// The list and combo boxes with the pack's item drawing, as window descriptions know them.
#include "controls/BoxCtrls.h"

#include "controls/BoxCtrlsPublish.h"


// TvxCustomComboBox gets its description from this macro, while the published property list below
// is built for TvxComboBox.
VX_PLAIN_CLASS_INFO(TvxCustomComboBox)

const TClassInfo& TvxComboBox::StaticClass() {
    using T = TvxComboBox;
    // The description is built once, on the first call, as a function-local static.
    // PublishComboBox adds the combo box's own properties, removes Caption, then appends the
    // item-drawing ones.
    static const TClassInfo info = PublishComboBox<T>(ClassOf<T>("TvxComboBox"));
    return info;
}
VX_REGISTER_CLASS(TvxComboBox);

// The fixed-height owner-draw style is set in the constructor, before any item can be drawn.
TvxCustomComboBox::TvxCustomComboBox(TComponent* AOwner) : TvxItemBox(AOwner) { SetStyle(csOwnerDrawFixed); }

const TClassInfo& TvxListBox::StaticClass() {
    using T = TvxListBox;
    // The list box is built in the same order as the combo box: its own properties, then Caption
    // removed, then the item drawing. ItemIndex is written only when StoresItemIndex allows it,
    // and ItemHeight is read back through StoredItemHeight.
    static const TClassInfo info = WithItemDrawing<T>(Unpublish(
        ClassOf<T>("TvxListBox").Props({
            Prop("BorderStyle", &T::BorderStyle, &T::SetBorderStyle).Default(bsSingle),
            Prop("Columns", &T::Columns, &T::SetColumns).Default(0),
            Prop("ExtendedSelect", &T::ExtendedSelect, &T::SetExtendedSelect).Default(true),
            Prop("IntegralHeight", &T::IntegralHeight, &T::SetIntegralHeight).Default(false),
            Prop("ItemHeight", &T::StoredItemHeight, &T::SetItemHeight).Default(16),
            Prop("Items", &T::Items, &T::SetItems),
            Prop("ItemIndex", &T::ItemIndex, &T::SetItemIndex).Default(-1).Stored(&T::StoresItemIndex),
            Prop("MultiSelect", &T::MultiSelect, &T::SetMultiSelect).Default(false),
            Prop("Sorted", &T::Sorted, &T::SetSorted).Default(false),
            Prop("TabStop", &T::TabStop, &T::SetTabStop).Default(true),
        }),
        {"Caption"}));
    return info;
}
VX_REGISTER_CLASS(TvxListBox);

// The list box uses the fixed-height owner-draw style, like the combo box above.
TvxListBox::TvxListBox(TComponent* AOwner) : TvxItemBox(AOwner) { SetStyle(lbOwnerDrawFixed); }
