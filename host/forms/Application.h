// TApplication: the program's message loop, its main form, its title, its activation, and the
// hints that appear when the pointer rests on a control.
#pragma once
#include "host/forms/Form.h"
#include "host/Exceptions.h"
#include "host/forms/HintWindow.h"

#include <memory>
#include <cstdint>

// What the application is about to show as a hint; a control (CM_HINTSHOW, LParam pointing
// here) or OnShowHint may change it.
struct THintInfo {
    TControl* HintControl = nullptr;
    const TClassInfo* HintWindowClass = nullptr;
    POINT HintPos{};          // screen position of the hint's top-left corner
    int HintMaxWidth = 0;     // where lines break
    TColor HintColor = clInfoBk;
    RECT CursorRect{};        // the control's rectangle, in its own coordinates
    POINT CursorPos{};        // the pointer, in the control's coordinates
    int ReshowTimeout = 0;
    int HideTimeout = 0;      // milliseconds until the hint goes by itself; 0 keeps it
    std::string HintStr;
    void* HintData = nullptr;
};

using TShowHintEvent = TEvent<void(std::string& HintStr, bool& CanShow, THintInfo& HintInfo)>;
using TExceptionEvent = TEvent<void(TObject* Sender, const Exception& E)>;

class TApplication : public TComponent {
    VX_CLASS(TApplication, TComponent)

    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    // Prepares a run: the loop is not terminated and the hint machinery listens to the mouse.
    void Initialize();
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& Value);

    // Makes a form of class T from its description, owned by the application; Reference holds
    // it before OnCreate runs. The first form made is the main form. On an error Reference is
    // nullptr, nothing is left behind and the error passes on.
    template <class T>
    void CreateForm(T*& Reference) {
        Reference = nullptr;
        TCustomForm* made = CreateFormStart(T::StaticClass());
        Reference = static_cast<T*>(made);
        try {
            CreateFormFinish(made);
        } catch (...) {
            Reference = nullptr;
            throw;
        }
    }
    TCustomForm* CreateForm(const TClassInfo& FormClass);
    TCustomForm* MainForm() const { return FMainForm; }

    // Shows the main form and handles messages until Terminate.
    void Run();
    // Handles every message that is waiting, without waiting for more.
    void ProcessMessages();
    // Waits for one message and handles it. A framework error (Exception) raised while the
    // message is handled goes to HandleException, so that the loop, and the program, go on.
    void HandleMessage();
    // Reports the framework error being handled (call it inside a catch block): to OnException
    // when one is set, else in an error message box. Errors of other kinds pass on.
    void HandleException(TObject* Sender);
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // What the program should return: the code of the WM_QUIT that ended the loop (128 + the
    // signal's number when SIGINT or SIGTERM ended it on the desktop), else 0.
    int ExitCode() const { return FExitCode; }
    // Frees the forms and components the application owns, the last made first, each form
    // hearing OnDestroy first; the end of a program does this.
    void Shutdown();

    void Minimize();
    void Restore();
    bool Minimized() const { return FMinimized; }
    // One of the application's forms is the active window.
    bool Active() const { return FActive; }

    // Hints.
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value);
    int HintPause() const { return FHintPause; }
    void SetHintPause(int Value) { FHintPause = Value; }
    int HintShortPause() const { return FHintShortPause; }
    void SetHintShortPause(int Value) { FHintShortPause = Value; }
    int HintHidePause() const { return FHintHidePause; }
    void SetHintHidePause(int Value) { FHintHidePause = Value; }
    TColor HintColor() const { return FHintColor; }
    void SetHintColor(TColor Value) { FHintColor = Value; }
    // The class of hint windows; the next hint shown uses it. Only THintWindow and classes
    // derived from it are accepted.
    const TClassInfo& HintWindowClass() const { return *FHintWindowClass; }
    void SetHintWindowClass(const TClassInfo& Value);
    // The window showing the current hint, or nullptr.
    THintWindow* HintWindow() const { return FHintWindow.get(); }
    bool HintShowing() const;
    void CancelHint();
    // The control under the mouse shows another hint now (parts of one control with hints of
    // their own): the current hint goes and the new one comes as if the mouse had moved on.
    void HintChanged(TControl* Control);

    const TShowHintEvent& OnShowHint() const { return FOnShowHint; }
    void SetOnShowHint(const TShowHintEvent& Value) { FOnShowHint = Value; }
    const TNotifyEvent& OnActivate() const { return FOnActivate; }
    void SetOnActivate(const TNotifyEvent& Value) { FOnActivate = Value; }
    const TNotifyEvent& OnDeactivate() const { return FOnDeactivate; }
    void SetOnDeactivate(const TNotifyEvent& Value) { FOnDeactivate = Value; }
    const TNotifyEvent& OnMinimize() const { return FOnMinimize; }
    void SetOnMinimize(const TNotifyEvent& Value) { FOnMinimize = Value; }
    const TNotifyEvent& OnRestore() const { return FOnRestore; }
    void SetOnRestore(const TNotifyEvent& Value) { FOnRestore = Value; }
    const TExceptionEvent& OnException() const { return FOnException; }
    void SetOnException(const TExceptionEvent& Value) { FOnException = Value; }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TCustomForm* CreateFormStart(const TClassInfo& FormClass);
    void CreateFormFinish(TCustomForm* Form);
    void Dispatch(const MSG& Msg);
    void HookMouse();
    void MouseControlChanged(TControl* Control);
    void SetHintControl(TControl* Control);
    void StartHintTimer(int Ms, void (TApplication::*Then)());
    void StopHintTimer();
    void ShowHintNow();
    void HideHint();
    void FormActivated(TCustomForm* Form);
    void FormDeactivated(TCustomForm* Form, HWND Next);
    void FormDestroyed(TCustomForm* Form);

    std::string FTitle;
    TCustomForm* FMainForm = nullptr;
    int FExitCode = 0;
    bool FTerminated = false, FActive = false, FMinimized = false, FRunning = false, FHooked = false;
    std::vector<HWND> FMinimizedWindows;
    HWND FActiveBeforeMinimize = nullptr;
    bool FShowHint = true;
    int FHintPause = 500, FHintShortPause = 50, FHintHidePause = 2500;
    TColor FHintColor = clInfoBk;
    const TClassInfo* FHintWindowClass;
    std::unique_ptr<THintWindow> FHintWindow;
    TControl* FHintControl = nullptr;
    bool FHintDone = false;  // the hint of FHintControl was shown and went; not again until it changes
    std::uintptr_t FHintTimer = 0;
    bool FHintRecent = false;  // a hint was up when the pointer left its control at FHintLeftAt
    DWORD FHintLeftAt = 0;
    TShowHintEvent FOnShowHint;
    TNotifyEvent FOnActivate, FOnDeactivate, FOnMinimize, FOnRestore;
    TExceptionEvent FOnException;
    friend class TCustomForm;
};

extern TApplication* const Application;
