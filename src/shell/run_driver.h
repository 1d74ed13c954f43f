// One run: prepares Microsoft Project, takes each event through analysis and charts, and puts the
// display back.
#pragma once

#include "shell/run_checks.h"
#include "shell/shell_context.h"

namespace keldrin {

enum class RunEnd {
    Done,
    OnlyEventUnfit,  // the run had one event, and no task fit for it was found
};

// The choices have passed AcceptRun. Reports its own errors.
RunEnd RunEvents(const ShellContext& shell, const RunChoices& choices);

}  // namespace keldrin
