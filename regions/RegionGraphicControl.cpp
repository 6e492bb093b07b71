/*
 * A windowless control whose visible part is a region built from its mask and filled with its
 * Color. Assigning or drawing on the mask runs MaskChanged, which sizes the control to the mask
 * and hands the block to SetRegionData. A stored "Region" property reaches SetRegionData the same
 * way when the control is loaded.
 */
#include "regions/regions.h"

#include "host/ClassInfo.h"
#include "host/Filer.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "platform/GdiRegions.h"

const TClassInfo& TvxRegionGraphicControl::StaticClass() {
    static const TClassInfo info = ClassOf<TvxRegionGraphicControl>("TvxRegionGraphicControl").Props({
        Prop("Mask", &TvxRegionGraphicControl::Mask, &TvxRegionGraphicControl::SetMask),
    });
    return info;
}
VX_REGISTER_CLASS(TvxRegionGraphicControl);

TvxRegionGraphicControl::TvxRegionGraphicControl(TComponent* AOwner)
    : TGraphicControl(AOwner), FMask(std::make_unique<TBitmap>()), FRegion(std::make_unique<TvxRegionType>(this)) {
    SetBounds(Left(), Top(), 50, 50);
    SetColor(clWhite);
    // A mask read from a description, or drawn on, shapes the control as one that is set.
    FMask->SetOnChange(TNotifyEvent([this](TObject*) { MaskChanged(); }));
}

TvxRegionGraphicControl::~TvxRegionGraphicControl() = default;

void TvxRegionGraphicControl::SetMask(TBitmap* Value) { FMask->Assign(Value); }

void TvxRegionGraphicControl::MaskChanged() {
    const TRegionData data = MaskToColumnRegionData(FMask.get());
    // An empty block leaves both the size and the region as they were.
    if (data.empty()) return;
    SetBounds(Left(), Top(), FMask->Width(), FMask->Height());
    SetRegionData(data);
}

void TvxRegionGraphicControl::SetRegionData(const TRegionData& Data) {
    FRegion->SetHandle(RegionFromData(Data));
    // The new handle is in place before RegionChanged runs, so overrides that read Region() see
    // the new shape.
    RegionChanged(Data);
    Invalidate();
}

void TvxRegionGraphicControl::DefineProperties(TFiler& Filer) {
    TGraphicControl::DefineProperties(Filer);
    Filer.DefineBinaryProperty(
        "Region", [this](TStream& s) { SetRegionData(ReadRegionProperty(s)); },
        [this](TStream& s) { WriteRegionProperty(s, FRegion->Handle()); }, true);
}

void TvxRegionGraphicControl::Paint() {
    TCanvas* canvas = Canvas();
    if (ComponentState().Contains(csDesigning)) {
        canvas->Brush()->SetStyle(bsBDiagonal);
        canvas->Brush()->SetColor(clWindowText);
        // One pixel beyond each edge, so the outline falls outside the control and only the
        // hatching shows.
        canvas->Rectangle(-1, -1, Width() + 1, Height() + 1);
    }
    if (!FRegion->Handle()) return;
    const UniqueGdi<HBRUSH> brush(CreateSolidBrush(ColorToRGB(Color())));
    FillRgn(canvas->Handle(), FRegion->Handle(), brush.get());
}
