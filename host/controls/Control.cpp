/*
 * Implements TControl, the base of visible controls: its published property table, its geometry
 * relative to a TWinControl parent, colour, font and hint inherited from that parent, and the
 * handling of mouse and CM_ messages. Setters store a value and Perform a CM_ message. WndProc
 * routes it to Changed for repainting, to ParentChanged to reload inherited values, or to
 * HandleMouse. HandleMouse turns raw button messages into MouseDown, MouseUp, Click and DblClick,
 * and from there into the On* handlers. Painting and alignment go through the parent: Invalidate
 * marks the control's rectangle there, and RequestAlign asks it to realign.
 */
#include "host/controls/Control.h"
#include "host/Colors.h"
#include "host/controls/WinControl.h"
#include "host/graphics/Font.h"
#include "platform/Gdi.h"
#include "platform/GdiGuards.h"

#include <algorithm>

namespace {

const TIdentEntry kCursorNames[] = {
    {crDefault, "crDefault"},   {crNone, "crNone"},       {crArrow, "crArrow"},       {crCross, "crCross"},
    {crIBeam, "crIBeam"},       {crSizeNESW, "crSizeNESW"}, {crSizeNS, "crSizeNS"},   {crSizeNWSE, "crSizeNWSE"},
    {crSizeWE, "crSizeWE"},     {crUpArrow, "crUpArrow"}, {crHourGlass, "crHourGlass"}, {crDrag, "crDrag"},
    {crNoDrop, "crNoDrop"},     {crHSplit, "crHSplit"},   {crVSplit, "crVSplit"},     {crNo, "crNo"},
    {crHandPoint, "crHandPoint"}, {crSizeAll, "crSizeAll"},
};

} // namespace

// Built once on first use; names the cursor values of the Cursor and DragCursor properties.
const TIdentMap& CursorIdents() {
    static const TIdentMap map{kCursorNames, std::size(kCursorNames)};
    return map;
}

// Alt is not among the key flags of a mouse message, so it is read from the keyboard state;
// GetKeyState is negative while a key is down.
TShiftState KeysToShiftState(WPARAM keys) {
    TShiftState s;
    if (keys & MK_SHIFT) s.Include(ssShift);
    if (keys & MK_CONTROL) s.Include(ssCtrl);
    if (keys & MK_LBUTTON) s.Include(ssLeft);
    if (keys & MK_RBUTTON) s.Include(ssRight);
    if (keys & MK_MBUTTON) s.Include(ssMiddle);
    if (GetKeyState(VK_MENU) < 0) s.Include(ssAlt);
    return s;
}

TShiftState KeyboardShiftState() {
    TShiftState s;
    if (GetKeyState(VK_SHIFT) < 0) s.Include(ssShift);
    if (GetKeyState(VK_CONTROL) < 0) s.Include(ssCtrl);
    if (GetKeyState(VK_MENU) < 0) s.Include(ssAlt);
    return s;
}

