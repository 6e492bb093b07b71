/*
 * Drives a caption-less picture button that blends UpGlyph toward ActiveGlyph on a timer.
 * WndProc's enter and leave messages set FInside and start a fade in or out, and each tick
 * FadeStep moves FMorphFactor by 0.1 and repaints, stopping at the end of the range or when the
 * control is not showing. MouseDown and MouseUp track FPressed, freeze or snap the factor around
 * DownGlyph, and on a release inside play the click sound and call OnClick. DrawContent draws
 * DownGlyph while pressed inside, otherwise the blend DrawMorph builds, into OffScreen.
 */
#include "controls/vxMorph.h"

#include "framework/wavctrl.h"
#include "graphics/EffBmp.h"
#include "graphics/GrUtils.h"
#include "host/ClassInfo.h"
#include "host/controls/Timer.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"

const TClassInfo& TvxMorphButton::StaticClass() {
    using T = TvxMorphButton;
    // Builds the static property table once; the default Interval of 100 matches the value the
    // constructor gives the timer.
    static const TClassInfo info = ClassOf<T>("TvxMorphButton").Props({
        Prop("ClickSound", &T::ClickSound, &T::SetClickSound),
        Prop("ActiveSound", &T::ActiveSound, &T::SetActiveSound),
        Prop("UpGlyph", &T::UpGlyph, &T::SetUpGlyph),
        Prop("DownGlyph", &T::DownGlyph, &T::SetDownGlyph),
        Prop("ActiveGlyph", &T::ActiveGlyph, &T::SetActiveGlyph),
        Prop("GlyphsTransparent", &T::GlyphsTransparent, &T::SetGlyphsTransparent).Default(false),
        Prop("Interval", &T::Interval, &T::SetInterval).Default(100u),
    });
    return info;
}
VX_REGISTER_CLASS(TvxMorphButton);

TvxMorphButton::TvxMorphButton(TComponent* AOwner)
    : TEffectGControl(AOwner), FFadeTimer(std::make_unique<TTimer>(nullptr)),
      FDownGlyph(std::make_unique<TBitmap>()), FUpGlyph(std::make_unique<TBitmap>()),
      FActiveGlyph(std::make_unique<TBitmap>()) {
    // The click is fired on release by MouseUp; the framework's must not fire it too.
    FControlStyle.Exclude(csClickEvents);
    // The timer is made without an owner and held by the unique_ptr, starts disabled, and calls
    // FadeStep on each tick through a lambda that captures this.
    FFadeTimer->SetEnabled(false);
    FFadeTimer->SetInterval(100);
    FFadeTimer->SetOnTimer(TNotifyEvent([this](TObject*) { FadeStep(); }));
    SetBounds(0, 0, 100, 100);
}

// The timer is disabled first so no tick reaches FadeStep while the rest of the object is torn
// down.
TvxMorphButton::~TvxMorphButton() { FFadeTimer->SetEnabled(false); }

void TvxMorphButton::Notification(TComponent* AComponent, TOperation Operation) {
    TEffectGControl::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    // Every removal is passed to FSounds, which drops the component if it is one of the two sound
    // players.
    FSounds.Forget(AComponent);
}

void TvxMorphButton::SetUpGlyph(TBitmap* Value) {
    FUpGlyph->Assign(Value);
    RepaintFlickerFree();
}

void TvxMorphButton::SetDownGlyph(TBitmap* Value) {
    FDownGlyph->Assign(Value);
    RepaintFlickerFree();
}

void TvxMorphButton::SetActiveGlyph(TBitmap* Value) {
    FActiveGlyph->Assign(Value);
    RepaintFlickerFree();
}

void TvxMorphButton::SetGlyphsTransparent(bool Value) {
    if (FGlyphsTransparent == Value) return;
    FGlyphsTransparent = Value;
    RepaintFlickerFree();
}

// Interval and Fading read straight from the timer, so Fading is true exactly while the timer is
// enabled.
std::uint32_t TvxMorphButton::Interval() const { return FFadeTimer->Interval(); }
void TvxMorphButton::SetInterval(std::uint32_t Value) { FFadeTimer->SetInterval(Value); }
bool TvxMorphButton::Fading() const { return FFadeTimer->Enabled(); }

// ---- fading ---------------------------------------------------------------------------------

void TvxMorphButton::StartFade(Fade Direction) {
    // Only the direction changes if the timer is already running, so a fade out begun mid-fade
    // goes back from wherever FMorphFactor stands.
    FFade = Direction;
    FFadeTimer->SetEnabled(true);
}

void TvxMorphButton::StopFade() {
    FFadeTimer->SetEnabled(false);
    // Snapping to exactly 1 or 0 removes the drift of adding 0.1 in floating point, whose ten
    // steps do not sum to exactly 1.
    FMorphFactor = FFade == Fade::In ? 1 : 0;
}

