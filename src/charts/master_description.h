// The master description chart: one line for each path, with its slack and a sentence that names
// its problem and the immediate cause.
#pragma once

#include "charts/chart_job.h"

namespace keldrin {

// Draws and saves it. Reports its own errors.
void CreateMasterDescriptions(const ChartJob& job);

}  // namespace keldrin
