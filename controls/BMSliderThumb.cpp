// TSliderThumb: the slider's thumb window, optionally cut to its picture's shape.
#include "controls/BMSlider.h"

#include "graphics/GrUtils.h"
#include "graphics/RegionBuild.h"
#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "platform/User.h"

#include <algorithm>

VX_REGISTER_PLAIN_CLASS(TSliderThumb);

// FPicture starts as an empty bitmap, so Picture() never returns nullptr and Rebuild can test
// Empty.
TSliderThumb::TSliderThumb(TComponent* AOwner) : TCustomControl(AOwner), FPicture(std::make_unique<TBitmap>()) {
    // csCaptureMouse keeps mouse messages coming to the thumb while it is dragged past its own
    // edges.
    SetControlStyle(ControlStyle() + TControlStyle{csCaptureMouse, csOpaque});
}

TSliderThumb::~TSliderThumb() = default;

void TSliderThumb::SetPicture(TBitmap* Value) {
    // Passing the thumb's own picture skips the copy but still rebuilds.
    if (Value != FPicture.get()) {
        if (Value && !Value->Empty()) FPicture->Assign(Value);
        else FPicture->SetSize(0, 0);
    }
    Rebuild();
}

void TSliderThumb::SetDown(bool Value) {
    if (Value == FDown) return;
    FDown = Value;
    Repaint();
}

void TSliderThumb::SetNumThumbStates(TNumThumbStates Value) {
    FNumThumbStates = std::clamp(Value, 1, 2);
    Rebuild();
}

void TSliderThumb::SetThumbTransparent(bool Value) {
    FThumbTransparent = Value;
    Rebuild();
}

void TSliderThumb::Rebuild() {
    // An empty picture keeps the previous size and region.
    if (FPicture->Empty()) return;
    // The width is one frame: a picture 40 pixels wide with 2 states gives a 20-pixel thumb.
    SetBounds(Left(), Top(), FPicture->Width() / FNumThumbStates, FPicture->Height());
    // Without a window yet, CreateWnd applies the region later.
    if (HandleAllocated()) ApplyRegion();
    Invalidate();
}

void TSliderThumb::CreateWnd() {
    TCustomControl::CreateWnd();
    ApplyRegion();
}

// The window owns the region it is given.
void TSliderThumb::ApplyRegion() {
    // A null region gives the window back its full rectangle.
    if (!FThumbTransparent || FPicture->Empty()) {
        SetWindowRgn(Handle(), nullptr, TRUE);
        return;
    }
    TBitmap frame;
    frame.SetPixelFormat(pf24bit);
    frame.SetSize(Width(), Height());
    // Only the first frame, the leftmost Width pixels, shapes the region.
    frame.Canvas()->CopyRect(TRect{0, 0, Width(), Height()}, FPicture->Canvas(), TRect{0, 0, Width(), Height()});
    // release() hands the region to the window, so the unique_ptr does not free it.
    SetWindowRgn(Handle(), RegionFromData(ColorKeyToRegionData(&frame)).release(), TRUE);
}

void TSliderThumb::Paint() {
    // The second, down frame is used only with two states while FDown is set; otherwise the first
    // frame is drawn.
    DrawGlyphFrame(Canvas(), 0, 0, FNumThumbStates, FNumThumbStates == 2 && FDown ? 2 : 1, FPicture.get());
}
