// TvxSchemeButton: published properties, the scheme, and painting its face.
#include "schemes/scheme.h"
#include "schemes/SchemePieces.h"
#include "host/ClassInfo.h"
#include "host/graphics/Canvas.h"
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

TvxSchemeButton::TvxSchemeButton(TComponent* AOwner) : TSpeedButtonCore<TGraphicControl>(AOwner) {
    // The default size is 25x25. It is replaced by the store's button height when a form scheme
    // with a store is found.
    SetBounds(0, 0, 25, 25);
    // A scheme is picked up automatically only on a form. FreeNotification makes the scheme's
    // destruction clear FScheme through Notification.
    if (dynamic_cast<TCustomForm*>(AOwner)) {
        FScheme = FindFormScheme(AOwner);
        if (FScheme) FScheme->FreeNotification(this);
        SizeFromScheme();
    }
}

TvxSchemeButton::~TvxSchemeButton() {
    if (FScheme) FScheme->RemoveFreeNotification(this);
}

void TvxSchemeButton::SizeFromScheme() {
    TvxSchemeStore* store = StoreOf(FScheme);
    // The current size is kept when there is no store or when the button strip has no width.
    if (!store || store->SpeedButton()->Width() <= 0) return;
    // Paint cuts frames h wide from the strip, so the button is made square at the strip's height.
    // For example, a strip 75 wide and 25 high gives a 25x25 button.
    const int side = store->SpeedButton()->Height();
    SetBounds(Left(), Top(), side, side);
}

void TvxSchemeButton::SetScheme(TvxScheme* Value) {
    // The old link is dropped before the new one is taken. Setting the same scheme again keeps its
    // link.
    if (FScheme && FScheme != Value) FScheme->RemoveFreeNotification(this);
    FScheme = Value;
    if (Value) Value->FreeNotification(this);
    SizeFromScheme();
    Invalidate();
}

void TvxSchemeButton::Notification(TComponent* AComponent, TOperation Operation) {
    TGraphicControl::Notification(AComponent, Operation);
    // Only the removal of the current scheme is handled here. Everything else has already gone to
    // the base.
    if (Operation != opRemove || AComponent != FScheme) return;
    FScheme = nullptr;
    // The button is not repainted while it is being torn down itself.
    if (!ComponentState().Contains(csDestroying)) Invalidate();
}

void TvxSchemeButton::WndProc(TMessage& Message) {
    // A scheme change only resizes the button and is not passed on to the base.
    if (Message.Msg == WM_SCHEMECHANGED) {
        SizeFromScheme();
        return;
    }
    TSpeedButtonCore<TGraphicControl>::WndProc(Message);
}

// ---- painting ------------------------------------------------------------------------------

void TvxSchemeButton::Paint() {
    // The state is settled before the frame is chosen from it.
    FixState();
    TCanvas* canvas = Canvas();
    canvas->Font()->Assign(Font());
    const int w = Width(), h = Height();
    TRect content{0, 0, w, h};
    if (TvxSchemeStore* store = StoreOf(FScheme)) {
        TBitmap* strip = store->SpeedButton();
        // Frame k is the k-th square of the strip, h wide, stretched to nothing and drawn over the
        // whole button. With h = 25, frame 2 is source x 50 to 75.
        auto frame = [&](int k) { DrawPiece(canvas, strip, RECT{k * h, 0, (k + 1) * h, h}, RECT{0, 0, h, h}); };
        // Content starts one pixel up and to the left, and a pressed or hot frame moves it back.
        // The glyph therefore shifts one pixel down and right when the button looks pressed or
        // hot.
        OffsetRect(&content, -1, -1);
        if (State() == gsPressed) {
            // Pressed uses frame 1 while MouseInControl is set, and frame 2 otherwise.
            frame(MouseInControl() ? 1 : 2);
            OffsetRect(&content, 1, 1);
        } else {
            // Up, latched and disabled states draw frame 0, with frame 1 laid over it while
            // MouseInControl is set.
            frame(0);
            if (MouseInControl()) {
                frame(1);
                OffsetRect(&content, 1, 1);
            }
        }
    } else {
        // Without a store, the platform face is painted and Content shrinks to its inside.
        PaintPlainFace(canvas, content);
    }
    PaintGlyph(canvas, content);
}
