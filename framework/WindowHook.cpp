#include "framework/WindowHook.h"

#include <utility>

void TWindowHook::Install(HWND window, THandler handler) {
    Release();
    if (!window) return;
    FLink = std::make_shared<Link>();
    FLink->window = window;
    FLink->handler = std::move(handler);
    FLink->previous = SetWindowProc(window, Stub{FLink});
}

void TWindowHook::Release() {
    if (FLink) Unhook(FLink);
    FLink.reset();
}

LRESULT TWindowHook::CallPrevious(TMessage& Message) const {
    if (!FLink) return 0;
    Message.Result = CallWindowProcA(FLink->previous, FLink->window, Message.Msg, Message.WParam, Message.LParam);
    return Message.Result;
}

void TWindowHook::Unhook(const std::shared_ptr<Link>& link) {
    if (!link->alive) return;
    link->alive = false;
    link->handler = nullptr;  // whatever it refers to may be gone from now on
    if (!IsWindow(link->window)) return;
    const WNDPROC current = GetWindowProc(link->window);
    const Stub* stub = current.target<Stub>();
    if (stub && stub->link == link) SetWindowProc(link->window, link->previous);
    // Otherwise a later hook wraps this one: the stub stays in its chain, passing everything on.
}

LRESULT TWindowHook::Stub::operator()(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) const {
    const std::shared_ptr<Link> keep = link;  // the handler may release the hook
    if (msg == WM_DESTROY) Unhook(keep);
    if (keep->alive && keep->handler) {
        TMessage message{msg, wParam, lParam, 0};
        if (keep->handler(message)) return message.Result;
        if (!IsWindow(window)) return 0;  // the handler closed it
    }
    return CallWindowProcA(keep->previous, window, msg, wParam, lParam);
}
