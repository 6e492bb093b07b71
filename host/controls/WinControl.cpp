/*
 * Implements windowed controls and the mouse state that all controls share: a map from window
 * handles to their controls, the capture control and the control under the pointer. Handle() makes
 * a window only when asked, its parent's first and its children's after. The procedure installed
 * by CreateWnd forwards every window message to WndProc, which handles painting, keys, focus,
 * sizing and notices itself and sends mouse messages through MouseToChild to windowless children.
 * FControls is the z-order, bottom first, and its windowed entries also give the tab order.
 * RemoveControl clears the hover and capture globals when their control leaves.
 */
#include "host/controls/WinControl.h"
#include "host/graphics/Font.h"
#include "platform/Gdi.h"
#include "platform/GdiGuards.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace {

// Entries are added by CreateWnd and erased by DestroyWnd, so FindControl returns nullptr for a
// destroyed window or one not made by a TWinControl.
std::unordered_map<HWND, TWinControl*>& Windows() {
    static std::unordered_map<HWND, TWinControl*> map;
    return map;
}

// Set by MouseToChild on a press over a control with csCaptureMouse; cleared on the last button up
// or when the control is removed.
TControl* gCaptureControl = nullptr;
TControl* gMouseControl = nullptr;
std::function<void(TControl*)> gMouseHook;

// Tells the controls under the pointer when it arrives and when it goes.
void SetMouseControl(TControl* c) {
    if (c == gMouseControl) return;
    TControl* old = gMouseControl;
    gMouseControl = c;
    if (old) old->Perform(CM_MOUSELEAVE, 0, 0);
    // Checked again after the leave, because a CM_MOUSELEAVE handler may itself call
    // SetMouseControl; the enter then goes to nobody and the hook sees the newer value.
    if (c && gMouseControl == c) c->Perform(CM_MOUSEENTER, 0, 0);
    if (gMouseHook) gMouseHook(gMouseControl);
}

// The range ends at the middle-button double click, so messages numbered after it are not routed
// as mouse messages here.
bool IsMouseMessage(UINT m) { return m >= WM_MOUSEFIRST && m <= WM_MBUTTONDBLCLK; }
// Double clicks count as presses, so they can also start a capture.
bool IsButtonDown(UINT m) {
    return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN || m == WM_LBUTTONDBLCLK ||
           m == WM_RBUTTONDBLCLK || m == WM_MBUTTONDBLCLK;
}
bool IsButtonUp(UINT m) { return m == WM_LBUTTONUP || m == WM_RBUTTONUP || m == WM_MBUTTONUP; }

// Rebases packed client coordinates onto a child: the point (30,40) with the child at (10,15)
// becomes (20,25).
LPARAM Moved(LPARAM l, int dx, int dy) { return MAKELPARAM(GET_X_LPARAM(l) - dx, GET_Y_LPARAM(l) - dy); }

} // namespace

TControl* GetCaptureControl() { return gCaptureControl; }

// A windowless control has no window, so the OS capture goes to its parent's window; if that
// window is not made yet, only the global is set.
void SetCaptureControl(TControl* Control) {
    gCaptureControl = Control;
    if (!Control) {
        ReleaseCapture();
        return;
    }
    TWinControl* w = dynamic_cast<TWinControl*>(Control);
    if (!w) w = Control->Parent();
    if (w && w->HandleAllocated()) SetCapture(w->Handle());
}

TControl* GetMouseControl() { return gMouseControl; }
void SetMouseControlHook(std::function<void(TControl*)> Hook) { gMouseHook = std::move(Hook); }

// Returns nullptr for a null control, or when the topmost ancestor is windowless.
TWinControl* GetParentForm(const TControl* Control) {
    const TControl* c = Control;
    while (c && c->Parent()) c = c->Parent();
    return dynamic_cast<TWinControl*>(const_cast<TControl*>(c));
}

