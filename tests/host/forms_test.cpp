// Forms and the application on the headless screen: modal loops, closing, the main form and the
// end of the loop, activation, frames and placement, dialog keys, forms made from descriptions,
// the screen's control lookup and timers in virtual time.
#include "support/forms_testing.h"
#include "host/ClassInfo.h"
#include "host/controls/Panel.h"
#include "host/controls/Timer.h"
#include "host/descriptions/DescriptionRegistry.h"
#include "host/graphics/Canvas.h"

#include <string>
#include <vector>

namespace {

// Activation handlers of every form append here; SetUp clears it, and the modal test clears it
// again after installing handlers.
std::vector<std::string> gLog;

// The name is captured by value, so the handlers keep it after the caller's string is gone;
// calling this again replaces the form's earlier handlers.
void LogActivation(TCustomForm* f, const std::string& name) {
    f->SetOnActivate([name](TObject*) { gLog.push_back(name + " activate"); });
    f->SetOnDeactivate([name](TObject*) { gLog.push_back(name + " deactivate"); });
}

// A windowed box that takes the focus and paints its colour.
class TFocusBox : public TCustomControl {
public:
    // Tab stop and bounds are set before the parent, so the box enters its parent's tab order
    // already sized.
    TFocusBox(TWinControl* parent, RECT r) : TCustomControl(parent) {
        SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
        SetTabStop(true);
        SetParent(parent);
    }
};

// A windowless control that answers Escape as a cancel button does.
class TCancelAnswer : public TGraphicControl {
public:
    explicit TCancelAnswer(TWinControl* parent) : TGraphicControl(parent) { SetParent(parent); }
    int escapes = 0;
    // Answering CM_DIALOGKEY for Escape with a non-zero Result marks the key handled; returning
    // before the base call keeps the control from handling it again.
    void WndProc(TMessage& m) override {
        if (m.Msg == CM_DIALOGKEY && m.WParam == VK_ESCAPE) {
            ++escapes;
            m.Result = 1;
            return;
        }
        TGraphicControl::WndProc(m);
    }
};

// A form class with a description of its own, a handler and a component field.
class TDescribedForm : public TForm {
    VX_CLASS(TDescribedForm, TForm)
    using TForm::TForm;
    // Records whether the Panel1 field had been filled when OnCreate ran, so the test can tell
    // components are made before the handler.
    void FormCreate(TObject*) { created = Panel1 != nullptr; }
    TPanel* Panel1 = nullptr;
    bool created = false;
};

class TUndescribedForm : public TForm {
    VX_CLASS(TUndescribedForm, TForm)
    using TForm::TForm;
};

} // namespace

// The class info lists FormCreate and Panel1 by name, the names the description text in the test
// below refers to.
const TClassInfo& TDescribedForm::StaticClass() {
    static const TClassInfo info = ClassOf<TDescribedForm>("TDescribedForm")
                                       .Methods({Method("FormCreate", &TDescribedForm::FormCreate)})
                                       .Fields({Field("Panel1", &TDescribedForm::Panel1)});
    return info;
}

VX_PLAIN_CLASS_INFO(TUndescribedForm)

class Forms : public FormsTest {
protected:
    // The shown form made here is the one the tests call main; the description test checks that it
    // is still the application's main form after a failed CreateForm.
    void SetUp() override {
        FormsTest::SetUp();
        gLog.clear();
        main = MakeForm({50, 50, 250, 150});
        main->Show();
        Settle();
    }
    TForm* main = nullptr;
};