const TClassInfo& TControl::StaticClass() {
    // Color, Font and ShowHint are marked stored only while the control does not take them from
    // its parent.
    static const TClassInfo info = ClassOf<TControl>("TControl").Props({
        Prop("Left", &TControl::Left, &TControl::SetLeft),
        Prop("Top", &TControl::Top, &TControl::SetTop),
        Prop("Width", &TControl::Width, &TControl::SetWidth),
        Prop("Height", &TControl::Height, &TControl::SetHeight),
        Prop("Align", &TControl::Align, &TControl::SetAlign).Default(alNone),
        Prop("Caption", &TControl::Caption, &TControl::SetCaption),
        ColorProp("Color", &TControl::Color, &TControl::SetColor).Stored(&TControl::IsColorStored),
        Prop("Cursor", &TControl::Cursor, &TControl::SetCursor).Default(crDefault).Idents(CursorIdents()),
        Prop("DragCursor", &TControl::DragCursor, &TControl::SetDragCursor).Default(crDrag).Idents(CursorIdents()),
        Prop("DragMode", &TControl::DragMode, &TControl::SetDragMode).Default(dmManual),
        Prop("Enabled", &TControl::Enabled, &TControl::SetEnabled).Default(true),
        Prop("Font", &TControl::Font, &TControl::SetFont).Stored(&TControl::IsFontStored),
        Prop("ParentColor", &TControl::ParentColor, &TControl::SetParentColor).Default(true),
        Prop("ParentFont", &TControl::ParentFont, &TControl::SetParentFont).Default(true),
        Prop("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint).Default(true),
        Prop("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu),
        Prop("Hint", &TControl::Hint, &TControl::SetHint),
        Prop("ShowHint", &TControl::ShowHint, &TControl::SetShowHint).Stored(&TControl::IsShowHintStored),
        Prop("Visible", &TControl::Visible, &TControl::SetVisible).Default(true),
        Prop("OnClick", &TControl::OnClick, &TControl::SetOnClick),
        Prop("OnDblClick", &TControl::OnDblClick, &TControl::SetOnDblClick),
        Prop("OnDragDrop", &TControl::OnDragDrop, &TControl::SetOnDragDrop),
        Prop("OnDragOver", &TControl::OnDragOver, &TControl::SetOnDragOver),
        Prop("OnEndDrag", &TControl::OnEndDrag, &TControl::SetOnEndDrag),
        Prop("OnMouseDown", &TControl::OnMouseDown, &TControl::SetOnMouseDown),
        Prop("OnMouseMove", &TControl::OnMouseMove, &TControl::SetOnMouseMove),
        Prop("OnMouseUp", &TControl::OnMouseUp, &TControl::SetOnMouseUp),
        Prop("OnStartDrag", &TControl::OnStartDrag, &TControl::SetOnStartDrag),
    });
    return info;
}

// The font's change event is routed into FontChanged, so any edit of the font, Assign included,
// marks the font as the control's own.
TControl::TControl(TComponent* AOwner) : TComponent(AOwner), FColor(clWindow), FFont(std::make_unique<TFont>()) {
    FFont->SetOnChange(TNotifyEvent([this](TObject* s) { FontChanged(s); }));
}

// Releases mouse capture and leaves the parent's list, so neither still points at this control
// once it is gone.
TControl::~TControl() {
    if (GetCaptureControl() == this) SetCaptureControl(nullptr);
    if (FParent) FParent->RemoveControl(this);
}

bool TControl::IsColorStored() const { return !FParentColor; }
bool TControl::IsFontStored() const { return !FParentFont; }
bool TControl::IsShowHintStored() const { return !FParentShowHint; }

// Adds Left and Top up the parent chain. Example: a control at (10, 20) inside a parent whose
// origin is (100, 200) has origin (110, 220).
POINT TControl::ClientOrigin() const {
    POINT p{FLeft, FTop};
    if (!FParent) return p;  // a top-level window sits at its own place on the screen
    const POINT o = FParent->ClientOrigin();
    return {p.x + o.x, p.y + o.y};
}

POINT TControl::ClientToScreen(POINT p) const {
    const POINT o = ClientOrigin();
    return {p.x + o.x, p.y + o.y};
}

POINT TControl::ScreenToClient(POINT p) const {
    const POINT o = ClientOrigin();
    return {p.x - o.x, p.y - o.y};
}

// The old rectangle is invalidated before the fields change and the new one after, so both areas
// repaint. Negative sizes are clamped to zero.
void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
    if (FParent && FVisible) FParent->InvalidateChildArea(BoundsRect(), !FControlStyle.Contains(csOpaque));
    FLeft = ALeft, FTop = ATop, FWidth = std::max(0, AWidth), FHeight = std::max(0, AHeight);
    Invalidate();
    Perform(WM_WINDOWPOSCHANGED, 0, 0);
    RequestAlign();
}

void TControl::SetAlign(TAlign Value) {
    if (FAlign == Value) return;
    FAlign = Value;
    RequestAlign();
}

// Skipped while loading; Loaded asks for alignment once loading ends.
void TControl::RequestAlign() {
    if (FParent && FAlign != alNone && !ComponentState().Contains(csLoading)) FParent->Realign();
}

// Only the parents' RemoveControl and InsertControl are called here; FParent itself is not
// assigned in this method.
void TControl::SetParent(TWinControl* AParent) {
    if (FParent == AParent) return;
    if (AParent == this) throw EComponentError("A control cannot have itself as its parent");
    if (FParent) FParent->RemoveControl(this);
    if (AParent) AParent->InsertControl(this);
}

TComponent* TControl::GetParentComponent() const { return FParent; }

void TControl::SetParentComponent(TComponent* Value) {
    if (auto* w = dynamic_cast<TWinControl*>(Value)) SetParent(w);
}

// The old area is invalidated while FVisible still holds its old value, since Invalidate does
// nothing for a hidden control.
void TControl::SetVisible(bool Value) {
    if (FVisible == Value) return;
    if (FParent && FVisible) FParent->InvalidateChildArea(BoundsRect(), true);
    FVisible = Value;
    Perform(CM_VISIBLECHANGED, Value, 0);
    Invalidate();
    RequestAlign();
}

bool TControl::Showing() const { return FVisible && FParent && FParent->Showing(); }

void TControl::SetEnabled(bool Value) {
    if (FEnabled == Value) return;
    FEnabled = Value;
    Perform(CM_ENABLEDCHANGED, 0, 0);
}

// While the colour is inherited, setting the same value still goes through, so the call always
// ends the link to the parent's colour.
void TControl::SetColor(TColor Value) {
    if (FColor == Value && !FParentColor) return;
    FColor = Value;
    FParentColor = false;
    Perform(CM_COLORCHANGED, 0, 0);
}

void TControl::SetParentColor(bool Value) {
    if (FParentColor == Value) return;
    FParentColor = Value;
    if (FParent && Value) Perform(CM_PARENTCOLORCHANGED, 0, 0);
}

void TControl::SetFont(TFont* Value) {
    if (Value) FFont->Assign(Value);
}

void TControl::FontChanged(TObject*) {
    FParentFont = false;
    Perform(CM_FONTCHANGED, 0, 0);
}

void TControl::SetParentFont(bool Value) {
    if (FParentFont == Value) return;
    FParentFont = Value;
    if (FParent && Value) Perform(CM_PARENTFONTCHANGED, 0, 0);
}

void TControl::ParentChanged() {
    if (!FParent) return;
    if (FParentColor) {
        FColor = FParent->Color();
        Perform(CM_COLORCHANGED, 0, 0);
        FParentColor = true;
    }
    if (FParentFont) {
        FFont->Assign(FParent->Font()); // fires FontChanged, which clears the flag
        FParentFont = true;
    }
    if (FParentShowHint) FShowHint = FParent->ShowHint();
}

void TControl::SetText(const std::string& Value) {
    if (FText == Value) return;
    FText = Value;
    Perform(CM_TEXTCHANGED, 0, 0);
}

// Always sends CM_PARENTSHOWHINTCHANGED. With FParentShowHint now false, the control's own WndProc
// branch leaves FShowHint unchanged.
void TControl::SetShowHint(bool Value) {
    FShowHint = Value;
    FParentShowHint = false;
    Perform(CM_PARENTSHOWHINTCHANGED, 0, 0);
}

void TControl::SetParentShowHint(bool Value) {
    if (FParentShowHint == Value) return;
    FParentShowHint = Value;
    if (Value && FParent) FShowHint = FParent->ShowHint();
}

void TControl::SetCursor(TCursor Value) {
    if (FCursor == Value) return;
    FCursor = Value;
    Perform(CM_CURSORCHANGED, 0, 0);
}

// FreeNotification lets Notification clear FPopupMenu when the menu is destroyed.
void TControl::SetPopupMenu(TComponent* Value) {
    FPopupMenu = Value;
    if (Value) Value->FreeNotification(this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FPopupMenu) FPopupMenu = nullptr;
}

// Does the inheriting and aligning that RequestAlign skipped during loading.
void TControl::Loaded() {
    TComponent::Loaded();
    if (FParent) {
        ParentChanged();
        RequestAlign();
    }
}

// Handled at once through the virtual WndProc; the result is 0 unless a handler sets it.
LRESULT TControl::Perform(UINT Msg, WPARAM WParam, LPARAM LParam) {
    TMessage m{Msg, WParam, LParam, 0};
    WndProc(m);
    return m.Result;
}

void TControl::Changed(UINT notice) {
    switch (notice) {
    case CM_TEXTCHANGED:
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
    case CM_ENABLEDCHANGED: Invalidate(); break;
    default: break;
    }
}

void TControl::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_MOUSEMOVE: HandleMouse(Message); return;
    case CM_TEXTCHANGED:
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
    case CM_ENABLEDCHANGED: Changed(Message.Msg); return;
    case CM_PARENTCOLORCHANGED:
    case CM_PARENTFONTCHANGED: ParentChanged(); return;
    case CM_PARENTSHOWHINTCHANGED:
        if (FParentShowHint && FParent) FShowHint = FParent->ShowHint();
        return;
    default: DefaultHandler(Message);
    }
}

