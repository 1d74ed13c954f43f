// The major event's line of the master chart: its target date, joined to its projected finish or to
// the end of its bar.
#pragma once

#include "charts/chart_job.h"

namespace keldrin {

// Answers the number of the symbol at which the paths arrive.
int DrawEventLine(const ChartJob& job, int line);

}  // namespace keldrin
