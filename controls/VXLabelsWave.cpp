// TvxWaveLabel: the text drawn on a ground of Color, bent by a sine wave, and laid over the
// control's background with that ground left out.
#include "controls/LabelDrawing.h"
#include "controls/VXLabels.h"
#include "graphics/GrUtils.h"
#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/graphics/PaintKey.h"

const TClassInfo& TvxWaveLabel::StaticClass() {
    using L = TvxWaveLabel;
    static const TClassInfo info = ClassOf<L>("TvxWaveLabel").Props({
        ColorProp("InnerColor", &L::InnerColor, &L::SetInnerColor).Default(clBlack),
        ColorProp("OuterColor", &L::OuterColor, &L::SetOuterColor).Default(clBlack),
        Prop("UseInnerColor", &L::UseInnerColor, &L::SetUseInnerColor).Default(false),
        Prop("UseOuterColor", &L::UseOuterColor, &L::SetUseOuterColor).Default(false),
        Prop("XDiv", &L::XDiv, &L::SetXDiv).Default(0),
        Prop("YDiv", &L::YDiv, &L::SetYDiv).Default(0),
        Prop("RatioVal", &L::RatioVal, &L::SetRatioVal).Default(0),
        Prop("TextX", &L::TextX, &L::SetTextX).Default(1),
        Prop("TextY", &L::TextY, &L::SetTextY).Default(1),
    });
    return info;
}
VX_REGISTER_CLASS(TvxWaveLabel);

TvxWaveLabel::TvxWaveLabel(TComponent* AOwner) : TEffectGControl(AOwner) { SetBounds(Left(), Top(), 65, 17); }

void TvxWaveLabel::SetTextX(int Value) { StoreAndRepaint(this, FTextX, Value); }
void TvxWaveLabel::SetTextY(int Value) { StoreAndRepaint(this, FTextY, Value); }
void TvxWaveLabel::SetXDiv(int Value) { StoreAndRepaint(this, FXDiv, Value); }
void TvxWaveLabel::SetYDiv(int Value) { StoreAndRepaint(this, FYDiv, Value); }
void TvxWaveLabel::SetRatioVal(int Value) { StoreAndRepaint(this, FRatioVal, Value); }
void TvxWaveLabel::SetUseInnerColor(bool Value) { StoreAndRepaint(this, FUseInnerColor, Value); }
void TvxWaveLabel::SetUseOuterColor(bool Value) { StoreAndRepaint(this, FUseOuterColor, Value); }
void TvxWaveLabel::SetInnerColor(TColor Value) { StoreAndRepaint(this, FInnerColor, Value); }
void TvxWaveLabel::SetOuterColor(TColor Value) { StoreAndRepaint(this, FOuterColor, Value); }

void TvxWaveLabel::WndProc(TMessage& Message) {
    if (!RepaintOnTextChange(this, Message)) TEffectGControl::WndProc(Message);
}

void TvxWaveLabel::DrawContent() {
    const int w = Width() + Width() / 4, h = Height();
    if (w <= 0 || h <= 0) return;
    // Everything the bent text shows; what lies beneath is added at every paint.
    TPaintCache::TKey key{w, h, FTextX, FTextY, FXDiv, FYDiv, FRatioVal, ColorToRGB(Color()),
                          FUseInnerColor, ColorToRGB(FInnerColor), FUseOuterColor, ColorToRGB(FOuterColor)};
    AddFont(key, *Font());
    AddText(key, Caption());
    TBitmap& bent = FBent.Picture(key, [&](TBitmap& text) { DrawBentText(text, w, h); });
    DrawTransparentBmp(OffScreen()->Canvas(), 0, 0, BottomLeftColor(&bent), &bent);
}

// The caption with its rims on a ground of Color, bent. A quarter wider than the control, so that
// text bent in from the right still has pixels.
void TvxWaveLabel::DrawBentText(TBitmap& Picture, int W, int H) {
    Picture.SetPixelFormat(pf24bit);
    Picture.SetSize(W, H);
    TCanvas* canvas = Picture.Canvas();
    canvas->SetFont(Font());
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(TRect{0, 0, W, H});
    DrawRimText(canvas, FTextX, FTextY, Caption(), {FUseInnerColor, FInnerColor, FUseOuterColor, FOuterColor});

    const auto bent = TEffectBmp::CreateFromHandle(Picture.Handle());
    bent->WaveDistort(FXDiv, FYDiv, FRatioVal);
    bent->Draw(canvas->Handle(), 0, 0);
}
