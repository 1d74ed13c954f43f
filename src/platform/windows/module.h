// The DLL or program that this code is linked into, and the functions of others.
#pragma once

#include <windows.h>

#include <string>

namespace keldrin {

HMODULE ThisModule();
std::string ModulePath();

// Null when there is no module, or it exports no function of that name.
template <class Function>
Function* ExportOf(HMODULE module, const char* name) {
    const FARPROC address = module ? GetProcAddress(module, name) : nullptr;
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(address));
}

}  // namespace keldrin
