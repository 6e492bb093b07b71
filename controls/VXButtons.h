// The pack's buttons. Windowless ones, which never take the focus:
//   TvxSpeedButton  a speed button with groups, a flat mode, a 3D frame and a gradient or
//                   half-transparent face; a button held down by its group shows a checker
//   TvxLabelButton  a caption and a glyph without a frame
//   TvxEfButton     a bevel in a sunken well whose caption glows while the pointer is over it
//   TvxColorButton  a colour mark that opens a colour dialog
//   TvxShadowBtn    a rectangle, ellipse or rounded rectangle over its own drop shadow
// and windowed ones that take the focus and click from Space, Enter and the accelerator letter:
//   TvxTransparentBtn  a face of the parent's background in a plain, 3D or rounded frame; the
//                      rounded frame cuts the window to its shape
//   TvxFocusButton     a framed button with a gradient or half-transparent face
#pragma once
#include "framework/ButtonSounds.h"
#include "framework/VCLBaseButtons.h"
#include "graphics/EffBmp.h"

#include <cstdint>
#include <memory>

class TColorDialog;

using TSmType = std::uint8_t; // 0 to 50: frame widths
using TRadius = std::uint8_t; // 1 to 255

VX_ENUM(TvxButtonState, bsUp, bsDisabled, bsDown, bsExclusive)
VX_ENUM(TMarkAlign, mkLeft, mkTop, mkRight, mkBottom)
VX_ENUM(TBtnKind, bkRect, bkEllipse, bkRndRect)

// The glyph strip, the glyph-and-caption places and the two sounds of the windowless buttons
// that stand directly on TEffectGControl (the speed and the colour button).
class TGlyphSoundParts {
  public:
    explicit TGlyphSoundParts(TComponent* Owner);
    ~TGlyphSoundParts();
    TBitmap* Glyph() const { return FGlyph.get(); }
    TvxWavePlayer* ClickSound() const { return FSounds.Click(); }
    TvxWavePlayer* ActiveSound() const { return FSounds.Active(); }
    void SetClickSound(TvxWavePlayer* Value) { FSounds.SetClick(Value); }
    void SetActiveSound(TvxWavePlayer* Value) { FSounds.SetActive(Value); }
    // Forgets a sound that is being removed.
    void Forget(TComponent* AComponent) { FSounds.Forget(AComponent); }
    void PlayClick() const { FSounds.PlayClick(); }
    void PlayActive() const { FSounds.PlayActive(); }
    // The glyph frame's width and height (0 without a glyph).
    int FrameWidth(int NumGlyphs) const;
    int FrameHeight() const;

    TGlyphCaptionPlace Place;

  private:
    std::unique_ptr<TBitmap> FGlyph;
    TButtonSounds FSounds;
};

// ---- TvxSpeedButton ------------------------------------------------------------------------

class TvxSpeedButton : public TEffectGControl {
    VX_CLASS(TvxSpeedButton, TEffectGControl)

    explicit TvxSpeedButton(TComponent* AOwner);
    ~TvxSpeedButton() override;

