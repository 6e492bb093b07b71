/*
 * Runs the player imitation on an objects form. FormCreate adds every object at its place in
 * layout::player. The objects form's mouse and track-bar events then drive the form's own state:
 * whether it plays, the track and second shown, a tick count, and a flag that stops the seek bar
 * echoing. Play, ShowTrack and ShowSecond update that state along with the labels, meters and seek
 * bar, and PlayTimer moves it on while playing.
 */
#include "demo/forms/TOFForm.h"

#include "demo/forms/ObjectsFormDemo.h"
#include "host/ClassInfo.h"
#include "host/Random.h"
#include "host/controls/Timer.h"

#include <algorithm>
#include <cstdio>

const TClassInfo& TOFForm::StaticClass() {
    using F = TOFForm;
    static const TClassInfo info =
        ClassOf<F>("TOFForm")
            .Fields({Field("ObjectsForm", &F::ObjectsForm), Field("PlayTimer", &F::PlayTimer)})
            .Methods({
                Method("FormCreate", &F::FormCreate),
                Method("FormActivate", &F::FormActivate),
                Method("FormShow", &F::FormShow),
                Method("FormHide", &F::FormHide),
                Method("ObjectsFormMouseDownEvent", &F::ObjectsFormMouseDownEvent),
                Method("ObjectsFormMouseUpEvent", &F::ObjectsFormMouseUpEvent),
                Method("ObjectsFormTrackBarChangeValueEvent", &F::ObjectsFormTrackBarChangeValueEvent),
                Method("PlayTimerTimer", &F::PlayTimerTimer),
            });
    return info;
}
VX_REGISTER_CLASS(TOFForm);

namespace {

// Play, pause and stop share this group as the transport set; the other buttons pass -1 and stand
// alone.
constexpr int kTransportGroup = 1;
// Indexed like the buttons, so hint i belongs to ID idPrevious + i.
const char* const kButtonHints[6] = {"Previous track", "Play", "Pause", "Stop", "Next track", "Eject"};

} // namespace

void TOFForm::FormCreate(TObject*) {
    namespace pl = layout::player;
    TvxObjectsForm* of = ObjectsForm;
    // Each button's pressed look lies straight below it in the second band: button 0 sits at (14,
    // 146, 61, 185) and takes its pressed look from (14, 345, 61, 384).
    for (int i = 0; i < 6; ++i) {
        const int id = idPrevious + i;
        const bool grouped = id == idPlay || id == idPause || id == idStop;
        of->AddButtonObject(id, Inclusive(pl::kButtons[i]), kButtonHints[i], true, grouped ? kTransportGroup : -1,
                            Inclusive(pl::kButtons[i].Down(pl::kBand)), Inclusive(pl::kButtons[i]));
    }
    // The player starts stopped, so stop is the latched transport button.
    of->SetButtonDown(idStop, true);
    of->AddSwitchObject(idRepeat, Inclusive(pl::kSwitches[0]), "Repeat", -1, swOff, Inclusive(pl::kSwitches[0]));
    of->AddSwitchObject(idShuffle, Inclusive(pl::kSwitches[1]), "Shuffle", -1, swOff, Inclusive(pl::kSwitches[1]));
    of->AddShowFormActivateObject(idTitle, Inclusive(pl::kTitle), "", true, true, Inclusive(pl::kTitle));
    const RECT thumb = Inclusive(pl::kThumb), pressed = Inclusive(pl::kThumbPressed);
    of->AddTrackBarObject(idVolume, Inclusive(pl::kVolume), "Volume", 0, true, 10, 20, 0,
                          {pl::kTrackStart, pl::kVolumeY}, {pl::kTrackEnd, pl::kVolumeY}, thumb, pressed);
    of->AddTrackBarObject(idBalance, Inclusive(pl::kBalance), "Balance", 0, true, 10, 20, 0,
                          {pl::kTrackStart, pl::kBalanceY}, {pl::kTrackEnd, pl::kBalanceY}, thumb, pressed);
    of->AddTrackBarObject(idSeek, Inclusive(pl::kSeek), "Position", 0, false, 0, 100, 0, {pl::kSeekStart, pl::kSeekY},
                          {pl::kSeekEnd, pl::kSeekY}, thumb, pressed);
    of->AddButtonObject(idMinimize, Inclusive(pl::kMinimize), "Minimize", true, -1,
                        Inclusive(pl::kMinimize.Down(pl::kBand)), Inclusive(pl::kMinimize));
    of->AddButtonObject(idClose, Inclusive(pl::kClose), "Close", true, -1, Inclusive(pl::kClose.Down(pl::kBand)),
                        Inclusive(pl::kClose));
    // Meter i gets ID idFirstMeter + i and the place kBar(i); for example, meter 2 lies at (60,
    // 62, 73, 95).
    for (int i = 0; i < 8; ++i)
        of->AddProgressBarObject(idFirstMeter + i, Inclusive(pl::kBar(i)), "", 1, 0, 100, 0, Inclusive(pl::kBar(i)));
    const auto label = [of](int id, layout::Box b, const char* hint, const char* text) {
        // The glyph cell goes in as inclusive extents: 17 down and 10 across.
        of->AddLabelObject(id, Inclusive(b), hint, text, 1, 0, pl::kCellHeight - 1, pl::kCellWidth - 1, {0, 0});
    };
    label(idTime, pl::kTime, "Time", "00:00");
    label(idTrack, pl::kTrack, "Track", "01");
    label(idRate, pl::kRate, "Bit rate", "128");
    const layout::Box strip = pl::kAnimationStrip;
    // Two 18 x 18 frames come from the strip at (20, kBand + 40). The frame width is 36 / 2 = 18,
    // passed as 17, and the height is passed the same way.
    of->AddAnimateObject(idNote, Inclusive(pl::kAnimation), "", 2, strip.h - 1, strip.w / 2 - 1, TopLeft(strip));
    of->SetAnimateInterval(500);
}

