/*
 * Formats negative slack from its magnitude: -480 minutes reads "-" plus the text for 480.
 */
#include "analysis/slack.h"

namespace keldrin {

std::string FormatSlack(const ProjectApp& app, double minutes, std::int32_t units) {
    if (minutes < 0) return "-" + app.DurationFormat(-minutes, units);
    return app.DurationFormat(minutes, units);
}

}  // namespace keldrin
