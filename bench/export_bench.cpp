// Finding chart files and sorting them by every column. Ten times the files may cost fifteen times
// as much.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

#include "export/export_window.h"
#include "tests/support/recording_feedback.h"
#include "tests/support/test_platform.h"

namespace keldrin::bench {
namespace {

// Fifty files go to a folder, so 2,000 files fill the folders "Event 0" to "Event 39".
void AddCharts(test::MemoryFiles& files, std::int64_t count) {
    constexpr int kFilesPerFolder = 50;
    // The fixed seed gives every run the same names, sizes and dates, so that timings can be
    // compared.
    std::minstd_rand random(1);
    for (std::int64_t file = 0; file < count; ++file) {
        FileEntry& entry =
            files
                .AddFile(R"(C:\Charts\Event )" + std::to_string(file / kFilesPerFolder) + '\\' +
                         std::to_string(random()) + " Master.mlf")
                .entry;
        entry.size = random() % 1'000'000;
        // At most 30,000,000 seconds, about 347 days, are added, so every date falls in 2025.
        entry.modified = MakeDate(2025, 1, 1) + std::chrono::seconds(random() % 30'000'000);
    }
}

void SearchAndSort(benchmark::State& state) {
    test::TestPlatform world;
    AddCharts(world.files, state.range());
    test::RecordingFeedback feedback(world.windowing);
    ProjectLink project(world.automation);
    CurrentSettings settings({world.registry, world.files, world.regional, project}, feedback);

    // Each phase's share, so that a figure out of line shows where it comes from.
    using Clock = std::chrono::steady_clock;
    Clock::duration search{}, sort{}, close{};
    // The handler sets this and the loop reads it once the window is gone, so it must outlive
    // both.
    Clock::time_point closing;
    world.windowing.Whenever("frmExport", [&](const test::User& user) {
        user.Type("fldLookIn", R"(C:\Charts)");
        // The charts lie one level below the folder that is searched.
        user.Get<CheckBox>("ckSubDir").SetChecked(true);
        const Clock::time_point start = Clock::now();
        user.Click("cmdFind");
        const Clock::time_point found = Clock::now();
        for (std::size_t column = 0; column < ResultList::kColumnCount; ++column) {
            user.ClickColumn("LstResults", column);
        }
        closing = Clock::now();
        search += found - start;
        sort += closing - found;
        // The count is checked after the last reading of the clock, so it costs the search and the
        // sort nothing; it falls into the closing time.
        if (std::ssize(user.Get<ListView>("LstResults").Rows()) != state.range()) {
            state.SkipWithError("Not every chart was found");
        }
    });
    for ([[maybe_unused]] auto iteration : state) {
        {
            // The inner block destroys the window before the clock is read again, so the closing
            // time takes in its destructor.
            frmExport window({world.automation, world.registry, world.files, world.regional,
                              world.desktop, world.windowing, feedback, settings});
            feedback.ShowFormCentered(window);
        }
        close += Clock::now() - closing;
    }
    // The sums run over all iterations, and kAvgIterations divides them: 600 ms in three
    // iterations are reported as 200.
    const auto milliseconds = [](Clock::duration phase) {
        return benchmark::Counter(std::chrono::duration<double, std::milli>(phase).count(),
                                  benchmark::Counter::kAvgIterations);
    };
    state.counters["search_ms"] = milliseconds(search);
    state.counters["sort_ms"] = milliseconds(sort);
    state.counters["close_ms"] = milliseconds(close);
}
BENCHMARK(SearchAndSort)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keldrin::bench
