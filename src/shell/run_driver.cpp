/*
 * Turns the choices into a list of event identifiers and takes them one by one through search,
 * analysis and chart creation. Execute guards the whole course: PrepareProject quiets Microsoft
 * Project, EventList finds the identifiers or refuses with an empty list, and Walk loops over
 * them. The shared RunState carries the current event and its place in the list to the status
 * texts, and brings back the abort flag that error reporting sets. Whatever happens inside the
 * guard, screen updating and alerts are switched on again afterwards.
 */
#include "shell/run_driver.h"

#include <algorithm>
#include <utility>

#include "analysis/display.h"
#include "analysis/gather.h"
#include "charts/create_charts.h"
#include "common/text.h"
#include "shell/event_search.h"

namespace keldrin {
namespace {

// Serves for a single run: the flags below are never reset, so each run needs a new object.
class Run {
public:
    Run(const ShellContext& shell, const RunChoices& choices)
        : shell_(shell), choices_(choices), analysis_(ForAnalysis(shell)), app_(analysis_.app) {}

    RunEnd Execute() {
        RunEnd end = RunEnd::Done;
        const bool completed = Guarded(shell_.feedback, kRunProcedure, [&] {
            PrepareProject();
            const std::vector<std::string> events = EventList();
            if (!events.empty()) end = Walk(events);
        });
        // An error skips the restore at the end of Walk, so it is made up for here. After a
        // refusal the guarded block counts as completed and nothing is restored, as the display
        // was not yet prepared.
        if (!completed) restoreDisplayAndControls(analysis_, saved_);

        // Each step has its own Attempt, so that one failing call does not keep the next from
        // being tried.
        Attempt([&] { app_.SetScreenUpdating(true); });
        Attempt([&] { app_.SetDisplayAlerts(true); });
        Attempt([&] { app_.SelectBeginning(); });
        shell_.feedback.SetStatus("");
        // Later status texts must not carry this run's place in its list.
        shell_.run.RunCount = 0;
        return end;
    }

private:
    void PrepareProject() {
        // A status bar that cannot be shown does not stop the run, whereas a failure in the steps
        // below does.
        Attempt([&] { app_.SetDisplayStatusBar(true); });
        shell_.feedback.SetStatus("Validating entry....Standby");
        app_.SetDisplayAlerts(false);
        app_.SetScreenUpdating(false);
        ResetView(app_);
        saved_.SavedTableName = app_.ActiveProject().CurrentTable();
        SaveLastListSelected(shell_.platform.registry, shell_.settings.CurrentProfileName(),
                             choices_.cbLists);
    }

    // Empty after a refusal.
    std::vector<std::string> EventList() {
        if (!IsListChoice(choices_.cbLists)) return {choices_.fldMilestoneID};

        const auto list = std::ranges::find(choices_.Lists, choices_.cbLists, &ListInfo::ListName);
        if (list == choices_.Lists.end()) {
            // Ends the guarded block, so no event is processed when the chosen name is not among
            // the lists.
            throw Error(errors::kOutOfRange, "Subscript out of range");
        }
        ListRun = true;
        if (list->ListType == kFilterList) return EventsOfFilter(list->ListData);
        if (list->ListType != kUidList) {
            return Refuse(
                "The tool encountered an unexpected error while processing the selected list. "
                "Please contact Varno for further assistance.");
        }
        if (list->ListData.empty()) {
            return Refuse("No task UIDs found in the UID listing for list '" + list->ListName +
                          "'. Please check the list in List Management.");
        }
        // The text "12,45" gives the events "12" and "45".
        return Split(list->ListData, ",");
    }

    std::vector<std::string> EventsOfFilter(const std::string& filter) {
        if (!FilterExists(app_, filter)) {
            return Refuse(
                "Your current list seems to be based on a Project filter that no longer exists. "
                "The tool cannot process this list; Please contact Varno for further assistance.");
        }
        app_.FilterApply(filter);
        if (!AnyTasksShown(app_)) {
            return Refuse("No tasks found with the criteria from filter '" + filter +
                          "' applied. Please check the filter or create a new one in List "
                          "Management.");
        }
        // The unique IDs are collected while the filter is still applied; as text they stay usable
        // after ResetView.
        std::vector<std::string> events;
        for (const Task& task : TasksInView(app_).All()) {
            events.push_back(std::to_string(task.UniqueID()));
        }
        // A filter that shows exactly one task is treated like a single typed event, so its chart
        // is left open. A UID list with one entry remains a list run.
        ListRun = events.size() != 1;
        ResetView(app_);
        return events;
    }

    std::vector<std::string> Refuse(std::string_view message) const {
        shell_.feedback.ShowMessage(message, WordWrap::Off);
        return {};
    }

