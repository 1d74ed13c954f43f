// The DLL or program that this code is linked into.
#pragma once

#include <windows.h>

#include <string>

namespace keldrin {

HMODULE ThisModule();
std::string ModulePath();

}  // namespace keldrin
