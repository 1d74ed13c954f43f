/*
 * Lifts the constraints of major events and the deadlines of unfinished tasks, so that they do not
 * distort the slack that the pinned event produces. Release_Milestone prepares the view, then
 * searches it twice by filter, and hands each task found to the undo object, which makes the
 * change. Both searches redefine the same filter, so each list is read before the next search
 * begins.
 */
#include "analysis/release.h"

#include <vector>

#include "analysis/display.h"
#include "common/text.h"

namespace keldrin {
namespace {

constexpr std::string_view kReleaseFilter = "Keldrin";

std::vector<Task> UnfinishedTasksWhere(const ProjectApp& app, const FilterCondition& condition) {
    app.DefineFilter(kReleaseFilter, {condition, {"Actual Finish", "equals", "NA"}});
    app.FilterApply(kReleaseFilter);
    // An empty view ends the search here, before its tasks are read.
    if (!AnyTasksShown(app)) return {};
    return TasksInView(app).All();
}

// A field with "Number" in its name, such as "Number5", counts as filled when it is not 0. Others
// are compared as text, where a value of blanks alone, up to 18 of them, is not greater and so
// counts as empty.
FilterCondition HasValue(std::string_view field) {
    constexpr std::size_t kBlanks = 18;
    if (Contains(field, "Number")) return {field, "does not equal", "0"};
    return {field, "is greater than", std::string(kBlanks, ' ')};
}

// Answers false when the filter showed a task that it should have hidden.
bool ReleaseMajorEvents(const AnalysisContext& context, const EventRequest& request,
                        ScheduleUndo& undo) {
    const std::string& field_name = context.settings.MSIDField;
    const std::vector<Task> events = UnfinishedTasksWhere(context.app, HasValue(field_name));
    if (events.empty()) {
        if (request.by_major_event_field) {
            context.feedback.ShowMessage(
                "There are no Major Events identified in the " + field_name + " field",
                WordWrap::Off);
        }
        return true;
    }
    const FieldId field = context.app.FieldNameToFieldConstant(field_name);
    bool accepted = true;
    for (const Task& event : events) {
        // The filter asked for unfinished tasks with a value, so a finished or blank one shows
        // that the host did not apply it. The task is released all the same, and the warning
        // follows later.
        if (event.ActualFinish() || Trim(event.GetField(field)).empty()) accepted = false;
        undo.ReleaseConstraint(event);
    }
    return accepted;
}

}  // namespace

void Release_Milestone(const AnalysisContext& context, const EventRequest& request,
                       ScheduleUndo& undo) {
    Guarded(context.feedback, {"Release_Milestone", kModuleMain}, [&] {
        const ProjectApp& app = context.app;
        app.SortByUniqueID();
        ShowAllTasks(app);
        // The view goes first, since table and filter apply to the active one.
        app.ViewApply("Gantt Chart");
        app.TableApply(kTaskTable);
        app.FilterApply("ALL TASKS");
        const bool filter_accepted = ReleaseMajorEvents(context, request, undo);

        context.feedback.SetStatus("Releasing Deadlines");
        for (const Task& task : UnfinishedTasksWhere(app, {"Deadline", "does not equal", "NA"})) {
            undo.ReleaseDeadline(task);
        }

        // Held back until the deadlines are released too, so a refused filter warns the user but
        // skips no step.
        if (!filter_accepted) {
            context.feedback.ShowMessage(
                "The Keldrin filter is not being accepted by MS Project. Please ensure your Gantt "
                "view is not corrupted and will accept filters.",
                WordWrap::Off);
        }
    });
}

}  // namespace keldrin
