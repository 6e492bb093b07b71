// TControlScrollBar: a scroll bar that a control draws inside itself (the memo's, the list
// box's, and the whole of a TScrollBar). It paints in the classic look, follows the mouse the
// owner passes on, and repeats an arrow or page press on a timer while the button is held:
// once after RepeatDelay, then every RepeatInterval, for as long as the pointer stays on the
// pressed part. What the user asks for is reported through OnScroll; the owner applies it
// and hands the new range back with SetRange.
#pragma once
#include "host/stdctrls/ScrollGeometry.h"
#include "platform/GdiObjects.h"

#include <cstdint>
#include <functional>

VX_ENUM(TScrollCode, scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll)

class TControlScrollBar {
public:
    static constexpr unsigned RepeatDelay = 400, RepeatInterval = 50;

    explicit TControlScrollBar(TScrollBarKind Kind) : FKind(Kind) {}
    ~TControlScrollBar();
    TControlScrollBar(const TControlScrollBar&) = delete;
    TControlScrollBar& operator=(const TControlScrollBar&) = delete;

    TScrollBarKind Kind() const { return FKind; }
    void SetKind(TScrollBarKind Value) {
        Cancel();
        FKind = Value;
    }
    const TRect& Bounds() const { return FBounds; }
    void SetBounds(const TRect& Value) { FBounds = Value; }
    const TScrollRange& Range() const { return FRange; }
    void SetRange(const TScrollRange& Value) { FRange = Value; }
    // A disabled bar draws grey arrows and no thumb, and takes no presses.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    TScrollGeometry Geometry() const { return TScrollGeometry(FBounds, FKind, FRange); }

    void Paint(HDC DC) const;

    // The owner's mouse, in the owner's coordinates. MouseDown answers whether the bar took the
    // press; the owner then sends it the moves and the release.
    bool MouseDown(TPoint P);
    void MouseMove(TPoint P);
    void MouseUp(TPoint P);
    bool Pressed() const { return FPressed != TScrollPart::Nowhere; }
    // Stops a press without a release (the owner lost the mouse).
    void Cancel();

    // Code, and the position for scTrack and scPosition (the current one for the others).
    std::function<void(TScrollCode Code, int Pos)> OnScroll;
    // Asks the owner to repaint the bar.
    std::function<void()> OnChange;

private:
    void Fire(TScrollCode Code, int Pos);
    void Act();
    void StartRepeat(unsigned Ms);
    void StopRepeat();
    void Changed();

    TScrollBarKind FKind;
    TRect FBounds{};
    TScrollRange FRange;
    bool FEnabled = true;
    TScrollPart FPressed = TScrollPart::Nowhere;
    TPoint FPointer{};
    bool FPointerOnPart = false;
    int FGrab = 0;       // where along the thumb it was taken
    int FTrackPos = 0;   // the dragged thumb's position
    std::uintptr_t FTimer = 0;
};
