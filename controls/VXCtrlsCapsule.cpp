// The capsule look the regulator and the switch share.
#include "controls/VXCtrls.h"

#include "graphics/EffBmp.h"
#include "graphics/vxutils.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "platform/GdiRegions.h"
#include "platform/User.h"

#include <algorithm>

// Builds the capsule look shared by the regulator and the switch. SetBounds clamps the size, lets
// FitSize shape it (an even width by default), and on a real change of size reclips the window to
// a round-rect region and calls Resized. DrawCapsule renders the face, 3D rim, sunken groove and
// knob into a cached picture keyed on every input it shows, so repeated paints with the same
// inputs reuse it. The picture is blurred once, then the knob gets a sharp one-pixel edge.
VX_REGISTER_PLAIN_CLASS(TvxCapsuleControl);

namespace {

// The light and the dark form of a colour.
TColor Light(TColor c) { return ShiftColor(ColorToRGB(c), 65, 65, 65); }
// ColorToRGB resolves system colours such as clBtnFace first, so the shift of 65 per channel acts
// on real components.
TColor Dark(TColor c) { return ShiftColor(ColorToRGB(c), -65, -65, -65); }

} // namespace

TvxCapsuleControl::TvxCapsuleControl(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle.Include(csOpaque);
}

void TvxCapsuleControl::SetFrameWidth(int Value) {
    Value = std::clamp(Value, 1, 100);
    if (FFrameWidth == Value) return;
    FFrameWidth = Value;
    Invalidate();
}

// Only the width is shaped: 41 becomes 40, so Radius() is exactly half the width and the region's
// ends are half circles.
void TvxCapsuleControl::FitSize(int& AWidth, int&) const { AWidth -= AWidth % 2; }

void TvxCapsuleControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    AWidth = std::max(AWidth, 0), AHeight = std::max(AHeight, 0);
    FitSize(AWidth, AHeight);
    // Compared before the base call, so a plain move keeps the region and skips Resized.
    const bool resized = AWidth != Width() || AHeight != Height();
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (!resized) return;
    RebuildRegion();
    Resized();
}

void TvxCapsuleControl::CreateWnd() {
    TCustomControl::CreateWnd();
    RebuildRegion();
}

void TvxCapsuleControl::RebuildRegion() {
    // Without a window there is nothing to clip; CreateWnd builds the region once the handle
    // exists.
    if (!HandleAllocated()) return;
    // The corner ellipse is as wide as the control: at width 40, d is 40 and the top and bottom
    // become semicircles.
    const int d = 2 * Radius();
    // The window takes the region over and frees the one it replaces.
    SetWindowRgn(Handle(), CreateRoundRectRgn(0, 0, Width(), Height(), d, d), TRUE);
}

TRect TvxCapsuleControl::KnobRect(int KnobY) const {
    // With width 40 and FrameWidth 1: cx 20, e 0, r 20 give the rectangle (4, KnobY - 16, 36,
    // KnobY + 16), a 32-pixel circle centred on (20, KnobY); a wider rim shrinks it by e on each
    // side.
    const int cx = Width() / 2, e = FFrameWidth >> 1, r = Radius();
    return {cx + e - r + 4, KnobY + e - r + 4, cx + r - e - 4, KnobY + r - e - 4};
}

void TvxCapsuleControl::DrawCapsule(const TRect& Groove, int KnobY, TColor KnobColor) {
    const int w = Width(), h = Height();
    if (w <= 0 || h <= 0) return;
    // The colours enter the key as RGB, so a change of what a system colour resolves to also makes
    // a new picture.
    const TPaintCache::TKey key{w, h, FFrameWidth, Groove.left, Groove.top, Groove.right, Groove.bottom, KnobY,
                                ColorToRGB(Color()), ColorToRGB(KnobColor)};
    Canvas()->Draw(0, 0, &FDrawn.Picture(key, [&](TBitmap& p) { DrawCapsuleOn(p, Groove, KnobY, KnobColor); }));
}

void TvxCapsuleControl::DrawCapsuleOn(TBitmap& Picture, const TRect& Groove, int KnobY, TColor KnobColor) {
    const int w = Width(), h = Height(), r = Radius();
    Picture.SetPixelFormat(pf24bit);
    Picture.SetSize(w + 10, h + 10);
    TCanvas* canvas = Picture.Canvas();
    canvas->Font()->Assign(Font());
    canvas->Brush()->SetColor(Color());
    canvas->Pen()->SetColor(Color());
    canvas->RoundRect(0, 0, w, h, r, r);
    DrawRoundFrame3D(canvas, TRect{0, 1, w - 1, h - 1}, Light(Color()), Dark(Color()), 2 * r - 8, FFrameWidth + 1);
    DrawFrame3D(canvas, TRect{Groove}, Dark(Color()), Light(Color()), 2);
    TRect knob = KnobRect(KnobY);
    canvas->Brush()->SetColor(KnobColor);
    canvas->Pen()->SetColor(KnobColor);
    canvas->Pen()->SetWidth(1);
    canvas->Ellipse(knob);
    DrawEllipseFrame3D(canvas, Light(KnobColor), Dark(KnobColor), knob, 2);
    {
        // The blur works on an effect bitmap made from the picture's handle and is drawn back over
        // it; the block releases it before the crisp edge is added.
        auto soft = TEffectBmp::CreateFromHandle(Picture.Handle());
        soft->QuadBlur(1);
        soft->Draw(canvas->Handle(), 0, 0);
    }
    // Redraws the knob's rim one pixel taller at the top over the blurred picture, which sharpens
    // the knob's edge.
    knob.top -= 1;
    DrawEllipseFrame3D(canvas, Light(KnobColor), Dark(KnobColor), knob, 1);
}
