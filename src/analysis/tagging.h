// Finds the tasks that drive the pinned event and tags them, one tag to a slack group, the most
// negative slack first.
#pragma once

#include <cstdint>

#include "analysis/event.h"

namespace keldrin {

// Applies the filter of the driving tasks. False when it shows no task but the event.
bool ShowDrivers(const ProjectApp& app, std::int32_t dummy_unique_id);

// Walks that view, which must be sorted by Total Slack with the active cell on its first row.
// Reports its own errors; the tags written until then stay.
void Set_Paths(const AnalysisContext& context, const TaggedEvent& event,
               std::int32_t dummy_unique_id);

}  // namespace keldrin
