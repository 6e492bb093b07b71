// The wave player: options to play flags, the wave file kept byte for byte in window
// descriptions and files, the events around a sound, and silence when a player goes.
#include "framework/wavctrl.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "platform/Sound.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <functional>
#include <typeinfo>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A mono 8-bit PCM wave file with `samples` samples.
Bytes WaveFile(int samples) {
    // The RIFF size 36 + samples counts "WAVE" (4), the fmt chunk (8 + 16) and the data header (8)
    // plus the samples, so the file is 44 + samples bytes: 61 samples give 105 bytes, and 20 give
    // 64.
    Bytes f;
    auto tag = [&](const char* s) { f.insert(f.end(), s, s + 4); };
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) f.push_back(std::uint8_t(v >> 8 * i)); };
    auto u16 = [&](std::uint16_t v) { f.push_back(std::uint8_t(v)), f.push_back(std::uint8_t(v >> 8)); };
    tag("RIFF"), u32(36 + samples), tag("WAVE");
    // The format chunk gives PCM tag 1, one channel, 8000 samples per second, 8000 bytes per
    // second, a block align of 1 and 8 bits per sample.
    tag("fmt "), u32(16), u16(1), u16(1), u32(8000), u32(8000), u16(1), u16(8);
    tag("data"), u32(samples);
    // The sample bytes are i * 37 cut to 8 bits, so neighbouring bytes differ and a byte-for-byte
    // comparison catches reordering.
    for (int i = 0; i < samples; ++i) f.push_back(std::uint8_t(i * 37));
    return f;
}

void Load(TvxWave& wave, const Bytes& bytes) {
    TMemoryStream s;
    s.WriteBuffer(bytes.data(), std::int64_t(bytes.size()));
    // WriteBuffer leaves the position at the end, so the stream is rewound before ReadData reads
    // it.
    s.SetPosition(0);
    wave.ReadData(s);
}

// A binary value as the description writer lays it out: 32 bytes to a line.
std::string HexLines(const Bytes& bytes) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Every 32 bytes a newline and four spaces come first, so the output starts with one. The
        // 105 bytes give lines of 32, 32, 32 and 9 bytes.
        if (i % 32 == 0) out += "\n    ";
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 15];
    }
    return out;
}

class WavePlayer : public ::testing::Test {
protected:
    void SetUp() override { Record(); }
    // A fresh recording stand-in for the sound service.
    void Record() {
        // The raw pointer stays usable after ownership moves into SetSoundOutput. Each Record call
        // installs a fresh output, so the counts start again from zero.
        auto out = std::make_unique<RecordingSoundOutput>();
        sound = out.get();
        SetSoundOutput(std::move(out));
    }
    void TearDown() override { SetSoundOutput(std::make_unique<RecordingSoundOutput>()); }
    RecordingSoundOutput* sound = nullptr;
};

TEST_F(WavePlayer, OptionsGiveThePlatformFlags) {
    struct Case {
        TOptionsSet options;
        UINT flags;
    };
    // wpoSync adds no flag of its own, and with both wpoSync and wpoAsync set, the asynchronous
    // flag wins.
    const Case cases[] = {
        {{}, SND_MEMORY},
        {{wpoSync}, SND_MEMORY},
        {{wpoAsync}, SND_MEMORY | SND_ASYNC},
        {{wpoAsync, wpoLoop}, 13},
        {{wpoSync, wpoAsync}, SND_MEMORY | SND_ASYNC},
        {{wpoNoDefault, wpoNoStop}, SND_MEMORY | SND_NODEFAULT | SND_NOSTOP},
        {{wpoSync, wpoAsync, wpoNoDefault, wpoLoop, wpoNoStop}, 31},
    };
    TvxWavePlayer player(nullptr);
    EXPECT_EQ(player.Options(), TOptionsSet{wpoSync});
    EXPECT_EQ(player.PlayFlags(), SND_MEMORY);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.Mask());
        player.SetOptions(c.options);
        EXPECT_EQ(player.PlayFlags(), c.flags);
    }
}

TEST_F(WavePlayer, DescriptionHoldsTheWaveFileUnchanged) {
    TvxWavePlayer empty(nullptr);
    empty.SetName("P");
    // Default options and an empty wave write no properties at all.
    EXPECT_EQ(WriteDescription(&empty), "object P: TvxWavePlayer\nend\n") << "no Options, no Wave.Data";

    const Bytes file = WaveFile(61);  // 105 bytes: the last line is partly filled
    const std::string text =
        "object P: TvxWavePlayer\n  Options = [wpoAsync]\n  Wave.Data = {" + HexLines(file) + "}\nend\n";
    std::unique_ptr<TComponent> read(CreateFromDescription(text, "p.vxform", nullptr));
    auto* player = dynamic_cast<TvxWavePlayer*>(read.get());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Wave()->Data().Bytes(), file);
    EXPECT_EQ(player->PlayFlags(), SND_MEMORY | SND_ASYNC);
    // Writing the read player back must give exactly the text it was read from, line breaks
    // included.
    EXPECT_EQ(WriteDescription(player), text);
}

