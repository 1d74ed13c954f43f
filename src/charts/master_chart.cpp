#include "charts/master_chart.h"

#include <algorithm>
#include <map>

#include "charts/connector_ends.h"
#include "charts/custom_columns.h"
#include "charts/date_range.h"
#include "charts/event_line.h"
#include "charts/legend.h"
#include "charts/symbology.h"
#include "charts/task_line.h"

namespace keldrin {
namespace {

constexpr int kFirstLine = 2;
// The contract date takes its line and an empty one.
constexpr int kContractLines = 2;

// A page holds the whole chart, unless the profile allows fewer lines.
int LinesPerPage(const ChartJob& job, std::string_view txtLinesPerPage) {
    int TaggedCount = 2;
    for (int number = 1; number <= job.paths.NumPaths; ++number) {
        TaggedCount += static_cast<int>(job.paths[number].rows.size()) + 1;
    }
    // The settings window takes an empty box for no limit.
    const std::optional<double> typed =
        txtLinesPerPage.empty() ? 0 : job.context.regional.ParseNumber(txtLinesPerPage);
    if (!typed) throw Error(errors::kTypeMismatch, "The lines per page are not a number");
    const int limit = RoundToInteger(std::clamp<double>(*typed, 0, TaggedCount));
    return limit == 0 ? TaggedCount : limit;
}

// Draws on the open document from the top down.
class MasterChart {
public:
    explicit MasterChart(const ChartJob& job) : job_(job), chart_(job.chart) {}

    void Draw(std::string_view txtLinesPerPage) {
        const int lines_per_page = LinesPerPage(job_, txtLinesPerPage);
        chart_.SetLinesPerPage(lines_per_page);
        job_.context.feedback.SetStatus("Creating Master Chart");

        DrawEvent(DrawRows(1));
        if (job_.event.ContractDate) {
            DrawContract(*job_.event.ContractDate);
            chart_.SetLinesPerPage(lines_per_page + kContractLines);
        }
        for (int path = 2; path <= job_.paths.NumPaths; ++path) DrawLaterPath(path);
        SetLegend(job_);
        FitDateRange(chart_, job_.context.regional, range_);
    }

private:
    struct Line {
        int number = 0;
        int symbols = 0;
    };

    struct DrawnRow {
        const PathRow* row;
        Line line;
    };

    // Answers the last row that took a line.
    std::optional<DrawnRow> DrawRows(int path) {
        std::optional<DrawnRow> previous;
        for (const PathRow& row : job_.paths[path].rows) {
            range_.Include(row.StartText.day, row.FinishText.day);
            // The event's values go on its own line, not on the line that the next row takes or
            // that stays empty above the event.
            if (path == 1 && row.UniqueID == job_.event.unique_id) continue;
            FillCustomColumns(job_, columns_, ChartLine, row.TaskID);

            DrawTaskLine(job_, ChartLine, path, row);
            const Line line = Register(path, row.TaskID);
            const bool first = !previous;
            if (!first) Link(*previous, line, row.UniqueID);
            previous = {&row, line};
            ++ChartLine;
            if (first && path > 1) Branch(path, line);
        }
        return previous;
    }

    // Stands between two empty lines.
    void DrawEvent(const std::optional<DrawnRow>& driver) {
        const TaggedEvent& event = job_.event;
        ++ChartLine;
        range_.Include(event.TargetDate, event.TargetDate);
        FillCustomColumns(job_, columns_, ChartLine, event.id);
        event_ = {ChartLine, DrawEventLine(job_, ChartLine)};
        const Line line = Register(1, event.id);
        if (driver) Link(*driver, line, event.unique_id);
        ChartLine += 2;
    }

    // No task's cells: the date belongs to none.
    void DrawContract(Date date) {
        chart_.AddSymbol(ChartLine, job_.context.regional.ShortDate(date), kContractSymbol);
        OfferText(chart_.Symbol({ChartLine, 1}), job_.context.settings.ContractText);
        range_.Include(date, date);
        ChartLine += kContractLines;
    }

