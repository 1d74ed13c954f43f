// Typed views of Microsoft Project's application object and its active project: the only place,
// with project_task.h, that spells their members and argument names. A refusal throws Error.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/project_task.h"

namespace keldrin {

inline constexpr std::string_view kAllTasksFilter = "&All Tasks";
inline constexpr std::int32_t kManualCalculation = 0;

struct FilterCondition {
    std::string_view field;
    std::string_view test;
    Variant value;
};

struct TableColumn {
    std::string_view field;
    std::string_view title;
};

// In points.
struct WindowPlace {
    double left;
    double top;
    double width;
    double height;
};

class Project {
public:
    explicit Project(LateBound object) : object_(std::move(object)) {}

    keldrin::Tasks Tasks() const;
    std::int32_t DefaultDurationUnits() const;
    Date ProjectStart() const;
    Date ProjectFinish() const;
    std::optional<Date> StatusDate() const;
    std::string CalendarName() const;
    std::int32_t SubprojectCount() const;

    std::string CurrentView() const;
    std::string CurrentTable() const;
    std::int32_t ScreenOfView(std::string_view view) const;
    std::vector<std::string> TaskFilterNames() const;
    // Throws when the project has no task filter of that name.
    void FetchTaskFilter(std::string_view name) const;

private:
    LateBound object_;
};

class ProjectApp {
public:
    static constexpr std::string_view kProgId = "MSProject.Application";

    explicit ProjectApp(ObjectRef application) : object_(std::move(application), "Application") {}

    Project ActiveProject() const;
    std::int32_t ProjectCount() const;
    WindowPlace Window() const;

    void SetDisplayAlerts(bool on) const;
    void SetDisplayStatusBar(bool on) const;
    void SetScreenUpdating(bool on) const;
    std::int32_t Calculation() const;
    void SetCalculation(std::int32_t mode) const;
    void CalculateAll() const;

    // Both overwrite an earlier definition, with one call for each condition or column. The
    // conditions are joined by "And".
    void DefineFilter(std::string_view name, const std::vector<FilterCondition>& conditions) const;
    void DefineTable(std::string_view name, const std::vector<TableColumn>& columns) const;
    void FilterApply(std::string_view name) const;
    void TableApply(std::string_view name) const;
    void ViewApply(std::string_view name) const;
    void SetViewDateFormat(std::int32_t format) const;
    void OutlineShowAllTasks() const;
    void SummaryTasksShow(bool show) const;

    // No sort renumbers the tasks.
    void SortByID() const;
    void SortByUniqueID() const;
    // By up to three keys, ascending, without keeping the outline structure.
    void SortFlat(std::initializer_list<std::string_view> keys) const;

    void SelectBeginning() const;
    void SelectSheet() const;
    // Moves the active cell by that many rows.
    void SelectRow(std::int32_t rows) const;
    // Moves the active cell to that column of its row.
    void SelectTaskField(std::string_view column) const;
    void EditGoTo(std::int32_t id) const;
    // Moves the active cell to the next row whose field equals the value, in any letter case.
    bool Find(std::string_view field, std::string_view value) const;
    // Throws when the view shows no task.
    Tasks SelectedTasks() const;
    // Nothing on a blank row and below the last one.
    std::optional<Task> ActiveTask() const;
    std::string ActiveCellText() const;
    // Writes a field of the active cell's task.
    void SetTaskField(std::string_view field, std::string_view value) const;

    FieldId FieldNameToFieldConstant(std::string_view name) const;
    // The same, telling the host that a task field is meant.
    FieldId TaskFieldConstant(std::string_view name) const;
    std::string CustomFieldGetName(FieldId field) const;
    void CustomFieldSetFormula(FieldId field, std::string_view formula) const;
    void CustomFieldProperties(FieldId field, std::int32_t attribute,
                               std::int32_t summary_calc) const;
    std::string DurationFormat(double minutes, std::int32_t units) const;

private:
    LateBound object_;
};

// Selects every row of the view. Throws when it shows none.
Tasks TasksInView(const ProjectApp& app);
// The text that the active row shows in the field's column; "" for a field that is not used.
std::string CellText(const ProjectApp& app, std::string_view field);

// Probes: each answers false on any error.
bool FilterExists(const ProjectApp& app, std::string_view name);
bool TaskUIDExists(const ProjectApp& app, std::string_view unique_id);

}  // namespace keldrin
