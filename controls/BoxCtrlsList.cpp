// The list and combo boxes with the pack's item drawing, as window descriptions know them.
#include "controls/BoxCtrls.h"

#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/stdctrls/Published.h"
#include "host/stdctrls2/ImageList.h"

namespace {

// Publishes the item-drawing properties after those of the box.
template <class T>
TClassInfo WithItemDrawing(TClassInfo Info) {
    return std::move(Info).Props({
        Prop("ItemWallPaper", &T::ItemWallPaper, &T::SetItemWallPaper),
        Prop("SelectItemWallPaper", &T::SelectItemWallPaper, &T::SetSelectItemWallPaper),
        Prop("Glyph", &T::Glyph, &T::SetGlyph),
        Prop("SelectGlyph", &T::SelectGlyph, &T::SetSelectGlyph),
        Prop("ImageList", &T::ImageList, &T::SetImageList),
        Prop("Offset", &T::Offset, &T::SetOffset).Default(2),
        Prop("TransparentSelect", &T::TransparentSelect, &T::SetTransparentSelect).Default(true),
        ColorProp("SelectColor", &T::SelectColor, &T::SetSelectColor).Default(clWindow),
        ColorProp("SelectTextColor", &T::SelectTextColor, &T::SetSelectTextColor).Default(clNavy),
        Prop("UseFocusFrame", &T::UseFocusFrame, &T::SetUseFocusFrame).Default(true),
        ColorProp("InnerFocusColor", &T::InnerFocusColor, &T::SetInnerFocusColor).Default(clWhite),
        ColorProp("OuterFocusColor", &T::OuterFocusColor, &T::SetOuterFocusColor).Default(clGray),
        Prop("OnDrawItem", &T::OnDrawItem, &T::SetOnDrawItem),
    });
}

}  // namespace

VX_PLAIN_CLASS_INFO(TvxCustomComboBox)

const TClassInfo& TvxComboBox::StaticClass() {
    using T = TvxComboBox;
    static const TClassInfo info = WithItemDrawing<T>(Unpublish(
        ClassOf<T>("TvxComboBox").Props({
            Prop("DropDownCount", &T::DropDownCount, &T::SetDropDownCount).Default(8),
            Prop("ItemHeight", &T::StoredItemHeight, &T::SetItemHeight).Default(16),
            Prop("Sorted", &T::Sorted, &T::SetSorted).Default(false),
            Prop("TabStop", &T::TabStop, &T::SetTabStop).Default(true),
            Prop("Items", &T::Items, &T::SetItems),
            Prop("ItemIndex", &T::ItemIndex, &T::SetItemIndex).Default(-1),
            Prop("OnChange", &T::OnChange, &T::SetOnChange),
            Prop("OnCloseUp", &T::OnCloseUp, &T::SetOnCloseUp),
            Prop("OnDropDown", &T::OnDropDown, &T::SetOnDropDown),
        }),
        {"Caption"}));
    return info;
}
VX_REGISTER_CLASS(TvxComboBox);

TvxCustomComboBox::TvxCustomComboBox(TComponent* AOwner) : TvxItemBox(AOwner) { SetStyle(csOwnerDrawFixed); }

const TClassInfo& TvxListBox::StaticClass() {
    using T = TvxListBox;
    static const TClassInfo info = WithItemDrawing<T>(Unpublish(
        ClassOf<T>("TvxListBox").Props({
            Prop("BorderStyle", &T::BorderStyle, &T::SetBorderStyle).Default(bsSingle),
            Prop("Columns", &T::Columns, &T::SetColumns).Default(0),
            Prop("ExtendedSelect", &T::ExtendedSelect, &T::SetExtendedSelect).Default(true),
            Prop("IntegralHeight", &T::IntegralHeight, &T::SetIntegralHeight).Default(false),
            Prop("ItemHeight", &T::StoredItemHeight, &T::SetItemHeight).Default(16),
            Prop("Items", &T::Items, &T::SetItems),
            Prop("MultiSelect", &T::MultiSelect, &T::SetMultiSelect).Default(false),
            Prop("Sorted", &T::Sorted, &T::SetSorted).Default(false),
            Prop("TabStop", &T::TabStop, &T::SetTabStop).Default(true),
        }),
        {"Caption"}));
    return info;
}
VX_REGISTER_CLASS(TvxListBox);

TvxListBox::TvxListBox(TComponent* AOwner) : TvxItemBox(AOwner) { SetStyle(lbOwnerDrawFixed); }
