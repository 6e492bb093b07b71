/*
 * Four effect buttons share a template core, compiled once for the windowless base and once for
 * the windowed base. The core lays out the glyph and caption, draws a 3D frame and runs the blur
 * step. Each face is painted as LayoutFace, then the frame, then FinishFace, which puts the shadow
 * caption under the effects and the sharp caption and glyph over them. The windowed shapes also
 * keep a window region and a matching hit test, rebuilt on creation, resize, shape change and
 * radius change. The descriptions at the end publish Margin, Spacing and Layout first, then each
 * button's own properties.
 */
#include "controls/EffBtns.h"

#include "graphics/EffBmp.h"
#include "graphics/PtInForm.h"
#include "graphics/vxutils.h"
#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "platform/GdiGuards.h"
#include "platform/GdiRegions.h"
#include "platform/SysColors.h"

#include <algorithm>

using namespace EffBtns;

namespace {

// The value is clamped before it is narrowed to the 8-bit type. So 300 becomes 100 instead of
// wrapping to 44, and -5 becomes 0.
TSmType ClampSm(int Value) { return TSmType(std::clamp(Value, 0, 100)); }

} // namespace

// ---- shared core --------------------------------------------------------------------------

template <class Base>
void TEffBtnCore<Base>::SetNoise(bool Value) {
    if (FNoise == Value) return;
    FNoise = Value;
    this->RepaintFlickerFree();
}

// The comparison runs after clamping, so setting 150 while 100 is stored changes nothing and does
// not repaint.
template <class Base>
void TEffBtnCore<Base>::SetFrameWidth(int Value) {
    const TSmType v = ClampSm(Value);
    if (FFrameWidth == v) return;
    FFrameWidth = v;
    this->RepaintFlickerFree();
}

// ColorToRGB turns a system color into plain RGB before the shift. While pushed, the sign flips,
// so the light edge moves to the bottom right and the face looks sunken.
template <class Base>
TColor TEffBtnCore<Base>::TopLeftColor() const {
    const std::int8_t shift = Pushed() ? -65 : 65;  // raised, or sunken while pushed
    return ShiftColor(TColor(ColorToRGB(this->Color())), shift, shift, shift);
}

template <class Base>
TColor TEffBtnCore<Base>::BottomRightColor() const {
    const std::int8_t shift = Pushed() ? 65 : -65;
    return ShiftColor(TColor(ColorToRGB(this->Color())), shift, shift, shift);
}

// The glyph width is taken per image, as the strip's width divided by NumGlyphs. A 64-pixel strip
// of 4 glyphs lays out 16 wide, and an empty glyph lays out as 0×0.
template <class Base>
void TEffBtnCore<Base>::LayoutFace() {
    TCanvas* canvas = this->OffScreen()->Canvas();
    const TSize text = canvas->TextExtent(this->Caption());
    TBitmap* glyph = this->Glyph();
    const int glyphWidth = glyph->Empty() ? 0 : glyph->Width() / this->NumGlyphs();
    const int glyphHeight = glyph->Empty() ? 0 : glyph->Height();
    this->LayoutGlyphAndCaption(this->Layout(), TRect{0, 0, this->Width(), this->Height()}, glyphWidth, glyphHeight,
                                text.cx, text.cy, this->Margin(), this->Spacing());
    if (!Pushed()) return;
    for (int* c : {&this->FPlace.GlyphX, &this->FPlace.GlyphY, &this->FPlace.CaptionX, &this->FPlace.CaptionY}) ++*c;
}

template <class Base>
void TEffBtnCore<Base>::DrawCaptionAt(int Offset, TColor Color) {
    TCanvas* canvas = this->OffScreen()->Canvas();
    canvas->Brush()->SetStyle(bsClear);
    canvas->Font()->SetColor(Color);
    canvas->TextOut(this->FPlace.CaptionX + Offset, this->FPlace.CaptionY + Offset, this->Caption());
}

// The shadow copy is drawn before ApplyEffects, so it is blurred with the face, and only when
// FShadowOffset is positive. The sharp caption uses ActiveTextColor while hot and the font color
// otherwise.
template <class Base>
void TEffBtnCore<Base>::FinishFace() {
    if (FShadowOffset > 0) DrawCaptionAt(FShadowOffset, clBlack);
    this->ApplyEffects();
    DrawCaptionAt(0, this->Hot() ? this->ActiveTextColor() : this->Font()->Color());
    this->DrawGlyph();
}

template <class Base>
void TEffBtnCore<Base>::DrawRectFace() {
    LayoutFace();
    // The outermost ring lies mostly outside: FrameWidth rings show, one more along the top.
    DrawFrame3D(this->OffScreen()->Canvas(), TRect{-1, 0, this->Width() + 1, this->Height() + 1}, TopLeftColor(),
                BottomRightColor(), FFrameWidth + 1);
    FinishFace();
}

