// TCustomLabel and TLabel: a caption drawn on the parent, aligned in its rectangle, wrapped or
// not, sized to its text when AutoSize is on, and underlining its "&" accelerator, which hands
// the focus to FocusControl.
#pragma once
#include "host/controls/ControlTypes.h"
#include "host/controls/GraphicControl.h"

VX_ENUM(TTextLayout, tlTop, tlCenter, tlBottom)

class TCustomLabel : public TGraphicControl {
    VX_CLASS(TCustomLabel, TGraphicControl)

    explicit TCustomLabel(TComponent* AOwner);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout Value);
    // The bounds follow the text: the width too unless WordWrap, which keeps the width.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    // The parent shows through; otherwise the label fills itself with Color.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool Value);
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* Value);

    void WndProc(TMessage& Message) override;

protected:
    void Paint() override;
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    unsigned TextFormat() const;
    // Fits the bounds to the text (AutoSize), keeping the side the alignment holds.
    void AdjustBounds();

private:
    TAlignment FAlignment = taLeftJustify;
    TTextLayout FLayout = tlTop;
    bool FAutoSize = true, FWordWrap = false, FTransparent = false, FShowAccelChar = true;
    TWinControl* FFocusControl = nullptr;
};

class TLabel : public TCustomLabel {
    VX_CLASS(TLabel, TCustomLabel)
    using TCustomLabel::TCustomLabel;
};
