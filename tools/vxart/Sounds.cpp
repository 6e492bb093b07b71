// The launcher's two button sounds: a soft click (22050 Hz) and a brighter hover switch
// (44100 Hz). Both are short, faded in and out so neither end clicks, and peak at -6 dBFS.
#include "Art.h"
#include "Noise.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPeak = 0.5f; // -6 dBFS
constexpr float kTwoPi = 6.2831853f;

// Raised-cosine fades at both ends, then the whole sound scaled to the peak.
std::vector<float> Finish(std::vector<float> s, int rate, float fadeInMs, float fadeOutMs) {
    const auto in = std::size_t(rate * fadeInMs / 1000), out = std::size_t(rate * fadeOutMs / 1000);
    for (std::size_t i = 0; i < in && i < s.size(); ++i) s[i] *= 0.5f - 0.5f * std::cos(3.14159265f * i / in);
    for (std::size_t i = 0; i < out && i < s.size(); ++i) s[s.size() - 1 - i] *= 0.5f - 0.5f * std::cos(3.14159265f * i / out);
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    for (float& v : s) v *= kPeak / peak;
    return s;
}

// A short woody tap: a low sine body and a breath of low-passed noise, both decaying fast.
std::vector<float> Click() {
    const int rate = 22050;
    std::vector<float> s(std::size_t(rate * 0.045));
    Dice dice(7);
    float lp = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / rate;
        lp += 0.25f * ((dice.Unit() * 2 - 1) - lp);
        s[i] = std::exp(-t / 0.008f) * (0.8f * std::sin(kTwoPi * 900 * t) + 0.35f * std::sin(kTwoPi * 1800 * t)) +
               std::exp(-t / 0.004f) * 0.6f * lp;
    }
    return Finish(std::move(s), rate, 0.6f, 12);
}

// A bright two-step switch: two glassy pings a quarter apart, the second a fifth higher.
std::vector<float> Switch() {
    const int rate = 44100;
    std::vector<float> s(std::size_t(rate * 0.11));
    auto ping = [](float t, float f) { return t < 0 ? 0.f : std::exp(-t / 0.014f) * (std::sin(kTwoPi * f * t) + 0.3f * std::sin(kTwoPi * 2 * f * t)); };
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / rate;
        s[i] = ping(t, 2400) + 0.8f * ping(t - 0.035f, 3600);
    }
    return Finish(std::move(s), rate, 1, 25);
}

} // namespace

void AddSoundArt(ArtList& l) {
    l.push_back(SoundArt("launcher-click", "TfrmMain", "wavClick.Wave", "a soft woody tap, 45 ms", 22050, Click));
    l.push_back(SoundArt("launcher-switch", "TfrmMain", "wavSwitch.Wave", "two bright glassy pings rising a fifth, 110 ms", 44100, Switch));
}