    TColor ActiveTextColor() const { return FActiveTextColor; }
    void SetActiveTextColor(TColor Value) { FActiveTextColor = Value; }
    std::uint8_t FrameWidth() const { return FFrameWidth; }
    void SetFrameWidth(std::uint8_t Value);
    TColor PatternColor() const { return FPatternColor; }
    void SetPatternColor(TColor Value) { FPatternColor = Value; }
    TColor InnerColor() const { return FInnerColor; }
    void SetInnerColor(TColor Value);
    TColor OuterColor() const { return FOuterColor; }
    void SetOuterColor(TColor Value);
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int Value);
    bool Down() const { return FDown; }
    void SetDown(bool Value);
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool Value);
    int Spacing() const { return FSpacing; }
    void SetSpacing(int Value);
    int Margin() const { return FMargin; }
    void SetMargin(int Value);
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value);
    TBitmap* Glyph() const { return FParts.Glyph(); }
    void SetGlyph(TBitmap* Value);
    TLayout Layout() const { return FLayout; }
    void SetLayout(TLayout Value);
    TNumGlyphs NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(TNumGlyphs Value);
    TvxWavePlayer* ClickSound() const { return FParts.ClickSound(); }
    void SetClickSound(TvxWavePlayer* Value) { FParts.SetClickSound(Value); }
    TvxWavePlayer* ActiveSound() const { return FParts.ActiveSound(); }
    void SetActiveSound(TvxWavePlayer* Value) { FParts.SetActiveSound(Value); }
    bool MiddleTransparent() const { return FMiddleTransparent; }
    void SetMiddleTransparent(bool Value);
    bool GradEffect() const { return FGradEffect; }
    void SetGradEffect(bool Value);
    TGradKind GradKind() const { return FGradKind; }
    void SetGradKind(TGradKind Value);
    TColor GradColor() const { return FGradColor; }
    void SetGradColor(TColor Value);
    TColor ActiveGradColor() const { return FActiveGradColor; }
    void SetActiveGradColor(TColor Value);

    bool Hot() const { return FHot; }
    TvxButtonState State() const { return FState; }
    TGlyphCaptionPlace Places() const { return FParts.Place; }

    void WndProc(TMessage& Message) override;
    void Click() override;

  protected:
    void DrawContent() override;
    void DoEffects() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void DblClick() override;

  private:
    bool Inside(int X, int Y) const { return 0 <= X && X <= ClientWidth() && 0 <= Y && Y <= ClientHeight(); }
    void SetState(TvxButtonState Value);
    void TellGroup();
    void MouseEntered();
    void MouseLeft();
    void RenewTracking();
    void DrawFrame(TRect& Face);
    void FillPattern(const TRect& Face);
    bool Sunken() const { return FState == bsDown || FState == bsExclusive; }

    TGlyphSoundParts FParts;
    TColor FActiveTextColor = clBlack;
    std::uint8_t FFrameWidth = 0;
    std::unique_ptr<TBitmap> FPattern;
    TColor FPatternColor = clWhite;
    TColor FInnerColor = clBtnHighlight;
    TColor FOuterColor = clBtnShadow;
    int FGroupIndex = 0;
    bool FDown = false;
    bool FDragging = false;
    bool FAllowAllUp = false;
    int FSpacing = 4;
    int FMargin = -1;
    bool FFlat = false;
    bool FHot = false;
    TLayout FLayout = blGlyphLeft;
    TNumGlyphs FNumGlyphs = 1;
    bool FMiddleTransparent = false;
    bool FGradEffect = false;
    TGradKind FGradKind = gdRight;
    TColor FGradColor = clBlack;
    TColor FActiveGradColor = clBlack;
    TvxButtonState FState = bsUp;
};

// ---- TvxLabelButton and TvxEfButton ------------------------------------------------------

class TvxLabelButton : public TButtonGControl {
    VX_CLASS(TvxLabelButton, TButtonGControl)

    explicit TvxLabelButton(TComponent* AOwner);
    bool EfCaption() const { return FEfCaption; }
    void SetEfCaption(bool Value) { FEfCaption = Value; }

  protected:
    void DrawContent() override;

  private:
    bool FEfCaption = false;
};

class TvxEfButton : public TButtonGControl {
    VX_CLASS(TvxEfButton, TButtonGControl)

    explicit TvxEfButton(TComponent* AOwner);
    TSmType FrameWidth() const { return FFrameWidth; }
    void SetFrameWidth(TSmType Value);
    TSmType BtnFrameWidth() const { return FBtnFrameWidth; }
    void SetBtnFrameWidth(TSmType Value);
    TColor BtnColor() const { return FBtnColor; }
    void SetBtnColor(TColor Value);
    bool EfCaption() const { return FEfCaption; }
    void SetEfCaption(bool Value) { FEfCaption = Value; }

  protected:
    void DrawContent() override;
    void DoEffects() override;

  private:
    TSmType FFrameWidth = 2;
    TSmType FBtnFrameWidth = 3;
    TColor FBtnColor = clBtnFace;
    bool FEfCaption = false;
};

// ---- TvxColorButton ------------------------------------------------------------------------

class TvxColorButton : public TEffectGControl {
    VX_CLASS(TvxColorButton, TEffectGControl)

    explicit TvxColorButton(TComponent* AOwner);
    ~TvxColorButton() override;

