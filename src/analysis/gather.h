// The analysis of one major event: changes the schedule so that the event's drivers stand out,
// tags them, and puts the schedule back.
#pragma once

#include <functional>

#include "analysis/event.h"

namespace keldrin {

// Runs while the view shows the tagged tasks by tag, finish and start.
using ChartStep = std::function<void(const TaggedEvent&)>;

// `make_charts` may be empty. Reports its own errors, and restores the schedule on every way out.
void Gather_Path_Info(const AnalysisContext& context, const EventRequest& request,
                      const ChartStep& make_charts);

}  // namespace keldrin
