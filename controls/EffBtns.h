// Effect buttons: the whole face, frame included, is blurred (and optionally roughened by
// noise), then the caption and the glyph go on top sharply. TvxEfBtn and TvxEfTrBtn are
// windowless rectangles; TvxEfRndBtn and TvxEfTrRndBtn are child windows cut to an ellipse or
// a rounded rectangle by a window region, which also decides where a press counts. The "Tr"
// pair start transparent and tint what shows through half with Color; the other pair lay a
// black copy of the caption under the blur as a soft shadow.
#pragma once
#include "framework/VCLBaseButtons.h"

#include <cstdint>

// Other modules name their own button shapes alike; these belong to this module alone.
namespace EffBtns {
VX_ENUM(TBtnKind, bkEllipse, bkRndRect)
using TSmType = std::uint8_t;  // 0 .. 100
} // namespace EffBtns

// What the four buttons share: the layout, the sharp caption, the effect step.
template <class Base>
class TEffBtnCore : public Base {
public:
    explicit TEffBtnCore(TComponent* AOwner) : Base(AOwner) {}

    bool Noise() const { return FNoise; }
    void SetNoise(bool Value);
    // Rings of the frame (one more is drawn).
    int FrameWidth() const { return FFrameWidth; }
    void SetFrameWidth(int Value);

protected:
    bool Pushed() const { return this->FHot && this->FPressed; }
    // Color shifted by 65 up (light) or down (dark); the two swap while pushed.
    TColor TopLeftColor() const;
    TColor BottomRightColor() const;
    // Glyph and caption placed over the whole control, one pixel right and down when pushed.
    void LayoutFace();
    // The caption at its place moved by Offset, in Color.
    void DrawCaptionAt(int Offset, TColor Color);
    // Blur (and noise), then the sharp caption and the glyph.
    void FinishFace();
    // The rectangular face of the windowless pair: layout, frame, FinishFace.
    void DrawRectFace();
    void DoEffects() override;
    // Half of Color over what shows through before the blur (transparent variants).
    bool FTintWhenTransparent = false;
    // The black caption copy under the blur; 0 draws none.
    EffBtns::TSmType FShadowOffset = 0;
    bool FNoise = false;
    EffBtns::TSmType FFrameWidth = 2;
};

extern template class TEffBtnCore<TButtonGControl>;
extern template class TEffBtnCore<TButtonCControl>;

// The windowed pair: shape, window region and hit test.
class TEffRndBtnCore : public TEffBtnCore<TButtonCControl> {
public:
    explicit TEffRndBtnCore(TComponent* AOwner);

    EffBtns::TBtnKind BtnKind() const { return FBtnKind; }
    void SetBtnKind(EffBtns::TBtnKind Value);
    int Radius() const { return FRadius; }
    void SetRadius(int Value);
    void WndProc(TMessage& Message) override;

protected:
    void CreateWnd() override;
    bool HitTest(int X, int Y) override;
    void DrawContent() override;
    // Sets the window's region for the shape and size (the window owns it).
    void RebuildRegion();

    EffBtns::TBtnKind FBtnKind = EffBtns::bkEllipse;
    int FRadius = 10;
};

class TvxEfBtn : public TEffBtnCore<TButtonGControl> {
    VX_CLASS(TvxEfBtn, TButtonGControl)
    explicit TvxEfBtn(TComponent* AOwner);
    int ShadowOffset() const { return FShadowOffset; }
    void SetShadowOffset(int Value);

protected:
    void DrawContent() override;
};

class TvxEfTrBtn : public TEffBtnCore<TButtonGControl> {
    VX_CLASS(TvxEfTrBtn, TButtonGControl)
    explicit TvxEfTrBtn(TComponent* AOwner);

protected:
    void DrawContent() override;
};

class TvxEfRndBtn : public TEffRndBtnCore {
    VX_CLASS(TvxEfRndBtn, TButtonCControl)
    explicit TvxEfRndBtn(TComponent* AOwner);
    int ShadowOffset() const { return FShadowOffset; }
    void SetShadowOffset(int Value);
};

class TvxEfTrRndBtn : public TEffRndBtnCore {
    VX_CLASS(TvxEfTrRndBtn, TButtonCControl)
    explicit TvxEfTrRndBtn(TComponent* AOwner);
};
