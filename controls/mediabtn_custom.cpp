// TvxCustomButton: a work bitmap holding the background, the face drawn by DrawContent.
#include "controls/mediabtn.h"

#include "graphics/vxutils.h"
#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"

const TClassInfo& TvxCustomButton::StaticClass() {
    using T = TvxCustomButton;
    // Builds the static property table once; Transparent starts false and ModalResult 0.
    static const TClassInfo info = ClassOf<T>("TvxCustomButton").Props({
        Prop("Transparent", &T::Transparent, &T::SetTransparent).Default(false),
        Prop("ModalResult", &T::ModalResult, &T::SetModalResult).Default(0),
    });
    return info;
}
VX_REGISTER_CLASS(TvxCustomButton);

TvxCustomButton::TvxCustomButton(TComponent* AOwner) : TvxMediaButtonBase(AOwner) { FIdleAfterEnter = true; }
TvxCustomButton::~TvxCustomButton() = default;

void TvxCustomButton::SetTransparent(bool Value) {
    if (FTransparent == Value) return;
    FTransparent = Value;
    Invalidate();
}

void TvxCustomButton::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Whether the control moved must be read before the base SetBounds changes Left and Top; a
    // transparent button shows its parent's background, so a move needs a repaint, while a resize
    // alone does not trigger one here.
    const bool moved = ALeft != Left() || ATop != Top();
    TvxMediaButtonBase::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (moved && FTransparent) Invalidate();
}

void TvxCustomButton::Paint() {
    // The work bitmap is created for each paint, 5 pixels larger than the control in both
    // directions, and released once it has been copied to the screen, so FWork holds a value only
    // while DrawContent runs.
    FWork = std::make_unique<TBitmap>();
    FWork->SetPixelFormat(pf24bit);
    FWork->SetSize(Width() + 5, Height() + 5);
    TCanvas* canvas = FWork->Canvas();
    if (FTransparent) {
        // When transparent, only the Width by Height area is filled, with the parent's colour, or
        // the button's own when there is no parent, before the parent's background is painted over
        // it; the 5-pixel margin is left unfilled.
        canvas->Brush()->SetColor(Parent() ? Parent()->Color() : Color());
        canvas->FillRect(TRect{0, 0, Width(), Height()});
        PaintParentBackground(this, canvas);
    } else {
        canvas->Brush()->SetColor(Color());
        canvas->FillRect(TRect{0, 0, Width() + 5, Height() + 5});
    }
    DrawContent();
    Canvas()->Draw(0, 0, FWork.get());
    FWork.reset();
}
