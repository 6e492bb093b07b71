/*
 * Three segment-style indicators are drawn on an off-screen canvas: a bar gauge whose cells light
 * up to the progress, a seven-segment number panel, and a framed caption button that blinks its
 * text on click and its frame on hover. Setters store a value and repaint only on change, and the
 * gauge's progress repaints only when the number of lit cells changes. The button owns a timer
 * whose handler StartBlink swaps between the two blink routines. Each routine stops the timer
 * after a fixed number of ticks, and StopBlink and the destructor also shut it down.
 */
#include "controls/IndiCtrls.h"

#include "framework/wavctrl.h"
#include "host/ClassInfo.h"
#include "host/controls/Timer.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"

#include <algorithm>
#include <string>

// ---- TvxIndiGauge ----------------------------------------------------------------------------

const TClassInfo& TvxIndiGauge::StaticClass() {
    using T = TvxIndiGauge;
    static const TClassInfo info = ClassOf<T>("TvxIndiGauge").Props({
        Prop("IndiNums", &T::IndiNums, &T::SetIndiNums).Default(10),
        Prop("IndiOffset", &T::IndiOffset, &T::SetIndiOffset).Default(1),
        Prop("Kind", &T::Kind, &T::SetKind).Default(gkHorizontalBar),
        Prop("MinValue", &T::MinValue, &T::SetMinValue).Default(0),
        Prop("MaxValue", &T::MaxValue, &T::SetMaxValue).Default(100),
        Prop("Progress", &T::Progress, &T::SetProgress).Default(0),
        Prop("NormalValue", &T::NormalValue, &T::SetNormalValue).Default(100),
        ColorProp("IndiColor", &T::IndiColor, &T::SetIndiColor).Default(0x00FF00),
        ColorProp("UnNormalIndiColor", &T::UnNormalIndiColor, &T::SetUnNormalIndiColor).Default(0x0000FF),
        ColorProp("UnActiveColor", &T::UnActiveColor, &T::SetUnActiveColor).Default(0x808080),
    });
    return info;
}
VX_REGISTER_CLASS(TvxIndiGauge);

TvxIndiGauge::TvxIndiGauge(TComponent* AOwner) : TEffectGControl(AOwner) {
    SetBounds(0, 0, 100, 20);
    SetColor(clBlack);
}

// There are two overloads, for the byte-sized and int fields. Both skip equal values, so there is
// no repaint without a change.
void TvxIndiGauge::Store(std::uint8_t& Field, std::uint8_t Value) {
    if (Field == Value) return;
    Field = Value;
    RepaintFlickerFree();
}

void TvxIndiGauge::Store(int& Field, int Value) {
    if (Field == Value) return;
    Field = Value;
    RepaintFlickerFree();
}

void TvxIndiGauge::SetIndiNums(std::uint8_t Value) { Store(FIndiNums, Value); }
void TvxIndiGauge::SetIndiOffset(std::uint8_t Value) { Store(FIndiOffset, Value); }
void TvxIndiGauge::SetNormalValue(int Value) { Store(FNormalValue, Value); }
void TvxIndiGauge::SetIndiColor(TColor Value) { Store(FIndiColor, Value); }
void TvxIndiGauge::SetUnNormalIndiColor(TColor Value) { Store(FUnNormalIndiColor, Value); }
void TvxIndiGauge::SetUnActiveColor(TColor Value) { Store(FUnActiveColor, Value); }

void TvxIndiGauge::SetKind(TGaugeKind Value) {
    if (FKind == Value) return;
    FKind = Value;
    RepaintFlickerFree();
}

void TvxIndiGauge::SetMinValue(int Value) {
    // The range reports whether the minimum changed, and only then does the gauge repaint.
    if (FRange.SetMin(Value)) RepaintFlickerFree();
}

void TvxIndiGauge::SetMaxValue(int Value) {
    if (FRange.SetMax(Value)) RepaintFlickerFree();
}

void TvxIndiGauge::SetProgress(int Value) {
    // The lit count is taken before the change and compared after it. A step that lands in the
    // same number of cells stores the new progress but skips the repaint.
    const int lit = LitSegments();
    if (FRange.SetProgress(Value) && LitSegments() != lit) RepaintFlickerFree();
}

// The normal count is the share of the range up to NormalValue, times the cell count, truncated.
// With 0..100, NormalValue 75 and 10 cells, 7.5 gives 7. The defaults (100 of 0..100) make all 10
// cells normal. An empty range gives 0. The clamp keeps the int conversion in range when
// NormalValue lies far outside Min..Max.
int TvxIndiGauge::NormalSegments() const {
    if (FRange.Max == FRange.Min) return 0;
    const double share = (double(FNormalValue) - FRange.Min) / (double(FRange.Max) - FRange.Min);
    return int(std::clamp(share * FIndiNums, -1.0, FIndiNums + 1.0));  // truncated
}

