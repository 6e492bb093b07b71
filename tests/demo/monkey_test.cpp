// A user who never stops clicking, on every window of vxdemo: a seeded random user drives each
// window, opened as a user opens it (and opened again whenever the user closes it), for a
// budget of actions. Afterwards no exception has escaped, the live drawing objects and timers
// are back where they were before the window opened, and the window still paints.
// VX_MONKEY_SEEDS and VX_MONKEY_ACTIONS make the run longer (3 seeds of 2000 actions by default).
#include "host/forms/FormImage.h"
#include "support/demo_testing.h"
#include "support/demo_windows.h"
#include "support/monkey.h"

#include <cstdlib>
#include <string>

namespace {

int Setting(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && std::atoi(v) > 0 ? std::atoi(v) : fallback;
}

class MonkeyOnWindow : public DemoWindowsTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        DemoWindowsTest::SetUp();
        // The launcher stays up whatever the user does to it: its end would end the program.
        frmMain->SetOnCloseQuery([this](TObject*, bool& canClose) {
            canClose = false;
            ++launcherCloses_;
        });
    }
    void TearDown() override {
        frmMain->SetOnCloseQuery({});
        DemoWindowsTest::TearDown();
    }

    // Back to the launcher alone, with every switch off and no hint on the way.
    static DemoResources Quiet() {
        Headless().Advance(100);  // the closers of the modal windows finish
        CloseDemoWindows();
        SwitchOffDemoTimers();
        InjectMouseLeftScreen();
        Application->CancelHint();
        Settle();
        return DemoResources::Now();
    }

    // The monkey on one window until its budget is spent.
    static void Visit(const DemoRoute& route, Monkey& monkey) {
        TCustomForm* form = DemoForm(route.window);
        for (int opened = 0; !monkey.Done() && !Application->Terminated() && opened < 10000; ++opened)
            WithWindowOpen(route, [&] {
                while (!monkey.Done() && form->Visible() && form->ModalResult() == mrNone && !Application->Terminated())
                    Application->HandleMessage();
            });
    }

    int launcherCloses_ = 0;
};

TEST_P(MonkeyOnWindow, LeavesNothingBehindAndStillPaints) {
    const DemoRoute& route = RouteTo(GetParam());
    TCustomForm* form = DemoForm(route.window);
    ASSERT_NE(form, nullptr);
    const int seeds = Setting("VX_MONKEY_SEEDS", 3), actions = Setting("VX_MONKEY_ACTIONS", 2000);

    // Opened and closed once first: what a window makes once and keeps is not a leak.
    WithWindowOpen(route, [] {});
    const DemoResources before = Quiet();

    for (int seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE(std::string(route.window) + ", seed " + std::to_string(seed));
        Monkey monkey(unsigned(seed), actions);
        try {
            Visit(route, monkey);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "escaped after action " << monkey.Actions() << ": " << e.what() << "\n" << monkey.Log();
            return;
        }
        ASSERT_FALSE(Application->Terminated()) << monkey.Log();
        EXPECT_EQ(monkey.Actions(), actions);
        EXPECT_EQ(Quiet(), before) << monkey.Log();
        EXPECT_FALSE(AnyModalWindow());
        Surface picture;
        ASSERT_NO_THROW(picture = FormImage(form));
        EXPECT_EQ(picture.width, form->Width());
        EXPECT_EQ(picture.height, form->Height());
    }
}

std::vector<const char*> WindowNames() {
    std::vector<const char*> names;
    for (const DemoRoute& r : DemoRoutes()) names.push_back(r.window);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Demo, MonkeyOnWindow, ::testing::ValuesIn(WindowNames()),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