void TControl::DefaultHandler(TMessage&) {}

// Right and middle messages map to mbRight and mbMiddle; every other message keeps mbLeft.
void TControl::HandleMouse(TMessage& Message) {
    const int x = Message.XPos(), y = Message.YPos();
    TShiftState shift = KeysToShiftState(Message.Keys());
    TMouseButton button = mbLeft;
    switch (Message.Msg) {
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK: button = mbRight; break;
    case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_MBUTTONDBLCLK: button = mbMiddle; break;
    default: break;
    }
    switch (Message.Msg) {
    case WM_MOUSEMOVE: MouseMove(shift, x, y); break;
    // Without csDoubleClicks, a double-click message falls through and acts as a plain button
    // press.
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
        if (FControlStyle.Contains(csDoubleClicks)) {
            shift.Include(ssDouble);
            if (button == mbLeft) DblClick();
            MouseDown(button, shift, x, y);
            break;
        }
        [[fallthrough]];
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        if (button == mbLeft && FControlStyle.Contains(csClickEvents)) FControlState.Include(csClicked);
        if (button == mbLeft) FControlState.Include(csLButtonDown);
        MouseDown(button, shift, x, y);
        break;
    // A click needs a left press recorded under csClickEvents and a release inside the control.
    // Example: releasing at x equal to Width, or at a negative x, cancels it.
    default: { // button up
        if (button == mbLeft) FControlState.Exclude(csLButtonDown);
        const bool clicked = button == mbLeft && FControlState.Contains(csClicked);
        if (button == mbLeft) FControlState.Exclude(csClicked);
        if (clicked && x >= 0 && y >= 0 && x < FWidth && y < FHeight) Click();
        MouseUp(button, shift, x, y);
        break;
    }
    }
}

