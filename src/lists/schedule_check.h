// Counts the five kinds of schedule issue that can keep the analysis from finding the driving
// paths. It only reads the project, with a bounded number of calls for each task and link.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "hosts/project.h"

namespace keldrin {

struct ScheduleIssues {
    int linked_summaries = 0;
    int task_calendars = 0;  // distinct ones of unfinished tasks, other than the project's
    int elapsed_times = 0;   // durations of unfinished tasks, and lags once for each such end
    int subprojects = 0;
    int external_tasks = 0;
};

// For a duration as Microsoft Project writes it: "5 edays" is, "5 days" is not.
bool IsElapsedDuration(std::string_view duration);

// Called before each task is looked at. Blank rows are part of the count.
using CheckProgress = std::function<void(std::int32_t task_id, std::int32_t task_count)>;

// Throws when the host refuses a call.
ScheduleIssues CountScheduleIssues(const Project& project, const CheckProgress& progress);

}  // namespace keldrin
