// The colour combo box: the sixteen basic colours, each item a swatch and (optionally) the
// colour's name, with ColorValue following the chosen item.
#pragma once
#include "controls/BoxCtrls.h"

class TvxColorComboBox : public TvxCustomComboBox {
    VX_CLASS(TvxColorComboBox, TvxCustomComboBox)

    explicit TvxColorComboBox(TComponent* AOwner);

    // The sixteen colours, in the items' order, and their names.
    static constexpr int kColorCount = 16;
    static TColor BasicColor(int Index);
    static const char* BasicColorName(int Index);

    // One of the sixteen colours: stored, its item chosen, OnChange fired. Any other is ignored.
    TColor ColorValue() const { return FColorValue; }
    void SetColorValue(TColor Value);
    // The colour's name right of the swatch; without it the swatch fills the item.
    bool DisplayNames() const { return FDisplayNames; }
    void SetDisplayNames(bool Value);
    // The swatch's width with names shown.
    std::uint8_t ColorWidth() const { return FColorWidth; }
    void SetColorWidth(std::uint8_t Value);

    // Fired when ColorValue changes (the box's own, not the combo box's text change).
    const TNotifyEvent& OnChange() const { return FOnColorChange; }
    void SetOnChange(const TNotifyEvent& Value) { FOnColorChange = Value; }

protected:
    // The items are made again with every window.
    void CreateWnd() override;
    // A chosen item gives its colour before the click is reported.
    void Click() override;
    void DrawItemContent(int Index, const TRect& Rect, TOwnerDrawState State) override;

private:
    void FillItems();

    TColor FColorValue = 0;
    bool FDisplayNames = true;
    std::uint8_t FColorWidth = 12;
    TNotifyEvent FOnColorChange;
};
