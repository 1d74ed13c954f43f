/*
 * Serves COM classes from a table of ComClass entries. GetClassFactory finds the entry for a CLSID
 * and answers a ClassFactory, whose CreateInstance calls the entry's create function. Registration
 * writes the keys by which COM gets from a ProgID to the CLSID and on to this module's path;
 * unregistration removes both trees. A refused registry change throws at once, leaving the earlier
 * changes in place.
 */
#include "platform/windows/com_server.h"

#include <algorithm>
#include <array>

#include "platform/windows/com_error.h"
#include "platform/windows/com_object.h"
#include "platform/windows/module.h"
#include "platform/windows/wide.h"
#include "platform/windows/win32_registry.h"

namespace keldrin {
namespace {

class ClassFactory final : public ComObject<IClassFactory> {
public:
    // Copies the function, so the factory does not depend on the table's lifetime.
    explicit ClassFactory(const ComClass& com_class) : create_(com_class.create) {}

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
        return AtBoundary([&] {
            // Cleared before anything can fail, so the caller is never left with a stray pointer.
            Required(object) = nullptr;
            if (outer) throw ErrorOf(CLASS_E_NOAGGREGATION);
            // The temporary holds one reference and QueryInterface adds the caller's. When the
            // interface is refused, the release of the temporary destroys the new object.
            Check(create_()->QueryInterface(iid, object));
        });
    }

    STDMETHODIMP LockServer(BOOL lock) override {
        // Shares the counter with the live objects, so either a lock or an object keeps the DLL
        // loaded.
        ModuleLocks() += lock ? 1 : -1;
        return S_OK;
    }

private:
    std::function<ComPtr<IDispatch>()> create_;
};

// regsvr32 knows this code, and tells the user that an administrator must run it.
Error RegistryRefused(const std::string& key) {
    // Being negative, the code reaches the caller of a COM entry point unchanged.
    return {E_ACCESSDENIED, "Cannot change the registry key HKEY_CLASSES_ROOT\\" + key};
}

}  // namespace

void GetClassFactory(std::span<const ComClass> classes, REFCLSID clsid, REFIID iid,
                     void** factory) {
    Required(factory) = nullptr;
    const auto found = std::ranges::find_if(
        classes, [&](const ComClass& com_class) { return com_class.clsid == clsid; });
    if (found == classes.end()) throw ErrorOf(CLASS_E_CLASSNOTAVAILABLE);
    // A new object starts with a count of zero; the temporary pointer takes the first reference
    // and drops it after the caller has got its own.
    Check(MakeComObject<ClassFactory>(*found)->QueryInterface(iid, factory));
}

void RegisterComClass(const ComClass& com_class) {
    const std::string prog_id(com_class.prog_id);
    const std::string clsid = GuidText(com_class.clsid);
    const std::string key = "CLSID\\" + clsid;
    WriteClassesValue(key, "", prog_id);
    WriteClassesValue(key + "\\InprocServer32", "", ModulePath());
    // Lets COM create the object directly in the caller's single-threaded apartment, where its
    // calls then stay.
    WriteClassesValue(key + "\\InprocServer32", "ThreadingModel", "Apartment");
    WriteClassesValue(key + "\\ProgID", "", prog_id);
    if (com_class.type_library) {
        WriteClassesValue(key + "\\TypeLib", "", GuidText(*com_class.type_library));
    }
    WriteClassesValue(prog_id, "", prog_id);
    WriteClassesValue(prog_id + "\\CLSID", "", clsid);
}

void UnregisterComClass(const ComClass& com_class) {
    RemoveClassesKey(std::string(com_class.prog_id));
    RemoveClassesKey("CLSID\\" + GuidText(com_class.clsid));
}

void WriteClassesValue(const std::string& key, std::string_view name, std::string_view text) {
    const RegistryValue value{.name = std::string(name), .data = std::string(text)};
    if (!Win32Registry().Write({Hive::ClassesRoot, key}, value)) throw RegistryRefused(key);
}

void RemoveClassesKey(const std::string& key) {
    const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, Widen(key).c_str());
    // A missing key counts as removed, so unregistering twice succeeds.
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) throw RegistryRefused(key);
}

std::string GuidText(const GUID& guid) {
    // Braces, 32 digits and 4 hyphens make 38 characters, plus the closing null.
    std::array<wchar_t, 39> text{};
    StringFromGUID2(guid, text.data(), text.size());
    return Narrow(text.data());
}

}  // namespace keldrin
