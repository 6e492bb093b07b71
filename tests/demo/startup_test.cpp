// vxdemo's start on the headless screen: the 23 windows made in order from their descriptions
// with their captions, frames, sizes and placement; the launcher as main window, shown by the
// loop and ending it when it closes; and the launcher rendered as vxshot renders it.
#include "demo/StartUp.h"
#include "host/controls/TimerWindow.h"
#include "host/forms/Application.h"
#include "host/forms/FormImage.h"
#include "host/forms/Screen.h"
#include "platform/Backend.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/demo_testing.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>

using StartUp = DemoTest;

// Row i of the table must match both Screen->Forms(i) and DemoFormNames()[i], so the creation
// order is checked along with each window's properties.
TEST_F(StartUp, TheWindowsAreMadeInOrderFromTheirDescriptions) {
    struct Window {
        const char* name;
        const char* className;
        const char* caption;
        TFormBorderStyle border;
        int width, height;
        bool centred;
    };
    const Window table[] = {
        {"frmMain", "TfrmMain", "", bsNone, 446, 333, true},
        {"frmOldVersion", "TfrmOldVersion", "", bsNone, 276, 320, true},
        {"frmMorph", "TfrmMorph", "", bsNone, 276, 320, true},
        {"frmKinds", "TfrmKinds", "New Button Kinds", bsNone, 373, 251, true},
        {"frmAbout", "TfrmAbout", "", bsNone, 293, 262, true},
        {"frmEffDemo", "TfrmEffDemo", "Effects Demo", bsNone, 275, 320, true},
        {"frmLLDemo", "TfrmLLDemo", "Light Label Demo", bsNone, 276, 320, true},
        {"fexRegion", "TfexRegion", "Region Form Example", bsNone, 340, 244, false},
        {"frmCGDemo", "TfrmCGDemo", "Crush Guard Demo", bsNone, 276, 320, true},
        {"FrmBtns", "TFrmBtns", "FrmBtns", bsNone, 400, 349, true},
        {"FrmLbs", "TFrmLbs", "Cool Labels", bsSingle, 451, 391, true},
        {"fmamain", "Tfmamain", "fmamain", bsNone, 250, 370, false},
        {"fmboxs", "Tfmboxs", "Box-Controls and others", bsSingle, 487, 433, true},
        {"afmbtns", "Tafmbtns", "Buttons", bsNone, 487, 309, false},
        {"fmGrids", "TfmGrids", "Grids", bsSingle, 477, 289, true},
        {"fmincts", "Tfmincts", "Indicator-Controls", bsSingle, 488, 249, true},
        {"fmanio", "Tfmanio", "Animate-Controls", bsSingle, 469, 185, true},
        {"fmpnls", "Tfmpnls", "Panels and others", bsSingle, 513, 304, false},
        {"fmsts", "Tfmsts", "Status-Controls", bsSingle, 384, 209, true},
        {"fmbmpctrls", "Tfmbmpctrls", "BMP-Controls", bsSingle, 365, 304, false},
        {"OFForm", "TOFForm", "OFForm", bsNone, 400, 199, false},
        {"SCForm", "TSCForm", "SCForm", bsNone, 320, 200, false},
        {"OFPForm", "TOFPForm", "OFPForm", bsNone, 258, 163, false},
    };
    // These assertions stop the test before the loop can index past the 23 rows.
    ASSERT_EQ(Screen->FormCount(), 23);
    ASSERT_EQ(DemoFormNames().size(), 23u);
    for (int i = 0; i < 23; ++i) {
        const Window& w = table[i];
        SCOPED_TRACE(w.name);
        TCustomForm* f = Screen->Forms(i);
        EXPECT_EQ(f->Name(), w.name);
        EXPECT_EQ(DemoFormNames()[std::size_t(i)], w.name);
        EXPECT_EQ(f->ClassName(), w.className);
        EXPECT_EQ(f->Caption(), w.caption);
        EXPECT_EQ(f->BorderStyle(), w.border);
        EXPECT_EQ(f->ClientWidth(), w.width);
        EXPECT_EQ(f->ClientHeight(), w.height);
        // Only whether Position is poScreenCenter is compared; the windows marked false may use
        // any other placement.
        EXPECT_EQ(f->Position() == poScreenCenter, w.centred);
        EXPECT_FALSE(f->Visible()) << "made hidden";
        EXPECT_EQ(f->Owner(), Application);
    }
    EXPECT_EQ(Application->MainForm(), frmMain);
    EXPECT_EQ(Application->Title(), "Vexora-Demo");
    EXPECT_EQ(fmincts->Color(), clBlack);
    // The launcher's colour is expected to match the base colour of the scheme store on it, not a
    // fixed value.
    EXPECT_EQ(frmMain->Color(), frmMain->qlSchemeStore1->BaseColor()) << "the skin gives the launcher its colour";
    EXPECT_EQ(fmbmpctrls->FormStyle(), fsStayOnTop);
    EXPECT_EQ(OFPForm, Application->FindComponent("OFPForm"));
}