    TMarkAlign MarkAlign() const { return FMarkAlign; }
    void SetMarkAlign(TMarkAlign Value);
    bool UseFrame() const { return FUseFrame; }
    void SetUseFrame(bool Value) { FUseFrame = Value; }
    TLayout Layout() const { return FLayout; }
    void SetLayout(TLayout Value);
    int Spacing() const { return FSpacing; }
    void SetSpacing(int Value);
    int Margin() const { return FMargin; }
    void SetMargin(int Value);
    int MarkWidth() const { return FMarkWidth; }
    void SetMarkWidth(int Value);
    int MarkHeight() const { return FMarkHeight; }
    void SetMarkHeight(int Value);
    TColor InnerColor() const { return FInnerColor; }
    void SetInnerColor(TColor Value);
    TColor OuterColor() const { return FOuterColor; }
    void SetOuterColor(TColor Value);
    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }
    TBitmap* Glyph() const { return FParts.Glyph(); }
    void SetGlyph(TBitmap* Value);
    TColor ActiveTextColor() const { return FActiveTextColor; }
    void SetActiveTextColor(TColor Value) { FActiveTextColor = Value; }
    bool EfCaption() const { return FEfCaption; }
    void SetEfCaption(bool Value) { FEfCaption = Value; }
    TColorDialog* ColorDialog() const { return FColorDialog; }
    void SetColorDialog(TColorDialog* Value);
    TColor ColorValue() const { return FColorValue; }
    void SetColorValue(TColor Value);
    TNumGlyphs NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(TNumGlyphs Value);
    TvxWavePlayer* ClickSound() const { return FParts.ClickSound(); }
    void SetClickSound(TvxWavePlayer* Value) { FParts.SetClickSound(Value); }
    TvxWavePlayer* ActiveSound() const { return FParts.ActiveSound(); }
    void SetActiveSound(TvxWavePlayer* Value) { FParts.SetActiveSound(Value); }
    std::uint8_t MarkOffset() const { return FMarkOffset; }
    void SetMarkOffset(std::uint8_t Value);

    bool Hot() const { return FHot; }
    bool Pressed() const { return FPressed; }
    TPoint MarkPos() const { return {FMarkX, FMarkY}; }

    void WndProc(TMessage& Message) override;

  protected:
    void DrawContent() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;

  private:
    void LayOut(int CaptionWidth, int CaptionHeight);
    void ChooseColor();

    TGlyphSoundParts FParts;
    int FMarkX = 0, FMarkY = 0;
    TMarkAlign FMarkAlign = mkLeft;
    bool FUseFrame = true;
    TLayout FLayout = blGlyphLeft;
    int FSpacing = 0;
    int FMargin = -1;
    bool FPressed = false, FHot = false;
    int FMarkWidth = 10, FMarkHeight = 10;
    TColor FInnerColor = clBtnHighlight;
    TColor FOuterColor = clBtnShadow;
    TNotifyEvent FOnChange;
    TColor FActiveTextColor = clBlack;
    bool FEfCaption = false;
    TColorDialog* FColorDialog = nullptr;
    TColor FColorValue = clBlack;
    TNumGlyphs FNumGlyphs = 1;
    std::uint8_t FMarkOffset = 2;
};

// ---- TvxShadowBtn --------------------------------------------------------------------------

class TvxShadowBtn : public TButtonGTControl {
    VX_CLASS(TvxShadowBtn, TButtonGTControl)

    explicit TvxShadowBtn(TComponent* AOwner);
    int Radius() const { return FRadius; }
    void SetRadius(int Value);
    TBtnKind BtnKind() const { return FBtnKind; }
    void SetBtnKind(TBtnKind Value);
    std::uint8_t ShadowOffset() const { return FShadowOffset; }
    void SetShadowOffset(std::uint8_t Value);
    TColor BtnColor() const { return FBtnColor; }
    void SetBtnColor(TColor Value);
    bool BlurShadow() const { return FBlurShadow; }
    void SetBlurShadow(bool Value);

  protected:
    void DrawContent() override;
    void DoEffects() override;
    bool HitTest(int X, int Y) override;

  private:
    bool Pushed() const { return FHot && FPressed; }
    TRect BodyBox() const;
    // The shadow's shape, black on white, of the off-screen picture's size.
    std::unique_ptr<TEffectBmp> ShadowMask() const;
    void DrawBody();

    const TEffectBmp* FShadowMask = nullptr; // only while a paint runs

    int FRadius = 10;
    TBtnKind FBtnKind = bkRect;
    std::uint8_t FShadowOffset = 3;
    int FBodyHeight = 0, FBodyWidth = 0;
    TColor FBtnColor = clBlue;
    bool FBlurShadow = false;
};

// ---- the windowed buttons ----------------------------------------------------------------

// What the two windowed buttons share: the focus mark, clicks from Space, Enter and the
// accelerator letter, and a caption measured and drawn with its "&" accelerator.
class TvxKeyButton : public TButtonCControl {
    VX_CLASS(TvxKeyButton, TButtonCControl)

