// What a profile may be called. Its name is that of its registry key, so it ignores letter case.
#pragma once

#include <string_view>

namespace keldrin {

// The built-in profile, which cannot be deleted.
inline constexpr std::string_view kDefaultProfile = "Default Profile";
bool IsDefaultProfile(std::string_view name);

// False for a name that would address any key but a profile's own.
bool IsValidProfileName(std::string_view name);
inline constexpr std::string_view kProfileNameRule =
    "A profile name cannot be blank or contain a backslash (\\)";

}  // namespace keldrin
