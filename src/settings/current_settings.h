// The profile in force in this process, and the settings variables copied from it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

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
    const std::string& CurrentProfileName() { return CurrentProfile().ProfileName(); }
    // Makes the named profile current. When it cannot be loaded this throws and the current one
    // stays whole, since a mix of the two would be saved over the stored values.
    void SwitchProfile(std::string_view name);

    // Copies the current profile into `variables`, then raises on_values. Reports its own errors.
    void GetValues();

    // Fills the list with the stored profiles and selects the current one, which is saved first
    // when there are none. Reports its own errors.
    void LoadProfiles(ComboBox& cbProfile);

    Settings variables;
    // Lets the main window lay out its date boxes for the new values.
    std::function<void()> on_values;

private:
    ProfileServices services_;
    Feedback& feedback_;
    std::optional<ProfileData> profile_;
};

}  // namespace keldrin
