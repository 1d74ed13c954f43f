// Everything that lives as long as the add-in is loaded, and the operations that its COM classes
// offer.
#pragma once

#include <optional>

#include "common/run_state.h"
#include "hosts/project_link.h"
#include "platform/platform.h"
#include "settings/current_settings.h"
#include "shell/window_feedback.h"

namespace keldrin {

class AddIn {
public:
    explicit AddIn(const Platform& platform);

    // Opens the add-in and returns when the user has closed its main window.
    void Show();

    // The analysis without windows or charts. IdentifyPaths throws when no task was given.
    void SetMilestoneTask(ObjectRef task);
    void SetNumPaths(int count);
    void IdentifyPaths();

    // A profile object of the caller's own, which must not outlive the add-in.
    ProfileData NewProfile();
};

}  // namespace keldrin
