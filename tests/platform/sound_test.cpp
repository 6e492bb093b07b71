// The wave-sound service: reading wave images and the play flags.
#include "platform/Sound.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Writes x least significant byte first, the byte order of RIFF fields.
void Put32(std::vector<BYTE>& v, DWORD x) {
    for (int i = 0; i < 4; ++i) v.push_back(BYTE(x >> (8 * i)));
}
void Put16(std::vector<BYTE>& v, WORD x) { v.push_back(BYTE(x)), v.push_back(BYTE(x >> 8)); }
void Tag(std::vector<BYTE>& v, const char* t) {
    for (int i = 0; i < 4; ++i) v.push_back(BYTE(t[i]));
}

// Builds an in-memory RIFF WAVE image: a LIST chunk the parser must skip, a 16-byte fmt chunk,
// then a data chunk holding the samples as given. The format tag defaults to 1, plain PCM; any
// other value tests refusal.
std::vector<BYTE> Wave(int channels, int rate, int bits, std::vector<BYTE> samples, WORD format = 1) {
    std::vector<BYTE> v;
    Tag(v, "RIFF");
    Put32(v, 0);
    Tag(v, "WAVE");
    Tag(v, "LIST"); // a chunk to skip, of odd length with its pad byte
    // Length 3 is odd, so the parser must also skip the zero pad byte that follows to reach "fmt
    // ".
    Put32(v, 3);
    v.insert(v.end(), {1, 2, 3, 0});
    Tag(v, "fmt ");
    Put32(v, 16);
    Put16(v, format);
    Put16(v, WORD(channels));
    Put32(v, DWORD(rate));
    // Byte rate is rate times block align; 2 channels of 16 bits at 22050 Hz give 88200.
    Put32(v, DWORD(rate * channels * bits / 8));
    Put16(v, WORD(channels * bits / 8));
    Put16(v, WORD(bits));
    Tag(v, "data");
    Put32(v, DWORD(samples.size()));
    v.insert(v.end(), samples.begin(), samples.end());
    // The RIFF length counts everything after its own 8-byte tag and size field, so it is patched
    // in once the image is complete.
    const DWORD riff = DWORD(v.size() - 8);
    std::memcpy(v.data() + 4, &riff, 4);
    return v;
}

// Installs a recording output for one test and keeps a plain pointer to it while the sound service
// owns the object; the destructor installs a fresh recorder, after which out must not be used.
struct Recorder {
    RecordingSoundOutput* out;
    Recorder() {
        auto r = std::make_unique<RecordingSoundOutput>();
        out = r.get();
        SetSoundOutput(std::move(r));
    }
    ~Recorder() { SetSoundOutput(std::make_unique<RecordingSoundOutput>()); }
};

} // namespace

TEST(WaveImage, ReadsPcmAndSkipsOtherChunks) {
    // Nine sample bytes in 4-byte frames (2 channels of 2 bytes) make two whole frames, 8 bytes,
    // plus one stray byte.
    const auto img = Wave(2, 22050, 16, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    const PcmSound s = ParseWave(img.data(), img.size());
    EXPECT_EQ(s.channels, 2);
    EXPECT_EQ(s.rate, 22050);
    EXPECT_EQ(s.bits, 16);
    EXPECT_EQ(s.samples.size(), 8u) << "a trailing partial frame is dropped";
}

TEST(WaveImage, RefusesMalformedImagesSayingWhere) {
    const auto good = Wave(1, 8000, 8, {128, 129});
    struct Case {
        const char* name;
        std::vector<BYTE> bytes;
        const char* message;
    };
    std::vector<Case> cases;
    // Ten bytes is less than the 12-byte RIFF and WAVE header.
    cases.push_back({"truncated header", {good.begin(), good.begin() + 10}, "too short"});
    auto sig = good;
    sig[0] = 'X';
    cases.push_back({"signature", sig, "RIFF signature"});
    // Dropping the last byte leaves the RIFF length claiming one byte more than the image holds.
    cases.push_back({"cut short", {good.begin(), good.end() - 1}, "runs past"});
    auto longChunk = good;
    // The last six bytes are the data chunk's 4-byte length and its 2 samples, so this raises the
    // length's low byte from 2 to 127.
    longChunk[good.size() - 6] = 0x7F; // the data chunk claims more than there is
    cases.push_back({"chunk length", longChunk, "chunk longer"});
    cases.push_back({"compressed", Wave(1, 8000, 8, {1}, 2), "not PCM"});
    cases.push_back({"24 bits", Wave(1, 8000, 24, {1, 2, 3}), "bits per sample"});
    cases.push_back({"six channels", Wave(6, 8000, 8, {1}), "channels"});
    cases.push_back({"absurd rate", Wave(1, 5, 8, {1}), "sample rate"});
    for (const Case& c : cases) {
        try {
            ParseWave(c.bytes.data(), c.bytes.size());
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const WaveFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
            // Each refusal must also give the byte position where the fault was found.
            EXPECT_NE(std::string(e.what()).find("at byte"), std::string::npos) << c.name;
        }
    }
}

TEST(SoundService, FlagsDecideHowASoundPlays) {
    Recorder rec;
    auto img = Wave(1, 11025, 8, {10, 20, 30});
    const char* p = reinterpret_cast<const char*>(img.data());
    EXPECT_TRUE(sndPlaySoundA(p, SND_MEMORY | SND_ASYNC | SND_LOOP, img.size()));
    ASSERT_EQ(rec.out->played.size(), 1u);
    EXPECT_TRUE(rec.out->played[0].loop);
    // The image was copied: the caller may reuse its memory at once.
    img[img.size() - 1] = 99;
    EXPECT_EQ(rec.out->played[0].sound.samples.back(), 30);

    // SND_NOSTOP refuses to interrupt the looping sound still playing.
    EXPECT_FALSE(sndPlaySoundA(p, SND_MEMORY | SND_ASYNC | SND_NOSTOP, img.size())) << "refused while one plays";
    EXPECT_FALSE(sndPlaySoundA(p, SND_MEMORY | SND_LOOP, img.size())) << "looping needs async";
    EXPECT_TRUE(sndPlaySoundA(nullptr, 0));
    EXPECT_FALSE(rec.out->playing) << "no sound given stops the sound";
    // A size of 0 with SND_MEMORY makes the service take the image length from the RIFF header.
    EXPECT_TRUE(sndPlaySoundA(p, SND_MEMORY | SND_NOSTOP, 0)) << "size taken from the header";
    EXPECT_FALSE(rec.out->playing) << "synchronous play has finished when the call returns";
    img[0] = 'X';
    // With its signature spoiled, the image is refused and nothing new plays.
    EXPECT_FALSE(sndPlaySoundA(p, SND_MEMORY | SND_ASYNC, img.size()));
}
