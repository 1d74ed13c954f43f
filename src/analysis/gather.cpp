/*
 * Bends the live schedule until the drivers of one event stand out by their slack, tags them, runs
 * the chart step and then undoes the changes. Gather_Path_Info owns the ScheduleUndo and lends it
 * to TagDrivers, which passes it on to the steps that release constraints and add the dummy task.
 * The event is pinned twice: far in the past to find its drivers, then at its target date for the
 * charts. The chart step therefore works on the changed schedule, and the restore has to wait for
 * it.
 */
#include "analysis/gather.h"

#include "analysis/display.h"
#include "analysis/project_dates.h"
#include "analysis/release.h"
#include "analysis/schedule_undo.h"
#include "analysis/tag_field.h"
#include "analysis/tagging.h"

namespace keldrin {
namespace {

constexpr std::int32_t kMonthDayYearFormat = 1;
constexpr int kPinYears = 20;
constexpr int kDummyYears = 5;

// Tells the user and stops the run when there is none.
std::optional<Date> ReadTargetDate(const AnalysisContext& context, const Task& task,
                                   Date project_start) {
    const Settings& settings = context.settings;
    // A date typed into the settings wins, and the task's own field is then not read.
    if (const auto typed = context.regional.ParseDate(settings.TargetDateText)) return typed;
    const FieldId field = context.app.FieldNameToFieldConstant(settings.TargetField);
    if (const auto stored =
            ReadProjectDate(context.regional, task.GetField(field), project_start)) {
        return stored;
    }

    // Without a target date nothing can be pinned. The empty result passes through ReadEvent and
    // TagDrivers, so Gather_Path_Info skips the chart step and goes straight to the restore.
    context.feedback.ShowMessage(
        "The value in field [" + settings.TargetField + "] for Task UID [" +
            std::to_string(task.UniqueID()) +
            "] is not a valid target date. Please check your Target Date Field setting.",
        WordWrap::Off);
    context.run.RunAborted = true;
    return std::nullopt;
}

// Unlike the target date, a contract date that cannot be read is simply left out: no message, and
// the run goes on.
std::optional<Date> ReadContractDate(const AnalysisContext& context, const Task& task,
                                     Date project_start) {
    const Settings& settings = context.settings;
    // An empty field setting switches the contract date off, even when ContractDateText holds a
    // date.
    if (settings.ContractField.empty()) return std::nullopt;
    if (const auto typed = context.regional.ParseDate(settings.ContractDateText)) return typed;
    return ReadProjectDate(context.regional, task.GetField(settings.ContractFieldID),
                           project_start);
}

// Reads all that later steps want to know of the event, while the schedule is still the user's.
std::optional<TaggedEvent> ReadEvent(const AnalysisContext& context, const EventRequest& request) {
    const Task& task = request.MilestoneTask;
    const Project project = context.app.ActiveProject();
    const Date project_start = project.ProjectStart();
    const std::optional<Date> target = ReadTargetDate(context, task, project_start);
    if (!target) return std::nullopt;
    const auto field = [&](std::string_view name) {
        return task.GetField(context.app.FieldNameToFieldConstant(name));
    };
    return TaggedEvent{.EventID = request.EventID,
                       .MilestoneName = task.Name(),
                       .id = task.ID(),
                       .unique_id = task.UniqueID(),
                       .start = task.Start(),
                       .finish = task.Finish(),
                       .start_field = field("Start"),
                       .finish_field = field("Finish"),
                       .TargetDate = *target,
                       .ContractDate = ReadContractDate(context, task, project_start),
                       .DurationUnits = project.DefaultDurationUnits(),
                       .NumPaths = request.NumPaths};
}

// Moves the project's finish far out, so that it limits no task's slack. Answers the Unique ID.
std::int32_t AddDummyTask(const ProjectApp& app, Date target, ScheduleUndo& undo) {
    const Project project = app.ActiveProject();
    // A project that finishes on 1 March 2030 gets its dummy on 1 March 2035. If the target is 1
    // June 2040, that is later still, so the dummy moves to 1 June 2045. Either way it never
    // starts before the target.
    Date start = DayOf(AddYears(project.ProjectFinish(), kDummyYears));
    if (target > start) start = DayOf(AddYears(target, kDummyYears));
    const Task& dummy = undo.AddDummyTask(project.Tasks(), "Dummy Task For Keldrin Identification");
    dummy.SetStart(start);
    // With no duration, the day computed above is the dummy's finish as well as its start.
    dummy.SetDuration("0");
    return dummy.UniqueID();
}

// Moves only the constraint's date; TagDrivers has set its type before. Calculation is manual by
// then, so dates and slack stay as they were until CalculateAll runs.
void PinEvent(const AnalysisContext& context, const Task& task, Date day) {
    task.SetConstraintDate(context.regional.ShortDate(day));
    context.app.CalculateAll();
}

void ShowTaggedTasks(const ProjectApp& app, std::string_view tag_field) {
    constexpr std::string_view kFilter = "Keldrin2";
    app.DefineFilter(kFilter, {{tag_field, "does not equal", ""}});
    app.FilterApply(kFilter);
    // The tag has to be the first sort key: LoadView stops at the first task of path 2 if it has
    // not met the event in path 1 by then.
    app.SortFlat({tag_field, "Finish", "Start"});
}

// Leaves the schedule changed, with every change in `undo`. Nothing when there is nothing to chart.
std::optional<TaggedEvent> TagDrivers(const AnalysisContext& context, const EventRequest& request,
                                      ScheduleUndo& undo) {
    const ProjectApp& app = context.app;
    const Task& task = request.MilestoneTask;

    context.feedback.SetStatus("Preparing Schedule");
    app.SetViewDateFormat(kMonthDayYearFormat);  // so that date fields read as plain dates
    ResetView(app);
    const FieldId tag_field = ClearTagField(context);
    // Has to come before the releases and the pin, which can move the very dates that are kept
    // here.
    std::optional<TaggedEvent> event = ReadEvent(context, request);
    if (!event) return std::nullopt;

    context.feedback.SetStatus("Releasing Major Events");
    // Keeps the host from rescheduling after each single release; PinEvent calculates once the
    // changes are in place.
    app.SetCalculation(kManualCalculation);
    // Saved before Release_Milestone, which may release this same task, and before the lines below
    // overwrite its constraint.
    undo.SaveEventConstraint(task);
    Release_Milestone(context, request, undo);

    // Pinned long before its time, the event gives its drivers a slack that no other task has.
    task.SetField(tag_field, PathTag(1));
    task.SetConstraintType("Finish No Later Than");
    const std::int32_t dummy_unique_id = AddDummyTask(app, event->TargetDate, undo);
    // A target of 15 May 2030 is pinned at 15 May 2010. The event cannot finish that early, so it
    // and the tasks that drive it get a large negative slack, while the dummy holds the project's
    // finish years after the target.
    PinEvent(context, task, AddYears(event->TargetDate, -kPinYears));
    // The schedule is already changed on this way out too, and is put back by Gather_Path_Info.
    if (!ShowDrivers(app, dummy_unique_id)) {
        context.feedback.ShowMessage("No Keldrin Found for [" + request.EventID + "]",
                                     WordWrap::Off);
        return std::nullopt;
    }
    app.SortFlat({"Total Slack"});
    app.SelectBeginning();
    context.feedback.SetStatus("Determining Keldrins");
    Set_Paths(context, *event, dummy_unique_id);

    app.FilterApply(kAllTasksFilter);
    // From here on slack is measured against the real target instead of a date twenty years
    // earlier, and this is the slack that LoadView writes into the rows.
    PinEvent(context, task, event->TargetDate);
    ShowTaggedTasks(app, context.settings.EmptyField);
    return event;
}

}  // namespace

void Gather_Path_Info(const AnalysisContext& context, const EventRequest& request,
                      const ChartStep& make_charts) {
    constexpr std::string_view kGathering = "Gathering Chart Information";
    // Stands outside the guarded block, so that after an error it still holds the changes made up
    // to then.
    ScheduleUndo undo;
    Guarded(context.feedback, kGatherPathInfo, [&] {
        const std::optional<TaggedEvent> event = TagDrivers(context, request, undo);
        if (!event) return;
        context.feedback.SetStatus(kGathering);
        // Calling an empty std::function would throw, and the caller may pass one.
        if (!make_charts) return;
        context.feedback.SetStatus(kGathering);
        make_charts(*event);
    });
    undo.Restore(context);
}

}  // namespace keldrin
