// Helpers of the demo's tests: the whole program started on the headless screen, and a user's
// hand on its controls (clicks, typing) so that handlers run the way a person triggers them.
#pragma once
#include "demo/StartUp.h"
#include "host/controls/Control.h"
#include "host/forms/Application.h"
#include "platform/Backend.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/forms_testing.h"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <type_traits>

class DemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        Headless();
        StartDemo();
    }
    void TearDown() override {
        Application->Shutdown();
        InjectMouseLeftScreen();
        PumpMessages();
    }
    static void Settle() { Application->ProcessMessages(); }

    // The screen point at (x, y) of a control, by default its middle.
    static POINT At(TControl* c, int x = -1, int y = -1) {
        return c->ClientToScreen({x < 0 ? c->Width() / 2 : x, y < 0 ? c->Height() / 2 : y});
    }
    // Moves the mouse onto a control and clicks it with the left button.
    static void Click(TControl* c, int x = -1, int y = -1) {
        const POINT p = At(c, x, y);
        InjectMouseMove(p);
        InjectMouseButton(p, 0, true);
        InjectMouseButton(p, 0, false);
        Settle();
    }
    // Presses and releases one key.
    static void Press(int vk) {
        InjectKey(vk, true);
        InjectKey(vk, false);
        Settle();
    }
    // Types text into the focused control.
    static void Type(const std::string& text) {
        for (char ch : text) InjectChar(static_cast<unsigned char>(ch));
        Settle();
    }
    // Shows a window modelessly, in front, ready for input (tests of a window's own handlers).
    static void Open(TCustomForm* f) {
        f->Show();
        Settle();
    }
    // Clicks a control that opens a modal window and runs `inside` while that window's loop runs;
    // `inside` must close the window (for example by clicking its close control).
    static void ClickIntoModal(TControl* opener, std::function<void()> inside, UINT afterMs = 50) {
        After(afterMs, std::move(inside));
        Click(opener);
    }
};

// The test of one window: before each test the program starts and the window the program keeps
// in `Window` (fmboxs, frmMorph, ...) is shown in front and held in `f`. `Base` may be a fixture
// built on DemoTest (DemoWindowTest).
template <auto& Window, class Base = DemoTest>
class WindowTest : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        f = Window;
        Base::Open(f);
    }
    std::remove_reference_t<decltype(Window)> f = nullptr;
};
