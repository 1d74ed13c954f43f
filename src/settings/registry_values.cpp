/*
 * Builds keys under the add-in's per-user settings path and reads, writes and deletes values
 * there. The section functions go through SectionKey, so the root is set in one place, while
 * QueryRegValue takes a whole key and can look elsewhere. A failed read becomes the caller's
 * fallback or kFailure.
 */
#include "settings/registry_values.h"

#include <optional>

namespace keldrin {

std::string ProfileSection(std::string_view profile_name) {
    return std::string(kProfilesSection).append("\\").append(profile_name);
}

RegistryKey SectionKey(std::string_view section) {
    return {Hive::CurrentUser, std::string(kSettingsPath).append("\\").append(section)};
}

bool SaveRegString(Registry& registry, std::string_view section, std::string_view name,
                   std::string_view value) {
    return registry.Write(SectionKey(section),
                          {std::string(name), ValueType::Text, std::string(value)});
}

std::string GetRegString(const Registry& registry, std::string_view section, std::string_view name,
                         std::string_view fallback) {
    std::optional<RegistryValue> value = registry.Read(SectionKey(section), name);
    if (!value || !IsText(value->type)) return std::string(fallback);
    // Drops NULs wherever they stand, so "ab\0" comes back as "ab".
    std::erase(value->data, '\0');
    return value->data;
}

void DeleteRegValue(Registry& registry, std::string_view section, std::string_view name) {
    registry.DeleteValue(SectionKey(section), name);
}

void DeleteRegKey(Registry& registry, std::string_view section) {
    registry.DeleteKey(SectionKey(section));
}

std::string QueryRegValue(const Registry& registry, const RegistryKey& key, std::string_view name) {
    const std::optional<RegistryValue> value = registry.Read(key, name);
    if (!value || value->type != ValueType::Text) return std::string(kFailure);
    // Cuts at the first NUL, where GetRegString joins what surrounds it: "a\0b" gives "a" here and
    // "ab" there. Without a NUL, find gives npos and the whole text stays.
    const std::string text = value->data.substr(0, value->data.find('\0'));
    return text.empty() ? std::string(kFailure) : text;
}

}  // namespace keldrin
