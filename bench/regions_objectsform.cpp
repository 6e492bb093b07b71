// The objects form at work on a 400 x 200 form with ten lit objects, headless: one morph step
// (every object a tenth further through its fade, each blended and put on the screen) and one
// full repaint (Picture, the ten lit looks, the copy to the screen). Judged against memcpy of
// the form's picture, 400 x 200 x 3 bytes.
#include "host/forms/Application.h"
#include "host/forms/Form.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "platform/Backend.h"
#include "platform/headless/HeadlessBackend.h"
#include "regions/ObjectsForm.h"
#include "support/MemcpyRatio.h"

#include <benchmark/benchmark.h>
#include <functional>

namespace {

constexpr int kW = 400, kH = 200, kObjects = 10;

std::unique_ptr<TBitmap> Sheet(int h, TColor a, TColor b) {
    auto s = std::make_unique<TBitmap>();
    s->SetPixelFormat(pf24bit);
    s->SetSize(kW, h);
    for (int y = 0; y < h; y += 8) {
        s->Canvas()->Brush()->SetColor(y % 16 ? a : b);
        s->Canvas()->FillRect({0, y, kW, y + 8});
    }
    return s;
}

// A shown objects form with ten lit 60 x 60 objects; `body` runs once per iteration.
void Run(benchmark::State& state, const std::function<void(TvxObjectsForm&)>& body) {
    Headless();
    Application->Initialize();
    auto* form = static_cast<TForm*>(Application->CreateForm(TForm::StaticClass()));
    form->SetBorderStyle(bsNone);
    form->SetBounds(0, 0, kW, kH);
    auto* of = new TvxObjectsForm(form);
    of->SetParent(form);
    of->SetPicture(Sheet(kH, clGray, clSilver).get());
    of->SetActivePicture(Sheet(kH, clNavy, clTeal).get());
    for (int i = 0; i < kObjects; ++i) {
        const int x = 12 + (i % 5) * 78, y = 20 + (i / 5) * 90;
        of->AddObject(i, {x, y, x + 59, y + 59}, "", true, {x, y, x + 59, y + 59});
        of->Objects(i)->SetActive(true);
        of->Objects(i)->SetMorphFactor(1);
    }
    form->Show();
    PumpMessages();
    vxbench::VsMemcpy ratio(std::size_t(kW) * kH * 3);
    for (auto _ : state) body(*of);
    ratio.Report(state);
    Application->Shutdown();
}

void MorphStep(benchmark::State& state) {
    Run(state, [](TvxObjectsForm& of) {
        for (int i = 0; i < kObjects; ++i) {
            TOFObject* o = of.Objects(i);
            o->SetMorphFactor(0.5);  // always between the looks
            o->MorphStep();
        }
    });
}
BENCHMARK(MorphStep);

void FullRepaint(benchmark::State& state) {
    Run(state, [](TvxObjectsForm& of) { of.Repaint(); });
}
BENCHMARK(FullRepaint);

} // namespace
