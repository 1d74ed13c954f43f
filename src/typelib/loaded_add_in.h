// The one add-in of the process, on the Windows forms of the platform.
#pragma once

#include "shell/add_in.h"

namespace keldrin {

// Created on first use.
AddIn& LoadedAddIn();

// Destroys it, which releases the objects of outside programs that it holds. When the process ends
// first it is never destroyed, since those programs may be gone by then.
void UnloadAddIn();

}  // namespace keldrin
