#include "framework/VCLBaseButtons.h"

#include "framework/wavctrl.h"
#include "graphics/GrUtils.h"
#include "host/ClassInfo.h"
#include "host/controls/Timer.h"
#include "host/graphics/Bitmap.h"


void PlaceGlyphAndCaption(TGlyphCaptionPlace& P, TLayout Layout, const TRect& R, int GW, int GH, int TW, int TH,
                          int M, int S) {
    const int cx = R.left + (R.right - R.left) / 2, cy = R.top + (R.bottom - R.top) / 2;
    const int hw = (GW + S + TW) / 2, hh = (GH + S + TH) / 2;
    const bool centred = M == -1;
    switch (Layout) {
    case blGlyphLeft:
        P = centred ? TGlyphCaptionPlace{cx - hw, cy - GH / 2, cx + hw - TW, cy - TH / 2}
                    : TGlyphCaptionPlace{R.left + M, cy - GH / 2, R.left + M + GW + S, cy - TH / 2};
        break;
    case blGlyphRight:
        P = centred ? TGlyphCaptionPlace{cx + hw - GW, cy - GH / 2, cx - hw, cy - TH / 2}
                    : TGlyphCaptionPlace{R.right - GW - M, cy - GH / 2, R.right - GW - M - S - TW, cy - TH / 2};
        break;
    case blGlyphTop:
        P = centred ? TGlyphCaptionPlace{cx - GW / 2, cy - hh, cx - TW / 2, cy + hh - TH}
                    : TGlyphCaptionPlace{cx - GW / 2, R.top + M, cx - TW / 2, R.top + M + GH + S};
        break;
    case blGlyphBottom:
        P = centred ? TGlyphCaptionPlace{cx - GW / 2, cy + hh - GH, cx - TW / 2, cy - hh}
                    : TGlyphCaptionPlace{cx - GW / 2, R.bottom - GH - M, cx - TW / 2, R.bottom - GH - M - S - TH};
        break;
    default: break;
    }
}

// ---- TButtonCore -----------------------------------------------------------------------

template <class Base>
TButtonCore<Base>::TButtonCore(TComponent* AOwner) : Base(AOwner), FGlyph(std::make_unique<TBitmap>()) {
    // The click is the base's own sequence on release; the framework's must not fire it too.
    this->FControlStyle.Exclude(csClickEvents);
}

template <class Base>
TButtonCore<Base>::~TButtonCore() = default;

template <class Base>
void TButtonCore<Base>::SetGlyph(TBitmap* Value) {
    FGlyph->Assign(Value);
    this->RepaintFlickerFree();
}

template <class Base>
void TButtonCore<Base>::SetNumGlyphs(TNumGlyphs Value) {
    Value = Value < 1 ? 1 : Value > 4 ? 4 : Value;
    if (FNumGlyphs == Value) return;
    FNumGlyphs = Value;
    this->RepaintFlickerFree();
}

template <class Base>
void TButtonCore<Base>::SetLayout(TLayout Value) {
    if (FLayout == Value) return;
    FLayout = Value;
    this->RepaintFlickerFree();
}

template <class Base>
void TButtonCore<Base>::SetMargin(int Value) {
    if (Value == FMargin || Value < -1) return;
    FMargin = Value;
    this->RepaintFlickerFree();
}

template <class Base>
void TButtonCore<Base>::SetSpacing(int Value) {
    if (Value == FSpacing) return;
    FSpacing = Value;
    this->RepaintFlickerFree();
}

template <class Base>
void TButtonCore<Base>::Notification(TComponent* AComponent, TOperation Operation) {
    Base::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    FSounds.Forget(AComponent);
}

template <class Base>
void TButtonCore<Base>::DrawGlyph() {
    if (FGlyph->Empty() || !this->OffScreen()) return;
    int frame;
    if (FHot && FPressed && FNumGlyphs > 3) frame = 3;
    else if (FHot && FNumGlyphs > 2) frame = 2;
    else if (this->Enabled()) frame = 1;
    else frame = FNumGlyphs;
    DrawGlyphFrame(this->OffScreen()->Canvas(), FPlace.GlyphX, FPlace.GlyphY, FNumGlyphs, frame, FGlyph.get());
}

template <class Base>
void TButtonCore<Base>::LayoutGlyphAndCaption(TLayout Layout, const TRect& Bounds, int GlyphWidth, int GlyphHeight,
                                              int CaptionWidth, int CaptionHeight, int Margin, int Spacing) {
    PlaceGlyphAndCaption(FPlace, Layout, Bounds, GlyphWidth, GlyphHeight, CaptionWidth, CaptionHeight, Margin,
                         Spacing);
}

template <class Base>
void TButtonCore<Base>::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case CM_MOUSEENTER:
        Base::WndProc(Message);
        if (!FHot && this->Enabled()) {
            FHot = true;
            this->RepaintFlickerFree();
            FSounds.PlayActive();
        }
        return;
    case CM_MOUSELEAVE:
        Base::WndProc(Message);
        if (FHot && this->Enabled()) {
            FHot = false;
            this->RepaintFlickerFree();
        }
        return;
    case CM_TEXTCHANGED:
        Base::WndProc(Message);
        this->RepaintFlickerFree();
        return;
    default: Base::WndProc(Message);
    }
}

