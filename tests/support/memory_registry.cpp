/*
 * Holds all keys in one flat map, where IdOf joins the hive and the lower-case path into an ID. A
 * key also stores its parent's ID, by which GetSubKeyNames finds the direct subkeys. CreateKey
 * makes the parents on the way and DeleteKey keeps a key that still has subkeys, so no key loses
 * its parent. read_only stops every change, while refused_values stops only writes of the values
 * named.
 */
#include "tests/support/memory_registry.h"

#include "common/text.h"

namespace keldrin::test {
namespace {

std::string IdOf(const RegistryKey& key) {
    std::string id = std::to_string(static_cast<int>(key.hive));
    for (const std::string& name : Split(key.path, "\\")) {
        if (!name.empty()) id += "\\" + AsciiLower(name);
    }
    return id;
}

}  // namespace

bool MemoryRegistry::KeyExists(const RegistryKey& key) const {
    return keys_.contains(IdOf(key));
}

std::optional<RegistryValue> MemoryRegistry::Read(const RegistryKey& key,
                                                  std::string_view name) const {
    for (const RegistryValue& value : Values(key)) {
        if (EqualsIgnoringCase(value.name, name)) return value;
    }
    return std::nullopt;
}

std::vector<RegistryValue> MemoryRegistry::Values(const RegistryKey& key) const {
    std::vector<RegistryValue> values;
    if (!KeyExists(key)) return values;
    for (const auto& [name, value] : keys_.at(IdOf(key)).values) values.push_back(value);
    return values;
}

std::vector<std::string> MemoryRegistry::GetSubKeyNames(const RegistryKey& key) const {
    std::vector<std::string> names;
    for (const auto& [id, candidate] : keys_) {
        if (candidate.parent == IdOf(key)) names.push_back(candidate.name);
    }
    return names;
}

bool MemoryRegistry::CreateKey(const RegistryKey& key) {
    if (read_only) return false;
    RegistryKey reached{key.hive, ""};
    for (const std::string& name : Split(key.path, "\\")) {
        const std::string parent = IdOf(reached);
        reached.path += "\\" + name;
        // An existing key keeps its values and the spelling of its name.
        keys_.try_emplace(IdOf(reached), Key{name, parent});
    }
    return true;
}

bool MemoryRegistry::Write(const RegistryKey& key, const RegistryValue& value) {
    // The name is tested first, so a refused value leaves no new key behind.
    if (refused_values.contains(AsciiLower(value.name)) || !CreateKey(key)) return false;
    keys_.at(IdOf(key)).values[AsciiLower(value.name)] = value;
    return true;
}

bool MemoryRegistry::DeleteValue(const RegistryKey& key, std::string_view name) {
    if (!read_only && KeyExists(key)) keys_.at(IdOf(key)).values.erase(AsciiLower(name));
    // Success means that the value is gone, so deleting one that was never there succeeds even
    // with read_only set.
    return !Read(key, name);
}

bool MemoryRegistry::DeleteKey(const RegistryKey& key) {
    if (!read_only && GetSubKeyNames(key).empty()) keys_.erase(IdOf(key));
    return !KeyExists(key);
}

}  // namespace keldrin::test
