// The sample schedule and the profile that suits it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "launcher/desk.h"

namespace keldrin::launcher {

// The Unique ID of the late event, which five paths drive.
inline constexpr std::int32_t kSampleEvent = 152;
inline constexpr std::string_view kSampleTargetField = "Finish1";

std::string SampleSchedule();
// Names events by Unique ID, draws every kind of chart, and saves and looks for them in the folder.
Profile SampleProfile(std::string_view chart_folder);

}  // namespace keldrin::launcher
