// The scheme form's hook on its owner window. The window's procedure becomes a stub that hands
// each message to the scheme form first and then, unless the form answered it, to the procedure
// it replaced. The stub outlives the form when another hook was stacked on top: it then only
// passes messages on, so the chain stays whole.
#include "schemes/scheme.h"
#include "host/forms/Screen.h"

struct TvxSchemeForm::THook {
    TvxSchemeForm* Form;  // nullptr once the form is gone
    HWND Wnd;
    WNDPROC Prev;

    LRESULT Handle(HWND AWnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
        if (!Form) return CallWindowProcA(Prev, AWnd, Msg, WParam, LParam);
        return Form->HookProc(AWnd, Msg, WParam, LParam, Prev);
    }
};

namespace {

struct Stub {
    std::shared_ptr<TvxSchemeForm::THook> Hook;

    LRESULT operator()(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) const {
        const auto keep = Hook;  // the window may drop this stub while the message runs
        return keep->Handle(Wnd, Msg, WParam, LParam);
    }
};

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
    HWND wnd = Window->Handle();
    FHook = std::make_shared<THook>(THook{this, wnd, {}});
    FHook->Prev = SetWindowProc(wnd, Stub{FHook});
}

void TvxSchemeForm::Unhook() {
    if (!FHook) return;
    const std::shared_ptr<THook> hook = std::move(FHook);
    hook->Form = nullptr;
    // Only the topmost procedure can be taken out; lower in a chain the stub stays, passing on.
    const WNDPROC current = GetWindowProc(hook->Wnd);
    if (const Stub* top = current.target<Stub>(); top && top->Hook == hook) SetWindowProc(hook->Wnd, hook->Prev);
}

bool TvxSchemeForm::Hooked() const { return FHook && IsWindow(FHook->Wnd); }

LRESULT TvxSchemeForm::HookProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, const WNDPROC& Pass) {
    switch (Msg) {
    case WM_GETMINMAXINFO:
        if (auto* info = reinterpret_cast<MINMAXINFO*>(LParam)) info->ptMinTrackSize = {MinTrackWidth, MinTrackHeight};
        break;
    case WM_DESTROY: {
        const WNDPROC prev = Pass;  // Unhook lets go of the hook that holds Pass
        Unhook();
        return CallWindowProcA(prev, Wnd, Msg, WParam, LParam);
    }
    case WM_ACTIVATE: InvalidateSchemeForms(); break;
    case WM_ERASEBKGND: return 0;
    case WM_NCHITTEST: {
        const POINT p = ScreenToClient(POINT{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)});
        if (const LRESULT hit = HitTest(p.x, p.y); hit != HTNOWHERE) return hit;
        break;
    }
    case WM_LBUTTONUP:
        if (FShowCaption) RunCaptionButton({GET_X_LPARAM(LParam) - Left(), GET_Y_LPARAM(LParam) - Top()});
        break;
    case WM_SCHEMECHANGED: SchemeChanged(); break;
    default: break;
    }
    return IsWindow(Wnd) ? CallWindowProcA(Pass, Wnd, Msg, WParam, LParam) : 0;
}
