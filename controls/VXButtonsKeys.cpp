// TvxKeyButton: the focus and keyboard behaviour the two windowed buttons share. A click takes
// the focus first; Space presses and releases the button, Enter and the accelerator letter
// click it.
#include "controls/VXButtons.h"
#include "controls/VXButtonsParts.h"

#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls2/Accel.h"
#include "host/stdctrls2/TextMeasure.h"

VX_PLAIN_CLASS_INFO(TvxKeyButton)

TvxKeyButton::TvxKeyButton(TComponent* AOwner) : TButtonCControl(AOwner) {
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
}

// Fires OnClick straight from the key and accelerator paths, only when a handler is assigned,
// without going through the mouse press path of TButtonCControl.
void TvxKeyButton::ClickFromKeys() {
    if (const TNotifyEvent& click = OnClick()) click(this);
}

void TvxKeyButton::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // A press on an unfocused button outside design time takes the focus first. FFocusing
        // marks the span of SetFocus so that a CN_COMMAND arriving meanwhile is dropped.
        if (!ComponentState().Contains(csDesigning) && !FFocused) {
            FFocusing = true;
            if (CanFocus()) SetFocus();
            FFocusing = false;
            if (!FFocused) return; // the focus stayed elsewhere: no press either
        }
        break;
    case CN_COMMAND:
        if (FFocusing) return;
        // A zero high word in WParam is the click notification, which fires OnClick; other
        // notification codes are swallowed without reaching the base class.
        if (HIWORD(Message.WParam) == 0) ClickFromKeys();
        return;
    case CM_DIALOGKEY:
        // Enter clicks only the focused button, and only with no Shift, Ctrl or Alt held; Result 1
        // tells the dialog the key was used.
        if (Message.WParam == VK_RETURN && FFocused && KeyboardShiftState().Empty() && CanFocus()) {
            ClickFromKeys();
            Message.Result = 1;
            return;
        }
        break;
    case CM_DIALOGCHAR:
        // The accelerator letter needs no focus, only a button that could take it.
        if (IsAccel(char(Message.WParam), Caption()) && CanFocus()) {
            ClickFromKeys();
            Message.Result = 1;
            return;
        }
        break;
    case CM_MOUSEENTER:
        // While Space holds the button down, the pointer entering must not change its hot look.
        if (FKeyPressing) return;
        break;
    case CM_MOUSELEAVE:
        // The leave goes to TEffectCControl first; then hot is dropped unless Space holds the
        // button, and, with FLeaveOnlyEnabled set, a disabled button keeps FHot.
        TEffectCControl::WndProc(Message);
        if (!FKeyPressing && FHot && (Enabled() || !FLeaveOnlyEnabled)) {
            FHot = false;
            Repaint();
        }
        return;
    default:
        break;
    }
    TButtonCControl::WndProc(Message);
}

void TvxKeyButton::KeyDown(WORD& Key, TShiftState Shift) {
    // Key repeat sends more KeyDowns while FPressed is set; they do nothing. FKeyPressing makes
    // the mouse handlers ignore presses until Space is released.
    if (Key == VK_SPACE && !FPressed) {
        FHot = FPressed = FKeyPressing = true;
        Repaint();
    }
    TButtonCControl::KeyDown(Key, Shift);
}

void TvxKeyButton::KeyUp(WORD& Key, TShiftState Shift) {
    // Only a press that Space began ends here. The face is repainted released before OnClick runs,
    // and hot then follows the pointer rather than the key.
    if (Key == VK_SPACE && FKeyPressing) {
        HotFromPointer();
        FPressed = FKeyPressing = false;
        Repaint();
        ClickFromKeys();
    }
    TButtonCControl::KeyUp(Key, Shift);
}

void TvxKeyButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // Mouse presses and releases are ignored during a Space press so the two cannot mix.
    if (!FKeyPressing) TButtonCControl::MouseDown(Button, Shift, X, Y);
}

void TvxKeyButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (!FKeyPressing) TButtonCControl::MouseUp(Button, Shift, X, Y);
}

void TvxKeyButton::DoEnter() {
    SetFocusMark(true);
    TButtonCControl::DoEnter();
}

void TvxKeyButton::DoExit() {
    SetFocusMark(false);
    TButtonCControl::DoExit();
}

void TvxKeyButton::SetFocusMark(bool Value) {
    const bool was = FFocused;
    FFocused = Value;
    // A press the focus leaves behind is cancelled without a click, and no longer shows.
    const bool cancelled = !Value && (FPressed || FKeyPressing);
    if (cancelled) {
        FPressed = FKeyPressing = false;
        HotFromPointer();
    }
    // FocusChanged gets the old value to compare; the cancelled press is repainted after it.
    FocusChanged(was);
    if (cancelled) Repaint();
}

void TvxKeyButton::HotFromPointer() {
    POINT pointer{};
    GetCursorPos(&pointer);
    const POINT p = ScreenToClient(pointer);
    // Bounds are inclusive: with Width 75 the pointer counts as inside for x from 0 to 75.
    FHot = 0 <= p.x && p.x <= Width() && 0 <= p.y && p.y <= Height();
}

void TvxKeyButton::LayOutCaption() {
    TCanvas* canvas = OffScreen()->Canvas();
    const std::string& caption = Caption();
    const TSize size = CaptionSize(canvas, caption);
    FCaptionHeight = size.cy;
    FCaptionWidth = size.cx;
    // The '&' marks the accelerator and is not drawn, so the width of one '&' is taken off, even
    // when the caption holds several.
    if (caption.find('&') != std::string::npos) FCaptionWidth -= canvas->TextWidth("&");
    FGlyphWidth = GlyphFrameWidth(Glyph(), NumGlyphs());
    FGlyphHeight = GlyphFrameHeight(Glyph());
    // Places glyph and caption in the whole client rectangle from the sizes just measured.
    LayoutGlyphAndCaption(Layout(), TRect{0, 0, Width(), Height()}, FGlyphWidth, FGlyphHeight, FCaptionWidth,
                          FCaptionHeight, Margin(), Spacing());
}

void TvxKeyButton::DrawCaption() {
    if (Caption().empty()) return;
    TCanvas* canvas = OffScreen()->Canvas();
    canvas->Brush()->SetStyle(bsClear);
    // A hot button draws its caption in ActiveTextColor.
    canvas->Font()->SetColor(FHot ? ActiveTextColor() : Font()->Color());
    TRect box{FPlace.CaptionX, FPlace.CaptionY, FPlace.CaptionX + FCaptionWidth,
              FPlace.CaptionY + FCaptionHeight};
    // The box is exactly the caption's measured size, so DT_CENTER only matters once the '&' has
    // been removed from the width.
    CanvasDrawText(canvas, Caption(), box, DT_CENTER);
}
