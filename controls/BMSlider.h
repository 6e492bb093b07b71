// A slider drawn from the user's pictures: a ruler picture stretched to the control's length by
// repeating its middle while keeping its two ends, and a thumb (a child window, optionally cut
// to its picture's shape). The value follows the dragged thumb, a mouse held beside the thumb
// (repeating every 400 ms) and the arrow, Home and End keys; tick marks can go beside the ruler.
#pragma once
#include "framework/VCLBase.h"
#include "host/Geometry.h"
#include "host/TypeInfo.h"

#include <array>
#include <cstdint>
#include <memory>

class TBitmap;
class TTimer;
class TvxBMPSlider;

VX_ENUM(TSliderOrientation, soHorizontal, soVertical)
VX_ENUM(TSliderOption, soShowFocus, soShowPoints, soSmooth)
using TSliderOptions = TSet<TSliderOption>;
using TNumThumbStates = int;  // 1 or 2

// The thumb: its picture drawn at (0, 0) without the picture's bottom-left colour; two states
// (up, down) side by side when NumThumbStates is 2. Its mouse events go to the slider.
class TSliderThumb : public TCustomControl {
    VX_CLASS(TSliderThumb, TCustomControl)

    explicit TSliderThumb(TComponent* AOwner);
    ~TSliderThumb() override;

    TBitmap* Picture() const { return FPicture.get(); }
    // Copies the picture (an empty one for nullptr) and rebuilds.
    void SetPicture(TBitmap* Value);
    bool Down() const { return FDown; }
    void SetDown(bool Value);
    TNumThumbStates NumThumbStates() const { return FNumThumbStates; }
    // Clamped to 1 .. 2.
    void SetNumThumbStates(TNumThumbStates Value);
    // The window is cut to the picture's shape (its first frame): clicks on the cut-away part
    // reach what lies behind.
    bool ThumbTransparent() const { return FThumbTransparent; }
    void SetThumbTransparent(bool Value);

protected:
    void Paint() override;
    void CreateWnd() override;

private:
    // Size and window region from the picture; nothing for an empty picture.
    void Rebuild();
    void ApplyRegion();

    std::unique_ptr<TBitmap> FPicture;
    bool FDown = false;
    TNumThumbStates FNumThumbStates = 2;
    bool FThumbTransparent = false;
};

class TvxBMPSlider : public TEffectCControl {
    VX_CLASS(TvxBMPSlider, TEffectCControl)

    using TDrawPointsEvent = TNotifyEvent;
    enum TImageIndex { imHThumb, imHRuler, imVThumb, imVRuler };

    explicit TvxBMPSlider(TComponent* AOwner);
    ~TvxBMPSlider() override;

    // Stored without repaint.
    bool UseFocusFrame() const { return FUseFocusFrame; }
    void SetUseFocusFrame(bool Value) { FUseFocusFrame = Value; }
    TColor PointsColor() const { return FPointsColor; }
    void SetPointsColor(TColor Value);
    // Stored without repaint.
    TColor FocusInnerColor() const { return FFocusInnerColor; }
    void SetFocusInnerColor(TColor Value) { FFocusInnerColor = Value; }
    TColor FocusOuterColor() const { return FFocusOuterColor; }
    void SetFocusOuterColor(TColor Value) { FFocusOuterColor = Value; }

    // The four pictures, by TImageIndex. Setting copies the picture (nullptr empties it) and
    // marks it as supplied by the user; only such pictures are stored.
    TBitmap* Image(int Index) const;
    void SetImage(int Index, TBitmap* Value);
    template <int I> TBitmap* ImageAt() const { return Image(I); }
    template <int I> void SetImageAt(TBitmap* Value) { SetImage(I, Value); }
    template <int I> bool ImageStored() const { return FUserImages & (1u << I); }
    std::uint8_t UserImages() const { return FUserImages; }

