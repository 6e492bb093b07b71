// Helpers of the form tests: a clean application on the headless screen for every test, forms
// placed where a test wants them, pixels of the screen and one-shot timers.
#pragma once
#include "host/controls/TimerWindow.h"
#include "host/forms/Application.h"
#include "host/forms/Screen.h"
#include "platform/Backend.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>

inline COLORREF ScreenPixel(int x, int y) { return Headless().CaptureScreen(RECT{x, y, x + 1, y + 1}).Get(0, 0); }

// Runs fn once, `ms` from now, from the message loop.
inline void After(UINT ms, std::function<void()> fn) {
    auto id = std::make_shared<std::uintptr_t>(0);
    *id = StartWindowTimer(ms, [id, fn = std::move(fn)] {
        StopWindowTimer(*id);
        fn();
    });
}

class FormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Headless();
        Application->Initialize();
    }
    void TearDown() override {
        Application->Shutdown();
        Application->SetHintWindowClass(THintWindow::StaticClass());
        // The tests' handlers refer to their own locals.
        Application->SetOnShowHint({});
        Application->SetOnActivate({});
        Application->SetOnDeactivate({});
        Application->SetOnMinimize({});
        Application->SetOnRestore({});
        InjectMouseLeftScreen();
        PumpMessages();
    }
    // A plain form of the application at a screen rectangle.
    TForm* MakeForm(RECT r, TColor color = clBtnFace) {
        auto* f = static_cast<TForm*>(Application->CreateForm(TForm::StaticClass()));
        f->SetBorderStyle(bsNone);
        f->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
        f->SetColor(color);
        return f;
    }
    static void Settle() { Application->ProcessMessages(); }
};
