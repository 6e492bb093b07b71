// Components that take their shape from a mask picture (graphics/RegionBuild.h):
// - TvxRegionForm, dropped on a form, turns the whole form into a shaped, borderless, draggable
//   window: the mask's black pixels become the window region; the form's body is painted inside
//   the outline, with an optional title band and bevel that follow it, or a picture is its skin.
// - TvxRegionGraphicControl, a windowless control whose visible part is its mask's non-white
//   pixels, filled with its Color.
// - TvxRegionSpeedButton, a speed button (group, down state, flat look, glyph and caption) whose
//   face, bevel and mouse-sensitive area are its mask's non-white pixels.
// Both keep their region in the window description ("Region"), so that they open with their
// shape without scanning the mask again.
#pragma once
#include "framework/WindowHook.h"
#include "graphics/RegionBuild.h"
#include "regions/WindowShape.h"
#include "schemes/SpeedButtonCore.h"
#include "host/controls/GraphicControl.h"
#include "host/graphics/PaintCache.h"

#include <memory>

class TBitmap;
class TPicture;

class TvxRegionForm : public TGraphicControl {
    VX_CLASS(TvxRegionForm, TGraphicControl)

    // AOwner must be a windowed control, normally the form (EInvalidCast otherwise).
    explicit TvxRegionForm(TComponent* AOwner);
    ~TvxRegionForm() override;

    TPicture* Picture() const { return FPicture.get(); }
    void SetPicture(TPicture* Value);
    TBitmap* Mask() const { return FMask.get(); }
    // Builds the region from the mask's black pixels, sizes the form to the mask and shapes it.
    // An empty mask changes nothing.
    void SetMask(TBitmap* Value);
    bool Draggable() const { return FDraggable; }
    void SetDraggable(bool Value) { FDraggable = Value; }
    bool ShowTitle() const { return FShowTitle; }
    void SetShowTitle(bool Value);
    bool ShowBevel() const { return FShowBevel; }
    void SetShowBevel(bool Value);
    // Takes effect at the next region update.
    int TitleHeight() const { return FTitleHeight; }
    void SetTitleHeight(int Value) { FTitleHeight = Value; }

    // The window region (form coordinates); the body and client regions (control coordinates).
    HRGN WindowRegion() const { return FShape.Handle(); }
    HRGN BodyRegion() const { return FBody.get(); }
    HRGN ClientRegion() const { return FClient.get(); }
    // Replaces the shape with the region a block describes (the mask's, or a stored one).
    void UpdateRegion(const TRegionData& Data);

    void SetParent(TWinControl* AParent) override;
    void DefineProperties(TFiler& Filer) override;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    void MaskChanged();
    TWinControl* OwnerWindow() const;
    bool OwnerMessage(TMessage& Message);
    void InvalidateOwner();
    void DrawBody(TBitmap& Picture, bool Active);

    std::unique_ptr<TPicture> FPicture;
    std::unique_ptr<TBitmap> FMask;
    TWindowShape FShape;
    HeldGdi<HRGN> FBody, FHighlight, FShadow, FClient;
    bool FDraggable = true, FDragging = false, FShowTitle = true, FShowBevel = false;
    int FDragX = 0, FDragY = 0, FTitleHeight = 17;
    int FShapes = 0;      // bumped whenever the regions above are rebuilt
    TPaintCache FDrawn;  // the drawn body, kept between paints
    TWindowHook FHook;
};

class TvxRegionGraphicControl : public TGraphicControl {
    VX_CLASS(TvxRegionGraphicControl, TGraphicControl)

    explicit TvxRegionGraphicControl(TComponent* AOwner);
    ~TvxRegionGraphicControl() override;

    TBitmap* Mask() const { return FMask.get(); }
    // Builds the region from the mask's non-white pixels and sizes the control to the mask. An
    // empty mask changes nothing.
    void SetMask(TBitmap* Value);
    // The region, in control coordinates (nullptr before a mask or a stored region).
    HRGN Region() const { return FRegion->Handle(); }
    // Replaces the region with the one a block describes.
    void SetRegionData(const TRegionData& Data);

    void DefineProperties(TFiler& Filer) override;

protected:
    void Paint() override;
    // The region was just replaced by the one the block describes; the control is invalidated next.
    virtual void RegionChanged(const TRegionData&) {}

private:
    void MaskChanged();

    std::unique_ptr<TBitmap> FMask;
    std::unique_ptr<TvxRegionType> FRegion;
};

class TvxRegionSpeedButton : public TSpeedButtonCore<TvxRegionGraphicControl> {
    VX_CLASS(TvxRegionSpeedButton, TvxRegionGraphicControl)

    explicit TvxRegionSpeedButton(TComponent* AOwner);
    ~TvxRegionSpeedButton() override;

    // The top-left corner of the room glyph and caption are laid out in, when a mask shapes the
    // button; the room reaches to the button's right and bottom edges.
    int GlyphPosX() const { return FGlyphPosX; }
    void SetGlyphPosX(int Value);
    int GlyphPosY() const { return FGlyphPosY; }
    void SetGlyphPosY(int Value);

protected:
    void Paint() override;
    void RegionChanged(const TRegionData& Data) override;
    // On the shape; on the whole button while it has no mask.
    bool Inside(int X, int Y) const override;
    // Shaped, the face leaves the pixels round the shape to what lies beneath.
    bool FaceCoversBounds() const override { return !Flat() && !Region(); }

private:
    void PaintShaped();
    void DrawBevel(TBitmap& Picture, int Look);
    void PaintFlatBevel(HDC DC, bool Down);
    void PaintRaisedBevel(HDC DC, bool Down);

    UniqueGdi<HRGN> FCopyA, FCopyB;  // the region again, moved about to frame the bevel
    int FGlyphPosX = 0, FGlyphPosY = 0;
    int FShapes = 0;      // bumped whenever the region changes
    TPaintCache FBevel;  // the face and bevel, kept between paints
};
