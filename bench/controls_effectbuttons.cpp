// Rendered buttons: rendering the three images of a 100 x 30 blur button and of a 40 x 40
// sphere button, one morph step of a 32 x 32 morph button, and painting a rendered button
// (a copy of a stored image); also rendering a crash-guard button, whose size follows its
// caption, and painting a 100 x 30 light-label button, which renders at every paint.
// Ratios to memcpy of the face's bytes (4 a pixel).
#include "controls/mediabtn.h"
#include "controls/vxMorph.h"
#include "host/forms/Application.h"
#include "host/forms/Form.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/MemcpyRatio.h"

#include <benchmark/benchmark.h>

namespace {

TForm* BenchForm() {
    static TForm* form = [] {
        Headless();
        Application->Initialize();
        auto* f = static_cast<TForm*>(Application->CreateForm(TForm::StaticClass()));
        f->SetBorderStyle(bsNone);
        f->SetBounds(0, 0, 200, 100);
        f->Show();
        return f;
    }();
    return form;
}

std::size_t FaceBytes(int w, int h) { return std::size_t(w) * std::size_t(h) * 4; }

template <class T>
void RenderImages(benchmark::State& state, int w, int h) {
    T button(BenchForm());
    button.SetBounds(10, 10, w, h);
    button.SetCaption("Render");
    button.SetParent(BenchForm());
    vxbench::VsMemcpy ratio(FaceBytes(w, h));
    for (auto _ : state) button.RebuildImages();
    ratio.Report(state);
}

void BlurButtonRender(benchmark::State& state) { RenderImages<TvxBlurButton>(state, 100, 30); }
void SphereButtonRender(benchmark::State& state) { RenderImages<TvxSphereButton>(state, 40, 40); }

std::unique_ptr<TBitmap> Filled(TColor c) {
    auto b = std::make_unique<TBitmap>();
    b->SetPixelFormat(pf24bit);
    b->SetSize(32, 32);
    b->Canvas()->Brush()->SetColor(c);
    b->Canvas()->FillRect(TRect{0, 0, 32, 32});
    return b;
}

// One step is one repaint at a new factor: the blend of the two glyphs composed off screen.
void MorphStep(benchmark::State& state) {
    TvxMorphButton morph(BenchForm());
    morph.SetBounds(10, 10, 32, 32);
    morph.SetUpGlyph(Filled(clNavy).get());
    morph.SetActiveGlyph(Filled(clYellow).get());
    morph.SetParent(BenchForm());
    vxbench::VsMemcpy ratio(FaceBytes(32, 32));
    for (auto _ : state) morph.Repaint();
    ratio.Report(state);
}

void RenderedButtonPaint(benchmark::State& state) {
    TvxBlurButton button(BenchForm());
    button.SetBounds(10, 10, 100, 30);
    button.SetParent(BenchForm());
    button.RebuildImages();
    vxbench::VsMemcpy ratio(FaceBytes(100, 30));
    for (auto _ : state) button.Repaint();
    ratio.Report(state);
}

void CrashGuardRender(benchmark::State& state) {
    TvxGrashGuardButton button(BenchForm());
    button.SetParent(BenchForm());
    button.RebuildImages();
    vxbench::VsMemcpy ratio(FaceBytes(button.Width(), button.Height()));
    for (auto _ : state) button.RebuildImages();
    ratio.Report(state);
}

void LightLabelPaint(benchmark::State& state) {
    TvxLightLabelButton button(BenchForm());
    button.SetBounds(10, 10, 100, 30);
    button.SetCaption("Light");
    button.SetParent(BenchForm());
    vxbench::VsMemcpy ratio(FaceBytes(100, 30));
    for (auto _ : state) button.Repaint();
    ratio.Report(state);
}

} // namespace

BENCHMARK(BlurButtonRender);
BENCHMARK(SphereButtonRender);
BENCHMARK(MorphStep);
BENCHMARK(RenderedButtonPaint);
BENCHMARK(CrashGuardRender);
BENCHMARK(LightLabelPaint);
