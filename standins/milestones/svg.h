// Writes a painted page as a picture in the SVG format.
#pragma once

#include <string>

#include "standins/milestones/drawing.h"

namespace keldrin::standin::milestones {

std::string Svg(const Drawing& drawing);

}  // namespace keldrin::standin::milestones
