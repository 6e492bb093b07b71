// TTimer: calls OnTimer every Interval milliseconds from the message loop while Enabled, it has
// a handler and the interval is not 0.
#pragma once
#include "host/Component.h"
#include "host/Events.h"

#include <cstdint>

class TTimer : public TComponent {
    VX_CLASS(TTimer, TComponent)

    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    // Milliseconds; changing it starts the wait over.
    std::uint32_t Interval() const { return FInterval; }
    void SetInterval(std::uint32_t Value);
    const TNotifyEvent& OnTimer() const { return FOnTimer; }
    void SetOnTimer(const TNotifyEvent& Value);

protected:
    // One tick: fires OnTimer.
    virtual void Timer();

private:
    void UpdateTimer();

    bool FEnabled = true;
    std::uint32_t FInterval = 1000;
    TNotifyEvent FOnTimer;
    std::uintptr_t FTimerId = 0;
};
