/*
 * Drives Microsoft Project by late-bound calls, with typed values going in and replies converted
 * on the way out. Many calls act on the state of the user's window: the active project, view,
 * selection and cell. Their order therefore matters, since a filter or table has to be defined
 * before it is applied, and a cell selected before its text is read. The free functions at the end
 * combine such steps or turn a lookup into a yes or no.
 */
#include "hosts/project.h"

#include <array>

#include "common/feedback.h"

namespace keldrin {

Tasks Project::Tasks() const {
    // The class needs its namespace here, because inside Project the plain name finds this method.
    // Before "::" only types and namespaces are looked up, so Tasks::kKind works without it.
    return keldrin::Tasks(object_.Child(Tasks::kKind, "Tasks"));
}

std::int32_t Project::DefaultDurationUnits() const {
    return object_.Call("DefaultDurationUnits").ToInteger();
}

Date Project::ProjectStart() const {
    return object_.Call("ProjectStart").ToDate();
}

Date Project::ProjectFinish() const {
    return object_.Call("ProjectFinish").ToDate();
}

// A project may have no status date, so the reply goes through DateIfSet, where the start and
// finish are converted directly.
std::optional<Date> Project::StatusDate() const {
    return DateIfSet(object_.Call("StatusDate"));
}

std::string Project::CalendarName() const {
    return object_.Child("Calendar", "Calendar").Call("Name").ToText();
}

std::int32_t Project::SubprojectCount() const {
    return object_.Child("Subprojects", "Subprojects").Call("Count").ToInteger();
}

std::string Project::CurrentView() const {
    return object_.Call("CurrentView").ToText();
}

std::string Project::CurrentTable() const {
    return object_.Call("CurrentTable").ToText();
}

std::int32_t Project::ScreenOfView(std::string_view view) const {
    return object_.Child("Views", "Views").Item("View", view).Call("Screen").ToInteger();
}

std::vector<std::string> Project::TaskFilterNames() const {
    std::vector<std::string> names;
    for (const LateBound& filter : object_.Child("Filters", "TaskFilters").Items("Filter")) {
        names.push_back(filter.Call("Name").ToText());
    }
    return names;
}

// The filter is fetched and dropped: the call matters only for failing when there is none of that
// name, which FilterExists relies on.
void Project::FetchTaskFilter(std::string_view name) const {
    object_.Child("Filters", "TaskFilters").Item("Filter", name);
}

// Asked anew at each call, so the answer changes when another project becomes active. Keep the
// returned Project to stay with one.
Project ProjectApp::ActiveProject() const {
    return Project(object_.Child("Project", "ActiveProject"));
}

std::int32_t ProjectApp::ProjectCount() const {
    return object_.Child("Projects", "Projects").Call("Count").ToInteger();
}

WindowPlace ProjectApp::Window() const {
    // A braced list is evaluated from left to right, so the four values are read in the order of
    // the members. They are separate calls, not one snapshot.
    return {object_.Call("Left").ToNumber(), object_.Call("Top").ToNumber(),
            object_.Call("Width").ToNumber(), object_.Call("Height").ToNumber()};
}

void ProjectApp::SetDisplayAlerts(bool on) const {
    object_.Put("DisplayAlerts", on);
}

void ProjectApp::SetDisplayStatusBar(bool on) const {
    object_.Put("DisplayStatusBar", on);
}

void ProjectApp::SetScreenUpdating(bool on) const {
    object_.Put("ScreenUpdating", on);
}

// Returns the mode in the form SetCalculation takes, so a caller can save it, change it and put it
// back.
std::int32_t ProjectApp::Calculation() const {
    return object_.Call("Calculation").ToInteger();
}

void ProjectApp::SetCalculation(std::int32_t mode) const {
    object_.Put("Calculation", mode);
}

void ProjectApp::CalculateAll() const {
    object_.Call("CalculateAll");
}

// Makes one FilterEdit call per condition: the first creates the filter, replacing one of the same
// name, and each later one adds a row. With no conditions there is no call, and an existing filter
// stays as it was. If a later call throws, the filter is left with the conditions added so far.
void ProjectApp::DefineFilter(std::string_view name,
                              const std::vector<FilterCondition>& conditions) const {
    for (const FilterCondition& condition : conditions) {
        LateBound::Arguments arguments{
            Named("Name", name), Named("TaskFilter", true), Named("Test", condition.test),
            Named("Value", condition.value), Named("ShowSummaryTasks", false)};
        // Compares addresses to find the first element, which works only while the loop variable
        // is a reference; a copy would never match and nothing would be created.
        if (&condition == &conditions.front()) {
            arguments.insert(arguments.end(),
                             {Named("Create", true), Named("OverwriteExisting", true),
                              Named("FieldName", condition.field), Named("ShowInMenu", false)});
        } else {
            // An empty FieldName together with a NewFieldName adds a row instead of changing one.
            // "And" means that a task has to meet this condition as well as those before it.
            arguments.insert(arguments.end(),
                             {Named("FieldName", ""), Named("NewFieldName", condition.field),
                              Named("Operation", "And")});
        }
        object_.Call("FilterEdit", arguments);
    }
}

// Works like DefineFilter: the first column creates or replaces the table, and each later one is
// added to it under NewFieldName. Columns end up in the order of the vector, all with the same
// width and alignment. An empty vector makes no call.
void ProjectApp::DefineTable(std::string_view name, const std::vector<TableColumn>& columns) const {
    constexpr std::int32_t kCenter = 1;
    constexpr std::int32_t kRight = 2;
    constexpr std::int32_t kProjectDateFormat = 255;
    for (const TableColumn& column : columns) {
        LateBound::Arguments arguments{Named("Name", name),
                                       Named("TaskTable", true),
                                       Named("Title", column.title),
                                       Named("Width", 10),
                                       Named("Align", kRight),
                                       Named("LockFirstColumn", true),
                                       Named("DateFormat", kProjectDateFormat),
                                       Named("RowHeight", 1),
                                       Named("AlignTitle", kCenter)};
        if (&column == &columns.front()) {
            arguments.insert(arguments.end(),
                             {Named("Create", true), Named("OverwriteExisting", true),
                              Named("FieldName", column.field), Named("ShowInMenu", false)});
        } else {
            arguments.push_back(Named("NewFieldName", column.field));
        }
        object_.Call("TableEdit", arguments);
    }
}

void ProjectApp::FilterApply(std::string_view name) const {
    object_.Call("FilterApply", {Named("Name", name)});
}

void ProjectApp::TableApply(std::string_view name) const {
    object_.Call("TableApply", {Named("Name", name)});
}

void ProjectApp::ViewApply(std::string_view name) const {
    object_.Call("ViewApply", {Named("Name", name)});
}

void ProjectApp::SetViewDateFormat(std::int32_t format) const {
    object_.Call("OptionsView", {Named("DateFormat", format)});
}

void ProjectApp::OutlineShowAllTasks() const {
    object_.Call("OutlineShowAllTasks");
}

void ProjectApp::SummaryTasksShow(bool show) const {
    object_.Call("SummaryTasksShow", {show});
}

// Renumber is off, so only the display order changes and the tasks keep their IDs.
void ProjectApp::SortByID() const {
    object_.Call("Sort",
                 {Named("Key1", "ID"), Named("Ascending1", true), Named("Renumber", false)});
}

void ProjectApp::SortByUniqueID() const {
    object_.Call("Sort", {Named("Key1", "Unique ID"), Named("Renumber", false)});
}

// Sorts across the outline, so tasks do not stay under their summary tasks. Takes up to three
// keys, the most significant first.
void ProjectApp::SortFlat(std::initializer_list<std::string_view> keys) const {
    constexpr std::array kParameters{"Key1", "Key2", "Key3"};
    LateBound::Arguments arguments;
    for (const std::string_view key : keys) {
        // The arguments gathered so far number the key: with none yet it becomes "Key1", with one
        // "Key2". A fourth key makes at() throw before anything is sent.
        arguments.push_back(Named(kParameters.at(arguments.size()), key));
    }
    // Added after the loop, because an argument put in earlier would shift the numbering of the
    // keys.
    arguments.push_back(Named("Outline", false));
    object_.Call("Sort", arguments);
}

void ProjectApp::SelectBeginning() const {
    object_.Call("SelectBeginning");
}

void ProjectApp::SelectSheet() const {
    object_.Call("SelectSheet");
}

void ProjectApp::SelectRow(std::int32_t rows) const {
    object_.Call("SelectRow", {Named("Row", rows)});
}

// Row 0 relative to the active row means the same row, so only the column changes. The active cell
// moves, which is what lets ActiveCellText read the field afterwards.
void ProjectApp::SelectTaskField(std::string_view column) const {
    object_.Call("SelectTaskField",
                 {Named("Row", 0), Named("Column", column), Named("RowRelative", true)});
}

void ProjectApp::EditGoTo(std::int32_t id) const {
    object_.Call("EditGoTo", {Named("ID", id)});
}

// Searches onward from the active cell, ignoring case, and moves the selection to the match. The
// result tells whether there was one; check it before using ActiveTask.
bool ProjectApp::Find(std::string_view field, std::string_view value) const {
    const LateBound::Arguments arguments{Named("Field", field), Named("Test", "equals"),
                                         Named("Value", value), Named("Next", true),
                                         Named("MatchCase", false)};
    return object_.Call("Find", arguments).ToBool();
}

Tasks ProjectApp::SelectedTasks() const {
    return Tasks(object_.Child("Selection", "ActiveSelection").Child(Tasks::kKind, "Tasks"));
}

// The active cell can stand on a row without a task, which gives nothing instead of an error.
std::optional<Task> ProjectApp::ActiveTask() const {
    auto task = object_.Child("Cell", "ActiveCell").OptionalChild(Task::kKind, "Task");
    if (!task) return std::nullopt;
    return Task(std::move(*task));
}

std::string ProjectApp::ActiveCellText() const {
    return object_.Child("Cell", "ActiveCell").Call("Text").ToText();
}

void ProjectApp::SetTaskField(std::string_view field, std::string_view value) const {
    object_.Call("SetTaskField", {Named("Field", field), Named("Value", value)});
}

FieldId ProjectApp::FieldNameToFieldConstant(std::string_view name) const {
    return object_.Call("FieldNameToFieldConstant", {name}).ToInteger();
}

// Names the field type outright, so the name is looked up among task fields.
FieldId ProjectApp::TaskFieldConstant(std::string_view name) const {
    constexpr std::int32_t kTaskFields = 0;
    return object_.Call("FieldNameToFieldConstant", {name, kTaskFields}).ToInteger();
}

std::string ProjectApp::CustomFieldGetName(FieldId field) const {
    return object_.Call("CustomFieldGetName", {field}).ToText();
}

void ProjectApp::CustomFieldSetFormula(FieldId field, std::string_view formula) const {
    object_.Call("CustomFieldSetFormula", {Named("FieldID", field), Named("Formula", formula)});
}

// Besides the two given settings, each call switches graphical indicators and the required flag
// off for the field.
void ProjectApp::CustomFieldProperties(FieldId field, std::int32_t attribute,
                                       std::int32_t summary_calc) const {
    object_.Call(
        "CustomFieldProperties",
        {Named("FieldID", field), Named("Attribute", attribute), Named("SummaryCalc", summary_calc),
         Named("GraphicalIndicators", false), Named("Required", false)});
}

std::string ProjectApp::DurationFormat(double minutes, std::int32_t units) const {
    return object_.Call("DurationFormat", {minutes, units}).ToText();
}

// Selecting the whole sheet first makes the selection the tasks that the current view and filter
// show. The user's own selection is lost.
Tasks TasksInView(const ProjectApp& app) {
    app.SelectSheet();
    return app.SelectedTasks();
}

// Reads from the active row, so the caller must have moved to the task first. An empty field name
// gives an empty text and leaves the active cell where it is.
std::string CellText(const ProjectApp& app, std::string_view field) {
    if (field.empty()) return {};
    app.SelectTaskField(field);
    return app.ActiveCellText();
}

// Fetches the filter just to see whether that succeeds. The project is fetched inside the attempt
// too, so a failure there also counts as no.
bool FilterExists(const ProjectApp& app, std::string_view name) {
    return Attempt([&] { app.ActiveProject().FetchTaskFilter(name); });
}

// Tests a task in the same way; the task found is dropped, and neither selection nor view changes.
bool TaskUIDExists(const ProjectApp& app, std::string_view unique_id) {
    return Attempt([&] { app.ActiveProject().Tasks().ByUniqueID(unique_id); });
}

}  // namespace keldrin
