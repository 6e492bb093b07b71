// The window hook: messages reach the handler first, what it leaves goes on; hooks chain and
// unchain in any order; the window's destruction releases them.
#include "framework/WindowHook.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A message number of its own above WM_USER, so handlers and the window procedure record only the
// probes that the tests send, not the platform's own traffic.
constexpr UINT kProbe = WM_USER + 1;

class WindowHooks : public ::testing::Test {
protected:
    void SetUp() override {
        Headless();
        // The window's own procedure records "window" for the probe and answers 7 to every
        // message. A result of 7 therefore means the message reached the window, and 42 means a
        // handler kept it.
        window = CreateWindowExA(0, "hooked", WS_POPUP, 0, 0, 10, 10, nullptr,
                                 [this](HWND, UINT msg, WPARAM, LPARAM) -> LRESULT {
                                     if (msg == kProbe) heard.push_back("window");
                                     return 7;
                                 });
    }
    void TearDown() override {
        // A test may already have destroyed the window, so it is destroyed here only while it is
        // still a window.
        if (IsWindow(window)) DestroyWindow(window);
    }
    // A handler that notes its name and takes the probe when asked to.
    TWindowHook::THandler Handler(std::string name, bool take = false) {
        // Result is set to 42 even when the handler passes the message on. The first test shows
        // that the window's 7 then replaces it, so a set Result is the answer only when the
        // handler returns true.
        return [this, name, take](TMessage& m) {
            if (m.Msg != kProbe) return false;
            heard.push_back(name);
            m.Result = 42;
            return take;
        };
    }
    HWND window = nullptr;
    std::vector<std::string> heard;
};

} // namespace

TEST_F(WindowHooks, TheHandlerHearsFirstAndWhatItLeavesGoesOn) {
    TWindowHook hook;
    hook.Install(window, Handler("hook"));
    EXPECT_EQ(SendMessageA(window, kProbe, 0, 0), 7);
    EXPECT_EQ(heard, (std::vector<std::string>{"hook", "window"}));

    heard.clear();
    TWindowHook taker;
    // This hook is installed last and is the one heard first. Because it takes the probe, neither
    // the earlier hook nor the window sees it.
    taker.Install(window, Handler("taker", true));
    EXPECT_EQ(SendMessageA(window, kProbe, 0, 0), 42) << "taken: its answer, nobody else hears it";
    EXPECT_EQ(heard, (std::vector<std::string>{"taker"}));
}

TEST_F(WindowHooks, HooksReleaseInAnyOrderWithoutBreakingTheChain) {
    // The two rounds release the hooks in opposite orders. Whichever hook is left must still pass
    // messages on to the window, and once both are gone only the window's procedure hears.
    for (bool firstGoesFirst : {true, false}) {
        SCOPED_TRACE(firstGoesFirst);
        auto first = std::make_unique<TWindowHook>(), second = std::make_unique<TWindowHook>();
        first->Install(window, Handler("first"));
        second->Install(window, Handler("second"));
        (firstGoesFirst ? first : second).reset();
        heard.clear();
        SendMessageA(window, kProbe, 0, 0);
        EXPECT_EQ(heard, (std::vector<std::string>{firstGoesFirst ? "second" : "first", "window"}));
        (firstGoesFirst ? second : first).reset();
        heard.clear();
        SendMessageA(window, kProbe, 0, 0);
        EXPECT_EQ(heard, (std::vector<std::string>{"window"})) << "the window's own procedure again";
    }
}

TEST_F(WindowHooks, TheWindowsDestructionReleasesTheHook) {
    TWindowHook hook;
    bool heardDestroy = false;
    hook.Install(window, [&](TMessage& m) {
        heardDestroy |= m.Msg == WM_DESTROY;
        return false;
    });
    DestroyWindow(window);
    // Destroying the window leaves the hook uninstalled, and its handler never sees WM_DESTROY.
    EXPECT_FALSE(hook.Installed());
    EXPECT_FALSE(heardDestroy) << "released before the message goes on";
    hook.Release();  // harmless on a window that is gone
}
