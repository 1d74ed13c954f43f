/*
 * Goes through a project's tasks once and adds up their issues in one ScheduleIssues. Small tests
 * on a lag code, a duration text or a task's links decide what counts, and calendars and elapsed
 * times are looked at only for tasks without an actual finish. Exceptions pass through to the
 * caller, so a partial count is not returned.
 */
#include "lists/schedule_check.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <unordered_set>

#include "common/text.h"

namespace keldrin {
namespace {

constexpr FieldId kDurationField = kFirstTaskField + 29;

// Elapsed minutes, hours, days, weeks and months, then their estimated forms.
bool IsElapsedLag(std::int32_t lag_type) {
    // Each estimated code is the plain one plus 32, as in 4 and 36 or 12 and 44.
    constexpr std::array kElapsed{4, 6, 8, 10, 12, 36, 38, 40, 42, 44};
    return std::ranges::find(kElapsed, lag_type) != kElapsed.end();
}

// A manually scheduled task may have any text for a duration; without a digit it has no units.
std::string_view GetDurationUnits(std::string_view duration) {
    const std::size_t last_digit = duration.find_last_of("0123456789");
    // In "1.5 edays" the last digit is the 5, and trimming what follows it leaves "edays".
    return last_digit == std::string_view::npos ? "" : Trim(duration.substr(last_digit + 1));
}

bool IsLinkedSummary(const Task& task) {
    return task.Summary() &&
           (task.PredecessorTasks().Count() > 0 || task.SuccessorTasks().Count() > 0);
}

int CountElapsedTimes(const Task& task) {
    // A task with two elapsed lags and an elapsed duration adds 3.
    const auto lags = static_cast<int>(std::ranges::count_if(task.LagTypes(), IsElapsedLag));
    return lags + (IsElapsedDuration(task.GetField(kDurationField)) ? 1 : 0);
}

}  // namespace

bool IsElapsedDuration(std::string_view duration) {
    return GetDurationUnits(duration).starts_with('e');
}

ScheduleIssues CountScheduleIssues(const Project& project, const CheckProgress& progress) {
    // Starting with these two names keeps them from being counted. Any other name counts only on
    // its first insertion, so two unfinished tasks on "Night" add one.
    std::unordered_set<std::string> known_calendars{"None", project.CalendarName()};
    ScheduleIssues issues{.subprojects = project.SubprojectCount()};
    const Tasks tasks = project.Tasks();
    const std::int32_t task_count = tasks.Count();
    for (const Task& task : tasks.All()) {
        progress(task.ID(), task_count);
        if (IsLinkedSummary(task)) ++issues.linked_summaries;
        if (!task.ActualFinish()) {
            if (known_calendars.insert(task.Calendar()).second) ++issues.task_calendars;
            issues.elapsed_times += CountElapsedTimes(task);
        }
        if (task.ExternalTask()) ++issues.external_tasks;
    }
    return issues;
}

}  // namespace keldrin
