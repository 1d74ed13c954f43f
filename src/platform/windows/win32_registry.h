// The registry, through the wide functions, so that any text is stored as it is.
#pragma once

#include "platform/registry.h"

namespace keldrin {

class Win32Registry final : public Registry {
public:
    bool KeyExists(const RegistryKey& key) const override;
    std::optional<RegistryValue> Read(const RegistryKey& key, std::string_view name) const override;
    std::vector<RegistryValue> Values(const RegistryKey& key) const override;
    std::vector<std::string> GetSubKeyNames(const RegistryKey& key) const override;

    [[nodiscard]] bool CreateKey(const RegistryKey& key) override;
    [[nodiscard]] bool Write(const RegistryKey& key, const RegistryValue& value) override;

    bool DeleteValue(const RegistryKey& key, std::string_view name) override;
    bool DeleteKey(const RegistryKey& key) override;
};

}  // namespace keldrin
