// TOFForm: the player imitation, one picture of a music player. Its transport keys latch in a
// group (play, pause, stop), its display shows the time, the track and the bit rate in glyphs
// of a seven-segment sheet, a note sounds and the level meters move while it plays; volume,
// balance and seek are track bars. Its hints take the launcher's PlayerHint style.
#pragma once
#include "host/forms/Form.h"
#include "regions/ObjectsForm.h"

class TTimer;

class TOFForm : public TForm {
    VX_CLASS(TOFForm, TForm)
    using TForm::TForm;

    TvxObjectsForm* ObjectsForm = nullptr;
    TTimer* PlayTimer = nullptr;

    enum {
        idPrevious = 1, idPlay = 2, idPause = 3, idStop = 4, idNext = 5, idEject = 6,
        idRepeat = 11, idShuffle = 12, idTitle = 21, idVolume = 31, idBalance = 32, idSeek = 33,
        idMinimize = 41, idClose = 42, idFirstMeter = 51, idTime = 61, idTrack = 62, idRate = 63, idNote = 71
    };
    // Seconds in every track of the imitation; the seek bar runs over them.
    static constexpr int TrackSeconds = 200;

    bool Playing() const { return FPlaying; }
    int Second() const { return FSecond; }
    int TrackNumber() const { return FTrack; }

    void FormCreate(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormHide(TObject* Sender);
    void ObjectsFormMouseDownEvent(TObject* Sender, int IDCode, int X, int Y, TRect& ObjectRect, TMouseButton Button);
    void ObjectsFormMouseUpEvent(TObject* Sender, int IDCode, int X, int Y, TRect& ObjectRect, TMouseButton Button);
    void ObjectsFormTrackBarChangeValueEvent(TObject* Sender, int IDCode, int Value);
    void PlayTimerTimer(TObject* Sender);

private:
    void Play(bool on);
    void ShowSecond(int second);
    void ShowTrack(int track);
    void ShowMeters();

    bool FPlaying = false, FFollowing = false;
    int FSecond = 0, FTrack = 1, FTicks = 0;
};
