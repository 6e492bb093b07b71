/*
 * A windowless control that owns one TPicture and shows it in one of two ways. Plain drawing
 * stretches the picture into DestRect. Any other effect hands a bitmap copy to effects::RunReveal.
 * The setters that change layout go through PictureChanged, which is also the picture's change
 * handler: it applies AutoSize, drops csOpaque when there is no graphic, and repaints. FDrawing is
 * set only while Paint runs, so picture changes made during a paint do not queue another one. The
 * destructor unhooks the change handler before the owned picture goes away.
 */
#include "graphics/effects.h"

#include "host/ClassInfo.h"
#include "host/forms/Application.h"
#include "host/graphics/Canvas.h"

const TClassInfo& TvxEffectImage::StaticClass() {
    // Built once, on the first call, and shared by every later call; the Default values match the
    // fields' in-class initialisers.
    static const TClassInfo info = ClassOf<TvxEffectImage>("TvxEffectImage").Props({
        Prop("Direct", &TvxEffectImage::Direct, &TvxEffectImage::SetDirect),
        Prop("Effect", &TvxEffectImage::Effect, &TvxEffectImage::SetEffect),
        Prop("Picture", &TvxEffectImage::Picture, &TvxEffectImage::SetPicture),
        Prop("AutoSize", &TvxEffectImage::AutoSize, &TvxEffectImage::SetAutoSize).Default(false),
        Prop("Stretch", &TvxEffectImage::Stretch, &TvxEffectImage::SetStretch).Default(false),
        Prop("Center", &TvxEffectImage::Center, &TvxEffectImage::SetCenter).Default(false),
        Prop("IncrementalDisplay", &TvxEffectImage::IncrementalDisplay, &TvxEffectImage::SetIncrementalDisplay)
            .Default(false),
        Prop("Transparent", &TvxEffectImage::Transparent, &TvxEffectImage::SetTransparent).Default(false),
    });
    return info;
}
VX_REGISTER_CLASS(TvxEffectImage);

// The picture is created in the initialiser list, so it exists before the constructor body hooks
// its change event.
TvxEffectImage::TvxEffectImage(TComponent* AOwner) : TGraphicControl(AOwner), FPicture(std::make_unique<TPicture>()) {
    // Adds csReplicatable to the inherited style rather than replacing that style.
    SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
    // The handler captures this, so it must not outlive the control; the destructor clears it.
    FPicture->SetOnChange(TNotifyEvent([this](TObject* Sender) { PictureChanged(Sender); }));
    // Keeps the current position and gives the control a 105 by 105 starting size.
    SetBounds(Left(), Top(), 105, 105);
}

// The picture is a member and is destroyed after this body, so clearing the handler keeps it from
// calling into a half-destroyed control.
TvxEffectImage::~TvxEffectImage() { FPicture->SetOnChange({}); }

void TvxEffectImage::SetDirect(effects::TDirect Value) {
    FDirect = Value;
    Invalidate();
}

void TvxEffectImage::SetEffect(TEffect Value) {
    FEffect = Value;
    Invalidate();
}

// FPicture stays the same object and keeps its handler; Value remains the caller's.
void TvxEffectImage::SetPicture(TPicture* Value) { FPicture->Assign(Value); }

void TvxEffectImage::SetAutoSize(bool Value) {
    FAutoSize = Value;
    // Runs even when the value is unchanged, so setting AutoSize to true again re-fits the control
    // to the picture.
    PictureChanged(this);
}

void TvxEffectImage::SetStretch(bool Value) {
    if (Value == FStretch) return;
    FStretch = Value;
    PictureChanged(this);
}

void TvxEffectImage::SetCenter(bool Value) {
    if (Value == FCenter) return;
    FCenter = Value;
    PictureChanged(this);
}

void TvxEffectImage::SetTransparent(bool Value) {
    if (Value == FTransparent) return;
    FTransparent = Value;
    PictureChanged(this);
}

void TvxEffectImage::PictureChanged(TObject*) {
    const int w = FPicture->Width(), h = FPicture->Height();
    // A 64 by 48 picture makes the control 64 by 48 at its current place; a picture with a zero
    // side leaves the bounds alone.
    if (FAutoSize && w > 0 && h > 0) SetBounds(Left(), Top(), w, h);
    // This only takes csOpaque away; nothing here adds it back when a graphic arrives.
    if (!FPicture->Graphic()) SetControlStyle(ControlStyle() - TControlStyle{csOpaque});
    if (!FDrawing) Invalidate();
}

TRect TvxEffectImage::DestRect() const {
    const int w = FPicture->Width(), h = FPicture->Height();
    if (FStretch) return ClientRect();
    // For example, a control 100 by 100 and a picture 140 by 60 give Bounds(-20, 20, 140, 60).
    if (FCenter) return Bounds((Width() - w) / 2, (Height() - h) / 2, w, h);
    return Rect(0, 0, w, h);
}

void TvxEffectImage::Paint() {
    TCanvas* canvas = Canvas();
    // A dashed, unfilled outline makes the control visible in the designer even with no picture.
    if (ComponentState().Contains(csDesigning)) {
        canvas->Pen()->SetStyle(psDash);
        canvas->Brush()->SetStyle(bsClear);
        canvas->Rectangle(0, 0, Width(), Height());
    }
    // Restored on every way out, so that a paint inside a paint keeps the outer one's flag.
    struct DrawingFlag {
        bool& flag;
        bool previous;
        ~DrawingFlag() { flag = previous; }
    } drawing{FDrawing, FDrawing};
    FDrawing = true;
    // Without Stretch, DestRect is the picture's own size, so StretchDraw draws it unscaled.
    if (FEffect == ieNormal) canvas->StretchDraw(DestRect(), FPicture->Graphic());
    else DrawReveal();
}

void TvxEffectImage::DrawReveal() {
    // Reveals read a bitmap; a picture of another kind is left undrawn rather than converted.
    auto* bitmap = dynamic_cast<TBitmap*>(FPicture->Graphic());
    // Only a non-empty bitmap can be revealed; anything else leaves this paint with nothing but
    // the design outline.
    if (!bitmap || bitmap->Empty()) return;
    const auto source = TEffectBmp::CreateFromHandle(bitmap->Handle());
    // The target starts the same size as the source, and the reveal fills it step by step.
    TEffectBmp shown(source->Width(), source->Height());
    // The DC of this paint: a paint that runs while the messages are handled puts the canvas
    // on a DC of its own and takes it off again.
    HDC dc = Canvas()->Handle();
    // RunReveal gets two callbacks: one blits shown at the control's corner on this paint's DC,
    // and the other lets the application handle pending messages.
    effects::RunReveal(
        FEffect, FDirect, *source, shown, [&] { shown.Draw(dc, 0, 0); }, [] { Application->ProcessMessages(); });
}
