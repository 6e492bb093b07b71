/*
 * Keeps a button's click and pointer-arrival players as borrowed references, asks each player to
 * notify the button of its removal, and clears a reference once its player is removed.
 */
#include "framework/ButtonSounds.h"

#include "framework/wavctrl.h"

void TButtonSounds::Replace(TvxWavePlayer*& Role, const TvxWavePlayer* OtherRole, TvxWavePlayer* Value) {
    if (Role == Value) return;
    if (Role && Role != OtherRole) Role->RemoveFreeNotification(FButton);
    Role = Value;
    if (Value) Value->FreeNotification(FButton);
}

void TButtonSounds::Forget(const TComponent* Removed) {
    if (Removed == FClick) FClick = nullptr;
    if (Removed == FActive) FActive = nullptr;
}

void TButtonSounds::Play(TvxWavePlayer* Player) {
    if (Player && !Player->Wave()->Empty()) Player->Play();
}
