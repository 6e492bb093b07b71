// TvxGrashGuardButton: a shaded ring with a glyph, turned round when pressed, and a caption
// with a shadow (normal) or a yellow halo (active, down).
#include "controls/mediabtn.h"

#include "framework/wavctrl.h"
#include "graphics/EffBmp.h"
#include "graphics/GrUtils.h"
#include "graphics/vxutils.h"
#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "platform/SysColors.h"

namespace {
constexpr int kCircle = 51;            // the ring's diameter
constexpr int kCircleBitmap = 55;      // with a margin of 2 around it
constexpr int kCaptionSpace = 4 + 30;  // beside the caption, right of the ring
} // namespace

const TClassInfo& TvxGrashGuardButton::StaticClass() {
    using T = TvxGrashGuardButton;
    // Builds the static property table once; the Default entries give the starting active, ring,
    // normal and shadow colours, and Glyph has none.
    static const TClassInfo info = ClassOf<T>("TvxGrashGuardButton").Props({
        ColorProp("ActiveColor", &T::ActiveColor, &T::SetActiveColor).Default(TColor(0x00FFFF)),
        ColorProp("CircleColor", &T::CircleColor, &T::SetCircleColor).Default(TColor(0xC0C0C0)),
        Prop("Glyph", &T::Glyph, &T::SetGlyph),
        ColorProp("NormalColor", &T::NormalColor, &T::SetNormalColor).Default(clBlack),
        ColorProp("ShadowColor", &T::ShadowColor, &T::SetShadowColor).Default(clBtnShadow),
    });
    return info;
}
VX_REGISTER_CLASS(TvxGrashGuardButton);

TvxGrashGuardButton::TvxGrashGuardButton(TComponent* AOwner)
    : TvxRealTimeButton(AOwner), FGlyph(std::make_unique<TBitmap>()) {
    SetCaption("CrashGuard");
    // Only the height is set here, to the ring's 51 pixels; the width is left as it is.
    SetHeight(kCircle);
}

TvxGrashGuardButton::~TvxGrashGuardButton() = default;

// Assign copies the picture into FGlyph, which the button owns from construction to destruction.
void TvxGrashGuardButton::SetGlyph(TBitmap* Value) { FGlyph->Assign(Value); }

std::unique_ptr<TBitmap> TvxGrashGuardButton::RenderCircle(bool Down) const {
    auto circle = BlankImage(kCircleBitmap, kCircleBitmap);
    TCanvas* c = circle->Canvas();
    c->Pen()->SetStyle(psClear);
    const TColor base = TColor(ColorToRGB(FCircleColor));
    TColor brush = base;
    auto shifted = [&brush](std::int8_t by) { brush = ShiftColor(brush, by, by, by); };
    auto ellipse = [c, &brush](int l, int t, int r, int b) {
        c->Brush()->SetColor(brush);
        c->Ellipse(l, t, r, b);
    };
    // Rings of shades lighter toward the centre and the upper left.
    brush = ShiftColor(base, -120, -120, -120);
    // Seven nested discs from 2..53 inward, the first 120 darker than the ring colour and each
    // next one nominally 20 lighter; the loop's step also runs after the last disc, so the next
    // set starts from a fresh colour assigned on the next line.
    for (int i = 0; i <= 6; ++i, shifted(20)) ellipse(2 + i, 2 + i, 53 - i, 53 - i);
    brush = ShiftColor(base, -60, -60, -60);
    // These four discs shrink only from the lower right (right and bottom edge 47 - i), so each
    // lies toward the upper left, which puts the lighter shades there.
    for (int i = 0; i <= 3; ++i, shifted(20)) ellipse(2 + i, 2 + i, 47 - i, 47 - i);
    shifted(20);
    ellipse(6, 6, 34, 34);
    shifted(-20);
    // Three more discs, each 20 darker than the one before, drawn after the lighter disc at 6..34
    // and offset down and right by i.
    for (int i = 4; i <= 6; ++i) {
        shifted(-20);
        ellipse(2 + i, 2 + i, 42 + i, 42 + i);
    }
    brush = base;
    // The flat centre disc, 38 pixels across in the plain ring colour, is drawn last so it covers
    // the inner ends of the shading.
    ellipse(8, 8, 46, 46);
    // Mirroring and flipping together turn the image by 180 degrees; this happens before the glyph
    // is drawn, so the glyph itself is never turned.
    if (Down) {  // turned by 180 degrees: the light falls from the lower right
        auto turned = TEffectBmp::CreateFromHandle(circle->Handle());
        turned->MirrorHorizontal();
        turned->FlipVertical();
        turned->Draw(c->Handle(), 0, 0);
    }
    if (!FGlyph->Empty()) {
        const int d = Down ? 2 : 0;
        // The glyph is centred on the 51-pixel ring, not on the 55-pixel bitmap, and moves 2
        // pixels right and down when pressed: a 31-pixel glyph lands at (51 - 31) / 2 = 10, or 12
        // when down.
        const int gx = (kCircle - FGlyph->Width()) / 2 + d, gy = (kCircle - FGlyph->Height()) / 2 + d;
        // The glyph's top-left pixel colour is passed as the colour to leave out.
        DrawTransparentBmp(c, gx, gy, FGlyph->Canvas()->Pixels(0, 0), FGlyph.get());
    }
    return circle;
}

std::unique_ptr<TBitmap> TvxGrashGuardButton::RenderImage(bool Down, bool Active) {
    auto ring = RenderCircle(Down);
    // A throwaway bitmap is used only to measure the caption in the button's font, so the final
    // image can be sized before it is created.
    TBitmap measure;
    measure.Canvas()->SetFont(Font());
    const int textWidth = measure.Canvas()->TextWidth(Caption());
    // The width holds the ring, a 34-pixel gap and the text, for example 60 + 51 + 34 = 145 for a
    // 60-pixel caption, and the height matches the ring bitmap.
    auto image = BlankImage(textWidth + kCircle + kCaptionSpace, kCircleBitmap);
    TCanvas* c = image->Canvas();
    c->Draw(0, 0, ring.get());
    c->SetFont(Font());
    c->Brush()->SetStyle(bsClear);
    auto text = [c, this](TColor color, std::initializer_list<TPoint> at) {
        c->Font()->SetColor(color);
        for (TPoint p : at) c->TextOut(p.x, p.y, Caption());
    };
    if (Down) {
        // Four copies in the active colour, 2 pixels above, below, right and left of the main
        // text, form the halo; pressed, the whole caption sits one pixel right and down of its
        // active position.
        text(FActiveColor, {{62, 2}, {62, 6}, {64, 4}, {60, 4}});
        text(FNormalColor, {{62, 4}});
    } else if (Active) {
        text(FActiveColor, {{61, 1}, {61, 5}, {63, 3}, {59, 3}});
        text(FNormalColor, {{61, 3}});
    } else {
        // Idle, a single shadow copy lies 2 pixels right and down of the caption, which is drawn
        // over it.
        text(FShadowColor, {{63, 5}});
        text(FNormalColor, {{61, 3}});
    }
    return image;
}
