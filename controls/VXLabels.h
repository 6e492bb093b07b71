// The pack's text labels, all windowless effect controls that compose off screen:
//   TvxLabel        one line with a 3D rim over a plain, gradient or half-transparent ground;
//   TvxTextLabel    several word-wrapped lines, optionally with a rim;
//   TvxBitLabel     a caption whose letters are cut out of a tiled wallpaper;
//   TvxShadowLabel  text over a darkened, optionally blurred, drop shadow;
//   TvxWaveLabel    text bent by a sine wave.
// None sizes itself to its text, none has a timer; the mouse reaches them only through the
// host's ordinary click, drag and mouse events.
#pragma once
#include "framework/VCLBase.h"
#include "graphics/EffBmp.h"
#include "host/Strings.h"
#include "host/graphics/PaintCache.h"
#include "host/controls/ControlTypes.h"

#include <cstdint>
#include <memory>

class TBitmap;

class TvxCustomLabel : public TEffectGControl {
    VX_CLASS(TvxCustomLabel, TEffectGControl)

    explicit TvxCustomLabel(TComponent* AOwner);

    // With Transparent: the ground is half the parent's picture and half Color.
    bool MiddleTransparent() const { return FMiddleTransparent; }
    void SetMiddleTransparent(bool Value);
    bool UseInnerColor() const { return FUseInnerColor; }
    void SetUseInnerColor(bool Value);
    bool UseOuterColor() const { return FUseOuterColor; }
    void SetUseOuterColor(bool Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    // The rim copy up and left of the text.
    TColor InnerColor() const { return FInnerColor; }
    void SetInnerColor(TColor Value);
    // The rim copy down and right of the text.
    TColor OuterColor() const { return FOuterColor; }
    void SetOuterColor(TColor Value);
    bool Text3D() const { return FText3D; }
    void SetText3D(bool Value);
    // A gradient into GradColor laid over the ground.
    bool GradEffect() const { return FGradEffect; }
    void SetGradEffect(bool Value);
    TGradKind GradKind() const { return FGradKind; }
    void SetGradKind(TGradKind Value);
    TColor GradColor() const { return FGradColor; }
    void SetGradColor(TColor Value);

protected:
    void DrawContent() override;
    void DoEffects() override;
    void WndProc(TMessage& Message) override;

private:
    void MixGradientOverBackground();

    bool FMiddleTransparent = false;
    bool FUseInnerColor = true;
    bool FUseOuterColor = true;
    TAlignment FAlignment = taLeftJustify;
    TColor FInnerColor = clLime;
    TColor FOuterColor = clLime;
    bool FText3D = true;
    bool FGradEffect = false;
    TGradKind FGradKind = gdRight;
    TColor FGradColor = clBlack;
};

class TvxLabel : public TvxCustomLabel {
    VX_CLASS(TvxLabel, TvxCustomLabel)
    using TvxCustomLabel::TvxCustomLabel;
};

class TvxTextLabel : public TEffectGControl {
    VX_CLASS(TvxTextLabel, TEffectGControl)

    explicit TvxTextLabel(TComponent* AOwner);
    ~TvxTextLabel() override;

    // One entry per line; setting copies the list.
    TStrings* Lines() const;
    void SetLines(TStrings* Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TColor TextInnerColor() const { return FTextInnerColor; }
    void SetTextInnerColor(TColor Value);
    TColor TextOuterColor() const { return FTextOuterColor; }
    void SetTextOuterColor(TColor Value);
    bool Text3D() const { return FText3D; }
    void SetText3D(bool Value);
    bool MiddleTransparent() const { return FMiddleTransparent; }
    void SetMiddleTransparent(bool Value);

protected:
    void DrawContent() override;
    void DoEffects() override;

private:
    std::unique_ptr<TStringList> FLines;
    TAlignment FAlignment = taLeftJustify;
    TColor FTextInnerColor = clBlack;
    TColor FTextOuterColor = clBlack;
    bool FText3D = false;
    bool FMiddleTransparent = false;
};

class TvxBitLabel : public TEffectGControl {
    VX_CLASS(TvxBitLabel, TEffectGControl)

