// The colour combo box: sixteen colour items, a swatch per item, ColorValue following the choice.
#include "controls/colcombo.h"

#include "graphics/GrUtils.h"
#include "graphics/vxutils.h"
#include "controls/BoxCtrlsPublish.h"
#include "host/ClassInfo.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls/Published.h"
#include "host/stdctrls2/TextMeasure.h"
#include "platform/Gdi.h"

#include <cstdint>

namespace {

// Each entry pairs a colour with the name its item shows. The table's order is the items' order,
// so an item's index is also its index here.
struct TBasicColor {
    TColor color;
    const char* name;
};
constexpr TBasicColor kBasic[TvxColorComboBox::kColorCount] = {
    {clBlack, "Black"}, {clMaroon, "Maroon"}, {clGreen, "Green"},   {clOlive, "Olive"},
    {clNavy, "Navy"},   {clPurple, "Purple"}, {clTeal, "Teal"},     {clGray, "Gray"},
    {clSilver, "Silver"}, {clRed, "Red"},     {clLime, "Lime"},     {clYellow, "Yellow"},
    {clBlue, "Blue"},   {clFuchsia, "Fuchsia"}, {clAqua, "Aqua"},   {clWhite, "White"},
};

// Compares TColor values exactly, in table order, and returns the first match. A value that equals
// one of the sixteen only after conversion to RGB is not found.
int IndexOfColor(TColor Value) {
    for (int i = 0; i < TvxColorComboBox::kColorCount; ++i)
        if (kBasic[i].color == Value) return i;
    // -1 means "not one of the sixteen". SetColorValue ignores such a value, and FillItems passes
    // it on to SetItemIndex.
    return -1;
}

// An item keeps its colour as its object.
TObject* AsObject(TColor Value) { return reinterpret_cast<TObject*>(std::intptr_t(Value)); }

}  // namespace

const TClassInfo& TvxColorComboBox::StaticClass() {
    using T = TvxColorComboBox;
    // The items are always the sixteen colours, and OnChange is the box's own.
    static const TClassInfo info =
        Unpublish(PublishComboBox<TvxCustomComboBox>(ClassOf<T>("TvxColorComboBox")),
                  {"Items", "ItemIndex", "Sorted", "OnDrawItem", "OnChange"})
            .Props({
                ColorProp("ColorValue", &T::ColorValue, &T::SetColorValue).Default(0),
                Prop("DisplayNames", &T::DisplayNames, &T::SetDisplayNames).Default(true),
                Prop("ColorWidth", &T::ColorWidth, &T::SetColorWidth).Default(12),
                Prop("OnChange", &T::OnChange, &T::SetOnChange),
            });
    return info;
}
VX_REGISTER_CLASS(TvxColorComboBox);

TvxColorComboBox::TvxColorComboBox(TComponent* AOwner) : TvxCustomComboBox(AOwner) {}

// Index is not checked here, so callers must keep it from 0 to kColorCount - 1.
TColor TvxColorComboBox::BasicColor(int Index) { return kBasic[Index].color; }
const char* TvxColorComboBox::BasicColorName(int Index) { return kBasic[Index].name; }

void TvxColorComboBox::CreateWnd() {
    TvxCustomComboBox::CreateWnd();
    // Refilled after the base has made the window, so every new window gets the sixteen items
    // again.
    FillItems();
}

void TvxColorComboBox::FillItems() {
    // Clearing first keeps a second fill, for a recreated window, from appending a second set of
    // sixteen.
    Items()->BeginUpdate();
    Items()->Clear();
    for (const TBasicColor& c : kBasic) Items()->AddObject(c.name, AsObject(c.color));
    Items()->EndUpdate();
    // Chooses the item afterwards because SetColorValue may have stored a value while no items
    // existed. With the default value 0 (clBlack), that is item 0.
    SetItemIndex(IndexOfColor(FColorValue));
}

