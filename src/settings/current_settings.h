// The profile in force in this process, and the settings variables copied from it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/feedback.h"
#include "platform/controls.h"
#include "settings/profile_data.h"
#include "settings/settings.h"

namespace keldrin {

Settings VariablesOf(const ProfileValues& profile);

class CurrentSettings {
public:
    CurrentSettings(const ProfileServices& services, Feedback& feedback)
        : services_(services), feedback_(feedback) {}

    // Loads the default profile on first use, and throws when that fails.
    ProfileData& CurrentProfile();

    // Copies the current profile into `variables`, then raises on_values. Reports its own errors.
    void GetValues();

    // Fills the list with the stored profiles and selects the current one, which is saved first
    // when there are none. Reports its own errors.
    void LoadProfiles(ComboBox& cbProfile);

    Settings variables;
    // The current profile's name as the windows know it.
    std::string CurrentProfileName;
    // Lets the main window lay out its date boxes for the new values.
    std::function<void()> on_values;

private:
    ProfileServices services_;
    Feedback& feedback_;
    std::optional<ProfileData> profile_;
};

}  // namespace keldrin
