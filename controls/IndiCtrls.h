// Indicators: TvxIndiGauge, a segmented LED bar whose segments turn another colour above a
// normal value; TvxNumPanel, a seven-segment number display; TvxIndiButton, a framed text
// button whose text blinks when clicked and whose frame blinks when the pointer enters.
#pragma once
#include "controls/VXGauges.h"
#include "framework/ButtonSounds.h"

#include <cstdint>
#include <memory>

class TTimer;
class TvxWavePlayer;

class TvxIndiGauge : public TEffectGControl {
    VX_CLASS(TvxIndiGauge, TEffectGControl)

    explicit TvxIndiGauge(TComponent* AOwner);

    std::uint8_t IndiNums() const { return FIndiNums; }
    void SetIndiNums(std::uint8_t Value);
    std::uint8_t IndiOffset() const { return FIndiOffset; }
    void SetIndiOffset(std::uint8_t Value);
    TGaugeKind Kind() const { return FKind; }
    void SetKind(TGaugeKind Value);
    int MinValue() const { return FRange.Min; }
    void SetMinValue(int Value);
    int MaxValue() const { return FRange.Max; }
    void SetMaxValue(int Value);
    int Progress() const { return FRange.Progress; }
    // Repaints only when the number of lit segments changes.
    void SetProgress(int Value);
    int NormalValue() const { return FNormalValue; }
    void SetNormalValue(int Value);
    TColor IndiColor() const { return FIndiColor; }
    void SetIndiColor(TColor Value);
    TColor UnNormalIndiColor() const { return FUnNormalIndiColor; }
    void SetUnNormalIndiColor(TColor Value);
    TColor UnActiveColor() const { return FUnActiveColor; }
    void SetUnActiveColor(TColor Value);

    // Segments lit by Progress, and segments up to NormalValue (0 for a range of no width).
    int LitSegments() const { return FIndiNums * FRange.Percent() / 100; }
    int NormalSegments() const;

protected:
    void DrawContent() override;

private:
    void Store(std::uint8_t& Field, std::uint8_t Value);
    void Store(int& Field, int Value);

    std::uint8_t FIndiNums = 10, FIndiOffset = 1;
    TGaugeKind FKind = gkHorizontalBar;
    TGaugeRange FRange;
    int FNormalValue = 100;
    TColor FIndiColor = 0x00FF00, FUnNormalIndiColor = 0x0000FF, FUnActiveColor = 0x808080;
};

// Seven-segment digits in CountNums cells; the decimal Value is right-aligned, digits that do
// not fit fall off the left.
class TvxNumPanel : public TEffectGControl {
    VX_CLASS(TvxNumPanel, TEffectGControl)

    static constexpr int kMaxNums = 11, kMaxIndiWidth = 30;

    explicit TvxNumPanel(TComponent* AOwner);

    int Value() const { return FValue; }
    void SetValue(int Value);
    // 1 .. 11 cells.
    int CountNums() const { return FCountNums; }
    void SetCountNums(int Value);
    // Half-thickness of a segment, 0 .. 30.
    int IndiWidth() const { return FIndiWidth; }
    void SetIndiWidth(int Value);
    TColor IndiColor() const { return FIndiColor; }
    void SetIndiColor(TColor Value);
    TColor UnActiveColor() const { return FUnActiveColor; }
    void SetUnActiveColor(TColor Value);

    // The segments a character lights: bit 0 top, 1 upper left, 2 lower left, 3 upper right,
    // 4 lower right, 5 middle, 6 bottom. Nothing for characters other than digits and "-".
    static std::uint8_t Segments(char C);

protected:
    void DrawContent() override;

private:
    void DrawChar(int Cell, char C);
    void Store(int& Field, int Value);

    int FValue = 0, FCountNums = 3, FIndiWidth = 2;
    TColor FIndiColor = 0x00FF00, FUnActiveColor = 0x808080;
};

class TvxIndiButton : public TEffectGControl {
    VX_CLASS(TvxIndiButton, TEffectGControl)

    static constexpr unsigned kBlinkInterval = 115;

    explicit TvxIndiButton(TComponent* AOwner);
    ~TvxIndiButton() override;

    TColor FrameColor() const { return FFrameColor; }
    void SetFrameColor(TColor Value);
    TColor UnActiveColor() const { return FUnActiveColor; }
    void SetUnActiveColor(TColor Value);
    TvxWavePlayer* ClickSound() const { return FSounds.Click(); }
    void SetClickSound(TvxWavePlayer* Value) { FSounds.SetClick(Value); }
    TvxWavePlayer* ActiveSound() const { return FSounds.Active(); }
    void SetActiveSound(TvxWavePlayer* Value) { FSounds.SetActive(Value); }

    bool Hot() const { return FHot; }
    bool TextLit() const { return FTextLit; }
    bool FrameLit() const { return FFrameLit; }
    bool Blinking() const;

    void WndProc(TMessage& Message) override;

protected:
    void DrawContent() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void StartBlink(void (TvxIndiButton::*Tick)(TObject*));
    // Ends a blink early with frame and text lit.
    void StopBlink();
    void ClickBlink(TObject* Sender);
    void HoverBlink(TObject* Sender);

    TColor FFrameColor = 0xFF0000, FUnActiveColor = 0x808080;
    TButtonSounds FSounds{this};
    std::unique_ptr<TTimer> FTimer;
    int FCounter = 0;
    bool FTextLit = true, FFrameLit = true, FHot = false;
};
