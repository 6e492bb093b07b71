// The button bases: the hot mark (pointer over the button) and the pressed mark (left button
// held on it), a glyph strip with a frame per state, the placement of glyph and caption, a
// click fired on release over the button, and the sounds played on entering and clicking.
// Descendants paint face, frame and caption in DrawContent and read the marks.
#pragma once
#include "framework/ButtonSounds.h"
#include "framework/GlyphCaption.h"

#include <memory>

class TTimer;
class TvxWavePlayer;

// What the three bases share, on top of either effect base. The strip holds 1 to 4 images.
template <class Base>
class TButtonCore : public TGlyphCaptionCore<Base> {
public:
    explicit TButtonCore(TComponent* AOwner);
    ~TButtonCore() override;

    TvxWavePlayer* ClickSound() const { return FSounds.Click(); }
    void SetClickSound(TvxWavePlayer* Value) { FSounds.SetClick(Value); }
    TvxWavePlayer* ActiveSound() const { return FSounds.Active(); }
    void SetActiveSound(TvxWavePlayer* Value) { FSounds.SetActive(Value); }
    TColor ActiveTextColor() const { return FActiveTextColor; }
    void SetActiveTextColor(TColor Value) { FActiveTextColor = Value; }

    bool Hot() const { return FHot; }
    bool Pressed() const { return FPressed; }

    void WndProc(TMessage& Message) override;

protected:
    // Whether a client point belongs to the button; column 0 and row 0 do not.
    virtual bool HitTest(int X, int Y) { return 0 < X && X < this->Width() && 0 < Y && Y < this->Height(); }
    // Draws the glyph frame for the current state at the glyph's place on OffScreen().
    void DrawGlyph();
    static void PlaySound(TvxWavePlayer* Player) { TButtonSounds::Play(Player); }
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

    bool FHot = false, FPressed = false;

private:
    TButtonSounds FSounds{this};
    TColor FActiveTextColor = 0;
};

extern template class TButtonCore<TEffectGControl>;
extern template class TButtonCore<TEffectCControl>;

// Windowless; hot follows the framework's mouse-enter and mouse-leave notices.
class TButtonGControl : public TButtonCore<TEffectGControl> {
    VX_CLASS(TButtonGControl, TEffectGControl)
    explicit TButtonGControl(TComponent* AOwner) : TButtonCore(AOwner) {}
};

// Windowed (can take the focus); the same rules as TButtonGControl.
class TButtonCControl : public TButtonCore<TEffectCControl> {
    VX_CLASS(TButtonCControl, TEffectCControl)
    explicit TButtonCControl(TComponent* AOwner) : TButtonCore(AOwner) {}
    void WndProc(TMessage& Message) override;
};

// Windowless; hot follows its own hit test on every mouse move, so a descendant of any shape
// is hot only over that shape. A one-shot timer 300 ms after becoming hot catches a pointer
// that left before the framework's leave notice could.
class TButtonGTControl : public TButtonCore<TEffectGControl> {
    VX_CLASS(TButtonGTControl, TEffectGControl)
    explicit TButtonGTControl(TComponent* AOwner);
    ~TButtonGTControl() override;
    void WndProc(TMessage& Message) override;
    // Whether a leave check is pending.
    bool LeaveCheckPending() const { return FLeaveTimer != nullptr; }

protected:
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    void LeaveTimerTick(TObject* Sender);

    std::unique_ptr<TTimer> FLeaveTimer;
    // A timer cannot be freed inside its own tick; it is freed at the next chance instead.
    std::unique_ptr<TTimer> FSpentTimer;
};
