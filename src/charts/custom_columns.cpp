/*
 * Matches chart columns to host fields by the columns' tags, then fills one chart line from one
 * task. GetColumnMap makes the map that FillCustomColumns works through.
 */
#include "charts/custom_columns.h"

#include "charts/field_constants.h"

namespace keldrin {
namespace {

constexpr int kColumns = 20;

// The event shows the dates that it had before it was pinned.
std::string CellText(const TaggedEvent& event, const Task& task, std::int32_t id, FieldId field) {
    if (id == event.id && field == GetFieldConstant("Start")) return event.start_field;
    if (id == event.id && field == GetFieldConstant("Finish")) return event.finish_field;
    return task.GetField(field);
}

}  // namespace

ColumnMap GetColumnMap(const MilestonesApp& chart) {
    ColumnMap columns;
    for (int column = 1; column <= kColumns; ++column) {
        const FieldId field = GetFieldConstant(chart.ColumnTag(column));
        // A tag that names no field gives 0 and its column is left out. The column number is
        // stored, so tags in columns 1 and 3 alone still fill 1 and 3.
        if (field != 0) columns.push_back({column, field});
    }
    return columns;
}

void FillCustomColumns(const ChartJob& job, const ColumnMap& columns, int Line,
                       std::int32_t TaskID) {
    // Spares the task lookup when there is nothing to fill.
    if (columns.empty()) return;
    const Task task = job.context.app.ActiveProject().Tasks().ByID(TaskID);
    for (const auto& [column, field] : columns) {
        job.chart.PutCell(Line, column, CellText(job.event, task, TaskID, field));
    }
}

}  // namespace keldrin
