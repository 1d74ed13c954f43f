// Takes the constraints of all unfinished major events and the deadlines of all unfinished tasks
// out of force, so that only the event under analysis causes negative slack.
#pragma once

#include "analysis/event.h"
#include "analysis/schedule_undo.h"

namespace keldrin {

// Needs the task table. Reports its own errors; whatever it released until then is in `undo`.
void Release_Milestone(const AnalysisContext& context, const EventRequest& request,
                       ScheduleUndo& undo);

}  // namespace keldrin
