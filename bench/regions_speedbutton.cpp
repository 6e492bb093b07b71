// The shaped speed button at work, headless: a 29 x 29 button cut from a disc mask on a striped
// form. One repaint (the parent's stripes round the shape, then the kept face and bevel copied
// over them leaving out the key colour) and one reshape (a new mask of the same size: the region
// scanned, the bevel drawn again, the old bounds repainted). Judged against memcpy of the
// button's pixels, 29 x 29 x 3 bytes.
#include "host/forms/Application.h"
#include "host/forms/Form.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "platform/Backend.h"
#include "platform/headless/HeadlessBackend.h"
#include "regions/regions.h"
#include "support/MemcpyRatio.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace {

constexpr int kSide = 29;

// A white mask with a black disc `inset` pixels inside its edges.
std::unique_ptr<TBitmap> DiscMask(int inset) {
    auto m = std::make_unique<TBitmap>();
    m->SetPixelFormat(pf24bit);
    m->SetSize(kSide, kSide);
    m->Canvas()->Brush()->SetColor(clWhite);
    m->Canvas()->FillRect({0, 0, kSide, kSide});
    m->Canvas()->Brush()->SetColor(clBlack);
    m->Canvas()->Pen()->SetColor(clBlack);
    m->Canvas()->Ellipse(inset, inset, kSide - inset, kSide - inset);
    return m;
}

// A shown form with one raised shaped button; `body` runs once per iteration.
void Run(benchmark::State& state, const std::function<void(TvxRegionSpeedButton&)>& body) {
    Headless();
    Application->Initialize();
    auto* form = static_cast<TForm*>(Application->CreateForm(TForm::StaticClass()));
    form->SetBorderStyle(bsNone);
    form->SetBounds(0, 0, 100, 60);
    form->SetOnPaint(TNotifyEvent([form](TObject*) {
        form->Canvas()->Brush()->SetColor(clSilver);
        for (int x = 0; x < 100; x += 2)
            form->Canvas()->FillRect({x, 0, x + 1, 60});
    }));
    auto* button = new TvxRegionSpeedButton(form);
    button->SetParent(form);
    button->SetBounds(20, 10, kSide, kSide);
    button->SetMask(DiscMask(3).get());
    form->Show();
    PumpMessages();
    vxbench::VsMemcpy ratio(std::size_t(kSide) * kSide * 3);
    for (auto _ : state)
        body(*button);
    ratio.Report(state);
    Application->Shutdown();
}

void ShapedButtonRepaint(benchmark::State& state) {
    Run(state, [](TvxRegionSpeedButton& b) { b.Repaint(); });
}
BENCHMARK(ShapedButtonRepaint);

void ShapedButtonReshape(benchmark::State& state) {
    const std::unique_ptr<TBitmap> masks[2] = {DiscMask(3), DiscMask(6)};
    int next = 0;
    Run(state, [&](TvxRegionSpeedButton& b) {
        b.SetMask(masks[next ^= 1].get());
        PumpMessages();
    });
}
BENCHMARK(ShapedButtonReshape);

} // namespace
