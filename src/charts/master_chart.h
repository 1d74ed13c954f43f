// The master chart: path 1, the major event, the contract date and the later paths, one task to a
// line, with the connectors along each path and between the paths.
#pragma once

#include <string_view>

#include "charts/chart_job.h"

namespace keldrin {

// Draws and saves it, and leaves it open. `txtLinesPerPage` is the profile's limit, "0" or "" for
// none.
void CreateMasterChart(const ChartJob& job, std::string_view txtLinesPerPage);

}  // namespace keldrin