// Each case builds a new dialog, so a dialog hidden or closed in one case does not affect the
// next.
TEST_F(Forms, ModalLoopEndsWithItsResultAndGivesBackTheOtherForms) {
    struct Case {
        const char* how;
        std::function<void(TForm*)> end;
        TModalResult expected;
    };
    const Case cases[] = {
        {"ModalResult", [](TForm* f) { f->SetModalResult(mrYes); }, mrYes},
        {"Close", [](TForm* f) { f->Close(); }, mrCancel},
        {"Hide", [](TForm* f) { f->Hide(); }, mrCancel},
        {"WM_CLOSE", [](TForm* f) { PostMessageA(f->Handle(), WM_CLOSE, 0, 0); }, mrCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        TForm* dlg = MakeForm({300, 300, 400, 350});
        LogActivation(main, "main");
        gLog.clear();
        bool mainDisabled = false, dlgActive = false;
        // The timer fires inside the modal loop, so the state read here is the state while the
        // dialog is up; the references stay valid because ShowModal returns only after this runs.
        After(100, [&] {
            mainDisabled = !IsWindowEnabled(main->Handle());
            dlgActive = dlg->Active();
            c.end(dlg);
        });
        const DWORD start = GetTickCount();
        EXPECT_EQ(dlg->ShowModal(), c.expected);
        // GetTickCount follows the headless virtual clock, which must have reached the timer's 100
        // milliseconds before the loop could end.
        EXPECT_GE(GetTickCount() - start, 100u) << "the loop waited for the timer";
        EXPECT_TRUE(mainDisabled);
        EXPECT_TRUE(dlgActive);
        EXPECT_FALSE(dlg->Visible());
        EXPECT_TRUE(IsWindowEnabled(main->Handle()));
        EXPECT_TRUE(main->Active());
        // Main is deactivated once when the dialog takes over and activated once when it goes,
        // with nothing in between.
        EXPECT_EQ(gLog, (std::vector<std::string>{"main deactivate", "main activate"}));
        // The point (310, 310) lies inside the dialog's rectangle, so seeing the desktop colour
        // there means the dialog was really removed.
        EXPECT_EQ(ScreenPixel(310, 310), GetSysColor(COLOR_BACKGROUND)) << "the dialog is gone from the screen";
    }
}

TEST_F(Forms, ModalFormThatRefusesToCloseKeepsItsLoop) {
    TForm* dlg = MakeForm({300, 300, 400, 350});
    int asked = 0;
    // The first query is refused and later ones allowed: asked becomes 1, so canClose is false; at
    // 2 it is true.
    dlg->SetOnCloseQuery([&](TObject*, bool& canClose) { canClose = ++asked > 1; });
    // A refused close query leaves the modal result unset, so the loop goes on and the second
    // result, mrAbort, is the one ShowModal returns.
    After(100, [&] { dlg->SetModalResult(mrOk); });
    After(200, [&] {
        EXPECT_TRUE(dlg->Visible()) << "the first refusal keeps the form up";
        dlg->SetModalResult(mrAbort);
    });
    EXPECT_EQ(dlg->ShowModal(), mrAbort);
    EXPECT_EQ(asked, 2);
    EXPECT_THROW(main->ShowModal(), EInvalidOperation) << "a visible form cannot become modal";
}

// The destroyed counter is shared by all cases, so each case measures only its own change against
// destroyedBefore.
TEST_F(Forms, CloseActsAsOnCloseSays) {
    struct Case {
        TCloseAction action;
        bool visible, iconic, freed;
    };
    const Case cases[] = {
        {caHide, false, false, false},
        {caNone, true, false, false},
        {caMinimize, true, true, false},
        {caFree, false, false, true},
    };
    int destroyed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.action));
        TForm* f = MakeForm({300, 50, 400, 100});
        const int destroyedBefore = destroyed;
        f->SetOnClose([action = c.action](TObject*, TCloseAction& a) { a = action; });
        f->SetOnDestroy([&](TObject*) { ++destroyed; });
        f->Show();
        Settle();
        const int forms = Screen->FormCount();
        f->Close();
        Settle();
        EXPECT_EQ(destroyed - destroyedBefore, c.freed ? 1 : 0);
        EXPECT_EQ(Screen->FormCount(), forms - (c.freed ? 1 : 0));
        // A freed form is not touched again, so its state checks are skipped.
        if (c.freed) continue;
        EXPECT_EQ(f->Visible(), c.visible);
        EXPECT_EQ(bool(IsIconic(f->Handle())), c.iconic);
        EXPECT_FALSE(Application->Terminated()) << "only the main form ends the application";
    }
    // A refused close query leaves everything as it was.
    TForm* f = MakeForm({300, 50, 400, 100});
    f->Show();
    f->SetOnCloseQuery([](TObject*, bool& canClose) { canClose = false; });
    bool closed = false;
    f->SetOnClose([&](TObject*, TCloseAction&) { closed = true; });
    f->Close();
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(closed);
    // Shutdown frees the forms still alive: the three from the caHide, caNone and caMinimize cases
    // plus the one freed earlier make 4; the last form has no OnDestroy handler.
    Application->Shutdown();
    EXPECT_EQ(destroyed, 4) << "the rest hear OnDestroy when the application ends";
}

