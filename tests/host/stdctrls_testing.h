// Helpers of the standard control tests: a form on the headless screen, simulated mouse and
// keyboard input as the desktop back end sends it, and the screen's pixels.
#pragma once
#include "host/forms/Application.h"
#include "host/forms/Form.h"
#include "platform/Backend.h"
#include "platform/Gdi.h"
#include "platform/codecs/Png.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <string>

class StdCtrlsTest : public ::testing::Test {
protected:
    static constexpr int kFormX = 100, kFormY = 80;

    void SetUp() override {
        Headless();
        Application->Initialize();
        form = static_cast<TForm*>(Application->CreateForm(TForm::StaticClass()));
        form->SetBorderStyle(bsNone);
        form->SetBounds(kFormX, kFormY, 400, 300);
        form->SetColor(clBtnFace);
        form->Show();
        Settle();
    }
    void TearDown() override {
        if (HasFailure()) Save(::testing::UnitTest::GetInstance()->current_test_info()->name());
        for (int vk : {VK_SHIFT, VK_CONTROL, VK_MENU}) InjectKey(vk, false);
        InjectMouseButton({0, 0}, 0, false);
        Application->Shutdown();
        InjectMouseLeftScreen();
        PumpMessages();
    }

    template <class T>
    T* Place(T* control, RECT r) {
        control->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
        control->SetParent(form);
        Settle();
        return control;
    }

    static void Settle() { Application->ProcessMessages(); }
    static void Wait(DWORD ms) {
        Headless().Advance(ms);
        Settle();
    }

    static POINT At(const TControl* c, int x, int y) { return c->ClientToScreen({x, y}); }
    static COLORREF Pixel(const TControl* c, int x, int y) {
        const POINT p = At(c, x, y);
        return Headless().CaptureScreen(RECT{p.x, p.y, p.x + 1, p.y + 1}).Get(0, 0);
    }
    // How many pixels of the row segment [x0, x1) at y are not `background`.
    static int Ink(const TControl* c, int x0, int x1, int y, COLORREF background) {
        const POINT p = At(c, x0, y);
        const Surface s = Headless().CaptureScreen(RECT{p.x, p.y, p.x + (x1 - x0), p.y + 1});
        int n = 0;
        for (int x = 0; x < x1 - x0; ++x) n += s.Get(x, 0) != background;
        return n;
    }

    // A click with Shift or Ctrl held.
    static void ClickWith(const char* mods, const TControl* c, int x, int y) {
        Mods(mods, true);
        Click(c, x, y);
        Mods(mods, false);
    }
    static void MoveTo(const TControl* c, int x, int y) {
        InjectMouseMove(At(c, x, y));
        Settle();
    }
    static void Down(const TControl* c, int x, int y) {
        InjectMouseMove(At(c, x, y));
        InjectMouseButton(At(c, x, y), 0, true);
        Settle();
    }
    static void Up(const TControl* c, int x, int y) {
        InjectMouseMove(At(c, x, y));
        InjectMouseButton(At(c, x, y), 0, false);
        Settle();
    }
    static void Click(const TControl* c, int x, int y) {
        Down(c, x, y);
        Up(c, x, y);
    }
    // Keeps the next click from pairing with the last one into a double click.
    static void Pause() { Wait(600); }

    // A key with modifiers held: 's' Shift, 'c' Ctrl, 'a' Alt. Each step is handled before the
    // next, as the key state is read when a message is handled.
    static void Key(int vk, const char* mods = "") {
        Mods(mods, true);
        InjectKey(vk, true);
        Settle();
        InjectKey(vk, false);
        Settle();
        Mods(mods, false);
    }
    // Ctrl with a letter: the key and the control character the desktop sends with it.
    static void Ctrl(char letter) {
        Mods("c", true);
        InjectKey(letter, true);
        InjectChar(static_cast<unsigned char>(letter - 'A' + 1));
        Settle();
        InjectKey(letter, false);
        Settle();
        Mods("c", false);
    }
    static void Type(const std::string& text) {
        for (char c : text) InjectChar(static_cast<unsigned char>(c));
        Settle();
    }

    // The screen as it was, for looking at a failed test.
    static void Save(const std::string& name) {
        std::filesystem::create_directories(VX_TEST_OUT);
        WritePng(Headless().CaptureScreen(RECT{0, 0, 640, 480}), std::string(VX_TEST_OUT) + "/stdctrls_" + name + ".png");
    }

    TForm* form = nullptr;

private:
    static void Mods(const char* mods, bool down) {
        for (const char* m = mods; *m; ++m) {
            InjectKey(*m == 's' ? VK_SHIFT : *m == 'c' ? VK_CONTROL : VK_MENU, down);
            Settle();
        }
    }
};
