// TWindowShape: the shape a control gives the window it belongs to (the region form, the objects
// form). It keeps the region, gives the window a copy of its own, sizes the window to the mask
// the shape is cut from, and keeps the shape in the window description ("Region") so that the
// window opens shaped without scanning the mask again.
#pragma once
#include "graphics/RegionBuild.h"

#include <functional>

class TBitmap;
class TControl;
class TFiler;
class TWinControl;

class TWindowShape {
public:
    // Whether "Region" is written for a window without a shape (as a length of 0) too.
    enum class TStoreRegion { EvenWithoutShape, OnlyWithShape };

    // Window gives the window Control shapes; it throws when Control belongs to none.
    TWindowShape(TControl* Control, std::function<TWinControl*()> Window);

    // The kept region, in window coordinates; nullptr before the first shape.
    HRGN Handle() const { return FRegion.Handle(); }
    // The region of Mask's black pixels, with the window's client area sized to Mask. A mask
    // without pixels gives no region and leaves the window as it was.
    TRegionData FitWindowTo(TBitmap* Mask) const;
    // Keeps the region a block describes and shapes the window with a copy (not while the
    // control is designed). An empty block changes nothing: false.
    bool Apply(const TRegionData& Data);
    // Defines "Region": a stored block goes to Read, the control's own update; the kept region
    // is what is written.
    void DefineProperty(TFiler& Filer, std::function<void(const TRegionData&)> Read,
                        TStoreRegion Store) const;

private:
    TControl* FControl;
    std::function<TWinControl*()> FWindow;
    TvxRegionType FRegion;
};
