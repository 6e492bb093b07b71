// TSpeedButtonCore<Base>: what every speed button of the pack shares, whatever its face: the
// glyph and caption (TButtonGlyph), the drawing state, the group of buttons of one parent that
// latch one at a time (GroupIndex, Down, AllowAllUp), the press, drag and release that end in a
// click, the flat look's hover tracking, the accelerator, and the plain face of a button without
// a skin. A button says where presses count (Inside) and paints its own face.
#pragma once
#include "schemes/ButtonGlyph.h"
#include "host/controls/WinControl.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls2/Accel.h"

#include <memory>

template <class Base>
class TSpeedButtonCore : public Base {
public:
    explicit TSpeedButtonCore(TComponent* AOwner) : Base(AOwner), FGlyph(std::make_unique<TButtonGlyph>()) {
        this->FControlStyle = TControlStyle{csCaptureMouse, csOpaque, csDoubleClicks};
        FGlyph->OnChange = [this] { this->Invalidate(); };
    }

    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool Value) {
        if (FAllowAllUp == Value) return;
        FAllowAllUp = Value;
        Announce();
    }
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int Value) {
        if (FGroupIndex == Value) return;
        FGroupIndex = Value;
        Announce();
    }
    // Only a grouped button goes down; a down button of a group without AllowAllUp stays down.
    bool Down() const { return FDown; }
    void SetDown(bool Value) {
        if (FGroupIndex == 0) Value = false;
        if (Value == FDown || (FDown && !FAllowAllUp)) return;
        FDown = Value;
        if (Value) {
            if (FState == gsUp) this->Invalidate();
            FState = gsLatched;
            Announce();
        } else {
            FState = gsUp;
            this->Repaint();
        }
    }
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value) {
        if (FFlat == Value) return;
        FFlat = Value;
        UpdateOpaque();
        this->Invalidate();
    }
    TBitmap* Glyph() const { return FGlyph->Glyph(); }
    void SetGlyph(TBitmap* Value) { FGlyph->SetGlyph(Value); }
    TLayout Layout() const { return FLayout; }
    void SetLayout(TLayout Value) {
        if (FLayout == Value) return;
        FLayout = Value;
        this->Invalidate();
    }
    // Pixels from the edge to the glyph; -1 centres; below -1 is ignored.
    int Margin() const { return FMargin; }
    void SetMargin(int Value) {
        if (Value < -1 || FMargin == Value) return;
        FMargin = Value;
        this->Invalidate();
    }
    int NumGlyphs() const { return FGlyph->NumGlyphs(); }
    // Above 4 is 4.
    void SetNumGlyphs(int Value) {
        if (Value > 4) Value = 4;
        if (Value == FGlyph->NumGlyphs()) return;
        FGlyph->SetNumGlyphs(Value);
        this->Invalidate();
    }
    // Pixels between glyph and caption; -1 computed.
    int Spacing() const { return FSpacing; }
    void SetSpacing(int Value) {
        if (FSpacing == Value) return;
        FSpacing = Value;
        this->Invalidate();
    }

    // The drawing state: up, disabled, pressed or latched (down in its group).
    TvxGlyphState State() const { return FState; }
    bool MouseInControl() const { return FMouseInControl; }
    TButtonGlyph* ButtonGlyph() const { return FGlyph.get(); }

    void WndProc(TMessage& Message) override {
        switch (Message.Msg) {
        case CM_BUTTONPRESSED: {
            auto* sender = dynamic_cast<TSpeedButtonCore*>(reinterpret_cast<TObject*>(Message.LParam));
            if (sender && sender != this && int(Message.WParam) == FGroupIndex) GroupPressed(sender);
            return;
        }
        case CM_DIALOGCHAR:
            if (this->Enabled() && IsAccel(char(Message.WParam), this->Caption())) {
                this->Click();
                Message.Result = 1;
                return;
            }
            break;
        case CM_MOUSEENTER:
            Base::WndProc(Message);
            if (FFlat && this->Enabled() && !FMouseInControl) {
                FMouseInControl = true;
                this->Repaint();
            }
            return;
        case CM_MOUSELEAVE:
            Base::WndProc(Message);
            if (FFlat && this->Enabled() && FMouseInControl && !FDragging) {
                FMouseInControl = false;
                this->Invalidate();
            }
            return;
        case CM_ENABLEDCHANGED:
            Base::WndProc(Message);
            FGlyph->Image(this->Enabled() ? gsUp : gsDisabled);
            UpdateTracking();
            this->Repaint();
            return;
        case CM_FONTCHANGED:
        case CM_TEXTCHANGED:
            Base::WndProc(Message);
            this->Invalidate();
            return;
        case CM_SYSCOLORCHANGE:
            Base::WndProc(Message);
            FGlyph->Invalidate();
            FGlyph->Image(FState);
            return;
        default:
            break;
        }
        Base::WndProc(Message);
    }

