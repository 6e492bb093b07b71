// TvxBMPSwitch: a switch of two pictures.
#include "controls/BmpCtrls.h"

#include "graphics/GrUtils.h"
#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls/Published.h"

const TClassInfo& TvxBMPSwitch::StaticClass() {
    // Caption is unpublished, and State is published with sOn as its stored default.
    static const TClassInfo info = Unpublish(ClassOf<TvxBMPSwitch>("TvxBMPSwitch"), {"Caption"}).Props({
        Prop("OnGlyph", &TvxBMPSwitch::OnGlyph, &TvxBMPSwitch::SetOnGlyph),
        Prop("OffGlyph", &TvxBMPSwitch::OffGlyph, &TvxBMPSwitch::SetOffGlyph),
        Prop("OnOn", &TvxBMPSwitch::OnOn, &TvxBMPSwitch::SetOnOn),
        Prop("OnOff", &TvxBMPSwitch::OnOff, &TvxBMPSwitch::SetOnOff),
        Prop("State", &TvxBMPSwitch::State, &TvxBMPSwitch::SetState).Default(sOn),
    });
    return info;
}
VX_REGISTER_CLASS(TvxBMPSwitch);

TvxBMPSwitch::TvxBMPSwitch(TComponent* AOwner)
    : TEffectGControl(AOwner), FOnGlyph(std::make_unique<TBitmap>()), FOffGlyph(std::make_unique<TBitmap>()) {
    SetBounds(0, 0, 100, 100);
}

TvxBMPSwitch::~TvxBMPSwitch() = default;

void TvxBMPSwitch::SetOnGlyph(TBitmap* Value) {
    FOnGlyph->Assign(Value);
    RepaintFlickerFree();
}

void TvxBMPSwitch::SetOffGlyph(TBitmap* Value) {
    FOffGlyph->Assign(Value);
    RepaintFlickerFree();
}

// Values other than sOff and sOn are ignored. Every accepted call fires that state's event, even
// when the state does not change: setting sOn twice fires OnOn twice.
void TvxBMPSwitch::SetState(TState Value) {
    if (Value != sOff && Value != sOn) return;
    FState = Value;
    RepaintFlickerFree();
    const TNotifyEvent& event = Value == sOn ? FOnOn : FOnOff;
    if (event) event(this);
}

void TvxBMPSwitch::DrawContent() {
    // The on state with an empty OnGlyph falls back to OffGlyph. The off state always uses
    // OffGlyph. An empty picture leaves FKeyColor unchanged.
    TBitmap* picture = FState == sOn && !FOnGlyph->Empty() ? FOnGlyph.get() : FOffGlyph.get();
    if (picture->Empty()) return;
    FKeyColor = BottomLeftColor(picture);
    DrawTransparentBmp(OffScreen()->Canvas(), 0, 0, FKeyColor, picture);
}

void TvxBMPSwitch::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // The base class sees every press. Only a left press on a pixel that differs from the key
    // colour toggles the state, and that toggle goes through SetState, so its event fires.
    TEffectGControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft) return;
    // Tested against the current state's own picture, even when the other one is shown.
    TBitmap* picture = FState == sOff ? FOffGlyph.get() : FOnGlyph.get();
    // Points on row 0 or column 0, or beyond the picture, do not toggle.
    if (X <= 0 || Y <= 0 || X >= picture->Width() || Y >= picture->Height()) return;
    if (picture->Canvas()->Pixels(X, Y) == FKeyColor) return;
    SetState(FState == sOn ? sOff : sOn);
}