// The tint is mixed in before the blur, so it is softened with the rest of the face. The noise
// comes last, so its grain is not blurred.
template <class Base>
void TEffBtnCore<Base>::DoEffects() {
    TEffectBmp* bmp = this->EffectBmp();
    if (FTintWhenTransparent && this->Transparent()) bmp->MixColor(this->Color());
    bmp->QuadBlur(1);
    if (FNoise) bmp->AddNoise(30);
}

// These are the explicit instantiations for the two bases the header declares extern, so the
// template bodies in this file are compiled here.
template class TEffBtnCore<TButtonGControl>;
template class TEffBtnCore<TButtonCControl>;

// ---- the windowless pair ------------------------------------------------------------------

TvxEfBtn::TvxEfBtn(TComponent* AOwner) : TEffBtnCore(AOwner) {
    // This matches the published ShadowOffset default of 2.
    FShadowOffset = 2;
    SetBounds(0, 0, 65, 65);
}

void TvxEfBtn::SetShadowOffset(int Value) {
    const TSmType v = ClampSm(Value);
    if (FShadowOffset == v) return;
    FShadowOffset = v;
    RepaintFlickerFree();
}

void TvxEfBtn::DrawContent() { DrawRectFace(); }

TvxEfTrBtn::TvxEfTrBtn(TComponent* AOwner) : TEffBtnCore(AOwner) {
    // This variant starts transparent, with the tint switched on that DoEffects mixes over what
    // shows through.
    FTintWhenTransparent = true;
    SetBounds(0, 0, 75, 25);
    SetTransparent(true);
}

void TvxEfTrBtn::DrawContent() { DrawRectFace(); }

// ---- the windowed pair --------------------------------------------------------------------

TEffRndBtnCore::TEffRndBtnCore(TComponent* AOwner) : TEffBtnCore(AOwner) { SetBounds(0, 0, 65, 65); }

// Any value other than the two kinds is ignored. The region is rebuilt before the repaint, so the
// window is already cut to the new shape when it redraws.
void TEffRndBtnCore::SetBtnKind(TBtnKind Value) {
    if (Value != bkEllipse && Value != bkRndRect) return;
    if (FBtnKind == Value) return;
    FBtnKind = Value;
    RebuildRegion();
    Repaint();
}

// A negative radius clamps to 0, which later selects the plain rectangle region.
void TEffRndBtnCore::SetRadius(int Value) {
    Value = std::max(Value, 0);
    if (FRadius == Value) return;
    FRadius = Value;
    RebuildRegion();
    Repaint();
}

// With no handle, there is no window to shape yet. The region starts at 1,1, the same box HitTest
// uses. The radius is doubled because the round-rect call takes the corner ellipse's width and
// height, so 10 gives 20×20 corners. SetWindowRgn takes the region only on success, so the guard
// releases it then and frees it otherwise.
void TEffRndBtnCore::RebuildRegion() {
    if (!HandleAllocated()) return;  // CreateWnd applies it
    const int w = Width(), h = Height();
    UniqueGdi<HRGN> region(FBtnKind == bkEllipse ? CreateEllipticRgn(1, 1, w, h)
                           : FRadius != 0        ? CreateRoundRectRgn(1, 1, w, h, 2 * FRadius, 2 * FRadius)
                                                 : CreateRectRgn(1, 1, w, h));
    if (SetWindowRgn(Handle(), region.get(), TRUE)) region.release();  // the window owns it now
}

// The handle exists only after the base CreateWnd, so the region is applied after it.
void TEffRndBtnCore::CreateWnd() {
    TEffBtnCore::CreateWnd();
    RebuildRegion();
}

void TEffRndBtnCore::WndProc(TMessage& Message) {
    // A WM_SIZE message rebuilds the region, so the shape follows every resize.
    if (Message.Msg == WM_SIZE) RebuildRegion();
    TEffBtnCore::WndProc(Message);
}

// HitTest uses the same shape and box as the window region, so only a press inside the drawn shape
// counts.
bool TEffRndBtnCore::HitTest(int X, int Y) {
    const TRect box{1, 1, Width(), Height()};
    return FBtnKind == bkEllipse ? PtInEllipse(X, Y, box) : PtInRoundRect(X, Y, FRadius, box);
}

void TEffRndBtnCore::DrawContent() {
    LayoutFace();
    TCanvas* canvas = OffScreen()->Canvas();
    const TColor topLeft = TopLeftColor(), bottomRight = BottomRightColor();
    // The pen is FFrameWidth+1, matching the ring count of the rectangular face.
    const int w = Width(), h = Height(), pen = FFrameWidth + 1;
    if (FTintWhenTransparent) canvas->Pen()->SetColor(Color());
    if (FBtnKind == bkEllipse) {
        // The ellipse box depends on the parity of FFrameWidth. An odd width such as 3 uses
        // {1,2,w,h}; an even one shrinks the right and bottom by one.
        const TRect box = FFrameWidth % 2 ? TRect{1, 2, w, h} : TRect{1, 2, w - 1, h - 1};
        DrawEllipseFrame3D(canvas, topLeft, bottomRight, box, pen);
    } else if (FRadius != 0) {
        DrawRoundFrame3D(canvas, TRect{0, 1, w, h}, topLeft, bottomRight, 2 * FRadius, pen);
    } else {
        DrawFrame3D(canvas, TRect{0, 1, w + 1, h + 1}, topLeft, bottomRight, pen);
    }
    FinishFace();
}

