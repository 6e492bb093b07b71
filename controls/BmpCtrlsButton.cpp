// TvxBMPButton: a picture button clickable on its picture's opaque shape.
#include "controls/BmpCtrls.h"

#include "framework/wavctrl.h"
#include "graphics/GrUtils.h"
#include "host/ClassInfo.h"
#include "host/controls/Messages.h"
#include "host/controls/Timer.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls/Published.h"
#include "platform/User.h"

const TClassInfo& TvxBMPButton::StaticClass() {
    // Builds the class info once, on first call: Caption is taken off the published list and the
    // four glyphs and two sound players are published with their getters and setters.
    static const TClassInfo info = Unpublish(ClassOf<TvxBMPButton>("TvxBMPButton"), {"Caption"}).Props({
        Prop("ClickSound", &TvxBMPButton::ClickSound, &TvxBMPButton::SetClickSound),
        Prop("ActiveSound", &TvxBMPButton::ActiveSound, &TvxBMPButton::SetActiveSound),
        Prop("UpGlyph", &TvxBMPButton::UpGlyph, &TvxBMPButton::SetUpGlyph),
        Prop("DownGlyph", &TvxBMPButton::DownGlyph, &TvxBMPButton::SetDownGlyph),
        Prop("ActiveGlyph", &TvxBMPButton::ActiveGlyph, &TvxBMPButton::SetActiveGlyph),
        Prop("UnEnGlyph", &TvxBMPButton::UnEnGlyph, &TvxBMPButton::SetUnEnGlyph),
    });
    return info;
}
VX_REGISTER_CLASS(TvxBMPButton);

// All four glyphs start as empty bitmaps that the button owns, so the getters never return null
// and "no picture" always means Empty().
TvxBMPButton::TvxBMPButton(TComponent* AOwner)
    : TEffectGControl(AOwner), FDownGlyph(std::make_unique<TBitmap>()), FUpGlyph(std::make_unique<TBitmap>()),
      FActiveGlyph(std::make_unique<TBitmap>()), FUnEnGlyph(std::make_unique<TBitmap>()) {
    FControlStyle.Exclude(csClickEvents);  // OnClick needs the opaque shape, not the rectangle
    SetBounds(0, 0, 100, 100);
}

// Both sound players are detached through their own setters before the button goes away.
TvxBMPButton::~TvxBMPButton() {
    SetClickSound(nullptr);
    SetActiveSound(nullptr);
}


void TvxBMPButton::Notification(TComponent* AComponent, TOperation Operation) {
    TEffectGControl::Notification(AComponent, Operation);
    // A component being removed is handed to FSounds, so a player that has been freed is not
    // played later.
    if (Operation == opRemove) FSounds.Forget(AComponent);
}

// Assign copies Value into the button's own bitmap. The repaint shows the change at once, even if
// that state is not the one currently drawn.
void TvxBMPButton::SetUpGlyph(TBitmap* Value) {
    FUpGlyph->Assign(Value);
    RepaintFlickerFree();
}
void TvxBMPButton::SetDownGlyph(TBitmap* Value) {
    FDownGlyph->Assign(Value);
    RepaintFlickerFree();
}
void TvxBMPButton::SetActiveGlyph(TBitmap* Value) {
    FActiveGlyph->Assign(Value);
    RepaintFlickerFree();
}
void TvxBMPButton::SetUnEnGlyph(TBitmap* Value) {
    FUnEnGlyph->Assign(Value);
    RepaintFlickerFree();
}

// Maps FDrawn, which the last DrawContent recorded, back to its bitmap. The default case is
// dnDisabled, and it repeats DrawContent's disabled fallback: UnEnGlyph when it holds a picture,
// else UpGlyph.
TBitmap* TvxBMPButton::DrawnPicture() const {
    switch (FDrawn) {
    case dnDown: return FDownGlyph.get();
    case dnActive: return FActiveGlyph.get();
    case dnUp: return FUpGlyph.get();
    default: return FUnEnGlyph->Empty() ? FUpGlyph.get() : FUnEnGlyph.get();
    }
}

