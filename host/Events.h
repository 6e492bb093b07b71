// Method-pointer events. An event holds a callable and, when it was bound from a window
// description, the name of the handler method, so that the description can be written back.
#pragma once
#include <functional>
#include <string>
#include <utility>

class TObject;

template <class Sig>
class TEvent;

template <class R, class... Args>
class TEvent<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    TEvent() = default;
    TEvent(std::nullptr_t) {}
    template <class F, class = std::enable_if_t<std::is_invocable_r_v<R, F&, Args...> &&
                                                !std::is_same_v<std::decay_t<F>, TEvent>>>
    TEvent(F f) : fn_(std::move(f)) {}
    TEvent(std::string handlerName, Function f) : fn_(std::move(f)), name_(std::move(handlerName)) {}

    explicit operator bool() const { return bool(fn_); }
    R operator()(Args... args) const { return fn_(std::forward<Args>(args)...); }

    const Function& Target() const { return fn_; }
    // The handler's method name; empty for a handler assigned in code.
    const std::string& HandlerName() const { return name_; }

private:
    Function fn_;
    std::string name_;
};

using TNotifyEvent = TEvent<void(TObject* Sender)>;
