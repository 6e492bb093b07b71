/*
 * Shows a TPicture inside a graphic control by StretchDraw into a rectangle that DestRect derives
 * from Stretch and Center. Every change to the picture, and the AutoSize and Transparent settings,
 * run through PictureChanged. PictureChanged copies Transparent onto the graphic, resizes the
 * control for AutoSize and repaints. Loaded runs it once more, because AutoSize resizing is held
 * back while loading.
 */
#include "host/stdctrls2/Image.h"

#include "host/ClassInfo.h"
#include "host/stdctrls/Published.h"
#include "host/graphics/Canvas.h"
#include "host/graphics/Picture.h"

const TClassInfo& TImage::StaticClass() {
    // Caption is unpublished because the image draws no text.
    static const TClassInfo info = Unpublish(ClassOf<TImage>("TImage"), {"Caption"}).Props({
        Prop("AutoSize", &TImage::AutoSize, &TImage::SetAutoSize).Default(false),
        Prop("Center", &TImage::Center, &TImage::SetCenter).Default(false),
        Prop("Picture", &TImage::Picture, &TImage::SetPicture),
        Prop("Stretch", &TImage::Stretch, &TImage::SetStretch).Default(false),
        Prop("Transparent", &TImage::Transparent, &TImage::SetTransparent).Default(false),
    });
    return info;
}
VX_REGISTER_CLASS(TImage);

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner), FPicture(std::make_unique<TPicture>()) {
    FControlStyle.Include(csReplicatable);
    // This callback is cleared again in the destructor.
    FPicture->SetOnChange([this](TObject*) { PictureChanged(); });
    SetBounds(0, 0, 105, 105);
}

TImage::~TImage() {
    FPicture->SetOnChange({});
}

void TImage::SetPicture(TPicture* Value) { FPicture->Assign(Value); }

void TImage::SetStretch(bool Value) {
    if (FStretch == Value) return;
    FStretch = Value;
    Invalidate();
}

void TImage::SetCenter(bool Value) {
    if (FCenter == Value) return;
    FCenter = Value;
    Invalidate();
}

void TImage::SetAutoSize(bool Value) {
    // There is no equality check, so setting AutoSize to true again re-fits the control to the
    // current picture.
    FAutoSize = Value;
    PictureChanged();
}

void TImage::SetTransparent(bool Value) {
    if (FTransparent == Value) return;
    FTransparent = Value;
    PictureChanged();
}

void TImage::PictureChanged() {
    if (TGraphic* g = FPicture->Graphic()) {
        if (g->Transparent() != FTransparent) g->SetTransparent(FTransparent);
        // An empty graphic leaves the size alone. While loading, the resize waits for Loaded.
        if (FAutoSize && !g->Empty() && !ComponentState().Contains(csLoading))
            SetBounds(Left(), Top(), g->Width(), g->Height());
    }
    Invalidate();
}

void TImage::Loaded() {
    TGraphicControl::Loaded();
    PictureChanged();
}

TRect TImage::DestRect() const {
    const int w = FPicture->Width(), h = FPicture->Height();
    // Stretch takes precedence over Center.
    if (FStretch) return ClientRect();
    // For a 32x20 picture in a 105x105 control this gives (36, 42, 32, 20). A picture larger than
    // the control gets negative offsets and is cut on both sides.
    if (FCenter) return Bounds((Width() - w) / 2, (Height() - h) / 2, w, h);
    return Bounds(0, 0, w, h);
}

void TImage::Paint() {
    TGraphic* g = FPicture->Graphic();
    if (!g || g->Empty()) return;
    // Except when stretching, the destination is the picture's own size, so it is drawn unscaled.
    Canvas()->StretchDraw(DestRect(), g);
}