// The picture is chosen in priority order, and each candidate counts only if it is not empty. When
// enabled: pressed while hot shows Down, then hot shows Active, then Up. For example, a hot,
// pressed button with an empty DownGlyph and a non-empty ActiveGlyph shows Active. When disabled,
// drawn stays dnDisabled.
void TvxBMPButton::DrawContent() {
    TBitmap* picture = nullptr;
    TDrawn drawn = dnDisabled;
    if (Enabled()) {
        if (FHot && FPressed && !FDownGlyph->Empty()) picture = FDownGlyph.get(), drawn = dnDown;
        else if (FHot && !FActiveGlyph->Empty()) picture = FActiveGlyph.get(), drawn = dnActive;
        else if (!FUpGlyph->Empty()) picture = FUpGlyph.get(), drawn = dnUp;
    } else {
        picture = !FUnEnGlyph->Empty() ? FUnEnGlyph.get() : !FUpGlyph->Empty() ? FUpGlyph.get() : nullptr;
    }
    // A zero drawn size makes OverPicture reject every point, so a button with nothing to show
    // never becomes hot and never clicks. FDrawn keeps its previous value.
    if (!picture) {
        // Nothing drawn: nothing to be over either.
        FDrawnWidth = FDrawnHeight = 0;
        return;
    }
    DrawTransparentBmp(OffScreen()->Canvas(), 0, 0, clDefault, picture);
    FDrawnWidth = picture->Width(), FDrawnHeight = picture->Height();
    // FKeyColor becomes the colour that OverPicture treats as background when it tests individual
    // pixels.
    FKeyColor = BottomLeftColor(picture);
    FDrawn = drawn;
}

bool TvxBMPButton::OverPicture(int X, int Y) const {
    // Points are tested against the last drawn size, and the row and column at 0 are excluded. A
    // 32x32 picture therefore accepts X and Y from 1 to 31 only.
    if (X <= 0 || Y <= 0 || X >= FDrawnWidth || Y >= FDrawnHeight) return false;
    // A disabled picture counts as hit everywhere inside its drawn size, without any pixel test.
    if (FDrawn == dnDisabled) return true;
    TBitmap* picture = DrawnPicture();
    // A picture replaced since it was drawn may be smaller.
    if (X >= picture->Width() || Y >= picture->Height()) return false;
    // A point is over the picture only where its pixel differs from the key colour recorded at
    // draw time.
    return picture->Canvas()->Pixels(X, Y) != FKeyColor;
}

void TvxBMPButton::MouseMove(TShiftState Shift, int X, int Y) {
    // Hot follows the opaque shape rather than the control's rectangle.
    const bool over = OverPicture(X, Y);
    if (over != FHot) {
        FHot = over;
        // A repaint is needed only if the look changes: an Active glyph exists, or a press is in
        // progress, since pressed and hot shows Down.
        if (!FActiveGlyph->Empty() || FPressed) RepaintFlickerFree();
        // Arriving over the picture starts the leave check and plays the active sound. If the
        // timer is already running, both are skipped.
        if (over && !(FTimer && FTimer->Enabled())) {
            if (!FTimer) {
                // The timer is created on first need, with no owner, and the unique_ptr frees it
                // together with the button. LeaveCheck runs 500 ms after each arrival.
                FTimer = std::make_unique<TTimer>(nullptr);
                FTimer->SetInterval(500);
                FTimer->SetOnTimer([this](TObject*) { LeaveCheck(); });
            }
            FTimer->SetEnabled(true);
            FSounds.PlayActive();
        }
    }
    // Only moves over the picture reach the base class.
    if (FHot) TEffectGControl::MouseMove(Shift, X, Y);
}

void TvxBMPButton::LeaveCheck() {
    FTimer->SetEnabled(false);  // one shot; the next arrival starts it again
    POINT p{};
    GetCursorPos(&p);
    // The control's client origin is converted to screen coordinates. For example, an origin at
    // screen (200,100) with a width of 100 gives a rectangle from x 200 to 300. This check uses
    // the whole rectangle, not the picture's shape.
    const POINT origin = ClientToScreen({0, 0});
    const TRect r{origin.x, origin.y, origin.x + Width(), origin.y + Height()};
    if (!PointInRect(TPoint{p.x, p.y}, r) && FHot) {
        FHot = false;
        RepaintFlickerFree();
    }
}

void TvxBMPButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // Only left presses on the opaque shape start a press. Any other press never reaches the base
    // class.
    if (Button != mbLeft || !FHot) return;
    FPressed = true;
    if (!FDownGlyph->Empty()) RepaintFlickerFree();
    TEffectGControl::MouseDown(Button, Shift, X, Y);
}

void TvxBMPButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button != mbLeft) return;
    // The press is ended before the hot test, so a left release off the picture cancels it without
    // a sound or a click.
    FPressed = false;
    if (!FHot) return;
    if (!FUpGlyph->Empty()) RepaintFlickerFree();
    FSounds.PlayClick();
    // Click is raised here because csClickEvents was removed from the style in the constructor.
    Click();
    TEffectGControl::MouseUp(Button, Shift, X, Y);
}

void TvxBMPButton::WndProc(TMessage& Message) {
    // A leave message clears hot. The base WndProc still handles every message afterwards.
    if (Message.Msg == CM_MOUSELEAVE && FHot) {
        FHot = false;
        if (!FActiveGlyph->Empty()) RepaintFlickerFree();
    }
    TEffectGControl::WndProc(Message);
}
