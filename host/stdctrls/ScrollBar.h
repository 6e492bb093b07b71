// TScrollBar: a stand-alone scroll bar. Clicking an arrow moves Position by SmallChange, the
// track beside the thumb by LargeChange (both repeat while the button is held), dragging the
// thumb follows the pointer; the arrow keys, Page Up, Page Down, Home and End do the same when
// it has the focus. OnScroll hears every step (and may change where it goes); OnChange hears
// every change of Position.
#pragma once
#include "host/controls/GraphicControl.h"
#include "host/stdctrls/ControlScrollBar.h"

using TScrollEvent = TEvent<void(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos)>;

class TScrollBar : public TCustomControl {
    VX_CLASS(TScrollBar, TCustomControl)

    explicit TScrollBar(TComponent* AOwner);

    TScrollBarKind Kind() const { return FBar.Kind(); }
    // Turning the bar swaps its width and height (except while it is being read).
    void SetKind(TScrollBarKind Value);
    std::int32_t Min() const { return FRange.Min; }
    void SetMin(std::int32_t Value) { SetParams(FRange.Position, Value, FRange.Max); }
    std::int32_t Max() const { return FRange.Max; }
    void SetMax(std::int32_t Value) { SetParams(FRange.Position, FRange.Min, Value); }
    std::int32_t Position() const { return FRange.Position; }
    void SetPosition(std::int32_t Value) { SetParams(Value, FRange.Min, FRange.Max); }
    // Max below Min, or a page larger than the range, raise EInvalidOperation; the position is
    // kept between Min and the last position a page allows.
    void SetParams(int APosition, int AMin, int AMax);
    std::int32_t PageSize() const { return FRange.PageSize; }
    void SetPageSize(std::int32_t Value);
    std::int32_t SmallChange() const { return FSmallChange; }
    void SetSmallChange(std::int32_t Value) { FSmallChange = Value; }
    std::int32_t LargeChange() const { return FLargeChange; }
    void SetLargeChange(std::int32_t Value) { FLargeChange = Value; }

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }
    const TScrollEvent& OnScroll() const { return FOnScroll; }
    void SetOnScroll(const TScrollEvent& Value) { FOnScroll = Value; }

    void WndProc(TMessage& Message) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

protected:
    virtual void Change();
    virtual void Scroll(TScrollCode ScrollCode, int& ScrollPos);
    void Paint() override;
    void Loaded() override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    void DoScroll(TScrollCode Code, int Pos);
    void Sync();

    TControlScrollBar FBar{sbHorizontal};
    TScrollRange FRange{0, 100, 0, 0};
    std::int32_t FSmallChange = 1, FLargeChange = 1;
    TNotifyEvent FOnChange;
    TScrollEvent FOnScroll;
};
