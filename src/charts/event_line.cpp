#include "charts/event_line.h"

#include "charts/symbology.h"

namespace keldrin {
namespace {

constexpr PathSymbology kFirstPath(1);
// The event's bar is path 1's, but borrows its two ends from path 2.
constexpr PathSymbology kBarEnds(2);

std::string MonthAndDay(const Regional& regional, Date date) {
    const DateParts parts = PartsOf(date);
    return std::to_string(parts.month) + regional.DateSeparator() + std::to_string(parts.day);
}

// `place` is the one that the new symbol will have. Like a task's symbols, each of the event's
// gets its properties in the order that charts have always been drawn with.
ChartSymbol AddEventSymbol(const ChartJob& job, SymbolPlace place, const Variant& date, int type) {
    job.chart.AddSymbol(place.line, date, type);
    return job.chart.Symbol(place);
}

void LinkToDescription(const ChartJob& job, const ChartSymbol& symbol) {
    if (job.context.settings.OptMD) symbol.SetHyperlink(job.documents.MasterDescription());
}

ChartSymbol AddTarget(const ChartJob& job, SymbolPlace place, Date date) {
    const ChartSymbol target = AddEventSymbol(job, place, date, kTargetSymbol);
    Identify(target, job.event.MilestoneName, 1);
    PrepareLink(target, kFirstPath.link);
    OfferText(target, job.event.MilestoneName);
    LinkToDescription(job, target);
    return target;
}

// Leaves the two symbols in date order, the earlier joined to the later. Symbol 1 is told its link
// and its connector again once the second is added, as charts have always been drawn.
void DrawMilestoneForm(const ChartJob& job, int line, bool TargetAfterFinish) {
    const ChartSymbol target = AddTarget(job, {line, 1}, job.event.TargetDate);
    if (!TargetAfterFinish) JoinToSecondSymbol(target, kTargetConnector);
    job.chart.AddSymbol(line, job.context.regional.ShortDate(job.event.finish),
                        kProjectedFinishSymbol);
    LinkToDescription(job, target);

    const ChartSymbol earlier = job.chart.Symbol({line, 1});
    if (TargetAfterFinish) {
        job.chart.SortSymbols(line);
        JoinToSecondSymbol(earlier, kTargetConnector);
        earlier.SetTag(PathName(1));
    }
    PrepareLink(earlier, kFirstPath.link);
}

void DrawBarForm(const ChartJob& job, int line) {
    const Regional& regional = job.context.regional;
    const TaggedEvent& event = job.event;

    const ChartSymbol start =
        AddEventSymbol(job, {line, 1}, regional.ShortDate(event.start), kBarEnds.bar_start);
    JoinToSecondSymbol(start, kFirstPath.bar);
    PrepareLink(start, kBarEnds.link);
    Identify(start, event.MilestoneName, 1);

    const ChartSymbol finish =
        AddEventSymbol(job, {line, 2}, regional.ShortDate(event.finish), kBarEnds.bar_finish);
    Identify(finish, event.MilestoneName, 1);
    OfferText(finish, MonthAndDay(regional, event.finish));
    if (job.context.settings.OptPD) finish.SetHyperlink(job.documents.ItemizedList(1));
    PrepareLink(finish, kBarEnds.link);

    // Set up beyond the bar, the target is the third symbol by date too, whatever its own date.
    const ChartSymbol target = AddTarget(job, {line, 3}, event.finish + std::chrono::days(30));
    JoinToSecondSymbol(target, kTargetConnector);
    target.SetDate(regional.ShortDate(event.TargetDate));
}

}  // namespace

int DrawEventLine(const ChartJob& job, int line) {
    const TaggedEvent& event = job.event;
    const bool TargetAfterFinish = event.TargetDate > DayOf(event.finish);
    if (job.context.settings.OptTaskMS || DaysBetween(event.start, event.finish) == 0) {
        DrawMilestoneForm(job, line, TargetAfterFinish);
    } else {
        DrawBarForm(job, line);
    }
    return TargetAfterFinish ? 1 : 2;
}

}  // namespace keldrin
