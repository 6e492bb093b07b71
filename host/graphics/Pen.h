// TPen: colour, width, style and mix mode of lines, over the platform's pen.
#pragma once
#include "host/Colors.h"
#include "host/graphics/GraphicsObject.h"

// Pen.cpp indexes its platform style and raster-operation tables by these values, so a new value
// needs a table entry at the same position.
VX_ENUM(TPenStyle, psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame)
VX_ENUM(TPenMode, pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot, pmMergeNotPen,
        pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor)

class TPen : public TGraphicsObject {
    VX_CLASS(TPen, TGraphicsObject)

    TPen() = default;
    // Builds the platform pen on the first call after a change of colour, width or style.
    HPEN Handle() { return static_cast<HPEN>(ObjectHandle()); }

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    std::int32_t Width() const { return FWidth; }
    void SetWidth(std::int32_t Value);
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle Value);
    // The binary raster operation lines are drawn with (SetROP2).
    TPenMode Mode() const { return FMode; }
    // Only fires OnChange; the pen's handle is kept.
    void SetMode(TPenMode Value);
    int Rop2() const;

    void Assign(TPersistent* Source) override;

protected:
    HGDIOBJ CreateObjectHandle() override;

private:
    TColor FColor = clBlack;
    std::int32_t FWidth = 1;
    TPenStyle FStyle = psSolid;
    // pmCopy draws lines in the pen colour as is.
    TPenMode FMode = pmCopy;
};
