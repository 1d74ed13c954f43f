#include "charts/task_line.h"

#include "charts/symbology.h"
#include "common/text.h"

namespace keldrin {
namespace {

constexpr int kTextToTheRight = 7;

class TaskLine {
public:
    TaskLine(const ChartJob& job, int line, int path, const PathRow& row)
        : job_(job), settings_(job.context.settings), line_(line), path_(path), row_(row) {}

    // Each kind of symbol gets its properties in the order that charts have always been drawn
    // with: what the chart program makes of another order cannot be seen from here.

    void DrawMilestone() const {
        const ChartSymbol milestone = Add(1, row_.StartText, types_.milestone);
        Mark(milestone);
        OfferText(milestone, Description());
        if (row_.AppendText.empty()) return;
        // A symbol has one text, so a twin on the same day carries the appended value.
        const ChartSymbol twin = Add(2, row_.StartText, types_.milestone);
        Mark(twin);
        twin.SetText(Appended());
        twin.SetTextPosition(kTextToTheRight);
    }

    void DrawBar() const {
        const ChartSymbol start = Add(1, row_.StartText, types_.bar_start);
        OfferText(start, Description());
        LinkToList(start);
        JoinToSecondSymbol(start, row_.AppendText.empty() ? types_.bar : types_.bar_with_append);
        PrepareLink(start, types_.link);
        Identify(start, row_.TaskName, path_);

        const ChartSymbol finish = Add(2, row_.FinishText, types_.bar_finish);
        Identify(finish, row_.TaskName, path_);
        OfferText(finish, Appended());
        LinkToList(finish);
        PrepareLink(finish, types_.link);

        if (!HasProgress()) return;
        // The bar's last symbol, from which a link to the next task may leave.
        job_.chart.AddSymbol(line_, row_.FinishText.day - std::chrono::days(1), kProgressSymbol);
        PrepareLink(job_.chart.Symbol({line_, 3}), types_.link);
        job_.chart.SetPercentComplete(line_, row_.Progress);
    }

private:
    // `number` is the one that the new symbol will have.
    ChartSymbol Add(int number, const DayText& date, int type) const {
        job_.chart.AddSymbol(line_, date.text, type);
        return job_.chart.Symbol({line_, number});
    }

    void Mark(const ChartSymbol& milestone) const {
        Identify(milestone, row_.TaskName, path_);
        LinkToList(milestone);
        PrepareLink(milestone, types_.link);
    }

    void LinkToList(const ChartSymbol& symbol) const {
        if (settings_.OptPD) symbol.SetHyperlink(job_.documents.ItemizedList(path_));
    }

    bool HasProgress() const { return settings_.ProgressType != kStatusDate; }

    std::string Description() const {
        std::string text = row_.TaskName;
        if (!row_.PrependText.empty()) text.insert(0, "(" + row_.PrependText + ") ");
        if (settings_.PercCompText && HasProgress()) {
            text += " - (" + job_.context.regional.GeneralNumber(row_.Progress) + "%)";
        }
        return text;
    }

    std::string Appended() const {
        if (row_.AppendText.empty() || Trim(settings_.AppendHeader).empty()) return row_.AppendText;
        return settings_.AppendHeader + ": " + row_.AppendText;
    }

    const ChartJob& job_;
    const Settings& settings_;
    int line_;
    int path_;
    const PathRow& row_;
    PathSymbology types_{path_};
};

}  // namespace

void DrawTaskLine(const ChartJob& job, int line, int path, const PathRow& row) {
    const TaskLine task(job, line, path, row);
    if (row.StartText.text == row.FinishText.text) {
        task.DrawMilestone();
    } else {
        task.DrawBar();
    }
}

}  // namespace keldrin
