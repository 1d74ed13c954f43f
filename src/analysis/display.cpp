/*
 * Sets up the host's display for a run and puts it back afterwards. prepareDisplayAndControls
 * fills a SavedDisplay and restoreDisplayAndControls reads it, skipping whatever was never saved.
 * The helpers at the end act on whichever view is active, so a caller must apply its view first.
 */
#include "analysis/display.h"

#include <vector>

#include "analysis/best_effort.h"

namespace keldrin {

void DefineTaskTable(const AnalysisContext& context) {
    const Settings& settings = context.settings;
    std::vector<TableColumn> columns{{"ID", "ID"},
                                     {settings.EmptyField, "Empty Field"},
                                     {"Unique ID", "UID"},
                                     {"Text30", "Text30"},
                                     {"% Complete", "% Comp"},
                                     {"Start", "Start"}};
    // An optional field whose setting is empty adds no column.
    const auto add_if_used = [&](std::string_view field, std::string_view title) {
        if (!field.empty()) columns.push_back({field, title});
    };
    add_if_used(settings.CustCol2Field, "Org2");
    add_if_used(settings.CustCol1Field, "Org1");
    // A target date typed into the settings holds for the whole run, so the field's column is
    // added only when that text does not parse as a date.
    if (!context.regional.ParseDate(settings.TargetDateText)) {
        columns.push_back({settings.TargetField, "Target Date"});
    }
    columns.push_back({"Constraint Type", "Constraint Type"});
    add_if_used(settings.DescPrependField, "Desc Prepend");
    add_if_used(settings.AppendField, "Append Field");
    context.app.DefineTable(kTaskTable, columns);
}

void prepareDisplayAndControls(const AnalysisContext& context, SavedDisplay& saved) {
    const ProjectApp& app = context.app;
    saved.SavedViewName = app.ActiveProject().CurrentView();
    saved.SavedCalculation = app.Calculation();
    // The table has to be defined before TableApply can name it.
    DefineTaskTable(context);
    app.TableApply(kTaskTable);
    app.SetDisplayAlerts(false);
    context.windowing.SetMousePointer(Cursor::Wait);
}

void restoreDisplayAndControls(const AnalysisContext& context, const SavedDisplay& saved) {
    const ProjectApp& app = context.app;
    BestEffort steps({"restoreDisplayAndControls", kModuleMain});
    if (saved.SavedCalculation) steps.Try([&] { app.SetCalculation(*saved.SavedCalculation); });
    // The view goes before the table, because a table is applied to the active view.
    if (saved.SavedViewName) steps.Try([&] { app.ViewApply(*saved.SavedViewName); });
    if (saved.SavedTableName) steps.Try([&] { app.TableApply(*saved.SavedTableName); });
    steps.Try([&] { app.SortByID(); });
    steps.Try([&] { app.FilterApply(kAllTasksFilter); });
    steps.Try([&] { app.SetDisplayAlerts(true); });
    steps.Try([&] { context.feedback.SetStatus(""); });
    steps.Try([&] { context.windowing.SetMousePointer(Cursor::Default); });
    steps.Report(context.feedback);
}

bool AnyTasksShown(const ProjectApp& app) {
    // The count is discarded: the answer is only whether either call raised an error.
    return Attempt([&] {
        app.SelectBeginning();
        app.SelectedTasks().Count();
    });
}

void ShowAllTasks(const ProjectApp& app) {
    Attempt([&] { app.OutlineShowAllTasks(); });
}

// The filter and the sort are not wrapped in Attempt, so only a failure to expand the outline is
// ignored here.
void ResetView(const ProjectApp& app) {
    app.FilterApply(kAllTasksFilter);
    app.SortByID();
    ShowAllTasks(app);
}

}  // namespace keldrin
