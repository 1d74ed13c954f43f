// The schedule check on schedules of up to 50,000 tasks: its time and its calls must grow linearly.
#include <benchmark/benchmark.h>

#include <string>

#include "lists/schedule_check.h"
#include "standins/project/project_host.h"
#include "tests/support/schedule_builder.h"
#include "tests/support/test_platform.h"

namespace keldrin::bench {
namespace {

// One summary and the 49 tasks below it.
constexpr int kPhaseSize = 50;

// Phases of tasks with two predecessors each, and a calendar of its own for every hundredth phase.
standin::project::Schedule PhasedSchedule(int task_count) {
    test::ScheduleBuilder plan;
    // Summaries take the IDs 1, 51, 101 and so on, and their tasks the IDs between. The total is
    // exact only for a multiple of 50.
    for (int summary = 1; summary < task_count; summary += kPhaseSize) {
        plan.Summary(summary, "Phase");
        for (int id = summary + 1; id < summary + kPhaseSize; ++id) {
            plan.Task(id, "Work", id % 10 == 0 ? test::ElapsedDays(2) : test::Days(2));
            // Summaries 1 to 4951 share "Shift 0", and 5001 begins "Shift 1". So 50,000 tasks use
            // ten calendars, and 5,000 or fewer use one.
            plan.OnCalendar("Shift " + std::to_string(summary / (100 * kPhaseSize)));
            // Links stay within a phase: its first task has no predecessor, its second has one,
            // and the others have two.
            if (id > summary + 1) plan.After(id - 1);
            if (id > summary + 2) plan.After(id - 2, test::LinkType::SS, test::ElapsedDays(1));
        }
        plan.EndSummary();
    }
    return plan.Build();
}

void ScheduleCheck(benchmark::State& state) {
    const auto task_count = static_cast<int>(state.range(0));
    const test::TestPlatform platform;
    standin::ProjectHost host(platform.files, platform.regional);
    // The schedule is built and opened once, outside the timed loop.
    host.Open(PhasedSchedule(task_count));

    for ([[maybe_unused]] auto iteration : state) {
        const ProjectApp app(host.Application());
        benchmark::DoNotOptimize(CountScheduleIssues(app.ActiveProject(), [](int, int) {}));
    }

    const standin::Traffic& traffic = host.GetTraffic();
    constexpr auto kEachCheck = benchmark::Counter::kAvgIterations;
    // The division by tasks is done here and that by iterations by the counter, which gives the
    // calls for one task in one check.
    state.counters["calls_per_task"] = {static_cast<double>(traffic.calls) / task_count,
                                        kEachCheck};
    state.counters["look_ups"] = {static_cast<double>(traffic.look_ups), kEachCheck};
    // The linear fit that Complexity asks for below needs this size from each run.
    state.SetComplexityN(task_count);
}

BENCHMARK(ScheduleCheck)
    ->Arg(500)
    ->Arg(5'000)
    ->Arg(50'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace keldrin::bench
