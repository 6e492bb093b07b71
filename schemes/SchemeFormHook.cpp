// The scheme form's hook on its owner window (framework/WindowHook.h): hit testing, sizing
// limits, activation, scheme changes and the painted caption buttons come here first.
#include "schemes/scheme.h"
#include "host/forms/Screen.h"

namespace {

// Every skinned form's caption follows the application's activation.
void InvalidateSchemeForms() {
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TCustomForm* form = Screen->Forms(i);
        for (int c = 0; c < form->ComponentCount(); ++c)
            if (auto* frame = dynamic_cast<TvxSchemeForm*>(form->Components(c))) frame->Invalidate();
    }
}

} // namespace

void TvxSchemeForm::Hook(TWinControl* Window) {
    FHook.Install(Window->Handle(), [this](TMessage& m) { return HookMessage(m); });
}

void TvxSchemeForm::Unhook() { FHook.Release(); }

bool TvxSchemeForm::Hooked() const { return FHook.Installed() && IsWindow(FHook.Window()); }

bool TvxSchemeForm::HookMessage(TMessage& Message) {
    switch (Message.Msg) {
    case WM_GETMINMAXINFO:
        if (auto* info = reinterpret_cast<MINMAXINFO*>(Message.LParam))
            info->ptMinTrackSize = {MinTrackWidth, MinTrackHeight};
        return false;
    case WM_ACTIVATE: InvalidateSchemeForms(); return false;
    case WM_ERASEBKGND: Message.Result = 0; return true;
    case WM_NCHITTEST: {
        const POINT p = ScreenToClient(POINT{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)});
        Message.Result = HitTest(p.x, p.y);
        return Message.Result != HTNOWHERE;
    }
    case WM_LBUTTONUP:
        if (FShowCaption) RunCaptionButton({GET_X_LPARAM(Message.LParam) - Left(), GET_Y_LPARAM(Message.LParam) - Top()});
        return false;
    case WM_SCHEMECHANGED: SchemeChanged(); return false;
    default: return false;
    }
}