    explicit TvxBitLabel(TComponent* AOwner);
    ~TvxBitLabel() override;

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    // Tiled inside the letters; setting copies the bitmap.
    TBitmap* Wallpaper() const { return FWallpaper.get(); }
    void SetWallpaper(TBitmap* Value);
    // The ground of the cached text picture, left out when it is drawn.
    TColor TransparentColor() const { return FTransparentColor; }
    void SetTransparentColor(TColor Value);
    bool Text3D() const { return FText3D; }
    void SetText3D(bool Value);
    TColor InnerColor() const { return FInnerColor; }
    void SetInnerColor(TColor Value);
    TColor OuterColor() const { return FOuterColor; }
    void SetOuterColor(TColor Value);
    bool UseInnerColor() const { return FUseInnerColor; }
    void SetUseInnerColor(bool Value);
    bool UseOuterColor() const { return FUseOuterColor; }
    void SetUseOuterColor(bool Value);

protected:
    void DrawContent() override;
    void WndProc(TMessage& Message) override;

private:
    void RebuildTextPicture();
    void MarkStale();

    TAlignment FAlignment = taLeftJustify;
    std::unique_ptr<TBitmap> FWallpaper;
    std::unique_ptr<TBitmap> FTextPicture;  // the caption filled with wallpaper on TransparentColor
    TColor FTransparentColor = clWhite;
    bool FText3D = false;
    TColor FInnerColor = clBtnHighlight;
    TColor FOuterColor = clBtnShadow;
    bool FUseInnerColor = true;
    bool FUseOuterColor = true;
    bool FStale = true;
};

class TvxShadowLabel : public TEffectGControl {
    VX_CLASS(TvxShadowLabel, TEffectGControl)

    explicit TvxShadowLabel(TComponent* AOwner);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    // How far the shadow lies right and down.
    std::uint8_t ShadowOffset() const { return FShadowOffset; }
    void SetShadowOffset(std::uint8_t Value);
    bool BlurShadow() const { return FBlurShadow; }
    void SetBlurShadow(bool Value);

protected:
    void DrawContent() override;
    void WndProc(TMessage& Message) override;

private:
    void DrawShadowAndText(TBitmap& Picture);

    TPaintCache FShaded;  // the ground with the shadow and text on it, kept between paints
    TAlignment FAlignment = taLeftJustify;
    std::uint8_t FShadowOffset = 0;
    bool FBlurShadow = false;
};

class TvxWaveLabel : public TEffectGControl {
    VX_CLASS(TvxWaveLabel, TEffectGControl)

    explicit TvxWaveLabel(TComponent* AOwner);

    // Where the text starts before the wave bends it; it is neither measured nor aligned.
    int TextX() const { return FTextX; }
    void SetTextX(int Value);
    int TextY() const { return FTextY; }
    void SetTextY(int Value);
    // Wave length divisors; 0 leaves the text straight.
    int XDiv() const { return FXDiv; }
    void SetXDiv(int Value);
    int YDiv() const { return FYDiv; }
    void SetYDiv(int Value);
    // The wave's amplitude in pixels.
    int RatioVal() const { return FRatioVal; }
    void SetRatioVal(int Value);
    bool UseInnerColor() const { return FUseInnerColor; }
    void SetUseInnerColor(bool Value);
    bool UseOuterColor() const { return FUseOuterColor; }
    void SetUseOuterColor(bool Value);
    TColor InnerColor() const { return FInnerColor; }
    void SetInnerColor(TColor Value);
    TColor OuterColor() const { return FOuterColor; }
    void SetOuterColor(TColor Value);

protected:
    void DrawContent() override;
    void WndProc(TMessage& Message) override;

private:
    void DrawBentText(TBitmap& Picture, int W, int H);

    TPaintCache FBent;  // the bent text on its ground, kept between paints
    int FTextX = 1;
    int FTextY = 1;
    int FXDiv = 0;
    int FYDiv = 0;
    int FRatioVal = 0;
    bool FUseInnerColor = false;
    bool FUseOuterColor = false;
    TColor FInnerColor = clBlack;
    TColor FOuterColor = clBlack;
};
