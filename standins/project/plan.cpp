/*
 * Holds a schedule and keeps its derived structure in step as tasks are added and removed. The
 * constructor first settles each task's calendar and constraint, so that later code need not check
 * them. Append and Erase change the task list and the network together. Taking away the task
 * appended last is cheap, while other removals build the network anew.
 */
#include "standins/project/plan.h"

#include <algorithm>
#include <limits>

#include "standins/project/refusal.h"

namespace keldrin::standin::project {

Plan::Plan(Schedule schedule)
    : schedule_(std::move(schedule)),
      network_(schedule_.tasks),
      working_times_(schedule_.calendars.begin(), schedule_.calendars.end()) {
    for (Task& task : schedule_.tasks) {
        // No calendar of its own means number 0, the project's.
        if (task.calendar.value_or(0) >= working_times_.size()) {
            throw NoSuch("calendar for the task", task.name);
        }
        // Afterwards a constraint has a date exactly when its type takes one.
        if (!TakesDate(task.constraint)) {
            task.constraint_date.reset();
        } else if (!task.constraint_date) {
            task.constraint = Constraint::AsSoonAsPossible;
        }
        highest_unique_id_ = std::max(highest_unique_id_, task.unique_id);
    }
}

const WorkingTime& Plan::WorkingTimeOf(Row row) const {
    return working_times_[TaskAt(row).calendar.value_or(0)];
}

const WorkingTime& Plan::ScaleOf(Row row, const Span& span) const {
    return span.format.elapsed ? elapsed_time_ : WorkingTimeOf(row);
}

Date Plan::Finish() const {
    std::optional<Date> finish;
    for (const Task& task : schedule_.tasks) {
        // An empty optional compares less than any date, so the first task found sets it.
        if (!task.blank && task.timing.finish > finish) finish = task.timing.finish;
    }
    return finish.value_or(schedule_.start);
}

Row Plan::Append(std::string name) {
    // Tested before the increment, which would overflow. Erase never lowers the highest ID, so
    // none is reused.
    if (highest_unique_id_ == std::numeric_limits<UniqueId>::max()) {
        throw Refusal("The project has run out of Unique IDs.");
    }
    schedule_.tasks.push_back({.unique_id = ++highest_unique_id_,
                               .name = std::move(name),
                               .duration = {schedule_.minutes_per_day, {.estimated = true}}});
    network_.Append(highest_unique_id_);
    return RowCount() - 1;
}

Row Plan::EndOfBranch(Row row) const {
    while (NodeAt(row).IsSummary()) row = NodeAt(row).children.back();
    return row + 1;
}

void Plan::Erase(Row first, Row end) {
    std::vector<Task>& tasks = schedule_.tasks;
    for (Row row = first; row < end; ++row) {
        // The links must go first, as building a network throws on a link to a missing task.
        for (const Edge& edge : NodeAt(row).successors) {
            std::erase_if(tasks[edge.other].predecessors, [&](const Link& link) {
                return link.predecessor == tasks[row].unique_id;
            });
        }
    }
    // Must run before the rows are erased, while `first` still names the task.
    const bool undone = network_.UndoAppend(tasks[first].unique_id);
    EraseRows(tasks, first, end);
    if (!undone) network_ = Network(tasks);
}

}  // namespace keldrin::standin::project
