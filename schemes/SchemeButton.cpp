// TvxSchemeButton: published properties, the group, the mouse and painting.
#include "schemes/scheme.h"
#include "schemes/SchemePieces.h"
#include "host/ClassInfo.h"
#include "host/controls/WinControl.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls2/Accel.h"
#include "platform/GdiShapes.h"

const TClassInfo& TvxSchemeButton::StaticClass() {
    using T = TvxSchemeButton;
    static const TClassInfo info = ClassOf<T>("TvxSchemeButton").Props({
        Prop("AllowAllUp", &T::AllowAllUp, &T::SetAllowAllUp).Default(false),
        Prop("GroupIndex", &T::GroupIndex, &T::SetGroupIndex).Default(0),
        Prop("Down", &T::Down, &T::SetDown).Default(false),
        Prop("Flat", &T::Flat, &T::SetFlat).Default(false),
        Prop("Glyph", &T::Glyph, &T::SetGlyph),
        Prop("Layout", &T::Layout, &T::SetLayout).Default(blGlyphLeft),
        Prop("Margin", &T::Margin, &T::SetMargin).Default(-1),
        Prop("NumGlyphs", &T::NumGlyphs, &T::SetNumGlyphs).Default(1),
        Prop("Scheme", &T::Scheme, &T::SetScheme),
        Prop("Spacing", &T::Spacing, &T::SetSpacing).Default(4),
    });
    return info;
}
VX_REGISTER_CLASS(TvxSchemeButton);

TvxSchemeButton::TvxSchemeButton(TComponent* AOwner)
    : TGraphicControl(AOwner), FGlyph(std::make_unique<TButtonGlyph>()) {
    SetBounds(0, 0, 25, 25);
    FControlStyle = TControlStyle{csCaptureMouse, csOpaque, csDoubleClicks};
    FGlyph->OnChange = [this] { Invalidate(); };
    if (dynamic_cast<TCustomForm*>(AOwner)) {
        FScheme = FindFormScheme(AOwner);
        if (FScheme) FScheme->FreeNotification(this);
        SizeFromScheme();
    }
}

TvxSchemeButton::~TvxSchemeButton() {
    if (FScheme) FScheme->RemoveFreeNotification(this);
}

void TvxSchemeButton::Loaded() {
    TGraphicControl::Loaded();
    FGlyph->Image(Enabled() ? gsUp : gsDisabled);
}

void TvxSchemeButton::SizeFromScheme() {
    TvxSchemeStore* store = StoreOf(FScheme);
    if (!store || store->SpeedButton()->Width() <= 0) return;
    const int side = store->SpeedButton()->Height();
    SetBounds(Left(), Top(), side, side);
}

void TvxSchemeButton::SetScheme(TvxScheme* Value) {
    if (FScheme && FScheme != Value) FScheme->RemoveFreeNotification(this);
    FScheme = Value;
    if (Value) Value->FreeNotification(this);
    SizeFromScheme();
    Invalidate();
}

void TvxSchemeButton::Notification(TComponent* AComponent, TOperation Operation) {
    TGraphicControl::Notification(AComponent, Operation);
    if (Operation != opRemove || AComponent != FScheme) return;
    FScheme = nullptr;
    if (!ComponentState().Contains(csDestroying)) Invalidate();
}

void TvxSchemeButton::SetNumGlyphs(int Value) {
    if (Value > 4) Value = 4;
    if (Value == FGlyph->NumGlyphs()) return;
    FGlyph->SetNumGlyphs(Value);
    Invalidate();
}

void TvxSchemeButton::SetLayout(TLayout Value) {
    if (FLayout == Value) return;
    FLayout = Value;
    Invalidate();
}

void TvxSchemeButton::SetSpacing(int Value) {
    if (FSpacing == Value) return;
    FSpacing = Value;
    Invalidate();
}

void TvxSchemeButton::SetMargin(int Value) {
    if (Value < -1 || FMargin == Value) return;
    FMargin = Value;
    Invalidate();
}

void TvxSchemeButton::SetFlat(bool Value) {
    if (FFlat == Value) return;
    FFlat = Value;
    if (Value)
        FControlStyle.Exclude(csOpaque);
    else
        FControlStyle.Include(csOpaque);
    Invalidate();
}

void TvxSchemeButton::SetGroupIndex(int Value) {
    if (FGroupIndex == Value) return;
    FGroupIndex = Value;
    Announce();
}

void TvxSchemeButton::SetAllowAllUp(bool Value) {
    if (FAllowAllUp == Value) return;
    FAllowAllUp = Value;
    Announce();
}

void TvxSchemeButton::SetDown(bool Value) {
    if (FGroupIndex == 0) Value = false;
    if (Value == FDown || (FDown && !FAllowAllUp)) return;
    FDown = Value;
    if (Value) {
        if (FState == gsUp) Invalidate();
        FState = gsLatched;
        Announce();
    } else {
        FState = gsUp;
        Repaint();
    }
}