// Run shows the hidden main form, as the 50-millisecond check sees; the first WM_CLOSE is refused
// through caNone, and only the second one, at 200, ends Run.
TEST_F(Forms, ClosingTheMainFormEndsRun) {
    main->Hide();
    int closes = 0;
    main->SetOnClose([&](TObject*, TCloseAction& a) {
        if (++closes == 1) a = caNone;  // the first close is refused
    });
    bool shownByRun = false;
    After(50, [&] { shownByRun = main->Visible(); });
    After(100, [&] { PostMessageA(main->Handle(), WM_CLOSE, 0, 0); });
    After(200, [&] { PostMessageA(main->Handle(), WM_CLOSE, 0, 0); });
    Application->Run();
    EXPECT_TRUE(shownByRun);
    EXPECT_EQ(closes, 2);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_GE(GetTickCount(), 200u);
}

TEST_F(Forms, ActivationFollowsTheActiveWindow) {
    TForm* other = MakeForm({300, 50, 400, 100});
    other->Show();
    Settle();
    LogActivation(main, "main");
    LogActivation(other, "other");
    int appDeactivations = 0, appActivations = 0;
    Application->SetOnDeactivate([&](TObject*) { ++appDeactivations; });
    Application->SetOnActivate([&](TObject*) { ++appActivations; });
    ASSERT_EQ(Screen->ActiveForm(), other);

    // The point (60, 60) lies inside main, whose rectangle starts at (50, 50), so the click
    // activates main.
    InjectMouseButton({60, 60}, 0, true);
    InjectMouseButton({60, 60}, 0, false);
    Settle();
    EXPECT_EQ(gLog, (std::vector<std::string>{"other deactivate", "main activate"}));
    EXPECT_EQ(Screen->ActiveForm(), main);
    EXPECT_TRUE(main->Active());
    EXPECT_FALSE(other->Active());
    EXPECT_EQ(appDeactivations, 0) << "moving between our own forms keeps the application active";

    // A window that is not one of our forms takes the activation: the application goes inactive.
    HWND foreign = CreateWindowExA(0, "foreign", WS_POPUP | WS_VISIBLE, 600, 600, 10, 10, nullptr, DefWindowProcA);
    // Giving the activation to a window that belongs to no form makes the application inactive and
    // leaves the screen with no active form.
    SetActiveWindow(foreign);
    EXPECT_EQ(appDeactivations, 1);
    EXPECT_FALSE(Application->Active());
    EXPECT_EQ(Screen->ActiveForm(), nullptr);
    // Showing one of the forms again activates the application, once.
    main->Show();
    EXPECT_EQ(appActivations, 1);
    DestroyWindow(foreign);
}

