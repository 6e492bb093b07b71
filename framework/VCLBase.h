// The roots of the pack's visual controls. Every control composes its whole picture in an
// off-screen bitmap (one pixel larger than the control) and copies it to the screen in one
// step; with Transparent on, that picture starts as what the parent and the windowless
// controls beneath show at the control's place. A descendant draws in DrawContent and may run
// TEffectBmp effects on the composed picture through ApplyEffects / DoEffects.
//
// The windowless and the windowed root are one implementation, TEffectCore, on either host
// class; they differ only where the host classes do (a window has its own erase and move).
#pragma once
#include "host/controls/GraphicControl.h"

#include <memory>
#include <type_traits>

class TBitmap;
class TEffectBmp;

// Repaints C without first repainting its parent's area beneath it: a windowless control is
// painted as if opaque for this one repaint. A plain Repaint for windowed controls.
void FlickerFreeRepaint(TControl* C);

template <class Base>
class TEffectCore : public Base {
public:
    explicit TEffectCore(TComponent* AOwner);
    ~TEffectCore() override;

    bool Transparent() const { return FTransparent; }
    // A windowless control is opaque to the framework exactly while it is not transparent.
    void SetTransparent(bool Value);
    void WndProc(TMessage& Message) override;
    // A windowless control hears no WM_MOVE from a window; a move of its place sends one.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

protected:
    static constexpr bool kWindowed = std::is_base_of_v<TWinControl, Base>;

    void Paint() override;
    // Draws the content onto OffScreen()'s canvas; called once by every paint.
    virtual void DrawContent() {}
    // Changes EffectBmp()'s pixels; called only from ApplyEffects.
    virtual void DoEffects() {}
    // Runs DoEffects on the picture composed so far and writes the result back. Only inside a paint.
    void ApplyEffects();
    // How setters repaint: flicker-free (see FlickerFreeRepaint).
    void RepaintFlickerFree() { FlickerFreeRepaint(this); }
    TBitmap* OffScreen() const { return FOffScreen.get(); }
    TEffectBmp* EffectBmp() const { return FEffectBmp.get(); }

private:
    bool FTransparent = false;
    std::unique_ptr<TBitmap> FOffScreen;
    std::unique_ptr<TEffectBmp> FEffectBmp;
};

extern template class TEffectCore<TGraphicControl>;
extern template class TEffectCore<TCustomControl>;

// Windowless: painted by its parent, clipped to itself.
class TEffectGControl : public TEffectCore<TGraphicControl> {
    VX_CLASS(TEffectGControl, TGraphicControl)
    explicit TEffectGControl(TComponent* AOwner) : TEffectCore(AOwner) {}
};

// Windowed: a child window of its own, never erased by the platform before painting.
class TEffectCControl : public TEffectCore<TCustomControl> {
    VX_CLASS(TEffectCControl, TCustomControl)
    explicit TEffectCControl(TComponent* AOwner) : TEffectCore(AOwner) {}
};
