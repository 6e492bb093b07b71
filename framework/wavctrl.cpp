/*
 * Keeps a wave file's bytes in a memory stream and plays them from memory through the platform's
 * sndPlaySoundA. TvxWave swaps in a whole new store when it reads or assigns, then marks itself
 * modified and fires OnChange. TvxWavePlayer turns its option set into SND_* flags whenever the
 * set changes. Play uses those flags with the current bytes, between BeforePlay and AfterPlay.
 */
#include "framework/wavctrl.h"
#include "host/ClassInfo.h"
#include "platform/Sound.h"

// ---- TvxWave ---------------------------------------------------------------------------

VX_REGISTER_PLAIN_CLASS(TvxWave);

TvxWave::TvxWave() : FData(std::make_unique<TMemoryStream>()) {}

TvxWave::~TvxWave() = default;

void TvxWave::Changed() {
    FModified = true;
    if (FOnChange) FOnChange(this);
}

void TvxWave::ReadData(TStream& Stream) {
    const std::int64_t size = Stream.Size();
    // Copied in pieces into a new store, so that a stream claiming more than it holds (a
    // directory reports an enormous size) fails at its first short read, not at an allocation,
    // and leaves the current data alone.
    auto fresh = std::make_unique<TMemoryStream>();
    // A size of 0 gives an empty store. Rewinding to 0 lets readers of Data() start at the first
    // byte.
    if (size > 0) fresh->CopyFrom(Stream, size);
    fresh->SetPosition(0);
    FData = std::move(fresh);
    Changed();
}

void TvxWave::WriteData(TStream& Stream) {
    const auto& bytes = FData->Bytes();
    Stream.WriteBuffer(bytes.data(), std::int64_t(bytes.size()));
}

void TvxWave::LoadFromFile(const std::string& FileName) {
    TFileStream file(FileName, fmOpenRead | fmShareCompat);
    ReadData(file);
}

void TvxWave::SaveToFile(const std::string& FileName) {
    TFileStream file(FileName, fmCreate);
    WriteData(file);
}

// Assigning the wave to itself, or nullptr, still counts as a change and fires OnChange. Other
// sources go to TPersistent::Assign.
void TvxWave::Assign(TPersistent* Source) {
    if (auto* wave = dynamic_cast<TvxWave*>(Source)) {
        if (wave != this) {
            auto copy = std::make_unique<TMemoryStream>();
            const auto& bytes = wave->FData->Bytes();
            copy->WriteBuffer(bytes.data(), std::int64_t(bytes.size()));
            copy->SetPosition(0);
            FData = std::move(copy);
        }
        Changed();
    } else if (!Source) {
        Changed();
    } else {
        TPersistent::Assign(Source);
    }
}

// Data is written only for a non-empty wave; loading it goes through ReadData and so replaces the
// store.
void TvxWave::DefineProperties(TFiler& Filer) {
    Filer.DefineBinaryProperty(
        "Data", [this](TStream& s) { ReadData(s); }, [this](TStream& s) { WriteData(s); }, !Empty());
}

// ---- TvxWavePlayer ---------------------------------------------------------------------

const TClassInfo& TvxWavePlayer::StaticClass() {
    static const TClassInfo info = ClassOf<TvxWavePlayer>("TvxWavePlayer").Props({
        Prop("Enabled", &TvxWavePlayer::Enabled, &TvxWavePlayer::SetEnabled).Default(true),
        Prop("Options", &TvxWavePlayer::Options, &TvxWavePlayer::SetOptions).Default(TOptionsSet{wpoSync}),
        Prop("Wave", &TvxWavePlayer::Wave, &TvxWavePlayer::SetWave),
        Prop("BeforePlay", &TvxWavePlayer::BeforePlay, &TvxWavePlayer::SetBeforePlay),
        Prop("AfterPlay", &TvxWavePlayer::AfterPlay, &TvxWavePlayer::SetAfterPlay),
    });
    return info;
}
VX_REGISTER_CLASS(TvxWavePlayer);

// SND_SYNC is zero, so SND_MEMORY alone matches the default options {wpoSync}.
TvxWavePlayer::TvxWavePlayer(TComponent* AOwner)
    : TComponent(AOwner), FPlayFlags(SND_MEMORY), FWave(std::make_unique<TvxWave>()) {}

TvxWavePlayer::~TvxWavePlayer() {
    // The platform may still be playing from a wave: silence it before any wave goes.
    sndPlaySoundA(nullptr, 0);
}

void TvxWavePlayer::SetOptions(TOptionsSet Value) {
    if (Value == FOptions) return;
    FOptions = Value;
    static constexpr struct {
        TvxWavePlayOpt option;
        UINT flag;
    } kFlags[] = {{wpoSync, SND_SYNC},  {wpoAsync, SND_ASYNC}, {wpoNoDefault, SND_NODEFAULT},
                  {wpoLoop, SND_LOOP}, {wpoNoStop, SND_NOSTOP}};
    // The flags are rebuilt from scratch each time; e.g. {wpoAsync, wpoLoop} gives
    // SND_MEMORY|SND_ASYNC|SND_LOOP.
    FPlayFlags = SND_MEMORY;
    for (const auto& f : kFlags)
        if (Value.Contains(f.option)) FPlayFlags |= f.flag;
}

void TvxWavePlayer::Play() {
    // Both events fire even when the player is disabled; only the sound itself depends on Enabled.
    if (FBeforePlay) FBeforePlay(this);
    if (FEnabled) {
        const auto& bytes = FWave->Data().Bytes();
        // A sound that cannot be played is simply not heard.
        sndPlaySoundA(bytes.empty() ? nullptr : reinterpret_cast<const char*>(bytes.data()), FPlayFlags,
                      bytes.size());
    }
    if (FAfterPlay) FAfterPlay(this);
}
