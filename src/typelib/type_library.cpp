/*
 * Reads the type library out of the DLL's own file, to describe an interface or to enter the
 * library in the registry or remove it. The REGKIND passed to Load decides whether loading also
 * registers.
 */
#include "typelib/type_library.h"

#include "platform/windows/com_error.h"
#include "platform/windows/module.h"
#include "platform/windows/wide.h"

namespace keldrin {
namespace {

ComPtr<ITypeLib> Load(REGKIND registration) {
    ComPtr<ITypeLib> library;
    Check(LoadTypeLibEx(Widen(ModulePath()).c_str(), registration, &library));
    return library;
}

TLIBATTR AttributesOf(ITypeLib& library) {
    TLIBATTR* lent = nullptr;
    Check(library.GetLibAttr(&lent));
    // Copied because the library takes its structure back on the next line.
    const TLIBATTR attributes = *lent;
    library.ReleaseTLibAttr(lent);
    return attributes;
}

}  // namespace

ComPtr<ITypeInfo> LoadInterfaceInfo(REFIID iid) {
    ComPtr<ITypeInfo> info;
    Check(Load(REGKIND_NONE)->GetTypeInfoOfGuid(iid, &info));
    return info;
}

void RegisterTypeLibrary() {
    // Registration is a side effect of loading, so the library itself is dropped.
    Load(REGKIND_REGISTER);
}

void UnregisterTypeLibrary() {
    // Registered first, since the system cannot tell "is not there" from "cannot be removed".
    const ComPtr<ITypeLib> library = Load(REGKIND_REGISTER);
    // The key for removal comes from the library itself, so it matches what was just registered.
    const TLIBATTR id = AttributesOf(*library.Get());
    Check(UnRegisterTypeLib(id.guid, id.wMajorVerNum, id.wMinorVerNum, id.lcid, id.syskind));
}

}  // namespace keldrin
