/*
 * Fills the legend of the open chart: one entry for each possible path, then one for the appended
 * value. Entries beyond the paths found are cleared, so nothing from the template remains there.
 */
#include "charts/legend.h"

#include "charts/symbology.h"
#include "common/text.h"

namespace keldrin {
namespace {

// Must stay above kMaxPaths, or it would overwrite a path's entry.
constexpr int kAppendEntry = 7;

void ClearEntry(const MilestonesApp& chart, int entry) {
    chart.SetLegendText(entry, "", "");
    chart.SetLegendSymbology(entry, 0, 0, 0);
}

}  // namespace

void SetLegend(const ChartJob& job) {
    const MilestonesApp& chart = job.chart;
    for (int path = 1; path <= kMaxPaths; ++path) {
        if (path > job.paths.NumPaths) {
            ClearEntry(chart, path);
            continue;
        }
        const PathSymbology types(path);
        chart.SetLegendText(path, PathName(path), job.paths[path].slack);
        chart.SetLegendSymbology(path, types.bar_start, types.bar, types.bar_finish);
    }

    const Settings& settings = job.context.settings;
    // A field with a blank header takes neither branch, and the entry stays as the template has
    // it.
    if (settings.AppendField.empty()) {
        ClearEntry(chart, kAppendEntry);
    } else if (!Trim(settings.AppendHeader).empty()) {
        constexpr PathSymbology kEnds(kMaxPaths);
        chart.SetLegendText(kAppendEntry, settings.AppendHeader, "");
        chart.SetLegendSymbology(kAppendEntry, kEnds.bar_start, kAppendLegendConnector,
                                 kEnds.bar_finish);
    }
}

}  // namespace keldrin
