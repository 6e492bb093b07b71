/*
 * Runs the program-wide TApplication. It drives the message loop, tracks the main form, keeps
 * track of activation across the application's forms, minimises and restores all forms together,
 * and handles hover hints. For hints, a mouse hook reports the control under the pointer to
 * MouseControlChanged, which starts a one-shot timer. When the timer fires, ShowHintNow builds a
 * THintInfo, lets the control and OnShowHint change it, and shows it in a hint window made on
 * demand; a second timer hides it again. Dispatch hides a pending or showing hint when a message
 * ends it. Forms report activation, deactivation and destruction through the private Form*
 * methods.
 */
#include "host/forms/Application.h"
#include "host/ClassInfo.h"
#include "host/controls/TimerWindow.h"
#include "host/dialogs/MessageDialogs.h"
#include "host/forms/Screen.h"
#include "platform/GdiRect.h"

#include <algorithm>
#include <memory>

// The pointer is const and cannot be reseated; the object it points to can still change.
TApplication* const Application = new TApplication(nullptr);

namespace {
// How far below the pointer's hot spot a hint appears: below the arrow.
constexpr int kCursorHeight = 20;
} // namespace

VX_PLAIN_CLASS_INFO(TApplication)

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner), FHintWindowClass(&THintWindow::StaticClass()) {}

// The destructor frees the owned forms and the hint window through Shutdown.
TApplication::~TApplication() { Shutdown(); }

// Resetting the flag and the code lets Run loop again after an earlier run ended.
void TApplication::Initialize() {
    FTerminated = false;
    FExitCode = 0;
    HookMouse();
}

// Idempotent through FHooked: every entry point calls it, so the hook is set by whichever of them
// runs first.
void TApplication::HookMouse() {
    if (FHooked) return;
    FHooked = true;
    SetMouseControlHook([this](TControl* c) { MouseControlChanged(c); });
}

// Only windows that already exist are retitled here; forms whose window is made later read the
// title through WindowTitle in CreateParams.
void TApplication::SetTitle(const std::string& Value) {
    FTitle = Value;
    // Forms without a caption of their own show the title.
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TCustomForm* f = Screen->Forms(i);
        if (f->Caption().empty() && f->HandleAllocated()) SetWindowTextA(f->Handle(), FTitle.c_str());
    }
}

// ---- forms -------------------------------------------------------------------------------

TCustomForm* TApplication::CreateFormStart(const TClassInfo& FormClass) {
    HookMouse();
    if (!IsFormClass(FormClass) || !FormClass.create)
        throw EInvalidOperation(FormClass.name + " is not a form class that can be created");
    // Made with the application as owner; the unique_ptr frees the object if the class turns out
    // not to make a form.
    std::unique_ptr<TObject> made(FormClass.create(this));
    auto* form = dynamic_cast<TCustomForm*>(made.get());
    if (!form) throw EInvalidOperation(FormClass.name + " did not create a form");
    made.release();
    return form;
}

// If reading the description fails, the form is deleted and the error rethrown, so the template
// CreateForm clears its reference. A form becomes the main form only after it loads successfully.
void TApplication::CreateFormFinish(TCustomForm* Form) {
    try {
        Form->LoadFromDescription();
    } catch (...) {
        delete Form;
        throw;
    }
    if (!FMainForm) FMainForm = Form;
}

TCustomForm* TApplication::CreateForm(const TClassInfo& FormClass) {
    TCustomForm* form = CreateFormStart(FormClass);
    CreateFormFinish(form);
    return form;
}

void TApplication::FormDestroyed(TCustomForm* Form) {
    // Drops the hint control when it is this form or lies inside it, so no pointer to a freed
    // control is kept.
    if (Form == FHintControl || (FHintControl && Form->ContainsControl(FHintControl))) SetHintControl(nullptr);
    if (Form != FMainForm) return;
    FMainForm = nullptr;
    // The program cannot go on without its main window.
    if (FRunning) Terminate();
}

// The free notifications registered in SetHintControl arrive here and clear the matching pointers.
void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    if (AComponent == FMainForm) FMainForm = nullptr;
    if (AComponent == FHintControl) FHintControl = nullptr, StopHintTimer(), HideHint();
}

void TApplication::Shutdown() {
    // Hints go first, so that no hint refers to a control about to be freed.
    CancelHint();
    FHintWindow.reset();
    // Every form hears OnDestroy while all of them still exist.
    for (int i = ComponentCount() - 1; i >= 0; --i)
        if (auto* f = dynamic_cast<TCustomForm*>(Components(i))) f->BeforeDestruction();
    DestroyComponents();
    FMainForm = nullptr;
}

// ---- the message loop --------------------------------------------------------------------

