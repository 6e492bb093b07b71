// The wave player: a non-visual component holding one sound, a whole RIFF wave file stored in
// the window description as `Wave.Data`, played through the platform's wave-sound service.
// Buttons play it on a click and when the pointer enters them.
#pragma once
#include "host/Component.h"
#include "host/Events.h"
#include "host/Streams.h"
#include "platform/WinTypes.h"

#include <memory>
#include <string>

// The bytes of a wave file exactly as they lie on disk, streamed as the binary value "Data".
class TvxWave : public TPersistent {
    VX_CLASS(TvxWave, TPersistent)

    TvxWave();
    ~TvxWave() override;

    // Replaces the data with Stream's content (its size, read from its position); on a stream
    // error the data stays as it was.
    virtual void ReadData(TStream& Stream);
    virtual void WriteData(TStream& Stream);
    // The framework's stream errors pass on; the file is closed in every case.
    virtual void LoadFromFile(const std::string& FileName);
    virtual void SaveToFile(const std::string& FileName);

    // A TvxWave's bytes are copied; nullptr only signals a change; anything else is an EConvertError.
    void Assign(TPersistent* Source) override;
    void DefineProperties(TFiler& Filer) override;

    bool Empty() const { return FData->Bytes().empty(); }
    const TMemoryStream& Data() const { return *FData; }
    // Set by every change of the data and never cleared here.
    bool Modified() const { return FModified; }
    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }

private:
    void Changed();

    std::unique_ptr<TMemoryStream> FData;
    bool FModified = false;
    TNotifyEvent FOnChange;
};

VX_ENUM(TvxWavePlayOpt, wpoSync, wpoAsync, wpoNoDefault, wpoLoop, wpoNoStop)
using TOptionsSet = TSet<TvxWavePlayOpt>;

class TvxWavePlayer : public TComponent {
    VX_CLASS(TvxWavePlayer, TComponent)

    explicit TvxWavePlayer(TComponent* AOwner);
    // Stops whatever sound the program plays, whichever player started it.
    ~TvxWavePlayer() override;

    // BeforePlay, the sound (when Enabled; an empty wave stops the current one), AfterPlay:
    // at once with wpoAsync, after the sound with wpoSync.
    void Play();

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    TOptionsSet Options() const { return FOptions; }
    void SetOptions(TOptionsSet Value);
    // SND_MEMORY and one SND_* flag for each option.
    UINT PlayFlags() const { return FPlayFlags; }
    TvxWave* Wave() const { return FWave.get(); }
    void SetWave(TvxWave* Value) { FWave->Assign(Value); }
    const TNotifyEvent& BeforePlay() const { return FBeforePlay; }
    void SetBeforePlay(const TNotifyEvent& Value) { FBeforePlay = Value; }
    const TNotifyEvent& AfterPlay() const { return FAfterPlay; }
    void SetAfterPlay(const TNotifyEvent& Value) { FAfterPlay = Value; }

private:
    bool FEnabled = true;
    TOptionsSet FOptions{wpoSync};
    UINT FPlayFlags;
    std::unique_ptr<TvxWave> FWave;
    TNotifyEvent FBeforePlay, FAfterPlay;
};
