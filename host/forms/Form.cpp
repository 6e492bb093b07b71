/*
 * Implements TCustomForm, the top-level window. It publishes the form's properties to the
 * description reader and writer, creates each form hidden, reads the form's description, then
 * fires OnCreate. It also places a form on first show, runs modal loops, closes and releases
 * forms, and routes activation and dialog keys. Each form registers with Screen for its lifetime
 * and reports its destruction and activation to Application. FReadingDescription holds back any
 * showing until DoCreate. ShowModal, CloseModal, Close and CM_RELEASE share the FModal,
 * FModalResult and FFreeAfterModal state.
 */
#include "host/forms/Form.h"
#include "host/ClassInfo.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionRegistry.h"
#include "host/forms/Application.h"
#include "host/forms/Screen.h"
#include "platform/Backend.h"

#include <algorithm>
#include <memory>

namespace {

// Sends a key or character to every control of a container, deepest last, until one takes it.
bool BroadcastDeep(TWinControl* Parent, TMessage& Message) {
    // Each control gets the message before its own children. Hidden or disabled controls are
    // skipped along with everything inside them. The walk stops at the first nonzero Result.
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        TControl* c = Parent->Controls(i);
        if (!c->Visible() || !c->Enabled()) continue;
        c->WndProc(Message);
        if (Message.Result) return true;
        if (auto* w = dynamic_cast<TWinControl*>(c); w && BroadcastDeep(w, Message)) return true;
    }
    return false;
}

// A copy whose stored predicate always answers false, so the description writer leaves the
// property out.
TPropInfo NotStored(TPropInfo p) {
    p.stored = [](const TObject&) { return false; };
    return p;
}

} // namespace

