// TControl: a visible component with bounds inside a parent, the common state (visible,
// enabled, colour, font, caption, hint, cursor) and the message dispatch that every control
// shares. Windowless controls paint on their parent; windowed ones are TWinControl.
#pragma once
#include <memory>
#include "host/Colors.h"
#include "host/Component.h"
#include "host/Events.h"
#include "host/controls/Messages.h"

// Only pointers to these appear here; FFont's unique_ptr needs TFont to be complete only where the
// destructor is defined.
class TWinControl;
class TFont;
class TCanvas;

VX_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient)
VX_ENUM(TControlStyleItem, csAcceptsControls, csCaptureMouse, csDesignInteractive, csClickEvents, csFramed,
        csSetCaption, csOpaque, csDoubleClicks, csFixedWidth, csFixedHeight, csNoDesignVisible, csReplicatable,
        csNoStdEvents, csDisplayDragImage, csReflector, csActionClient, csMenuEvents, csParentBackground)
using TControlStyle = TSet<TControlStyleItem>;
VX_ENUM(TControlStateItem, csLButtonDown, csClicked, csPalette, csReadingState, csAlignmentNeeded, csFocusing,
        csCreating, csPaintCopy, csCustomPaint, csDestroyingHandle, csDocking)
using TControlState = TSet<TControlStateItem>;
VX_ENUM(TDragMode, dmManual, dmAutomatic)
VX_ENUM(TDragState, dsDragEnter, dsDragLeave, dsDragMove)

using TCursor = std::int16_t;
// Zero is crDefault and the built-in cursors are negative numbers, with gaps where no constant is
// declared.
constexpr TCursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSizeNESW = -6,
                  crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10, crHourGlass = -11,
                  crDrag = -12, crNoDrop = -13, crHSplit = -14, crVSplit = -15, crNo = -18, crHandPoint = -21,
                  crSizeAll = -22;
const TIdentMap& CursorIdents();

using TMouseEvent = TEvent<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = TEvent<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TDragDropEvent = TEvent<void(TObject* Sender, TObject* Source, int X, int Y)>;
using TDragOverEvent = TEvent<void(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept)>;
using TEndDragEvent = TEvent<void(TObject* Sender, TObject* Target, int X, int Y)>;
using TStartDragEvent = TEvent<void(TObject* Sender, TObject*& DragObject)>;

// Position and size live in four protected fields and change through the virtual SetBounds. The
// Parent* flags default to true, and event handlers are held by value and replaced by their
// setters.
class TControl : public TComponent {
    VX_CLASS(TControl, TComponent)

    explicit TControl(TComponent* AOwner);
    // Declared here and defined out of line, so FFont's unique_ptr of the forward-declared TFont
    // is destroyed where TFont is complete.
    ~TControl() override;

