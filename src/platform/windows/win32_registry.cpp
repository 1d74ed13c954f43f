#include "platform/windows/win32_registry.h"

#include <cstring>

#include "platform/windows/scoped.h"
#include "platform/windows/wide.h"

namespace keldrin {
namespace {

using ScopedKey = Scoped<HKEY, RegCloseKey>;

// The registry's limit for the name of a value, and more than that for the name of a key.
constexpr DWORD kNameRoom = 16384;

HKEY RootOf(Hive hive) {
    if (hive == Hive::CurrentUser) return HKEY_CURRENT_USER;
    return hive == Hive::ClassesRoot ? HKEY_CLASSES_ROOT : HKEY_LOCAL_MACHINE;
}

// A NUL would end the path early, and so address another key.
bool IsAddressable(const RegistryKey& key) {
    return key.path.find('\0') == std::string::npos;
}

ScopedKey Open(const RegistryKey& key, REGSAM rights) {
    HKEY handle = nullptr;
    const bool opened =
        IsAddressable(key) && RegOpenKeyExW(RootOf(key.hive), Widen(key.path).c_str(), 0, rights,
                                            &handle) == ERROR_SUCCESS;
    return ScopedKey(opened ? handle : nullptr);
}

ScopedKey OpenOrCreate(const RegistryKey& key) {
    HKEY handle = nullptr;
    const bool opened =
        IsAddressable(key) && RegCreateKeyExW(RootOf(key.hive), Widen(key.path).c_str(), 0, nullptr,
                                              REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr,
                                              &handle, nullptr) == ERROR_SUCCESS;
    return ScopedKey(opened ? handle : nullptr);
}

std::string DataOf(ValueType type, const std::string& stored) {
    if (!IsText(type)) return stored;
    std::wstring text(stored.size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), stored.data(), text.size() * sizeof(wchar_t));
    if (text.ends_with(L'\0')) text.pop_back();
    return Narrow(text);
}

std::string StoredFormOf(const RegistryValue& value) {
    if (!IsText(value.type)) return value.data;
    const std::wstring text = Widen(value.data);
    return {reinterpret_cast<const char*>(text.c_str()), (text.size() + 1) * sizeof(wchar_t)};
}

std::optional<RegistryValue> Query(HKEY key, const std::wstring& name) {
    std::string stored;
    DWORD type = 0;
    DWORD size = 256;
    LSTATUS status = ERROR_MORE_DATA;
    while (status == ERROR_MORE_DATA) {
        stored.resize(size);
        status = RegQueryValueExW(key, name.c_str(), nullptr, &type,
                                  reinterpret_cast<BYTE*>(stored.data()), &size);
    }
    if (status != ERROR_SUCCESS) return std::nullopt;
    stored.resize(size);
    return RegistryValue{Narrow(name), ValueType{type}, DataOf(ValueType{type}, stored)};
}

// `enumerate` is RegEnumValueW or RegEnumKeyExW, which agree in what is used here.
template <class Enumerate>
std::vector<std::wstring> NamesIn(HKEY key, Enumerate enumerate) {
    std::vector<std::wstring> names;
    std::wstring name(kNameRoom, L'\0');
    for (DWORD index = 0, length = kNameRoom;
         key && enumerate(key, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr) ==
                    ERROR_SUCCESS;
         ++index, length = kNameRoom) {
        names.push_back(name.substr(0, length));
    }
    return names;
}

}  // namespace

bool Win32Registry::KeyExists(const RegistryKey& key) const {
    return Open(key, KEY_READ) != nullptr;
}

std::optional<RegistryValue> Win32Registry::Read(const RegistryKey& key,
                                                 std::string_view name) const {
    const ScopedKey handle = Open(key, KEY_READ);
    return handle ? Query(handle.get(), Widen(name)) : std::nullopt;
}

std::vector<RegistryValue> Win32Registry::Values(const RegistryKey& key) const {
    const ScopedKey handle = Open(key, KEY_READ);
    std::vector<RegistryValue> values;
    for (const std::wstring& name : NamesIn(handle.get(), RegEnumValueW)) {
        if (auto value = Query(handle.get(), name)) values.push_back(std::move(*value));
    }
    return values;
}

std::vector<std::string> Win32Registry::GetSubKeyNames(const RegistryKey& key) const {
    std::vector<std::string> names;
    for (const std::wstring& name : NamesIn(Open(key, KEY_READ).get(), RegEnumKeyExW)) {
        names.push_back(Narrow(name));
    }
    return names;
}

bool Win32Registry::CreateKey(const RegistryKey& key) {
    return OpenOrCreate(key) != nullptr;
}

bool Win32Registry::Write(const RegistryKey& key, const RegistryValue& value) {
    const ScopedKey handle = OpenOrCreate(key);
    const std::string stored = StoredFormOf(value);
    return handle && RegSetValueExW(handle.get(), Widen(value.name).c_str(), 0,
                                    static_cast<DWORD>(value.type),
                                    reinterpret_cast<const BYTE*>(stored.data()),
                                    static_cast<DWORD>(stored.size())) == ERROR_SUCCESS;
}

bool Win32Registry::DeleteValue(const RegistryKey& key, std::string_view name) {
    if (const ScopedKey handle = Open(key, KEY_SET_VALUE)) {
        RegDeleteValueW(handle.get(), Widen(name).c_str());
    }
    return !Read(key, name);
}

bool Win32Registry::DeleteKey(const RegistryKey& key) {
    if (IsAddressable(key)) RegDeleteKeyW(RootOf(key.hive), Widen(key.path).c_str());
    return !KeyExists(key);
}

}  // namespace keldrin