void TOFForm::FormActivate(TObject*) { ActivateLauncherHint("PlayerHint"); }

// A hidden player costs nothing; it plays on when it is shown again.
void TOFForm::FormHide(TObject*) { PlayTimer->SetEnabled(false); }

// FPlaying survives FormHide, which only stops the timer, so a player hidden while playing resumes
// here.
void TOFForm::FormShow(TObject*) {
    if (FPlaying) Play(true);
}

void TOFForm::Play(bool on) {
    // FPlaying is set first so that ShowMeters, on a stop, sees it off and empties every meter.
    FPlaying = on;
    PlayTimer->SetEnabled(on);
    ObjectsForm->SetAnimatePlaying(idNote, on);
    if (!on) ObjectsForm->SetAnimateFrame(idNote, 0);
    if (!on) ShowMeters();
}

void TOFForm::ObjectsFormMouseDownEvent(TObject*, int IDCode, int, int, TRect&, TMouseButton Button) {
    if (Button != mbLeft) return;
    // The transport buttons act on mouse down and the rest on mouse up; stop also rewinds the
    // clock to 00:00.
    switch (IDCode) {
    case idPlay: Play(true); break;
    case idPause: Play(false); break;
    case idStop:
        Play(false);
        ShowSecond(0);
        break;
    default: break;
    }
}

void TOFForm::ObjectsFormMouseUpEvent(TObject*, int IDCode, int, int, TRect&, TMouseButton Button) {
    if (Button != mbLeft) return;
    switch (IDCode) {
    case idPrevious: ShowTrack(FTrack - 1); break;
    case idNext: ShowTrack(FTrack + 1); break;
    // Eject also latches stop and returns to track 1; with Shuffle on, that becomes a random track
    // unless track 1 is already shown.
    case idEject:
        ObjectsForm->SetButtonDown(idStop, true);
        Play(false);
        ShowTrack(1);
        break;
    case idMinimize: SetWindowState(wsMinimized); break;
    case idClose: Close(); break;
    default: break;
    }
}

void TOFForm::ObjectsFormTrackBarChangeValueEvent(TObject*, int IDCode, int Value) {
    // A seek value v gives second v * TrackSeconds / 100, rounded down. The FFollowing check skips
    // the values that ShowSecond sets itself.
    if (IDCode == idSeek && !FFollowing) ShowSecond(Value * TrackSeconds / 100);
    if (IDCode == idVolume && FPlaying) ShowMeters();
}

void TOFForm::PlayTimerTimer(TObject*) {
    ShowMeters();
    // The meters move on every tick, the clock only on every fourth.
    if (++FTicks % 4) return;
    if (FSecond + 1 < TrackSeconds) return ShowSecond(FSecond + 1);
    // The end of a track: the next one, or this one again when Repeat is on.
    ShowTrack(ObjectsForm->GetSwitchState(idRepeat) == swOn ? FTrack : FTrack + 1);
}

void TOFForm::ShowSecond(int second) {
    // Second 207 shows as 03:27; values outside the track's length are clamped to it.
    FSecond = std::clamp(second, 0, TrackSeconds - 1);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", FSecond / 60, FSecond % 60);
    ObjectsForm->SetLabelText(idTime, text);
    // The seek bar follows without seeking back.
    FFollowing = true;
    // FSecond stays below TrackSeconds, so this value stays below 100.
    ObjectsForm->SetTrackBarValue(idSeek, FSecond * 100 / TrackSeconds);
    FFollowing = false;
}

void TOFForm::ShowTrack(int track) {
    // Shuffle replaces any change of track with a random one, but repeating the same track is left
    // alone. Previous on track 1 asks for track 0, which is clamped back to 1.
    if (ObjectsForm->GetSwitchState(idShuffle) == swOn && track != FTrack) track = 1 + Random(99);
    FTrack = std::clamp(track, 1, 99);
    char text[16];
    std::snprintf(text, sizeof text, "%02d", FTrack);
    ObjectsForm->SetLabelText(idTrack, text);
    ShowSecond(0);
}

// Levels that dance while the player plays, as high as the volume lets them; empty otherwise.
void TOFForm::ShowMeters() {
    const int volume = ObjectsForm->GetTrackBarValue(idVolume);
    // The volume scales the random level: at volume 20 a draw of 100 fills a meter, and at volume
    // 10 the same draw gives 50.
    for (int i = 0; i < 8; ++i)
        ObjectsForm->SetProgressBarValue(idFirstMeter + i, FPlaying ? Random(101) * volume / 20 : 0);
}