void TApplication::Dispatch(const MSG& Msg) {
    // Checked only while a hint is pending or up: the hint window judges the message when it
    // exists, otherwise EndsHint does. Clearing FHintRecent makes the next hint wait the full
    // pause.
    if ((FHintTimer || HintShowing()) && (FHintWindow ? FHintWindow->IsHintMsg(Msg) : EndsHint(Msg))) {
        HideHint();
        FHintRecent = false;
    }
    TranslateMessage(&Msg);
    DispatchMessageA(&Msg);
}

void TApplication::ProcessMessages() {
    HookMouse();
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // WM_QUIT ends the loop and records its code, leaving later messages queued; unlike
        // HandleMessage, an exception thrown here reaches the caller.
        if (msg.message == WM_QUIT) {
            FTerminated = true;
            FExitCode = int(msg.wParam);
            return;
        }
        Dispatch(msg);
    }
}

void TApplication::HandleMessage() {
    HookMouse();
    MSG msg;
    // GetMessageA returns zero for WM_QUIT, whose wParam carries the exit code.
    if (!GetMessageA(&msg, nullptr, 0, 0)) {
        FTerminated = true;
        FExitCode = int(msg.wParam);
        return;
    }
    try {
        Dispatch(msg);
    } catch (const Exception&) {
        HandleException(this);
    }
}

void TApplication::HandleException(TObject* Sender) {
    try {
        // Rethrowing the exception being handled is how its type is found, which is why this must
        // run inside a catch block; with none active, throw; calls std::terminate.
        throw;
    } catch (const Exception& e) {
        if (FOnException) FOnException(Sender, e);
        else MessageDlg(e.Message(), mtError, {mbOK});
    }
}

void TApplication::Run() {
    HookMouse();
    FRunning = true;
    // The guard clears FRunning on any exit, exceptions included, so FormDestroyed ends the
    // program only while the loop runs.
    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } running{FRunning};
    // If Terminate came before Run, the main form is not shown and the loop does not run.
    if (FMainForm && !FTerminated) FMainForm->Show();
    while (!FTerminated) HandleMessage();
}

void TApplication::Terminate() { FTerminated = true; }

// Only windows this call minimises are recorded, so Restore brings back just those, along with the
// window that was active.
void TApplication::Minimize() {
    if (FMinimized) return;
    FMinimized = true;
    CancelHint();
    FMinimizedWindows.clear();
    FActiveBeforeMinimize = GetActiveWindow();
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TCustomForm* f = Screen->Forms(i);
        if (f->HandleAllocated() && f->Visible() && !IsIconic(f->Handle())) {
            FMinimizedWindows.push_back(f->Handle());
            ShowWindow(f->Handle(), SW_MINIMIZE);
        }
    }
    if (FOnMinimize) FOnMinimize(this);
}

void TApplication::Restore() {
    if (!FMinimized) return;
    FMinimized = false;
    // Moved out first; the clear leaves the member empty, since a moved-from vector's contents are
    // unspecified.
    const std::vector<HWND> windows = std::move(FMinimizedWindows);
    FMinimizedWindows.clear();
    for (HWND h : windows)
        if (IsWindow(h)) ShowWindow(h, SW_RESTORE);
    // The window that was active before comes back to the front: a modal form over its owner.
    if (IsWindow(FActiveBeforeMinimize) && IsWindowVisible(FActiveBeforeMinimize))
        SetActiveWindow(FActiveBeforeMinimize);
    if (FOnRestore) FOnRestore(this);
}

// ---- activation --------------------------------------------------------------------------

void TApplication::FormActivated(TCustomForm*) {
    // OnActivate fires only when the application goes from inactive to active, not for each form.
    if (FActive) return;
    FActive = true;
    if (FOnActivate) FOnActivate(this);
}

// Next is the window gaining activation; when it belongs to one of the application's forms, the
// application stays active and OnDeactivate does not fire.
void TApplication::FormDeactivated(TCustomForm*, HWND Next) {
    CancelHint();
    // Activation moving between our own forms keeps the application active.
    if (Next && FindControl(Next) && IsFormClass(FindControl(Next)->ClassType())) return;
    if (!FActive) return;
    FActive = false;
    if (FOnDeactivate) FOnDeactivate(this);
}

// ---- hints -------------------------------------------------------------------------------

void TApplication::SetShowHint(bool Value) {
    if (FShowHint == Value) return;
    FShowHint = Value;
    // The hint window is made again, of the class then in force, when hints come back.
    CancelHint();
    FHintWindow.reset();
}

void TApplication::SetHintWindowClass(const TClassInfo& Value) {
    // Rejecting classes without a factory guarantees that ShowHintNow can create a window of the
    // class.
    if (!Value.InheritsFrom(THintWindow::StaticClass()) || !Value.create)
        throw EInvalidOperation(Value.name + " is not a hint window class");
    FHintWindowClass = &Value;
}

