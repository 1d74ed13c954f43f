// The Windows registry. Names ignore letter case, and no key stays open between calls.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keldrin {

enum class Hive { CurrentUser, ClassesRoot, LocalMachine };

struct RegistryKey {
    Hive hive;
    std::string path;
};

// The registry's own type numbers; a value may have one that is not named here.
enum class ValueType : std::uint32_t {
    Text = 1,
    ExpandText = 2,
    Binary = 3,
    Dword = 4,
    MultiText = 7,
};

constexpr bool IsText(ValueType type) {
    return type == ValueType::Text || type == ValueType::ExpandText || type == ValueType::MultiText;
}

struct RegistryValue {
    std::string name;  // empty for the key's default value
    ValueType type = ValueType::Text;
    std::string data;  // the three text types: UTF-8 less the final NUL; the others: raw bytes

    bool operator==(const RegistryValue&) const = default;
};

// Readers ask for no right to write, and answer "nothing" for what is missing or unreadable.
class Registry {
public:
    virtual ~Registry() = default;

    virtual bool KeyExists(const RegistryKey& key) const = 0;
    virtual std::optional<RegistryValue> Read(const RegistryKey& key,
                                              std::string_view name) const = 0;
    virtual std::vector<RegistryValue> Values(const RegistryKey& key) const = 0;
    virtual std::vector<std::string> GetSubKeyNames(const RegistryKey& key) const = 0;

    // Both create every missing key along the path, and answer whether they succeeded.
    [[nodiscard]] virtual bool CreateKey(const RegistryKey& key) = 0;
    [[nodiscard]] virtual bool Write(const RegistryKey& key, const RegistryValue& value) = 0;

    // Both answer whether it is gone afterwards. A key that has sub-keys stays.
    virtual bool DeleteValue(const RegistryKey& key, std::string_view name) = 0;
    virtual bool DeleteKey(const RegistryKey& key) = 0;
};

}  // namespace keldrin
