// A major event as the analysis is asked for it and as it hands it on, and what the analysis works
// with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/feedback.h"
#include "common/run_state.h"
#include "hosts/project.h"
#include "platform/regional.h"
#include "platform/windowing.h"
#include "settings/settings.h"

namespace keldrin {

struct AnalysisContext {
    const ProjectApp& app;
    const Settings& settings;
    const Regional& regional;
    Feedback& feedback;
    Windowing& windowing;
    RunState& run;
};

struct EventRequest {
    Task MilestoneTask;
    std::string EventID;
    int NumPaths = 0;
    // The user names events by the major-event field, and so is told when that field has none.
    bool by_major_event_field = false;
};

// An event whose drivers are tagged, and which is still pinned at its target date.
struct TaggedEvent {
    std::string EventID;
    std::string MilestoneName;
    std::int32_t id = 0;
    std::int32_t unique_id = 0;
    // The task's dates before the analysis; while it is pinned the host shows the pin instead.
    Date start;
    Date finish;
    std::string start_field;  // the same two as the host's own texts
    std::string finish_field;
    Date TargetDate;
    std::optional<Date> ContractDate;
    std::int32_t DurationUnits = 0;
    int NumPaths = 0;  // as asked for
};

}  // namespace keldrin
