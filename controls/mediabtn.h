// Windowed buttons that share one way of reacting to the mouse and the keyboard (a press state
// that survives the pointer leaving and coming back, Enter clicks, the click writes ModalResult
// into the parent form, sounds on entry and click) and differ in how they paint:
// - TvxMediaButton: a tiled wallpaper, a two-colour bevel and a caption with a shadow, every paint;
// - TvxCustomBitmapButton: one of three stored images (normal, active, down);
// - TvxRealTimeButton: renders those three images itself once after loading (RenderImage),
//   so a paint only copies one; TvxBlurButton, TvxSphereButton and TvxGrashGuardButton are its renderers;
// - TvxCustomButton: a work bitmap with the background, the face drawn by DrawContent at every
//   paint; TvxLightLabelButton is one.
#pragma once
#include "framework/ButtonSounds.h"
#include "framework/Quillon.h"
#include "host/controls/GraphicControl.h"

#include <memory>

class TBitmap;
class TvxWavePlayer;

// Other modules name their own shapes alike; these belong to this module alone.
namespace mediabtn {
VX_ENUM(TvxKind, bkRect, bkRoundRect, bkEllipse)
} // namespace mediabtn

// The behaviour the four buttons share.
class TvxMediaButtonBase : public TCustomControl {
    VX_CLASS(TvxMediaButtonBase, TCustomControl)

    explicit TvxMediaButtonBase(TComponent* AOwner);
    ~TvxMediaButtonBase() override;

    int ModalResult() const { return FModalResult; }
    void SetModalResult(int Value) { FModalResult = Value; }
    // Borrowed; cleared when the player is removed.
    TvxWavePlayer* ClickSound() const { return FSounds.Click(); }
    void SetClickSound(TvxWavePlayer* Value) { FSounds.SetClick(Value); }
    TvxWavePlayer* ActiveSound() const { return FSounds.Active(); }
    void SetActiveSound(TvxWavePlayer* Value) { FSounds.SetActive(Value); }

    // The pointer is over the button.
    bool Active() const { return FActive; }
    enum TPressState { psIdle = 0, psPressed = 1, psReleasedAway = 2 };
    TPressState PressState() const { return FPressState; }

    void Click() override;
    void WndProc(TMessage& Message) override;

protected:
    virtual void SetPressed(bool Flag);
    virtual void SetActive(bool Flag);
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
#pragma push_macro("KeyPress")
#undef KeyPress
    void KeyPress(char& Key) override;
#pragma pop_macro("KeyPress")
    bool Designing() const { return ComponentState().Contains(csDesigning); }

    TPressState FPressState = psIdle;
    bool FActive = false;
    // The bitmap and custom buttons go back to idle after an Enter click.
    bool FIdleAfterEnter = false;

private:
    int FModalResult = 0;
    TButtonSounds FSounds{this};
};

class TvxMediaButton : public TvxMediaButtonBase {
    VX_CLASS(TvxMediaButton, TvxMediaButtonBase)

    explicit TvxMediaButton(TComponent* AOwner);

    TColor InnerColor() const { return FInnerColor; }
    void SetInnerColor(TColor Value);
    TColor OuterColor() const { return FOuterColor; }
    void SetOuterColor(TColor Value);
    // The caption while the pointer is over the button; stored without repaint.
    TColor ActiveColor() const { return FActiveColor; }
    void SetActiveColor(TColor Value) { FActiveColor = Value; }
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int Value);
    // Borrowed; cleared when removed.
    TvxBitmap* Wallpaper() const { return FWallpaper; }
    void SetWallpaper(TvxBitmap* Value);

protected:
    void Paint() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void PaintWallpaper(TCanvas* Canvas);
    void PaintBevel(TCanvas* Canvas);
    void PaintCaptions(TCanvas* Canvas);

    TColor FInnerColor = clBtnHighlight;
    TColor FOuterColor = clBtnShadow;
    TColor FActiveColor = clBlack;
    int FBevelWidth = 2;
    TvxBitmap* FWallpaper = nullptr;
};

