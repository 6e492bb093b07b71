// TvxBMPSlider: properties, the stored picture set, layout and the value-position mapping.
#include "controls/BMSlider.h"

#include "host/ClassInfo.h"
#include "host/Exceptions.h"
#include "host/Filer.h"
#include "host/Streams.h"
#include "host/controls/Timer.h"
#include "host/graphics/Bitmap.h"
#include "host/stdctrls/Published.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
// The gap between the client edge and the ruler, on every side.
constexpr int kMargin = 6;

// Nearest integer, halves to even (the default rounding mode).
int RoundEven(double X) { return int(std::nearbyint(X)); }
}  // namespace

// Caption is unpublished, and each picture is written only when its ImageStored check allows it.
const TClassInfo& TvxBMPSlider::StaticClass() {
    using T = TvxBMPSlider;
    static const TClassInfo info =
        Unpublish(ClassOf<T>("TvxBMPSlider"), {"Caption"})
            .Props({
                Prop("UseFocusFrame", &T::UseFocusFrame, &T::SetUseFocusFrame).Default(false),
                ColorProp("FocusInnerColor", &T::FocusInnerColor, &T::SetFocusInnerColor).Default(clBtnHighlight),
                ColorProp("FocusOuterColor", &T::FocusOuterColor, &T::SetFocusOuterColor).Default(clBtnShadow),
                ColorProp("PointsColor", &T::PointsColor, &T::SetPointsColor).Default(clBlack),
                Prop("ThumbTransparent", &T::ThumbTransparent, &T::SetThumbTransparent).Default(false),
                Prop("ImageHThumb", &T::ImageAt<imHThumb>, &T::SetImageAt<imHThumb>).Stored(&T::ImageStored<imHThumb>),
                Prop("ImageHRuler", &T::ImageAt<imHRuler>, &T::SetImageAt<imHRuler>).Stored(&T::ImageStored<imHRuler>),
                Prop("ImageVThumb", &T::ImageAt<imVThumb>, &T::SetImageAt<imVThumb>).Stored(&T::ImageStored<imVThumb>),
                Prop("ImageVRuler", &T::ImageAt<imVRuler>, &T::SetImageAt<imVRuler>).Stored(&T::ImageStored<imVRuler>),
                Prop("EdgeSize", &T::EdgeSize, &T::SetEdgeSize).Default(2),
                Prop("NumThumbStates", &T::NumThumbStates, &T::SetNumThumbStates).Default(2),
                Prop("Orientation", &T::Orientation, &T::SetOrientation).Default(soHorizontal),
                Prop("Options", &T::Options, &T::SetOptions).Default(TSliderOptions{soShowFocus, soShowPoints, soSmooth}),
                Prop("Increment", &T::Increment, &T::SetIncrement).Default(10),
                Prop("MinValue", &T::MinValue, &T::SetMinValue).Default(0),
                Prop("MaxValue", &T::MaxValue, &T::SetMaxValue).Default(100),
                Prop("Value", &T::Value, &T::SetValue).Default(0),
                Prop("TabStop", &T::TabStop, &T::SetTabStop).Default(true),
                Prop("OnChange", &T::OnChange, &T::SetOnChange),
                Prop("OnDrawPoints", &T::OnDrawPoints, &T::SetOnDrawPoints),
            });
    return info;
}
VX_REGISTER_CLASS(TvxBMPSlider);

TvxBMPSlider::TvxBMPSlider(TComponent* AOwner)
    : TEffectCControl(AOwner), FRuler(std::make_unique<TBitmap>()), FThumb(std::make_unique<TSliderThumb>(nullptr)) {
    // Every slot starts as an empty bitmap, so Image never returns null.
    for (auto& image : FImages) image = std::make_unique<TBitmap>();
    SetControlStyle(ControlStyle() + TControlStyle{csCaptureMouse, csClickEvents, csOpaque});
    SetBounds(0, 0, 140, 40);
    SetTabStop(true);
    // The thumb's mouse events are passed to the slider's own handlers, which move the thumb.
    FThumb->SetParent(this);
    FThumb->SetOnMouseDown([this](TObject*, TMouseButton b, TShiftState s, int x, int y) { ThumbMouseDown(b, s, x, y); });
    FThumb->SetOnMouseMove([this](TObject*, TShiftState s, int x, int y) { ThumbMouseMove(s, x, y); });
    FThumb->SetOnMouseUp([this](TObject*, TMouseButton b, TShiftState s, int x, int y) { ThumbMouseUp(b, s, x, y); });
}

TvxBMPSlider::~TvxBMPSlider() {
    // The timer is released before the thumb, and both before the base class's destructor runs.
    FTimer.reset();
    FThumb.reset();
}

bool TvxBMPSlider::Reading() const {
    const TComponentState state = ComponentState();
    return state.Contains(csLoading) || state.Contains(csReading);
}

void TvxBMPSlider::SetPointsColor(TColor Value) {
    FPointsColor = Value;
    RepaintFlickerFree();
}

TBitmap* TvxBMPSlider::Image(int Index) const { return FImages.at(std::size_t(Index)).get(); }

