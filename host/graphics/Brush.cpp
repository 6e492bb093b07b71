/*
 * Holds a fill's colour, style and optional pattern bitmap, and makes the platform brush from them
 * in CreateObjectHandle. Setters and Assign call Modified only when something changes, and Assign
 * shares the bitmap pointer.
 */
#include "host/graphics/Brush.h"
#include "host/graphics/Bitmap.h"

const TClassInfo& TBrush::StaticClass() {
    static const TClassInfo info = ClassOf<TBrush>("TBrush").Props({
        ColorProp("Color", &TBrush::Color, &TBrush::SetColor).Default(clWhite),
        Prop("Style", &TBrush::Style, &TBrush::SetStyle).Default(bsSolid),
    });
    return info;
}
VX_REGISTER_CLASS(TBrush);

void TBrush::SetColor(TColor Value) {
    // The same colour on a clear brush still goes through, so that the brush turns solid.
    if (Value == FColor && FStyle != bsClear) return;
    FColor = Value;
    if (FStyle == bsClear) FStyle = bsSolid;
    Modified();
}

void TBrush::SetStyle(TBrushStyle Value) {
    if (Value == FStyle) return;
    FStyle = Value;
    Modified();
}

void TBrush::SetBitmap(TBitmap* Value) {
    if (Value == FBitmap) return;
    FBitmap = Value;
    Modified();
}

void TBrush::Assign(TPersistent* Source) {
    if (auto* b = dynamic_cast<TBrush*>(Source)) {
        if (b == this) return;
        FColor = b->FColor;
        FStyle = b->FStyle;
        FBitmap = b->FBitmap;
        Modified();
        return;
    }
    TGraphicsObject::Assign(Source);
}

HGDIOBJ TBrush::CreateObjectHandle() {
    // A non-empty pattern bitmap wins over both style and colour.
    if (FBitmap && !FBitmap->Empty()) return CreatePatternBrush(FBitmap->Handle());
    if (FStyle == bsClear) return GetStockObject(NULL_BRUSH);
    if (FStyle == bsSolid) return CreateSolidBrush(ColorToRGB(FColor));
    // The hatch index counts from bsHorizontal, so bsVertical gives 1 and bsDiagCross gives 5.
    return CreateHatchBrush(int(FStyle) - int(bsHorizontal), ColorToRGB(FColor));
}