class TvxCustomBitmapButton : public TvxMediaButtonBase {
    VX_CLASS(TvxCustomBitmapButton, TvxMediaButtonBase)

    explicit TvxCustomBitmapButton(TComponent* AOwner);
    ~TvxCustomBitmapButton() override;

    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    TColor BackColor() const { return FBackColor; }
    void SetBackColor(TColor Value);
    TBitmap* NormalImage() const { return FNormalImage.get(); }
    TBitmap* ActiveImage() const { return FActiveImage.get(); }
    TBitmap* DownImage() const { return FDownImage.get(); }

protected:
    void Paint() override;
    // Called by a paint that finds an image empty.
    virtual void ImagesMissing() {}

    bool FTransparent = true;
    TColor FBackColor = clBtnFace;
    std::unique_ptr<TBitmap> FNormalImage, FActiveImage, FDownImage;
};

class TvxRealTimeButton : public TvxCustomBitmapButton {
    VX_CLASS(TvxRealTimeButton, TvxCustomBitmapButton)

    explicit TvxRealTimeButton(TComponent* AOwner);
    // Renders the three images and takes the normal image's size.
    void RebuildImages();
    void WndProc(TMessage& Message) override;

protected:
    // A new picture for the state, owned by the caller; nothing in this base.
    virtual std::unique_ptr<TBitmap> RenderImage(bool Down, bool Active);
    // A new 24-bit W x H picture filled with BackColor, for the renderers to start from.
    std::unique_ptr<TBitmap> BlankImage(int W, int H) const;
    void ImagesMissing() override { RebuildImages(); }
    void Loaded() override;
    // At design time (not while loading) a change shows at once.
    void RebuildIfDesigning();
    // Color of a renderer follows the same rule as its other properties.
    void ColorChanged() {
        RebuildIfDesigning();
        Invalidate();
    }
    // The setter rule of the renderers: ignore an equal value, else store, rebuild at design time, invalidate.
    template <class V>
    void SetRendered(V& Field, const V& Value) {
        if (Field == Value) return;
        Field = Value;
        RebuildIfDesigning();
        Invalidate();
    }
};

class TvxCustomButton : public TvxMediaButtonBase {
    VX_CLASS(TvxCustomButton, TvxMediaButtonBase)

    explicit TvxCustomButton(TComponent* AOwner);
    ~TvxCustomButton() override;

    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

protected:
    void Paint() override;
    // Draws the face on WorkBitmap(), which holds the background already.
    virtual void DrawContent() {}
    // (Width + 5) x (Height + 5); exists only during a paint.
    TBitmap* WorkBitmap() const { return FWork.get(); }

private:
    bool FTransparent = false;
    std::unique_ptr<TBitmap> FWork;
};

// ---- the renderers --------------------------------------------------------------------------

// A bevelled plate (rectangle, rounded or elliptic), softened by a blur, with a sharp caption.
class TvxBlurButton : public TvxRealTimeButton {
    VX_CLASS(TvxBlurButton, TvxRealTimeButton)

    explicit TvxBlurButton(TComponent* AOwner);

    TColor ActiveTextColor() const { return FActiveTextColor; }
    void SetActiveTextColor(TColor Value) { SetRendered(FActiveTextColor, Value); }
    int BevelWidht() const { return FBevelWidht; }
    void SetBevelWidht(int Value) { SetRendered(FBevelWidht, Value); }
    bool Blur() const { return FBlur; }
    void SetBlur(bool Value) { SetRendered(FBlur, Value); }
    mediabtn::TvxKind Kind() const { return FKind; }
    void SetKind(mediabtn::TvxKind Value);
    TColor TextColor() const { return FTextColor; }
    void SetTextColor(TColor Value) { SetRendered(FTextColor, Value); }
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

protected:
    std::unique_ptr<TBitmap> RenderImage(bool Down, bool Active) override;

private:
    TColor FActiveTextColor = clHighlight;
    int FBevelWidht = 2;
    TColor FTextColor = clWindowText;
    bool FBlur = true;
    mediabtn::TvxKind FKind = mediabtn::bkRect;
};

