/*
 * A client-aligned graphic control that replaces its owner form's border and caption with a frame
 * drawn from a scheme. The constructor removes the form's own border, seeds both captions from the
 * form's font and caption, hooks the owner window at run time and picks up the form's scheme.
 * Setters store their value and invalidate. The scheme's base colour is copied to the form
 * whenever the scheme is set or reports a change. HitTest and RunCaptionButton turn points into
 * window areas and caption actions, which DoAction applies to the owner form.
 */
#include "schemes/scheme.h"
#include "host/ClassInfo.h"
#include "host/forms/Application.h"
#include "host/forms/Screen.h"

const TClassInfo& TvxSchemeForm::StaticClass() {
    static const TClassInfo info = ClassOf<TvxSchemeForm>("TvxSchemeForm").Props({
        Prop("BorderIcons", &TvxSchemeForm::BorderIcons, &TvxSchemeForm::SetBorderIcons).NoDefault(),
        Prop("Scheme", &TvxSchemeForm::Scheme, &TvxSchemeForm::SetScheme),
        Prop("Sizeable", &TvxSchemeForm::Sizeable, &TvxSchemeForm::SetSizeable).NoDefault(),
        Prop("ShowCaption", &TvxSchemeForm::ShowCaption, &TvxSchemeForm::SetShowCaption).NoDefault(),
        Prop("Caption", &TvxSchemeForm::Caption, &TvxSchemeForm::SetCaption),
        Prop("SecondCaption", &TvxSchemeForm::SecondCaption, &TvxSchemeForm::SetSecondCaption),
        ColorProp("Color", &TvxSchemeForm::Color, &TvxSchemeForm::SetColor).NoDefault(),
    });
    return info;
}
VX_REGISTER_CLASS(TvxSchemeForm);

TvxSchemeForm::TvxSchemeForm(TComponent* AOwner)
    : TGraphicControl(AOwner), FCaption(std::make_unique<TvxCaption>()), FSecondCaption(std::make_unique<TvxCaption>()) {
    // The control fills the owner, so the drawn frame covers the whole form once bsNone has
    // removed the form's own frame.
    SetAlign(alClient);
    if (TCustomForm* form = OwnerForm()) {
        form->SetBorderStyle(bsNone);
        FCaption->Font()->Assign(form->Font());
        // Only the first caption takes the system caption-text colour; the second keeps the form's
        // font colour.
        FCaption->Font()->SetColor(clCaptionText);
        FCaption->SetText(form->Caption());
        FSecondCaption->Font()->Assign(form->Font());
        FSecondCaption->SetText(form->Caption());
    }
    auto* window = dynamic_cast<TWinControl*>(AOwner);
    // The hook is installed only outside design time.
    if (window && !ComponentState().Contains(csDesigning)) Hook(window);
    // Going through SetScheme takes the free-notification link and the base colour the same way
    // any later assignment does.
    if (OwnerForm()) SetScheme(FindFormScheme(AOwner));
}

TvxSchemeForm::~TvxSchemeForm() {
    Unhook();
    if (FScheme) FScheme->RemoveFreeNotification(this);
}

TCustomForm* TvxSchemeForm::OwnerForm() const { return dynamic_cast<TCustomForm*>(Owner()); }

bool TvxSchemeForm::ApplicationActive() const { return Application->Active(); }

void TvxSchemeForm::SetBorderIcons(TBorderIcons Value) {
    FBorderIcons = Value;
    // The owner form's border icons are kept equal to the ones the frame paints.
    if (TCustomForm* form = OwnerForm()) form->SetBorderIcons(Value);
    Invalidate();
}

void TvxSchemeForm::SetScheme(TvxScheme* Value) {
    if (FScheme && FScheme != Value) FScheme->RemoveFreeNotification(this);
    FScheme = Value;
    if (Value) Value->FreeNotification(this);
    // The form's colour follows the new scheme. With a null scheme or no store, the current colour
    // stays.
    TakeBaseColor();
    Invalidate();
}

void TvxSchemeForm::TakeBaseColor() {
    TvxSchemeStore* store = StoreOf(FScheme);
    if (!store) return;
    // FColor is written directly, bypassing SetColor's equality check, and then pushed to the
    // form.
    FColor = store->BaseColor();
    if (TCustomForm* form = OwnerForm()) form->SetColor(FColor);
}

void TvxSchemeForm::SetShowCaption(bool Value) {
    if (FShowCaption == Value) return;
    FShowCaption = Value;
    Invalidate();
}

