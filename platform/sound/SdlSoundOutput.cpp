/*
 * Plays PCM sounds on an SDL audio device that is opened on the first Play, asking for 44.1 kHz,
 * 16-bit stereo, and keeping whatever format SDL grants in spec_. Play converts the sound to that
 * format outside the lock, swaps it into buffer_ under the device lock, and unpauses the device.
 * Feed, run on SDL's audio thread, copies from buffer_ at position_, wraps when looping, and pads
 * the rest with silence. Stop and Playing take the same lock.
 */
#include "SdlSoundOutput.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

namespace {

// Plays converted samples from its own buffer; the callback runs on SDL's audio thread, so the
// shared state is touched only under the device lock.
class SdlSoundOutput : public SoundOutput {
public:
    ~SdlSoundOutput() override {
        if (device_) SDL_CloseAudioDevice(device_);
        if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(const PcmSound& sound, bool loop) override {
        if (!Open()) return;
        std::vector<Uint8> converted = Convert(sound);
        SDL_LockAudioDevice(device_);
        buffer_ = std::move(converted);
        position_ = 0;
        // An empty buffer never loops; otherwise Feed would reset position_ and copy nothing,
        // forever.
        loop_ = loop && !buffer_.empty();
        SDL_UnlockAudioDevice(device_);
        SDL_PauseAudioDevice(device_, 0);
    }

    void Stop() override {
        if (!device_) return;
        SDL_LockAudioDevice(device_);
        buffer_.clear();
        position_ = 0;
        loop_ = false;
        SDL_UnlockAudioDevice(device_);
    }

    bool Playing() override {
        if (!device_) return false;
        SDL_LockAudioDevice(device_);
        const bool playing = position_ < buffer_.size();
        SDL_UnlockAudioDevice(device_);
        return playing;
    }

    // Polls every 5 ms; a looping sound makes it return at once.
    void WaitUntilDone() override {
        while (Playing() && !loop_) SDL_Delay(5);
    }

private:
    bool Open() {
        if (device_) return true;
        if (failed_) return false;
        // A failed open is remembered, so later Play calls return at once instead of retrying.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return failed_ = true, false;
        initialised_ = true;
        SDL_AudioSpec want{}, have{};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &SdlSoundOutput::Feed;
        want.userdata = this;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (!device_) return failed_ = true, false;
        spec_ = have;
        return true;
    }

    std::vector<Uint8> Convert(const PcmSound& s) {
        SDL_AudioCVT cvt;
        // 8-bit samples are treated as unsigned, and all others as signed 16-bit little-endian.
        const SDL_AudioFormat from = s.bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
        if (SDL_BuildAudioCVT(&cvt, from, Uint8(s.channels), s.rate, spec_.format, spec_.channels, spec_.freq) < 0)
            return {};
        cvt.len = int(s.samples.size());
        // SDL_ConvertAudio converts in place and may grow the data, so the buffer is sized len *
        // len_mult.
        std::vector<Uint8> work(std::size_t(cvt.len) * std::size_t(std::max(1, cvt.len_mult)));
        std::memcpy(work.data(), s.samples.data(), s.samples.size());
        cvt.buf = work.data();
        if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return {};
        // Only the converted length is kept, or the original one when no conversion was needed.
        work.resize(std::size_t(cvt.needed ? cvt.len_cvt : cvt.len));
        return work;
    }

    static void Feed(void* self, Uint8* stream, int len) {
        auto* me = static_cast<SdlSoundOutput*>(self);
        std::size_t done = 0;
        while (done < std::size_t(len)) {
            if (me->position_ >= me->buffer_.size()) {
                if (!me->loop_) break;
                me->position_ = 0;
            }
            const std::size_t n = std::min(std::size_t(len) - done, me->buffer_.size() - me->position_);
            std::memcpy(stream + done, me->buffer_.data() + me->position_, n);
            me->position_ += n, done += n;
        }
        // The part of the stream not filled from buffer_ gets the device's silence value.
        std::memset(stream + done, me->spec_.silence, std::size_t(len) - done);
    }

    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    bool initialised_ = false, failed_ = false;
    std::vector<Uint8> buffer_;
    std::size_t position_ = 0;
    bool loop_ = false;
};

} // namespace

std::unique_ptr<SoundOutput> CreateSdlSoundOutput() { return std::make_unique<SdlSoundOutput>(); }
