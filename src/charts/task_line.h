// One task of a path on its line of the master chart: a bar, or a milestone when it starts and
// finishes on one day.
#pragma once

#include "charts/chart_job.h"

namespace keldrin {

void DrawTaskLine(const ChartJob& job, int line, int path, const PathRow& row);

}  // namespace keldrin