TvxEfRndBtn::TvxEfRndBtn(TComponent* AOwner) : TEffRndBtnCore(AOwner) {
    FShadowOffset = 2;
    // This matches the published FrameWidth default of 3, which is one more than the core's 2.
    FFrameWidth = 3;
}

void TvxEfRndBtn::SetShadowOffset(int Value) {
    const TSmType v = ClampSm(Value);
    if (FShadowOffset == v) return;
    FShadowOffset = v;
    Repaint();
}

TvxEfTrRndBtn::TvxEfTrRndBtn(TComponent* AOwner) : TEffRndBtnCore(AOwner) {
    FTintWhenTransparent = true;
    // This matches this class's published Radius default of 0, so the rounded-rectangle kind draws
    // and cuts a plain rectangle until a radius is set.
    FRadius = 0;
    SetTransparent(true);
}

// ---- descriptions -------------------------------------------------------------------------

namespace {

// Margin, Spacing and Layout as every effect button publishes them first.
template <class T>
TClassInfo EffectButtonClass(const char* name) {
    // Spacing is published with NoDefault, so none of its values is marked as the default.
    return ClassOf<T>(name).Props({
        Prop("Margin", &T::Margin, &T::SetMargin).Default(-1),
        Prop("Spacing", &T::Spacing, &T::SetSpacing).NoDefault(),
        Prop("Layout", &T::Layout, &T::SetLayout).Default(blGlyphLeft),
    });
}

// The same Noise entry, with its false default, is shared by all four descriptions.
template <class T>
auto NoiseProp() { return Prop("Noise", &T::Noise, &T::SetNoise).Default(false); }

} // namespace

const TClassInfo& TvxEfBtn::StaticClass() {
    static const TClassInfo info = EffectButtonClass<TvxEfBtn>("TvxEfBtn").Props({
        NoiseProp<TvxEfBtn>(),
        Prop("ShadowOffset", &TvxEfBtn::ShadowOffset, &TvxEfBtn::SetShadowOffset).Default(2),
        Prop("FrameWidth", &TvxEfBtn::FrameWidth, &TvxEfBtn::SetFrameWidth).Default(2),
    });
    return info;
}
VX_REGISTER_CLASS(TvxEfBtn);

const TClassInfo& TvxEfTrBtn::StaticClass() {
    static const TClassInfo info = EffectButtonClass<TvxEfTrBtn>("TvxEfTrBtn").Props({
        NoiseProp<TvxEfTrBtn>(),
        Prop("FrameWidth", &TvxEfTrBtn::FrameWidth, &TvxEfTrBtn::SetFrameWidth).Default(2),
    });
    return info;
}
VX_REGISTER_CLASS(TvxEfTrBtn);

// The Radius default of 10 matches the FRadius initializer, and the FrameWidth default of 3
// matches the constructor.
const TClassInfo& TvxEfRndBtn::StaticClass() {
    static const TClassInfo info = EffectButtonClass<TvxEfRndBtn>("TvxEfRndBtn").Props({
        NoiseProp<TvxEfRndBtn>(),
        Prop("Radius", &TvxEfRndBtn::Radius, &TvxEfRndBtn::SetRadius).Default(10),
        Prop("FrameWidth", &TvxEfRndBtn::FrameWidth, &TvxEfRndBtn::SetFrameWidth).Default(3),
        Prop("ShadowOffset", &TvxEfRndBtn::ShadowOffset, &TvxEfRndBtn::SetShadowOffset).Default(2),
        Prop("BtnKind", &TvxEfRndBtn::BtnKind, &TvxEfRndBtn::SetBtnKind).Default(bkEllipse),
    });
    return info;
}
VX_REGISTER_CLASS(TvxEfRndBtn);

// This pair does not publish ShadowOffset. Its FrameWidth default of 2 is the core's initializer,
// left unchanged by the constructor.
const TClassInfo& TvxEfTrRndBtn::StaticClass() {
    static const TClassInfo info = EffectButtonClass<TvxEfTrRndBtn>("TvxEfTrRndBtn").Props({
        Prop("BtnKind", &TvxEfTrRndBtn::BtnKind, &TvxEfTrRndBtn::SetBtnKind).Default(bkEllipse),
        Prop("Radius", &TvxEfTrRndBtn::Radius, &TvxEfTrRndBtn::SetRadius).Default(0),
        NoiseProp<TvxEfTrRndBtn>(),
        Prop("FrameWidth", &TvxEfTrRndBtn::FrameWidth, &TvxEfTrRndBtn::SetFrameWidth).Default(2),
    });
    return info;
}
VX_REGISTER_CLASS(TvxEfTrRndBtn);