void TvxColorComboBox::SetColorValue(TColor Value) {
    // Checked against the sixteen, not the items: a window description sets the value before
    // the window (and with it the items) exists.
    const int index = IndexOfColor(Value);
    // A colour outside the sixteen leaves the value, the chosen item and the event all untouched.
    if (index < 0) return;
    // An equal value is ignored only while an item is shown. With ItemIndex -1, the same value
    // still chooses its item and fires OnChange.
    if (Value == FColorValue && ItemIndex() >= 0) return;
    FColorValue = Value;
    // Before the window exists the count is 0, so only the value is kept. For example, clRed
    // (index 9) waits for FillItems to choose item 9.
    if (index < Items()->Count()) SetItemIndex(index);
    // Not fired while loading, so reading ColorValue from a description reports no change.
    if (FOnColorChange && !ComponentState().Contains(csLoading)) FOnColorChange(this);
}

void TvxColorComboBox::SetDisplayNames(bool Value) {
    if (FDisplayNames == Value) return;
    FDisplayNames = Value;
    // Repaints the items with the new layout. The stored items themselves do not change.
    Invalidate();
}

void TvxColorComboBox::SetColorWidth(std::uint8_t Value) {
    if (FColorWidth == Value) return;
    FColorWidth = Value;
    Invalidate();
}

void TvxColorComboBox::Click() {
    // The item's object holds its colour (see AsObject) and is cast back here. ColorValue and
    // OnChange are therefore already updated when the base reports the click.
    if (IsItem(ItemIndex())) SetColorValue(TColor(std::intptr_t(Items()->Objects(ItemIndex()))));
    TvxCustomComboBox::Click();
}

void TvxColorComboBox::DrawItemContent(int Index, const TRect& Rect, TOwnerDrawState State) {
    if (!IsItem(Index)) return;
    const bool selected = State.Contains(odSelected);
    // The result is used as a width: a nonzero value moves the swatch past the picture, plus 2
    // pixels.
    const int picture = DrawItemPicture(Index, Rect, selected);
    TRect swatch;
    // For example, with Rect.left 0, Offset() 3 and a picture width of 16, the swatch starts at
    // 21; with no picture it starts at 3.
    swatch.left = Rect.left + Offset() + (picture ? picture + 2 : 0);
    swatch.top = Rect.top + 2;
    swatch.bottom = Rect.bottom - 2;
    // With names, the swatch is ColorWidth wide (12 by default: from 3 to 15). Without names, it
    // runs to 3 pixels short of the item's right edge.
    swatch.right = FDisplayNames ? swatch.left + FColorWidth : Rect.right - 3;

    TCanvas* c = Canvas();
    if (selected) {
        DrawFrame3D(c, swatch, OuterFocusColor(), InnerFocusColor(), 1);
    } else {
        // FrameRect draws with the brush colour, so the brush is set to black for the frame and
        // then put back.
        const TColor brush = c->Brush()->Color();
        c->Brush()->SetColor(clBlack);
        c->FrameRect(swatch);
        c->Brush()->SetColor(brush);
    }
    const TColor brush = c->Brush()->Color();
    TRect inside = swatch;
    // Inset by one pixel so the fill leaves the frame visible.
    InflateRect(&inside, -1, -1);
    c->Brush()->SetColor(TColor(std::intptr_t(Items()->Objects(Index))));
    c->FillRect(inside);
    // Restores the brush the item was given, so the name is drawn on the item's own background.
    c->Brush()->SetColor(brush);

    if (!FDisplayNames) return;
    // The text begins 5 pixels past the swatch and spans the item's full height. DT_VCENTER needs
    // DT_SINGLELINE, and DT_NOPREFIX keeps '&' as a plain character.
    TRect text{swatch.right + 5, Rect.top, Rect.right, Rect.bottom};
    CanvasDrawText(c, Items()->Strings(Index), text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}
