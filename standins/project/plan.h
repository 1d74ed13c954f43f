// A schedule together with what is derived from it once, its network and its working times, kept
// in step as tasks come and go.
#pragma once

#include <vector>

#include "standins/project/network.h"
#include "standins/project/schedule.h"
#include "standins/project/working_time.h"

namespace keldrin::standin::project {

class Plan {
public:
    // Throws when the links or the calendars are unusable. Calculates nothing.
    explicit Plan(Schedule schedule);

    const Schedule& Data() const { return schedule_; }
    std::size_t RowCount() const { return schedule_.tasks.size(); }
    // Not for changing identity, outline level, calendar or links.
    Task& TaskAt(Row row) { return schedule_.tasks[row]; }
    const Task& TaskAt(Row row) const { return schedule_.tasks[row]; }
    const Node& NodeAt(Row row) const { return network_[row]; }
    std::optional<Row> RowOf(UniqueId task) const { return network_.RowOf(task); }
    const std::vector<Step>& Steps() const { return network_.Steps(); }

    // The task's calendar, or else the project's.
    const WorkingTime& WorkingTimeOf(Row row) const;
    // The scale on which one of that task's durations or lags is counted.
    const WorkingTime& ScaleOf(Row row, const Span& span) const;
    // The latest finish of a task; the project's start when it has none.
    Date Finish() const;

    // A task of one estimated day, last and at the top of the outline. Its Unique ID is one that
    // the plan never had.
    Row Append(std::string name);
    // The row after the last task under this one.
    Row EndOfBranch(Row row) const;
    // Removes the rows from `first` up to but not including `end`, with their links.
    void Erase(Row first, Row end);

private:
    Schedule schedule_;
    Network network_;
    std::vector<WorkingTime> working_times_;
    WorkingTime elapsed_time_ = WorkingTime::AroundTheClock();
    UniqueId highest_unique_id_ = 0;
};

}  // namespace keldrin::standin::project