template <class Base>
void TButtonCore<Base>::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft && HitTest(X, Y)) {
        FPressed = true;
        FHot = true;
        this->RepaintFlickerFree();
    }
    Base::MouseDown(Button, Shift, X, Y);
}

template <class Base>
void TButtonCore<Base>::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button != mbLeft) return;
    FPressed = false;
    // The point of release is not tested again: a pointer dragged off cleared hot already.
    if (!FHot) return;
    this->RepaintFlickerFree();
    FSounds.PlayClick();
    Base::MouseUp(Button, Shift, X, Y);
    if (const TNotifyEvent& click = this->OnClick()) click(this);
}

template class TButtonCore<TEffectGControl>;
template class TButtonCore<TEffectCControl>;

// ---- the three bases -------------------------------------------------------------------

namespace {

// A button base's class with the properties every one of them publishes.
template <class T>
TClassInfo ButtonClass(const char* name) {
    return ClassOf<T>(name).Props({
        ColorProp("ActiveTextColor", &T::ActiveTextColor, &T::SetActiveTextColor),
        Prop("NumGlyphs", &T::NumGlyphs, &T::SetNumGlyphs).Default(1),
        Prop("Glyph", &T::Glyph, &T::SetGlyph),
        Prop("ClickSound", &T::ClickSound, &T::SetClickSound),
        Prop("ActiveSound", &T::ActiveSound, &T::SetActiveSound),
    });
}

} // namespace

const TClassInfo& TButtonGControl::StaticClass() {
    static const TClassInfo info = ButtonClass<TButtonGControl>("TButtonGControl");
    return info;
}
VX_REGISTER_CLASS(TButtonGControl);

const TClassInfo& TButtonCControl::StaticClass() {
    static const TClassInfo info = ButtonClass<TButtonCControl>("TButtonCControl");
    return info;
}
VX_REGISTER_CLASS(TButtonCControl);

void TButtonCControl::WndProc(TMessage& Message) {
    // While the button holds the mouse, the framework names it the pointer's control even with
    // the pointer outside; such an enter notice must not make it hot again.
    if (Message.Msg == CM_MOUSEENTER) {
        POINT pointer{};
        GetCursorPos(&pointer);
        const POINT p = ScreenToClient(pointer);
        if (p.x < 0 || p.y < 0 || p.x >= Width() || p.y >= Height()) {
            TEffectCControl::WndProc(Message);
            return;
        }
    }
    TButtonCore::WndProc(Message);
    if (Message.Msg == CM_ENABLEDCHANGED) Repaint();
}

const TClassInfo& TButtonGTControl::StaticClass() {
    static const TClassInfo info = ButtonClass<TButtonGTControl>("TButtonGTControl").Props({
        Prop("Margin", &TButtonGTControl::Margin, &TButtonGTControl::SetMargin).Default(-1),
        // Always written: a new control starts with 0, so no value may be left out of a description.
        Prop("Spacing", &TButtonGTControl::Spacing, &TButtonGTControl::SetSpacing).NoDefault(),
        Prop("Layout", &TButtonGTControl::Layout, &TButtonGTControl::SetLayout).Default(blGlyphLeft),
    });
    return info;
}
VX_REGISTER_CLASS(TButtonGTControl);

TButtonGTControl::TButtonGTControl(TComponent* AOwner) : TButtonCore(AOwner) {}
TButtonGTControl::~TButtonGTControl() = default;

void TButtonGTControl::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case CM_MOUSEENTER: TEffectGControl::WndProc(Message); return;  // hot follows the hit test instead
    case CM_MOUSELEAVE:
        if (FHot) {
            FHot = false;
            this->RepaintFlickerFree();
        }
        return;
    default: TButtonCore::WndProc(Message);
    }
}

void TButtonGTControl::MouseMove(TShiftState Shift, int X, int Y) {
    const bool wasHot = FHot;
    FHot = HitTest(X, Y);
    if (FHot != wasHot) this->RepaintFlickerFree();
    if (FHot && !wasHot && !FLeaveTimer) {
        FSpentTimer.reset();
        FLeaveTimer = std::make_unique<TTimer>(nullptr);
        FLeaveTimer->SetInterval(300);
        FLeaveTimer->SetOnTimer(TNotifyEvent([this](TObject* s) { LeaveTimerTick(s); }));
        FLeaveTimer->SetEnabled(true);
        PlaySound(ActiveSound());
    }
    if (FHot) TEffectGControl::MouseMove(Shift, X, Y);
}

void TButtonGTControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button != mbLeft || !FHot) return;
    FPressed = true;
    this->RepaintFlickerFree();
    TEffectGControl::MouseDown(Button, Shift, X, Y);
}

void TButtonGTControl::LeaveTimerTick(TObject*) {
    POINT pointer{};
    GetCursorPos(&pointer);
    const POINT origin = ClientOrigin();
    const TRect area{origin.x, origin.y, origin.x + Width(), origin.y + Height()};
    if (!PointInRect(TPoint{pointer.x, pointer.y}, area) && FHot) {
        FHot = false;
        this->RepaintFlickerFree();
    }
    // Stopped now and forgotten; freed at the next chance, outside its own tick.
    FLeaveTimer->SetEnabled(false);
    FSpentTimer = std::move(FLeaveTimer);
}
