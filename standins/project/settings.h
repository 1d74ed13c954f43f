// The parts of the stand-in's state, beside the schedule, that a caller can change and a test may
// want to see.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace keldrin::standin::project {

inline constexpr std::int32_t kManual = 0;
inline constexpr std::int32_t kAutomatic = -1;

// They belong to the application, and outlive a project.
struct Options {
    std::int32_t calculation = kAutomatic;
    bool display_alerts = true;
    bool display_status_bar = false;
    bool screen_updating = true;
    bool weekday_in_dates = true;  // "Mon 1/28/09" rather than "1/28/09"

    bool operator==(const Options&) const = default;
};

// What the window of a project shows.
struct Display {
    std::string view = "Gantt Chart";
    std::string table = "Entry";
    std::string filter = "All Tasks";
    std::vector<std::string> sort_keys{"ID"};
    bool summaries_shown = true;

    bool operator==(const Display&) const = default;
};

}  // namespace keldrin::standin::project
