// The four entry points of the add-in's DLL.
#include <array>

#include "platform/windows/com_error.h"
#include "platform/windows/com_object.h"
#include "platform/windows/com_server.h"
#include "typelib/loaded_add_in.h"
#include "typelib/type_library.h"

// Makes the generated header define its identifiers here.
#include <initguid.h>

#include "typelib/objects.h"

namespace keldrin {
namespace {

std::array<ComClass, 3> Classes() {
    const auto row = [](std::string_view prog_id, REFCLSID clsid, auto create) {
        return ComClass{prog_id, clsid, [create] { return create(LoadedAddIn()); },
                        &LIBID_Keldrin2016};
    };
    return {row("Keldrin2016.Keldrin", CLSID_Keldrin, NewKeldrinObject),
            row("Keldrin2016.KLInterface", CLSID_KLInterface, NewAnalysisObject),
            row("Keldrin2016.ProfileData", CLSID_ProfileData, NewProfileObject)};
}

}  // namespace

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** factory) {
    return AtBoundary([&] { GetClassFactory(Classes(), clsid, iid, factory); });
}

// COM unloads the DLL on S_OK, so this is the last moment at which calls to it are safe.
STDAPI DllCanUnloadNow() {
    if (ModuleLocks() > 0) return S_FALSE;
    return AtBoundary(UnloadAddIn);
}

STDAPI DllRegisterServer() {
    return AtBoundary([] {
        for (const ComClass& com_class : Classes()) RegisterComClass(com_class);
        RegisterTypeLibrary();
    });
}

STDAPI DllUnregisterServer() {
    return AtBoundary([] {
        for (const ComClass& com_class : Classes()) UnregisterComClass(com_class);
        UnregisterTypeLibrary();
    });
}

}  // namespace keldrin