bool TApplication::HintShowing() const {
    return FHintWindow && FHintWindow->HandleAllocated() && FHintWindow->Visible();
}

void TApplication::StartHintTimer(int Ms, void (TApplication::*Then)()) {
    StopHintTimer();
    // One-shot: the callback stops the timer before calling Then. A zero or negative delay becomes
    // 1 ms.
    FHintTimer = StartWindowTimer(UINT(Ms > 0 ? Ms : 1), [this, Then] {
        StopHintTimer();
        (this->*Then)();
    });
}

void TApplication::StopHintTimer() {
    StopWindowTimer(FHintTimer);
    FHintTimer = 0;
}

void TApplication::HideHint() {
    StopHintTimer();
    // The handle goes, but the window object stays for reuse. FHintDone is set whenever there is a
    // hint control, so that control shows no hint again until SetHintControl clears the flag.
    if (FHintWindow) FHintWindow->ReleaseHandle();
    FHintDone = FHintControl != nullptr;
}

void TApplication::CancelHint() {
    HideHint();
    FHintRecent = false;
    SetHintControl(nullptr);
}

// Clearing the hint control first stops MouseControlChanged from returning early for the same
// control, and marking the hint recent brings the new hint after the short pause.
void TApplication::HintChanged(TControl* Control) {
    if (!Control || Control != FHintControl) return;
    if (HintShowing()) FHintLeftAt = GetTickCount(), FHintRecent = true;
    HideHint();
    SetHintControl(nullptr);
    MouseControlChanged(Control);
}

void TApplication::SetHintControl(TControl* Control) {
    if (FHintControl == Control) return;
    if (FHintControl) FHintControl->RemoveFreeNotification(this);
    FHintControl = Control;
    FHintDone = false;
    if (Control) Control->FreeNotification(this);
}

void TApplication::MouseControlChanged(TControl* Control) {
    if (Control == FHintControl) return;
    if (HintShowing()) FHintLeftAt = GetTickCount(), FHintRecent = true;
    HideHint();
    SetHintControl(Control);
    if (!Control || !FShowHint || !Control->ShowHint() || Control->Hint().empty()) return;
    // Moving on from a hint to the next control shows its hint almost at once.
    const bool recent = FHintRecent && GetTickCount() - FHintLeftAt < DWORD(std::max(FHintPause, 0));
    StartHintTimer(recent ? FHintShortPause : FHintPause, &TApplication::ShowHintNow);
}

void TApplication::ShowHintNow() {
    TControl* c = FHintControl;
    // The timer can fire after the control was hidden or its hint already shown.
    if (!c || FHintDone || !FShowHint || !c->Showing()) return;
    POINT cursor{};
    GetCursorPos(&cursor);
    THintInfo info;
    info.HintControl = c;
    info.HintWindowClass = FHintWindowClass;
    info.HintPos = {cursor.x, cursor.y + kCursorHeight};
    info.HintMaxWidth = Screen->Width();
    info.HintColor = FHintColor;
    info.CursorRect = c->ClientRect();
    info.CursorPos = c->ScreenToClient(cursor);
    info.HideTimeout = FHintHidePause;
    info.HintStr = c->Hint();
    // A nonzero answer from the control cancels the hint.
    if (c->Perform(CM_HINTSHOW, 0, LPARAM(&info)) != 0) return;
    bool canShow = true;
    if (FOnShowHint) FOnShowHint(info.HintStr, canShow, info);
    // A handler may have moved the hint to another control meanwhile.
    if (!canShow || info.HintStr.empty() || FHintControl != c) return;
    // A missing or invalid class from the control or handler falls back to the application's
    // class.
    const TClassInfo* cls = info.HintWindowClass ? info.HintWindowClass : FHintWindowClass;
    if (!cls->InheritsFrom(THintWindow::StaticClass()) || !cls->create) cls = FHintWindowClass;
    // A window of another class is dropped and made again with the class now asked for.
    if (FHintWindow && &FHintWindow->ClassType() != cls) {
        FHintWindow.reset();
    }
    if (!FHintWindow) {
        std::unique_ptr<TObject> made(cls->create(nullptr));
        auto* window = dynamic_cast<THintWindow*>(made.get());
        if (!window) return;
        made.release();
        FHintWindow.reset(window);
    }
    FHintWindow->SetColor(info.HintColor);
    // CalcHintRect is offset by HintPos to place the hint on screen.
    RECT r = FHintWindow->CalcHintRect(info.HintMaxWidth, info.HintStr, info.HintData);
    OffsetRect(&r, info.HintPos.x, info.HintPos.y);
    FHintWindow->ActivateHintData(r, info.HintStr, info.HintData);
    // A HideTimeout of 0 keeps the hint up until something else hides it.
    if (info.HideTimeout > 0) StartHintTimer(info.HideTimeout, &TApplication::HideHint);
}
