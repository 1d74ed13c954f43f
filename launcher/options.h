// The launcher's command line, which scripts/demo documents and fills with Windows paths.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace keldrin::launcher {

struct Options {
    std::optional<std::string> schedule;
    std::optional<std::int32_t> event;  // a Unique ID
    std::optional<std::string> target;
    std::string out;
    bool unattended = false;
};

// Throws std::invalid_argument.
Options ParseOptions(std::span<wchar_t* const> arguments);

}  // namespace keldrin::launcher
