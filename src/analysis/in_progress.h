// The work under way that a path is waiting for: a started, unfinished predecessor on no path.
#pragma once

#include "analysis/event.h"
#include "analysis/paths.h"

namespace keldrin {

// Appends to `path` the first such predecessor of `first_row`, if there is one, with that row's
// slack text. The view must show all tasks in the task table. Moves the active cell.
void Add_InProgress_Predecessor(const AnalysisContext& context, const TaggedEvent& event,
                                const PathRow& first_row, Path& path);

}  // namespace keldrin
