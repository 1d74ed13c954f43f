/*
 * Draws and saves one table chart per path. StartList opens a new document from the template and
 * fills a line for each of the path's rows; FinishList then adds the merge task below them,
 * arranges the columns, sets the titles and saves. Both work on whatever document is open in the
 * job's chart, so one path must be finished before the next is started.
 */
#include "charts/itemized_list.h"

#include <algorithm>

#include "common/text.h"

namespace keldrin {
namespace {

enum Column { kFinish = 1, kStart, kCustom2, kCustom1, kUniqueID, kName, kDuration };

// What the name column gains from a hidden custom column.
constexpr double kCustom2Width = 0.83;
constexpr double kCustom1Width = 0.89;

// A shorter path still gets a page of this many task lines: one row on path 2 gives 3 + 1 = 4
// lines.
constexpr int kFewestTaskLines = 3;
constexpr std::size_t kLongestTitle = 97;
// Cutting the name before the sentence is built leaves 53 of the title's 97 characters for the
// dates that follow it.
constexpr std::size_t kLongestNameInTitle = 44;

// Writes a task's row and the merge task's row alike. Custom cells are skipped under the same test
// by which ArrangeCustomColumns hides their columns.
void PutRow(const ChartJob& job, int line, const PathRow& row) {
    const MilestonesApp& chart = job.chart;
    const Settings& settings = job.context.settings;
    chart.PutCell(line, kFinish, row.FinishText.text);
    chart.PutCell(line, kStart, row.StartText.text);
    if (!settings.CustCol2Field.empty()) chart.PutCell(line, kCustom2, row.CustCol2Text);
    if (!settings.CustCol1Field.empty()) chart.PutCell(line, kCustom1, row.CustCol1Text);
    chart.PutCell(line, kUniqueID, row.UniqueID);
    chart.PutCell(line, kName, row.TaskName);
    chart.PutCell(line, kDuration, row.DurationText);
}

// The merge task as Microsoft Project shows it; the event, though, as it was before it was pinned.
PathRow ReadConnectionRow(const ChartJob& job, const Connection& merge) {
    const ProjectApp& app = job.context.app;
    // ActiveTask and CellText are given no task ID, so they depend on the selection made here. It
    // stays moved afterwards.
    app.EditGoTo(merge.task_id);
    const std::optional<Task> task = app.ActiveTask();
    if (!task) throw Error(errors::kObjectNotSet, "The active cell is on no task");

    // Only the two dates come from job.event; the duration is read from the task even when it is
    // the event.
    const bool is_event = merge.task_id == job.event.id;
    const Regional& regional = job.context.regional;
    PathRow row;
    row.FinishText.text = regional.ShortDate(is_event ? job.event.finish : task->Finish());
    row.StartText.text = regional.ShortDate(is_event ? job.event.start : task->Start());
    row.CustCol2Text = CellText(app, job.context.settings.CustCol2Field);
    row.CustCol1Text = CellText(app, job.context.settings.CustCol1Field);
    row.UniqueID = task->UniqueID();
    row.TaskName = "* " + PathName(merge.path) + " * " + task->Name();
    row.DurationText = app.DurationFormat(task->Duration(), job.event.DurationUnits);
    return row;
}

void StartList(const ChartJob& job, int number) {
    const bool first = number == 1;
    job.context.feedback.SetStatus("Creating Itemized List For " + PathName(number) +
                                   (first ? " " : ""));
    job.PauseMs();
    job.StartFromTemplate("KeldrinItemDesc");

    const std::vector<PathRow>& rows = job.paths[number].rows;
    // Kept for the merge task. A later path without one leaves this line empty.
    const int connection_lines = first ? 0 : 1;
    job.chart.SetLinesPerPage(std::max(static_cast<int>(rows.size()), kFewestTaskLines) +
                              connection_lines);
    for (int line = 1; const PathRow& row : rows) PutRow(job, line++, row);
}

// A width that comes as text is first read by the regional settings; a number, or text they cannot
// parse, goes through ToNumber.
double NameColumnWidth(const ChartJob& job) {
    const Variant width = job.chart.ColumnWidth(kName);
    const auto* text = width.If<std::string>();
    const auto number = text ? job.context.regional.ParseNumber(*text) : std::nullopt;
    return number ? *number : width.ToNumber();
}

void ArrangeCustomColumns(const ChartJob& job) {
    const Settings& settings = job.context.settings;
    const double name_width = NameColumnWidth(job);
    // Each width is set as the original plus the sum so far: with both columns hidden, first
    // name_width + 0.83, then name_width + 1.72. Reading the width anew in between would count the
    // 0.83 twice.
    double gained = 0;
    // With both hidden, the name column gains both widths.
    const auto arrange = [&](Column column, const std::string& field, const std::string& heading,
                             double width) {
        if (field.empty()) {
            job.chart.HideColumn(column);
            gained += width;
            job.chart.SetColumnWidth(kName, name_width + gained);
        } else {
            job.chart.SetColumnHeading(column, heading);
        }
    };
    arrange(kCustom2, settings.CustCol2Field, settings.CustCol2Name, kCustom2Width);
    arrange(kCustom1, settings.CustCol1Field, settings.CustCol1Name, kCustom1Width);
}

void SetTitles(const ChartJob& job, int number) {
    const Path& path = job.paths[number];
    const std::string slack = "Keldrin " + std::to_string(number) + " for " +
                              job.event.MilestoneName + " is (" + path.slack + ")";
    std::string problem;
    std::string cause;
    // A path without rows has no first or last task, so its second and third titles are set empty.
    // With a single row, that task is both problem and cause.
    if (!path.rows.empty()) {
        const PathRow& last = path.rows.back();
        problem = NeededAndProjected(Left(last.TaskName, kLongestNameInTitle), last);
        cause = "Immediate cause is " + path.rows.front().TaskName;
    }
    job.chart.SetTitle1(Left(slack, kLongestTitle));
    job.chart.SetTitle2(Left(problem, kLongestTitle));
    job.chart.SetTitle3(Left(cause, kLongestTitle));
}

void FinishList(const ChartJob& job, int number) {
    const Path& path = job.paths[number];
    if (path.merge) {
        PutRow(job, static_cast<int>(path.rows.size()) + 1, ReadConnectionRow(job, *path.merge));
    }
    ArrangeCustomColumns(job);
    SetTitles(job, number);
    job.chart.Save(job.documents.ItemizedList(number));
}

}  // namespace

void CreateItemizedLists(const ChartJob& job) {
    const bool wanted = job.context.settings.OptPD;
    for (int number = 1; number <= job.paths.NumPaths; ++number) {
        if (wanted) StartList(job, number);
        // Path 1 is exempt, as there is no earlier path for it to run into.
        if (number > 1 && !job.paths[number].merge) {
            job.context.feedback.ShowMessage("Unable to determine " + PathName(number) +
                                                 " connection with " +
                                                 (number == 2 ? "Path 1" : "previous paths"),
                                             WordWrap::Off);
        }
        if (wanted) FinishList(job, number);
    }
}

}  // namespace keldrin
