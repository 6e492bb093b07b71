// Three small media components: TvxBitmap, one picture stored once and shared by reference as
// the wallpaper of many controls; the media panel, a bevel in two free colours around a tiled
// wallpaper; and TvxMorphing, a cross-fade from one picture to another in timed steps.
#pragma once
#include "host/Component.h"
#include "host/controls/Panel.h"
#include "host/controls/Timer.h"
#include "host/graphics/Picture.h"

#include <cstdint>
#include <memory>

class TvxBitmap : public TComponent {
    VX_CLASS(TvxBitmap, TComponent)

    explicit TvxBitmap(TComponent* AOwner);
    ~TvxBitmap() override;

    TPicture* Bitmap() const { return FBitmap.get(); }
    // Copies the picture.
    void SetBitmap(TPicture* Value) { FBitmap->Assign(Value); }

private:
    std::unique_ptr<TPicture> FBitmap;
};

class TvxCustomMediaPanel : public TCustomPanel {
    VX_CLASS(TvxCustomMediaPanel, TCustomPanel)

    explicit TvxCustomMediaPanel(TComponent* AOwner);

    // The top and left bevel lines.
    TColor InnerColor() const { return FInnerColor; }
    void SetInnerColor(TColor Value);
    // The bottom and right bevel lines.
    TColor OuterColor() const { return FOuterColor; }
    void SetOuterColor(TColor Value);
    // Tiled inside the bevels and the border; not owned.
    TvxBitmap* Wallpaper() const { return FWallpaper; }
    void SetWallpaper(TvxBitmap* Value);

protected:
    // The bevel and the wallpaper; the caption is not drawn.
    void Paint() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void PaintWallpaper(TGraphic* graphic);

    TColor FInnerColor = clBtnHighlight;
    TColor FOuterColor = clBtnShadow;
    TvxBitmap* FWallpaper = nullptr;
};

class TvxMediaPanel : public TvxCustomMediaPanel {
    VX_CLASS(TvxMediaPanel, TvxCustomMediaPanel)
    using TvxCustomMediaPanel::TvxCustomMediaPanel;
};

VX_ENUM(TDirect, mdForward, mdBackward)

class TvxMorphing : public TCustomControl {
    VX_CLASS(TvxMorphing, TCustomControl)

    explicit TvxMorphing(TComponent* AOwner);
    ~TvxMorphing() override;

    // Which picture a fade starts from: Source going forward, Dest going backward.
    TDirect Direct() const { return FDirect; }
    void SetDirect(TDirect Value) { FDirect = Value; }
    TBitmap* Dest() const { return FDest.get(); }
    void SetDest(TBitmap* Value);
    TBitmap* Source() const { return FSource.get(); }
    void SetSource(TBitmap* Value);
    // Timer ticks (of 50 ms) a fade takes; 0 counts as 1.
    std::uint8_t Step() const { return FStep; }
    void SetStep(std::uint8_t Value) { FStep = Value; }

    // Starts a fade from the beginning, also in the middle of one.
    void StartMorph();
    // How far the fade has gone, 0 to 1.
    double Progress() const { return FProgress; }
    bool Morphing() const { return FTimer->Enabled(); }

protected:
    void Paint() override;

private:
    void Tick();

    TDirect FDirect = mdForward;
    std::unique_ptr<TBitmap> FDest, FSource;
    std::uint8_t FStep = 20;
    std::unique_ptr<TTimer> FTimer;
    double FProgress = 0;
    // The fade counts whole ticks, so that it ends at exactly 1 after its steps, free of the
    // rounding a running sum of 1 / steps collects.
    int FTicks = 0, FSteps = 1;
};
