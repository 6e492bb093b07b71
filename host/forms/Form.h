// TCustomForm and TForm: a top-level window made from its window description, shown modelessly
// or modally, with its frame, placement, activation, closing and keyboard navigation.
#pragma once
#include "host/Exceptions.h"
#include "host/controls/ControlTypes.h"
#include "host/controls/GraphicControl.h"

VX_ENUM(TBorderIcon, biSystemMenu, biMinimize, biMaximize, biHelp)
using TBorderIcons = TSet<TBorderIcon>;
VX_ENUM(TFormStyle, fsNormal, fsStayOnTop)
VX_ENUM(TPosition, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
        poMainFormCenter, poOwnerFormCenter)
VX_ENUM(TWindowState, wsNormal, wsMinimized, wsMaximized)
VX_ENUM(TCloseAction, caNone, caHide, caFree, caMinimize)

using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
                       mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10;

using TCloseEvent = TEvent<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = TEvent<void(TObject* Sender, bool& CanClose)>;

// A form class derived from TForm has no window description registered.
class EResNotFound : public Exception { using Exception::Exception; };

class TCustomForm : public TCustomControl {
    VX_CLASS(TCustomForm, TCustomControl)

    // A hidden form without its description; NewForm makes one from its description.
    explicit TCustomForm(TComponent* AOwner);
    ~TCustomForm() override;

    // Reads the description registered for the form's class (or its nearest ancestor's) and
    // then fires OnCreate; shows the form if the description made it visible.
    void LoadFromDescription();
    // The same with a description given as text (the root's class must be the form's).
    void LoadFromDescriptionText(std::string_view Text, const std::string& SourceName);

    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons Value);
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle Value);
    // Where the form goes when it is first shown.
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Value) { FPosition = Value; }
    TWindowState WindowState() const;
    void SetWindowState(TWindowState Value);

    // The form is the active window.
    bool Active() const { return FActive; }
    // The control that has (or gets, when the form is activated) the focus.
    TWinControl* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* Value);

    void Show();
    void Hide() { SetVisible(false); }
    // Shows the form modally: the other forms are disabled and a message loop runs until
    // ModalResult is set (by code, by Close, or by hiding the form); then the form is hidden,
    // the other forms enabled again and the window active before it activated again.
    virtual TModalResult ShowModal();
    bool Modal() const { return FModal; }
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value) { FModalResult = Value; }
    // Asks OnCloseQuery, then acts as OnClose says: hide (the default), minimise, free, or
    // nothing. Closing the main form ends the application; a modal form's Close ends its loop.
    void Close();
    virtual bool CloseQuery();
    // Frees the form once the messages being handled are done.
    void Release();
    // Fires OnDestroy; done once, before the form is freed by the application or by Release.
    void BeforeDestruction();

    void SetFocus() override;
    void WndProc(TMessage& Message) override;

    const TNotifyEvent& OnActivate() const { return FOnActivate; }
    void SetOnActivate(const TNotifyEvent& Value) { FOnActivate = Value; }
    const TNotifyEvent& OnDeactivate() const { return FOnDeactivate; }
    void SetOnDeactivate(const TNotifyEvent& Value) { FOnDeactivate = Value; }
    const TCloseEvent& OnClose() const { return FOnClose; }
    void SetOnClose(const TCloseEvent& Value) { FOnClose = Value; }
    const TCloseQueryEvent& OnCloseQuery() const { return FOnCloseQuery; }
    void SetOnCloseQuery(const TCloseQueryEvent& Value) { FOnCloseQuery = Value; }
    const TNotifyEvent& OnCreate() const { return FOnCreate; }
    void SetOnCreate(const TNotifyEvent& Value) { FOnCreate = Value; }
    const TNotifyEvent& OnDestroy() const { return FOnDestroy; }
    void SetOnDestroy(const TNotifyEvent& Value) { FOnDestroy = Value; }
    const TNotifyEvent& OnShow() const { return FOnShow; }
    void SetOnShow(const TNotifyEvent& Value) { FOnShow = Value; }
    const TNotifyEvent& OnHide() const { return FOnHide; }
    void SetOnHide(const TNotifyEvent& Value) { FOnHide = Value; }
    const TNotifyEvent& OnPaint() const { return FOnPaint; }
    void SetOnPaint(const TNotifyEvent& Value) { FOnPaint = Value; }
    const TNotifyEvent& OnResize() const { return FOnResize; }
    void SetOnResize(const TNotifyEvent& Value) { FOnResize = Value; }

protected:
    void CreateParams(TCreateParams& Params) override;
    void Paint() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    virtual void DoCreate();
    virtual void DoShow();
    virtual void DoHide();
    virtual void DoClose(TCloseAction& Action);
    virtual void Activate();
    virtual void Deactivate();

private:
    void ShowingChanged();
    void PlaceOnFirstShow();
    void Activated();
    void Deactivated(HWND Next);
    void DialogKey(TMessage& Message);
    void CloseModal();
    void UpdateWindowStyle();
    std::string WindowTitle() const;

    TFormBorderStyle FBorderStyle = bsSizeable;
    TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
    TFormStyle FFormStyle = fsNormal;
    TPosition FPosition = poDesigned;
    TWindowState FWindowState = wsNormal;
    TWinControl* FActiveControl = nullptr;
    TModalResult FModalResult = mrNone;
    bool FActive = false, FModal = false, FPlaced = false, FReadingDescription = false, FDestroyFired = false;
    bool FFreeAfterModal = false;
    TNotifyEvent FOnActivate, FOnDeactivate, FOnCreate, FOnDestroy, FOnShow, FOnHide, FOnPaint, FOnResize;
    TCloseEvent FOnClose;
    TCloseQueryEvent FOnCloseQuery;
    friend class TApplication;
};

class TForm : public TCustomForm {
    VX_CLASS(TForm, TCustomForm)
    using TCustomForm::TCustomForm;
};

// Makes a form of a registered form class with its description and OnCreate; on an error the
// form is freed and the error passes on.
TCustomForm* NewForm(const TClassInfo& FormClass, TComponent* Owner);
template <class T>
T* NewForm(TComponent* Owner) {
    return static_cast<T*>(NewForm(T::StaticClass(), Owner));
}

// Whether a form class is TCustomForm, TForm or derives from them.
bool IsFormClass(const TClassInfo& Class);
