/*
 * Implements the hot and pressed states, the choice of glyph image and the sounds shared by the
 * button bases, and registers the class info of three of them. TButtonCore sets FHot from enter
 * and leave notices and FPressed from left presses. It repaints flicker-free on each change, and a
 * release while hot plays the click sound and fires OnClick itself. The windowed base filters
 * enter notices by the real pointer position; the GT base sets hot from hit tests in MouseMove and
 * uses a timer that runs once to notice the pointer leaving.
 */
#include "framework/VCLBaseButtons.h"

#include "framework/wavctrl.h"
#include "graphics/GrUtils.h"
#include "host/ClassInfo.h"
#include "host/controls/Timer.h"
#include "host/graphics/Bitmap.h"


// ---- TButtonCore -----------------------------------------------------------------------

template <class Base>
TButtonCore<Base>::TButtonCore(TComponent* AOwner) : TGlyphCaptionCore<Base>(AOwner, 4) {
    // The click is the base's own sequence on release; the framework's must not fire it too.
    this->FControlStyle.Exclude(csClickEvents);
}

template <class Base>
TButtonCore<Base>::~TButtonCore() = default;

template <class Base>
void TButtonCore<Base>::Notification(TComponent* AComponent, TOperation Operation) {
    Base::Notification(AComponent, Operation);
    // A removed player is dropped from the sounds, so neither role keeps pointing at a freed
    // component.
    if (Operation != opRemove) return;
    FSounds.Forget(AComponent);
}

template <class Base>
void TButtonCore<Base>::DrawGlyph() {
    // Outside a paint there is no picture to draw on.
    if (!this->OffScreen()) return;
    const int images = this->NumGlyphs();
    int image;
    // Strip order: 1 normal, 2 hot, 3 hot and pressed, and the last image disabled. With NumGlyphs
    // 2, a hot button shows image 1 and a disabled one image 2; with NumGlyphs 1, every state
    // shows image 1.
    if (FHot && FPressed && images > 3) image = 3;
    else if (FHot && images > 2) image = 2;
    else if (this->Enabled()) image = 1;
    else image = images;
    this->DrawGlyphImage(this->OffScreen()->Canvas(), image);
}

template <class Base>
void TButtonCore<Base>::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case CM_MOUSEENTER:
        // The base handles the notice first. Hot changes only for an enabled button, and the
        // arrival sound plays once on each change to hot, not on repeated notices.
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
    // HitTest decides whether a left press counts; the press also sets hot, so a release while
    // still hot becomes a click.
    if (Button == mbLeft && HitTest(X, Y)) {
        FPressed = true;
        FHot = true;
        this->RepaintFlickerFree();
    }
    Base::MouseDown(Button, Shift, X, Y);
}

template <class Base>
void TButtonCore<Base>::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // Releases of other mouse buttons skip the base's MouseUp as well.
    if (Button != mbLeft) return;
    FPressed = false;
    // The point of release is not tested again: a pointer dragged off cleared hot already.
    if (!FHot) return;
    this->RepaintFlickerFree();
    FSounds.PlayClick();
    // The base's handling runs after the repaint and the sound and before OnClick, which fires
    // only here because csClickEvents was removed.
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
        // With the pointer outside the client rectangle, the notice goes only to the effect base,
        // so hot and the arrival sound stay unchanged.
        if (p.x < 0 || p.y < 0 || p.x >= Width() || p.y >= Height()) {
            TEffectCControl::WndProc(Message);
            return;
        }
    }
    TButtonCore::WndProc(Message);
    // An enable change repaints, so the disabled image appears or goes away.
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
        // Clears hot without TButtonCore's enabled check and without the base's leave handling.
        if (FHot) {
            FHot = false;
            this->RepaintFlickerFree();
        }
        return;
    default: TButtonCore::WndProc(Message);
    }
}

void TButtonGTControl::MouseMove(TShiftState Shift, int X, int Y) {
    // Entering the hit area sets FHot, repaints, starts the 300 ms leave timer and plays the
    // arrival sound; later moves inside only pass on to the base, and moves outside never reach
    // it.
    const bool wasHot = FHot;
    FHot = HitTest(X, Y);
    if (FHot != wasHot) this->RepaintFlickerFree();
    if (FHot && !wasHot && !FLeaveTimer) {
        // Frees the timer that an earlier tick stopped, now that none of its ticks is running.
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
    // A press outside the hit area, or with another mouse button, is swallowed, and the base never
    // sees it.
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
    // Clears hot only if the pointer has left the control's screen rectangle; either way this
    // timer ticks just once, and the next entry starts a new one.
    if (!PointInRect(TPoint{pointer.x, pointer.y}, area) && FHot) {
        FHot = false;
        this->RepaintFlickerFree();
    }
    // Stopped now and forgotten; freed at the next chance, outside its own tick.
    FLeaveTimer->SetEnabled(false);
    FSpentTimer = std::move(FLeaveTimer);
}