    RunEnd Walk(const std::vector<std::string>& events) {
        RunState& run = shell_.run;
        // Assigning a whole new RunState also puts the members not named here back to their
        // defaults, so nothing of an earlier run, such as its abort flag, carries over.
        run = {.RunCount = static_cast<int>(events.size())};
        const std::string EventType = SearchField();

        for (const std::string& event : events) {
            ++run.RunIndex;
            ResetView(app_);
            run.EventID = event;

            const SearchResult found = FindEvent(app_, analysis_.regional, EventType, event);
            if (const auto* bad = std::get_if<BadIdentifier>(&found)) {
                // A list run passes over a bad identifier without a message. Otherwise there is
                // just one event, and the display has not been prepared yet, so returning without
                // a restore is enough.
                if (ListRun) continue;
                shell_.feedback.ShowMessage(bad->message, WordWrap::Off);
                return RunEnd::Done;
            }
            if (const auto* unfit = std::get_if<UnfitEvent>(&found)) {
                shell_.feedback.ShowMessage(unfit->message, WordWrap::On);
                if (events.size() > 1) continue;
                return RunEnd::OnlyEventUnfit;
            }

            Analyse(std::get<Task>(found), EventType);
            // WindowFeedback::ReportError sets this flag, so an error that was reported without
            // being thrown up to here still ends the loop.
            if (run.RunAborted) {
                restoreDisplayAndControls(analysis_, saved_);
                CloseChart();
                return RunEnd::Done;
            }
            app_.SelectBeginning();
            if (ListRun) CloseChart();
        }

        restoreDisplayAndControls(analysis_, saved_);
        PresentCharts();
        return RunEnd::Done;
    }

    std::string SearchField() const {
        // Lists supply unique IDs, so cbEventType has no say in a list run.
        if (IsListChoice(choices_.cbLists)) return std::string(kUniqueIdField);
        const std::string& choice = choices_.cbEventType;
        return choice == kIdField || choice == kUniqueIdField ? choice
                                                              : analysis_.settings.MSIDField;
    }

    std::string EventNameOf(const Task& task, const std::string& EventType) const {
        const Settings& settings = analysis_.settings;
        std::string name;
        // A search by the MSIDField itself has that value as its EventID already. With the option
        // on and a search by unique ID 42, a field holding "M7" gives the name "M7", and an empty
        // field gives "42".
        if (settings.OptMEFName && EventType != settings.MSIDField) {
            name = task.GetField(app_.FieldNameToFieldConstant(settings.MSIDField));
        }
        return name.empty() ? shell_.run.EventID : name;
    }

    void Analyse(const Task& task, const std::string& EventType) {
        const std::string EventName = EventNameOf(task, EventType);
        const EventRequest request{task, shell_.run.EventID, Variant(choices_.cbPaths).ToInteger(),
                                   choices_.cbEventType == kSettingsDefault};
        const ChartContext charts{analysis_, shell_.milestones, shell_.platform.clock,
                                  choices_.chart_program.MilesFileExt,
                                  shell_.settings.CurrentProfile().txtLinesPerPage};

        // Runs for the first fitting event only. A second call would save the already prepared
        // display over the user's own, and a run without any fitting event leaves the display
        // alone.
        if (!std::exchange(prepared_, true)) prepareDisplayAndControls(analysis_, saved_);
        // The callback can run for several tagged events; one chart created is enough to set the
        // flag, and later failures do not clear it.
        Gather_Path_Info(analysis_, request, [&](const TaggedEvent& event) {
            if (Create_Charts(charts, event, EventName)) ChartsCreated = true;
        });
    }

    void CloseChart() const {
        // An event may have produced no chart, so App is called only when the link is held.
        if (shell_.milestones.IsHeld()) shell_.milestones.App().Close();
        shell_.milestones.Release();
    }

    void PresentCharts() const {
        if (ChartsCreated && ListRun) {
            shell_.feedback.ShowMessage(
                "Process complete! Please check your save location to see the charts produced.",
                WordWrap::Off);
        } else if (ChartsCreated) {
            shell_.milestones.App().Activate();
            // Has to come before Release, which gives up the link to the chart program.
            shell_.milestones.App().KeepScheduleOpen();
        }
        shell_.milestones.Release();
    }

    const ShellContext& shell_;
    const RunChoices& choices_;
    // Must stay declared above app_, which the constructor binds to this member's app.
    const AnalysisContext analysis_;
    const ProjectApp& app_;

    SavedDisplay saved_;
    bool prepared_ = false;
    // Each event's chart is closed, and the run ends with a message instead of an open chart.
    bool ListRun = false;
    bool ChartsCreated = false;
};

}  // namespace

RunEnd RunEvents(const ShellContext& shell, const RunChoices& choices) {
    return Run(shell, choices).Execute();
}

}  // namespace keldrin
