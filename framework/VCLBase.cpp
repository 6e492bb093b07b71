#include "framework/VCLBase.h"

#include "graphics/EffBmp.h"
#include "graphics/vxutils.h"
#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"

#include <utility>

namespace {

// Resets a member when the scope ends, however it ends: the off-screen picture and the effect
// bitmap live only inside one paint and one effect round trip.
template <class T>
class ScopedMember {
public:
    ScopedMember(std::unique_ptr<T>& member, std::unique_ptr<T> value) : member_(member) {
        member_ = std::move(value);
    }
    ~ScopedMember() { member_.reset(); }
    ScopedMember(const ScopedMember&) = delete;
    ScopedMember& operator=(const ScopedMember&) = delete;

private:
    std::unique_ptr<T>& member_;
};

} // namespace

void FlickerFreeRepaint(TControl* C) {
    if (!C) return;
    TControlStyle style = C->ControlStyle();
    if (style.Contains(csOpaque) || dynamic_cast<TWinControl*>(C)) {
        C->Repaint();
        return;
    }
    style.Include(csOpaque);
    C->SetControlStyle(style);
    C->Repaint();
    style.Exclude(csOpaque);
    C->SetControlStyle(style);
}

template <class Base>
TEffectCore<Base>::TEffectCore(TComponent* AOwner) : Base(AOwner) {
    this->FControlStyle.Include(csOpaque);
}

template <class Base>
TEffectCore<Base>::~TEffectCore() = default;

template <class Base>
void TEffectCore<Base>::SetTransparent(bool Value) {
    if (FTransparent == Value) return;
    FTransparent = Value;
    // The framework must not erase the parent's area for an opaque windowless control, and
    // must for a transparent one (when it repaints it without the flicker-free helper). A
    // window is never erased: its picture covers it.
    if constexpr (!kWindowed) {
        if (Value) this->FControlStyle.Exclude(csOpaque);
        else this->FControlStyle.Include(csOpaque);
    }
    this->Repaint();
}

template <class Base>
void TEffectCore<Base>::Paint() {
    auto picture = std::make_unique<TBitmap>();
    picture->SetPixelFormat(pf24bit);
    picture->SetSize(this->Width() + 1, this->Height() + 1);
    TCanvas* canvas = picture->Canvas();
    canvas->SetFont(this->Font());
    canvas->Brush()->SetStyle(bsSolid);
    if (FTransparent) {
        // The extra row and column stay as created; the parent paints the rest.
        TWinControl* parent = this->Parent();
        canvas->Brush()->SetColor(parent ? parent->Color() : this->Color());
        canvas->FillRect(TRect{0, 0, this->Width(), this->Height()});
        PaintParentBackground(this, canvas);
    } else {
        canvas->Brush()->SetColor(this->Color());
        canvas->FillRect(TRect{0, 0, this->Width() + 1, this->Height() + 1});
    }
    ScopedMember<TBitmap> held(FOffScreen, std::move(picture));
    DrawContent();
    this->Canvas()->Draw(0, 0, FOffScreen.get());
}

template <class Base>
void TEffectCore<Base>::ApplyEffects() {
    if (!FOffScreen) return;  // outside a paint there is nothing to change
    ScopedMember<TEffectBmp> held(FEffectBmp, TEffectBmp::CreateFromHandle(FOffScreen->Handle()));
    DoEffects();
    FEffectBmp->Draw(FOffScreen->Canvas()->Handle(), 0, 0);
}

template <class Base>
void TEffectCore<Base>::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    const bool moved = ALeft != this->Left() || ATop != this->Top();
    Base::SetBounds(ALeft, ATop, AWidth, AHeight);
    if constexpr (!kWindowed) {
        if (moved) this->Perform(WM_MOVE, 0, MAKELPARAM(this->Left(), this->Top()));
    }
}

template <class Base>
void TEffectCore<Base>::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case WM_ERASEBKGND:  // the picture covers the whole window; erasing would only flash
        if constexpr (kWindowed) {
            Message.Result = 1;
            return;
        }
        break;
    case WM_MOVE:
        if (FTransparent) this->Repaint();
        break;
    default: break;
    }
    Base::WndProc(Message);
}

template class TEffectCore<TGraphicControl>;
template class TEffectCore<TCustomControl>;

namespace {

// Transparent has no declared default: it is always written.
template <class T>
TClassInfo EffectClass(const char* name) {
    return ClassOf<T>(name).Props({Prop("Transparent", &T::Transparent, &T::SetTransparent).NoDefault()});
}

} // namespace

const TClassInfo& TEffectGControl::StaticClass() {
    static const TClassInfo info = EffectClass<TEffectGControl>("TEffectGControl");
    return info;
}
VX_REGISTER_CLASS(TEffectGControl);

const TClassInfo& TEffectCControl::StaticClass() {
    static const TClassInfo info = EffectClass<TEffectCControl>("TEffectCControl");
    return info;
}
VX_REGISTER_CLASS(TEffectCControl);
