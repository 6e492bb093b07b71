// TBevel: a lowered or raised box, frame or line drawn on the parent, to group and separate.
#pragma once
#include "host/controls/GraphicControl.h"

VX_ENUM(TBevelShape, bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer)
VX_ENUM(TBevelStyle, bsLowered, bsRaised)

class TBevel : public TGraphicControl {
    VX_CLASS(TBevel, TGraphicControl)

    explicit TBevel(TComponent* AOwner);

    TBevelShape Shape() const { return FShape; }
    void SetShape(TBevelShape Value);
    TBevelStyle Style() const { return FStyle; }
    void SetStyle(TBevelStyle Value);

protected:
    void Paint() override;

private:
    TBevelShape FShape = bsBox;
    TBevelStyle FStyle = bsLowered;
};
