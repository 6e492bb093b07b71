// TvxSpeedButton: a windowless speed button. Buttons of one group (same parent, same
// GroupIndex) hold at most one of them down; the one held down by its group shows a checker.
#include "controls/VXButtons.h"
#include "controls/VXButtonsParts.h"

#include "framework/wavctrl.h"
#include "graphics/GrUtils.h"
#include "graphics/vxutils.h"
#include "host/ClassInfo.h"
#include "host/controls/WinControl.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls2/Accel.h"

#include <algorithm>

// Built once on the first call; the property table is what the class registry exposes.
const TClassInfo& TvxSpeedButton::StaticClass() {
    using T = TvxSpeedButton;
    static const TClassInfo info =
        ClassOf<T>("TvxSpeedButton")
            .Props({
                ColorProp("ActiveGradColor", &T::ActiveGradColor, &T::SetActiveGradColor).Default(clBlack),
                ColorProp("GradColor", &T::GradColor, &T::SetGradColor).Default(clBlack),
                Prop("GradEffect", &T::GradEffect, &T::SetGradEffect).Default(false),
                Prop("GradKind", &T::GradKind, &T::SetGradKind).Default(gdRight),
                Prop("MiddleTransparent", &T::MiddleTransparent, &T::SetMiddleTransparent).Default(false),
                Prop("ClickSound", &T::ClickSound, &T::SetClickSound),
                Prop("ActiveSound", &T::ActiveSound, &T::SetActiveSound),
                ColorProp("ActiveTextColor", &T::ActiveTextColor, &T::SetActiveTextColor).Default(clBlack),
                Prop("Layout", &T::Layout, &T::SetLayout).Default(blGlyphLeft),
                Prop("NumGlyphs", &T::NumGlyphs, &T::SetNumGlyphs).Default(1),
                Prop("Glyph", &T::Glyph, &T::SetGlyph),
                Prop("FrameWidth", &T::FrameWidth, &T::SetFrameWidth).Default(0),
                ColorProp("InnerColor", &T::InnerColor, &T::SetInnerColor).Default(clBtnHighlight),
                ColorProp("OuterColor", &T::OuterColor, &T::SetOuterColor).Default(clBtnShadow),
                ColorProp("PatternColor", &T::PatternColor, &T::SetPatternColor).Default(clWhite),
                Prop("AllowAllUp", &T::AllowAllUp, &T::SetAllowAllUp).Default(false),
                Prop("GroupIndex", &T::GroupIndex, &T::SetGroupIndex).Default(0),
                Prop("Down", &T::Down, &T::SetDown).Default(false),
                Prop("Flat", &T::Flat, &T::SetFlat).Default(false),
                Prop("Margin", &T::Margin, &T::SetMargin).Default(-1),
                Prop("Spacing", &T::Spacing, &T::SetSpacing).Default(4),
            });
    return info;
}
VX_REGISTER_CLASS(TvxSpeedButton);

TvxSpeedButton::TvxSpeedButton(TComponent* AOwner)
    : TEffectGControl(AOwner), FParts(this), FPattern(std::make_unique<TBitmap>()) {
    SetBounds(0, 0, 25, 25);
    // OnClick comes from the button-up only, never from the framework's own click.
    FControlStyle.Exclude(csClickEvents);
    // Capturing the mouse lets MouseUp arrive even when the button is released outside.
    FControlStyle.Include(csCaptureMouse);
    FControlStyle.Include(csDoubleClicks);
    FPattern->SetPixelFormat(pf24bit);
    // The 8 by 8 bitmap is the brush for the checker that FillPattern draws.
    FPattern->SetSize(8, 8);
}

TvxSpeedButton::~TvxSpeedButton() = default;

// ---- setters -------------------------------------------------------------------------------

