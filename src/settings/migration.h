// Takes over the settings of an older product generation.
#pragma once

#include "platform/registry.h"
#include "platform/windowing.h"

namespace keldrin {

// When the add-in's own key is missing, copies that of 2013, or else that of 2011, to it.
void MigrateSettings(Registry& registry, Windowing& windowing);

}  // namespace keldrin
