// What the settings window and the profile dialogs work with.
#pragma once

#include "common/feedback.h"
#include "hosts/project_link.h"
#include "platform/files.h"
#include "platform/regional.h"
#include "platform/registry.h"
#include "platform/windowing.h"
#include "settings/current_settings.h"

namespace keldrin {

struct SettingsContext {
    CurrentSettings& settings;
    ProjectLink& project;
    const Registry& registry;
    Files& files;
    const Regional& regional;
    Windowing& windowing;
    Feedback& feedback;
};

}  // namespace keldrin
