// TWinControl: a control with a window of its own, which holds other controls. Its window is
// made when first needed; its procedure turns window messages into the control's messages, and
// can be replaced and chained by other components. Windowless children are painted by it, in
// z-order, each clipped to itself.
#pragma once
#include "host/controls/Control.h"

#include <vector>

using TKeyEvent = TEvent<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
using TKeyPressEvent = TEvent<void(TObject* Sender, char& Key)>;

struct TCreateParams {
    std::string Caption;
    DWORD Style = 0, ExStyle = 0;
    int X = 0, Y = 0, Width = 0, Height = 0;
    HWND WndParent = nullptr;
};

class TWinControl : public TControl {
    VX_CLASS(TWinControl, TControl)

    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    // The window, made now if it does not exist yet.
    HWND Handle();
    bool HandleAllocated() const { return FHandle != nullptr; }
    void HandleNeeded() { Handle(); }
    // The control whose window this is, or nullptr.
    static TWinControl* FindControl(HWND hwnd);

    // Children, bottom of the z-order first.
    int ControlCount() const { return int(FControls.size()); }
    TControl* Controls(int Index) const { return FControls.at(std::size_t(Index)); }
    void InsertControl(TControl* AControl);
    void RemoveControl(TControl* AControl);
    bool ContainsControl(const TControl* AControl) const;
    // The topmost visible child at a client point: windowless ones only unless asked.
    TControl* ControlAtPos(POINT Pos, bool AllowDisabled, bool AllowWinControls = false) const;

    // Tabs and focus.
    int TabOrder() const;
    void SetTabOrder(int Value);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value) { FTabStop = Value; }
    virtual bool CanFocus() const;
    bool Focused() const;
    virtual void SetFocus();
    void GetTabOrderList(std::vector<TWinControl*>& List);
    TWinControl* FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop, bool CheckParent);
    void SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop);

    // Painting: the window's own content, then its windowless children.
    virtual void PaintWindow(HDC DC);
    void PaintControls(HDC DC, TControl* First);
    // Paints this control and all its children into DC with its top-left corner at (X, Y).
    void PaintTo(HDC DC, int X, int Y);
    void Invalidate() override;
    void Repaint() override;
    void Update() override;

    // Sends a message to every child.
    void Broadcast(TMessage& Message);
    // Places the aligned children inside the client rectangle (as adjusted by the control).
    void Realign();
    virtual void AdjustClientRect(RECT& Rect);
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    bool Showing() const override;
    void SetParent(TWinControl* AParent) override;
    // A description writes a control's children inside it: the root's own non-visual
    // components, then the child controls the root owns, bottom first.
    void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;
    // Marks a part of the client area for repainting; `erase` repaints the window's own content
    // beneath it too, else only the windowless controls there.
    void InvalidateChildArea(const RECT& Rect, bool Erase);
    // Moves a child to the top or the bottom of the z-order.
    void ChangeZOrder(TControl* Control, bool ToFront);

    const TKeyEvent& OnKeyDown() const { return FOnKeyDown; }
    void SetOnKeyDown(const TKeyEvent& Value) { FOnKeyDown = Value; }
    const TKeyEvent& OnKeyUp() const { return FOnKeyUp; }
    void SetOnKeyUp(const TKeyEvent& Value) { FOnKeyUp = Value; }
    const TKeyPressEvent& OnKeyPress() const { return FOnKeyPress; }
    void SetOnKeyPress(const TKeyPressEvent& Value) { FOnKeyPress = Value; }
    const TNotifyEvent& OnEnter() const { return FOnEnter; }
    void SetOnEnter(const TNotifyEvent& Value) { FOnEnter = Value; }
    const TNotifyEvent& OnExit() const { return FOnExit; }
    void SetOnExit(const TNotifyEvent& Value) { FOnExit = Value; }

    void WndProc(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;

protected:
    virtual void CreateParams(TCreateParams& Params);
    virtual void CreateWnd();
    virtual void DestroyWnd();
    void DestroyHandle();
    void RecreateWnd();
    // Makes the windows of the windowed children too.
    void CreateChildHandles();
    virtual void KeyDown(WORD& Key, TShiftState Shift);
    virtual void KeyUp(WORD& Key, TShiftState Shift);
// Xlib's KeyPress event macro must not rename this method in a program that includes it first.
#pragma push_macro("KeyPress")
#undef KeyPress
    virtual void KeyPress(char& Key);
#pragma pop_macro("KeyPress")
    virtual void DoEnter();
    virtual void DoExit();
    virtual void AlignControls(TControl* AControl, RECT& Rect);
    void UpdateShowing();
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void PaintHandler(TMessage& Message);
    void MouseToChild(TMessage& Message);
    bool DoKeyDown(TMessage& Message);

    HWND FHandle = nullptr;
    std::vector<TControl*> FControls;   // every child, bottom first
    bool FTabStop = false;
    int FAlignLevel = 0;
    TKeyEvent FOnKeyDown, FOnKeyUp;
    TKeyPressEvent FOnKeyPress;
    TNotifyEvent FOnEnter, FOnExit;
    friend class TControl;
};

// The form (or other top-level control) that holds a control.
TWinControl* GetParentForm(const TControl* Control);

// The windowless control that took the mouse at a press, until the release.
TControl* GetCaptureControl();
void SetCaptureControl(TControl* Control);
// The control under the pointer; it heard CM_MOUSEENTER and will hear CM_MOUSELEAVE.
TControl* GetMouseControl();
// Called whenever the control under the pointer changes (the application shows hints with it).
void SetMouseControlHook(std::function<void(TControl* Control)> Hook);
