// The fixture of the button tests: a white form at the screen's top-left corner, two wave
// players that log when they play, a log of events, pointer and key input, pixels of the
// screen and the count of live drawing objects.
#pragma once
#include "framework/wavctrl.h"
#include "host/forms/Form.h"
#include "platform/Sound.h"
#include "platform/gdi/GdiObject.h"
#include "support/forms_testing.h"

#include <array>
#include <string>
#include <vector>

// Counts of every kind of drawing object alive, compared as a whole.
struct LiveCounts {
    std::array<int, std::size_t(GdiKind::Count)> counts;
    LiveCounts() {
        for (std::size_t k = 0; k < counts.size(); ++k)
            counts[k] = GdiLiveObjects(GdiKind(k));
    }
    bool operator==(const LiveCounts&) const = default;
};

// A mono 8-bit wave file of a few samples.
void LoadTestWave(TvxWavePlayer& Player);

class ButtonsTest : public FormsTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Wires the sounds of a button and logs its mouse-up and click events.
    template <class B> B* Wire(B* b) {
        b->SetClickSound(click);
        b->SetActiveSound(active);
        b->SetOnClick(TNotifyEvent([this](TObject*) { log.push_back("click"); }));
        b->SetOnMouseUp(
            TMouseEvent([this](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("up"); }));
        return b;
    }
    static void Move(int x, int y);
    static void Press(int x, int y, bool down, int button = 0);
    static void ClickAt(int x, int y);
    static void Key(int vk, bool down);
    static COLORREF At(int x, int y) { return ScreenPixel(x, y); }

    TForm* form = nullptr;
    TvxWavePlayer* click = nullptr;
    TvxWavePlayer* active = nullptr;
    std::vector<std::string> log;
};
