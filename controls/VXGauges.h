// Progress bars: TvxGauge, a framed raised bar (filled or tiled with a picture) with its
// percentage, and TvxEffectGauge, a bar with a soft blurred bevel and a shadowed percentage.
// TGaugeRange is the value range all gauges of the pack share (also the LED bar's).
#pragma once
#include "framework/VCLBase.h"
#include "host/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>

class TBitmap;

VX_ENUM(TGaugeKind, gkHorizontalBar, gkVerticalBar)

// MinValue .. MaxValue with a Progress kept inside. A range turned round (MaxValue below
// MinValue) keeps Progress at MinValue; a range of no width reads as 0 %.
struct TGaugeRange {
    int Min = 0, Max = 100, Progress = 0;

    // Each returns whether Progress or the bound changed (the caller repaints).
    bool SetMin(int Value);
    bool SetMax(int Value);
    bool SetProgress(int Value);
    // Whole percent of Progress within the range, 0 .. 100.
    int Percent() const;
};

// The percentage as the gauges write it: "42%".
std::string PercentText(int Percent);

class TvxGauge : public TEffectGControl {
    VX_CLASS(TvxGauge, TEffectGControl)

    explicit TvxGauge(TComponent* AOwner);
    ~TvxGauge() override;

    int MinValue() const { return FRange.Min; }
    void SetMinValue(int Value);
    int MaxValue() const { return FRange.Max; }
    void SetMaxValue(int Value);
    int Progress() const { return FRange.Progress; }
    void SetProgress(int Value);
    TGaugeKind Kind() const { return FKind; }
    void SetKind(TGaugeKind Value);
    bool ShowText() const { return FShowText; }
    void SetShowText(bool Value);
    TColor BarColor() const { return FBarColor; }
    void SetBarColor(TColor Value);
    bool UseGlyph() const { return FUseGlyph; }
    void SetUseGlyph(bool Value);
    TBitmap* ProgressGlyph() const { return FProgressGlyph.get(); }
    void SetProgressGlyph(TBitmap* Value);
    TColor FrameInnerColor() const { return FFrameInnerColor; }
    void SetFrameInnerColor(TColor Value);
    TColor FrameOuterColor() const { return FFrameOuterColor; }
    void SetFrameOuterColor(TColor Value);
    TColor BarInnerColor() const { return FBarInnerColor; }
    void SetBarInnerColor(TColor Value);
    TColor BarOuterColor() const { return FBarOuterColor; }
    void SetBarOuterColor(TColor Value);

protected:
    void DrawContent() override;

private:
    void SetColorField(TColor& Field, TColor Value);
    void TileBar(const TRect& Bar);

    TGaugeRange FRange;
    TGaugeKind FKind = gkHorizontalBar;
    bool FShowText = true;
    TColor FBarColor = clBtnFace;
    bool FUseGlyph = false;
    std::unique_ptr<TBitmap> FProgressGlyph;
    TColor FFrameInnerColor = clBtnHighlight, FFrameOuterColor = clBtnShadow;
    TColor FBarInnerColor = clBtnHighlight, FBarOuterColor = clBtnShadow;
};

// A plain windowless control that composes its own picture: the bar with a BorderWidth bevel
// and a shadow under the percentage are blurred, then a sharp edge and the text go on top.
class TvxEffectGauge : public TGraphicControl {
    VX_CLASS(TvxEffectGauge, TGraphicControl)

    explicit TvxEffectGauge(TComponent* AOwner);

    int MinValue() const { return FRange.Min; }
    void SetMinValue(int Value);
    int MaxValue() const { return FRange.Max; }
    void SetMaxValue(int Value);
    int Progress() const { return FRange.Progress; }
    void SetProgress(int Value);
    TGaugeKind Kind() const { return FKind; }
    void SetKind(TGaugeKind Value);
    bool ShowText() const { return FShowText; }
    void SetShowText(bool Value);
    TColor BarColor() const { return FBarColor; }
    void SetBarColor(TColor Value);
    std::uint8_t BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(std::uint8_t Value);
    std::uint8_t ShadowOffset() const { return FShadowOffset; }
    void SetShadowOffset(std::uint8_t Value);

protected:
    void Paint() override;

private:
    TGaugeRange FRange;
    TGaugeKind FKind = gkHorizontalBar;
    bool FShowText = true;
    TColor FBarColor = 0xFF0000;  // blue
    std::uint8_t FBorderWidth = 2, FShadowOffset = 2;
};
