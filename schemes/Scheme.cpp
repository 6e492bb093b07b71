/*
 * A component that holds a reference to a scheme store and tells its owner window when that store
 * is set or goes away. SetSchemeStore and Notification keep a free-notification link with the
 * store, so the pointer is cleared when the store is freed. Both then send WM_SCHEMECHANGED to the
 * owner's window. FindFormScheme returns the first scheme among a form's components, and the
 * scheme controls use it to pick up a scheme when they are created on a form.
 */
#include "schemes/scheme.h"
#include "host/ClassInfo.h"

const TClassInfo& TvxScheme::StaticClass() {
    static const TClassInfo info = ClassOf<TvxScheme>("TvxScheme").Props({
        Prop("SchemeStore", &TvxScheme::SchemeStore, &TvxScheme::SetSchemeStore),
    });
    return info;
}
VX_REGISTER_CLASS(TvxScheme);

TvxScheme::TvxScheme(TComponent* AOwner) : TComponent(AOwner) {}

void TvxScheme::SetSchemeStore(TvxSchemeStore* Value) {
    // A store elsewhere may go first; its removal notice clears the reference.
    if (FSchemeStore && FSchemeStore != Value) FSchemeStore->RemoveFreeNotification(this);
    FSchemeStore = Value;
    if (Value) Value->FreeNotification(this);
    Announce();
}

void TvxScheme::Announce() {
    // Only an owner that is a windowed control is told. SendMessageA is synchronous, so the
    // owner's handlers have run before this returns.
    if (auto* window = dynamic_cast<TWinControl*>(Owner())) SendMessageA(window->Handle(), WM_SCHEMECHANGED, 1000, 1000);
}

void TvxScheme::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != opRemove || AComponent != FSchemeStore) return;
    FSchemeStore = nullptr;
    auto* window = dynamic_cast<TWinControl*>(Owner());
    // Nothing is announced to an owner that is not a windowed control or that is being destroyed.
    if (!window || window->ComponentState().Contains(csDestroying)) return;
    Announce();
    // Also to the owner's own handlers, past any hook on its window.
    window->Perform(WM_SCHEMECHANGED, 1000, 1000);
}

// Returns the scheme with the lowest component index. A null form, or a form with no scheme, gives
// null.
TvxScheme* FindFormScheme(TComponent* Form) {
    if (!Form) return nullptr;
    for (int i = 0; i < Form->ComponentCount(); ++i)
        if (auto* scheme = dynamic_cast<TvxScheme*>(Form->Components(i))) return scheme;
    return nullptr;
}