// A shaded ball in a round window, with an optional glyph.
class TvxSphereButton : public TvxRealTimeButton {
    VX_CLASS(TvxSphereButton, TvxRealTimeButton)

    explicit TvxSphereButton(TComponent* AOwner);
    ~TvxSphereButton() override;

    // Published and stored; the ball is drawn the same either way.
    bool SphereTransparent() const { return FSphereTransparent; }
    void SetSphereTransparent(bool Value) { FSphereTransparent = Value; }
    TColor ActiveColor() const { return FActiveColor; }
    void SetActiveColor(TColor Value) { SetRendered(FActiveColor, Value); }
    TBitmap* Glyph() const { return FGlyph.get(); }
    void SetGlyph(TBitmap* Value);
    // Stays square: the width follows the height.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

protected:
    std::unique_ptr<TBitmap> RenderImage(bool Down, bool Active) override;
    void CreateWnd() override;

private:
    void ShapeWindow();

    bool FSphereTransparent = false;
    TColor FActiveColor = TColor(0xFF0000);
    std::unique_ptr<TBitmap> FGlyph;
};

// A shaded ring with a glyph and a glowing caption to its right; the button takes the size of
// its picture, so it follows the caption.
class TvxGrashGuardButton : public TvxRealTimeButton {
    VX_CLASS(TvxGrashGuardButton, TvxRealTimeButton)

    explicit TvxGrashGuardButton(TComponent* AOwner);
    ~TvxGrashGuardButton() override;

    TColor ActiveColor() const { return FActiveColor; }
    void SetActiveColor(TColor Value) { SetRendered(FActiveColor, Value); }
    TColor CircleColor() const { return FCircleColor; }
    void SetCircleColor(TColor Value) { SetRendered(FCircleColor, Value); }
    TColor NormalColor() const { return FNormalColor; }
    void SetNormalColor(TColor Value) { SetRendered(FNormalColor, Value); }
    TColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(TColor Value) { SetRendered(FShadowColor, Value); }
    // Only copies the picture: it shows after the next rebuild.
    TBitmap* Glyph() const { return FGlyph.get(); }
    void SetGlyph(TBitmap* Value);

protected:
    std::unique_ptr<TBitmap> RenderImage(bool Down, bool Active) override;

private:
    std::unique_ptr<TBitmap> RenderCircle(bool Down) const;

    TColor FActiveColor = TColor(0x00FFFF);
    TColor FCircleColor = TColor(0xC0C0C0);
    TColor FNormalColor = clBlack;
    TColor FShadowColor = clBtnShadow;
    std::unique_ptr<TBitmap> FGlyph;
};

// A caption with a soft shadow, or a glow while the pointer is over it; drawn at every paint.
class TvxLightLabelButton : public TvxCustomButton {
    VX_CLASS(TvxLightLabelButton, TvxCustomButton)

    explicit TvxLightLabelButton(TComponent* AOwner);

    TColor NormalColor() const { return FNormalColor; }
    void SetNormalColor(TColor Value) { SetPainted(FNormalColor, Value); }
    TColor ActiveColor() const { return FActiveColor; }
    void SetActiveColor(TColor Value) { SetPainted(FActiveColor, Value); }
    TColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(TColor Value) { SetPainted(FShadowColor, Value); }

protected:
    void DrawContent() override;

private:
    void SetPainted(TColor& Field, TColor Value) {
        if (Field == Value) return;
        Field = Value;
        Invalidate();
    }

    TColor FNormalColor = clBlack;
    TColor FActiveColor = TColor(0x00FFFF);
    TColor FShadowColor = clBtnShadow;
};
