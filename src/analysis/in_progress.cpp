/*
 * Searches the predecessors of a path's first row for a task that is under way and on no path, and
 * adds it to the path. The search works through the host's active cell: GoToTask moves it, and
 * CellText reads from the row it landed on, so the cells must be read before the next search.
 */
#include "analysis/in_progress.h"

#include "analysis/relations.h"
#include "analysis/row_reader.h"
#include "common/text.h"

namespace keldrin {
namespace {

// Moves the active cell to the task. A search without a match leaves it on some other row.
std::optional<Task> GoToTask(const ProjectApp& app, std::int32_t unique_id) {
    app.Find("Unique ID", std::to_string(unique_id));
    std::optional<Task> task = app.ActiveTask();
    if (task && task->UniqueID() != unique_id) task.reset();
    return task;
}

// Text30 names the firm that does the work.
std::string_view FirmMarker(const Regional& regional, const Task& task) {
    const std::string firm = regional.UpperCase(task.Text30());
    // Upper case makes the match ignore case. The first name may stand anywhere in the text; of
    // the others, two must be the whole text and one its beginning.
    if (Contains(firm, "TORVAK")) return " (T)";
    if (firm == "PLUVA" || firm == "GEXO" || firm.starts_with("QEM")) return " (Q)";
    return {};
}

}  // namespace

void Add_InProgress_Predecessor(const AnalysisContext& context, const TaggedEvent& event,
                                const PathRow& first_row, Path& path) {
    const ProjectApp& app = context.app;
    const Settings& settings = context.settings;
    for (const Relation& predecessor : ParseRelationList(first_row.PredecessorUIDs)) {
        if (!predecessor.unique_id) continue;
        const std::optional<Task> task = GoToTask(app, *predecessor.unique_id);
        // Text in the tag field means that the task is on a path already.
        if (!task || !CellText(app, settings.EmptyField).empty()) continue;
        // A finished task no longer holds anything up, and one without an actual start is not
        // under way.
        if (task->ActualFinish() || !task->ActualStart()) continue;

        PathRow row = RowReader(context, event).Read(*task);
        row.CustCol2Text = CellText(app, settings.CustCol2Field);
        row.CustCol1Text = CellText(app, settings.CustCol1Field);
        row.TaskName += FirmMarker(context.regional, *task);
        row.SlackText = first_row.SlackText;
        path.rows.push_back(std::move(row));
        return;
    }
}

}  // namespace keldrin
