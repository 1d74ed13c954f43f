// The seven charts of five long paths: their time and their calls to the chart program must grow
// linearly with the rows. Both figures take in the stand-in, which paints every page.
#include <benchmark/benchmark.h>

#include "tests/support/chart_rig.h"

namespace keldrin::bench {
namespace {

constexpr test::UniqueId kEvent = 1;

// Five chains into one event, each a day shorter than the one before.
test::ScheduleBuilder FiveChains(int rows) {
    test::ScheduleBuilder plan;
    const auto id = [](int path, int row) { return path * 10'000 + row; };
    for (int path = 1; path <= kMaxPaths; ++path) {
        plan.Task(id(path, 1), "Begin", 10 - path);
        for (int row = 2; row < rows; ++row) {
            plan.Task(id(path, row), "Work package " + std::to_string(row), 2);
            plan.After(id(path, row - 1));
        }
    }
    plan.Milestone(kEvent, "Gate");
    for (int path = 1; path <= kMaxPaths; ++path) plan.After(id(path, rows - 1));
    return plan;
}

void ChartsOfFivePaths(benchmark::State& state) {
    const auto rows = static_cast<int>(state.range(0));
    test::ChartRig rig(FiveChains(rows));
    rig.settings.OptMD = rig.settings.OptPD = true;
    rig.charts.txtLinesPerPage = std::to_string(state.range(1));
    const EventRequest request = rig.Prepare(kEvent);

    for ([[maybe_unused]] auto iteration : state) {
        if (!rig.Chart(request)) state.SkipWithError("No master chart was saved");
        rig.link.Release();
    }

    const standin::Traffic& traffic = *rig.program->traffic;
    constexpr auto kEachEvent = benchmark::Counter::kAvgIterations;
    state.counters["calls_per_row"] = {static_cast<double>(traffic.calls) / (kMaxPaths * rows),
                                       kEachEvent};
    state.counters["look_ups"] = {static_cast<double>(traffic.look_ups), kEachEvent};
}

BENCHMARK(ChartsOfFivePaths)
    ->ArgNames({"rows", "lines_per_page"})
    ->ArgsProduct({{750, 1500}, {0, 40}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keldrin::bench