// Each case runs a full Initialize and Run; the callback fires inside the loop at 100 ms of
// virtual time, records what the shown launcher looks like, then closes it, and Run must return
// with Terminated set.
TEST_F(StartUp, TheLoopShowsTheLauncherAndEndsWhenItCloses) {
    struct Case {
        const char* how;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"the window manager's close", [] { InjectClose(frmMain->Handle()); }},
        {"Escape", [] {
             InjectKey(VK_ESCAPE, true);
             InjectKey(VK_ESCAPE, false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Application->Initialize();
        bool shown = false, active = false;
        std::string title;
        RECT r{};
        After(100, [&] {
            shown = frmMain->Visible();
            active = frmMain->Active();
            title = GetWindowTextA(frmMain->Handle());
            GetWindowRect(frmMain->Handle(), &r);
            c.close();
        });
        Application->Run();
        EXPECT_TRUE(Application->Terminated());
        EXPECT_TRUE(shown);
        EXPECT_TRUE(active);
        EXPECT_EQ(title, "Vexora-Demo");
        const SIZE screen = CurrentBackend().ScreenSize();
        // Centring uses integer division: on a 1024 by 768 screen the 446 by 333 launcher would
        // sit at (289, 217); the window rectangle is expected to equal the client size here.
        EXPECT_EQ(r.left, (screen.cx - 446) / 2);
        EXPECT_EQ(r.top, (screen.cy - 333) / 2);
    }
}

TEST_F(StartUp, TheLauncherIsDraggedByItsSkinnedCaptionAndRendersAsOnScreen) {
    // FormImage renders the launcher while it is still hidden, at its client size.
    const Surface shot = FormImage(frmMain);
    ASSERT_EQ(shot.width, 446);
    ASSERT_EQ(shot.height, 333);
    EXPECT_FALSE(frmMain->Visible()) << "rendering leaves a hidden window hidden";

    frmMain->Show();
    PumpMessages();
    const POINT origin = frmMain->ClientToScreen({0, 0});
    // The points include the corners (3, 3) and (440, 330), so the hidden rendering must match the
    // shown window at its edges too.
    for (POINT p : {POINT{200, 20}, POINT{3, 3}, POINT{60, 110}, POINT{200, 300}, POINT{440, 330}}) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(shot.Get(p.x, p.y), ScreenPixel(origin.x + p.x, origin.y + p.y));
    }

    // Client point (60, 20) lies in the skinned caption and answers HTCAPTION, while (60, 100) is
    // body; pressing at the caption, moving by (30, 20) and releasing must move the window by
    // exactly that amount.
    const POINT caption = frmMain->ClientToScreen({60, 20}), body = frmMain->ClientToScreen({60, 100});
    EXPECT_EQ(SendMessageA(frmMain->Handle(), WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y)), HTCAPTION);
    EXPECT_EQ(SendMessageA(frmMain->Handle(), WM_NCHITTEST, 0, MAKELPARAM(body.x, body.y)), HTCLIENT);
    InjectMouseButton(caption, 0, true);
    InjectMouseMove({caption.x + 30, caption.y + 20});
    InjectMouseButton({caption.x + 30, caption.y + 20}, 0, false);
    PumpMessages();
    EXPECT_EQ(frmMain->ClientToScreen({60, 20}).x, caption.x + 30);
    EXPECT_EQ(frmMain->ClientToScreen({60, 20}).y, caption.y + 20);
}
