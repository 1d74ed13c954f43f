// The itemized list charts: for each path a table of its tasks, ending with the task of an earlier
// path into which it runs.
#pragma once

#include "charts/chart_job.h"

namespace keldrin {

// Draws and saves them when the profile asks for them. Either way it tells the user of each later
// path that merges into no earlier one.
void CreateItemizedLists(const ChartJob& job);

}  // namespace keldrin
