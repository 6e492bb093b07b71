// One paint of a 100 x 26 button of each class of VXButtons, normal and hot, headless: the
// off-screen picture, its effects and the copy to the screen. Judged against memcpy of the
// button's 100 x 26 x 3 bytes.
#include "controls/VXButtons.h"
#include "host/forms/Application.h"
#include "host/forms/Form.h"
#include "platform/Backend.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/MemcpyRatio.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kW = 100, kH = 26;

// Paints a button of class B again and again; with Hot the pointer rests on it.
template <class B, class Setup> void Paint(benchmark::State& state, bool hot, Setup setup) {
    Headless();
    Application->Initialize();
    auto* form = static_cast<TForm*>(Application->CreateForm(TForm::StaticClass()));
    form->SetBorderStyle(bsNone);
    form->SetBounds(0, 0, 200, 60);
    auto* b = new B(form);
    b->SetBounds(10, 10, kW, kH);
    b->SetCaption("&Button");
    setup(*b);
    b->SetParent(form);
    form->Show();
    InjectMouseMove(hot ? POINT{60, 23} : POINT{150, 50});
    PumpMessages();
    vxbench::VsMemcpy ratio(std::size_t(kW) * kH * 3);
    for (auto _ : state)
        b->Repaint();
    ratio.Report(state);
    InjectMouseLeftScreen();
    Application->Shutdown();
}

#define BUTTON(name, cls, setup)                                                                             \
    void name##Normal(benchmark::State& s) {                                                                 \
        Paint<cls>(s, false, [](cls& b) { setup; });                                                         \
    }                                                                                                        \
    void name##Hot(benchmark::State& s) {                                                                    \
        Paint<cls>(s, true, [](cls& b) { setup; });                                                          \
    }                                                                                                        \
    BENCHMARK(name##Normal);                                                                                 \
    BENCHMARK(name##Hot)

BUTTON(SpeedButton, TvxSpeedButton, b.SetFrameWidth(2));
BUTTON(SpeedButtonGradient, TvxSpeedButton, (b.SetGradEffect(true), b.SetGradColor(clNavy)));
BUTTON(SpeedButtonBlended, TvxSpeedButton,
       (b.SetTransparent(true), b.SetMiddleTransparent(true), b.SetGradEffect(true)));
BUTTON(LabelButton, TvxLabelButton, b.SetEfCaption(true));
BUTTON(EfButton, TvxEfButton, b.SetEfCaption(true));
BUTTON(ColorButton, TvxColorButton, b.SetColorValue(clRed));
BUTTON(ShadowBtn, TvxShadowBtn, (b.SetBtnKind(bkRndRect), b.SetBlurShadow(true)));
BUTTON(TransparentBtn, TvxTransparentBtn, (b.SetTransparent(true), b.SetMiddleTransparent(true)));
BUTTON(FocusButton, TvxFocusButton, b.SetGradEffect(true));

} // namespace
