// What a user would do in the demo: chart one event, then export the charts to PowerPoint.
#pragma once

#include <cstdint>

#include "launcher/output_folder.h"
#include "launcher/robot/robot.h"

namespace keldrin::launcher {

// Prints what it does and what the add-in says. Throws std::runtime_error when the error dialog
// opens, or a step makes nothing.
void ChartAndExport(robot::Robot& robot, std::int32_t event, const OutputFolder& folder);

}  // namespace keldrin::launcher
