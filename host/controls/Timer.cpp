/*
 * Drives OnTimer from a window timer. Each change to Enabled, Interval or OnTimer goes through
 * UpdateTimer, which stops any running timer and starts a new one only when the timer is enabled,
 * the interval is nonzero, a handler is set and the component is not being designed.
 */
#include "host/controls/Timer.h"
#include "host/ClassInfo.h"
#include "host/controls/TimerWindow.h"

const TClassInfo& TTimer::StaticClass() {
    static const TClassInfo info = ClassOf<TTimer>("TTimer").Props({
        Prop("Enabled", &TTimer::Enabled, &TTimer::SetEnabled).Default(true),
        Prop("Interval", &TTimer::Interval, &TTimer::SetInterval).Default(1000),
        Prop("OnTimer", &TTimer::OnTimer, &TTimer::SetOnTimer),
    });
    return info;
}
VX_REGISTER_CLASS(TTimer);

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {}

// Stops the timer whose callback captures this pointer.
TTimer::~TTimer() { StopWindowTimer(FTimerId); }

void TTimer::SetEnabled(bool Value) {
    if (FEnabled == Value) return;
    FEnabled = Value;
    UpdateTimer();
}

void TTimer::SetInterval(std::uint32_t Value) {
    if (FInterval == Value) return;
    FInterval = Value;
    UpdateTimer();
}

void TTimer::SetOnTimer(const TNotifyEvent& Value) {
    FOnTimer = Value;
    UpdateTimer();
}

void TTimer::UpdateTimer() {
    StopWindowTimer(FTimerId);
    FTimerId = 0;
    if (FEnabled && FInterval != 0 && FOnTimer && !ComponentState().Contains(csDesigning))
        FTimerId = StartWindowTimer(FInterval, [this] { Timer(); });
}

void TTimer::Timer() {
    if (FOnTimer) FOnTimer(this);
}
