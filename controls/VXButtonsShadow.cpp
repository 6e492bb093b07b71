// TvxShadowBtn: a rectangle, ellipse or rounded rectangle over its own drop shadow, hot and
// pressed only over the drawn body.
#include "controls/VXButtons.h"
#include "controls/VXButtonsParts.h"

#include "graphics/PtInForm.h"
#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"

#include <algorithm>

const TClassInfo& TvxShadowBtn::StaticClass() {
    using T = TvxShadowBtn;
    // Built once on the first call; the defaults listed here describe the property values the
    // constructor's fields are expected to hold.
    static const TClassInfo info =
        ClassOf<T>("TvxShadowBtn")
            .Props({
                Prop("Radius", &T::Radius, &T::SetRadius).Default(10),
                Prop("BtnKind", &T::BtnKind, &T::SetBtnKind).Default(bkRect),
                ColorProp("BtnColor", &T::BtnColor, &T::SetBtnColor).Default(clBlue),
                Prop("ShadowOffset", &T::ShadowOffset, &T::SetShadowOffset).Default(3),
                Prop("BlurShadow", &T::BlurShadow, &T::SetBlurShadow).Default(false),
            });
    return info;
}
VX_REGISTER_CLASS(TvxShadowBtn);

TvxShadowBtn::TvxShadowBtn(TComponent* AOwner) : TButtonGTControl(AOwner) {
    SetBounds(0, 0, 85, 35);
}

void TvxShadowBtn::SetRadius(int Value) {
    // A negative radius is stored as 0.
    if (StoreChanged(FRadius, std::max(Value, 0))) RepaintFlickerFree();
}
void TvxShadowBtn::SetBtnKind(TBtnKind Value) {
    if (StoreChanged(FBtnKind, Value)) RepaintFlickerFree();
}
void TvxShadowBtn::SetShadowOffset(std::uint8_t Value) {
    if (StoreChanged(FShadowOffset, Value)) RepaintFlickerFree();
}
void TvxShadowBtn::SetBtnColor(TColor Value) {
    if (StoreChanged(FBtnColor, Value)) RepaintFlickerFree();
}
void TvxShadowBtn::SetBlurShadow(bool Value) {
    if (StoreChanged(FBlurShadow, Value)) RepaintFlickerFree();
}

TRect TvxShadowBtn::BodyBox() const {
    // The body sits 2 pixels in, one more when pushed, so it moves down and right by one. A 78 by
    // 28 body gives {2, 2, 80, 30} up and {3, 3, 81, 31} pushed.
    const int d = Pushed() ? 3 : 2;
    return TRect{d, d, FBodyWidth + d, FBodyHeight + d};
}

std::unique_ptr<TEffectBmp> TvxShadowBtn::ShadowMask() const {
    // The mask is one pixel larger than the control: white everywhere, with the shadow shape in
    // black, moved down and right by ShadowOffset.
    const int W = Width(), H = Height(), SO = FShadowOffset, R2 = 2 * FRadius;
    TBitmap mask;
    mask.SetPixelFormat(pf24bit);
    mask.SetSize(W + 1, H + 1);
    TCanvas* c = mask.Canvas();
    c->Brush()->SetColor(clWhite);
    c->FillRect(TRect{0, 0, W + 1, H + 1});
    c->Brush()->SetColor(clBlack);
    c->Pen()->SetColor(clBlack);
    const bool pushed = Pushed();
    if (FBtnKind == bkRect) {
        // With offset 3 the rectangle starts at 5, so pushing does not move its top or left edge
        // (5 is not above 5); only offsets of 4 and up move it out by one.
        TRect r{SO + 2, SO + 2, W - 2, H - 1};
        if (pushed) {
            if (r.left > 5) --r.left;
            if (r.top > 5) --r.top;
            --r.right, --r.bottom;
        }
        c->FillRect(r);
    } else {
        // For the ellipse and rounded shapes the pushed shadow moves up and left by one only for
        // offsets above 5.
        const int o = SO > 5 ? SO - 1 : SO;
        const TRect r = pushed ? TRect{o, o, W - 3, H - 2} : TRect{SO, SO, W - 2, H - 1};
        if (FBtnKind == bkEllipse)
            c->Ellipse(r);
        else
            c->RoundRect(r.left, r.top, r.right, r.bottom, R2, R2);
    }
    return TEffectBmp::CreateFromHandle(mask.Handle());
}

