// TvxShadowLabel: text over a darkened copy of what lies behind it, optionally blurred.
#include "controls/LabelDrawing.h"
#include "controls/VXLabels.h"
#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/graphics/PaintKey.h"

const TClassInfo& TvxShadowLabel::StaticClass() {
    using L = TvxShadowLabel;
    static const TClassInfo info = ClassOf<L>("TvxShadowLabel").Props({
        Prop("Alignment", &L::Alignment, &L::SetAlignment).Default(taLeftJustify),
        Prop("BlurShadow", &L::BlurShadow, &L::SetBlurShadow).Default(false),
        Prop("ShadowOffset", &L::ShadowOffset, &L::SetShadowOffset).Default(0),
    });
    return info;
}
VX_REGISTER_CLASS(TvxShadowLabel);

TvxShadowLabel::TvxShadowLabel(TComponent* AOwner) : TEffectGControl(AOwner) { SetBounds(Left(), Top(), 65, 17); }

void TvxShadowLabel::SetAlignment(TAlignment Value) { StoreAndRepaint(this, FAlignment, Value); }
void TvxShadowLabel::SetShadowOffset(std::uint8_t Value) { StoreAndRepaint(this, FShadowOffset, Value); }
void TvxShadowLabel::SetBlurShadow(bool Value) { StoreAndRepaint(this, FBlurShadow, Value); }

void TvxShadowLabel::WndProc(TMessage& Message) {
    if (!RepaintOnTextChange(this, Message)) TEffectGControl::WndProc(Message);
}

void TvxShadowLabel::DrawContent() {
    const std::string& text = Caption();
    if (text.empty()) return;  // no text, no shadow
    TBitmap* offScreen = OffScreen();
    // Everything the finished picture shows: the ground composed so far (the shadow darkens and
    // blurs it, so it is named by its pixels), the text and where and how the shadow falls.
    TPaintCache::TKey key{Width(), Height(), FAlignment, FShadowOffset, FBlurShadow,
                          std::int64_t(offScreen->ContentDigest())};
    AddFont(key, *Font());
    AddText(key, text);
    TBitmap& shaded = FShaded.Picture(key, [&](TBitmap& picture) {
        picture.Assign(offScreen);
        DrawShadowAndText(picture);
    });
    offScreen->Canvas()->Draw(0, 0, &shaded);
}

void TvxShadowLabel::DrawShadowAndText(TBitmap& Picture) {
    const std::string& text = Caption();
    TCanvas* canvas = Picture.Canvas();
    canvas->SetFont(Font());
    const TSize size = canvas->TextExtent(text);
    const int offset = FShadowOffset;
    const int x = ByAlignment(FAlignment, 1, Width() - size.cx - offset - 1, Width() / 2 - size.cx / 2);
    const int y = Height() / 2 - size.cy / 2 - offset / 2;

    // The shadow's shape: the text two or three times along the diagonal through the offset.
    const auto mask = MakeTextMask(Font(), Picture.Width(), Picture.Height());
    const int from = FBlurShadow ? -1 : 0;
    for (int i = from; i <= 1; ++i) mask->Canvas()->TextOut(x + offset + i, y + offset + i, text);

    const auto picture = TEffectBmp::CreateFromHandle(Picture.Handle());
    const auto shadow = TEffectBmp::CreateFromHandle(mask->Handle());
    BYTE* bits = picture->Bits();
    ForEachBlackPixel(*shadow, [bits](std::size_t at) {
        bits[at] >>= 1, bits[at + 1] >>= 1, bits[at + 2] >>= 1;
    });
    if (FBlurShadow) picture->QuadBlurMasked(*shadow, 1);
    picture->Draw(canvas->Handle(), 0, 0);

    canvas->Brush()->SetStyle(bsClear);
    canvas->TextOut(x, y, text);
}
