/*
 * Turns an identifier typed by the user into a task, or into a message that says why it cannot be
 * one. FindEvent first makes hidden summary tasks visible, and Search then checks the form of the
 * identifier, lets the host find it, and tests that the match is unique, real and fit to analyse.
 * The host's search moves the active cell, and the result is read from there.
 */
#include "shell/event_search.h"

#include <optional>

#include "common/feedback.h"
#include "common/text.h"

namespace keldrin {
namespace {

// What to say to an identifier that is no number; nothing for a field that holds text.
std::optional<std::string> NumberWanted(const std::string& field, const std::string& identifier) {
    if (field == kIdField) return "Please enter a valid ID";
    if (field == kUniqueIdField) {
        return "[" + identifier + "] is invalid. Please enter a valid Unique ID";
    }
    if (Contains(field, "Number")) return "Please enter a valid Event Number";
    return std::nullopt;
}

std::string IdentifierOf(const ProjectApp& app, const Task& task, const std::string& field) {
    if (field == kIdField) return std::to_string(task.ID());
    if (field == kUniqueIdField) return std::to_string(task.UniqueID());
    return task.GetField(app.FieldNameToFieldConstant(field));
}

// A search that matches nothing leaves the cell on some other task, or on a blank row.
std::optional<Task> TaskAfterSearch(const ProjectApp& app, const std::string& field,
                                    const std::string& identifier) {
    app.Find(field, identifier);
    return app.ActiveTask();
}

SearchResult Search(const ProjectApp& app, const Regional& regional, const std::string& field,
                    const std::string& identifier) {
    if (auto message = NumberWanted(field, identifier);
        message && !regional.ParseNumber(identifier)) {
        return BadIdentifier{*message};
    }

    const std::optional<Task> task = TaskAfterSearch(app, field, identifier);
    // A second search goes on from the first match. If tasks 12 and 40 both hold M1, it moves from
    // 12 to 40 and the identifier is refused; a single holder is found again. ID and Unique ID
    // cannot repeat, so they skip this.
    if (task && field != kIdField && field != kUniqueIdField) {
        const std::optional<Task> next = TaskAfterSearch(app, field, identifier);
        if (next && next->ID() != task->ID()) return BadIdentifier{"Please enter a unique Event"};
    }

    if (!task ||
        regional.UpperCase(IdentifierOf(app, *task, field)) != regional.UpperCase(identifier)) {
        return UnfitEvent{"The entered Event ID does not exist in the " + field + " field."};
    }
    if (task->ActualFinish() || task->PredecessorTasks().Count() < 1 || task->Summary()) {
        return UnfitEvent{"The entered Event ID [" + identifier +
                          "] is completed, a summary task, or has no predecessors."};
    }
    return *task;
}

}  // namespace

SearchResult FindEvent(const ProjectApp& app, const Regional& regional,
                       const std::string& EventType, const std::string& EventID) {
    // The host does not say whether it hides summary tasks; only the number of rows tells.
    const std::int32_t rows = TasksInView(app).Count();
    app.SummaryTasksShow(true);
    // An unchanged count means that nothing was hidden, so nothing is to be restored. If 80 rows
    // become 95, the summary tasks were hidden and must be hidden again afterwards.
    if (TasksInView(app).Count() == rows) return Search(app, regional, EventType, EventID);

    try {
        SearchResult result = Search(app, regional, EventType, EventID);
        app.SummaryTasksShow(false);
        return result;
    } catch (...) {
        // Wrapped in Attempt so that a failure to restore the view does not replace the error
        // being rethrown.
        Attempt([&] { app.SummaryTasksShow(false); });
        throw;
    }
}

}  // namespace keldrin
