// TvxLightLabelButton: a sharp caption over a blurred shadow (idle) or glow (pointed at),
// drawn at every paint.
#include "controls/mediabtn.h"

#include "framework/wavctrl.h"
#include "graphics/EffBmp.h"
#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "platform/SysColors.h"

#include <vector>

const TClassInfo& TvxLightLabelButton::StaticClass() {
    using T = TvxLightLabelButton;
    static const TClassInfo info = ClassOf<T>("TvxLightLabelButton").Props({
        Prop("ClickSound", &T::ClickSound, &T::SetClickSound),
        Prop("ActiveSound", &T::ActiveSound, &T::SetActiveSound),
        ColorProp("NormalColor", &T::NormalColor, &T::SetNormalColor).Default(clBlack),
        ColorProp("ActiveColor", &T::ActiveColor, &T::SetActiveColor).Default(TColor(0x00FFFF)),
        ColorProp("ShadowColor", &T::ShadowColor, &T::SetShadowColor).Default(clBtnShadow),
    });
    return info;
}
VX_REGISTER_CLASS(TvxLightLabelButton);

TvxLightLabelButton::TvxLightLabelButton(TComponent* AOwner) : TvxCustomButton(AOwner) {}

void TvxLightLabelButton::DrawContent() {
    TBitmap* work = WorkBitmap();
    const int o = FPressState == psPressed ? 6 : 5;
    // Where the glow or shadow goes: a shadow down and right, or a halo of diagonal copies.
    std::vector<TPoint> halo;
    if (!FActive) halo = {{o + 2, o + 2}};
    else if (FPressState == psPressed) halo = {{o - 1, o - 1}, {o + 1, o - 1}, {o - 1, o + 1}, {o + 1, o + 1}};
    else halo = {{o + 1, o + 1}, {o - 1, o - 1}};
    auto write = [this](TCanvas* c, TColor color, const std::vector<TPoint>& at) {
        c->SetFont(Font());
        c->Font()->SetColor(color);
        c->Brush()->SetStyle(bsClear);
        for (TPoint p : at) c->TextOut(p.x, p.y, Caption());
    };
    // Black on white where the blur may soften: the caption and its halo.
    TBitmap mask;
    mask.SetPixelFormat(pf24bit);
    mask.SetSize(work->Width(), work->Height());
    mask.Canvas()->Brush()->SetColor(clWhite);
    mask.Canvas()->FillRect(TRect{0, 0, work->Width(), work->Height()});
    std::vector<TPoint> masked = halo;
    masked.push_back({o, o});
    write(mask.Canvas(), clBlack, masked);

    write(work->Canvas(), FActive ? FActiveColor : FShadowColor, halo);
    auto soft = TEffectBmp::CreateFromHandle(work->Handle());
    auto softMask = TEffectBmp::CreateFromHandle(mask.Handle());
    soft->QuadBlurMasked(*softMask, 1);
    soft->Draw(work->Canvas()->Handle(), 0, 0);
    write(work->Canvas(), FNormalColor, {{o, o}});
}
