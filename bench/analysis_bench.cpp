// One whole event without its charts, from preparing the view to restoring the schedule. Time and
// memory include the stand-in for Microsoft Project.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/peak_memory.h"
#include "tests/support/analysis_rig.h"
#include "tests/support/chain_schedule.h"

namespace keldrin::bench {
namespace {

void Analyse(benchmark::State& state, const test::ChainSchedule& schedule) {
    ResetPeakMemory();
    test::AnalysisRig rig(schedule.Plan());
    const EventRequest request = rig.Prepare(test::kChainEvent);
    standin::Traffic& traffic = rig.host.GetTraffic();
    std::size_t rows = 0;
    for ([[maybe_unused]] auto iteration : state) {
        traffic.calls = 0;
        rig.feedback.statuses.clear();
        const std::optional<Paths> paths = rig.FindPaths(request);
        if (!paths || paths->NumPaths != kMaxPaths || !rig.feedback.errors.empty()) {
            state.SkipWithError("The analysis did not find five paths");
            return;
        }
        rows = 0;
        for (const Path& path : paths->all) rows += path.rows.size();
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["calls"] = static_cast<double>(traffic.calls);
    state.counters["calls_per_row"] =
        static_cast<double>(traffic.calls) / static_cast<double>(rows);
    state.counters["look_ups"] = static_cast<double>(traffic.look_ups);
    state.counters["peak_MB"] = PeakMegabytes();
}

std::vector<int> FivePathsOf(std::int64_t rows) {
    std::vector<int> lengths(kMaxPaths, static_cast<int>(rows));
    --lengths.front();  // the event is a row of path 1
    return lengths;
}

void AnalysisByPathLength(benchmark::State& state) {
    Analyse(state, {.chain_lengths = FivePathsOf(state.range())});
}
BENCHMARK(AnalysisByPathLength)->Arg(750)->Arg(1500)->Unit(benchmark::kMillisecond);

void AnalysisOfBackwardPaths(benchmark::State& state) {
    Analyse(state, {.chain_lengths = FivePathsOf(state.range()), .backwards = true});
}
BENCHMARK(AnalysisOfBackwardPaths)->Arg(750)->Arg(1500)->Unit(benchmark::kMillisecond);

// The paths are short, so that the tasks on none of them decide the cost.
void AnalysisByScheduleSize(benchmark::State& state) {
    constexpr int kRows = 20;
    const int bystanders = static_cast<int>(state.range()) - kMaxPaths * kRows;
    Analyse(state, {.chain_lengths = FivePathsOf(kRows), .bystanders = bystanders});
}
BENCHMARK(AnalysisByScheduleSize)->Arg(5'000)->Arg(50'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keldrin::bench