void TvxBMPSlider::SetImage(int Index, TBitmap* Value) {
    TBitmap* image = FImages.at(std::size_t(Index)).get();
    // A null or empty picture clears the slot to 0 x 0 and clears its bit in FUserImages; any
    // other picture is copied in and its bit set. Example: index 2 uses bit 4.
    const bool given = Value != nullptr && !Value->Empty();
    // When Loaded passes a slot's own bitmap back in, the copy is skipped and only the bit and the
    // thumb are updated.
    if (Value != image) {
        if (given) image->Assign(Value);
        else image->SetSize(0, 0);
    }
    FUserImages = given ? FUserImages | (1u << Index) : FUserImages & ~(1u << Index);
    if (Index == (Horizontal() ? imHThumb : imVThumb)) FThumb->SetPicture(image);
    // While reading, layout waits for Loaded.
    if (Reading()) return;
    Layout();
    RepaintFlickerFree();
}

// While a description is read the orientation may still change which ruler counts: the stored
// value is taken as it is (a ruler too short for it is then drawn unstretched).
void TvxBMPSlider::SetEdgeSize(int Value) {
    if (Value == FEdgeSize || Value < 0) return;
    if (Reading()) {
        FEdgeSize = Value;
        return;
    }
    // Both edges must fit in the current ruler with room to spare. Example: a horizontal ruler 100
    // pixels long accepts an EdgeSize of at most 49.
    if (2 * Value >= Along(CurrentRuler()->Width(), CurrentRuler()->Height())) return;
    FEdgeSize = Value;
    Layout();
    RepaintFlickerFree();
}

TNumThumbStates TvxBMPSlider::NumThumbStates() const { return FThumb->NumThumbStates(); }
void TvxBMPSlider::SetNumThumbStates(TNumThumbStates Value) {
    FThumb->SetNumThumbStates(Value);
    // Layout is redone, since the number of thumb states can change the thumb's size.
    if (!Reading()) Layout();
}

bool TvxBMPSlider::ThumbTransparent() const { return FThumb->ThumbTransparent(); }
void TvxBMPSlider::SetThumbTransparent(bool Value) { FThumb->SetThumbTransparent(Value); }

void TvxBMPSlider::SetOrientation(TSliderOrientation Value) {
    if (Value == FOrientation) return;
    FOrientation = Value;
    // The thumb takes the picture for the new orientation even while reading, so Loaded finds it
    // already in place.
    FThumb->SetPicture(Image(Horizontal() ? imHThumb : imVThumb));
    if (Reading()) return;
    Layout();
    RepaintFlickerFree();
}

void TvxBMPSlider::SetOptions(TSliderOptions Value) {
    if (Value == FOptions) return;
    FOptions = Value;
    RepaintFlickerFree();
}

void TvxBMPSlider::SetIncrement(int Value) {
    if (Value <= 0 || Value == FIncrement) return;
    FIncrement = Value;
    // Applies the current value again, so the thumb is placed again under the new step.
    SetValue(FValue);
    RepaintFlickerFree();
}

// While a description is read the other end of the range may still come: Loaded checks it.
void TvxBMPSlider::SetMinValue(int Value) {
    // Outside reading, MinValue must stay at least one Increment below MaxValue. Example: with
    // MaxValue 100 and Increment 10, the highest accepted MinValue is 90. The sums use long long
    // so they cannot overflow int.
    if (Value == FMinValue || (!Reading() && (long long)Value > (long long)FMaxValue - FIncrement)) return;
    FMinValue = Value;
    if (FOptions.Contains(soShowPoints)) RepaintFlickerFree();
}

void TvxBMPSlider::SetMaxValue(int Value) {
    // The same rule from the other end: with MinValue 0 and Increment 10, MaxValue must be at
    // least 10.
    if (Value == FMaxValue || (!Reading() && (long long)Value < (long long)FMinValue + FIncrement)) return;
    FMaxValue = Value;
    if (FOptions.Contains(soShowPoints)) RepaintFlickerFree();
}

void TvxBMPSlider::SetValue(int Value) {
    // The upper bound is at least FMinValue, so std::clamp gets ordered bounds even if MaxValue
    // sits below MinValue. While reading, the value is stored unclamped.
    if (!Reading()) Value = std::clamp(Value, FMinValue, std::max(FMinValue, FMaxValue));
    const int old = FValue;
    FValue = Value;
    if (Reading()) return;
    MoveThumb(PositionOfValue(Value));
    // OnChange fires only when the value differs from the old one.
    if (Value != old) Change();
}

void TvxBMPSlider::Change() {
    if (FOnChange) FOnChange(this);
}

void TvxBMPSlider::Loaded() {
    TEffectCControl::Loaded();
    // A stored range too narrow for one step is widened rather than left to divide by zero.
    if ((long long)FMaxValue < (long long)FMinValue + FIncrement)
        FMaxValue = int(std::min<long long>((long long)FMinValue + FIncrement, INT_MAX));
    if ((long long)FMaxValue < (long long)FMinValue + FIncrement) FMinValue = FMaxValue - FIncrement;
    FValue = std::clamp(FValue, FMinValue, FMaxValue);
    // A picture read from the description was supplied, whatever "UserImages" says.
    for (int i = 0; i < int(FImages.size()); ++i)
        if (FUserImages & (1u << i) || !Image(i)->Empty()) SetImage(i, Image(i));
    Layout();
}