void TvxIndiGauge::DrawContent() {
    if (FIndiNums == 0) return;  // no segments, no cells
    TCanvas* canvas = OffScreen()->Canvas();
    canvas->Brush()->SetStyle(bsSolid);
    const int lit = LitSegments(), normal = NormalSegments(), gap = FIndiOffset;
    const int w = Width(), h = Height();
    for (int i = 1; i <= FIndiNums; ++i) {
        // Cells are numbered from 1. A cell takes the normal color when it is lit and within the
        // normal count, UnNormalIndiColor when it is lit past that count, and UnActiveColor
        // otherwise. With 8 lit and 7 normal, cells 1..7 are normal, cell 8 is unnormal, and cells
        // 9..10 are inactive.
        const TColor color = i <= lit && i <= normal ? FIndiColor : i <= lit ? FUnNormalIndiColor : FUnActiveColor;
        canvas->Brush()->SetColor(color);
        if (FKind == gkHorizontalBar) {
            // The cell width is w / FIndiNums, truncated. Each cell starts gap pixels in and stops
            // gap short of the next. With w 100, 10 cells and gap 1, cell 1 fills x 1..10 and cell
            // 2 fills x 11..20.
            const int cell = w / FIndiNums, left = gap + (i - 1) * cell;
            canvas->FillRect({left, gap, left + cell - gap, h - gap});
        } else {
            // Vertical gauges fill from the bottom, so cell 1 sits lowest. With h 20, 10 cells and
            // gap 1, cell 1 spans y 18..19.
            const int cell = h / FIndiNums, bottom = h - gap - (i - 1) * cell;
            canvas->FillRect({gap, bottom - cell + gap, w - gap, bottom});
        }
    }
}

// ---- TvxNumPanel -----------------------------------------------------------------------------

const TClassInfo& TvxNumPanel::StaticClass() {
    using T = TvxNumPanel;
    static const TClassInfo info = ClassOf<T>("TvxNumPanel").Props({
        Prop("Value", &T::Value, &T::SetValue).Default(0),
        Prop("CountNums", &T::CountNums, &T::SetCountNums).Default(3),
        Prop("IndiWidth", &T::IndiWidth, &T::SetIndiWidth).Default(2),
        ColorProp("IndiColor", &T::IndiColor, &T::SetIndiColor).Default(0x00FF00),
        ColorProp("UnActiveColor", &T::UnActiveColor, &T::SetUnActiveColor).Default(0x808080),
    });
    return info;
}
VX_REGISTER_CLASS(TvxNumPanel);

TvxNumPanel::TvxNumPanel(TComponent* AOwner) : TEffectGControl(AOwner) {
    SetBounds(0, 0, 100, 50);
    SetColor(clBlack);
}

void TvxNumPanel::Store(int& Field, int Value) {
    if (Field == Value) return;
    Field = Value;
    RepaintFlickerFree();
}

void TvxNumPanel::SetValue(int Value) { Store(FValue, Value); }
// The count is kept at 1 or more, because DrawChar divides the width by it. It is also capped at
// kMaxNums.
void TvxNumPanel::SetCountNums(int Value) { Store(FCountNums, std::clamp(Value, 1, kMaxNums)); }
void TvxNumPanel::SetIndiWidth(int Value) { Store(FIndiWidth, std::clamp(Value, 0, kMaxIndiWidth)); }
void TvxNumPanel::SetIndiColor(TColor Value) { Store(FIndiColor, Value); }
void TvxNumPanel::SetUnActiveColor(TColor Value) { Store(FUnActiveColor, Value); }

namespace {

// These are the seven segment bits, one per bar. Combined, they give a character's lit set, and
// kAll lights every bar.
enum : std::uint8_t {
    kTop = 1, kUpperLeft = 2, kLowerLeft = 4, kUpperRight = 8, kLowerRight = 16, kMiddle = 32, kBottom = 64,
    kAll = 127
};

} // namespace

// A character maps to its lit-segment bits. Digits come from the table, and '-' lights only the
// middle bar. Anything else gives 0, which DrawChar treats as nothing to draw.
std::uint8_t TvxNumPanel::Segments(char C) {
    static constexpr std::uint8_t kDigits[10] = {
        kAll & ~kMiddle,                                                 // 0
        kUpperRight | kLowerRight,                                       // 1
        kTop | kUpperRight | kMiddle | kLowerLeft | kBottom,             // 2
        kTop | kUpperRight | kMiddle | kLowerRight | kBottom,            // 3
        kUpperLeft | kMiddle | kUpperRight | kLowerRight,                // 4
        kTop | kUpperLeft | kMiddle | kLowerRight | kBottom,             // 5
        kTop | kUpperLeft | kMiddle | kLowerRight | kBottom | kLowerLeft, // 6
        kTop | kUpperRight | kLowerRight,                                // 7
        kAll,                                                            // 8
        kAll & ~kLowerLeft,                                              // 9
    };
    if (C >= '0' && C <= '9') return kDigits[C - '0'];
    return C == '-' ? kMiddle : 0;
}

