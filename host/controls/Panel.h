// TCustomPanel and TPanel: a container with up to two bevels around a border of its own colour,
// and its caption drawn on one line, centred vertically and aligned as Alignment says.
#pragma once
#include "host/controls/ControlTypes.h"
#include "host/controls/GraphicControl.h"

VX_ENUM(TBevelCut, bvNone, bvLowered, bvRaised, bvSpace)

class TCustomPanel : public TCustomControl {
    VX_CLASS(TCustomPanel, TCustomControl)

    explicit TCustomPanel(TComponent* AOwner);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut Value);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut Value);
    // Width of each bevel, at least 1.
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int Value);
    // The ring of the panel's colour between the two bevels, at least 0.
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int Value);
    // bsSingle draws a sunken two-pixel edge outside the bevels; other frames are refused.
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    bool FullRepaint() const { return FFullRepaint; }
    void SetFullRepaint(bool Value) { FFullRepaint = Value; }
    bool Locked() const { return FLocked; }
    void SetLocked(bool Value) { FLocked = Value; }

    // The client area less the border, the bevels and the frame, for aligned children.
    void AdjustClientRect(RECT& Rect) override;

protected:
    void Paint() override;

private:
    void Changed();

    TAlignment FAlignment = taCenter;
    TBevelCut FBevelInner = bvNone, FBevelOuter = bvRaised;
    int FBevelWidth = 1, FBorderWidth = 0;
    TBorderStyle FBorderStyle = bsNone;
    bool FFullRepaint = true, FLocked = false;
};

class TPanel : public TCustomPanel {
    VX_CLASS(TPanel, TCustomPanel)
    using TCustomPanel::TCustomPanel;
};

// Draws `Width` rings just inside Rect, the top and left sides in TopColor, the bottom and right
// sides (with the top-right and bottom-left corners) in BottomColor, and shrinks Rect past them.
class TCanvas;
void Frame3D(TCanvas* Canvas, RECT& Rect, TColor TopColor, TColor BottomColor, int Width);
