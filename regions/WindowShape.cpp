/*
 * Keeps the region a control gives its window, sizes the window's client area to a mask, and
 * stores the region as the binary "Region" property.
 */
#include "regions/WindowShape.h"

#include "host/Filer.h"
#include "host/controls/WinControl.h"
#include "host/graphics/Bitmap.h"
#include "platform/GdiRegions.h"

TWindowShape::TWindowShape(TControl* Control, std::function<TWinControl*()> Window)
    : FControl(Control), FWindow(std::move(Window)), FRegion(Control) {}

TRegionData TWindowShape::FitWindowTo(TBitmap* Mask) const {
    TRegionData data = MaskToRegionData(Mask);
    if (data.empty()) return data;
    // The window is looked up only for a non-empty block, so an empty mask never touches it.
    TWinControl* window = FWindow();
    window->SetClientWidth(Mask->Width());
    window->SetClientHeight(Mask->Height());
    return data;
}

bool TWindowShape::Apply(const TRegionData& Data) {
    if (Data.empty()) return false;
    FRegion.SetHandle(RegionFromData(Data));
    // The window gets a copy of its own, which it owns from then on.
    if (!FControl->ComponentState().Contains(csDesigning))
        SetWindowRgn(FWindow()->Handle(), RegionFromData(Data).release(), TRUE);
    return true;
}

void TWindowShape::DefineProperty(TFiler& Filer, std::function<void(const TRegionData&)> Read,
                                  TStoreRegion Store) const {
    Filer.DefineBinaryProperty(
        "Region", [read = std::move(Read)](TStream& s) { read(ReadRegionProperty(s)); },
        [this](TStream& s) { WriteRegionProperty(s, FRegion.Handle()); },
        Store == TStoreRegion::EvenWithoutShape || FRegion.Handle() != nullptr);
}
