// What must be as before once an analysis is over, in a form that compares and prints.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "standins/project/project_host.h"

namespace keldrin::test {

struct TaskSnapshot {
    std::int32_t id;
    standin::project::UniqueId unique_id;
    std::string name;
    double duration;  // minutes
    standin::project::Constraint constraint;
    std::optional<Date> constraint_date;
    std::optional<Date> deadline;
    Date start;
    Date finish;

    bool operator==(const TaskSnapshot&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TaskSnapshot& task);

// Every task in the order of the IDs, without the blank rows.
using ScheduleSnapshot = std::vector<TaskSnapshot>;

ScheduleSnapshot Snapshot(const standin::ProjectHost& host);

// A line for each task that differs, is new or is gone.
std::vector<std::string> Differences(const ScheduleSnapshot& before, const ScheduleSnapshot& after);

}  // namespace keldrin::test