void TvxSpeedButton::SetFrameWidth(std::uint8_t Value) {
    if (StoreChanged(FFrameWidth, Value)) RepaintFlickerFree();
}
void TvxSpeedButton::SetInnerColor(TColor Value) {
    if (StoreChanged(FInnerColor, Value)) RepaintFlickerFree();
}
void TvxSpeedButton::SetOuterColor(TColor Value) {
    if (StoreChanged(FOuterColor, Value)) RepaintFlickerFree();
}
void TvxSpeedButton::SetFlat(bool Value) {
    if (StoreChanged(FFlat, Value)) RepaintFlickerFree();
}
void TvxSpeedButton::SetSpacing(int Value) {
    if (StoreChanged(FSpacing, Value)) RepaintFlickerFree();
}
void TvxSpeedButton::SetMargin(int Value) {
    // Values below -1 are refused rather than clamped.
    if (Value >= -1 && StoreChanged(FMargin, Value)) RepaintFlickerFree();
}
void TvxSpeedButton::SetLayout(TLayout Value) {
    if (StoreChanged(FLayout, Value)) RepaintFlickerFree();
}
void TvxSpeedButton::SetNumGlyphs(TNumGlyphs Value) {
    // The count is clamped to 1 to 4: 0 becomes 1 and 7 becomes 4.
    if (StoreChanged(FNumGlyphs, TNumGlyphs(std::clamp<int>(Value, 1, 4)))) RepaintFlickerFree();
}
void TvxSpeedButton::SetMiddleTransparent(bool Value) {
    if (StoreChanged(FMiddleTransparent, Value)) RepaintFlickerFree();
}
void TvxSpeedButton::SetGradEffect(bool Value) {
    if (StoreChanged(FGradEffect, Value)) RepaintFlickerFree();
}
void TvxSpeedButton::SetGradKind(TGradKind Value) {
    if (StoreChanged(FGradKind, Value)) RepaintFlickerFree();
}
void TvxSpeedButton::SetGradColor(TColor Value) {
    if (StoreChanged(FGradColor, Value)) RepaintFlickerFree();
}
void TvxSpeedButton::SetActiveGradColor(TColor Value) {
    if (StoreChanged(FActiveGradColor, Value)) RepaintFlickerFree();
}

void TvxSpeedButton::SetGlyph(TBitmap* Value) {
    // The glyph is copied into the bitmap FParts owns, and the button repaints even when the
    // picture is the same.
    FParts.Glyph()->Assign(Value);
    RepaintFlickerFree();
}

void TvxSpeedButton::SetGroupIndex(int Value) {
    // The group is told again so the others see this button's group and AllowAllUp.
    if (StoreChanged(FGroupIndex, Value)) TellGroup();
}

void TvxSpeedButton::SetAllowAllUp(bool Value) {
    if (StoreChanged(FAllowAllUp, Value)) TellGroup();
}

void TvxSpeedButton::SetDown(bool Value) {
    // An ungrouped button can never be down.
    if (FGroupIndex == 0) Value = false;
    // Without AllowAllUp a down button cannot be released here; a click on it leaves it down. Only
    // another member going down releases it, through CM_BUTTONPRESSED.
    if (Value == FDown || (FDown && !FAllowAllUp)) return;
    FDown = Value;
    FState = Value ? bsExclusive : bsUp;
    RepaintFlickerFree();
    // Only going down is broadcast, so the other members can pop up.
    if (Value) TellGroup();
}

void TvxSpeedButton::SetState(TvxButtonState Value) {
    if (StoreChanged(FState, Value)) RepaintFlickerFree();
}

void TvxSpeedButton::TellGroup() {
    if (FGroupIndex == 0 || !Parent()) return;
    // The group goes in WParam and the sender itself in LParam, which WndProc casts back.
    TMessage m{CM_BUTTONPRESSED, WPARAM(FGroupIndex), LPARAM(static_cast<TObject*>(this)), 0};
    Parent()->Broadcast(m);
}

void TvxSpeedButton::Notification(TComponent* AComponent, TOperation Operation) {
    TEffectGControl::Notification(AComponent, Operation);
    if (Operation == opRemove) FParts.Forget(AComponent);
}

// ---- painting ----------------------------------------------------------------------------

