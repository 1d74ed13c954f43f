/*
 * Copies the tasks of a host's schedule and puts into words how two such copies differ.
 * Differences pairs the tasks by unique ID, so a task that moved to another row is still compared
 * with itself. The copies do not follow later changes in the host, so one taken beforehand stays a
 * fair measure.
 */
#include "tests/support/schedule_snapshot.h"

#include <fmt/format.h>

#include <map>
#include <ostream>

#include "standins/project/notation.h"

namespace keldrin::test {
namespace {

std::string Text(const std::optional<Date>& date) {
    if (!date) return "NA";
    const DateParts p = PartsOf(*date);
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}", p.year, p.month, p.day, p.hour, p.minute);
}

std::string Text(const TaskSnapshot& task) {
    return fmt::format("ID {}, UID {}, \"{}\", {} min, {} {}, deadline {}, {} to {}", task.id,
                       task.unique_id, task.name, task.duration, ConstraintName(task.constraint),
                       Text(task.constraint_date), Text(task.deadline), Text(task.start),
                       Text(task.finish));
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const TaskSnapshot& task) {
    return out << Text(task);
}

ScheduleSnapshot Snapshot(const standin::ProjectHost& host) {
    ScheduleSnapshot snapshot;
    std::int32_t id = 0;
    for (const standin::project::Task& task : host.GetSchedule().tasks) {
        // Counted before blank rows are left out, since they take an ID too: a task, a blank row
        // and a task give IDs 1 and 3.
        ++id;
        if (task.blank) continue;
        snapshot.push_back({id, task.unique_id, task.name, task.duration.amount, task.constraint,
                            task.constraint_date, task.deadline, task.timing.start,
                            task.timing.finish});
    }
    return snapshot;
}

std::vector<std::string> Differences(const ScheduleSnapshot& before,
                                     const ScheduleSnapshot& after) {
    std::map<standin::project::UniqueId, const TaskSnapshot*> unmatched;
    for (const TaskSnapshot& task : before) unmatched[task.unique_id] = &task;
    std::vector<std::string> lines;
    for (const TaskSnapshot& task : after) {
        // extract also takes the task out of the map, so what remains after the loop has no
        // partner in after.
        const auto earlier = unmatched.extract(task.unique_id);
        if (!earlier) {
            lines.push_back("new: " + Text(task));
        } else if (*earlier.mapped() != task) {
            lines.push_back("was: " + Text(*earlier.mapped()) + "; is: " + Text(task));
        }
    }
    for (const auto& [unique_id, task] : unmatched) lines.push_back("gone: " + Text(*task));
    return lines;
}

}  // namespace keldrin::test