TEST_F(Forms, FrameAndStayOnTopMapToWindowStyles) {
    struct Case {
        TFormBorderStyle border;
        DWORD present, absent, exPresent;
    };
    const Case cases[] = {
        {bsNone, WS_POPUP, WS_CAPTION | WS_THICKFRAME, 0},
        {bsSingle, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, WS_THICKFRAME | WS_POPUP, 0},
        {bsSizeable, WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX, WS_POPUP, 0},
        {bsDialog, WS_CAPTION | WS_SYSMENU, WS_MINIMIZEBOX | WS_THICKFRAME, 0},
        {bsToolWindow, WS_CAPTION, WS_THICKFRAME, WS_EX_TOOLWINDOW},
        {bsSizeToolWin, WS_CAPTION | WS_THICKFRAME, 0, WS_EX_TOOLWINDOW},
    };
    // The style bits are read back from the window handle, so each case tests what actually
    // reached the window, not only the property.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.border));
        TForm* f = MakeForm({300, 50, 400, 100});
        f->SetBorderStyle(c.border);
        const DWORD style = DWORD(GetWindowLongA(f->Handle(), GWL_STYLE));
        EXPECT_EQ(style & c.present, c.present);
        EXPECT_EQ(style & c.absent, 0u);
        EXPECT_EQ(DWORD(GetWindowLongA(f->Handle(), GWL_EXSTYLE)) & c.exPresent, c.exPresent);
        // No border style makes a form a child window.
        EXPECT_EQ(style & WS_CHILD, 0u);
    }
    // The point (310, 60) lies inside this form's rectangle; showing main afterwards must not push
    // the stay-on-top form below it.
    TForm* top = MakeForm({300, 50, 400, 100});
    top->SetFormStyle(fsStayOnTop);
    top->Show();
    main->Show();
    Settle();
    EXPECT_TRUE(GetWindowLongA(top->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(WindowFromPoint({310, 60}), top->Handle()) << "activating another form does not cover it";
}

TEST_F(Forms, ScreenCentredWhenFirstShownThenWhereTheUserLeftIt) {
    TForm* f = MakeForm({0, 0, 200, 100});
    f->SetPosition(poScreenCenter);
    f->Show();
    Settle();
    // Centring uses integer halves of the free space: on a screen 1000 pixels wide the form's Left
    // is (1000 - 200) / 2 = 400.
    EXPECT_EQ(f->Left(), (Screen->Width() - 200) / 2);
    EXPECT_EQ(f->Top(), (Screen->Height() - 100) / 2);
    EXPECT_EQ(ScreenPixel(f->Left() + 1, f->Top() + 1), GetSysColor(COLOR_BTNFACE));
    // The injected move is what updates Left and Top; hiding and showing afterwards keep that
    // place instead of centring the form again.
    InjectMoved(f->Handle(), {30, 40});
    EXPECT_EQ(f->Left(), 30) << "a moved window tells its form";
    f->Hide();
    f->Show();
    EXPECT_EQ(f->Left(), 30);
    EXPECT_EQ(f->Top(), 40);
}

TEST_F(Forms, TabMovesTheFocusAndEscapeReachesTheCancelControl) {
    auto* a = new TFocusBox(main, {10, 10, 30, 30});
    auto* b = new TFocusBox(main, {40, 10, 60, 30});
    auto* panel = new TPanel(main);
    panel->SetBounds(70, 10, 120, 60);
    panel->SetParent(main);
    auto* c = new TFocusBox(panel, {5, 5, 25, 25});
    auto* cancel = new TCancelAnswer(panel);
    // Focus starts on a, so the first Tab goes to b and the second into the panel to c, in the
    // order the boxes were made.
    main->SetActiveControl(a);
    Settle();
    ASSERT_TRUE(a->Focused());
    auto key = [](int vk) {
        InjectKey(vk, true);
        InjectKey(vk, false);
        Settle();
    };
    key(VK_TAB);
    EXPECT_TRUE(b->Focused());
    key(VK_TAB);
    EXPECT_TRUE(c->Focused()) << "the tab order goes into the panel";
    EXPECT_EQ(main->ActiveControl(), c);
    // Shift is held down around the Tab, so the move goes backwards from c to b.
    InjectKey(VK_SHIFT, true);
    key(VK_TAB);
    InjectKey(VK_SHIFT, false);
    EXPECT_TRUE(b->Focused());
    // The Escape is sent while b has the focus, yet reaches the windowless control nested in the
    // panel.
    key(VK_ESCAPE);
    EXPECT_EQ(cancel->escapes, 1) << "Escape is offered to every control of the form, nested ones too";
}

TEST_F(Forms, FormMadeInCodeShowsAndFocusesItsFirstTabStop) {
    // Made with new, as a program builds a window in code: no description is read.
    auto* f = new TForm(Application);
    f->SetBorderStyle(bsNone);
    f->SetBounds(300, 200, 100, 60);
    f->SetColor(clRed);
    auto* panel = new TPanel(f);  // not a tab stop
    panel->SetBounds(0, 0, 100, 20);
    panel->SetParent(f);
    auto* second = new TFocusBox(f, {50, 30, 70, 50});
    auto* first = new TFocusBox(f, {10, 30, 30, 50});
    // second was made before first, so without this tab order first would not be the first tab
    // stop; the panel is left out since it takes no focus.
    first->SetTabOrder(0);
    f->Show();
    Settle();
    ASSERT_TRUE(f->HandleAllocated());
    EXPECT_TRUE(IsWindowVisible(f->Handle()));
    // The point (340, 225) lies in the form below the panel and between the two boxes, so it shows
    // the form's own red.
    EXPECT_EQ(ScreenPixel(340, 225), COLORREF(RGB(255, 0, 0))) << "the form is on the screen";
    EXPECT_TRUE(first->Focused()) << "activation focuses the first tab stop";
    EXPECT_EQ(f->ActiveControl(), first);
    // Back to the form after another one was active: the focus is where the user left it.
    second->SetFocus();
    main->Show();
    Settle();
    f->Show();
    Settle();
    EXPECT_TRUE(second->Focused());
}

TEST_F(Forms, FormWithoutTabStopsKeepsTheFocus) {
    TForm* f = MakeForm({300, 200, 400, 260});
    f->Show();
    Settle();
    // With no control able to take the focus, the form's own window keeps it.
    EXPECT_EQ(GetFocus(), f->Handle());
}

TEST_F(Forms, DescriptionMakesTheFormWithItsComponentsAndHandlers) {
    static const char text[] =
        "object DescribedForm: TDescribedForm\n"
        "  Caption = 'Described'\n"
        "  ClientWidth = 220\n"
        "  ClientHeight = 110\n"
        "  Color = clRed\n"
        "  Position = poScreenCenter\n"
        "  OnCreate = FormCreate\n"
        "  object Panel1: TPanel\n"
        "    Left = 10\n"
        "    Top = 10\n"
        "    Width = 50\n"
        "    Height = 20\n"
        "  end\n"
        "end\n";
    // The description is registered under a name before CreateForm, which looks it up from the
    // form class.
    RegisterDescription("described.vxform", text);
    TDescribedForm* f = nullptr;
    // CreateForm writes the new form into the pointer it is given, which is why f starts as null
    // and is checked afterwards.
    Application->CreateForm(f);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->created) << "OnCreate runs after the components exist";
    ASSERT_NE(f->Panel1, nullptr);
    EXPECT_EQ(f->Panel1->Parent(), f);
    EXPECT_EQ(f->Caption(), "Described");
    EXPECT_FALSE(f->Visible()) << "forms are made hidden";
    f->Show();
    Settle();
    // The expected origin is the centred position for the described client size; (100, 80) lies
    // outside the panel and (30, 20) inside it.
    const int x = (Screen->Width() - 220) / 2, y = (Screen->Height() - 110) / 2;
    EXPECT_EQ(ScreenPixel(x + 100, y + 80), RGB(255, 0, 0));
    EXPECT_EQ(ScreenPixel(x + 30, y + 20), GetSysColor(COLOR_BTNFACE)) << "the panel shows";
    EXPECT_EQ(GetWindowTextA(f->Handle()), "Described");

    // A form class without a description is refused, and nothing of it stays.
    const int forms = Screen->FormCount();
    // The pointer starts non-null so the test can see CreateForm set it to null when it throws.
    TUndescribedForm* u = reinterpret_cast<TUndescribedForm*>(1);
    // With no description registered for this class, CreateForm throws EResNotFound and leaves the
    // form count and the main form as they were.
    EXPECT_THROW(Application->CreateForm(u), EResNotFound);
    EXPECT_EQ(u, nullptr);
    EXPECT_EQ(Screen->FormCount(), forms);
    EXPECT_EQ(Application->MainForm(), main);
}

