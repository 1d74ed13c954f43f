// Everything that lives as long as the add-in is loaded, and the operations that its COM classes
// offer.
#pragma once

#include <optional>

#include "shell/shell_context.h"

namespace keldrin {

class AddIn {
public:
    explicit AddIn(const Platform& platform);
    AddIn(const AddIn&) = delete;
    AddIn& operator=(const AddIn&) = delete;

    // Opens the add-in and returns when the user has closed its main window. A step that fails is
    // skipped.
    void Show();

    // The analysis without main window or charts. IdentifyPaths throws, with the schedule
    // untouched, when no task was given or the profile cannot serve.
    void SetMilestoneTask(ObjectRef task);
    void SetNumPaths(int count) { NumPaths = count; }
    void IdentifyPaths();

    // A profile object of the caller's own, which must not outlive the add-in.
    ProfileData NewProfile() { return ProfileData(ForProfiles()); }

private:
    ProfileServices ForProfiles();
    void CenterOnProject();

    const Platform platform_;
    RunState run_;
    ProjectLink project_;
    MilestonesLink milestones_;
    WindowFeedback feedback_;
    CurrentSettings settings_;
    const ShellContext shell_{platform_, project_, milestones_, settings_, feedback_, run_};

    std::optional<Task> MilestoneTask;
    int NumPaths = 0;
};

}  // namespace keldrin
