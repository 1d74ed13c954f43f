// Starts the System Information program of Windows.
#pragma once

#include "common/feedback.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/registry.h"

namespace keldrin {

// Tells the user when the program cannot be found or started.
void StartSysInfo(const Registry& registry, const Files& files, Desktop& desktop,
                  Feedback& feedback);

}  // namespace keldrin