void TvxSpeedButton::DrawContent() {
    const TFaceLook look{
        Transparent(), FMiddleTransparent, FGradEffect, Color(), FHot ? FActiveGradColor : FGradColor,
        FGradKind};
    // The blended look replaces the effect step; otherwise effects run only for a gradient or a
    // half-transparent face.
    if (look.Blended())
        BlendGradientFace(OffScreen(), Width(), Height(), look);
    else if (FGradEffect || (Transparent() && FMiddleTransparent))
        ApplyEffects();

    // The state follows Enabled at paint time: disabled ends any drag, and re-enabling restores
    // bsExclusive for a grouped down button, else bsUp.
    if (!Enabled()) {
        FState = bsDisabled;
        FDragging = false;
    } else if (FState == bsDisabled) {
        FState = FDown && FGroupIndex != 0 ? bsExclusive : bsUp;
    }

    TRect face{0, 0, Width(), Height()};
    DrawFrame(face);
    // The checker shows only on an opaque, non-gradient face held down by its group and not hot.
    if (!Transparent() && !FGradEffect && FState == bsExclusive && !FHot) FillPattern(face);

    TCanvas* canvas = OffScreen()->Canvas();
    const TSize caption = CaptionSize(canvas, Caption());
    PlaceGlyphAndCaption(FParts.Place, FLayout, TRect{0, 0, Width(), Height()}, FParts.FrameWidth(FNumGlyphs),
                         FParts.FrameHeight(), caption.cx, caption.cy, FMargin, FSpacing);
    TGlyphCaptionPlace& at = FParts.Place;
    // The one-pixel press shift applies only when a frame is drawn, that is a non-zero width or a
    // flat button.
    if (Sunken() && (FFrameWidth != 0 || FFlat)) ++at.GlyphX, ++at.GlyphY, ++at.CaptionX, ++at.CaptionY;

    if (!Glyph()->Empty())
        DrawGlyphFrame(canvas, at.GlyphX, at.GlyphY, FNumGlyphs,
                       StateGlyphFrame(Sunken(), FHot, Enabled(), FNumGlyphs), Glyph());
    DrawTextIn(canvas, at.CaptionX, at.CaptionY, Caption(), FHot ? FActiveTextColor : Font()->Color());
}

void TvxSpeedButton::DoEffects() {
    FaceEffect(*EffectBmp(), TFaceLook{Transparent(), FMiddleTransparent, FGradEffect, Color(),
                                       FHot ? FActiveGradColor : FGradColor, FGradKind});
}

void TvxSpeedButton::DrawFrame(TRect& Face) {
    TCanvas* canvas = OffScreen()->Canvas();
    if (FFlat) {
        // A flat button draws its one-pixel frame only sunken, hot and enabled, or at design time;
        // a sunken frame shrinks the face so the checker stays inside it.
        if (Sunken()) {
            DrawFrame3D(canvas, Face, FOuterColor, FInnerColor, 1);
            InflateRect(&Face, -1, -1);
        } else if ((FHot && FState != bsDisabled) || ComponentState().Contains(csDesigning)) {
            DrawFrame3D(canvas, Face, FInnerColor, FOuterColor, 1);
        }
    } else if (Sunken()) {
        // Sunken swaps the inner and outer colours and shrinks the face by the frame width; the
        // raised frame leaves the face whole.
        DrawFrame3D(canvas, Face, FOuterColor, FInnerColor, FFrameWidth);
        InflateRect(&Face, -FFrameWidth, -FFrameWidth);
    } else {
        DrawFrame3D(canvas, Face, FInnerColor, FOuterColor, FFrameWidth);
    }
}

void TvxSpeedButton::FillPattern(const TRect& Face) {
    TCanvas* p = FPattern->Canvas();
    p->Brush()->SetColor(Color());
    p->FillRect(TRect{0, 0, 8, 8});
    const TColor dot = ColorToRGB(FPatternColor);
    // Every other pixel is a dot, shifted by one on each row: row 0 has x 0, 2, 4, 6 and row 1 has
    // x 1, 3, 5, 7.
    for (int y = 0; y < 8; ++y)
        for (int x = y % 2; x < 8; x += 2)
            p->SetPixels(x, y, dot);
    TCanvas* canvas = OffScreen()->Canvas();
    canvas->Brush()->SetBitmap(FPattern.get());
    canvas->FillRect(Face);
    // The brush bitmap is cleared so later fills on this canvas are solid again.
    canvas->Brush()->SetBitmap(nullptr);
}

// ---- mouse, keys and the group ------------------------------------------------------------

void TvxSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // The base runs first, so OnMouseDown fires for any button; only the left button of an enabled
    // button starts a drag. A down button keeps its look and only starts dragging.
    TEffectGControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft || !Enabled()) return;
    if (!FDown) {
        FState = bsDown;
        FHot = true;
        RepaintFlickerFree();
    }
    FDragging = true;
}

