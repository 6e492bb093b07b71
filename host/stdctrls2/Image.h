// TImage: shows a picture on its parent, at its own size from the top-left corner, centred, or
// stretched over the control; Transparent leaves out the picture's transparent colour (its
// bottom-left pixel's) and AutoSize makes the control the picture's size.
#pragma once
#include <memory>
#include "host/Geometry.h"
#include "host/controls/GraphicControl.h"

class TPicture;

class TImage : public TGraphicControl {
    VX_CLASS(TImage, TGraphicControl)

    explicit TImage(TComponent* AOwner);
    ~TImage() override;

    TPicture* Picture() const { return FPicture.get(); }
    void SetPicture(TPicture* Value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool Value);
    bool Center() const { return FCenter; }
    void SetCenter(bool Value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    // Where the picture goes inside the control.
    TRect DestRect() const;

protected:
    void Paint() override;
    void Loaded() override;

private:
    void PictureChanged();

    std::unique_ptr<TPicture> FPicture;
    bool FStretch = false, FCenter = false, FAutoSize = false, FTransparent = false;
};