void TvxShadowBtn::DrawContent() {
    const int W = Width(), H = Height(), SO = FShadowOffset;
    // The body leaves room for the shadow offset and 4 pixels: 85 by 35 with offset 3 gives 78 by
    // 28.
    FBodyHeight = H - SO - 4;
    FBodyWidth = W - SO - 4;

    const auto mask = ShadowMask();
    // DoEffects reads FShadowMask, so the mask is lent for the span of ApplyEffects only and
    // cleared again before it is freed.
    FShadowMask = mask.get();
    ApplyEffects();
    FShadowMask = nullptr;

    DrawBody();

    TCanvas* canvas = OffScreen()->Canvas();
    const TSize t = CaptionSize(canvas, Caption());
    LayoutGlyphAndCaption(Layout(), TRect{0, 0, W - 1, H - 1}, GlyphFrameWidth(Glyph(), NumGlyphs()),
                          GlyphFrameHeight(Glyph()), t.cx, t.cy, Margin(), Spacing());
    // Glyph and caption move by 1 - ShadowOffset / 2 in integer maths, one more when pushed:
    // offset 3 gives 0, or 1 pushed.
    const int shift = 1 - SO / 2 + (Pushed() ? 1 : 0);
    FPlace.GlyphX += shift, FPlace.GlyphY += shift, FPlace.CaptionX += shift, FPlace.CaptionY += shift;
    DrawTextIn(canvas, FPlace.CaptionX, FPlace.CaptionY, Caption(),
               FHot ? ActiveTextColor() : Font()->Color());
    DrawGlyph();
}

void TvxShadowBtn::DoEffects() {
    TEffectBmp& picture = *EffectBmp();
    const TEffectBmp& mask = *FShadowMask;
    // Only the overlap is walked, because the mask is one pixel wider and taller than the picture
    // can be.
    const int w = std::min(picture.Width(), mask.Width()), h = std::min(picture.Height(), mask.Height());
    for (int y = 0; y < h; ++y) {
        BYTE* p = picture.ScanLine(y);
        const BYTE* m = mask.ScanLine(y);
        // The mask is only black or white, so its first byte decides; each channel of a shadow
        // pixel is halved. The body drawn afterwards covers the part under it.
        for (int x = 0; x < w * 3; x += 3)
            if (m[x] == 0) p[x] >>= 1, p[x + 1] >>= 1, p[x + 2] >>= 1;
    }
    // The blur is limited to the mask's shape.
    if (FBlurShadow) picture.QuadBlurMasked(mask, 1);
}

void TvxShadowBtn::DrawBody() {
    TCanvas* canvas = OffScreen()->Canvas();
    const TRect box = BodyBox();
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(FBtnColor);
    canvas->Pen()->SetColor(FBtnColor);
    switch (FBtnKind) {
    case bkRect:
        canvas->FillRect(box);
        break;
    case bkEllipse:
        canvas->Ellipse(box);
        break;
    case bkRndRect:
        canvas->RoundRect(box.left, box.top, box.right, box.bottom, 2 * FRadius, 2 * FRadius);
        break;
    }
}

bool TvxShadowBtn::HitTest(int X, int Y) {
    const TRect box = BodyBox();
    switch (FBtnKind) {
    case bkRect:
        return box.left <= X && X < box.right && box.top <= Y && Y < box.bottom;
    case bkEllipse:
        // The ellipse is tested one pixel taller above and below than the drawn box.
        return PtInEllipse(X, Y, TRect{box.left, box.top - 1, box.right, box.bottom + 1});
    case bkRndRect:
        return PtInRoundRect(X, Y, FRadius, box);
    }
    // A kind outside the three is never hit.
    return false;
}
