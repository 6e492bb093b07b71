// TvxRunPanel, credits rising line by line, and TvxRunStr, a ticker running right to left.
#include "controls/AniCtrls.h"

#include "controls/LabelDrawing.h"
#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"

#include <algorithm>

// ---- TvxRunPanel -----------------------------------------------------------------------------

const TClassInfo& TvxRunPanel::StaticClass() {
    using C = TvxRunPanel;
    // The Interval default of 50 matches the constructor's argument.
    static const TClassInfo info = ClassOf<C>("TvxRunPanel").Props({
        Prop("Lines", &C::Lines, &C::SetLines),
        Prop("Active", &C::Active, &C::SetActive).Default(false),
        Prop("Interval", &C::Interval, &C::SetInterval).Default(50),
        Prop("Step", &C::Step, &C::SetStep).Default(1),
        Prop("TextLayout", &C::TextLayout, &C::SetTextLayout).Default(AniCtrls::tlRight),
        Prop("OnStart", &C::OnStart, &C::SetOnStart),
        Prop("OnStop", &C::OnStop, &C::SetOnStop),
    });
    return info;
}
VX_REGISTER_CLASS(TvxRunPanel);

TvxRunPanel::TvxRunPanel(TComponent* AOwner) : TvxTimedControl(AOwner, 50), FLines(std::make_unique<TStringList>()) {
    SetBounds(Left(), Top(), 50, 25);
}

TvxRunPanel::~TvxRunPanel() = default;

TStrings* TvxRunPanel::Lines() const { return FLines.get(); }
// Only copies the lines; the scroll position stays as it is, and DrawContent clamps it to the new
// count.
void TvxRunPanel::SetLines(TStrings* Value) { FLines->Assign(Value); }
// Clamped, so 0 becomes 1 and 250 becomes 100.
void TvxRunPanel::SetStep(int Value) { StoreAndRepaint(this, FStep, std::clamp(Value, 1, 100)); }
void TvxRunPanel::SetTextLayout(AniCtrls::TTextLayout Value) { StoreAndRepaint(this, FTextLayout, Value); }

void TvxRunPanel::Rewind() {
    FFirstLine = 0;
    // The first line starts just below the bottom edge and rises into view.
    FLineTop = Height();
}

void TvxRunPanel::Tick() {
    // Tick does not move the text; it only asks for a paint, and skips that when the panel is
    // hidden, disabled or has no lines.
    if (Visible() && Enabled() && FLines->Count() > 0) RepaintFlickerFree();
}

void TvxRunPanel::DrawContent() {
    const int count = FLines->Count();
    if (!Active() || count == 0) return;
    TCanvas* canvas = OffScreen()->Canvas();
    canvas->Brush()->SetStyle(bsClear);
    // At least 1, so the wrap below and the drawing loop always advance.
    const int h = std::max(1, canvas->TextHeight("A"));
    FLineTop -= FStep;
    // Once the first line has risen a whole line height above the top, the next line becomes
    // first. Example: h = 16 and Step 1; LineTop goes from -16 to -17, is raised to -1, and
    // FFirstLine moves on by one. After the last line the credits start again from the bottom.
    if (FLineTop < -h) {
        FLineTop += h;
        // The lines may have shrunk since the last paint.
        if (++FFirstLine >= count) FFirstLine = 0, FLineTop = Height();
    }
    // Also catches a shrunken list when no wrap happened in this paint.
    FFirstLine = std::min(FFirstLine, count - 1);
    // Stops when the lines run out or when a line would start more than one line height below the
    // bottom.
    for (int i = FFirstLine, y = FLineTop; i < count && y < Height() + h; ++i, y += h) {
        const std::string& line = FLines->Strings(i);
        const int w = canvas->TextWidth(line);
        // tlRight aligns each line to the right edge, tlCenter centres it, and tlLeft puts it at x
        // = 0.
        const int x = FTextLayout == AniCtrls::tlRight ? Width() - w : FTextLayout == AniCtrls::tlCenter ? Width() / 2 - w / 2 : 0;
        canvas->TextOut(x, y, line);
    }
}

// ---- TvxRunStr -------------------------------------------------------------------------------

const TClassInfo& TvxRunStr::StaticClass() {
    using C = TvxRunStr;
    static const TClassInfo info = ClassOf<C>("TvxRunStr").Props({
        Prop("Active", &C::Active, &C::SetActive).Default(false),
        Prop("Interval", &C::Interval, &C::SetInterval).Default(50),
        Prop("Step", &C::Step, &C::SetStep).Default(10),
        Prop("OnStart", &C::OnStart, &C::SetOnStart),
        Prop("OnStop", &C::OnStop, &C::SetOnStop),
    });
    return info;
}
VX_REGISTER_CLASS(TvxRunStr);

TvxRunStr::TvxRunStr(TComponent* AOwner) : TvxTimedControl(AOwner, 50) {
    FControlStyle.Exclude(csSetCaption);
    SetBounds(Left(), Top(), 50, 25);
}

// Stopped silently: the timer goes with the control.
TvxRunStr::~TvxRunStr() = default;

void TvxRunStr::SetStep(int Value) { StoreAndRepaint(this, FStep, std::clamp(Value, 1, 100)); }

// The caption starts at the right edge, so it enters from the right.
void TvxRunStr::Rewind() { FTextLeft = Width(); }

void TvxRunStr::Tick() {
    if (!Visible()) return;
    // Only moves the caption; DrawContent brings it back once it has left the control.
    FTextLeft -= FStep;
    RepaintFlickerFree();
}

void TvxRunStr::DrawContent() {
    TCanvas* canvas = OffScreen()->Canvas();
    const TSize size = canvas->TextExtent(Caption());
    // Restarts at the right edge once the whole caption is off to the left. Example: Width 50,
    // caption 120 wide, Step 10: the left edge runs 50, 40, ... -120, then -130 < -120, so it
    // becomes 50 again. An inactive control always draws at the right edge.
    if (!Active() || FTextLeft < -size.cx) FTextLeft = Width();
    canvas->Brush()->SetStyle(bsClear);
    // Centred vertically on the caption's height.
    canvas->TextOut(FTextLeft, Height() / 2 - size.cy / 2, Caption());
}
