// The sound references the bitmap controls borrow (internal to BmpCtrls).
#pragma once
#include "framework/wavctrl.h"

// Points Field at Value, asking to hear when the player goes away.
inline void SetSoundReference(TComponent* Holder, TvxWavePlayer*& Field, TvxWavePlayer* Value) {
    if (Field == Value) return;
    if (Field) Field->RemoveFreeNotification(Holder);
    Field = Value;
    if (Value) Value->FreeNotification(Holder);
}

// Plays the player's sound when there is a player holding one.
inline void PlayIfAny(TvxWavePlayer* Player) {
    if (Player && !Player->Wave()->Empty()) Player->Play();
}
