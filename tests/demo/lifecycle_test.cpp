// The whole program's life: every window opened and closed (the modal ones through their own
// loop, closed from inside it) and every window's timer run for a virtual minute, twice. The
// second round must leave the live drawing objects and the heap where the first left them.
#include "host/controls/Timer.h"
#include "platform/gdi/GdiObject.h"
#include "support/demo_testing.h"

#include <malloc.h>

#include <vector>

namespace {

int LiveDrawingObjects() {
    int n = 0;
    for (int k = 0; k < int(GdiKind::Count); ++k) n += GdiLiveObjects(GdiKind(k));
    return n;
}

// Bytes the program holds from the heap: the chunks in use in malloc's arenas plus the large
// blocks it maps on their own. Pictures, bitmaps, strings and components all live there, so a
// leak of any of them shows; what the allocator keeps free for later does not count.
std::size_t HeapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// The objects-form windows are shown modelessly, the others modally.
bool Modeless(TCustomForm* f) {
    const std::string c = f->ClassName();
    return c == "TOFPForm" || c == "TOFForm" || c == "TSCForm";
}

class Lifecycle : public DemoTest {
protected:
    static void OpenAndClose(TCustomForm* f) {
        if (Modeless(f)) {
            Open(f);
            f->Close();
            Settle();
            return;
        }
        After(20, [f] { f->Close(); });
        f->ShowModal();
        Settle();
    }
    // Switches every timer of every window on for a virtual minute, then back as it was.
    static void RunAllTimersForAMinute() {
        std::vector<std::pair<TTimer*, bool>> timers;
        for (int i = 0; i < Screen->FormCount(); ++i) {
            TCustomForm* f = Screen->Forms(i);
            for (int c = 0; c < f->ComponentCount(); ++c)
                if (auto* t = dynamic_cast<TTimer*>(f->Components(c))) timers.emplace_back(t, t->Enabled());
        }
        for (auto& [t, was] : timers) t->SetEnabled(true);
        for (int second = 0; second < 60; ++second) Headless().Advance(1000);
        for (auto& [t, was] : timers) t->SetEnabled(was);
        Settle();
    }
    static void Round() {
        for (int i = 0; i < Screen->FormCount(); ++i)
            if (Screen->Forms(i) != Application->MainForm()) OpenAndClose(Screen->Forms(i));
        RunAllTimersForAMinute();
    }
};

} // namespace

TEST_F(Lifecycle, OpeningEveryWindowAndRunningItsTimersLeavesNothingBehind) {
    Open(Application->MainForm());
    // The first round makes what is made once and kept: font faces, glyph caches, the pictures
    // that a control renders the first time it is shown.
    Round();
    const int objects = LiveDrawingObjects();
    const std::size_t heap = HeapInUse();

    Round();
    EXPECT_EQ(LiveDrawingObjects(), objects);
#if defined(__SANITIZE_ADDRESS__)
    (void)heap;  // the sanitizer keeps its own heap, which malloc's figures do not see; it checks leaks itself
#else
    // A little room for what moves but does not leak: texts that the timers rewrite with other
    // lengths, queues and lists whose capacity grew. A round that leaked one of a window's pictures would exceed it.
    constexpr std::size_t kTolerance = 32 * 1024;
    EXPECT_LE(HeapInUse(), heap + kTolerance) << "grew by " << (HeapInUse() - heap) << " bytes";
#endif
}