void TvxSpeedButton::MouseMove(TShiftState Shift, int X, int Y) {
    TEffectGControl::MouseMove(Shift, X, Y);
    if (!FDragging) return;
    // While dragging, hot follows the pointer; a down button stays exclusive, any other one shows
    // pressed inside and up outside.
    const bool inside = Inside(X, Y);
    FHot = inside;
    const TvxButtonState next = FDown ? bsExclusive : inside ? bsDown : bsUp;
    SetState(next);
}

void TvxSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (!FDragging || Button != mbLeft) {
        TEffectGControl::MouseUp(Button, Shift, X, Y);
        return;
    }
    FDragging = false;
    const bool inside = Inside(X, Y);
    // An ungrouped button pops up; released outside it needs no repaint, since MouseMove already
    // showed it up.
    if (FGroupIndex == 0) {
        FState = bsUp;
        if (inside) RepaintFlickerFree();
    } else if (inside) {
        // Inside a group the click toggles through SetDown, whose rules may leave the button down.
        SetDown(!FDown);
    } else {
        if (FDown) FState = bsExclusive;
        RepaintFlickerFree();
    }
    // The order of every button of the pack: sound, OnMouseUp, OnClick.
    if (inside) FParts.PlayClick();
    TEffectGControl::MouseUp(Button, Shift, X, Y);
    // The base Click is called directly so this class's Click does not play the sound a second
    // time.
    if (inside) TEffectGControl::Click();
    // After the click, a flat button's hot look is matched to where the pointer is now.
    RenewTracking();
}

void TvxSpeedButton::Click() {
    // A click not made by the mouse, such as the accelerator, plays the sound too.
    FParts.PlayClick();
    TEffectGControl::Click();
}

void TvxSpeedButton::DblClick() {
    // Double clicks pass on only while the button is down.
    if (FDown) TEffectGControl::DblClick();
}

void TvxSpeedButton::MouseEntered() {
    // A button turns hot once per entry and only when enabled; the active sound plays on that
    // change.
    if (FHot || !Enabled()) return;
    FHot = true;
    RepaintFlickerFree();
    FParts.PlayActive();
}

void TvxSpeedButton::MouseLeft() {
    // Leaving is ignored during a drag, so the pressed face stays hot until release.
    if (!FHot || !Enabled() || FDragging) return;
    FHot = false;
    RepaintFlickerFree();
}

void TvxSpeedButton::RenewTracking() {
    // FHot is set to the opposite first so the guard in MouseEntered or MouseLeft lets the change
    // through. With the pointer over the button, FHot becomes false and MouseEntered sets it,
    // repaints and plays the active sound.
    if (!FFlat || !Enabled() || !Parent()) return;
    POINT pointer{};
    GetCursorPos(&pointer);
    if (Parent()->ControlAtPos(Parent()->ScreenToClient(pointer), false) == this) {
        FHot = false;
        MouseEntered();
    } else {
        FHot = true;
        MouseLeft();
    }
}

void TvxSpeedButton::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case CM_BUTTONPRESSED: {
        // A sender that is not a speed button, or belongs to another group, or is this button, is
        // ignored.
        auto* sender = dynamic_cast<TvxSpeedButton*>(reinterpret_cast<TObject*>(Message.LParam));
        if (!sender || int(Message.WParam) != FGroupIndex || sender == this) break;
        // This button pops up only when the sender is now down; either way it takes the sender's
        // AllowAllUp, so the group shares one value.
        if (sender->Down() && FDown) {
            FDown = false;
            FState = bsUp;
            RepaintFlickerFree();
        }
        FAllowAllUp = sender->AllowAllUp();
        return;
    }
    case CM_DIALOGCHAR:
        // The accelerator calls Click, so the sound plays and OnClick fires, but Down does not
        // change.
        if (Enabled() && IsAccel(char(Message.WParam), Caption())) {
            Click();
            Message.Result = 1;
            return;
        }
        break;
    case CM_MOUSEENTER:
        TEffectGControl::WndProc(Message);
        MouseEntered();
        return;
    case CM_MOUSELEAVE:
        TEffectGControl::WndProc(Message);
        MouseLeft();
        return;
    case CM_ENABLEDCHANGED:
        // After Enabled changes, hot is matched to the pointer again and the new state is painted.
        TEffectGControl::WndProc(Message);
        RenewTracking();
        RepaintFlickerFree();
        return;
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
        TEffectGControl::WndProc(Message);
        RepaintFlickerFree();
        return;
    default:
        break;
    }
    TEffectGControl::WndProc(Message);
}
