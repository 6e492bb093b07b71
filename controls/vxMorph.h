// TvxMorphButton: a picture button without a caption. At rest it shows UpGlyph; while the
// pointer is over it, it fades into ActiveGlyph in steps of a tenth on a timer (and back when
// the pointer leaves, from wherever the fade stands); while pressed it shows DownGlyph. It plays
// ActiveSound on entry and ClickSound on a click.
#pragma once
#include "framework/ButtonSounds.h"
#include "framework/VCLBase.h"

#include <cstdint>
#include <memory>

class TBitmap;
class TTimer;
class TvxWavePlayer;

class TvxMorphButton : public TEffectGControl {
    VX_CLASS(TvxMorphButton, TEffectGControl)

    explicit TvxMorphButton(TComponent* AOwner);
    ~TvxMorphButton() override;

    // Borrowed; cleared when the player is removed.
    TvxWavePlayer* ClickSound() const { return FSounds.Click(); }
    void SetClickSound(TvxWavePlayer* Value) { FSounds.SetClick(Value); }
    TvxWavePlayer* ActiveSound() const { return FSounds.Active(); }
    void SetActiveSound(TvxWavePlayer* Value) { FSounds.SetActive(Value); }
    // The glyph setters copy the picture.
    TBitmap* UpGlyph() const { return FUpGlyph.get(); }
    void SetUpGlyph(TBitmap* Value);
    TBitmap* DownGlyph() const { return FDownGlyph.get(); }
    void SetDownGlyph(TBitmap* Value);
    TBitmap* ActiveGlyph() const { return FActiveGlyph.get(); }
    void SetActiveGlyph(TBitmap* Value);
    // The glyphs leave out the colour of their bottom-left pixel.
    bool GlyphsTransparent() const { return FGlyphsTransparent; }
    void SetGlyphsTransparent(bool Value);
    // Milliseconds between fade steps.
    std::uint32_t Interval() const;
    void SetInterval(std::uint32_t Value);

    // The weight of ActiveGlyph in the picture shown, 0 to 1.
    double MorphFactor() const { return FMorphFactor; }
    bool Fading() const;

    void WndProc(TMessage& Message) override;

protected:
    void DrawContent() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    enum class Fade { In, Out };
    void StartFade(Fade Direction);
    void FadeStep();
    void StopFade();
    void DrawMorph();

    double FMorphFactor = 0;
    std::unique_ptr<TTimer> FFadeTimer;
    Fade FFade = Fade::In;
    std::unique_ptr<TBitmap> FDownGlyph, FUpGlyph, FActiveGlyph;
    bool FInside = false, FPressed = false;
    TButtonSounds FSounds{this};
    bool FGlyphsTransparent = false;
};