    // The branch connector is set as soon as the path's first line is drawn, the merge connector
    // once its last one is.
    void DrawLaterPath(int number) {
        const std::optional<DrawnRow> last = DrawRows(number);
        if (!last) return;
        if (const Line* to = LineOf(job_.paths[number].merge)) Merge(number, last->line, *to);
    }

    void Branch(int path, const Line& to) const {
        const Line* from = LineOf(job_.paths[path].branch);
        if (!from) return;
        const ConnectorEnds ends =
            from->number == event_.line
                ? ConnectorEnds{1, std::min(event_.symbol, to.symbols)}
                : ConnectorEnds{StartOfLink(job_.paths[path].branch->link_type, from->symbols), 1};
        Connect(path, {from->number, ends.from}, {to.number, ends.to});
    }

    void Merge(int path, const Line& from, const Line& to) const {
        if (to.number == event_.line || from.symbols == 1) {
            Connect(path, {from.number, from.symbols}, Arrival(to, 1));
            return;
        }
        // From a line of several symbols into a task's line, charts have always been drawn with
        // the symbol told first.
        const ChartSymbol symbol = chart_.Symbol({from.number, from.symbols});
        symbol.SetVerticalConnectionSymbol(
            path, EndOfLink(job_.paths[path].merge->link_type, to.symbols));
        symbol.SetVerticalConnectorType(path, PathSymbology(path).link);
        symbol.SetVerticalConnectionLine(path, to.number);
    }

    // Notes the current line as the task's.
    Line Register(int path, std::int32_t task_id) {
        const Line line{ChartLine, chart_.GetNumberOfSymbolsInLine(ChartLine)};
        lines_.emplace(std::pair(path, task_id), line);
        return line;
    }

    // Null when there is no connection, or its task has no line.
    const Line* LineOf(const std::optional<Connection>& connection) const {
        if (!connection) return nullptr;
        const auto found = lines_.find({connection->path, connection->task_id});
        return found == lines_.end() ? nullptr : &found->second;
    }

    // Whatever leads into the event arrives at one and the same symbol.
    SymbolPlace Arrival(const Line& line, int symbol) const {
        return line.number == event_.line ? event_ : SymbolPlace{line.number, symbol};
    }

    void Link(const DrawnRow& from, const Line& to, std::int32_t unique_id) const {
        const ConnectorEnds ends = getRelTypeConn(job_.context.feedback, from.line.symbols,
                                                  to.symbols, unique_id, from.row->SuccessorUIDs);
        chart_.Symbol({from.line.number, ends.from})
            .SetVerticalConnection(kNextTaskSlot, Arrival(to, ends.to));
    }

    void Connect(int path, SymbolPlace from, SymbolPlace to) const {
        const ChartSymbol symbol = chart_.Symbol(from);
        symbol.SetVerticalConnectorType(path, PathSymbology(path).link);
        symbol.SetVerticalConnection(path, to);
    }

    const ChartJob& job_;
    const MilestonesApp& chart_;
    const ColumnMap columns_ = GetColumnMap(chart_);
    int ChartLine = kFirstLine;
    DateRange range_{job_.event.start, job_.event.finish};
    SymbolPlace event_;
    std::map<std::pair<int, std::int32_t>, Line> lines_;  // by path and task ID
};

void SetTitles(const ChartJob& job) {
    const int paths = job.paths.NumPaths;
    job.chart.SetTitle1(paths == 1 ? "Keldrin to" : "Keldrins 1-" + std::to_string(paths) + " to");
    if (const std::optional<Date> status = job.context.app.ActiveProject().StatusDate()) {
        job.chart.SetCurrentDate(job.context.regional.ShortDate(*status));
    }
    job.chart.SetTitle2(job.event.MilestoneName);
}

}  // namespace

void CreateMasterChart(const ChartJob& job, std::string_view txtLinesPerPage) {
    job.PauseMs();
    job.chart.Use20Columns();
    job.StartFromTemplate(job.context.settings.TemplateName);
    MasterChart(job).Draw(txtLinesPerPage);
    SetTitles(job);
    job.chart.Save(job.documents.Master());
}

}  // namespace keldrin
