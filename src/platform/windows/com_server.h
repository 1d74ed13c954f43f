// What an in-process COM server does for each of its classes: hand out a class factory, and enter
// the class in the registry. Every function throws Error.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/windows/scoped.h"

namespace keldrin {

struct ComClass {
    std::string_view prog_id;
    CLSID clsid;
    std::function<ComPtr<IDispatch>()> create;
    const GUID* type_library = nullptr;
};

// The body of DllGetClassObject.
void GetClassFactory(std::span<const ComClass> classes, REFCLSID clsid, REFIID iid, void** factory);

// Removing what is not there is no error.
void RegisterComClass(const ComClass& com_class);
void UnregisterComClass(const ComClass& com_class);
// `key` lies under HKEY_CLASSES_ROOT, and is removed with all beneath it.
void WriteClassesValue(const std::string& key, std::string_view name, std::string_view text);
void RemoveClassesKey(const std::string& key);

// With its braces.
std::string GuidText(const GUID& guid);

}  // namespace keldrin
