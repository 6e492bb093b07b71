// A user who never stops clicking, on every window of vxdemo and on every gallery of the pack's
// controls: a seeded random user drives each window, opened as a user opens it (and opened
// again whenever the user closes it), for a budget of actions. Afterwards no exception has
// escaped, the drawing objects that no holder keeps and the live timers are back where they were
// before the window opened, and the window still paints.
// VX_MONKEY_SEEDS and VX_MONKEY_ACTIONS make the run longer (3 seeds of 2000 actions by default).
#include "host/Streams.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/forms/FormImage.h"
#include "support/demo_testing.h"
#include "support/demo_windows.h"
#include "support/monkey.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

int Setting(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && std::atoi(v) > 0 ? std::atoi(v) : fallback;
}

class MonkeyTest : public DemoWindowsTest, public ::testing::WithParamInterface<std::string> {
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

    // Back to the launcher alone, with every switch off, the pointer gone and no hint on the
    // way; then what still animates has time to finish.
    static DemoResources Quiet() {
        Headless().Advance(100);  // the closers of the modal windows finish
        CloseDemoWindows();
        SwitchOffDemoTimers();
        InjectMouseLeftScreen();
        Application->CancelHint();
        Settle();
        Headless().Advance(5000);
        return DemoResources::Now();
    }

    // The monkey on one window until its budget is spent.
    static void Visit(const DemoRoute& route, Monkey& monkey) {
        TCustomForm* form = DemoForm(route.window);
        monkey.WhenDone(EndModalWindows);
        for (int opened = 0; !monkey.Done() && !Application->Terminated() && opened < 10000; ++opened)
            WithWindowOpen(route, [&] {
                while (!monkey.Done() && form->Visible() && form->ModalResult() == mrNone && !Application->Terminated())
                    Application->HandleMessage();
            });
    }

    // The monkey on a window, with every seed in turn, and the checks after each.
    void Run(const DemoRoute& route) {
        TCustomForm* form = DemoForm(route.window);
        ASSERT_NE(form, nullptr);
        const int seeds = Setting("VX_MONKEY_SEEDS", 3), actions = Setting("VX_MONKEY_ACTIONS", 2000);

        const DemoResources before = Quiet();

        for (int seed = 1; seed <= seeds; ++seed) {
            SCOPED_TRACE(std::string(route.window) + ", seed " + std::to_string(seed));
            Monkey monkey(unsigned(seed), actions);
            try {
                Visit(route, monkey);
            } catch (const std::exception& e) {
                ADD_FAILURE() << "escaped after action " << monkey.Actions() << ": " << e.what() << "\n"
                              << monkey.Log();
                return;
            }
            ASSERT_FALSE(Application->Terminated()) << monkey.Log();
            EXPECT_EQ(monkey.Actions(), actions);
            const DemoResources after = Quiet();
            // What holders keep follows the state the user left the controls in (a shown frame
            // keeps its pictures, a painted label its font); a holder that is never freed is the
            // leak sanitizer's to find. Objects outside any holder must all be gone again.
            EXPECT_TRUE(after.Within(before)) << "before: " << before << "\nafter:  " << after << "\n" << monkey.Log();
            EXPECT_LE(after.timers, before.timers) << monkey.Log();
            EXPECT_FALSE(AnyModalWindow());
            Surface picture;
            ASSERT_NO_THROW(picture = FormImage(form));
            EXPECT_EQ(picture.width, form->Width());
            EXPECT_EQ(picture.height, form->Height());
        }
    }

    int launcherCloses_ = 0;
};

std::string ParamName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

class MonkeyOnWindow : public MonkeyTest {};

TEST_P(MonkeyOnWindow, LeavesNothingBehindAndStillPaints) { Run(RouteTo(GetParam())); }

std::vector<std::string> WindowNames() {
    std::vector<std::string> names;
    for (const DemoRoute& r : DemoRoutes()) names.push_back(r.window);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Demo, MonkeyOnWindow, ::testing::ValuesIn(WindowNames()), ParamName);

// The galleries show every control of a module in its typical states: opened beside the demo as
// one more window of it.
class MonkeyOnGallery : public MonkeyTest {};

TEST_P(MonkeyOnGallery, LeavesNothingBehindAndStillPaints) {
    const std::string path = std::string(VX_MONKEY_GALLERIES) + "/" + GetParam() + ".vxform";
    TMemoryStream file;
    file.LoadFromFile(path);
    // A gallery may be of a form class of its own, as the description says.
    auto* form = dynamic_cast<TCustomForm*>(CreateFromDescription(
        std::string_view(reinterpret_cast<const char*>(file.Memory()), file.Bytes().size()), path, Application));
    ASSERT_NE(form, nullptr) << path << " describes no window";
    const DemoRoute route{form->Name().c_str(), "frmMain", nullptr, false};
    Run(route);
}

std::vector<std::string> GalleryNames() {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(VX_MONKEY_GALLERIES, error))
        if (entry.path().extension() == ".vxform") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Gallery, MonkeyOnGallery, ::testing::ValuesIn(GalleryNames()), ParamName);

} // namespace