// Every cell is first drawn as an 8 in the inactive color, so all bars show dim. Lit characters
// are then drawn over them. A disabled panel shows only the dim bars.
void TvxNumPanel::DrawContent() {
    TCanvas* canvas = OffScreen()->Canvas();
    canvas->Pen()->SetWidth(1);
    canvas->Pen()->SetColor(FUnActiveColor);
    for (int cell = 0; cell < FCountNums; ++cell) DrawChar(cell, '8');
    if (!Enabled()) return;
    // Right-aligned: the last character lands in the last cell; what is left of the first is not drawn.
    const std::string text = std::to_string(FValue);
    canvas->Pen()->SetColor(FIndiColor);
    // first is the cell of the first character. With 3 cells and Value 42, first is 1, so '4' goes
    // in cell 1 and '2' in cell 2. With -1234 and 3 cells, first is -2, so the loop starts at
    // index 2 and shows 234.
    const int first = FCountNums - int(text.size());
    for (int i = std::max(0, -first); i < int(text.size()); ++i) DrawChar(first + i, text[i]);
}

// A segment is its centre line and IndiWidth lines on each side, the n-th pair n pixels
// shorter at both ends, so the bar tapers to its ends.
void TvxNumPanel::DrawChar(int Cell, char C) {
    const std::uint8_t lit = Segments(C);
    if (!lit) return;
    TCanvas* canvas = OffScreen()->Canvas();
    // c is the cell width taken from the inner width Width()-2, and inset keeps the widest taper
    // inside the cell. With Width 100, 3 cells and IndiWidth 2, c is 32 and inset is 3, so cell 0
    // runs from L 4 to R 29.
    const int c = (Width() - 2) / FCountNums, inset = FIndiWidth + 1;
    const int L = Cell * c + 1 + inset, T = 1 + inset, R = Cell * c + c - inset, B = Height() - 2 - inset;
    const int M = T + (B - T) / 2;
    // At n==0 the break stops the centre line from being drawn twice, since -0 and 0 match. The
    // loop also ends once the shortened ends would meet.
    auto across = [&](int x1, int x2, int y) {
        for (int n = 0; n <= FIndiWidth && x1 + n < x2 - n; ++n)
            for (int side : {-n, n}) {
                canvas->MoveTo(x1 + n, y + side);
                canvas->LineTo(x2 - n, y + side);
                if (n == 0) break;
            }
    };
    auto down = [&](int x, int y1, int y2) {
        for (int n = 0; n <= FIndiWidth && y1 + n < y2 - n; ++n)
            for (int side : {-n, n}) {
                canvas->MoveTo(x + side, y1 + n);
                canvas->LineTo(x + side, y2 - n);
                if (n == 0) break;
            }
    };
    // The upper verticals run from T+1 to M and the lower ones from M+1 to B-1. They meet at the
    // middle without sharing a pixel row.
    if (lit & kTop) across(L + 2, R - 1, T);
    if (lit & kUpperLeft) down(L, T + 1, M);
    if (lit & kLowerLeft) down(L, M + 1, B - 1);
    if (lit & kUpperRight) down(R, T + 1, M);
    if (lit & kLowerRight) down(R, M + 1, B - 1);
    if (lit & kMiddle) across(L + 2, R - 1, M);
    if (lit & kBottom) across(L + 1, R, B);
}

// ---- TvxIndiButton ---------------------------------------------------------------------------

const TClassInfo& TvxIndiButton::StaticClass() {
    using T = TvxIndiButton;
    static const TClassInfo info = ClassOf<T>("TvxIndiButton").Props({
        ColorProp("FrameColor", &T::FrameColor, &T::SetFrameColor).Default(0xFF0000),
        ColorProp("UnActiveColor", &T::UnActiveColor, &T::SetUnActiveColor).Default(0x808080),
        Prop("ClickSound", &T::ClickSound, &T::SetClickSound),
        Prop("ActiveSound", &T::ActiveSound, &T::SetActiveSound),
    });
    return info;
}
VX_REGISTER_CLASS(TvxIndiButton);

// The timer is created with no owner and held by the unique_ptr, so it is freed with this control.
// It stays off until a blink starts.
TvxIndiButton::TvxIndiButton(TComponent* AOwner) : TEffectGControl(AOwner), FTimer(std::make_unique<TTimer>(nullptr)) {
    FTimer->SetEnabled(false);
    FTimer->SetInterval(kBlinkInterval);
    SetBounds(0, 0, 100, 40);
    SetColor(clBlack);
    Font()->SetColor(0x0000FF);
}

