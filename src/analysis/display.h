// Microsoft Project's display during a run: what the run sets up, and how it is put back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/event.h"

namespace keldrin {

inline constexpr std::string_view kTaskTable = "Keldrin_TABLE";

// What this run has saved so far. Nothing else is put back.
struct SavedDisplay {
    std::optional<std::string> SavedViewName;
    std::optional<std::string> SavedTableName;
    std::optional<std::int32_t> SavedCalculation;
};

// Builds the task table that the analysis needs, without applying it.
void DefineTaskTable(const AnalysisContext& context);

// Saves view and calculation mode into `saved` before it changes anything. Errors pass on.
void prepareDisplayAndControls(const AnalysisContext& context, SavedDisplay& saved);
// Tries every step whatever became of the others, and reports its own errors.
void restoreDisplayAndControls(const AnalysisContext& context, const SavedDisplay& saved);

// Moves the active cell to the first row. False on any error.
bool AnyTasksShown(const ProjectApp& app);
// Expands every outline level, with errors ignored.
void ShowAllTasks(const ProjectApp& app);
// Shows all tasks in ID order, every outline level expanded.
void ResetView(const ProjectApp& app);

}  // namespace keldrin
