// The stand-in for Microsoft Project: its application object, and a way in for tests that is
// neither counted nor made to fail. Objects that it gave out may outlive it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation.h"
#include "platform/files.h"
#include "platform/regional.h"
#include "standins/automation/traffic.h"
#include "standins/project/schedule.h"
#include "standins/project/settings.h"

namespace keldrin::standin {

namespace project {
class Session;
}

// It starts without a project. Each project has the views "Gantt Chart", "Tracking Gantt", "Task
// Sheet", "Task Usage" and "Resource Sheet"; the tables "Entry", "Schedule", "Tracking" and
// "Usage"; and the filters "All Tasks", "Completed Tasks", "Critical", "Incomplete Tasks",
// "Milestones" and "Summary Tasks".
class ProjectHost {
public:
    static constexpr std::string_view kProgId = "MSProject.Application";

    // Both must last as long as any of its objects is called.
    ProjectHost(const Files& files, const Regional& regional);

    // The same object for as long as anyone holds it.
    ObjectRef Application();
    Traffic& GetTraffic() const;

    // Calculates the schedule and puts it in place of the open project. Throws Error, leaving that
    // project alone, when it cannot be calculated.
    void Open(project::Schedule schedule);
    // The same for a Project XML file.
    void OpenFile(std::string_view path);
    void Close();
    // While a cell is being edited, every command and every write to a task is refused.
    void SetEditMode(bool editing);
    project::Options& GetOptions() const;

    // These throw Error when no project is open, or it has no such task, field or table.
    const project::Schedule& GetSchedule() const;
    const project::Task& GetTask(project::UniqueId task) const;
    // As GetField gives it.
    std::string FieldText(project::UniqueId task, std::string_view field_name) const;
    const project::Display& GetDisplay() const;
    // In the order of the view, without the blank rows.
    std::vector<project::UniqueId> ShownTasks() const;
    // The field names of a table's columns.
    std::vector<std::string> TableFields(std::string_view table) const;

private:
    std::shared_ptr<project::Session> session_;
    std::weak_ptr<Dispatch> application_;
};

}  // namespace keldrin::standin
