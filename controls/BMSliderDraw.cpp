// TvxBMPSlider: the stretched ruler picture, the focus mark and the tick marks.
#include "controls/BMSlider.h"

#include "graphics/GrUtils.h"
#include "graphics/vxutils.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"

#include <algorithm>

// The ruler's two ends of EdgeSize are kept; its middle is repeated to fill the length between.
void TvxBMPSlider::BuildRuler() {
    TBitmap* source = CurrentRuler();
    auto target = std::make_unique<TBitmap>();
    target->SetPixelFormat(pf24bit);
    const int sourceLength = Along(source->Width(), source->Height());
    const int middle = sourceLength - 2 * FEdgeSize;
    if (source->Empty()) {
        FRuler = std::move(target);
        return;
    }
    if (middle <= 0) {
        // A ruler with no middle cannot be stretched: it is drawn as it is.
        target->Assign(source);
        FRuler = std::move(target);
        return;
    }
    const int length = std::max(Along(Width(), Height()) - 12, 0);
    if (Horizontal()) target->SetSize(length, source->Height());
    else target->SetSize(source->Width(), length);
    const int fill = length - 2 * FEdgeSize;
    const int pieces = fill / middle + 1, rest = fill % middle;
    const int breadth = Horizontal() ? source->Height() : source->Width();
    auto copy = [&](int dest, int from, int count) {
        const TRect d = Horizontal() ? TRect{dest, 0, dest + count, breadth} : TRect{0, dest, breadth, dest + count};
        const TRect s = Horizontal() ? TRect{from, 0, from + count, breadth} : TRect{0, from, breadth, from + count};
        target->Canvas()->CopyRect(d, source->Canvas(), s);
    };
    for (int i = 0; i < pieces; ++i) {
        if (i == 0) copy(0, 0, sourceLength - FEdgeSize);
        else if (i == pieces - 1) copy(FEdgeSize + i * middle, FEdgeSize + middle - rest, FEdgeSize + rest);
        else copy(FEdgeSize + i * middle, FEdgeSize, middle);
    }
    FRuler = std::move(target);
}

void TvxBMPSlider::DrawContent() {
    TCanvas* canvas = OffScreen()->Canvas();
    if (!FRuler->Empty())
        DrawTransparentBmp(canvas, FRulerCorner.x, FRulerCorner.y, BottomLeftColor(FRuler.get()), FRuler.get());
    if (FOptions.Contains(soShowFocus) && FFocused && !ComponentState().Contains(csDesigning)) {
        const TRect client{0, 0, Width(), Height()};
        if (FUseFocusFrame) {
            DrawFrame3D(canvas, client, FFocusInnerColor, FFocusOuterColor, 1);
        } else {
            canvas->Brush()->SetStyle(bsSolid);
            canvas->DrawFocusRect(client);
        }
    }
    if (!FOptions.Contains(soShowPoints)) return;
    if (FOnDrawPoints) FOnDrawPoints(this);
    else DrawPoints(FIncrement, 3, 4);
}

void TvxBMPSlider::DrawPoints(int Step, int ShortLength, int LongLength) {
    const int travel = Travel();
    const long long range = (long long)FMaxValue - FMinValue;
    if (Step <= 0 || range <= 0 || travel < 0) return;
    // Ticks stride Step * k apart for the first k = 1, 2, ... whose count = range / (Step * k)
    // leaves them at least 3 pixels apart, (travel - count - 1) / count >= 3, that is
    // count <= (travel - 1) / 4; or none is left between the ends. Found directly, not by trying.
    const long long most = std::max(0, (travel - 1) / 4);
    const long long stride = (long long)Step * (range / ((long long)Step * (most + 1)) + 1);
    TCanvas* canvas = OffScreen()->Canvas();
    canvas->Pen()->SetColor(FPointsColor);
    canvas->Pen()->SetWidth(1);
    const TRect& r = FPointsRect;
    for (long long v = FMinValue; v <= FMaxValue; v += stride) {
        const int n = v == FMinValue || v == FMaxValue ? LongLength : ShortLength;
        const int p = PositionOfValue(int(v));
        if (Horizontal()) {
            const int x = p + FThumb->Width() / 2, top = (r.top + r.bottom) / 2 - n / 2;
            canvas->MoveTo(x, top);
            canvas->LineTo(x, top + n);
        } else {
            const int y = p + FThumb->Height() / 2, left = (r.left + r.right) / 2 - n / 2;
            canvas->MoveTo(left, y);
            canvas->LineTo(left + n, y);
        }
    }
}
