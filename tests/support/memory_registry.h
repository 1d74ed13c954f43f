// A registry in memory, whose writes can be made to fail.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/registry.h"

namespace keldrin::test {

class MemoryRegistry : public Registry {
public:
    bool read_only = false;
    std::set<std::string> refused_values;  // lower-case names whose writes fail

    bool KeyExists(const RegistryKey& key) const override;
    std::optional<RegistryValue> Read(const RegistryKey& key, std::string_view name) const override;
    std::vector<RegistryValue> Values(const RegistryKey& key) const override;
    std::vector<std::string> GetSubKeyNames(const RegistryKey& key) const override;
    bool CreateKey(const RegistryKey& key) override;
    bool Write(const RegistryKey& key, const RegistryValue& value) override;
    bool DeleteValue(const RegistryKey& key, std::string_view name) override;
    bool DeleteKey(const RegistryKey& key) override;

private:
    struct Key {
        std::string name;
        std::string parent;
        std::map<std::string, RegistryValue> values;  // by lower-case name
    };

    std::map<std::string, Key> keys_;  // by hive and lower-case path
};

}  // namespace keldrin::test
