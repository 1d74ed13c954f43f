#include "settings/migration.h"

#include <string>
#include <string_view>
#include <tuple>

#include "common/text.h"
#include "settings/registry_values.h"

namespace keldrin {
namespace {

RegistryKey KeyOfGeneration(std::string_view year) {
    return {Hive::CurrentUser, std::string(kSettingsPath).append(year)};
}

RegistryKey Below(const RegistryKey& key, std::string_view name) {
    return {key.hive, (key.path + "\\").append(name)};
}

// Names and texts arrive without the blanks at their ends. A value that cannot be written is left
// to its default.
void CopyValue(Registry& registry, RegistryValue value, const RegistryKey& destination) {
    const bool is_text = IsText(value.type);
    if (!is_text && value.type != ValueType::Binary && value.type != ValueType::Dword) return;

    value.name = std::string(Trim(value.name));
    if (is_text) value.data = std::string(Trim(value.data));
    if (!value.name.empty()) std::ignore = registry.Write(destination, value);
}

void CopyKey(Registry& registry, const RegistryKey& source, const RegistryKey& destination) {
    if (!registry.CreateKey(destination)) return;
    for (const RegistryValue& value : registry.Values(source)) {
        CopyValue(registry, value, destination);
    }
    for (const std::string& name : registry.GetSubKeyNames(source)) {
        const std::string_view trimmed = Trim(name);
        // " Site A" must not overwrite "Site A".
        if (trimmed.empty() || (trimmed != name && registry.KeyExists(Below(source, trimmed)))) {
            continue;
        }
        CopyKey(registry, Below(source, name), Below(destination, trimmed));
    }
}

}  // namespace

void MigrateSettings(Registry& registry, Windowing& windowing) {
    try {
        const RegistryKey current = KeyOfGeneration("");
        if (registry.KeyExists(current)) return;
        for (const std::string_view year : {"2013", "2011"}) {
            const RegistryKey older = KeyOfGeneration(year);
            if (!registry.KeyExists(older)) continue;
            CopyKey(registry, older, current);
            return;
        }
    } catch (...) {
        const Error error = CurrentError();
        windowing.Ask(error.Description() + " (CopyKey)", "Error " + std::to_string(error.Number()),
                      Buttons::Ok, Icon::Exclamation);
    }
}

}  // namespace keldrin
