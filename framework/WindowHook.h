// Takes over a window's procedure for as long as the hook lives, the way a component subclasses
// its owner window: every message goes to the handler first; what it does not take goes on to
// the procedure the window had before.
//
// Hooks chain: a second hook on the same window wraps the first. Releasing a hook that is still
// the window's procedure puts the previous one back; releasing one that another hook has wrapped
// since leaves it in place as a plain pass-through, so the later hook keeps working. The
// window's destruction (WM_DESTROY) releases the hook before the message goes on.
#pragma once
#include "host/controls/Messages.h"
#include "platform/User.h"

#include <functional>
#include <memory>

class TWindowHook {
public:
    // True when the handler took the message (its Result is the answer).
    using THandler = std::function<bool(TMessage& Message)>;

    TWindowHook() = default;
    ~TWindowHook() { Release(); }
    TWindowHook(const TWindowHook&) = delete;
    TWindowHook& operator=(const TWindowHook&) = delete;

    // Hooks `window` (releasing any window hooked before); nothing for a null window.
    void Install(HWND window, THandler handler);
    void Release();
    bool Installed() const { return FLink && FLink->alive; }
    HWND Window() const { return FLink ? FLink->window : nullptr; }
    // The procedure the window had before, for a handler that passes a message on itself.
    LRESULT CallPrevious(TMessage& Message) const;

private:
    struct Link {
        HWND window = nullptr;
        WNDPROC previous;
        THandler handler;
        bool alive = true;
    };
    struct Stub {
        std::shared_ptr<Link> link;
        LRESULT operator()(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) const;
    };
    static void Unhook(const std::shared_ptr<Link>& link);

    std::shared_ptr<Link> FLink;
};