    int EdgeSize() const { return FEdgeSize; }
    // Refused unless the middle of the current ruler picture stays at least one pixel long.
    void SetEdgeSize(int Value);
    TNumThumbStates NumThumbStates() const;
    void SetNumThumbStates(TNumThumbStates Value);
    bool ThumbTransparent() const;
    void SetThumbTransparent(bool Value);
    TSliderOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TSliderOrientation Value);
    TSliderOptions Options() const { return FOptions; }
    void SetOptions(TSliderOptions Value);
    int Increment() const { return FIncrement; }
    // Refused unless positive; re-snaps Value.
    void SetIncrement(int Value);
    int MinValue() const { return FMinValue; }
    // Refused above MaxValue - Increment.
    void SetMinValue(int Value);
    int MaxValue() const { return FMaxValue; }
    // Refused below MinValue + Increment.
    void SetMaxValue(int Value);
    int Value() const { return FValue; }
    // Clamped into the range; moves the thumb; OnChange when the value changed.
    void SetValue(int Value);
    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }
    // Replaces the built-in tick marks.
    const TDrawPointsEvent& OnDrawPoints() const { return FOnDrawPoints; }
    void SetOnDrawPoints(const TDrawPointsEvent& Value) { FOnDrawPoints = Value; }

    TSliderThumb* Thumb() const { return FThumb.get(); }
    TBitmap* RulerPicture() const { return FRuler.get(); }
    TPoint RulerCorner() const { return FRulerCorner; }
    TRect PointsRect() const { return FPointsRect; }
    bool Focused() const { return FFocused; }
    bool Dragging() const { return FDragging; }
    bool Holding() const { return FHolding; }
    bool Repeating() const { return FTimer != nullptr && FRepeating; }

    // The thumb's left (horizontal) or top (vertical) for a value, and the value at one.
    int PositionOfValue(int V) const;
    int ValueAtPosition(int P) const;

    void WndProc(TMessage& Message) override;
    // A new size lays the ruler and thumb out again.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

protected:
    virtual void ThumbMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void ThumbMouseMove(TShiftState Shift, int X, int Y);
    virtual void ThumbMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void DrawPoints(int Step, int ShortLength, int LongLength);

    void DrawContent() override;
    void Loaded() override;
    void DefineProperties(TFiler& Filer) override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void DoEnter() override;
    void DoExit() override;
    virtual void Change();

private:
    enum THeldSide { hsThumb = 0, hsIncrease = 3, hsDecrease = 4 };

    bool Horizontal() const { return FOrientation == soHorizontal; }
    TBitmap* CurrentRuler() const { return Image(Horizontal() ? imHRuler : imVRuler); }
    // Length along the slider of a size.
    int Along(int W, int H) const { return Horizontal() ? W : H; }
    int Travel() const;
    void BuildRuler();
    void Layout();
    void MoveThumb(int P);
    void StepUp();
    void StepDown();
    THeldSide SideAt(TPoint P) const;
    void RepeatStep();
    void StopHolding();
    void SetFocusMark(bool Value);
    bool Reading() const;

    bool FUseFocusFrame = false;
    TColor FPointsColor = clBlack;
    TColor FFocusInnerColor = clBtnHighlight;
    TColor FFocusOuterColor = clBtnShadow;
    std::uint8_t FUserImages = 0;
    std::array<std::unique_ptr<TBitmap>, 4> FImages;
    int FEdgeSize = 2;
    std::unique_ptr<TBitmap> FRuler;
    TPoint FRulerCorner{};
    std::unique_ptr<TSliderThumb> FThumb;
    TRect FPointsRect{};
    TSliderOrientation FOrientation = soHorizontal;
    TSliderOptions FOptions{soShowFocus, soShowPoints, soSmooth};
    int FMinValue = 0, FMaxValue = 100, FIncrement = 10, FValue = 0;
    int FGrabOffset = 0;
    bool FFocused = false, FDragging = false, FHolding = false, FRepeating = false;
    TPoint FLastPoint{};
    THeldSide FHeldSide = hsThumb;
    std::unique_ptr<TTimer> FTimer;
    TNotifyEvent FOnChange;
    TDrawPointsEvent FOnDrawPoints;
};
