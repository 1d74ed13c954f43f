/*
 * Runs the add-in in two ways that share one set of services: Show opens the main window behind a
 * splash, and IdentifyPaths analyses a single task without it. A caller of the second way sets the
 * task first. IdentifyPaths then checks the profile, loads its values, records the run in run_ and
 * hands the task to the analysis.
 */
#include "shell/add_in.h"

#include "analysis/display.h"
#include "analysis/gather.h"
#include "settings/migration.h"
#include "shell/splash_window.h"

namespace keldrin {

// The members are built in the order of their declaration. ForProfiles runs while the object is
// still incomplete and reads platform_ and project_, so both must stay declared ahead of
// settings_.
AddIn::AddIn(const Platform& platform)
    : platform_(platform),
      project_(platform.automation),
      milestones_(platform.automation),
      feedback_(platform.windowing, platform.automation, run_),
      settings_(ForProfiles(), feedback_) {}

void AddIn::Show() {
    Attempt([&] { MigrateSettings(platform_.registry, platform_.windowing); });
    CenterOnProject();
    Attempt([&] {
        frmSplash splash(shell_);
        feedback_.ShowFormCentered(splash);
    });
}

void AddIn::SetMilestoneTask(ObjectRef task) {
    // Emptied first, so that a null task, or one that LateBound rejects by throwing, does not
    // leave the previous task in place.
    MilestoneTask.reset();
    if (task) MilestoneTask.emplace(LateBound(std::move(task), Task::kKind));
}

void AddIn::IdentifyPaths() {
    if (!MilestoneTask) {
        throw Error(errors::kObjectNotSet, "Set MilestoneTask before calling IdentifyPaths");
    }
    const AnalysisContext analysis = ForAnalysis(shell_);
    const ProfileData& profile = settings_.CurrentProfile();
    if (profile.cbEmptyField.empty() || profile.cbMSIDField.empty()) {
        throw Error(errors::kInvalidArgument, "The profile '" + profile.ProfileName() +
                                                  "' must name a spare text field and the field "
                                                  "that identifies major events");
    }
    settings_.GetValues();
    CenterOnProject();

    run_ = {.EventID = std::to_string(MilestoneTask->UniqueID()), .RunIndex = 1, .RunCount = 1};
    DefineTaskTable(analysis);
    // As in the main window, the profile's choice of how events are named decides whether the
    // user hears of a major-event field without events.
    Gather_Path_Info(analysis,
                     {*MilestoneTask, run_.EventID, NumPaths,
                      settings_.CurrentProfile().cbEventType == kSettingsDefault},
                     nullptr);
}

ProfileServices AddIn::ForProfiles() {
    return {platform_.registry, platform_.files, platform_.regional, project_};
}

void AddIn::CenterOnProject() {
    Attempt([&] { feedback_.CenterOn(project_.App().Window()); });
}

}  // namespace keldrin
