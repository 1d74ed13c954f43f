#include "charts/custom_columns.h"

#include "charts/field_constants.h"

namespace keldrin {
namespace {

constexpr int kColumns = 20;

// What the field held before the event was pinned, if the pin has moved it.
std::optional<Date> DateBeforePin(const TaggedEvent& event, const Task& task, FieldId field) {
    if (field == GetFieldConstant("Start") && task.Start() != event.start) return event.start;
    if (field == GetFieldConstant("Finish") && task.Finish() != event.finish) return event.finish;
    return std::nullopt;
}

// Like the other dates of its column, which follow the view's format and so have no century.
std::string AsInView(const Regional& regional, Date date) {
    std::string text = regional.ShortDate(date);
    const std::size_t year = text.find(std::to_string(PartsOf(date).year));
    return year == std::string::npos ? text : text.erase(year, 2);
}

}  // namespace

ColumnMap GetColumnMap(const MilestonesApp& chart) {
    ColumnMap columns;
    for (int column = 1; column <= kColumns; ++column) {
        const FieldId field = GetFieldConstant(chart.ColumnTag(column));
        if (field != 0) columns.push_back({column, field});
    }
    return columns;
}

void FillCustomColumns(const ChartJob& job, const ColumnMap& columns, int Line,
                       std::int32_t TaskID) {
    if (columns.empty()) return;
    const Task task = job.context.app.ActiveProject().Tasks().ByID(TaskID);
    for (const auto& [column, field] : columns) {
        const std::optional<Date> date =
            TaskID == job.event.id ? DateBeforePin(job.event, task, field) : std::nullopt;
        job.chart.PutCell(Line, column,
                          date ? AsInView(job.context.regional, *date) : task.GetField(field));
    }
}

}  // namespace keldrin
