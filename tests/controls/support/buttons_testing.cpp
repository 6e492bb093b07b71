/*
 * Builds the button fixture. SetUp installs a recording sound output, then makes a white 240 x 120
 * form and two wave players. Each player is loaded with the same short wave and logs its own name
 * just before it plays, so tests can check which sound fired. Every input helper injects one event
 * and then settles, so the next check sees the finished paint. TearDown runs the base first and
 * then installs a fresh recording output for the next test.
 */
#include "controls/support/buttons_testing.h"

#include "host/Streams.h"
#include "platform/Backend.h"

void LoadTestWave(TvxWavePlayer& Player) {
    const std::uint8_t f[] = {'R',  'I',  'F', 'F', 40,   0,    0, 0, 'W', 'A', 'V', 'E',
                              'f',  'm',  't', ' ', 16,   0,    0, 0, 1,   0,   1,   0,
                              0x40, 0x1F, 0,   0,   0x40, 0x1F, 0, 0, 1,   0,   8,   0,
                              'd',  'a',  't', 'a', 4,    0,    0, 0, 1,   2,   3,   4};
    TMemoryStream s;
    s.WriteBuffer(f, sizeof f);
    s.SetPosition(0);
    Player.Wave()->ReadData(s);
}

void ButtonsTest::SetUp() {
    FormsTest::SetUp();
    SetSoundOutput(std::make_unique<RecordingSoundOutput>());
    form = MakeForm({0, 0, 240, 120}, clWhite);
    click = new TvxWavePlayer(form);
    LoadTestWave(*click);
    click->SetBeforePlay(TNotifyEvent([this](TObject*) { log.push_back("click sound"); }));
    active = new TvxWavePlayer(form);
    LoadTestWave(*active);
    active->SetBeforePlay(TNotifyEvent([this](TObject*) { log.push_back("active sound"); }));
    form->Show();
    Settle();
}

void ButtonsTest::TearDown() {
    FormsTest::TearDown();
    SetSoundOutput(std::make_unique<RecordingSoundOutput>());
}

void ButtonsTest::Move(int x, int y) {
    InjectMouseMove({x, y});
    Settle();
}

void ButtonsTest::Press(int x, int y, bool down, int button) {
    InjectMouseButton({x, y}, button, down);
    Settle();
}

// The move comes first so the control under the pointer sees the pointer arrive, and can turn hot
// and play its active sound, before the press and release.
void ButtonsTest::ClickAt(int x, int y) {
    Move(x, y);
    Press(x, y, true);
    Press(x, y, false);
}

void ButtonsTest::Key(int vk, bool down) {
    InjectKey(vk, down);
    Settle();
}