TEST_F(Forms, FormWithoutCaptionShowsTheApplicationTitle) {
    // An empty caption makes the window text fall back to the application title; setting a caption
    // replaces it.
    Application->SetTitle("Title of the program");
    EXPECT_EQ(GetWindowTextA(main->Handle()), "Title of the program");
    main->SetCaption("Own caption");
    EXPECT_EQ(GetWindowTextA(main->Handle()), "Own caption");
}

TEST_F(Forms, ScreenFindsTheControlAtAPoint) {
    auto* panel = new TPanel(main);
    panel->SetBounds(10, 10, 60, 40);
    panel->SetParent(main);
    auto* inside = new TCancelAnswer(main);
    inside->SetBounds(100, 10, 20, 20);
    Settle();
    // The screen points add main's offset of 50: (70, 70) is 20 in from the panel's corner at
    // main's (10, 10).
    EXPECT_EQ(Screen->ControlAtPos({50 + 20, 50 + 20}), panel);
    EXPECT_EQ(Screen->ControlAtPos({50 + 105, 50 + 15}), inside);
    // The windowless control is found by ControlAtPos, while FindVCLWindow reports only the
    // windowed control under it, here the form.
    EXPECT_EQ(FindVCLWindow({50 + 105, 50 + 15}), main);
    EXPECT_EQ(Screen->ControlAtPos({50 + 150, 50 + 80}), main);
    EXPECT_EQ(Screen->ControlAtPos({900, 700}), nullptr);
    // The panel's client origin is main's 50 plus its own left of 10.
    EXPECT_EQ(panel->ClientToScreen({0, 0}).x, 60);
}

