// The published properties the list and combo boxes share (for the module's class descriptions).
#pragma once
#include "controls/BoxCtrls.h"
#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/stdctrls/Published.h"
#include "host/stdctrls2/ImageList.h"

// Publishes the item-drawing properties after those of the box.
template <class T>
TClassInfo WithItemDrawing(TClassInfo Info) {
    // These properties are appended after the ones Info already holds, so every box that uses this
    // lists them last. The template needs T to provide each named getter and setter.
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


// The combo box's own published properties, then the item drawing's.
template <class T>
TClassInfo PublishComboBox(TClassInfo Info) {
    // Order matters. The combo box's properties are added to Info first. Unpublish then drops
    // Caption from the combined list, and only after that does WithItemDrawing append its own.
    // Unlike the list box, ItemIndex here has no Stored predicate, so the -1 default alone decides
    // whether it is written.
    return WithItemDrawing<T>(Unpublish(std::move(Info).Props({
        Prop("DropDownCount", &T::DropDownCount, &T::SetDropDownCount).Default(8),
        Prop("ItemHeight", &T::StoredItemHeight, &T::SetItemHeight).Default(16),
        Prop("Sorted", &T::Sorted, &T::SetSorted).Default(false),
        Prop("TabStop", &T::TabStop, &T::SetTabStop).Default(true),
        Prop("Items", &T::Items, &T::SetItems),
        Prop("ItemIndex", &T::ItemIndex, &T::SetItemIndex).Default(-1),
        Prop("OnChange", &T::OnChange, &T::SetOnChange),
        Prop("OnCloseUp", &T::OnCloseUp, &T::SetOnCloseUp),
        Prop("OnDropDown", &T::OnDropDown, &T::SetOnDropDown),
    }), {"Caption"}));
}
