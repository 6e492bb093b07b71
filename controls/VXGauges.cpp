/*
 * A shared range type keeps minimum, maximum and progress consistent and turns them into a whole
 * percentage that both gauge controls draw from. TvxGauge paints through DrawContent into an
 * off-screen bitmap, with RepaintFlickerFree as the trigger, and shows a bevelled bar that is
 * either filled or tiled with a picture. TvxEffectGauge builds its own bitmap in Paint, blurs the
 * bar and a shadowed percentage, and then draws sharp edges and text over the blur. The range
 * setters report whether anything changed, and the controls repaint only when it did.
 */
#include "controls/VXGauges.h"

#include "graphics/EffBmp.h"
#include "graphics/vxutils.h"
#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"

#include <algorithm>

// ---- the shared range ------------------------------------------------------------------------

bool TGaugeRange::SetMin(int Value) {
    // Only pulls Progress up to the new minimum. Max is left alone, so Min may end up above Max.
    if (Min == Value) return false;
    Min = Value;
    Progress = std::max(Progress, Min);
    return true;
}

bool TGaugeRange::SetMax(int Value) {
    if (Max == Value) return false;
    Max = Value;
    // When Min exceeds Max, this yields Min.
    Progress = std::max(Min, std::min(Progress, Max));
    return true;
}

bool TGaugeRange::SetProgress(int Value) {
    // With Min 50, Max 10 and Value 30, min gives 10 and max then gives 50. std::clamp would be
    // undefined for that order.
    Value = std::max(Min, std::min(Value, Max));  // not std::clamp: the range may be turned round
    if (Progress == Value) return false;
    Progress = Value;
    return true;
}

int TGaugeRange::Percent() const {
    // An empty or turned-round range reads as 0%.
    if (Max <= Min) return 0;
    // The doubles keep Max - Min from overflowing int, and the cast truncates. For example,
    // progress 2 of 0..3 gives 66.67, which becomes 66.
    const double p = (double(Progress) - Min) / (double(Max) - Min) * 100;
    return std::clamp(int(p), 0, 100);
}

std::string PercentText(int Percent) { return std::to_string(Percent) + "%"; }

namespace {

// Where the gauges write their percentage: centred on the number without its "%" sign.
TPoint PercentPlace(TCanvas* Canvas, int Width, int Height, int Percent) {
    // The x centres the whole text, sign included, while the y uses the height of the number
    // alone.
    return {Width / 2 - Canvas->TextWidth(PercentText(Percent)) / 2,
            Height / 2 - Canvas->TextHeight(std::to_string(Percent)) / 2};
}

} // namespace

// ---- TvxGauge --------------------------------------------------------------------------------

const TClassInfo& TvxGauge::StaticClass() {
    using T = TvxGauge;
    static const TClassInfo info = ClassOf<T>("TvxGauge").Props({
        Prop("MinValue", &T::MinValue, &T::SetMinValue).Default(0),
        Prop("MaxValue", &T::MaxValue, &T::SetMaxValue).Default(100),
        Prop("Progress", &T::Progress, &T::SetProgress).Default(0),
        Prop("Kind", &T::Kind, &T::SetKind).Default(gkHorizontalBar),
        Prop("ShowText", &T::ShowText, &T::SetShowText).Default(true),
        ColorProp("BarColor", &T::BarColor, &T::SetBarColor).Default(clBtnFace),
        Prop("UseGlyph", &T::UseGlyph, &T::SetUseGlyph).Default(false),
        Prop("ProgressGlyph", &T::ProgressGlyph, &T::SetProgressGlyph),
        ColorProp("FrameInnerColor", &T::FrameInnerColor, &T::SetFrameInnerColor).Default(clBtnHighlight),
        ColorProp("FrameOuterColor", &T::FrameOuterColor, &T::SetFrameOuterColor).Default(clBtnShadow),
        ColorProp("BarInnerColor", &T::BarInnerColor, &T::SetBarInnerColor).Default(clBtnHighlight),
        ColorProp("BarOuterColor", &T::BarOuterColor, &T::SetBarOuterColor).Default(clBtnShadow),
    });
    return info;
}
VX_REGISTER_CLASS(TvxGauge);

TvxGauge::TvxGauge(TComponent* AOwner) : TEffectGControl(AOwner), FProgressGlyph(std::make_unique<TBitmap>()) {
    SetBounds(0, 0, 100, 50);
}

TvxGauge::~TvxGauge() = default;

void TvxGauge::SetMinValue(int Value) {
    // The range setters return false when nothing changed, which skips the repaint.
    if (FRange.SetMin(Value)) RepaintFlickerFree();
}
void TvxGauge::SetMaxValue(int Value) {
    if (FRange.SetMax(Value)) RepaintFlickerFree();
}
void TvxGauge::SetProgress(int Value) {
    if (FRange.SetProgress(Value)) RepaintFlickerFree();
}