void TvxSchemeForm::SetCaption(TvxCaption* Value) {
    // The value is copied into the owned caption; the passed caption stays with the caller.
    FCaption->Assign(Value);
    Invalidate();
}

void TvxSchemeForm::SetSecondCaption(TvxCaption* Value) {
    FSecondCaption->Assign(Value);
    Invalidate();
}

void TvxSchemeForm::SetColor(TColor Value) {
    if (FColor == Value) return;
    FColor = Value;
    Invalidate();
}

void TvxSchemeForm::Notification(TComponent* AComponent, TOperation Operation) {
    TGraphicControl::Notification(AComponent, Operation);
    // Only the removal of the current scheme clears it. There is no repaint while this control is
    // itself being destroyed.
    if (Operation == opRemove && AComponent == FScheme) {
        FScheme = nullptr;
        if (!ComponentState().Contains(csDestroying)) Invalidate();
    }
}

// ---- hit test and caption buttons -------------------------------------------------------

LRESULT TvxSchemeForm::HitTest(int X, int Y) const {
    // X and Y are in this control's client coordinates. Edges are 5 pixels wide, and corners reach
    // 20 pixels along each edge.
    const int W = Width(), H = Height();
    auto inside = [&](const RECT& r) { return X >= r.left && X <= r.right && Y >= r.top && Y <= r.bottom; };
    // Caption buttons are checked first and count as client area, so a click on them gives client
    // mouse messages instead of starting a drag.
    if (FShowCaption)
        for (const TCaptionButton& b : FButtons)
            if (inside(b.Rect)) return HTCLIENT;
    // The band with y from 6 to 47, between the side edges, drags the window whether or not it is
    // sizeable. For example, at W = 400 the point (200, 20) is HTCAPTION.
    if (X > 5 && X < W - 5 && Y > 5 && Y < 48) return HTCAPTION;
    // A form that is not sizeable has no resize edges.
    if (!FSizeable) return HTNOWHERE;
    // On the left edge, the top 20 rows form the top-left corner and the bottom 20 the
    // bottom-left. For example, with H = 300 the point (2, 290) is HTBOTTOMLEFT.
    if (X < 5) return Y < 20 ? HTTOPLEFT : Y > H - 20 ? HTBOTTOMLEFT : HTLEFT;
    if (X > W - 5) return Y < 20 ? HTTOPRIGHT : Y > H - 20 ? HTBOTTOMRIGHT : HTRIGHT;
    // Top and bottom edges reach this line only for x from 5 to W-5, so only their first and last
    // 20 columns are corners.
    if (Y < 5) return X < 20 ? HTTOPLEFT : X > W - 20 ? HTTOPRIGHT : HTTOP;
    if (Y > H - 5) return X < 20 ? HTBOTTOMLEFT : X > W - 20 ? HTBOTTOMRIGHT : HTBOTTOM;
    return HTNOWHERE;
}

void TvxSchemeForm::RunCaptionButton(POINT P) {
    for (const TCaptionButton& b : FButtons)
        if (P.x >= b.Rect.left && P.x <= b.Rect.right && P.y >= b.Rect.top && P.y <= b.Rect.bottom) {
            DoAction(b.Action);
            return;
        }
}

void TvxSchemeForm::DoAction(TCaptionAction Action) {
    TCustomForm* form = OwnerForm();
    // Nothing happens without an owner form.
    if (!form) return;
    switch (Action) {
    case TCaptionAction::Close: form->Close(); break;
    case TCaptionAction::Maximize:
        // Maximize toggles between the maximised and normal states.
        form->SetWindowState(form->WindowState() == wsMaximized ? wsNormal : wsMaximized);
        break;
    case TCaptionAction::Minimize:
        // A secondary form minimises or restores itself. The main form minimises or restores the
        // whole application instead.
        if (form != Application->MainForm())
            form->SetWindowState(form->WindowState() == wsMinimized ? wsNormal : wsMinimized);
        else if (form->WindowState() == wsMinimized)
            Application->Restore();
        else
            Application->Minimize();
        break;
    }
}

// ---- scheme changes ---------------------------------------------------------------------

void TvxSchemeForm::SchemeChanged() {
    // The store's base colour is taken again first.
    TakeBaseColor();
    if (auto* window = dynamic_cast<TWinControl*>(Owner()))
        for (int i = 0; i < window->ControlCount(); ++i)
            if (auto* child = dynamic_cast<TWinControl*>(window->Controls(i)))
                SendMessageA(child->Handle(), WM_SCHEMECHANGED, 0, 0);
    Invalidate();
}