    explicit TvxKeyButton(TComponent* AOwner);
    bool ShowFocus() const { return FShowFocus; }
    void SetShowFocus(bool Value) { FShowFocus = Value; }
    bool IsFocused() const { return FFocused; }
    bool KeyPressing() const { return FKeyPressing; }

    void WndProc(TMessage& Message) override;

  protected:
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyUp(WORD& Key, TShiftState Shift) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void DoEnter() override;
    void DoExit() override;
    // The focus moved to or away from this button; WasFocused is the mark before.
    virtual void FocusChanged(bool WasFocused) = 0;
    // Measures the caption on OffScreen() (one "&" narrower when it has one) and lays out glyph
    // and caption over the client rectangle.
    void LayOutCaption();
    // The caption centred in its box, with the accelerator underlined.
    void DrawCaption();
    // The pointer's place decides hot again (after keys or a lost focus).
    void HotFromPointer();

    int FCaptionWidth = 0, FCaptionHeight = 0, FGlyphWidth = 0, FGlyphHeight = 0;
    bool FFocused = false;
    bool FLeaveOnlyEnabled = false; // whether a disabled button stays hot when the pointer leaves

  private:
    void SetFocusMark(bool Value);
    void ClickFromKeys();

    bool FFocusing = false;
    bool FKeyPressing = false;
    bool FShowFocus = true;
};

class TvxTransparentBtn : public TvxKeyButton {
    VX_CLASS(TvxTransparentBtn, TvxKeyButton)

    explicit TvxTransparentBtn(TComponent* AOwner);
    TRadius Radius() const { return FRadius; }
    void SetRadius(TRadius Value);
    bool MiddleTransparent() const { return FMiddleTransparent; }
    void SetMiddleTransparent(bool Value);
    TColor FrameColor() const { return FFrameColor; }
    void SetFrameColor(TColor Value);
    bool Frame3D() const { return FFrame3D; }
    void SetFrame3D(bool Value);
    bool Frame() const { return FFrame; }
    void SetFrame(bool Value);
    bool FrameRnd() const { return FFrameRnd; }
    void SetFrameRnd(bool Value);
    TColor FrameInnerColor() const { return FFrameInnerColor; }
    void SetFrameInnerColor(TColor Value) { FFrameInnerColor = Value; }
    TColor FrameOuterColor() const { return FFrameOuterColor; }
    void SetFrameOuterColor(TColor Value) { FFrameOuterColor = Value; }

    void WndProc(TMessage& Message) override;

  protected:
    void CreateWnd() override;
    void DrawContent() override;
    void DoEffects() override;
    bool HitTest(int X, int Y) override;
    void FocusChanged(bool WasFocused) override;

  private:
    // Cuts the window to the rounded frame, or makes it whole again.
    void BuildRegion(int W, int H);
    void DrawFrame();
    void DrawFocusMark();

    TRadius FRadius = 5;
    bool FMiddleTransparent = false;
    TColor FFrameColor = clBlack;
    bool FFrame3D = false;
    bool FFrame = true;
    bool FFrameRnd = false;
    TColor FFrameInnerColor = clBtnHighlight;
    TColor FFrameOuterColor = clBtnShadow;
};

class TvxFocusButton : public TvxKeyButton {
    VX_CLASS(TvxFocusButton, TvxKeyButton)

    explicit TvxFocusButton(TComponent* AOwner);
    TSmType FrameWidth() const { return FFrameWidth; }
    void SetFrameWidth(TSmType Value);
    bool MiddleTransparent() const { return FMiddleTransparent; }
    void SetMiddleTransparent(bool Value);
    TColor OuterColor() const { return FOuterColor; }
    void SetOuterColor(TColor Value);
    TColor InnerColor() const { return FInnerColor; }
    void SetInnerColor(TColor Value);
    bool GradEffect() const { return FGradEffect; }
    void SetGradEffect(bool Value);
    TGradKind GradKind() const { return FGradKind; }
    void SetGradKind(TGradKind Value);
    TColor GradColor() const { return FGradColor; }
    void SetGradColor(TColor Value);
    TColor ActiveGradColor() const { return FActiveGradColor; }
    void SetActiveGradColor(TColor Value);

  protected:
    void DrawContent() override;
    void DoEffects() override;
    void FocusChanged(bool WasFocused) override;

  private:
    TSmType FFrameWidth = 1;
    bool FMiddleTransparent = false;
    TColor FOuterColor = clBtnShadow;
    TColor FInnerColor = clBtnHighlight;
    bool FGradEffect = false;
    TGradKind FGradKind = gdRight;
    TColor FGradColor = clBlack;
    TColor FActiveGradColor = clBlack;
};
