// Typed views of Microsoft Project's tasks and task collections. Each function is one late-bound
// call, unless it says otherwise, and throws Error when the host refuses it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/late_bound.h"

namespace keldrin {

// One of Microsoft Project's task field constants.
using FieldId = std::int32_t;
// A field's published constant is this number plus the field's index.
inline constexpr FieldId kFirstTaskField = 0xB400000;

// An unset date comes as a text, "NA" in English.
std::optional<Date> DateIfSet(const Variant& value);

class Tasks;

class Task {
public:
    static constexpr std::string_view kKind = "Task";

    explicit Task(LateBound object) : object_(std::move(object)) {}

    std::int32_t ID() const;
    std::int32_t UniqueID() const;
    std::string Name() const;
    bool Summary() const;
    bool ExternalTask() const;
    std::string Calendar() const;
    std::string Text30() const;

    Date Start() const;
    Date Finish() const;
    Date LateFinish() const;
    std::optional<Date> ActualStart() const;
    std::optional<Date> ActualFinish() const;
    double Duration() const;    // minutes
    double TotalSlack() const;  // minutes
    double PercentComplete() const;
    double PhysicalPercentComplete() const;

    std::string UniqueIDPredecessors() const;
    std::string UniqueIDSuccessors() const;
    Tasks PredecessorTasks() const;
    Tasks SuccessorTasks() const;
    // The LagType of each of its TaskDependencies.
    std::vector<std::int32_t> LagTypes() const;

    // These travel untouched, so that what was read can be written back exactly.
    Variant ConstraintType() const;
    Variant ConstraintDate() const;
    Variant Deadline() const;
    void SetConstraintType(Variant type) const;
    void SetConstraintDate(Variant date) const;
    void SetDeadline(Variant date) const;

    std::string GetField(FieldId field) const;
    void SetField(FieldId field, std::string_view value) const;
    void SetStart(Date start) const;
    void SetDuration(std::string_view duration) const;
    void Delete() const;

private:
    LateBound object_;
};

class Tasks {
public:
    static constexpr std::string_view kKind = "Tasks";

    explicit Tasks(LateBound object) : object_(std::move(object)) {}

    // Blank rows count here, but All leaves them out.
    std::int32_t Count() const;
    std::vector<Task> All() const;

    // For a project's own collection.
    Task ByID(std::int32_t id) const;
    Task ByUniqueID(const Variant& unique_id) const;
    Task Add(std::string_view name) const;

private:
    LateBound object_;
};

}  // namespace keldrin
