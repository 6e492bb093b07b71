/*
 * Turns float pictures into Surfaces and BMP bytes, and samples into mono 16-bit wave bytes. At 24
 * bits, pixels are stored directly. At lower depths, the key colours take the first palette slots.
 * The remaining colours are counted, then kept exactly if they fit or reduced by median cut. Each
 * pixel then gets its key's index if it matches a key exactly, or else the nearest non-key entry,
 * and the result is cached per colour.
 */
#include "Encode.h"

#include "platform/codecs/Bmp.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using Colour = std::uint32_t; // 0x00RRGGBB

// Rounds each channel to the nearest integer and clamps it to 0..255, so 254.6 becomes 255 and -3
// becomes 0.
Colour Pack(Rgb c) {
    auto q = [](float v) { return Colour(std::lround(std::clamp(v, 0.f, 255.f))); };
    return q(c.r) << 16 | q(c.g) << 8 | q(c.b);
}
// Channel 0 is red, 1 is green and 2 is blue.
int Channel(Colour c, int i) { return int(c >> (16 - 8 * i) & 255); }

// Median cut: split the box with the widest channel at its weighted median until there are
// `count` boxes; each box gives its weighted mean.
std::vector<Colour> MedianCut(const std::map<Colour, int>& histogram, std::size_t count) {
    using Box = std::vector<std::pair<Colour, int>>;
    // Starts with one box holding every colour with its pixel count. Each round splits the box and
    // channel with the widest spread.
    std::vector<Box> boxes{Box(histogram.begin(), histogram.end())};
    while (boxes.size() < count) {
        int best = -1, bestChannel = 0, bestRange = 0;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            // A box holding a single colour cannot be split.
            if (boxes[b].size() < 2) continue;
            for (int ch = 0; ch < 3; ++ch) {
                auto [lo, hi] = std::minmax_element(boxes[b].begin(), boxes[b].end(), [ch](auto& a, auto& z) {
                    return Channel(a.first, ch) < Channel(z.first, ch);
                });
                if (int range = Channel(hi->first, ch) - Channel(lo->first, ch); range > bestRange)
                    best = int(b), bestChannel = ch, bestRange = range;
            }
        }
        // No box has any spread left, which happens only when every box holds one colour, so the
        // palette ends up smaller than count.
        if (best < 0) break;
        Box& box = boxes[std::size_t(best)];
        std::stable_sort(box.begin(), box.end(), [ch = bestChannel](auto& a, auto& z) {
            return Channel(a.first, ch) < Channel(z.first, ch);
        });
        long total = 0, half = 0;
        for (auto& e : box) total += e.second;
        // The cut is the first prefix whose weight reaches half the total, kept between 1 and size
        // - 1 so that both halves are non-empty. With weights 5, 1, 1, 1 (total 8), the cut is at
        // 1, giving {5} and {1, 1, 1}. With weights 1, 1, 6, the loop ends at 2, giving {1, 1} and
        // {6}.
        std::size_t cut = 1;
        for (; cut < box.size() - 1; ++cut)
            if ((half += box[cut - 1].second) * 2 >= total) break;
        Box upper(box.begin() + long(cut), box.end());
        box.resize(cut);
        boxes.push_back(std::move(upper));
    }
    std::vector<Colour> palette;
    for (const Box& box : boxes) {
        // Each box's entry is the mean of its colours weighted by pixel count, so common colours
        // pull it toward themselves.
        double sum[3] = {0, 0, 0}, weight = 0;
        for (auto& [c, n] : box)
            for (int ch = 0; ch < 3; ++ch) sum[ch] += double(Channel(c, ch)) * n;
        for (auto& e : box) weight += e.second;
        Colour mean = 0;
        for (int ch = 0; ch < 3; ++ch) mean |= Colour(std::lround(sum[ch] / weight)) << (16 - 8 * ch);
        palette.push_back(mean);
    }
    return palette;
}

