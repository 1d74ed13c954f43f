// The master chart's legend: each path with its slack, and what an appended value is.
#pragma once

#include "charts/chart_job.h"

namespace keldrin {

void SetLegend(const ChartJob& job);

}  // namespace keldrin
