// The timed base of the animated controls and TvxAniImage. The running panel and the running
// string live in AniCtrlsRun.cpp.
#include "controls/AniCtrls.h"

#include "controls/LabelDrawing.h"
#include "graphics/GrUtils.h"
#include "host/ClassInfo.h"
#include "host/controls/Timer.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"

#include <algorithm>

// ---- TvxTimedControl -------------------------------------------------------------------------

VX_PLAIN_CLASS_INFO(TvxTimedControl)

TvxTimedControl::TvxTimedControl(TComponent* AOwner, std::uint32_t AInterval)
    : TEffectGControl(AOwner), FTimer(std::make_unique<TTimer>(nullptr)) {
    // Created disabled and with no handler; it ticks only after SetActive(true) installs Tick and
    // enables it.
    FTimer->SetEnabled(false);
    FTimer->SetInterval(AInterval);
}

// The timer dies with the control, so no tick reaches it afterwards.
TvxTimedControl::~TvxTimedControl() = default;

// True only when the control is not loading, being read or being destroyed.
bool TvxTimedControl::Announces() const {
    const TComponentState state = ComponentState();
    return !state.Contains(csLoading) && !state.Contains(csReading) && !state.Contains(csDestroying);
}

void TvxTimedControl::SetActive(bool Value) {
    if (FActive == Value) return;
    if (Value) {
        // Rewind comes first, so the first tick continues from the animation's beginning rather
        // than from where it last stopped.
        Rewind();
        FTimer->SetOnTimer([this](TObject*) { Tick(); });
        FTimer->SetEnabled(true);
        // Taken from the timer rather than from Value: if enabling fails, the control stays
        // inactive and OnStart is not fired.
        FActive = FTimer->Enabled();
        if (FActive && FOnStart && Announces()) FOnStart(this);
        return;
    }
    // The timer is disabled before its handler is cleared, so no tick runs Tick after this point.
    FTimer->SetEnabled(false);
    FTimer->SetOnTimer({});
    FActive = false;
    if (FOnStop && Announces()) FOnStop(this);
    // The repaint comes after FActive is false, so each control's DrawContent draws its stopped
    // state.
    RepaintFlickerFree();
}

// No copy is kept: the interval lives only in the timer.
std::uint32_t TvxTimedControl::Interval() const { return FTimer->Interval(); }
void TvxTimedControl::SetInterval(std::uint32_t Value) { FTimer->SetInterval(Value); }

// ---- TvxAniImage -----------------------------------------------------------------------------

const TClassInfo& TvxAniImage::StaticClass() {
    using C = TvxAniImage;
    // The Interval default of 100 matches the interval the constructor passes to the base.
    static const TClassInfo info = ClassOf<C>("TvxAniImage").Props({
        Prop("Glyph", &C::Glyph, &C::SetGlyph),
        Prop("NumGlyphs", &C::NumGlyphs, &C::SetNumGlyphs).Default(1),
        Prop("GlyphNum", &C::GlyphNum, &C::SetGlyphNum).Default(1),
        Prop("Active", &C::Active, &C::SetActive).Default(false),
        Prop("Interval", &C::Interval, &C::SetInterval).Default(100),
        Prop("Stretch", &C::Stretch, &C::SetStretch).Default(false),
        Prop("OnStart", &C::OnStart, &C::SetOnStart),
        Prop("OnStop", &C::OnStop, &C::SetOnStop),
    });
    return info;
}
VX_REGISTER_CLASS(TvxAniImage);

// A fresh image is 25 x 25 and transparent, with an empty one-frame glyph.
TvxAniImage::TvxAniImage(TComponent* AOwner) : TvxTimedControl(AOwner, 100), FGlyph(std::make_unique<TBitmap>()) {
    SetBounds(Left(), Top(), 25, 25);
    SetTransparent(true);
}

TvxAniImage::~TvxAniImage() = default;

void TvxAniImage::SetGlyph(TBitmap* Value) {
    FGlyph->Assign(Value);
    const int w = FGlyph->Width(), h = FGlyph->Height();
    // A height of 0 means an empty strip: the count drops to 1 and the bounds stay as they are.
    // Example: a 100 x 25 strip gives 4 frames and a 25 x 25 control; a 20 x 25 strip gives 20 /
    // 25 = 0, raised to 1 frame of 20 x 25.
    if (h != 0) {
        // Square frames; a strip narrower than high is one frame.
        FNumGlyphs = std::max(1, w / h);
        SetBounds(Left(), Top(), w / FNumGlyphs, h);
    } else {
        FNumGlyphs = 1;
    }
    // Back to frame 1, because the old number may exceed the new count.
    FGlyphNum = 1;
    RepaintFlickerFree();
}

void TvxAniImage::SetNumGlyphs(int Value) {
    FNumGlyphs = std::max(1, Value);
    FGlyphNum = 1;
    RepaintFlickerFree();
}

void TvxAniImage::SetGlyphNum(int Value) {
    // 0 passes this check and makes DrawContent draw nothing.
    if (Value < 0 || Value > FNumGlyphs) return;
    StoreAndRepaint(this, FGlyphNum, Value);
}

void TvxAniImage::SetStretch(bool Value) { StoreAndRepaint(this, FStretch, Value); }

void TvxAniImage::Tick() {
    if (!Visible()) return;
    // The frames wrap from the last back to 1: with 4 frames they run 1, 2, 3, 4, 1; a frame
    // number of 0 goes to 1.
    FGlyphNum = FGlyphNum >= FNumGlyphs ? 1 : FGlyphNum + 1;
    RepaintFlickerFree();
}

void TvxAniImage::DrawContent() {
    TCanvas* canvas = OffScreen()->Canvas();
    // At design time a dashed outline shows the bounds even when there is no glyph.
    if (ComponentState().Contains(csDesigning)) {
        canvas->Pen()->SetStyle(psDash);
        canvas->Brush()->SetStyle(bsClear);
        canvas->Rectangle(0, 0, Width(), Height());
    }
    // NumGlyphs is at least 1, so this never divides by zero; when NumGlyphs exceeds the strip's
    // width the result is 0, and nothing is drawn.
    const int frameWidth = FGlyph->Width() / FNumGlyphs;
    if (FGlyph->Empty() || frameWidth <= 0 || FGlyphNum < 1 || FGlyphNum > FNumGlyphs) return;
    const TRect frame{(FGlyphNum - 1) * frameWidth, 0, FGlyphNum * frameWidth, FGlyph->Height()};
    // The transparent colour is the bottom-left pixel of the current frame. Example: frame 2 of a
    // strip of 25-pixel frames reads pixel (25, height - 1).
    const TColor key = FGlyph->Canvas()->Pixels(frame.left, frame.bottom - 1);
    if (FStretch) DrawTransparentBmp(canvas, 0, 0, key, FGlyph.get(), frame, Width(), Height());
    else DrawTransparentBmp(canvas, 0, 0, key, FGlyph.get(), frame, 0, 0);
}