// Squared distance in RGB with equal channel weights.
int Distance(Colour a, Colour b) {
    int d = 0;
    for (int ch = 0; ch < 3; ++ch) d += (Channel(a, ch) - Channel(b, ch)) * (Channel(a, ch) - Channel(b, ch));
    return d;
}

} // namespace

Surface ToSurface(const Picture& picture, int depth, const std::vector<Rgb>& keys) {
    Surface s;
    s.Allocate(picture.Width(), picture.Height(), depth, false);
    if (depth == 24) {
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) s.RawSet(x, y, Pack(picture.At(x, y)));
        return s;
    }
    std::vector<Colour> keyColours;
    for (Rgb k : keys) keyColours.push_back(Pack(k));
    std::map<Colour, int> histogram;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (Colour c = Pack(picture.At(x, y)); std::find(keyColours.begin(), keyColours.end(), c) == keyColours.end())
                ++histogram[c];
    // The slots left after the keys: at 4 bits with one key, 15.
    const std::size_t room = (std::size_t(1) << depth) - keyColours.size();
    std::vector<Colour> palette = keyColours;
    if (histogram.size() <= room) {
        for (auto& e : histogram) palette.push_back(e.first);
    } else {
        for (Colour c : MedianCut(histogram, room)) palette.push_back(c);
    }
    // Palette slots beyond the used ones stay zero. RGBQUAD stores blue, green, red in that order.
    s.colors.assign(std::size_t(1) << depth, RGBQUAD{});
    for (std::size_t i = 0; i < palette.size(); ++i)
        s.colors[i] = RGBQUAD{BYTE(palette[i]), BYTE(palette[i] >> 8), BYTE(palette[i] >> 16), 0};
    std::map<Colour, DWORD> nearest;
    // Key colours are pre-filled with their own indices. The search below starts after the keys,
    // so no other colour can be mapped to a key slot.
    for (std::size_t i = 0; i < keyColours.size(); ++i) nearest[keyColours[i]] = DWORD(i);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const Colour c = Pack(picture.At(x, y));
            auto [it, fresh] = nearest.try_emplace(c, 0);
            if (fresh) {
                // Ties keep the lower index, because the comparison is strict.
                std::size_t best = keyColours.size();
                for (std::size_t i = best; i < palette.size(); ++i)
                    if (Distance(palette[i], c) < Distance(palette[best], c)) best = i;
                it->second = DWORD(best);
            }
            s.RawSet(x, y, it->second);
        }
    return s;
}

std::vector<BYTE> EncodePicture(const Picture& picture, int depth, const std::vector<Rgb>& keys) {
    return EncodeBmp(ToSurface(picture, depth, keys));
}

std::vector<BYTE> EncodeWave(const std::vector<float>& samples, int rate) {
    std::vector<BYTE> out;
    auto put = [&out](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(BYTE(v >> (8 * i)));
    };
    auto tag = [&out](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(BYTE(t[i]));
    };
    // Two bytes per sample, with mono 16-bit audio.
    const auto dataBytes = std::uint32_t(samples.size() * 2);
    // The RIFF size counts everything after its own field: 4 bytes for "WAVE", 24 for the fmt
    // chunk, 8 for the data header, then the data.
    tag("RIFF"), put(36 + dataBytes, 4), tag("WAVE");
    // PCM format 1 with one channel; the byte rate is rate × 2 and the block align is 2, for 16
    // bits per sample. put writes little-endian.
    tag("fmt "), put(16, 4), put(1, 2), put(1, 2), put(std::uint32_t(rate), 4), put(std::uint32_t(rate) * 2, 4),
        put(2, 2), put(16, 2);
    tag("data"), put(dataBytes, 4);
    // Scaling by 32767 makes 1 give 32767 and -1 give -32767. The two's-complement value is cast
    // to unsigned and its low two bytes are written.
    for (float s : samples) put(std::uint32_t(std::int16_t(std::lround(std::clamp(s, -1.f, 1.f) * 32767))), 2);
    return out;
}
