/*
 * Turns the command line into Options in one pass from left to right, where an option with a value
 * also consumes the argument after it. If an option is repeated, the last one wins.
 */
#include "launcher/options.h"

#include <stdexcept>

#include "common/text.h"
#include "platform/variant.h"
#include "platform/windows/wide.h"

namespace keldrin::launcher {
namespace {

std::int32_t UniqueIdIn(const std::string& text) {
    if (!IsDigits(text)) throw std::invalid_argument("--event takes a Unique ID, not " + text);
    return Variant(text).ToInteger();
}

}  // namespace

Options ParseOptions(std::span<wchar_t* const> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string name = Narrow(*next++);
        // Steps past the value, so that the loop goes on with the next option. The value is taken
        // as it stands: after "--out --unattended" the folder is "--unattended".
        const auto value = [&] {
            if (next == arguments.end()) throw std::invalid_argument(name + " needs a value");
            return Narrow(*next++);
        };
        if (name == "--unattended") {
            options.unattended = true;
        } else if (name == "--schedule") {
            options.schedule = value();
        } else if (name == "--event") {
            options.event = UniqueIdIn(value());
        } else if (name == "--target") {
            options.target = value();
        } else if (name == "--out") {
            options.out = value();
        } else {
            throw std::invalid_argument("Unknown option " + name);
        }
    }
    // Catches a missing --out as well as an empty value.
    if (options.out.empty()) throw std::invalid_argument("--out must name a folder");
    return options;
}

}  // namespace keldrin::launcher
