// One repaint of a skinned 446 x 333 window (the launcher's size) with a store of the demo's
// picture sizes: a 240 x 48 caption, an 80 x 10 border strip, a 60 x 16 button strip and a
// 64 x 64 wallpaper, headless. Judged against memcpy of the window's picture, 446 x 333 x 3 bytes.
#include "host/forms/Application.h"
#include "host/forms/Form.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "platform/Backend.h"
#include "platform/headless/HeadlessBackend.h"
#include "schemes/scheme.h"
#include "support/MemcpyRatio.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kW = 446, kH = 333;

// A w x h picture in bands of colour, so that no two tiles or caps look alike.
std::unique_ptr<TBitmap> Banded(int w, int h, int seed) {
    auto b = std::make_unique<TBitmap>();
    b->SetPixelFormat(pf24bit);
    b->SetSize(w, h);
    for (int x = 0; x < w; x += 5) {
        b->Canvas()->Brush()->SetColor(TColor(RGB((x * 7 + seed) & 255, (x * 3 + 2 * seed) & 255, (x + 5 * seed) & 255)));
        b->Canvas()->FillRect(TRect{x, 0, x + 5, h});
    }
    return b;
}

void SchemeFormRepaint(benchmark::State& state) {
    Headless();
    Application->Initialize();
    auto* form = static_cast<TForm*>(Application->CreateForm(TForm::StaticClass()));
    form->SetBounds(0, 0, kW, kH);
    auto* store = new TvxSchemeStore(form);
    store->SetActiveCaption(Banded(240, 48, 1).get());
    store->SetInactiveCaption(Banded(240, 48, 2).get());
    store->SetCaptionButtons(Banded(60, 16, 3).get());
    store->SetBorder(Banded(80, 10, 4).get());
    store->SetWallPaper(Banded(64, 64, 5).get());
    auto* scheme = new TvxScheme(form);
    scheme->SetSchemeStore(store);
    auto* frame = new TvxSchemeForm(form);
    frame->SetParent(form);
    frame->Caption()->SetText("Launcher");
    frame->SecondCaption()->SetText("Visual effects at work");
    form->Show();
    PumpMessages();
    TBitmap screen;
    screen.SetSize(kW, kH);
    HDC dc = screen.Canvas()->Handle();
    vxbench::VsMemcpy ratio(std::size_t(kW) * kH * 3);
    for (auto _ : state) {
        frame->Perform(WM_PAINT, WPARAM(dc), 0);
        benchmark::ClobberMemory();
    }
    ratio.Report(state);
    Application->Shutdown();
}

} // namespace

BENCHMARK(SchemeFormRepaint);
