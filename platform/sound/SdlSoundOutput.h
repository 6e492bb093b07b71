// Sounds through SDL2's audio device; silent when there is none.
#pragma once
#include "../Sound.h"

std::unique_ptr<SoundOutput> CreateSdlSoundOutput();