void TvxGauge::SetKind(TGaugeKind Value) {
    if (FKind == Value) return;
    FKind = Value;
    RepaintFlickerFree();
}

void TvxGauge::SetShowText(bool Value) {
    if (FShowText == Value) return;
    FShowText = Value;
    RepaintFlickerFree();
}

void TvxGauge::SetUseGlyph(bool Value) {
    if (FUseGlyph == Value) return;
    FUseGlyph = Value;
    RepaintFlickerFree();
}

void TvxGauge::SetProgressGlyph(TBitmap* Value) {
    FProgressGlyph->Assign(Value);
    RepaintFlickerFree();
}

// Shared by the five colour setters.
void TvxGauge::SetColorField(TColor& Field, TColor Value) {
    if (Field == Value) return;
    Field = Value;
    RepaintFlickerFree();
}
void TvxGauge::SetBarColor(TColor Value) { SetColorField(FBarColor, Value); }
void TvxGauge::SetFrameInnerColor(TColor Value) { SetColorField(FFrameInnerColor, Value); }
void TvxGauge::SetFrameOuterColor(TColor Value) { SetColorField(FFrameOuterColor, Value); }
void TvxGauge::SetBarInnerColor(TColor Value) { SetColorField(FBarInnerColor, Value); }
void TvxGauge::SetBarOuterColor(TColor Value) { SetColorField(FBarOuterColor, Value); }

void TvxGauge::DrawContent() {
    TCanvas* canvas = OffScreen()->Canvas();
    const int w = Width(), h = Height(), percent = FRange.Percent();
    // Two nested one-pixel frames with the colours swapped give the double edge.
    DrawFrame3D(canvas, {0, 0, w, h}, FFrameInnerColor, FFrameOuterColor, 1);
    DrawFrame3D(canvas, {1, 1, w - 1, h - 1}, FFrameOuterColor, FFrameInnerColor, 1);

    // A bar shorter than 4 pixels is not drawn at all.
    const int barWidth = (w - 2) * percent / 100, barHeight = (h - 2) * percent / 100;
    const bool horizontal = FKind == gkHorizontalBar;
    if (horizontal ? barWidth >= 4 : barHeight >= 4) {
        const TRect bar = horizontal ? TRect{2, 2, barWidth, h - 2} : TRect{2, h - barHeight, w - 2, h - 2};
        if (FUseGlyph) {
            TileBar(bar);
        } else {
            canvas->Brush()->SetStyle(bsSolid);
            canvas->Brush()->SetColor(FBarColor);
            canvas->FillRect(bar);
        }
        // The bar's bevel is drawn over both the filled and the tiled face.
        DrawFrame3D(canvas, bar, FBarInnerColor, FBarOuterColor, 1);
    }

    if (!FShowText) return;
    // A clear brush keeps the text from painting a box over the bar.
    canvas->Brush()->SetStyle(bsClear);
    const TPoint at = PercentPlace(canvas, w, h, percent);
    canvas->TextOut(at.x, at.y, PercentText(percent));
}

// Tiles the bar from its top-left corner through a picture of its size, so that no tile spills
// past the bar. An empty picture leaves the bar unfilled.
void TvxGauge::TileBar(const TRect& Bar) {
    const int tw = FProgressGlyph->Width(), th = FProgressGlyph->Height();
    if (FProgressGlyph->Empty() || Bar.right <= Bar.left || Bar.bottom <= Bar.top) return;
    TBitmap cache;
    cache.SetSize(Bar.right - Bar.left, Bar.bottom - Bar.top);
    for (int y = 0; y < cache.Height(); y += th)
        for (int x = 0; x < cache.Width(); x += tw) cache.Canvas()->Draw(x, y, FProgressGlyph.get());
    // The tiles are drawn into a bitmap of the bar's size first, which clips the last row and
    // column to the bar.
    OffScreen()->Canvas()->Draw(Bar.left, Bar.top, &cache);
}

// ---- TvxEffectGauge --------------------------------------------------------------------------

const TClassInfo& TvxEffectGauge::StaticClass() {
    using T = TvxEffectGauge;
    static const TClassInfo info = ClassOf<T>("TvxEffectGauge").Props({
        Prop("MinValue", &T::MinValue, &T::SetMinValue).Default(0),
        Prop("MaxValue", &T::MaxValue, &T::SetMaxValue).Default(100),
        Prop("Progress", &T::Progress, &T::SetProgress).Default(0),
        Prop("Kind", &T::Kind, &T::SetKind).Default(gkHorizontalBar),
        Prop("ShowText", &T::ShowText, &T::SetShowText).Default(true),
        ColorProp("BarColor", &T::BarColor, &T::SetBarColor).Default(0xFF0000),
        Prop("BorderWidth", &T::BorderWidth, &T::SetBorderWidth).Default(2),
        Prop("ShadowOffset", &T::ShadowOffset, &T::SetShadowOffset).Default(2),
    });
    return info;
}
VX_REGISTER_CLASS(TvxEffectGauge);