TEST_F(Forms, TimerFiresInVirtualTimeNeverEarly) {
    auto* timer = new TTimer(main);
    int ticks = 0;
    timer->SetInterval(100);
    timer->SetOnTimer([&](TObject*) { ++ticks; });
    // The first tick comes after exactly 100 virtual milliseconds; 250 more reach 350, passing 200
    // and 300, for 3 ticks in all.
    Headless().Advance(99);
    EXPECT_EQ(ticks, 0);
    Headless().Advance(1);
    EXPECT_EQ(ticks, 1);
    Headless().Advance(250);
    EXPECT_EQ(ticks, 3);
    // A new interval restarts the wait from now: 49 milliseconds give nothing, the 50th gives the
    // fourth tick.
    timer->SetInterval(50);  // starts the wait over
    Headless().Advance(49);
    EXPECT_EQ(ticks, 3);
    Headless().Advance(1);
    EXPECT_EQ(ticks, 4);
    timer->SetEnabled(false);
    Headless().Advance(500);
    EXPECT_EQ(ticks, 4);
    timer->SetInterval(0);
    timer->SetEnabled(true);
    Headless().Advance(500);
    EXPECT_EQ(ticks, 4) << "an interval of 0 never fires";
    // A handler may free its own timer.
    timer->SetInterval(10);
    // The handler deletes its own timer, so only one more tick arrives although the 100
    // milliseconds would cover ten intervals.
    timer->SetOnTimer([&](TObject*) {
        ++ticks;
        delete timer;
    });
    Headless().Advance(100);
    EXPECT_EQ(ticks, 5);
}

TEST_F(Forms, MinimizeTakesEveryFormOffTheScreenAndRestoreBringsThemBack) {
    TForm* other = MakeForm({300, 50, 400, 100}, clRed);
    other->Show();
    main->Show();
    Settle();
    int minimized = 0, restored = 0;
    Application->SetOnMinimize([&](TObject*) { ++minimized; });
    Application->SetOnRestore([&](TObject*) { ++restored; });
    // Minimising takes both forms off the screen, so both points show the desktop colour.
    Application->Minimize();
    Settle();
    EXPECT_EQ(ScreenPixel(60, 60), GetSysColor(COLOR_BACKGROUND));
    EXPECT_EQ(ScreenPixel(310, 60), GetSysColor(COLOR_BACKGROUND));
    EXPECT_EQ(main->WindowState(), wsMinimized);
    // A second Minimize while already minimised does not fire OnMinimize again, so the count stays
    // 1.
    Application->Minimize();
    EXPECT_EQ(minimized, 1);
    // Restore puts both forms back with their own colours and activates the form that was active
    // before.
    Application->Restore();
    Settle();
    EXPECT_EQ(ScreenPixel(60, 60), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(ScreenPixel(310, 60), RGB(255, 0, 0));
    EXPECT_EQ(main->WindowState(), wsNormal);
    EXPECT_TRUE(main->Active()) << "the form active before is active again";
    EXPECT_EQ(restored, 1);
}