    // Geometry, in the parent's client coordinates.
    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // Each single-coordinate setter passes the other three current values to SetBounds, so an
    // override of SetBounds sees every change of geometry.
    void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
    void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
    void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
    void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    // Right and bottom are exclusive: Left 10 and Width 30 give right 40, and SetBoundsRect turns
    // that back into Width 30.
    RECT BoundsRect() const { return {FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }
    void SetBoundsRect(const RECT& r) { SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top); }
    // Starts at (0, 0) in the base; ClientWidth and ClientHeight read right and bottom, so an
    // override must keep the origin at 0 for them to stay sizes.
    virtual RECT ClientRect() const { return {0, 0, FWidth, FHeight}; }
    int ClientWidth() const { return ClientRect().right; }
    int ClientHeight() const { return ClientRect().bottom; }
    // The base client area is the whole control, so this sets the outer size; a control whose
    // ClientRect is smaller has to override both setters.
    virtual void SetClientWidth(int Value) { SetWidth(Value); }
    virtual void SetClientHeight(int Value) { SetHeight(Value); }
    POINT ClientOrigin() const;          // screen position of the client (0, 0)
    POINT ClientToScreen(POINT p) const;
    POINT ScreenToClient(POINT p) const;

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign Value);

    // Changed through the virtual SetParent or through SetParentComponent.
    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* AParent);

    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible, and every parent up to a form showing.
    virtual bool Showing() const;
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool Value);

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);
    // Points at the font the control owns through FFont, so it is valid only while the control
    // lives.
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value);
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);

    // Caption and Text are the same FText, and SetCaption goes through SetText, so both names
    // change it the same way.
    const std::string& Caption() const { return FText; }
    void SetCaption(const std::string& Value) { SetText(Value); }
    const std::string& Text() const { return FText; }
    void SetText(const std::string& Value);

    const std::string& Hint() const { return FHint; }
    // Stores the hint directly, with no notice sent.
    void SetHint(const std::string& Value) { FHint = Value; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool Value);
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor Value);
    TComponent* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TComponent* Value);
    TDragMode DragMode() const { return FDragMode; }
    // DragMode and DragCursor are plain stores with no notice.
    void SetDragMode(TDragMode Value) { FDragMode = Value; }
    TCursor DragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor Value) { FDragCursor = Value; }

    // Returned by value: to change one flag, read the set, change it and pass it back.
    TControlStyle ControlStyle() const { return FControlStyle; }
    // Replaces the whole set, as TCustomPanel's constructor does when it assigns FControlStyle.
    void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }
    TControlState ControlState() const { return FControlState; }
    void SetControlState(TControlState Value) { FControlState = Value; }

    // Events.
    const TNotifyEvent& OnClick() const { return FOnClick; }
    // Each setter replaces the previous handler rather than adding another one.
    void SetOnClick(const TNotifyEvent& Value) { FOnClick = Value; }
    const TNotifyEvent& OnDblClick() const { return FOnDblClick; }
    void SetOnDblClick(const TNotifyEvent& Value) { FOnDblClick = Value; }
    const TMouseEvent& OnMouseDown() const { return FOnMouseDown; }
    void SetOnMouseDown(const TMouseEvent& Value) { FOnMouseDown = Value; }
    const TMouseMoveEvent& OnMouseMove() const { return FOnMouseMove; }
    void SetOnMouseMove(const TMouseMoveEvent& Value) { FOnMouseMove = Value; }
    const TMouseEvent& OnMouseUp() const { return FOnMouseUp; }
    void SetOnMouseUp(const TMouseEvent& Value) { FOnMouseUp = Value; }
    const TDragDropEvent& OnDragDrop() const { return FOnDragDrop; }
    void SetOnDragDrop(const TDragDropEvent& Value) { FOnDragDrop = Value; }
    const TDragOverEvent& OnDragOver() const { return FOnDragOver; }
    void SetOnDragOver(const TDragOverEvent& Value) { FOnDragOver = Value; }
    const TEndDragEvent& OnEndDrag() const { return FOnEndDrag; }
    void SetOnEndDrag(const TEndDragEvent& Value) { FOnEndDrag = Value; }
    const TStartDragEvent& OnStartDrag() const { return FOnStartDrag; }
    void SetOnStartDrag(const TStartDragEvent& Value) { FOnStartDrag = Value; }

    // Messages: sent straight to the control's WndProc.
    LRESULT Perform(UINT Msg, WPARAM WParam, LPARAM LParam);
    // Virtual, so a descendant such as TGraphicControl sees a message first and passes the rest on
    // to TControl::WndProc.
    virtual void WndProc(TMessage& Message);
    // What no handler took: the default answer.
    virtual void DefaultHandler(TMessage& Message);

    // Painting: Invalidate paints later, Repaint at once, Update paints what is pending.
    virtual void Invalidate();
    virtual void Repaint();
    virtual void Update();
    // Same as Repaint, so an override of Repaint also changes Refresh.
    void Refresh() { Repaint(); }
    void BringToFront();
    void SendToBack();

    // Drag and drop: fired in order by a drag the user makes (or by code calling these).
    void BeginDrag(bool Immediate);
    bool Dragging() const { return FDragging; }
    void DragDrop(TObject* Source, int X, int Y);
    void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept);
    void EndDrag(TObject* Target, int X, int Y);

    // Every control reports that it has a parent, whose value GetParentComponent and
    // SetParentComponent carry.
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* Value) override;

protected:
    virtual void Click();
    virtual void DblClick();
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    // The caption, font, colour or enabled state changed: tells the control itself.
    virtual void Changed(UINT notice);
    // Its parent's font or colour changed.
    void ParentChanged();
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Loaded() override;
    // Asks the parent to place the aligned controls again.
    void RequestAlign();

    // Protected so that descendants can set these directly; writes here skip the setters.
    TCursor FCursor = crDefault;
    // The default style; TCustomPanel replaces the whole set and adds csAcceptsControls, csOpaque
    // and csReplicatable.
    TControlStyle FControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    TControlState FControlState;
    // Writing these directly skips SetBounds, so overrides of SetBounds are not told of the
    // change.
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;

private:
    bool IsColorStored() const;
    bool IsFontStored() const;
    bool IsShowHintStored() const;
    void HandleMouse(TMessage& Message);
    void FontChanged(TObject* Sender);

    // Set by SetParent; TWinControl, as a friend, can also reach it.
    TWinControl* FParent = nullptr;
    TAlign FAlign = alNone;
    // A new control starts visible and enabled.
    bool FVisible = true, FEnabled = true;
    TColor FColor;
    // By default a new control takes its colour, font and hint setting from its parent, and shows
    // no hints of its own.
    bool FParentColor = true, FParentFont = true, FShowHint = false, FParentShowHint = true;
    // Owned by the control; the raw pointer returned by Font() lives only as long as the control
    // does.
    std::unique_ptr<TFont> FFont;
    std::string FText, FHint;
    TComponent* FPopupMenu = nullptr;
    TDragMode FDragMode = dmManual;
    // The cursor for a drag; at other times the cursor is FCursor.
    TCursor FDragCursor = crDrag;
    bool FDragging = false;
    TNotifyEvent FOnClick, FOnDblClick;
    TMouseEvent FOnMouseDown, FOnMouseUp;
    TMouseMoveEvent FOnMouseMove;
    TDragDropEvent FOnDragDrop;
    TDragOverEvent FOnDragOver;
    TEndDragEvent FOnEndDrag;
    TStartDragEvent FOnStartDrag;
    // Lets TWinControl read and write these private members directly.
    friend class TWinControl;
};
