// TBrush: colour and style (solid, clear or a hatch) of fills, or a pattern bitmap, over the
// platform's brush.
#pragma once
#include "host/Colors.h"
#include "host/graphics/GraphicsObject.h"

VX_ENUM(TBrushStyle, bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross)

class TBitmap;

class TBrush : public TGraphicsObject {
    VX_CLASS(TBrush, TGraphicsObject)

    TBrush() = default;
    HBRUSH Handle() { return static_cast<HBRUSH>(ObjectHandle()); }

    TColor Color() const { return FColor; }
    // Setting a colour of a clear brush makes it solid, as the framework does.
    void SetColor(TColor Value);
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle Value);
    // A pattern brush; not owned: the bitmap must outlive its use.
    TBitmap* Bitmap() const { return FBitmap; }
    void SetBitmap(TBitmap* Value);

    void Assign(TPersistent* Source) override;

protected:
    HGDIOBJ CreateObjectHandle() override;

private:
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
    TBitmap* FBitmap = nullptr;
};