TEST_F(WavePlayer, PlayFiresBeforeSoundAfter) {
    struct Case {
        const char* name;
        TOptionsSet options;
        bool enabled;
        std::size_t played;
        bool playingAtAfterPlay;  // asynchronous: AfterPlay comes as the sound starts
        bool loop;
    };
    const Case cases[] = {
        {"sync", {wpoSync}, true, 1, false, false},
        {"async", {wpoAsync}, true, 1, true, false},
        {"async loop", {wpoAsync, wpoLoop}, true, 1, true, true},
        {"disabled", {wpoAsync}, false, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record();
        TvxWavePlayer player(nullptr);
        Load(*player.Wave(), WaveFile(8));
        player.SetOptions(c.options);
        player.SetEnabled(c.enabled);
        std::vector<std::string> log;
        // Both events fire even when the player is disabled, with the player as sender; only the
        // sound is skipped.
        player.SetBeforePlay([&](TObject* s) { log.push_back(s == &player ? "before" : "?"); });
        player.SetAfterPlay([&](TObject* s) {
            log.push_back(s == &player ? "after" : "?");
            EXPECT_EQ(sound->playing, c.playingAtAfterPlay);
        });
        player.Play();
        EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
        ASSERT_EQ(sound->played.size(), c.played);
        if (c.played) {
            EXPECT_EQ(sound->played[0].sound.samples.size(), 8u);
            EXPECT_EQ(sound->played[0].loop, c.loop);
        }
    }
}

TEST_F(WavePlayer, EmptyWaveStopsTheCurrentSound) {
    TvxWavePlayer loud(nullptr), empty(nullptr);
    Load(*loud.Wave(), WaveFile(8));
    loud.SetOptions({wpoAsync, wpoLoop});
    loud.Play();
    ASSERT_TRUE(sound->playing);
    // Playing an empty wave stops the looping sound and records nothing new.
    empty.Play();
    EXPECT_FALSE(sound->playing);
    EXPECT_EQ(sound->played.size(), 1u);
}

TEST_F(WavePlayer, DestroyingAnyPlayerStopsTheSound) {
    TvxWavePlayer loud(nullptr);
    Load(*loud.Wave(), WaveFile(8));
    loud.SetOptions({wpoAsync, wpoLoop});
    loud.Play();
    ASSERT_TRUE(sound->playing);
    // Creating and freeing an unrelated player stops the sound exactly once.
    delete new TvxWavePlayer(nullptr);
    EXPECT_FALSE(sound->playing);
    EXPECT_EQ(sound->stops, 1);
}

TEST_F(WavePlayer, AssignCopiesAndSignals) {
    TvxWave a, b;
    Load(a, WaveFile(3));
    int changes = 0;
    // Only calls whose sender is b add to the count.
    b.SetOnChange([&](TObject* s) { changes += s == &b; });
    EXPECT_FALSE(b.Modified());
    b.Assign(&a);
    EXPECT_EQ(b.Data().Bytes(), a.Data().Bytes());
    EXPECT_TRUE(b.Modified());
    b.Assign(nullptr);
    EXPECT_EQ(b.Data().Bytes(), a.Data().Bytes()) << "nothing assigned only signals";
    EXPECT_EQ(changes, 2);
    TvxWavePlayer player(nullptr);
    player.SetWave(&a);
    EXPECT_EQ(player.Wave()->Data().Bytes(), a.Data().Bytes());
    // Assigning from a player throws EConvertError and fires no change, so the count stays at 2.
    EXPECT_THROW(b.Assign(&player), EConvertError);
    EXPECT_EQ(changes, 2);
}

TEST_F(WavePlayer, FilesRoundTripAndFailWithStreamErrors) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "vx_wavctrl";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "click.wav").string();
    TvxWave saved, loaded;
    Load(saved, WaveFile(20));
    saved.SaveToFile(path);
    // The saved size is 44 header bytes plus 20 samples.
    EXPECT_EQ(std::filesystem::file_size(path), 64u);
    loaded.LoadFromFile(path);
    EXPECT_EQ(loaded.Data().Bytes(), saved.Data().Bytes());

    struct Case {
        const char* name;
        std::function<void()> call;
        const std::type_info& error;
    };
    const Case cases[] = {
        {"load a missing file", [&] { loaded.LoadFromFile((dir / "missing.wav").string()); }, typeid(EFOpenError)},
        {"load a directory", [&] { loaded.LoadFromFile(dir.string()); }, typeid(EFOpenError)},
        {"save into a missing folder", [&] { loaded.SaveToFile((dir / "no" / "x.wav").string()); },
         typeid(EFCreateError)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            ADD_FAILURE() << "no error";
        } catch (const EStreamError& e) {
            // typeid on the caught reference gives its dynamic type, so the match must be exact,
            // not just some EStreamError.
            EXPECT_EQ(typeid(e), c.error) << e.what();
        }
        EXPECT_EQ(loaded.Data().Bytes(), saved.Data().Bytes()) << "a failure loses nothing";
    }
    // The temporary folder is removed so repeated runs start clean.
    std::filesystem::remove_all(dir);
}

}  // namespace
