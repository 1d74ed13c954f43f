// The settings subsystem on the in-memory platform, with a project open whose Text5 has an alias.
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <string_view>

#include "settings/current_settings.h"
#include "settings/registry_values.h"
#include "tests/support/project_platform.h"
#include "tests/support/schedule_builder.h"

namespace keldrin::test {

// Microsoft Project's field constants.
inline constexpr FieldId kText5 = 188743743;
inline constexpr FieldId kDeadline = 188744117;
inline constexpr FieldId kUniqueID = 188743766;

// Gives each test its own registry, files and project. The project is open in the host, but the
// settings code has not connected to it yet.
class SettingsFixture : public testing::Test, protected ProjectPlatform {
protected:
    using Values = std::map<std::string, std::string>;

    SettingsFixture() {
        host.Open(ScheduleBuilder().Alias("Text5", "Owner - Lead").Task(1, "Design", 5).Build());
    }

    // Adds to what the profile already holds: values not named here stay, so a second call can
    // overlay a first.
    void Store(std::string_view profile, const Values& values) {
        for (const auto& [name, text] : values) {
            SaveRegString(registry, ProfileSection(profile), name, text);
        }
    }

    // Returns the raw data without its type, and an empty map for a profile that has no values.
    Values Stored(std::string_view profile) const {
        Values values;
        for (const RegistryValue& value : registry.Values(SectionKey(ProfileSection(profile)))) {
            values[value.name] = value.data;
        }
        return values;
    }

    // Sets the name alone and does not create the profile, so a default that does not exist can be
    // set up.
    void SetDefault(std::string_view profile) {
        SaveRegString(registry, "Options", "DefaultProfile", profile);
    }
    std::string Default() const { return GetRegString(registry, "Options", "DefaultProfile", ""); }
    std::vector<std::string> Profiles() const {
        return registry.GetSubKeyNames(SectionKey("Profiles"));
    }

    // Must stay above settings, which is built from it.
    ProfileServices services{registry, files, regional, project};
    CurrentSettings settings{services, feedback};
};

}  // namespace keldrin::test
