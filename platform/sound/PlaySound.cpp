// sndPlaySoundA over the current sound output.
#include "../Sound.h"
#include "SdlSoundOutput.h"

namespace {
std::unique_ptr<SoundOutput>& Output() {
    static std::unique_ptr<SoundOutput> output;
    if (!output) output = CreateSdlSoundOutput();
    return output;
}
} // namespace

void SetSoundOutput(std::unique_ptr<SoundOutput> output) {
    if (Output()) Output()->Stop();
    Output() = std::move(output);
}

BOOL sndPlaySoundA(const char* sound, UINT flags, std::size_t imageSize) {
    SoundOutput& out = *Output();
    if (!sound) {
        out.Stop();
        return TRUE;
    }
    if (!(flags & SND_MEMORY)) return FALSE; // only images in memory are played
    if ((flags & SND_LOOP) && !(flags & SND_ASYNC)) return FALSE;
    if ((flags & SND_NOSTOP) && out.Playing()) return FALSE;
    const auto* bytes = reinterpret_cast<const BYTE*>(sound);
    if (!imageSize) {
        // Only the header's own length is known: read it, then trust it, as callers of the
        // documented call expect.
        const BYTE* p = bytes;
        imageSize = 8 + (std::size_t(p[4]) | (std::size_t(p[5]) << 8) | (std::size_t(p[6]) << 16) | (std::size_t(p[7]) << 24));
    }
    PcmSound pcm;
    try {
        pcm = ParseWave(bytes, imageSize);
    } catch (const WaveFormatError&) {
        return FALSE;
    }
    out.Play(pcm, flags & SND_LOOP);
    if (!(flags & SND_ASYNC)) out.WaitUntilDone();
    return TRUE;
}
