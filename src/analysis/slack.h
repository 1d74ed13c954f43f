// Total Slack as the user reads it. Tasks whose slack reads the same are one slack group.
#pragma once

#include <cstdint>
#include <string>

#include "hosts/project.h"

namespace keldrin {

std::string FormatSlack(const ProjectApp& app, double minutes, std::int32_t units);

}  // namespace keldrin
