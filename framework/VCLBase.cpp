#include "framework/VCLBase.h"

#include "graphics/EffBmp.h"
#include "graphics/vxutils.h"
#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"

namespace {

// Composes `control`'s picture in a new bitmap one pixel larger than the control, lets the
// descendant draw on it and copies it onto `target`. `picture` holds the bitmap meanwhile.
template <class Control>
void ComposeAndShow(Control* control, bool transparent, TCanvas* target, std::unique_ptr<TBitmap>& picture,
                    void (*content)(Control*)) {
    picture = std::make_unique<TBitmap>();
    picture->SetPixelFormat(pf24bit);
    picture->SetSize(control->Width() + 1, control->Height() + 1);
    TCanvas* canvas = picture->Canvas();
    canvas->SetFont(control->Font());
    TWinControl* parent = control->Parent();
    canvas->Brush()->SetStyle(bsSolid);
    if (transparent) {
        // The extra row and column stay as created; the parent paints the rest.
        canvas->Brush()->SetColor(parent ? parent->Color() : control->Color());
        canvas->FillRect(TRect{0, 0, control->Width(), control->Height()});
        PaintParentBackground(control, canvas);
    } else {
        canvas->Brush()->SetColor(control->Color());
        canvas->FillRect(TRect{0, 0, control->Width() + 1, control->Height() + 1});
    }
    try {
        content(control);
        target->Draw(0, 0, picture.get());
    } catch (...) {
        picture.reset();
        throw;
    }
    picture.reset();
}

// Hands the picture to the effect step as a TEffectBmp and writes the changed pixels back.
template <class Control>
void RunEffects(Control* control, TBitmap* picture, std::unique_ptr<TEffectBmp>& effect, void (*step)(Control*)) {
    if (!picture) return;  // outside a paint there is nothing to change
    effect = TEffectBmp::CreateFromHandle(picture->Handle());
    try {
        step(control);
        effect->Draw(picture->Canvas()->Handle(), 0, 0);
    } catch (...) {
        effect.reset();
        throw;
    }
    effect.reset();
}

} // namespace

void FlickerFreeRepaint(TControl* C) {
    if (!C) return;
    TControlStyle style = C->ControlStyle();
    if (style.Contains(csOpaque)) {
        C->Repaint();
        return;
    }
    style.Include(csOpaque);
    C->SetControlStyle(style);
    C->Repaint();
    style.Exclude(csOpaque);
    C->SetControlStyle(style);
}

// ---- TEffectGControl -------------------------------------------------------------------

const TClassInfo& TEffectGControl::StaticClass() {
    static const TClassInfo info = ClassOf<TEffectGControl>("TEffectGControl").Props({
        Prop("Transparent", &TEffectGControl::Transparent, &TEffectGControl::SetTransparent).NoDefault(),
    });
    return info;
}
VX_REGISTER_CLASS(TEffectGControl);

TEffectGControl::TEffectGControl(TComponent* AOwner) : TGraphicControl(AOwner) { FControlStyle.Include(csOpaque); }

TEffectGControl::~TEffectGControl() = default;

void TEffectGControl::SetTransparent(bool Value) {
    FTransparent = Value;
    // The framework must not erase the parent's area for an opaque control, and must for a
    // transparent one (when it repaints it without the flicker-free helper).
    if (Value) FControlStyle.Exclude(csOpaque);
    else FControlStyle.Include(csOpaque);
    Repaint();
}

void TEffectGControl::Paint() {
    ComposeAndShow<TEffectGControl>(this, FTransparent, Canvas(), FOffScreen,
                                    [](TEffectGControl* c) { c->DrawContent(); });
}

void TEffectGControl::ApplyEffects() {
    RunEffects<TEffectGControl>(this, FOffScreen.get(), FEffectBmp, [](TEffectGControl* c) { c->DoEffects(); });
}

void TEffectGControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    const bool moved = ALeft != Left() || ATop != Top();
    TGraphicControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (moved) Perform(WM_MOVE, 0, MAKELPARAM(Left(), Top()));
}

void TEffectGControl::WndProc(TMessage& Message) {
    if (Message.Msg == WM_MOVE && FTransparent) Repaint();
    TGraphicControl::WndProc(Message);
}

// ---- TEffectCControl -------------------------------------------------------------------

const TClassInfo& TEffectCControl::StaticClass() {
    static const TClassInfo info = ClassOf<TEffectCControl>("TEffectCControl").Props({
        Prop("Transparent", &TEffectCControl::Transparent, &TEffectCControl::SetTransparent).NoDefault(),
    });
    return info;
}
VX_REGISTER_CLASS(TEffectCControl);

TEffectCControl::TEffectCControl(TComponent* AOwner) : TCustomControl(AOwner) { FControlStyle.Include(csOpaque); }

TEffectCControl::~TEffectCControl() = default;

void TEffectCControl::SetTransparent(bool Value) {
    FTransparent = Value;
    Repaint();
}

void TEffectCControl::Paint() {
    ComposeAndShow<TEffectCControl>(this, FTransparent, Canvas(), FOffScreen,
                                    [](TEffectCControl* c) { c->DrawContent(); });
}

void TEffectCControl::ApplyEffects() {
    RunEffects<TEffectCControl>(this, FOffScreen.get(), FEffectBmp, [](TEffectCControl* c) { c->DoEffects(); });
}

void TEffectCControl::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case WM_ERASEBKGND:  // the picture covers the whole window; erasing would only flash
        Message.Result = 1;
        return;
    case WM_MOVE:
        if (FTransparent) Repaint();
        break;
    default: break;
    }
    TCustomControl::WndProc(Message);
}
