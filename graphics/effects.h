// TvxEffectImage: a windowless picture control that shows its Picture plainly (stretched,
// centred or at the top-left corner) or revealed piece by piece on a black ground (growing
// circles, a sweeping diagonal, sweeping columns or rows, a growing rectangle), forwards or
// backwards. The reveal runs inside Paint, letting the application handle its messages between
// steps, so every paint replays it.
#pragma once
#include "graphics/EffectReveal.h"
#include "host/controls/GraphicControl.h"
#include "host/graphics/Picture.h"

#include <memory>

class TvxEffectImage : public TGraphicControl {
    VX_CLASS(TvxEffectImage, TGraphicControl)

    explicit TvxEffectImage(TComponent* AOwner);
    ~TvxEffectImage() override;

    effects::TDirect Direct() const { return FDirect; }
    void SetDirect(effects::TDirect Value);
    TEffect Effect() const { return FEffect; }
    void SetEffect(TEffect Value);
    TPicture* Picture() const { return FPicture.get(); }
    // Takes a copy of Value's graphic (none for nullptr).
    void SetPicture(TPicture* Value);
    // Makes the control the picture's size whenever the picture changes.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool Value);
    bool Center() const { return FCenter; }
    void SetCenter(bool Value);
    // Kept for the window descriptions; drawing does not depend on it.
    bool IncrementalDisplay() const { return FIncrementalDisplay; }
    void SetIncrementalDisplay(bool Value) { FIncrementalDisplay = Value; }
    // Kept for the window descriptions; a change repaints but draws the same.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);

    // Where ieNormal draws: the client rectangle when stretching, else the picture's size,
    // centred (offsets may be negative) or at the top-left corner.
    TRect DestRect() const;

protected:
    void Paint() override;

private:
    void PictureChanged(TObject* Sender);
    void DrawReveal();

    effects::TDirect FDirect = idForw;
    TEffect FEffect = ieNormal;
    std::unique_ptr<TPicture> FPicture;
    bool FAutoSize = false;
    bool FStretch = false;
    bool FCenter = false;
    bool FIncrementalDisplay = false;
    bool FTransparent = false;
    bool FDrawing = false;  // while Paint runs: picture changes do not invalidate
};
