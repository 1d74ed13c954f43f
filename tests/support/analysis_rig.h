// The analysis on the stand-in for Microsoft Project, for tests and benchmarks. Whoever includes
// this links keldrin_analysis and test_schedules.
#pragma once

#include <optional>
#include <string>

#include "analysis/display.h"
#include "analysis/gather.h"
#include "analysis/path_steps.h"
#include "standins/project/project_host.h"
#include "tests/support/recording_feedback.h"
#include "tests/support/schedule_builder.h"
#include "tests/support/test_platform.h"

namespace keldrin::test {

inline constexpr std::string_view kTagField = "Text20";
inline constexpr std::string_view kEventField = "Text1";

struct AnalysisRig {
    explicit AnalysisRig(const ScheduleBuilder& plan) { host.Open(plan.Build()); }

    // Applies the task table for the settings as they now are, as a run does before its first
    // event.
    EventRequest Prepare(UniqueId event, int paths = kMaxPaths) {
        SavedDisplay saved;
        prepareDisplayAndControls(context, saved);
        return {.MilestoneTask = app.ActiveProject().Tasks().ByUniqueID(event),
                .EventID = std::to_string(event),
                .NumPaths = paths};
    }

    // One whole event with the path steps in place of the charts. Nothing when it ended early.
    std::optional<Paths> FindPaths(const EventRequest& request) {
        std::optional<Paths> paths;
        Gather_Path_Info(context, request, [&](const TaggedEvent& event) {
            std::optional<LoadedPaths> loaded = Populate_PArrays(context, event);
            if (!loaded || !loaded->MSIDInPath1) return;
            Shuffle_Activities_For_Relations(context, event, loaded->paths);
            paths = determine_indiv_paths(context, event, loaded->paths);
            if (!paths) return;
            Shuffle_Connection_Tasks(feedback, *paths);
            ReTagPaths(context, *paths);
        });
        return paths;
    }

    std::string TagOf(UniqueId task) const { return host.FieldText(task, kTagField); }

    TestPlatform platform;
    standin::ProjectHost host{platform.files, platform.regional};
    ProjectApp app{host.Application()};
    RecordingFeedback feedback{platform.windowing};
    Settings settings{.EmptyField = std::string(kTagField),
                      .MSIDField = std::string(kEventField),
                      .TargetField = std::string(kUserDefinedDate),
                      .TargetDateText = "12/18/2026",
                      .ProgressType = std::string(kPercentComplete)};
    AnalysisContext context{app,      settings,           platform.regional,
                            feedback, platform.windowing, feedback.run};
};

}  // namespace keldrin::test
