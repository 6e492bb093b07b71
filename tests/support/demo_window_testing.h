// A demonstration window ended as a user ends it: shown modally, as the launcher shows it, and
// closed by input given from inside its own message loop.
#pragma once
#include "support/demo_testing.h"

#include <functional>

class DemoWindowTest : public DemoTest {
protected:
    // Runs `input` 50 ms into the window's modal loop; the loop must end with the window hidden
    // and the launcher usable again.
    static void ExpectInputCloses(TCustomForm* f, std::function<void()> input) {
        f->Hide();
        Settle();
        After(50, std::move(input));
        f->ShowModal();
        EXPECT_FALSE(f->Visible());
        EXPECT_TRUE(frmMain->Enabled());
    }
    static void ExpectClickCloses(TCustomForm* f, TControl* closer) {
        ExpectInputCloses(f, [closer] { Click(closer); });
    }
};
