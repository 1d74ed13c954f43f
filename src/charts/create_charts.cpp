/*
 * Takes an event from its tagged tasks to its saved charts. BuildPaths loads, orders and splits
 * the paths and writes their tags anew; the itemized lists, the optional master descriptions and
 * the master chart are then drawn from one ChartJob. Finding nothing to chart is no failure: the
 * step ends early and answers false. An error is reported by Guarded, after which Abandon lets go
 * of the chart program.
 */
#include "charts/create_charts.h"

#include "analysis/path_steps.h"
#include "charts/chart_job.h"
#include "charts/itemized_list.h"
#include "charts/master_chart.h"
#include "charts/master_description.h"

namespace keldrin {
namespace {

// Tells the user when the tagging found nothing to chart.
bool HasDrivingPath(const AnalysisContext& context, const TaggedEvent& event,
                    const LoadedPaths& loaded) {
    if (!loaded.MSIDInPath1) {
        // Only this refusal marks the run as aborted; the one below just ends the event's chart
        // step.
        context.run.RunAborted = true;
        context.feedback.ShowMessage(
            "Terminating process. The MSID entered was not found in the 1st Path. Please check "
            "your network model.",
            WordWrap::Off);
        return false;
    }
    context.windowing.DoEvents();
    context.feedback.SetStatus("Verifying paths...");
    context.windowing.DoEvents();

    // Taking the front row needs a path 1 that is not empty, so this must stay behind the
    // MSIDInPath1 check.
    const PathRow& first = loaded.paths[1].rows.front();
    // The event itself may have no successors. Any other task at the head of path 1 must have one.
    if (first.SuccessorUIDs.empty() && first.UniqueID != event.unique_id) {
        context.feedback.ShowMessage("No Keldrin Found for [" + event.EventID + "]", WordWrap::Off);
        return false;
    }
    return true;
}

// The event's row was read while the event was pinned, when even a late event shows as on time.
void UnpinEventRow(const Regional& regional, const TaggedEvent& event, Paths& paths) {
    // The event can stand in more than one path, so the search goes on after a match.
    // LateFinishText is left as it was read, which lets NeededAndProjected set the needed date
    // against the restored projected one.
    for (Path& path : paths.all) {
        for (PathRow& row : path.rows) {
            if (row.TaskID != event.id) continue;
            row.StartText = DayTextOf(regional, event.start);
            row.FinishText = DayTextOf(regional, event.finish);
        }
    }
}

// Nothing when there is nothing to chart; the user has then been told why.
std::optional<Paths> BuildPaths(const AnalysisContext& context, const TaggedEvent& event) {
    std::optional<LoadedPaths> loaded = Populate_PArrays(context, event);
    if (!loaded || !HasDrivingPath(context, event, *loaded)) return std::nullopt;

    Shuffle_Activities_For_Relations(context, event, loaded->paths);
    std::optional<Paths> paths = determine_indiv_paths(context, event, loaded->paths);
    if (!paths) return std::nullopt;
    Shuffle_Connection_Tasks(context.feedback, *paths);
    context.feedback.SetStatus("Re-Tagging Paths");
    // ReTagPaths empties the tag field and fills it from the rows and merges, so it has to follow
    // the steps that settle them.
    ReTagPaths(context, *paths);
    context.windowing.DoEvents();
    context.feedback.SetStatus("Determining Path Connections...");

    UnpinEventRow(context.regional, event, *paths);
    return paths;
}

// The failure that led here has been reported; another one must not keep the chart object held.
void Abandon(const ChartContext& context) {
    // Each host call has its own Attempt, so a failed close still lets the link be released and
    // the alerts be switched on again. The close comes first because it needs the held object.
    if (context.milestones.IsHeld()) Attempt([&] { context.milestones.App().CloseUnsaved(); });
    context.milestones.Release();
    Attempt([&] { context.analysis.app.SetDisplayAlerts(true); });
}

}  // namespace

bool Create_Charts(const ChartContext& context, const TaggedEvent& event,
                   const std::string& EventName) {
    const AnalysisContext& analysis = context.analysis;
    bool master_saved = false;
    const bool ended = Guarded(analysis.feedback, {"Create_Charts", kModuleMain}, [&] {
        const std::optional<Paths> paths = BuildPaths(analysis, event);
        if (!paths) return;

        // The job refers to the paths and does not copy them, so it must not outlive this block.
        const ChartJob job{.context = analysis,
                           .clock = context.clock,
                           .chart = context.milestones.App(),
                           .event = event,
                           .paths = *paths,
                           .documents = {analysis, EventName, context.MilesFileExt}};
        CreateItemizedLists(job);
        if (analysis.settings.OptMD) CreateMasterDescriptions(job);
        CreateMasterChart(job, context.txtLinesPerPage);
        master_saved = true;
        // With the tag text as first key, tasks that share the same set of paths stand together,
        // by finish and then start.
        analysis.app.SortFlat({analysis.settings.EmptyField, "Finish", "Start"});
    });
    if (!ended) Abandon(context);
    return master_saved;
}

}  // namespace keldrin
