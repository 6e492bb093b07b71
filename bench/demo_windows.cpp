// Every window of vxdemo repainted whole on the headless screen: the window and all its child
// windows invalidated with their backgrounds, then painted at once. The goal is under 1 ms a
// window; after the table the program names the three slowest windows.
#include "demo/StartUp.h"
#include "host/forms/Application.h"
#include "host/forms/Screen.h"
#include "platform/User.h"
#include "platform/headless/HeadlessBackend.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

TCustomForm* FormNamed(const std::string& name) {
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (Screen->Forms(i)->Name() == name) return Screen->Forms(i);
    return nullptr;
}

void RepaintWindow(benchmark::State& state, const std::string& name) {
    TCustomForm* form = FormNamed(name);
    if (!form) {
        state.SkipWithError("no such window");
        return;
    }
    const bool wasVisible = form->Visible();
    form->Show();
    Application->ProcessMessages();
    for (auto _ : state) {
        RedrawWindow(form->Handle(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        benchmark::ClobberMemory();
    }
    if (!wasVisible) form->Hide();
    Application->ProcessMessages();
}

// Keeps each window's processor time per repaint beside the usual console table: on a machine
// shared with other work, the processor time is what the window costs.
class SlowestReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times.emplace_back(run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3,
                                   run.benchmark_name());
    }
    std::vector<std::pair<double, std::string>> times;  // processor milliseconds, name
};

} // namespace

int main(int argc, char** argv) {
    Headless();
    StartDemo();
    for (const std::string& name : DemoFormNames())
        benchmark::RegisterBenchmark(("Repaint/" + name).c_str(), RepaintWindow, name)
            ->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SlowestReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    auto& t = reporter.times;
    std::sort(t.begin(), t.end(), std::greater<>());
    std::printf("\nSlowest windows, processor time per repaint (goal: under 1 ms each):\n");
    for (std::size_t i = 0; i < std::min<std::size_t>(3, t.size()); ++i)
        std::printf("  %-28s %8.3f ms%s\n", t[i].second.c_str(), t[i].first, t[i].first < 1.0 ? "" : "  over the goal");
    const auto over = std::count_if(t.begin(), t.end(), [](const auto& e) { return e.first >= 1.0; });
    std::printf("%zu of %zu windows over 1 ms\n", std::size_t(over), t.size());

    Application->Shutdown();
    benchmark::Shutdown();
    return 0;
}