void TvxSchemeButton::Announce() {
    if (FGroupIndex == 0 || !Parent()) return;
    TMessage m{CM_BUTTONPRESSED, WPARAM(FGroupIndex), LPARAM(static_cast<TObject*>(this)), 0};
    Parent()->Broadcast(m);
}

void TvxSchemeButton::GroupPressed(TvxSchemeButton* Sender) {
    if (Sender->Down() && FDown) {
        FDown = false;
        FState = gsUp;
        Invalidate();
    }
    FAllowAllUp = Sender->AllowAllUp();
}

// ---- mouse and keys ------------------------------------------------------------------------

void TvxSchemeButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft || !Enabled()) return;
    if (!FDown) {
        FState = gsPressed;
        Invalidate();
    }
    FDragging = true;
}

void TvxSchemeButton::MouseMove(TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseMove(Shift, X, Y);
    if (!FDragging) return;
    const TvxGlyphState next = FDown ? gsLatched : Inside(X, Y) ? gsPressed : gsUp;
    if (next == FState) return;
    FState = next;
    Invalidate();
}

void TvxSchemeButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    if (!FDragging) return;
    FDragging = false;
    const bool counts = Inside(X, Y);
    if (FGroupIndex == 0) {
        FState = gsUp;
        FMouseInControl = false;
        if (counts) Invalidate();
    } else if (counts) {
        SetDown(!FDown);
        if (FDown) Repaint();
    } else {
        if (FDown) FState = gsLatched;
        Repaint();
    }
    if (counts) Click();
    UpdateTracking();
}

void TvxSchemeButton::DblClick() {
    if (FDown) TGraphicControl::DblClick();
}

void TvxSchemeButton::UpdateTracking() {
    if (!FFlat || !Enabled() || !Parent()) return;
    POINT pointer{};
    GetCursorPos(&pointer);
    FMouseInControl = Parent()->ControlAtPos(Parent()->ScreenToClient(pointer), false) == this;
    Repaint();
}

void TvxSchemeButton::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case CM_BUTTONPRESSED: {
        auto* sender = dynamic_cast<TvxSchemeButton*>(reinterpret_cast<TObject*>(Message.LParam));
        if (sender && sender != this && int(Message.WParam) == FGroupIndex) GroupPressed(sender);
        return;
    }
    case CM_DIALOGCHAR:
        if (Enabled() && IsAccel(char(Message.WParam), Caption())) {
            Click();
            Message.Result = 1;
            return;
        }
        break;
    case CM_MOUSEENTER:
        TGraphicControl::WndProc(Message);
        if (FFlat && Enabled() && !FMouseInControl) {
            FMouseInControl = true;
            Repaint();
        }
        return;
    case CM_MOUSELEAVE:
        TGraphicControl::WndProc(Message);
        if (FFlat && Enabled() && FMouseInControl && !FDragging) {
            FMouseInControl = false;
            Invalidate();
        }
        return;
    case CM_ENABLEDCHANGED:
        TGraphicControl::WndProc(Message);
        FGlyph->Image(Enabled() ? gsUp : gsDisabled);
        UpdateTracking();
        Repaint();
        return;
    case CM_FONTCHANGED:
    case CM_TEXTCHANGED:
        TGraphicControl::WndProc(Message);
        Invalidate();
        return;
    case CM_SYSCOLORCHANGE:
        TGraphicControl::WndProc(Message);
        FGlyph->Invalidate();
        FGlyph->Image(FState);
        return;
    case WM_SCHEMECHANGED:
        SizeFromScheme();
        return;
    default:
        break;
    }
    TGraphicControl::WndProc(Message);
}

// ---- painting ------------------------------------------------------------------------------

void TvxSchemeButton::Paint() {
    if (!Enabled()) {
        FState = gsDisabled;
        FDragging = false;
    } else if (FState == gsDisabled) {
        FState = FDown && FGroupIndex != 0 ? gsLatched : gsUp;
    }
    TCanvas* canvas = Canvas();
    canvas->Font()->Assign(Font());
    const int w = Width(), h = Height();
    TRect content{0, 0, w, h};
    if (TvxSchemeStore* store = StoreOf(FScheme)) {
        TBitmap* strip = store->SpeedButton();
        auto frame = [&](int k) { DrawPiece(canvas, strip, RECT{k * h, 0, (k + 1) * h, h}, RECT{0, 0, h, h}); };
        OffsetRect(&content, -1, -1);
        if (FState == gsPressed) {
            frame(FMouseInControl ? 1 : 2);
            OffsetRect(&content, 1, 1);
        } else {
            frame(0);
            if (FMouseInControl) {
                frame(1);
                OffsetRect(&content, 1, 1);
            }
        }
    } else {
        PaintPlainFace(canvas, content);
    }
    FGlyph->Draw(canvas, content, Caption(), FLayout, FMargin, FSpacing, FState);
}

void TvxSchemeButton::PaintPlainFace(TCanvas* Canvas, TRect& Content) {
    PaintPlainButtonFace(Canvas, Content, {FState, FFlat, FMouseInControl, ComponentState().Contains(csDesigning)},
                         FPattern);
}
