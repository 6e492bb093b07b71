/*
 * A scroll bar control that keeps its range in FRange and hands painting, mouse tracking and
 * scroll commands to an embedded FBar. FBar reports scroll actions through DoScroll, which
 * computes and clamps the new position, lets OnScroll adjust it and then sets it. Sync pushes the
 * bounds, the range and the enabled state to FBar, and the changes to any of them shown here call
 * it. While loading, range checks wait for Loaded, so the properties may be read in any order.
 */
#include "host/stdctrls/ScrollBar.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls/Published.h"

#include <algorithm>

const TClassInfo& TScrollBar::StaticClass() {
    // Font, colour and Caption properties are taken out of the published description.
    static const TClassInfo info = Unpublish(
        ClassOf<TScrollBar>("TScrollBar").Props({
            Prop("Kind", &TScrollBar::Kind, &TScrollBar::SetKind).Default(sbHorizontal),
            Prop("LargeChange", &TScrollBar::LargeChange, &TScrollBar::SetLargeChange).Default(1),
            Prop("Max", &TScrollBar::Max, &TScrollBar::SetMax).Default(100),
            Prop("Min", &TScrollBar::Min, &TScrollBar::SetMin).Default(0),
            Prop("PageSize", &TScrollBar::PageSize, &TScrollBar::SetPageSize).Default(0),
            Prop("Position", &TScrollBar::Position, &TScrollBar::SetPosition).Default(0),
            Prop("SmallChange", &TScrollBar::SmallChange, &TScrollBar::SetSmallChange).Default(1),
            Prop("TabStop", &TScrollBar::TabStop, &TScrollBar::SetTabStop).Default(true),
            Prop("OnChange", &TScrollBar::OnChange, &TScrollBar::SetOnChange),
            Prop("OnScroll", &TScrollBar::OnScroll, &TScrollBar::SetOnScroll),
        }),
        {"Caption", "Font", "ParentFont", "Color", "ParentColor"});
    return info;
}
VX_REGISTER_CLASS(TScrollBar);

TScrollBar::TScrollBar(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle = {csCaptureMouse, csDoubleClicks};
    SetTabStop(true);
    SetBounds(0, 0, 121, 16);
    // FBar's callbacks lead back into this control: scroll actions go through DoScroll, and any
    // change repaints.
    FBar.OnScroll = [this](TScrollCode code, int pos) { DoScroll(code, pos); };
    FBar.OnChange = [this] { Invalidate(); };
    Sync();
}

void TScrollBar::SetKind(TScrollBarKind Value) {
    if (Kind() == Value) return;
    FBar.SetKind(Value);
    // Swaps width and height, so a bar changing kind keeps its size turned on its side; this is
    // skipped while loading.
    if (!ComponentState().Contains(csLoading)) SetBounds(Left(), Top(), Height(), Width());
    Sync();
}

void TScrollBar::SetParams(int APosition, int AMin, int AMax) {
    const bool loading = ComponentState().Contains(csLoading);
    if (loading) {
        // A description may give Max before Min: the range is checked once all is read.
        FRange.Min = AMin, FRange.Max = AMax, FRange.Position = APosition;
        return;
    }
    // Requires Max >= Min and a span of Max-Min+1 no smaller than the page size, worked out in 64
    // bits so extreme values do not overflow. Example: Min 0, Max 9 allows PageSize 10 but throws
    // with 11.
    if (AMax < AMin || std::int64_t(AMax) - AMin + 1 < FRange.PageSize)
        throw EInvalidOperation("Scroll bar property out of range");
    TScrollRange r = FRange;
    r.Min = AMin, r.Max = AMax;
    // The position is clamped to MaxPosition(), and OnChange fires only when it actually moved.
    r.Position = std::clamp(APosition, AMin, r.MaxPosition());
    const bool moved = r.Position != FRange.Position;
    FRange = r;
    Sync();
    if (moved) Change();
}

