// The two wave players a button borrows: one for a click, one for the pointer's arrival.
// Neither is owned. The button asks to hear of their removal (FreeNotification) and, by passing
// each removal on to Forget from its Notification, never keeps a player that is gone.
#pragma once

class TComponent;
class TvxWavePlayer;

class TButtonSounds {
public:
    explicit TButtonSounds(TComponent* Button) : FButton(Button) {}
    TButtonSounds(const TButtonSounds&) = delete;
    TButtonSounds& operator=(const TButtonSounds&) = delete;

    TvxWavePlayer* Click() const { return FClick; }
    void SetClick(TvxWavePlayer* Value) { Replace(FClick, FActive, Value); }
    TvxWavePlayer* Active() const { return FActive; }
    void SetActive(TvxWavePlayer* Value) { Replace(FActive, FClick, Value); }
    // Clears whichever reference names the removed component.
    void Forget(const TComponent* Removed);

    void PlayClick() const { Play(FClick); }
    void PlayActive() const { Play(FActive); }
    // Plays a player whose wave holds data; none, or an empty one, stays silent.
    static void Play(TvxWavePlayer* Player);

private:
    // The button stops watching the old player only when the other role does not still hold it.
    void Replace(TvxWavePlayer*& Role, const TvxWavePlayer* OtherRole, TvxWavePlayer* Value);

    TComponent* FButton;
    TvxWavePlayer* FClick = nullptr;
    TvxWavePlayer* FActive = nullptr;
};
