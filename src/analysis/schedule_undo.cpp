#include "analysis/schedule_undo.h"

#include <string>

namespace keldrin {
namespace {

constexpr std::string_view kRestoringEvents = "Restoring Major Events";

// The error in flight, telling the user which value to look at.
Error RestoreError(std::string_view value, std::int32_t task_id) {
    const Error error = CurrentError();
    return {error.Number(),
            error.Description() + " (restoring the " + std::string(value) + " of task ID " +
                std::to_string(task_id) + ")",
            error.Where()};
}

// The host takes a date at midnight for one without a time, and gives it the start or the end of
// the working day. Only a text that spells the time out brings such a date back.
void WriteDate(const Regional& regional, const Task& task, Variant (Task::*read)() const,
               void (Task::*write)(Variant) const, const Variant& value) {
    (task.*write)(value);
    const std::optional<Date> date = DateIfSet(value);
    if (!date || *date != DayOf(*date) || (task.*read)() == value) return;
    (task.*write)(regional.ShortDate(*date) + ' ' + regional.LongTime(*date));
}

}  // namespace

ScheduleUndo::SavedConstraint::SavedConstraint(const Task& source)
    : task(source), id(task.ID()), type(task.ConstraintType()), date(task.ConstraintDate()) {}

// The host lets each of the two writes alter the other value, so they are one step, repeated
// together: the type first, then the date, even when the type was refused. A constraint without a
// date gets none, since writing "NA" may change its type.
void ScheduleUndo::SavedConstraint::WriteBack(const Regional& regional) const {
    std::optional<Error> failure;
    try {
        task.SetConstraintType(type);
    } catch (...) {
        failure = RestoreError("constraint type", id);
    }
    try {
        if (DateIfSet(date)) {
            WriteDate(regional, task, &Task::ConstraintDate, &Task::SetConstraintDate, date);
        }
    } catch (...) {
        if (!failure) failure = RestoreError("constraint date", id);
    }
    if (failure) throw Error(*failure);
}

ScheduleUndo::SavedDeadline::SavedDeadline(const Task& source)
    : task(source), id(task.ID()), date(task.Deadline()) {}

void ScheduleUndo::SavedDeadline::WriteBack(const Regional& regional) const {
    try {
        WriteDate(regional, task, &Task::Deadline, &Task::SetDeadline, date);
    } catch (...) {
        throw RestoreError("deadline", id);
    }
}

void ScheduleUndo::SaveEventConstraint(const Task& event) {
    event_constraint_.emplace(event);
}

void ScheduleUndo::ReleaseConstraint(const Task& task) {
    SavedEvents.emplace_back(task);
    task.SetConstraintType("As Soon As Possible");
}

void ScheduleUndo::ReleaseDeadline(const Task& task) {
    SavedDeadlines.emplace_back(task);
    task.SetDeadline("NA");
}

const Task& ScheduleUndo::AddDummyTask(const Tasks& tasks, std::string_view name) {
    return DummyTask.emplace(tasks.Add(name));
}

void ScheduleUndo::Restore(const AnalysisContext& context) const {
    BestEffort own_steps(kGatherPathInfo);
    BestEffort released_steps({"Restore_Milestones", kModuleMain});

    own_steps.Try([&] { context.feedback.SetStatus(kRestoringEvents); });
    if (event_constraint_) own_steps.Try([&] { event_constraint_->WriteBack(context.regional); });
    Restore_Milestones(context, released_steps);
    if (DummyTask) own_steps.Try([&] { DummyTask->Delete(); });
    own_steps.Try([&] { context.feedback.SetStatus("Calculating"); });
    own_steps.Try([&] { context.app.CalculateAll(); });

    released_steps.Report(context.feedback);
    own_steps.Report(context.feedback);
}

void ScheduleUndo::Restore_Milestones(const AnalysisContext& context, BestEffort& steps) const {
    const auto write_back = [&](std::string_view status, const auto& records) {
        if (!records.empty()) steps.Try([&] { context.feedback.SetStatus(status); });
        for (const auto& record : records) steps.Try([&] { record.WriteBack(context.regional); });
    };
    write_back(kRestoringEvents, SavedEvents);
    steps.Try([&] { context.windowing.DoEvents(); });
    write_back("Restoring Deadlines", SavedDeadlines);
}

}  // namespace keldrin
