// The type library that the DLL carries as a resource. Every function throws Error.
#pragma once

#include "platform/windows/scoped.h"

namespace keldrin {

// Needs no registration.
ComPtr<ITypeInfo> LoadInterfaceInfo(REFIID iid);

void RegisterTypeLibrary();
// A library that is not registered is no error.
void UnregisterTypeLibrary();

}  // namespace keldrin