void TvxBMPSlider::DefineProperties(TFiler& Filer) {
    TEffectCControl::DefineProperties(Filer);
    // Written only when some bit is set; reading keeps only the low four bits, one per image slot.
    Filer.DefineBinaryProperty(
        "UserImages",
        [this](TStream& s) {
            // Any length other than one remaining byte raises EReadError, giving the number of
            // bytes found.
            if (s.Size() - s.Position() != 1)
                throw EReadError(Name() + ".UserImages: one byte expected, " +
                                 std::to_string(s.Size() - s.Position()) + " found");
            std::uint8_t set = 0;
            s.ReadBuffer(&set, 1);
            FUserImages = set & 0x0F;
        },
        [this](TStream& s) { s.WriteBuffer(&FUserImages, 1); }, FUserImages != 0);
}

// ---- layout ---------------------------------------------------------------------------------

int TvxBMPSlider::Travel() const {
    // How far the thumb can move along the axis. Example: a 120-pixel ruler and a 20-pixel thumb
    // give 100 pixels.
    return Along(FRuler->Width(), FRuler->Height()) - Along(FThumb->Width(), FThumb->Height());
}

void TvxBMPSlider::Layout() {
    // The value is kept before rebuilding, and SetValue at the end places the thumb again on the
    // new ruler.
    const int value = FValue;
    BuildRuler();
    const int rw = FRuler->Width(), rh = FRuler->Height();
    const int tw = FThumb->Width(), th = FThumb->Height();
    TPoint thumb{kMargin, kMargin};
    FRulerCorner = TPoint{kMargin, kMargin};
    if (Horizontal()) {
        // Across the axis, the smaller of ruler and thumb is centred on the larger. Example: a
        // ruler 10 high and a thumb 20 high put the ruler at y = 6 + 5 = 11.
        if (rh < th) FRulerCorner.y += (th - rh) / 2;
        else thumb.y += (rh - th) / 2;
        // The points area spans the ruler's length and runs from 7 pixels past the taller part
        // down to the bottom client pixel.
        FPointsRect = TRect{FRulerCorner.x, std::max(rh, th) + 7, FRulerCorner.x + rw, Height() - 1};
    } else {
        if (rw < tw) FRulerCorner.x += (tw - rw) / 2;
        else thumb.x += (rw - tw) / 2;
        FPointsRect = TRect{std::max(rw, tw) + 7, FRulerCorner.y, Width() - 1, FRulerCorner.y + rh};
    }
    FThumb->SetBounds(thumb.x, thumb.y, tw, th);
    SetValue(value);
}

int TvxBMPSlider::PositionOfValue(int V) const {
    const double range = double(FMaxValue) - FMinValue;
    // Example: range 0..100, travel 100 and value 37 give p = 37, so x = 43 when horizontal.
    // Vertically p counts up from the bottom. An empty or inverted range gives p = 0.
    const int p = range > 0 ? RoundEven(Travel() * (double(V) - FMinValue) / range) : 0;
    return Horizontal() ? p + kMargin : Height() - p - FThumb->Height() - kMargin;
}

int TvxBMPSlider::ValueAtPosition(int P) const {
    const int travel = Travel();
    if (travel <= 0) return FValue;  // the thumb cannot move: nothing to read from its place
    // A vertical position is turned back into a distance from the bottom, undoing PositionOfValue.
    if (!Horizontal()) P = Height() - P - FThumb->Height();
    // Example: travel 100, range 0..100 and P = 43 give x = 37. With soSmooth the value is 37;
    // without it, and with Increment 10, the value snaps down to 30.
    const long long x = std::llrint(std::nearbyint(double(P - kMargin) * (double(FMaxValue) - FMinValue) / travel));
    const long long v = FOptions.Contains(soSmooth) ? x + FMinValue : x / FIncrement * FIncrement + FMinValue;
    return int(std::clamp<long long>(v, FMinValue, FMaxValue));
}

void TvxBMPSlider::MoveThumb(int P) {
    // Kept on the track; the std::max keeps the bounds ordered when the travel is negative.
    P = std::clamp(P, kMargin, std::max(kMargin, Travel() + kMargin));
    const int value = ValueAtPosition(P);
    // Without soSmooth the thumb jumps to the exact place of the snapped value.
    if (!FOptions.Contains(soSmooth)) P = PositionOfValue(value);
    if (Horizontal()) FThumb->SetBounds(P, FThumb->Top(), FThumb->Width(), FThumb->Height());
    else FThumb->SetBounds(FThumb->Left(), P, FThumb->Width(), FThumb->Height());
    // Only a drag changes FValue here and fires OnChange; when SetValue moves the thumb, it has
    // already stored the value and fires OnChange itself.
    if (!FDragging || value == FValue) return;
    FValue = value;
    Change();
}
