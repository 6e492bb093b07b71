/*
 * Colour, width and style shape the platform pen, so their setters call Modified to drop the
 * handle for rebuilding, while the mix mode only calls Changed. Registration gives each property
 * the default its field starts with.
 */
#include "host/graphics/Pen.h"
#include "platform/gdi/Raster.h"

const TClassInfo& TPen::StaticClass() {
    static const TClassInfo info = ClassOf<TPen>("TPen").Props({
        ColorProp("Color", &TPen::Color, &TPen::SetColor).Default(clBlack),
        Prop("Mode", &TPen::Mode, &TPen::SetMode).Default(pmCopy),
        Prop("Style", &TPen::Style, &TPen::SetStyle).Default(psSolid),
        Prop("Width", &TPen::Width, &TPen::SetWidth).Default(1),
    });
    return info;
}
VX_REGISTER_CLASS(TPen);

void TPen::SetColor(TColor Value) {
    if (Value == FColor) return;
    FColor = Value;
    Modified();
}

void TPen::SetWidth(std::int32_t Value) {
    // Negative widths are ignored, leaving the last valid width.
    if (Value < 0 || Value == FWidth) return;
    FWidth = Value;
    Modified();
}

void TPen::SetStyle(TPenStyle Value) {
    if (Value == FStyle) return;
    FStyle = Value;
    Modified();
}

void TPen::SetMode(TPenMode Value) {
    if (Value == FMode) return;
    FMode = Value;
    Changed();  // a mode of the device context, not of the pen
}

int TPen::Rop2() const {
    static const int kRop2[] = {R2_BLACK,       R2_WHITE,      R2_NOP,         R2_NOT,
                                R2_COPYPEN,     R2_NOTCOPYPEN, R2_MERGEPENNOT, R2_MASKPENNOT,
                                R2_MERGENOTPEN, R2_MASKNOTPEN, R2_MERGEPEN,    R2_NOTMERGEPEN,
                                R2_MASKPEN,     R2_NOTMASKPEN, R2_XORPEN,      R2_NOTXORPEN};
    // kRop2 follows TPenMode's order, so FMode indexes it directly: pmXor, the fifteenth value,
    // gives R2_XORPEN.
    return kRop2[FMode];
}

void TPen::Assign(TPersistent* Source) {
    if (auto* p = dynamic_cast<TPen*>(Source)) {
        if (p == this) return;
        FColor = p->FColor;
        FWidth = p->FWidth;
        FStyle = p->FStyle;
        FMode = p->FMode;
        // One Modified after all four fields drops the old handle once.
        Modified();
        return;
    }
    TGraphicsObject::Assign(Source);
}

HGDIOBJ TPen::CreateObjectHandle() {
    static const int kStyles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL, PS_INSIDEFRAME};
    // kStyles follows TPenStyle's order; psClear maps to PS_NULL.
    return CreatePen(kStyles[FStyle], FWidth, ColorToRGB(FColor));
}
