// TColorSwatches: a grid of colour swatches, each a colour in a sunken well. One of them may be
// chosen (framed in black); a click or the arrow keys choose another, and OnChange tells.
#pragma once
#include "host/Colors.h"
#include "host/Geometry.h"
#include "host/controls/GraphicControl.h"

#include <vector>

class TColorSwatches : public TCustomControl {
    VX_CLASS(TColorSwatches, TCustomControl)

    TColorSwatches(TComponent* AOwner, int Columns, int Rows);

    int Count() const { return int(FColors.size()); }
    int Columns() const { return FColumns; }
    TColor Colors(int Index) const { return FColors.at(std::size_t(Index)); }
    void SetColors(int Index, TColor Value);
    // -1: none chosen.
    int Selected() const { return FSelected; }
    void SetSelected(int Index);
    // The first swatch of that colour (as plain red, green and blue), or -1.
    int IndexOf(TColor Color) const;
    TRect CellRect(int Index) const;

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }
    void WndProc(TMessage& Message) override;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void DoEnter() override;
    void DoExit() override;

private:
    void Choose(int Index);

    int FColumns, FRows;
    std::vector<TColor> FColors;
    int FSelected = -1;
    TNotifyEvent FOnChange;
};
