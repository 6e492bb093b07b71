// One paint of each label at 200 x 30 and one frame of a 300 x 100 running panel, composed off
// screen and copied to a device bitmap, with the ratio to memcpy of the control's 24-bit picture.
#include "controls/AniCtrls.h"
#include "controls/VXLabels.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/MemcpyRatio.h"

#include <benchmark/benchmark.h>
#include <functional>

namespace {

// Paints `control` (made by `make`, parentless and opaque) into a bitmap of its size.
template <class C>
void PaintControl(benchmark::State& state, int w, int h, const std::function<void(C&)>& setUp) {
    // Headless() runs before the control and the bitmap are made, so both are created on the
    // headless backend.
    Headless();
    // The control has no owner or parent; it lives on this stack frame and is only ever painted by
    // the explicit WM_PAINT below.
    C control(nullptr);
    control.SetBounds(0, 0, w, h);
    control.SetColor(clWhite);
    control.Font()->SetHeight(-16);
    setUp(control);
    TBitmap screen;
    screen.SetSize(w, h);
    // The bitmap's DC is fetched once and reused on every round; it is passed as the WPARAM of
    // WM_PAINT so the control paints into this bitmap.
    HDC dc = screen.Canvas()->Handle();
    // Bytes of a 24-bit picture of the control: 200 x 30 x 3 = 18,000 for a label, 300 x 100 x 3 =
    // 90,000 for the run panel.
    vxbench::VsMemcpy ratio(std::size_t(w) * std::size_t(h) * 3);
    for (auto _ : state) {
        control.Perform(WM_PAINT, WPARAM(dc), 0);
        // Keeps the compiler from treating the writes into the bitmap as dead between rounds.
        benchmark::ClobberMemory();
    }
    ratio.Report(state);
}

// A 64 x 64 tile whose channels are x*4, y*4 and (x^y)*4; with x and y at most 63 each value stays
// within 0 to 252, so no byte overflows.
std::unique_ptr<TBitmap> Weave() {
    auto b = std::make_unique<TBitmap>();
    b->SetSize(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) SetPixel(b->Canvas()->Handle(), x, y, RGB(x * 4, y * 4, (x ^ y) * 4));
    return b;
}

void Label(benchmark::State& state) {
    PaintControl<TvxLabel>(state, 200, 30, [](TvxLabel& l) {
        l.SetCaption("Rim over a gradient");
        l.SetGradEffect(true);
    });
}

void TextLabel(benchmark::State& state) {
    PaintControl<TvxTextLabel>(state, 200, 30, [](TvxTextLabel& l) {
        l.Lines()->Add("Two lines of wrapped text");
        l.Lines()->Add("with a rim");
        l.SetText3D(true);
    });
}

void BitLabel(benchmark::State& state) {
    PaintControl<TvxBitLabel>(state, 200, 30, [](TvxBitLabel& l) {
        l.SetCaption("Wallpaper letters");
        l.SetWallpaper(Weave().get());
        l.SetText3D(true);
    });
}

void ShadowLabel(benchmark::State& state) {
    PaintControl<TvxShadowLabel>(state, 200, 30, [](TvxShadowLabel& l) {
        l.SetCaption("Blurred drop shadow");
        l.SetShadowOffset(2);
        l.SetBlurShadow(true);
    });
}

void WaveLabel(benchmark::State& state) {
    PaintControl<TvxWaveLabel>(state, 200, 30, [](TvxWaveLabel& l) {
        l.SetCaption("Text bent by a wave");
        l.SetXDiv(6), l.SetYDiv(4), l.SetRatioVal(2);
    });
}

void RunPanelFrame(benchmark::State& state) {
    PaintControl<TvxRunPanel>(state, 300, 100, [](TvxRunPanel& p) {
        // Twelve lines, numbered 0 to 11, added before activation.
        for (int i = 0; i < 12; ++i) p.Lines()->Add("Closing credits, line " + std::to_string(i));
        p.SetTextLayout(AniCtrls::tlCenter);
        p.SetActive(true);
    });
}

} // namespace

// Each label and the run panel registers as its own benchmark under its function's name.
BENCHMARK(Label);
BENCHMARK(TextLabel);
BENCHMARK(BitLabel);
BENCHMARK(ShadowLabel);
BENCHMARK(WaveLabel);
BENCHMARK(RunPanelFrame);
