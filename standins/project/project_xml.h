// Reads the file that Microsoft Project writes with "Save As XML". It takes what a planner entered
// and leaves the calculated dates behind.
#pragma once

#include <string>

#include "standins/project/schedule.h"

namespace keldrin::standin::project {

// Any element may be missing. Throws on one that the calculation needs and that makes no sense.
Schedule ReadProjectXml(std::string text);

}  // namespace keldrin::standin::project