const TClassInfo& TCustomForm::StaticClass() {
    // Built once, on first use, through a function-local static.
    static const TClassInfo info = [] {
        TClassInfo c = ClassOf<TCustomForm>("TCustomForm").Props({
            Prop("ActiveControl", &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl),
            Prop("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons)
                .Default(TBorderIcons{biSystemMenu, biMinimize, biMaximize}),
            Prop("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle).Default(bsSizeable),
            Prop("ClientWidth", &TControl::ClientWidth, &TControl::SetClientWidth),
            Prop("ClientHeight", &TControl::ClientHeight, &TControl::SetClientHeight),
            Prop("FormStyle", &TCustomForm::FormStyle, &TCustomForm::SetFormStyle).Default(fsNormal),
            Prop("Position", &TCustomForm::Position, &TCustomForm::SetPosition).Default(poDesigned),
            Prop("WindowState", &TCustomForm::WindowState, &TCustomForm::SetWindowState).Default(wsNormal),
            Prop("OnActivate", &TCustomForm::OnActivate, &TCustomForm::SetOnActivate),
            Prop("OnClose", &TCustomForm::OnClose, &TCustomForm::SetOnClose),
            Prop("OnCloseQuery", &TCustomForm::OnCloseQuery, &TCustomForm::SetOnCloseQuery),
            Prop("OnCreate", &TCustomForm::OnCreate, &TCustomForm::SetOnCreate),
            Prop("OnDeactivate", &TCustomForm::OnDeactivate, &TCustomForm::SetOnDeactivate),
            Prop("OnDestroy", &TCustomForm::OnDestroy, &TCustomForm::SetOnDestroy),
            Prop("OnHide", &TCustomForm::OnHide, &TCustomForm::SetOnHide),
            Prop("OnPaint", &TCustomForm::OnPaint, &TCustomForm::SetOnPaint),
            Prop("OnResize", &TCustomForm::OnResize, &TCustomForm::SetOnResize),
            Prop("OnShow", &TCustomForm::OnShow, &TCustomForm::SetOnShow),
        });
        // This loop also sees the inherited properties and sets their defaults to what the
        // constructor sets, so a new form writes none of them.
        for (TPropInfo& p : c.props) {
            // Our windows have no frame of their own, so the client size is the window size:
            // the description keeps the client size alone.
            if (p.name == "Width" || p.name == "Height") p = NotStored(p);
            if (p.name == "Visible") p.defaultValue = false;
            if (p.name == "Color") p.hasDefault = true, p.defaultValue = std::int64_t(clBtnFace);
            if (p.name == "ParentColor") p.defaultValue = false;
            if (p.name == "ParentFont") p.defaultValue = false;
        }
        return c;
    }();
    return info;
}
VX_REGISTER_CLASS(TCustomForm);

VX_REGISTER_PLAIN_CLASS(TForm);

bool IsFormClass(const TClassInfo& Class) { return Class.InheritsFrom(TCustomForm::StaticClass()); }

// Starts hidden, with its own colour and font, at 320 by 240, and is listed with Screen until
// destroyed.
TCustomForm::TCustomForm(TComponent* AOwner) : TCustomControl(AOwner) {
    SetVisible(false);
    SetParentColor(false);
    SetParentFont(false);
    SetColor(clBtnFace);
    SetBounds(0, 0, 320, 240);
    Screen->AddForm(this);
}

TCustomForm::~TCustomForm() {
    Screen->RemoveForm(this);
    if (Application) Application->FormDestroyed(this);
    // The window goes before the controls, so that no message reaches a half-freed form.
    DestroyHandle();
}

void TCustomForm::LoadFromDescription() {
    // Visibility read from the description does not show the form yet. A missing description is an
    // error only for classes derived from TForm or TCustomForm.
    FReadingDescription = true;
    if (!ReadRegisteredDescription(this) && &ClassType() != &TForm::StaticClass() &&
        &ClassType() != &TCustomForm::StaticClass())
        throw EResNotFound("No window description is registered for " + ClassName());
    DoCreate();
}

void TCustomForm::LoadFromDescriptionText(std::string_view Text, const std::string& SourceName) {
    FReadingDescription = true;
    ReadDescriptionText(Text, SourceName, this);
    DoCreate();
}

// Like Application->CreateForm, but with a caller-chosen owner, and the form never becomes the
// main form; the unique_ptr frees the form if reading throws.
TCustomForm* NewForm(const TClassInfo& FormClass, TComponent* Owner) {
    if (!IsFormClass(FormClass) || !FormClass.create)
        throw EInvalidOperation(FormClass.name + " is not a form class that can be created");
    std::unique_ptr<TObject> made(FormClass.create(Owner));
    auto* form = dynamic_cast<TCustomForm*>(made.get());
    if (!form) throw EInvalidOperation(FormClass.name + " did not create a form");
    form->LoadFromDescription();
    made.release();
    return form;
}

void TCustomForm::DoCreate() {
    // The flag clears before OnCreate, so a Show inside the handler works. A form left visible by
    // its description or by the handler is shown now.
    FReadingDescription = false;
    if (FOnCreate) FOnCreate(this);
    if (Visible()) ShowingChanged();
}

void TCustomForm::BeforeDestruction() {
    // Fires at most once, although both Shutdown and CM_RELEASE call it.
    if (FDestroyFired) return;
    FDestroyFired = true;
    if (FOnDestroy) FOnDestroy(this);
}

// ---- the window --------------------------------------------------------------------------

std::string TCustomForm::WindowTitle() const {
    // A form without a caption of its own carries the application's title (the task bar text).
    if (!Caption().empty() || !Application) return Caption();
    return Application->Title();
}

void TCustomForm::CreateParams(TCreateParams& P) {
    TCustomControl::CreateParams(P);
    P.Caption = WindowTitle();
    // Top-level windows have no parent. WS_VISIBLE is cleared because ShowingChanged decides when
    // the window shows.
    P.WndParent = nullptr;
    P.Style &= ~(WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE);
    P.Style |= WS_CLIPCHILDREN;
    P.ExStyle = 0;
    switch (FBorderStyle) {
    case bsNone: P.Style |= WS_POPUP; break;
    case bsSingle: P.Style |= WS_CAPTION; break;
    case bsSizeable: P.Style |= WS_CAPTION | WS_THICKFRAME; break;
    case bsDialog: P.Style |= WS_POPUP | WS_CAPTION; break;
    case bsToolWindow: P.Style |= WS_CAPTION, P.ExStyle |= WS_EX_TOOLWINDOW; break;
    case bsSizeToolWin: P.Style |= WS_CAPTION | WS_THICKFRAME, P.ExStyle |= WS_EX_TOOLWINDOW; break;
    }
    // Minimise and maximise boxes appear only alongside a system menu.
    if (FBorderStyle != bsNone && FBorderIcons.Contains(biSystemMenu)) {
        P.Style |= WS_SYSMENU;
        // Dialogs and tool windows carry no minimise or maximise box.
        if (FBorderStyle == bsSingle || FBorderStyle == bsSizeable) {
            if (FBorderIcons.Contains(biMinimize)) P.Style |= WS_MINIMIZEBOX;
            if (FBorderIcons.Contains(biMaximize)) P.Style |= WS_MAXIMIZEBOX;
        }
    }
    if (FFormStyle == fsStayOnTop) P.ExStyle |= WS_EX_TOPMOST;
}

void TCustomForm::UpdateWindowStyle() {
    if (!HandleAllocated()) return;
    TCreateParams p;
    CreateParams(p);
    HWND h = Handle();
    // Keeps the window's current visible and disabled bits, which the recomputed style would
    // otherwise drop.
    const DWORD keep = DWORD(GetWindowLongA(h, GWL_STYLE)) & (WS_VISIBLE | WS_DISABLED);
    SetWindowLongA(h, GWL_STYLE, LONG_PTR(p.Style | keep));
    SetWindowLongA(h, GWL_EXSTYLE, LONG_PTR(p.ExStyle));
}

void TCustomForm::SetBorderStyle(TFormBorderStyle Value) {
    if (FBorderStyle == Value) return;
    FBorderStyle = Value;
    UpdateWindowStyle();
}

void TCustomForm::SetBorderIcons(TBorderIcons Value) {
    if (FBorderIcons == Value) return;
    FBorderIcons = Value;
    UpdateWindowStyle();
}

void TCustomForm::SetFormStyle(TFormStyle Value) {
    if (FFormStyle == Value) return;
    FFormStyle = Value;
    // Topmost is changed through the z-order directly, without moving, sizing or activating the
    // window.
    if (HandleAllocated())
        SetWindowPos(Handle(), Value == fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

TWindowState TCustomForm::WindowState() const {
    // The window manager may have changed it behind our back.
    if (HandleAllocated() && Visible()) {
        HWND h = const_cast<TCustomForm*>(this)->Handle();
        if (IsIconic(h)) return wsMinimized;
        if (IsZoomed(h)) return wsMaximized;
        return wsNormal;
    }
    return FWindowState;
}

void TCustomForm::SetWindowState(TWindowState Value) {
    FWindowState = Value;
    if (!HandleAllocated() || !Visible()) return;
    // The array's order must follow TWindowState's: normal, minimised, maximised.
    static constexpr int kShow[] = {SW_RESTORE, SW_MINIMIZE, SW_MAXIMIZE};
    ShowWindow(Handle(), kShow[Value]);
}

void TCustomForm::Paint() {
    if (FOnPaint) FOnPaint(this);
}

// ---- showing and hiding ------------------------------------------------------------------

void TCustomForm::Show() {
    SetVisible(true);
    // Brought to the front, unless a modal form holds the input.
    if (HandleAllocated() && IsWindowEnabled(Handle()) && WindowState() != wsMinimized) SetActiveWindow(Handle());
}

void TCustomForm::PlaceOnFirstShow() {
    // Runs once per form. Centring on a 1920 by 1080 screen puts a 320 by 240 form at 800, 420.
    // The owner form centre falls back to the main form, and centring on a form applies only while
    // that form is visible; other positions keep the form's bounds.
    if (FPlaced) return;
    FPlaced = true;
    RECT area{0, 0, Screen->Width(), Screen->Height()};
    auto over = [&](TCustomForm* f) {
        if (f && f != this && f->Visible()) area = f->BoundsRect();
    };
    switch (FPosition) {
    case poScreenCenter:
    case poDesktopCenter: break;
    case poMainFormCenter: over(Application ? Application->MainForm() : nullptr); break;
    case poOwnerFormCenter: {
        auto* owner = dynamic_cast<TCustomForm*>(Owner());
        over(owner ? owner : Application ? Application->MainForm() : nullptr);
        break;
    }
    default: return;
    }
    const int x = area.left + (area.right - area.left - Width()) / 2;
    const int y = area.top + (area.bottom - area.top - Height()) / 2;
    SetBounds(x, y, Width(), Height());
}

void TCustomForm::ShowingChanged() {
    // While the description is read the flag alone changes; the form shows once it is created.
    if (FReadingDescription || ComponentState().Contains(csDestroying)) return;
    if (Visible()) {
        PlaceOnFirstShow();
        // Handle() creates the window if needed; OnShow may hide or destroy the form, hence the
        // check that follows.
        HWND h = Handle();
        DoShow();
        if (!Visible() || !IsWindow(h)) return;
        static constexpr int kShow[] = {SW_SHOWNORMAL, SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED};
        ShowWindow(h, kShow[FWindowState]);
    } else if (HandleAllocated()) {
        DoHide();
        ShowWindow(Handle(), SW_HIDE);
    }
}

void TCustomForm::DoShow() {
    if (FOnShow) FOnShow(this);
}

void TCustomForm::DoHide() {
    if (FOnHide) FOnHide(this);
}

// ---- modal loop and closing --------------------------------------------------------------

TModalResult TCustomForm::ShowModal() {
    // Only a hidden, enabled form that is not already modal can be made modal.
    if (Visible() || !Enabled() || FModal) throw EInvalidOperation("Cannot make a visible window modal");
    if (!Application) throw EInvalidOperation("There is no application to run a modal loop");
    // Capture is released so mouse input can reach the modal form.
    if (GetCapture()) ReleaseCapture();
    SetCaptureControl(nullptr);
    const HWND previous = GetActiveWindow();
    // Every other form that takes input now waits until this one is done.
    std::vector<HWND> disabled;
    // Only forms this call disables are recorded, so a nested modal loop never re-enables a form
    // that an outer loop disabled.
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TCustomForm* f = Screen->Forms(i);
        if (f != this && f->HandleAllocated() && IsWindowEnabled(f->Handle())) {
            disabled.push_back(f->Handle());
            EnableWindow(f->Handle(), FALSE);
        }
    }
    FModal = true;
    FModalResult = mrNone;
    FFreeAfterModal = false;
    // The destructor runs on every way out of ShowModal, exceptions included.
    struct Restore {
        TCustomForm* form;
        std::vector<HWND>& disabled;
        HWND previous;
        ~Restore() {
            // Enabled again before the form hides, so that activation can go back to them.
            for (HWND h : disabled)
                if (IsWindow(h)) EnableWindow(h, TRUE);
            form->FModal = false;
            form->SetVisible(false);
            if (IsWindow(previous) && IsWindowVisible(previous) && IsWindowEnabled(previous)) SetActiveWindow(previous);
        }
    } restore{this, disabled, previous};
    Show();
    for (;;) {
        // The end of the program, or the form hidden: over without asking.
        if (Application->Terminated() || !Visible()) {
            // Ending without a result counts as mrCancel.
            if (FModalResult == mrNone) FModalResult = mrCancel;
            break;
        }
        // A button or Close set a result; CloseModal may veto by resetting it to mrNone, and then
        // the loop goes on.
        if (FModalResult != mrNone) {
            CloseModal();
            if (FModalResult != mrNone) break;
        }
        Application->HandleMessage();
    }
    const TModalResult result = FModalResult;
    // Release only posts CM_RELEASE; by the time it arrives FModal is false, so the form is
    // deleted then.
    if (FFreeAfterModal) Release();
    return result;
}

void TCustomForm::CloseModal() {
    // Ends the loop unless CloseQuery or OnClose vetoes it; caFree only schedules the form's
    // release for the end of the loop.
    TCloseAction action = caHide;
    if (!CloseQuery()) action = caNone;
    else DoClose(action);
    if (action == caNone) FModalResult = mrNone;
    else if (action == caFree) FFreeAfterModal = true;
}

bool TCustomForm::CloseQuery() {
    bool canClose = true;
    if (FOnCloseQuery) FOnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::DoClose(TCloseAction& Action) {
    if (FOnClose) FOnClose(this, Action);
}

void TCustomForm::Close() {
    // A modal form only records mrCancel; the loop then runs the close query.
    if (FModal) {
        FModalResult = mrCancel;
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction action = caHide;
    DoClose(action);
    if (action == caNone) return;
    // Closing the main form ends the program instead of hiding the form.
    if (Application && Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    switch (action) {
    case caHide: Hide(); break;
    case caMinimize: SetWindowState(wsMinimized); break;
    case caFree: Release(); break;
    default: break;
    }
}

// The form is deleted when the posted message is handled, so the handler that called this can
// finish first.
void TCustomForm::Release() { PostMessageA(Handle(), CM_RELEASE, 0, 0); }

// ---- activation, focus and keys ----------------------------------------------------------

void TCustomForm::SetFocus() {
    if (!Visible() || !Enabled()) return;
    SetActiveWindow(Handle());
}

void TCustomForm::SetActiveControl(TWinControl* Value) {
    if (Value == FActiveControl) return;
    // Naming the form itself means no active control. The ownership check is skipped while
    // loading, and the focus moves only when the form is active.
    if (Value == this) Value = nullptr;
    if (Value && !ComponentState().Contains(csLoading) && !ContainsControl(Value))
        throw EInvalidOperation("The active control must be a control of the form");
    if (FActiveControl) FActiveControl->RemoveFreeNotification(this);
    FActiveControl = Value;
    if (Value) Value->FreeNotification(this);
    if (FActive && Value && Value->CanFocus()) Value->SetFocus();
}

void TCustomForm::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FActiveControl) FActiveControl = nullptr;
}

void TCustomForm::Activated() {
    FActive = true;
    Screen->SetActiveForm(this);
    if (Application) Application->FormActivated(this);
    // The focus goes to the active control, else to the first tab stop, else to the form.
    if (FActiveControl && ContainsControl(FActiveControl) && FActiveControl->CanFocus()) {
        FActiveControl->SetFocus();
    } else if (GetAncestorRoot(GetFocus()) != Handle()) {
        if (TWinControl* first = FindNextControl(nullptr, true, true, false)) first->SetFocus();
        else ::SetFocus(Handle());
    }
    Activate();
}

void TCustomForm::Deactivated(HWND Next) {
    FActive = false;
    if (Screen->ActiveForm() == this) Screen->SetActiveForm(nullptr);
    Deactivate();
    if (Application) Application->FormDeactivated(this, Next);
}

void TCustomForm::Activate() {
    if (FOnActivate) FOnActivate(this);
}

void TCustomForm::Deactivate() {
    if (FOnDeactivate) FOnDeactivate(this);
}

void TCustomForm::DialogKey(TMessage& Message) {
    const WORD key = WORD(Message.WParam);
    const TShiftState shift = KeyboardShiftState();
    switch (key) {
    case VK_TAB:
        // Ctrl+Tab and Alt+Tab are left unhandled; Tab moves forward, Shift+Tab back.
        if (shift.Contains(ssCtrl) || shift.Contains(ssAlt)) return;
        SelectNext(FActiveControl, !shift.Contains(ssShift), true);
        Message.Result = 1;
        return;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
        // Arrows move among the controls that share the active control's parent.
        if (!FActiveControl || !FActiveControl->Parent() || !shift.Empty()) return;
        const bool forward = key == VK_RIGHT || key == VK_DOWN;
        if (TWinControl* next = FActiveControl->Parent()->FindNextControl(FActiveControl, forward, false, true)) {
            next->SetFocus();
            Message.Result = 1;
        }
        return;
    }
    case VK_RETURN:
    case VK_ESCAPE: {
        // The default and cancel buttons answer these.
        TMessage m{CM_DIALOGKEY, Message.WParam, Message.LParam, 0};
        BroadcastDeep(this, m);
        Message.Result = m.Result;
        return;
    }
    default: return;
    }
}

void TCustomForm::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case CM_VISIBLECHANGED: ShowingChanged(); return;
    case WM_ACTIVATE:
        // On deactivation, LParam is the window gaining activation.
        if (LOWORD(Message.WParam) == WA_INACTIVE) Deactivated(reinterpret_cast<HWND>(Message.LParam));
        else Activated();
        return;
    case WM_CLOSE: Close(); return;
    case WM_MOVE:
        // A top-level window's place is its place on the screen.
        FLeft = GET_X_LPARAM(Message.LParam), FTop = GET_Y_LPARAM(Message.LParam);
        return;
    case WM_SIZE:
        // The base class handles the size first, so OnResize sees the new size.
        TCustomControl::WndProc(Message);
        if (FOnResize) FOnResize(this);
        return;
    case CM_TEXTCHANGED:
        if (HandleAllocated()) SetWindowTextA(Handle(), WindowTitle().c_str());
        Invalidate();
        return;
    case CM_FOCUSCHANGED: {
        auto* c = reinterpret_cast<TControl*>(Message.LParam);
        auto* w = dynamic_cast<TWinControl*>(c);
        // The focused child becomes the active control, with a free notification so its removal
        // clears the pointer.
        if (w && w != this && ContainsControl(w) && w != FActiveControl) {
            if (FActiveControl) FActiveControl->RemoveFreeNotification(this);
            FActiveControl = w;
            w->FreeNotification(this);
        }
        return;
    }
    case CM_DIALOGKEY: DialogKey(Message); return;
    case CM_DIALOGCHAR: {
        // Characters go out to every control in the same way, so accelerator keys reach them.
        TMessage m{CM_DIALOGCHAR, Message.WParam, Message.LParam, 0};
        BroadcastDeep(this, m);
        Message.Result = m.Result;
        return;
    }
    case CM_RELEASE:
        // A modal loop still runs on this form: it frees the form when it ends.
        if (FModal) {
            FFreeAfterModal = true;
            if (FModalResult == mrNone) FModalResult = mrCancel;
            return;
        }
        // OnDestroy fires first; nothing of the object is used after the delete.
        BeforeDestruction();
        delete this;
        return;
    default: break;
    }
    TCustomControl::WndProc(Message);
}
