// The four entry points of the stand-ins' DLL.
#include "platform/windows/com_error.h"
#include "platform/windows/com_server.h"
#include "standins/com/classes.h"
#include "standins/com/served_dispatch.h"

namespace keldrin::standin {
namespace {

ComClass ComClassOf(const StandinClass& standin) {
    return {standin.prog_id, standin.clsid, [create = standin.create] { return Serve(create()); }};
}

}  // namespace

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** factory) {
    return AtBoundary([&] {
        std::vector<ComClass> classes;
        for (const StandinClass& standin : StandinClasses()) classes.push_back(ComClassOf(standin));
        GetClassFactory(classes, clsid, iid, factory);
    });
}

// Like the programs that they stand for, the stand-ins keep their state when nobody holds them.
STDAPI DllCanUnloadNow() {
    return S_FALSE;
}

STDAPI DllRegisterServer() {
    return AtBoundary([] {
        for (const StandinClass& standin : StandinClasses()) {
            RegisterComClass(ComClassOf(standin));
            for (const auto& [path, text] : standin.extra_keys) WriteClassesValue(path, "", text);
        }
    });
}

STDAPI DllUnregisterServer() {
    return AtBoundary([] {
        for (const StandinClass& standin : StandinClasses()) {
            UnregisterComClass(ComClassOf(standin));
            for (const ClassesKey& key : standin.extra_keys) RemoveClassesKey(key.path);
        }
    });
}

}  // namespace keldrin::standin