// The TabOrder default of -1 matches what TabOrder() returns for a control with no parent.
const TClassInfo& TWinControl::StaticClass() {
    static const TClassInfo info = ClassOf<TWinControl>("TWinControl").Props({
        Prop("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder).Default(-1),
        Prop("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).Default(false),
        Prop("OnEnter", &TWinControl::OnEnter, &TWinControl::SetOnEnter),
        Prop("OnExit", &TWinControl::OnExit, &TWinControl::SetOnExit),
        Prop("OnKeyDown", &TWinControl::OnKeyDown, &TWinControl::SetOnKeyDown),
        Prop("OnKeyPress", &TWinControl::OnKeyPress, &TWinControl::SetOnKeyPress),
        Prop("OnKeyUp", &TWinControl::OnKeyUp, &TWinControl::SetOnKeyUp),
    });
    return info;
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
    if (gMouseControl == this) gMouseControl = nullptr;
    // Children go with their parent, the topmost first.
    while (!FControls.empty()) {
        // Unlinked before deletion, so the child's window is gone and its parent is cleared before
        // its destructor runs; taking from the back deletes the topmost first.
        TControl* c = FControls.back();
        RemoveControl(c);
        delete c;
    }
    // Runs after the loop, so DestroyWnd finds no children left to visit.
    DestroyHandle();
}

TWinControl* TWinControl::FindControl(HWND hwnd) {
    auto it = Windows().find(hwnd);
    return it == Windows().end() ? nullptr : it->second;
}

// The parent's window must exist first because CreateParams uses it as WndParent. If CreateWnd
// declines, the result is still nullptr.
HWND TWinControl::Handle() {
    if (!FHandle) {
        if (Parent()) Parent()->HandleNeeded();
        CreateWnd();
        CreateChildHandles();
    }
    return FHandle;
}

// By default the window is a visible, enabled child at the control's bounds; subclasses override
// this to change styles or parent.
void TWinControl::CreateParams(TCreateParams& P) {
    P.Caption = Text();
    P.Style = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    if (Visible()) P.Style |= WS_VISIBLE;
    if (!Enabled()) P.Style |= WS_DISABLED;
    P.X = FLeft, P.Y = FTop, P.Width = FWidth, P.Height = FHeight;
    P.WndParent = Parent() ? Parent()->Handle() : nullptr;
}

void TWinControl::CreateWnd() {
    TCreateParams p;
    CreateParams(p);
    if ((p.Style & WS_CHILD) && !p.WndParent) return; // a child window needs its parent first
    // Made without WS_VISIBLE so it can be placed among its siblings first; the lambda holds this
    // until DestroyWnd replaces the procedure.
    FHandle = CreateWindowExA(p.ExStyle, p.Caption.c_str(), p.Style & ~WS_VISIBLE, p.X, p.Y, p.Width, p.Height,
                              p.WndParent, [this](HWND, UINT m, WPARAM w, LPARAM l) -> LRESULT {
                                  TMessage msg{m, w, l, 0};
                                  WndProc(msg);
                                  return msg.Result;
                              });
    // Registered only after creation returns, so messages sent while the window is being made
    // reach WndProc, but FindControl cannot yet find it.
    Windows()[FHandle] = this;
    // Keep the window's place among its siblings as in the controls list.
    if (Parent() && (p.Style & WS_CHILD)) {
        const auto& sibs = Parent()->FControls;
        // Puts this window just beneath the nearest sibling above it in FControls that already has
        // a window; with none, it stays where it was created.
        auto it = std::find(sibs.begin(), sibs.end(), this);
        for (auto up = it == sibs.end() ? sibs.end() : it + 1; up != sibs.end(); ++up)
            if (auto* w = dynamic_cast<TWinControl*>(*up); w && w->FHandle) {
                SetWindowPos(FHandle, w->FHandle, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
                break;
            }
    }
    if (p.Style & WS_VISIBLE) ShowWindow(FHandle, SW_SHOWNA);
}

void TWinControl::CreateChildHandles() {
    // Iterates over a copy, since making a child's window runs handlers that may change FControls.
    for (TControl* c : std::vector<TControl*>(FControls))
        if (auto* w = dynamic_cast<TWinControl*>(c); w && !w->FHandle) w->Handle();
}

void TWinControl::DestroyWnd() {
    if (!FHandle) return;
    HWND h = FHandle;
    // Children's windows go with this one; forget them first.
    for (TControl* c : FControls)
        if (auto* w = dynamic_cast<TWinControl*>(c)) w->DestroyHandle();
    // FHandle is cleared and the procedure swapped before DestroyWindow, so messages sent while
    // the window is destroyed go to DefWindowProcA and never reach WndProc.
    Windows().erase(h);
    FHandle = nullptr;
    SetWindowProc(h, DefWindowProcA);
    DestroyWindow(h);
}

void TWinControl::DestroyHandle() {
    if (FHandle) DestroyWnd();
}

// Does nothing without a window; otherwise rebuilds it from the current CreateParams, children
// included.
void TWinControl::RecreateWnd() {
    if (!FHandle) return;
    DestroyHandle();
    HandleNeeded();
}

// ContainsControl is true for this itself and for its descendants, so these inserts are ignored. A
// new child goes to the end, the top of the z-order.
void TWinControl::InsertControl(TControl* AControl) {
    if (!AControl || ContainsControl(AControl)) return;
    AControl->FParent = this;
    FControls.push_back(AControl);
    AControl->ParentChanged();
    if (auto* w = dynamic_cast<TWinControl*>(AControl); w && FHandle) w->HandleNeeded();
    AControl->Invalidate();
    if (AControl->Align() != alNone) Realign();
}

// Repaints the area the child covered, with erase set so the parent's own content is redrawn
// there. The hover pointer is cleared without sending CM_MOUSELEAVE.
void TWinControl::RemoveControl(TControl* AControl) {
    auto it = std::find(FControls.begin(), FControls.end(), AControl);
    if (it == FControls.end()) return;
    if (AControl->Visible()) InvalidateChildArea(AControl->BoundsRect(), true);
    if (auto* w = dynamic_cast<TWinControl*>(AControl)) w->DestroyHandle();
    if (gMouseControl == AControl) gMouseControl = nullptr;
    if (gCaptureControl == AControl) SetCaptureControl(nullptr);
    FControls.erase(it);
    AControl->FParent = nullptr;
    if (AControl->Align() != alNone) Realign();
}

// Walks up from AControl, so it is true for this control itself and any descendant, not only
// direct children.
bool TWinControl::ContainsControl(const TControl* AControl) const {
    for (const TControl* c = AControl; c; c = c->Parent())
        if (c == this) return true;
    return false;
}

// Searches from the end of the list, the top of the z-order. Right and bottom edges are exclusive:
// bounds (10,10,50,30) miss x=50.
TControl* TWinControl::ControlAtPos(POINT Pos, bool AllowDisabled, bool AllowWinControls) const {
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TControl* c = *it;
        if (!AllowWinControls && dynamic_cast<TWinControl*>(c)) continue;
        if (!c->Visible() || (!c->Enabled() && !AllowDisabled)) continue;
        const RECT r = c->BoundsRect();
        if (Pos.x >= r.left && Pos.x < r.right && Pos.y >= r.top && Pos.y < r.bottom) {
            // Result starts at 1, so a child that ignores CM_HITTEST is hit; a child that sets 0
            // lets the point reach the control beneath it.
            TMessage hit{CM_HITTEST, 0, MAKELPARAM(Pos.x - r.left, Pos.y - r.top), 1};
            c->WndProc(hit);
            if (hit.Result) return c;
        }
    }
    return nullptr;
}

// Reordering FControls also changes the tab order of windowed children; a windowless child is only
// repainted.
void TWinControl::ChangeZOrder(TControl* Control, bool ToFront) {
    auto it = std::find(FControls.begin(), FControls.end(), Control);
    if (it == FControls.end()) return;
    FControls.erase(it);
    if (ToFront) FControls.push_back(Control);
    else FControls.insert(FControls.begin(), Control);
    if (auto* w = dynamic_cast<TWinControl*>(Control); w && w->FHandle)
        SetWindowPos(w->FHandle, ToFront ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    else
        Control->Invalidate();
}

// The index counts only windowed siblings in the parent's list, in order.
int TWinControl::TabOrder() const {
    if (!Parent()) return -1;
    std::vector<TWinControl*> list;
    const_cast<TWinControl*>(Parent())->GetTabOrderList(list);
    int i = 0;
    for (TControl* c : Parent()->FControls)
        if (auto* w = dynamic_cast<TWinControl*>(c)) {
            if (w == this) return i;
            ++i;
        }
    return -1;
}

// Also changes z-order, since FControls is both orders at once.
void TWinControl::SetTabOrder(int Value) {
    if (!Parent()) return;
    // The tab order is the order of the windowed children in the parent's list.
    auto& list = Parent()->FControls;
    std::vector<TWinControl*> wins;
    for (TControl* c : list)
        if (auto* w = dynamic_cast<TWinControl*>(c)) wins.push_back(w);
    std::erase(wins, this);
    // For windowed siblings A, B and this, a Value of 0 gives this, A, B; values past the end
    // clamp to the last place. Windowless entries keep their slots.
    Value = std::clamp(Value, 0, int(wins.size()));
    wins.insert(wins.begin() + Value, this);
    std::size_t k = 0;
    for (TControl*& c : list)
        if (dynamic_cast<TWinControl*>(c)) c = wins[k++];
}

// Depth first: each windowed child, then all of its own, so Tab runs through nested containers.
// Visibility and TabStop are left for FindNextControl to check.
void TWinControl::GetTabOrderList(std::vector<TWinControl*>& List) {
    for (TControl* c : FControls)
        if (auto* w = dynamic_cast<TWinControl*>(c)) {
            List.push_back(w);
            w->GetTabOrderList(List);
        }
}

// Every ancestor must be visible and enabled too.
bool TWinControl::CanFocus() const {
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

bool TWinControl::Focused() const { return FHandle && GetFocus() == FHandle; }

void TWinControl::SetFocus() {
    if (!CanFocus()) return;
    ::SetFocus(Handle());
}

TWinControl* TWinControl::FindNextControl(TWinControl* Cur, bool GoForward, bool CheckTabStop, bool CheckParent) {
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    if (list.empty()) return nullptr;
    auto it = std::find(list.begin(), list.end(), Cur);
    // When Cur is not in the list, going forward starts at the last index so the first step wraps
    // to 0, and going backward starts at 0 so it wraps to the last.
    int start = it == list.end() ? (GoForward ? int(list.size()) - 1 : 0) : int(it - list.begin());
    const int n = int(list.size());
    for (int step = 1; step <= n; ++step) {
        // Double modulo keeps negatives in range: n=4, start 0, backward step 1 gives ((-1)%4+4)%4
        // = 3. Cur itself is tried last, at step n. CheckParent reads Cur, so Cur must not be null
        // then.
        const int i = ((start + (GoForward ? step : -step)) % n + n) % n;
        TWinControl* c = list[std::size_t(i)];
        if ((!CheckTabStop || c->TabStop()) && (!CheckParent || c->Parent() == Cur->Parent()) && c->CanFocus())
            return c;
    }
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* Cur, bool GoForward, bool CheckTabStop) {
    if (TWinControl* next = FindNextControl(Cur, GoForward, CheckTabStop, false)) next->SetFocus();
}

void TWinControl::InvalidateChildArea(const RECT& Rect, bool Erase) {
    if (FHandle) InvalidateRect(FHandle, &Rect, Erase);
}

void TWinControl::Invalidate() {
    if (FHandle) InvalidateRect(FHandle, nullptr, TRUE);
}

void TWinControl::Update() {
    if (FHandle) UpdateWindow(FHandle);
}

void TWinControl::Repaint() {
    Invalidate();
    Update();
}

// Passes the DC to DefaultHandler, which does nothing when there is no window.
void TWinControl::PaintWindow(HDC DC) {
    TMessage m{WM_PAINT, WPARAM(DC), 0, 0};
    DefaultHandler(m);
}

// Windowed children paint in their own windows. If First is not a child, nothing is painted.
void TWinControl::PaintControls(HDC DC, TControl* First) {
    auto it = First ? std::find(FControls.begin(), FControls.end(), First) : FControls.begin();
    for (; it != FControls.end(); ++it) {
        TControl* c = *it;
        if (dynamic_cast<TWinControl*>(c) || !c->Visible()) continue;
        const RECT r = c->BoundsRect();
        // Only what meets the DC's clip.
        RECT clip;
        // Children entirely outside the DC's clip box are skipped.
        if (GetClipBox(DC, &clip) == NULLREGION || r.right <= clip.left || r.left >= clip.right ||
            r.bottom <= clip.top || r.top >= clip.bottom)
            continue;
        // Each child draws from its own origin, clipped to its size; the saved state is restored
        // for the next child.
        const SavedDC saved(DC);
        OffsetViewportOrgEx(DC, r.left, r.top, nullptr);
        IntersectClipRect(DC, 0, 0, r.right - r.left, r.bottom - r.top);
        c->Perform(WM_PAINT, WPARAM(DC), 0);
    }
}

void TWinControl::PaintHandler(TMessage& Message) {
    std::optional<PaintDC> paint;
    HDC dc = reinterpret_cast<HDC>(Message.WParam);
    // A DC in WParam (from PaintTo) is used as given; otherwise the optional keeps a PaintDC for
    // the window alive until the function ends.
    if (!dc) dc = paint.emplace(FHandle).get();
    // The window's own painting stays out from under its opaque windowless children.
    {
        // The exclusions are undone when this block ends, so the children painted next can cover
        // the excluded areas.
        const SavedDC saved(dc);
        int clip = SIMPLEREGION;
        for (TControl* c : FControls)
            if (!dynamic_cast<TWinControl*>(c) && c->Visible() && c->ControlStyle().Contains(csOpaque)) {
                const RECT r = c->BoundsRect();
                clip = ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
                if (clip == NULLREGION) break;
            }
        if (clip != NULLREGION) PaintWindow(dc);
    }
    // Windowless children are painted after the window's own content, so they appear above it.
    PaintControls(dc, nullptr);
}

// Windowed children are drawn after this control's content and at offsets relative to it, so
// nested calls add the offsets up.
void TWinControl::PaintTo(HDC DC, int X, int Y) {
    const SavedDC saved(DC);
    OffsetViewportOrgEx(DC, X, Y, nullptr);
    IntersectClipRect(DC, 0, 0, FWidth, FHeight);
    TMessage erase{WM_ERASEBKGND, WPARAM(DC), 0, 0};
    WndProc(erase);
    TMessage paint{WM_PAINT, WPARAM(DC), 0, 0};
    PaintHandler(paint);
    for (TControl* c : FControls)
        if (auto* w = dynamic_cast<TWinControl*>(c); w && w->Visible()) w->PaintTo(DC, w->Left(), w->Top());
}

// Stops at the first child that sets Result to nonzero, so Result must be 0 on entry. Iterates
// over a copy because a handler may change the list.
void TWinControl::Broadcast(TMessage& Message) {
    for (TControl* c : std::vector<TControl*>(FControls)) {
        c->WndProc(Message);
        if (Message.Result) return;
    }
}

void TWinControl::AdjustClientRect(RECT&) {}

void TWinControl::Realign() {
    RECT r = ClientRect();
    AdjustClientRect(r);
    AlignControls(nullptr, r);
}

// FAlignLevel turns away re-entrant calls, such as a realign asked for by a child's SetBounds.
// Example: client 200x100, top child h=20, left child w=50, client child: top gets (0,0,200,20),
// left (0,20,50,80), client (50,20,150,80).
void TWinControl::AlignControls(TControl*, RECT& Rect) {
    if (FAlignLevel) return;
    ++FAlignLevel;
    // Top and bottom first, then left and right, then the client: each takes its strip of
    // what is left, in the order of the controls list.
    for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient})
        for (TControl* c : std::vector<TControl*>(FControls)) {
            if (c->Align() != a || !c->Visible()) continue;
            const int w = c->Width(), h = c->Height();
            switch (a) {
            case alTop: c->SetBounds(Rect.left, Rect.top, Rect.right - Rect.left, h), Rect.top += h; break;
            case alBottom: Rect.bottom -= h, c->SetBounds(Rect.left, Rect.bottom, Rect.right - Rect.left, h); break;
            case alLeft: c->SetBounds(Rect.left, Rect.top, w, Rect.bottom - Rect.top), Rect.left += w; break;
            case alRight: Rect.right -= w, c->SetBounds(Rect.right, Rect.top, w, Rect.bottom - Rect.top); break;
            default: c->SetBounds(Rect.left, Rect.top, Rect.right - Rect.left, Rect.bottom - Rect.top); break;
            }
        }
    --FAlignLevel;
}

// Children are only re-aligned on a change of size, since their places depend only on the client
// area; RequestAlign lets the parent re-place this control.
void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    const bool sized = AWidth != FWidth || AHeight != FHeight;
    if (ALeft == FLeft && ATop == FTop && !sized) return;
    FLeft = ALeft, FTop = ATop, FWidth = std::max(0, AWidth), FHeight = std::max(0, AHeight);
    if (FHandle) SetWindowPos(FHandle, nullptr, FLeft, FTop, FWidth, FHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    if (sized) Realign();
    RequestAlign();
}

// A child shows only while its ancestors do; the root asks the OS whether its window is visible.
bool TWinControl::Showing() const {
    if (!Visible()) return false;
    return Parent() ? Parent()->Showing() : FHandle && IsWindowVisible(FHandle);
}

void TWinControl::SetParent(TWinControl* AParent) { TControl::SetParent(AParent); }

// Child controls are listed after the base class's children, and only those whose owner is Root.
void TWinControl::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) {
    TControl::GetChildren(Proc, Root);
    for (TControl* c : std::vector<TControl*>(FControls))
        if (c->Owner() == Root) Proc(c);
}

void TWinControl::UpdateShowing() {
    if (FHandle) ShowWindow(FHandle, Visible() ? SW_SHOWNA : SW_HIDE);
}

void TWinControl::Notification(TComponent* AComponent, TOperation Operation) {
    TControl::Notification(AComponent, Operation);
}

void TWinControl::KeyDown(WORD& Key, TShiftState Shift) {
    if (FOnKeyDown) FOnKeyDown(this, Key, Shift);
}
void TWinControl::KeyUp(WORD& Key, TShiftState Shift) {
    if (FOnKeyUp) FOnKeyUp(this, Key, Shift);
}
void TWinControl::KeyPress(char& Key) {
    if (FOnKeyPress) FOnKeyPress(this, Key);
}
void TWinControl::DoEnter() {
    if (FOnEnter) FOnEnter(this);
}
void TWinControl::DoExit() {
    if (FOnExit) FOnExit(this);
}

// Returns true when the key was consumed: taken by the form's CM_DIALOGKEY, or zeroed by a KeyDown
// handler.
bool TWinControl::DoKeyDown(TMessage& Message) {
    WORD key = WORD(Message.WParam);
    // Navigation keys the control does not want go to its form first.
    const bool navigation = key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE || key == VK_LEFT || key == VK_RIGHT ||
                            key == VK_UP || key == VK_DOWN;
    if (navigation) {
        // Tab needs DLGC_WANTTAB; any navigation key other than Tab is kept by DLGC_WANTALLKEYS,
        // and the arrow keys by DLGC_WANTARROWS.
        const LRESULT wants = Perform(WM_GETDLGCODE, 0, 0);
        const bool wanted = (key == VK_TAB && (wants & DLGC_WANTTAB)) || (key != VK_TAB && (wants & DLGC_WANTALLKEYS)) ||
                            (key >= VK_LEFT && key <= VK_DOWN && (wants & DLGC_WANTARROWS));
        if (!wanted)
            if (TWinControl* form = GetParentForm(this))
                if (form->Perform(CM_DIALOGKEY, key, 0)) return true;
    }
    KeyDown(key, KeyboardShiftState());
    return key == 0;
}

// Sets the hover control, picks the child that gets the message, starts or ends the capture, and
// forwards the message in that child's coordinates.
void TWinControl::MouseToChild(TMessage& Message) {
    const POINT p{Message.XPos(), Message.YPos()};
    // The pointer's control hears when it arrives; a window hears when the pointer leaves it.
    if (Message.Msg == WM_MOUSEMOVE) {
        // With the mouse captured, moves arrive from outside too: nothing of ours is under them.
        const bool inside = p.x >= 0 && p.y >= 0 && p.x < FWidth && p.y < FHeight;
        // Bounds are this control's size in its own client coordinates.
        TControl* under = inside ? ControlAtPos(p, false) : nullptr;
        SetMouseControl(inside ? (under ? under : this) : nullptr);
    }
    TControl* target = nullptr;
    // A capture held by a direct child gets the message; while another control holds the capture,
    // target stays null and this control handles it.
    if (gCaptureControl && gCaptureControl->Parent() == this) target = gCaptureControl;
    else if (!gCaptureControl || gCaptureControl == this) target = ControlAtPos(p, false);
    if (gCaptureControl && gCaptureControl != this && !target) target = nullptr;
    TControl* receiver = target ? target : this;
    // Presses over a control with csCaptureMouse capture it, so later moves and the release reach
    // it even off its bounds.
    if (IsButtonDown(Message.Msg) && receiver->ControlStyle().Contains(csCaptureMouse)) SetCaptureControl(receiver);
    // The last button up ends the capture even when a handler (a click's) raises an error, so
    // that the next click goes where the pointer is.
    struct ReleaseOnLastUp {
        UINT msg;
        ~ReleaseOnLastUp() {
            if (IsButtonUp(msg) && GetKeyState(VK_LBUTTON) >= 0 && GetKeyState(VK_RBUTTON) >= 0 &&
                GetKeyState(VK_MBUTTON) >= 0 && gCaptureControl)
                SetCaptureControl(nullptr);
        }
    } release{Message.Msg};
    // The destructor of release runs after this dispatch, even when it throws; GetKeyState is
    // non-negative while a button is up.
    if (target) {
        TMessage m{Message.Msg, Message.WParam, Moved(Message.LParam, target->Left(), target->Top()), 0};
        target->WndProc(m);
        Message.Result = m.Result;
    } else {
        TControl::WndProc(Message);
    }
}

// Handled messages return early; unhandled mouse messages go to MouseToChild, all others to
// TControl::WndProc.
void TWinControl::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case WM_PAINT: PaintHandler(Message); return;
    // Fills the client area with Color; Result 1 reports the background as erased.
    case WM_ERASEBKGND: {
        RECT r = ClientRect();
        const UniqueGdi<HBRUSH> b(CreateSolidBrush(ColorToRGB(Color())));
        FillRect(reinterpret_cast<HDC>(Message.WParam), &r, b.get());
        Message.Result = 1;
        return;
    }
    // Cleared only when the hover control is this one or one of its windowless children, since
    // windowed children receive their own leave.
    case WM_MOUSELEAVE:
        if (gMouseControl == this || (gMouseControl && gMouseControl->Parent() == this &&
                                      !dynamic_cast<TWinControl*>(gMouseControl)))
            SetMouseControl(nullptr);
        return;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (DoKeyDown(Message)) return;
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP: {
        WORD key = WORD(Message.WParam);
        KeyUp(key, KeyboardShiftState());
        return;
    }
    // KeyPress may zero the key; a remaining character typed with Alt held is also offered to the
    // form as a dialog character.
    case WM_CHAR: {
        char key = char(Message.WParam);
        KeyPress(key);
        if (key && GetKeyState(VK_MENU) < 0)
            if (TWinControl* form = GetParentForm(this)) form->Perform(CM_DIALOGCHAR, WPARAM(BYTE(key)), 0);
        return;
    }
    case WM_SYSCHAR:
        if (TWinControl* form = GetParentForm(this)) Message.Result = form->Perform(CM_DIALOGCHAR, Message.WParam, 0);
        return;
    // The form learns of the new focus before OnEnter runs.
    case WM_SETFOCUS:
        if (TWinControl* form = GetParentForm(this)) form->Perform(CM_FOCUSCHANGED, 0, LPARAM(this));
        DoEnter();
        return;
    case WM_KILLFOCUS: DoExit(); return;
    // Realigns only when the size in LPARAM differs from the stored one.
    case WM_SIZE:
        if (GET_X_LPARAM(Message.LParam) != FWidth || GET_Y_LPARAM(Message.LParam) != FHeight) {
            FWidth = LOWORD(Message.LParam), FHeight = HIWORD(Message.LParam);
            Realign();
        }
        return;
    // The default answer is kept unless it is HTCLIENT; then the windowless child under the point
    // may replace it with a nonzero CM_NCHITTEST reply, asked in the child's own coordinates.
    case WM_NCHITTEST: {
        DefaultHandler(Message);
        if (Message.Result != HTCLIENT) return;
        const POINT p = ScreenToClient({GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)});
        if (TControl* under = ControlAtPos(p, false)) {
            const RECT r = under->BoundsRect();
            if (LRESULT hit = under->Perform(CM_NCHITTEST, 0, MAKELPARAM(p.x - r.left, p.y - r.top))) Message.Result = hit;
        }
        return;
    }
    case CM_ENABLEDCHANGED:
        if (FHandle) EnableWindow(FHandle, Enabled());
        Invalidate();
        return;
    case CM_VISIBLECHANGED: UpdateShowing(); return;
    case CM_TEXTCHANGED:
        if (FHandle) SetWindowTextA(FHandle, Text().c_str());
        Invalidate();
        return;
    // Each child gets the parent-changed notice, so children that follow their parent's color or
    // font can update.
    case CM_COLORCHANGED:
    case CM_FONTCHANGED: {
        Invalidate();
        TMessage notice{Message.Msg == CM_COLORCHANGED ? CM_PARENTCOLORCHANGED : CM_PARENTFONTCHANGED, 0, 0, 0};
        for (TControl* c : std::vector<TControl*>(FControls)) c->WndProc(notice);
        return;
    }
    case CM_PARENTSHOWHINTCHANGED: {
        TControl::WndProc(Message);
        TMessage notice{CM_PARENTSHOWHINTCHANGED, 0, 0, 0};
        for (TControl* c : std::vector<TControl*>(FControls)) c->WndProc(notice);
        return;
    }
    default: break;
    }
    if (IsMouseMessage(Message.Msg)) {
        MouseToChild(Message);
        return;
    }
    TControl::WndProc(Message);
}

// Without a window, Result stays as it was.
void TWinControl::DefaultHandler(TMessage& Message) {
    if (FHandle) Message.Result = DefWindowProcA(FHandle, Message.Msg, Message.WParam, Message.LParam);
}