void TvxMorphButton::FadeStep() {
    if (!Showing()) {  // hidden (or its window is): no picture to step, no reason to keep ticking
        StopFade();
        return;
    }
    if (FFade == Fade::In) {
        // The end is checked before stepping, so the stop and snap happen on a tick after the end
        // is reached rather than on the step that reaches it.
        if (FMorphFactor >= 1) return StopFade();
        FMorphFactor += 0.1;
    } else {
        if (FMorphFactor <= 0) return StopFade();
        FMorphFactor -= 0.1;
    }
    RepaintFlickerFree();
}

// ---- mouse ----------------------------------------------------------------------------------

void TvxMorphButton::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case CM_MOUSEENTER:
        FInside = true;
        // Entering fades in unless the button is still pressed and has a DownGlyph; then the
        // factor jumps straight to 1 and the repaint shows DownGlyph again.
        if (!FPressed || FDownGlyph->Empty()) StartFade(Fade::In);
        else {
            FMorphFactor = 1;
            RepaintFlickerFree();
        }
        FSounds.PlayActive();
        break;
    case CM_MOUSELEAVE:
        FInside = false;
        // Leaving while pressed with a DownGlyph first sets the factor to 1, so the fade out
        // starts from the full active picture rather than where it stood.
        if (FPressed && !FDownGlyph->Empty()) {
            FMorphFactor = 1;
            RepaintFlickerFree();
        }
        StartFade(Fade::Out);
        break;
    case CM_VISIBLECHANGED:
        if (!Visible()) {
            // Once hidden, the button drops pointer and press state, and setting the direction to
            // out before StopFade snaps the factor to 0.
            FInside = FPressed = false;
            FFade = Fade::Out;
            StopFade();
        }
        break;
    default: break;
    }
    // Every message reaches the base class after this bookkeeping, the ones handled above
    // included.
    TEffectGControl::WndProc(Message);
}

void TvxMorphButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // Only the first left press counts; FInside is set too, since the press implies the pointer is
    // over the control.
    if (Button == mbLeft && !FPressed) {
        FPressed = FInside = true;
        if (!FDownGlyph->Empty()) {
            // With a DownGlyph the fade is frozen where it stands and the down picture is painted
            // at once.
            FFadeTimer->SetEnabled(false);
            RepaintFlickerFree();
        }
    }
    TEffectGControl::MouseDown(Button, Shift, X, Y);
}

void TvxMorphButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft && FPressed) {
        FPressed = false;
        // A release with no fade running snaps the picture to the active one if the pointer is
        // still inside, or to UpGlyph if it has left.
        if (!FDownGlyph->Empty() && !FFadeTimer->Enabled()) {
            FMorphFactor = FInside ? 1 : 0;
            RepaintFlickerFree();
        }
        // The click is fired only when the release happens inside, as tracked by the enter and
        // leave messages.
        if (FInside) {
            FSounds.PlayClick();
            if (OnClick()) OnClick()(this);
        }
    }
    TEffectGControl::MouseUp(Button, Shift, X, Y);
}

// ---- painting -------------------------------------------------------------------------------

void TvxMorphButton::DrawContent() {
    // Both UpGlyph and ActiveGlyph must hold a picture; otherwise nothing is drawn into OffScreen.
    if (FUpGlyph->Empty() || FActiveGlyph->Empty()) return;
    TCanvas* canvas = OffScreen()->Canvas();
    if (FInside && FPressed && !FDownGlyph->Empty()) {
        if (FGlyphsTransparent) DrawTransparentBmp(canvas, 0, 0, clDefault, FDownGlyph.get());
        else canvas->Draw(0, 0, FDownGlyph.get());
        return;
    }
    DrawMorph();
}

void TvxMorphButton::DrawMorph() {
    // Both pictures at UpGlyph's size: an ActiveGlyph of another size is cut, or padded with a new bitmap's white.
    auto up = std::make_unique<TBitmap>(), active = std::make_unique<TBitmap>();
    for (TBitmap* b : {up.get(), active.get()}) {
        b->SetPixelFormat(pf24bit);
        b->SetSize(FUpGlyph->Width(), FUpGlyph->Height());
    }
    up->Canvas()->Draw(0, 0, FUpGlyph.get());
    active->Canvas()->Draw(0, 0, FActiveGlyph.get());
    auto blended = TEffectBmp::CreateFromHandle(up->Handle());
    // The active picture is blended into the up picture with FMorphFactor as its weight, and the
    // result lives in the effect bitmap, not in up.
    blended->Blend(*TEffectBmp::CreateFromHandle(active->Handle()), FMorphFactor);
    if (FGlyphsTransparent) {
        // For transparent glyphs the blend is drawn back into up first, because DrawTransparentBmp
        // takes a TBitmap rather than the effect bitmap.
        blended->Draw(up->Canvas()->Handle(), 0, 0);
        DrawTransparentBmp(OffScreen()->Canvas(), 0, 0, clDefault, up.get());
    } else {
        blended->Draw(OffScreen()->Canvas()->Handle(), 0, 0);
    }
}
