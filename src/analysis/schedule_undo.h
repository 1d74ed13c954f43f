// Everything that the analysis of one event changes in the schedule, recorded before it is changed,
// and the one routine that puts it back.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "analysis/best_effort.h"
#include "analysis/event.h"

namespace keldrin {

inline constexpr Procedure kGatherPathInfo{"Gather_Path_Info", kModuleMain};

class ScheduleUndo {
public:
    // Call it before the release, which may take this very constraint away. From then on the
    // caller may change the event's constraint at will.
    void SaveEventConstraint(const Task& event);

    // Each saves the task's value and then takes it out of force.
    void ReleaseConstraint(const Task& task);
    void ReleaseDeadline(const Task& task);

    // Appends a task that Restore deletes, however far the caller got in setting it up.
    const Task& AddDummyTask(const Tasks& tasks, std::string_view name);

    // Puts back what was saved, exactly as it was read, and recalculates. No failure stops it; it
    // reports its errors when all else is done.
    void Restore(const AnalysisContext& context) const;

private:
    // The records hold the task itself, so no change of IDs can lead a value to another task.
    struct SavedConstraint {
        explicit SavedConstraint(const Task& source);
        void WriteBack(const Regional& regional) const;

        Task task;
        std::int32_t id;
        Variant type;
        Variant date;
    };

    struct SavedDeadline {
        explicit SavedDeadline(const Task& source);
        void WriteBack(const Regional& regional) const;

        Task task;
        std::int32_t id;
        Variant date;
    };

    void Restore_Milestones(const AnalysisContext& context, BestEffort& steps) const;

    std::optional<SavedConstraint> event_constraint_;
    std::vector<SavedConstraint> SavedEvents;
    std::vector<SavedDeadline> SavedDeadlines;
    std::optional<Task> DummyTask;
};

}  // namespace keldrin
