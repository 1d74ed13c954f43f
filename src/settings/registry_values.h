// Text values in the add-in's own registry tree, HKEY_CURRENT_USER\Software\Varno\Keldrin.
#pragma once

#include <string>
#include <string_view>

#include "platform/registry.h"

namespace keldrin {

// What QueryRegValue answers for a value that is missing, unreadable, empty or no text.
inline constexpr std::string_view kFailure = "Failure";

inline constexpr std::string_view kSettingsPath = R"(Software\Varno\Keldrin)";

// The sections of the tree.
inline constexpr std::string_view kOptionsSection = "Options";
inline constexpr std::string_view kProfilesSection = "Profiles";
std::string ProfileSection(std::string_view profile_name);
RegistryKey SectionKey(std::string_view section);

// Answers whether the value was written.
bool SaveRegString(Registry& registry, std::string_view section, std::string_view name,
                   std::string_view value);
// A value that is missing or no text gives the fallback; a stored empty text does not.
std::string GetRegString(const Registry& registry, std::string_view section, std::string_view name,
                         std::string_view fallback);

// What is missing is no error. A section that has sub-keys stays.
void DeleteRegValue(Registry& registry, std::string_view section, std::string_view name);
void DeleteRegKey(Registry& registry, std::string_view section);

// Reads a text anywhere in the registry.
std::string QueryRegValue(const Registry& registry, const RegistryKey& key, std::string_view name);

}  // namespace keldrin
