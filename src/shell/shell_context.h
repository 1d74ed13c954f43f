// What the add-in keeps for the process, as the shell's own windows and the run see it.
#pragma once

#include "analysis/event.h"
#include "common/run_state.h"
#include "hosts/milestones.h"
#include "hosts/project_link.h"
#include "platform/platform.h"
#include "settings/current_settings.h"
#include "shell/window_feedback.h"

namespace keldrin {

struct ShellContext {
    const Platform& platform;
    ProjectLink& project;
    MilestonesLink& milestones;
    CurrentSettings& settings;
    WindowFeedback& feedback;
    RunState& run;
};

// Obtains Microsoft Project when it is not held.
inline AnalysisContext ForAnalysis(const ShellContext& shell) {
    return {shell.project.App(), shell.settings.variables, shell.platform.regional,
            shell.feedback,      shell.platform.windowing, shell.run};
}

}  // namespace keldrin