protected:
    // Where a press starts and where a release clicks, in control coordinates.
    virtual bool Inside(int X, int Y) const = 0;
    // Whether the face covers every pixel of the bounds. A flat button's does not: what lies
    // beneath shows where it draws no bevel, so the parent must paint there first.
    virtual bool FaceCoversBounds() const { return !FFlat; }
    // Opaque exactly while the face covers the bounds; call when what that depends on changes,
    // before invalidating.
    void UpdateOpaque() {
        if (FaceCoversBounds())
            this->FControlStyle.Include(csOpaque);
        else
            this->FControlStyle.Exclude(csOpaque);
    }

    void Loaded() override {
        Base::Loaded();
        FGlyph->Image(this->Enabled() ? gsUp : gsDisabled);
    }

    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override {
        Base::MouseDown(Button, Shift, X, Y);
        if (Button != mbLeft || !this->Enabled() || !Inside(X, Y)) return;
        if (!FDown) SetState(gsPressed);
        FDragging = true;
    }

    void MouseMove(TShiftState Shift, int X, int Y) override {
        Base::MouseMove(Shift, X, Y);
        if (FDragging) SetState(FDown ? gsLatched : Inside(X, Y) ? gsPressed : gsUp);
    }

    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override {
        Base::MouseUp(Button, Shift, X, Y);
        if (!FDragging) return;
        FDragging = false;
        const bool inside = Inside(X, Y);
        if (FGroupIndex == 0) {
            FState = gsUp;
            FMouseInControl = false;
            if (inside) this->Invalidate();
        } else if (inside) {
            SetDown(!FDown);
            if (FDown) this->Repaint();
        } else {
            if (FDown) FState = gsLatched;
            this->Repaint();
        }
        if (inside) this->Click();
        UpdateTracking();
    }

    // Double clicks count only on a button that is down.
    void DblClick() override {
        if (FDown) Base::DblClick();
    }

    // The first step of painting: a disabled button is drawn disabled and stops dragging; an
    // enabled one leaves the disabled state.
    void FixState() {
        if (!this->Enabled()) {
            FState = gsDisabled;
            FDragging = false;
        } else if (FState == gsDisabled) {
            FState = FDown && FGroupIndex != 0 ? gsLatched : gsUp;
        }
    }
    bool Pressed() const { return FState == gsPressed || FState == gsLatched; }
    bool Designing() const { return this->ComponentState().Contains(csDesigning); }
    // The platform's face of a speed button without a skin; Content shrinks to its inside.
    void PaintPlainFace(TCanvas* Canvas, TRect& Content) {
        PaintPlainButtonFace(Canvas, Content, {FState, FFlat, FMouseInControl, Designing()}, FPattern);
    }
    // Glyph and caption in Content, in the button's font.
    void PaintGlyph(TCanvas* Canvas, const TRect& Content) {
        FGlyph->Draw(Canvas, Content, this->Caption(), FLayout, FMargin, FSpacing, FState);
    }
    const TDownPatternUse& Pattern() const { return FPattern; }

private:
    void SetState(TvxGlyphState Value) {
        if (FState == Value) return;
        FState = Value;
        this->Invalidate();
    }
    void Announce() {
        if (FGroupIndex == 0 || !this->Parent()) return;
        TMessage m{CM_BUTTONPRESSED, WPARAM(FGroupIndex), LPARAM(static_cast<TObject*>(this)), 0};
        this->Parent()->Broadcast(m);
    }
    void GroupPressed(TSpeedButtonCore* Sender) {
        if (Sender->Down() && FDown) {
            FDown = false;
            FState = gsUp;
            this->Invalidate();
        }
        FAllowAllUp = Sender->AllowAllUp();
    }
    // A flat button is marked hot exactly while the pointer is over it.
    void UpdateTracking() {
        if (!FFlat || !this->Enabled() || !this->Parent()) return;
        POINT pointer{};
        GetCursorPos(&pointer);
        FMouseInControl = this->Parent()->ControlAtPos(this->Parent()->ScreenToClient(pointer), false) == this;
        this->Repaint();
    }

    int FGroupIndex = 0;
    std::unique_ptr<TButtonGlyph> FGlyph;
    bool FDown = false, FDragging = false, FAllowAllUp = false;
    TLayout FLayout = blGlyphLeft;
    int FSpacing = 4, FMargin = -1;
    bool FFlat = false, FMouseInControl = false;
    TvxGlyphState FState = gsUp;
    TDownPatternUse FPattern;
};