void TControl::Click() {
    if (FOnClick) FOnClick(this);
}
void TControl::DblClick() {
    if (FOnDblClick) FOnDblClick(this);
}
// With dmAutomatic a left press starts a drag before the handler runs, and MouseUp ends it on the
// left release.
void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (FDragMode == dmAutomatic && Button == mbLeft) BeginDrag(false);
    if (FOnMouseDown) FOnMouseDown(this, Button, Shift, X, Y);
}
void TControl::MouseMove(TShiftState Shift, int X, int Y) {
    if (FOnMouseMove) FOnMouseMove(this, Shift, X, Y);
}
void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (FDragging && Button == mbLeft) EndDrag(nullptr, X, Y);
    if (FOnMouseUp) FOnMouseUp(this, Button, Shift, X, Y);
}

// A drag already running is not restarted. The drag object starts null and the handler may set it.
void TControl::BeginDrag(bool) {
    if (FDragging) return;
    FDragging = true;
    TObject* dragObject = nullptr;
    if (FOnStartDrag) FOnStartDrag(this, dragObject);
}

void TControl::DragDrop(TObject* Source, int X, int Y) {
    if (FOnDragDrop) FOnDragDrop(this, Source, X, Y);
}

// Accept is true by default only when an OnDragOver handler is assigned, and that handler may
// change it.
void TControl::DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) {
    Accept = bool(FOnDragOver);
    if (FOnDragOver) FOnDragOver(this, Source, X, Y, State, Accept);
}

void TControl::EndDrag(TObject* Target, int X, int Y) {
    if (!FDragging) return;
    FDragging = false;
    if (FOnEndDrag) FOnEndDrag(this, Target, X, Y);
}

void TControl::Invalidate() {
    if (FParent && FVisible) FParent->InvalidateChildArea(BoundsRect(), !FControlStyle.Contains(csOpaque));
}

// Nothing is painted unless the control is visible and the parent has a window handle.
void TControl::Repaint() {
    if (!FVisible || !FParent || !FParent->HandleAllocated()) return;
    if (!FControlStyle.Contains(csOpaque)) {
        // The parent must paint what shows through: the usual path.
        Invalidate();
        Update();
        return;
    }
    // An opaque control paints itself over whatever is there, at once.
    const WindowDC dc(FParent->Handle());
    // Limits drawing on the parent's window DC to this control's rectangle.
    IntersectClipRect(dc.get(), FLeft, FTop, FLeft + FWidth, FTop + FHeight);
    FParent->PaintControls(dc.get(), this);
}

void TControl::Update() {
    if (FParent) FParent->Update();
}

// Both z-order calls do nothing for a control without a parent.
void TControl::BringToFront() {
    if (FParent) FParent->ChangeZOrder(this, true);
}

void TControl::SendToBack() {
    if (FParent) FParent->ChangeZOrder(this, false);
}
