// One of each platform interface. The shell receives this once and hands each subsystem only the
// pieces that it needs.
#pragma once

#include "platform/automation.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/regional.h"
#include "platform/registry.h"
#include "platform/windowing.h"

namespace keldrin {

struct Platform {
    Automation& automation;
    Registry& registry;
    Files& files;
    Regional& regional;
    Clock& clock;
    Desktop& desktop;
    Windowing& windowing;
};

}  // namespace keldrin