// The timer is stopped and its handler cleared before the timer is freed. The handler captures
// this, so no tick can reach the button while it is being destroyed.
TvxIndiButton::~TvxIndiButton() {
    FTimer->SetEnabled(false);
    FTimer->SetOnTimer({});
}

// Blinking reads the timer's enabled flag, because the tick routines switch the timer off once
// their count runs out.
bool TvxIndiButton::Blinking() const { return FTimer->Enabled(); }

void TvxIndiButton::SetFrameColor(TColor Value) {
    if (FFrameColor == Value) return;
    FFrameColor = Value;
    RepaintFlickerFree();
}

void TvxIndiButton::SetUnActiveColor(TColor Value) {
    if (FUnActiveColor == Value) return;
    FUnActiveColor = Value;
    RepaintFlickerFree();
}

void TvxIndiButton::Notification(TComponent* AComponent, TOperation Operation) {
    TEffectGControl::Notification(AComponent, Operation);
    // When a component is removed, FSounds is told to forget it, so the sound set does not keep a
    // component that is going away.
    if (Operation == opRemove) FSounds.Forget(AComponent);
}

// The tick count is reset and the handler replaced, so a hover blink that starts during a click
// blink takes over the same timer. The lambda calls the chosen member on this.
void TvxIndiButton::StartBlink(void (TvxIndiButton::*Tick)(TObject*)) {
    FCounter = 0;
    FTimer->SetOnTimer(TNotifyEvent([this, Tick](TObject* Sender) { (this->*Tick)(Sender); }));
    FTimer->SetEnabled(true);
}

// Both the text and the frame are forced back to lit. The repaint happens only if a blink had left
// one of them dark.
void TvxIndiButton::StopBlink() {
    FTimer->SetEnabled(false);
    if (FTextLit && FFrameLit) return;
    FTextLit = FFrameLit = true;
    RepaintFlickerFree();
}

// Each tick toggles the text while the frame is held lit. On the fourth tick the timer stops and
// the text ends lit. From lit, the ticks give off, on, off, then lit.
void TvxIndiButton::ClickBlink(TObject*) {
    FFrameLit = true;
    FTextLit = !FTextLit;
    if (++FCounter >= 4) {
        FTimer->SetEnabled(false);
        FTextLit = true;
    }
    RepaintFlickerFree();
}

// The frame toggles with the text held lit. After two ticks the timer stops with the frame lit, so
// from lit it goes off, then on.
void TvxIndiButton::HoverBlink(TObject*) {
    FTextLit = true;
    FFrameLit = !FFrameLit;
    if (++FCounter >= 2) {
        FTimer->SetEnabled(false);
        FFrameLit = true;
    }
    RepaintFlickerFree();
}

void TvxIndiButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // Only the left button starts the click blink and the click sound. Other buttons return before
    // the base handler runs.
    if (Button != mbLeft) return;
    StartBlink(&TvxIndiButton::ClickBlink);
    FSounds.PlayClick();
    TEffectGControl::MouseDown(Button, Shift, X, Y);
}

void TvxIndiButton::WndProc(TMessage& Message) {
    TEffectGControl::WndProc(Message);
    switch (Message.Msg) {
    // Entering the control sets the hot flag, then starts the hover blink and its sound. Leaving
    // only clears the flag, and any running blink finishes on its own.
    case CM_MOUSEENTER:
        FHot = true;
        StartBlink(&TvxIndiButton::HoverBlink);
        FSounds.PlayActive();
        break;
    case CM_MOUSELEAVE: FHot = false; break;
    case CM_TEXTCHANGED: RepaintFlickerFree(); break;
    // A disabled or hidden button does not blink on.
    case CM_ENABLEDCHANGED:
    case CM_VISIBLECHANGED: StopBlink(); break;
    default: break;
    }
}

void TvxIndiButton::DrawContent() {
    TCanvas* canvas = OffScreen()->Canvas();
    const int w = Width(), h = Height();
    canvas->Pen()->SetWidth(1);
    // The frame and the text each fall back to UnActiveColor while dark in a blink or while the
    // control is disabled.
    canvas->Pen()->SetColor(FFrameLit && Enabled() ? FFrameColor : FUnActiveColor);
    canvas->Brush()->SetStyle(bsClear);
    canvas->Rectangle(0, 0, w, h);
    const std::string& text = Caption();
    const TSize size = canvas->TextExtent(text);
    canvas->Font()->SetColor(FTextLit && Enabled() ? Font()->Color() : FUnActiveColor);
    // The caption is centred by halving both sizes. With w 100 and text 40 wide, x = 50 - 20 = 30.
    canvas->TextOut(w / 2 - size.cx / 2, h / 2 - size.cy / 2, text);
}
