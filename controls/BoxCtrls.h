// Boxes: the group box with a tiled wallpaper and a two-colour frame.
//
// The group box is the host group box (children laid out below the caption and inside the
// frame, the caption's accelerator focusing the first child) with its own painting.
#pragma once
#include "host/stdctrls2/GroupBox.h"

class TvxBitmap;

class TvxCustomGroupBox : public TCustomGroupBox {
    VX_CLASS(TvxCustomGroupBox, TCustomGroupBox)

    explicit TvxCustomGroupBox(TComponent* AOwner);
    ~TvxCustomGroupBox() override;

    // The frame's inner (lower-right) outline.
    TColor InnerColor() const { return FInnerColor; }
    void SetInnerColor(TColor Value);
    // The frame's outer outline, one pixel up and left of the inner one.
    TColor OuterColor() const { return FOuterColor; }
    void SetOuterColor(TColor Value);
    // Tiled over the whole box; borrowed.
    TvxBitmap* Wallpaper() const { return FWallpaper; }
    void SetWallpaper(TvxBitmap* Value);

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

protected:
    void Paint() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TColor FInnerColor = clBtnHighlight, FOuterColor = clBtnShadow;
    TvxBitmap* FWallpaper = nullptr;
};

class TvxGroupBox : public TvxCustomGroupBox {
    VX_CLASS(TvxGroupBox, TvxCustomGroupBox)
    using TvxCustomGroupBox::TvxCustomGroupBox;
};