TvxEffectGauge::TvxEffectGauge(TComponent* AOwner) : TGraphicControl(AOwner) {
    // csOpaque is set because Paint covers the whole control with its bitmap.
    FControlStyle.Include(csOpaque);
    SetBounds(0, 0, 100, 50);
}

void TvxEffectGauge::SetMinValue(int Value) {
    if (FRange.SetMin(Value)) Repaint();
}
void TvxEffectGauge::SetMaxValue(int Value) {
    if (FRange.SetMax(Value)) Repaint();
}
void TvxEffectGauge::SetProgress(int Value) {
    if (FRange.SetProgress(Value)) Repaint();
}

void TvxEffectGauge::SetKind(TGaugeKind Value) {
    if (FKind == Value) return;
    FKind = Value;
    Repaint();
}

void TvxEffectGauge::SetShowText(bool Value) {
    if (FShowText == Value) return;
    FShowText = Value;
    Repaint();
}

void TvxEffectGauge::SetBarColor(TColor Value) {
    if (FBarColor == Value) return;
    FBarColor = Value;
    Repaint();
}

void TvxEffectGauge::SetBorderWidth(std::uint8_t Value) {
    if (FBorderWidth == Value) return;
    FBorderWidth = Value;
    Repaint();
}

void TvxEffectGauge::SetShadowOffset(std::uint8_t Value) {
    if (FShadowOffset == Value) return;
    FShadowOffset = Value;
    Repaint();
}

void TvxEffectGauge::Paint() {
    const int w = Width(), h = Height(), percent = FRange.Percent();
    // A control with no area draws nothing.
    if (w <= 0 || h <= 0) return;
    TBitmap picture;
    picture.SetSize(w + 10, h);
    TCanvas* canvas = picture.Canvas();
    canvas->Brush()->SetColor(Color());
    canvas->FillRect({0, 0, w + 10, h});
    canvas->SetFont(Font());

    // For example, h = 50 at 50% gives 50 * 50 / 100 - 1 = 24.
    const int barWidth = w * percent / 100, barHeight = h * percent / 100 - 1;
    const TColor base = ColorToRGB(FBarColor);
    // Darker and lighter variants from ShiftColor form the bevel pair.
    const TColor dark = ShiftColor(base, -70, -70, -70), light = ShiftColor(base, 70, 70, 70);
    const TPoint at = PercentPlace(canvas, w, h, percent);
    const std::string text = PercentText(percent);

    const bool horizontal = FKind == gkHorizontalBar;
    // The bar is drawn only when it is at least two border widths long, so that its bevel fits.
    const bool hasBar = horizontal ? barWidth >= 2 * FBorderWidth : barHeight >= 2 * FBorderWidth;
    if (hasBar) {
        const TRect bar = horizontal ? TRect{0, 1, barWidth, h} : TRect{0, h - barHeight, w, h};
        canvas->Brush()->SetColor(FBarColor);
        canvas->FillRect(bar);
        DrawFrame3D(canvas, bar, light, dark, FBorderWidth);
    }
    canvas->Brush()->SetStyle(bsClear);
    if (FShowText) {
        canvas->Font()->SetColor(clBlack);
        // The black copy is offset by ShadowOffset and drawn before the blur, so it becomes a soft
        // shadow.
        canvas->TextOut(at.x + FShadowOffset, at.y + FShadowOffset, text);
    }

    auto soft = TEffectBmp::CreateFromHandle(picture.Handle());
    // Blurs the whole picture (bar, bevel and shadow text), then draws it back onto the same
    // canvas.
    soft->QuadBlur(1);
    soft->Draw(canvas->Handle(), 0, 0);

    if (hasBar) {
        // A one-pixel edge is drawn after the blur so the bar keeps a crisp outline. It starts at
        // y = 0, while the filled bar starts at y = 1.
        const TRect edge = horizontal ? TRect{0, 0, barWidth, h} : TRect{0, h - barHeight, w, h};
        DrawFrame3D(canvas, edge, light, dark, 1);
    }
    if (FShowText) {
        // The sharp text is drawn last, in the control's font colour, over its blurred shadow.
        canvas->Font()->SetColor(Font()->Color());
        canvas->Brush()->SetStyle(bsClear);
        canvas->TextOut(at.x, at.y, text);
    }
    Canvas()->Draw(0, 0, &picture);
}
