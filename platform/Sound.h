// The wave-sound service: one sound at a time for the whole program, from a RIFF wave image in
// memory, played synchronously or asynchronously, once or looped.
#pragma once
#include "WinTypes.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

constexpr UINT SND_SYNC = 0x0000, SND_ASYNC = 0x0001, SND_NODEFAULT = 0x0002, SND_MEMORY = 0x0004,
               SND_LOOP = 0x0008, SND_NOSTOP = 0x0010;

// Plays the wave image at `sound` (with SND_MEMORY; file names are not supported), or stops the
// current sound when `sound` is nullptr. `imageSize` bounds the image; 0 takes the length the
// RIFF header states. The image is decoded and copied at once, so the caller's memory is never
// read after the call returns. Returns FALSE for a malformed image, for SND_LOOP without
// SND_ASYNC, and with SND_NOSTOP while a sound plays. Without an audio device sounds are silent.
BOOL sndPlaySoundA(const char* sound, UINT flags, std::size_t imageSize = 0);

// Decoded PCM samples of a wave image.
struct PcmSound {
    int rate = 0, channels = 0, bits = 0;
    std::vector<BYTE> samples; // interleaved; 8-bit unsigned or 16-bit signed little-endian
};

struct WaveFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Reads a RIFF wave image: PCM, 8 or 16 bits, mono or stereo, 1000 to 192000 Hz. Throws
// WaveFormatError saying what is wrong and where; never reads outside [data, data + size).
PcmSound ParseWave(const BYTE* data, std::size_t size);

// Where sounds go: the sound card, silence, or a recorder for tests.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void Play(const PcmSound& sound, bool loop) = 0; // replaces what plays now
    virtual void Stop() = 0;
    virtual bool Playing() = 0;
    virtual void WaitUntilDone() = 0;                        // returns at once when nothing plays
};

// Replaces the output (nullptr: back to the default, which opens the sound card on first use).
void SetSoundOutput(std::unique_ptr<SoundOutput> output);

// A stand-in that plays nothing and remembers every call.
class RecordingSoundOutput : public SoundOutput {
public:
    struct Played {
        PcmSound sound;
        bool loop;
    };
    void Play(const PcmSound& sound, bool loop) override { played.push_back({sound, loop}), playing = true; }
    void Stop() override { playing = false, ++stops; }
    bool Playing() override { return playing; }
    void WaitUntilDone() override { playing = false; }

    std::vector<Played> played;
    bool playing = false;
    int stops = 0;
};