void TScrollBar::SetPageSize(std::int32_t Value) {
    if (Value < 0 || (!ComponentState().Contains(csLoading) &&
                      std::int64_t(Value) > std::int64_t(FRange.Max) - FRange.Min + 1))
        throw EInvalidOperation("Scroll bar property out of range");
    FRange.PageSize = Value;
    // Applies the range again so the position is clamped for the new page size.
    SetParams(FRange.Position, FRange.Min, FRange.Max);
}

void TScrollBar::Loaded() {
    TCustomControl::Loaded();
    // Runs the same range check that SetParams skipped while loading.
    if (FRange.Max < FRange.Min || std::int64_t(FRange.Max) - FRange.Min + 1 < FRange.PageSize)
        throw EInvalidOperation("Scroll bar property out of range");
    FRange.Position = std::clamp(FRange.Position, FRange.Min, FRange.MaxPosition());
    Sync();
}

void TScrollBar::Sync() {
    FBar.SetBounds({0, 0, Width(), Height()});
    FBar.SetRange(FRange);
    FBar.SetEnabled(Enabled());
    Invalidate();
}

void TScrollBar::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    Sync();
}

void TScrollBar::Change() {
    if (FOnChange) FOnChange(this);
}

void TScrollBar::Scroll(TScrollCode ScrollCode, int& ScrollPos) {
    if (FOnScroll) FOnScroll(this, ScrollCode, ScrollPos);
}

void TScrollBar::DoScroll(TScrollCode Code, int Pos) {
    // Works in 64 bits so a step past the int range is clamped rather than overflowing.
    std::int64_t to = FRange.Position;
    switch (Code) {
    case scLineUp: to -= FSmallChange; break;
    case scLineDown: to += FSmallChange; break;
    case scPageUp: to -= FLargeChange; break;
    case scPageDown: to += FLargeChange; break;
    case scTop: to = FRange.Min; break;
    case scBottom: to = FRange.Max; break;
    // Track and position codes take the position FBar reports; other codes, such as scEndScroll,
    // keep the current one.
    case scTrack: case scPosition: to = Pos; break;
    default: break;
    }
    int pos = int(std::clamp<std::int64_t>(to, FRange.Min, FRange.MaxPosition()));
    // OnScroll sees the clamped position and may change it before SetPosition applies it.
    Scroll(Code, pos);
    SetPosition(pos);
}

void TScrollBar::Paint() { FBar.Paint(Canvas()->Handle()); }

void TScrollBar::KeyDown(WORD& Key, TShiftState Shift) {
    TCustomControl::KeyDown(Key, Shift);
    switch (Key) {
    case VK_LEFT: case VK_UP: DoScroll(scLineUp, 0); break;
    case VK_RIGHT: case VK_DOWN: DoScroll(scLineDown, 0); break;
    case VK_PRIOR: DoScroll(scPageUp, 0); break;
    case VK_NEXT: DoScroll(scPageDown, 0); break;
    case VK_HOME: DoScroll(scTop, 0); break;
    case VK_END: DoScroll(scBottom, 0); break;
    // Keys not listed leave without scrolling; each handled key is followed by scEndScroll.
    default: return;
    }
    DoScroll(scEndScroll, 0);
}

void TScrollBar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft) return;
    // A left click takes the focus when the bar is a tab stop and can be focused.
    if (TabStop() && !Focused() && CanFocus()) SetFocus();
    FBar.MouseDown({X, Y});
}

void TScrollBar::MouseMove(TShiftState Shift, int X, int Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    FBar.MouseMove({X, Y});
}

void TScrollBar::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (Button == mbLeft) FBar.MouseUp({X, Y});
}

void TScrollBar::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    // Asking the dialog manager for arrow keys keeps them coming to KeyDown instead of moving
    // focus.
    case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS; return;
    // Losing mouse capture cancels whatever FBar was tracking before the message goes on.
    case WM_CAPTURECHANGED: FBar.Cancel(); break;
    // Sync passes the new enabled state to FBar.
    case CM_ENABLEDCHANGED: Sync(); break;
    default: break;
    }
    TCustomControl::WndProc(Message);
}
