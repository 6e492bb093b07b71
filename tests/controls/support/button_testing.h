// What the button tests of the controls share: a form on the headless screen with a coloured
// block under part of it, a wave player that logs when it plays, and the live drawing-object count.
#pragma once
#include "framework/wavctrl.h"
#include "host/Streams.h"
#include "platform/Sound.h"
#include "platform/gdi/GdiObject.h"
#include "support/forms_testing.h"
#include "support/test_windows.h"

#include <memory>
#include <string>
#include <vector>

// Every drawing object alive now, of every kind.
inline int LiveDrawingObjects() {
    int n = 0;
    for (int k = 0; k < int(GdiKind::Count); ++k) n += GdiLiveObjects(GdiKind(k));
    return n;
}

// Loads a mono 8-bit wave file of a few samples into the player.
inline void LoadShortWave(TvxWavePlayer& p) {
    const std::uint8_t f[] = {'R', 'I', 'F', 'F', 40, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                              1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x40, 0x1F, 0, 0, 1, 0, 8, 0, 'd', 'a', 't', 'a', 4, 0,
                              0, 0, 1, 2, 3, 4};
    TMemoryStream s;
    s.WriteBuffer(f, sizeof f);
    s.SetPosition(0);
    p.Wave()->ReadData(s);
}

// A blue form at the screen's origin (200 x 150) with a red block at (0, 0, 40, 150) beneath
// the buttons a test places, a click and an active sound, and a log of what happened.
class ButtonTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        SetSoundOutput(std::make_unique<RecordingSoundOutput>());
        form = MakeForm({0, 0, 200, 150}, clBlue);
        auto* block = new TColorBlock<TGraphicControl>(form);
        block->SetBounds(0, 0, 40, 150);
        block->SetColor(clRed);
        block->SetParent(form);
        clickSound = MakeSound("click sound");
        activeSound = MakeSound("active sound");
        form->Show();
        Settle();
    }
    void TearDown() override {
        FormsTest::TearDown();
        SetSoundOutput(std::make_unique<RecordingSoundOutput>());
    }
    TvxWavePlayer* MakeSound(std::string name) {
        auto* p = new TvxWavePlayer(form);
        LoadShortWave(*p);
        p->SetBeforePlay(TNotifyEvent([this, name](TObject*) { log.push_back(name); }));
        return p;
    }
    // A button of the class on the form at the bounds, its clicks logged, with both sounds.
    template <class T>
    T* Place(int x, int y, int w, int h) {
        auto* b = new T(form);
        b->SetBounds(x, y, w, h);
        b->SetOnClick(LogClick());
        b->SetClickSound(clickSound);
        b->SetActiveSound(activeSound);
        b->SetParent(form);
        Settle();
        return b;
    }
    TNotifyEvent LogClick() {
        return TNotifyEvent([this](TObject*) { log.push_back("click"); });
    }
    static void Move(int x, int y) {
        InjectMouseMove({x, y});
        Settle();
    }
    static void Press(int x, int y, bool down) {
        InjectMouseButton({x, y}, 0, down);
        Settle();
    }
    static void Click(int x, int y) {
        Move(x, y);
        Press(x, y, true);
        Press(x, y, false);
    }

    TForm* form = nullptr;
    TvxWavePlayer* clickSound = nullptr;
    TvxWavePlayer* activeSound = nullptr;
    std::vector<std::string> log;
};
