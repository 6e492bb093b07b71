// Controls drawn entirely from the user's bitmaps: a check box and a radio button with a
// two-frame check glyph, a picture button whose clickable area is its picture's opaque shape,
// and a two-picture switch. Every picture leaves out the colour of its bottom-left pixel (for a
// check glyph, the chosen frame's). None takes the keyboard focus.
#pragma once
#include "framework/ButtonSounds.h"
#include "controls/VXCtrls.h"
#include "framework/VCLBase.h"

class TBitmap;
class TTimer;
class TvxWavePlayer;

// TLeftRight: taLeftJustify puts the glyph at the left, taRightJustify at the right.
using TLeftRight = TAlignment;

class TvxBMPCheckBox : public TEffectGControl {
    VX_CLASS(TvxBMPCheckBox, TEffectGControl)

    explicit TvxBMPCheckBox(TComponent* AOwner);
    ~TvxBMPCheckBox() override;

    TvxWavePlayer* ClickSound() const { return FSounds.Click(); }
    void SetClickSound(TvxWavePlayer* Value) { FSounds.SetClick(Value); }
    TvxWavePlayer* ActiveSound() const { return FSounds.Active(); }
    void SetActiveSound(TvxWavePlayer* Value) { FSounds.SetActive(Value); }
    // A glow copy of the caption while hot; stored without repaint.
    bool EfCaption() const { return FEfCaption; }
    void SetEfCaption(bool Value) { FEfCaption = Value; }
    // Two frames side by side: the left one checked, the right one unchecked. Copied.
    TBitmap* CheckGlyph() const { return FCheckGlyph.get(); }
    void SetCheckGlyph(TBitmap* Value);
    // taCenter is not a side and is refused.
    TLeftRight TextAlignment() const { return FTextAlignment; }
    void SetTextAlignment(TLeftRight Value);
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    // The caption's colour while hot; stored without repaint.
    TColor ActiveTextColor() const { return FActiveTextColor; }
    void SetActiveTextColor(TColor Value) { FActiveTextColor = Value; }
    bool Hot() const { return FHot; }
    void WndProc(TMessage& Message) override;

protected:
    void DrawContent() override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // What a click does: inverts Checked, repaints, fires OnClick.
    virtual void Toggle();

    bool FChecked = false;

private:
    std::unique_ptr<TBitmap> FCheckGlyph;
    TLeftRight FTextAlignment = taLeftJustify;
    TColor FActiveTextColor = clBlack;
    bool FEfCaption = false, FHot = false;
    TButtonSounds FSounds{this};
};

// A check box that checks itself on a click and unchecks the others of its GroupIndex on the
// same parent (without their OnClick).
class TvxBMPRadioButton : public TvxBMPCheckBox {
    VX_CLASS(TvxBMPRadioButton, TvxBMPCheckBox)
    using TvxBMPCheckBox::TvxBMPCheckBox;

    // Stored without repaint.
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int Value) { FGroupIndex = Value; }

protected:
    void Toggle() override;

private:
    int FGroupIndex = -1;
};

// A picture button: up, active (hot), down and disabled pictures drawn at their own size; the
// pointer counts as over it only on the last drawn picture's opaque pixels.
class TvxBMPButton : public TEffectGControl {
    VX_CLASS(TvxBMPButton, TEffectGControl)

    explicit TvxBMPButton(TComponent* AOwner);
    ~TvxBMPButton() override;

    TvxWavePlayer* ClickSound() const { return FSounds.Click(); }
    void SetClickSound(TvxWavePlayer* Value) { FSounds.SetClick(Value); }
    TvxWavePlayer* ActiveSound() const { return FSounds.Active(); }
    void SetActiveSound(TvxWavePlayer* Value) { FSounds.SetActive(Value); }
    // Each picture is copied.
    TBitmap* UpGlyph() const { return FUpGlyph.get(); }
    void SetUpGlyph(TBitmap* Value);
    TBitmap* DownGlyph() const { return FDownGlyph.get(); }
    void SetDownGlyph(TBitmap* Value);
    TBitmap* ActiveGlyph() const { return FActiveGlyph.get(); }
    void SetActiveGlyph(TBitmap* Value);
    TBitmap* UnEnGlyph() const { return FUnEnGlyph.get(); }
    void SetUnEnGlyph(TBitmap* Value);
    bool Hot() const { return FHot; }
    bool Pressed() const { return FPressed; }
    void WndProc(TMessage& Message) override;

protected:
    void DrawContent() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    // Which picture was drawn last.
    enum TDrawn { dnDisabled, dnUp, dnActive, dnDown };
    bool OverPicture(int X, int Y) const;
    void LeaveCheck();
    TBitmap* DrawnPicture() const;

    std::unique_ptr<TTimer> FTimer;  // the pointer check, running only between arrival and its tick
    std::unique_ptr<TBitmap> FDownGlyph, FUpGlyph, FActiveGlyph, FUnEnGlyph;
    bool FHot = false, FPressed = false;
    int FDrawnWidth = 0, FDrawnHeight = 0;
    TDrawn FDrawn = dnUp;
    TColor FKeyColor = clNone;
    TButtonSounds FSounds{this};
};

// A switch of two pictures: a click on the opaque pixels of the current state's picture flips it.
class TvxBMPSwitch : public TEffectGControl {
    VX_CLASS(TvxBMPSwitch, TEffectGControl)

    explicit TvxBMPSwitch(TComponent* AOwner);
    ~TvxBMPSwitch() override;

    TBitmap* OnGlyph() const { return FOnGlyph.get(); }
    void SetOnGlyph(TBitmap* Value);
    TBitmap* OffGlyph() const { return FOffGlyph.get(); }
    void SetOffGlyph(TBitmap* Value);
    const TNotifyEvent& OnOn() const { return FOnOn; }
    void SetOnOn(const TNotifyEvent& Value) { FOnOn = Value; }
    const TNotifyEvent& OnOff() const { return FOnOff; }
    void SetOnOff(const TNotifyEvent& Value) { FOnOff = Value; }
    TState State() const { return FState; }
    // Setting is the action: it repaints and fires OnOn or OnOff even when unchanged.
    void SetState(TState Value);

protected:
    void DrawContent() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    std::unique_ptr<TBitmap> FOnGlyph, FOffGlyph;
    TColor FKeyColor = clNone;
    TNotifyEvent FOnOn, FOnOff;
    TState FState = sOn;
};
