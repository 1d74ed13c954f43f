#include "hosts/project_task.h"

namespace keldrin {

std::optional<Date> DateIfSet(const Variant& value) {
    if (const auto* date = value.If<Date>()) return *date;
    return std::nullopt;
}

std::int32_t Task::ID() const {
    return object_.Call("ID").ToInteger();
}

std::int32_t Task::UniqueID() const {
    return object_.Call("UniqueID").ToInteger();
}

std::string Task::Name() const {
    return object_.Call("Name").ToText();
}

bool Task::Summary() const {
    return object_.Call("Summary").ToBool();
}

bool Task::ExternalTask() const {
    return object_.Call("ExternalTask").ToBool();
}

std::string Task::Calendar() const {
    return object_.Call("Calendar").ToText();
}

std::string Task::Text30() const {
    return object_.Call("Text30").ToText();
}

Date Task::Start() const {
    return object_.Call("Start").ToDate();
}

Date Task::Finish() const {
    return object_.Call("Finish").ToDate();
}

Date Task::LateFinish() const {
    return object_.Call("LateFinish").ToDate();
}

std::optional<Date> Task::ActualStart() const {
    return DateIfSet(object_.Call("ActualStart"));
}

std::optional<Date> Task::ActualFinish() const {
    return DateIfSet(object_.Call("ActualFinish"));
}

double Task::Duration() const {
    return object_.Call("Duration").ToNumber();
}

double Task::TotalSlack() const {
    return object_.Call("TotalSlack").ToNumber();
}

double Task::PercentComplete() const {
    return object_.Call("PercentComplete").ToNumber();
}

double Task::PhysicalPercentComplete() const {
    return object_.Call("PhysicalPercentComplete").ToNumber();
}

std::string Task::UniqueIDPredecessors() const {
    return object_.Call("UniqueIDPredecessors").ToText();
}

std::string Task::UniqueIDSuccessors() const {
    return object_.Call("UniqueIDSuccessors").ToText();
}

Tasks Task::PredecessorTasks() const {
    return Tasks(object_.Child(Tasks::kKind, "PredecessorTasks"));
}

Tasks Task::SuccessorTasks() const {
    return Tasks(object_.Child(Tasks::kKind, "SuccessorTasks"));
}

std::vector<std::int32_t> Task::LagTypes() const {
    const LateBound links = object_.Child("TaskDependencies", "TaskDependencies");
    std::vector<std::int32_t> types;
    for (const LateBound& link : links.Items("TaskDependency")) {
        types.push_back(link.Call("LagType").ToInteger());
    }
    return types;
}

Variant Task::ConstraintType() const {
    return object_.Call("ConstraintType");
}

Variant Task::ConstraintDate() const {
    return object_.Call("ConstraintDate");
}

Variant Task::Deadline() const {
    return object_.Call("Deadline");
}

void Task::SetConstraintType(Variant type) const {
    object_.Put("ConstraintType", std::move(type));
}

void Task::SetConstraintDate(Variant date) const {
    object_.Put("ConstraintDate", std::move(date));
}

void Task::SetDeadline(Variant date) const {
    object_.Put("Deadline", std::move(date));
}

std::string Task::GetField(FieldId field) const {
    return object_.Call("GetField", {field}).ToText();
}

void Task::SetField(FieldId field, std::string_view value) const {
    object_.Call("SetField", {field, value});
}

void Task::SetStart(Date start) const {
    object_.Put("Start", start);
}

void Task::SetDuration(std::string_view duration) const {
    object_.Put("Duration", duration);
}

void Task::Delete() const {
    object_.Call("Delete");
}

std::int32_t Tasks::Count() const {
    return object_.Call("Count").ToInteger();
}

std::vector<Task> Tasks::All() const {
    std::vector<Task> tasks;
    for (LateBound& task : object_.Items(Task::kKind)) tasks.emplace_back(std::move(task));
    return tasks;
}

Task Tasks::ByID(std::int32_t id) const {
    return Task(object_.Item(Task::kKind, id));
}

Task Tasks::ByUniqueID(const Variant& unique_id) const {
    return Task(object_.Child(Task::kKind, "UniqueID", {unique_id}));
}

Task Tasks::Add(std::string_view name) const {
    return Task(object_.Child(Task::kKind, "Add", {Named("Name", name)}));
}

}  // namespace keldrin
